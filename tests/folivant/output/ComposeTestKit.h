#pragma once

// Small helpers of the compose tests: picture files, drops, and answers to the name dialog.
#include "FolderNameDlg.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace ComposeTestKit {

// A picture of one colour.
inline QString MakePicture(const QString& path, const QSize& size, const QColor& colour,
    const char* format = nullptr, int quality = -1)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, format, quality))
        return QString();
    return path;
}

// A picture file whose header claims a size that no file of this test could hold.
inline QString MakeHugeHeader(const QString& path, const QSize& size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(QStringLiteral("P6\n%1 %2\n255\n").arg(size.width()).arg(size.height()).toLatin1());
    file.write(QByteArray(64, '\x7f'));
    return path;
}

inline QList<QUrl> Urls(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

// Drops the data on the widget at the point, as a drag from elsewhere ends.
inline void Drop(QWidget* widget, const QPoint& at, QMimeData* data)
{
    // Qt hands a drop to the widget that accepted the drag's entry.
    QDragEnterEvent enter(
        at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QDropEvent event(
        QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
    delete data;
}

inline void DropFiles(QWidget* widget, const QPoint& at, const QStringList& paths)
{
    auto* data = new QMimeData;
    data->setUrls(Urls(paths));
    Drop(widget, at, data);
}

// The name dialog is answered with the name and OK.
inline void AnswerName(ScriptedPrompts& prompts, const QString& name)
{
    prompts.answerDialog([name](QDialog* dialog) {
        auto* names = qobject_cast<FolderNameDlg*>(dialog);
        if (!names)
            return 0;
        names->NameEdit->setText(name);
        return 1;
    });
}

// Every entry of the folder, hidden ones too.
inline QStringList Entries(const QString& folder)
{
    QStringList names
        = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

inline bool Near(QRgb a, QRgb b, int tolerance = 12)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace ComposeTestKit
