/*
 * Puts the current language's texts on the folder tree's existing actions and its name dialog. The
 * actions are used unchecked, so createCommands() must have run first.
 */
#include "ClassifyWidget.h"

#include "FolderNameDlg.h"
#include "Language.h"

#include <QAction>
#include <QLabel>

#include <utility>

// The import commands, which no menu holds, keep their first texts.
void ClassifyWidget::Retext()
{
    // Each key matches the one createCommands() used; an action added there for a menu needs its
    // row here.
    const std::pair<QAction*, const char*> actions[] = {
        { RenameAction, "STRING_MINGCHENG_XIUGAI" },
        { DeleteAction, "STRING_SHANCHU" },
        { NewSubFolderAction, "STRING_XINJIANG_ZIMULU" },
        { MigrateAction, "STRING_QIANYI" },
        { OpenFolderAction, "STRING_DAKAI_SUOZAI_MULU" },
        { NewFolderAction, "STRING_XINJIAN_MULU" },
        { OpenWorkRootAction, "STRING_DAKAI_SUOZAI_MULU" },
        { RefreshAction, "STRING_SHUAXIN" },
    };
    for (const auto& [action, key] : actions)
        action->setText(LanguageText(QLatin1String(key)));
    // Before its first use there is no dialog to change.
    if (folderNameDialog) {
        folderNameDialog->setWindowTitle(LanguageText(QStringLiteral("STRING_SHEZHI_MULUMING")));
        folderNameDialog->NameLabel->setText(LanguageText(QStringLiteral("STRING_MINGCHENG")));
    }
}
