#include "SaveDialogs.h"

#include "ProgramState.h"
#include "Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SaveDialogs {

QString CurrentFolder()
{
    if (!CurFolderPath.isEmpty() && QFileInfo(CurFolderPath).isDir())
        return CurFolderPath;
    return QDir::homePath();
}

bool ConfirmReplace(QWidget* parent, const QString& caption, const QString& path)
{
    // The toolkit's own words, in the language its translation was loaded for, so the question
    // reads the same whether the extension was typed or added.
    const QString title
        = caption.isEmpty() ? QCoreApplication::translate("QFileDialog", "Save As") : caption;
    const QString text = QCoreApplication::translate(
        "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(path).fileName());
    return Prompts::warning(
               parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString AskSavePath(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, const Completion& complete, const QString& hint)
{
    QString start = dir;
    for (;;) {
        QString selectedFilter;
        const QString chosen
            = Prompts::getSaveFileName(parent, caption, start, filter, &selectedFilter, hint);
        if (chosen.isEmpty())
            return QString();
        const QString path = complete ? complete(chosen, selectedFilter) : chosen;
        if (path == chosen || !QFileInfo::exists(path) || ConfirmReplace(parent, caption, path))
            return path;
        // As the dialog does after "No": the user picks again, starting at that name.
        start = path;
    }
}

} // namespace SaveDialogs
