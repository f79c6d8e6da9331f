/*
 * Puts the current language's texts on the list's rename, delete, picture-export, OCR and PDF
 * actions and on the rename dialog.
 */
#include "CVxListView.h"

#include "FolderNameDlg.h"
#include "Language.h"

#include <QAction>
#include <QLabel>

// The properties and page-export commands, which no menu holds, keep their first texts.
void CVxListView::Retext()
{
    RenameAction->setText(LanguageText(QStringLiteral("STRING_CHONGMINGMING")));
    DeleteAction->setText(LanguageText(QStringLiteral("STRING_SHANCHU")));
    ExportAction->setText(LanguageText(QStringLiteral("STRING_DAOCHU_TUPIAN")));
    OcrAction->setText(LanguageText(QStringLiteral("STRING_OCR_SHIBIE_SUOXUAN_TUPIAN")));
    PdfAction->setText(LanguageText(QStringLiteral("STRING_DAOCHUWEI_PDF_WENJIAN")));
    // Without a rename dialog only the actions change; with one, its title takes the same key as
    // the rename action, so both read alike.
    if (renameDialog) {
        renameDialog->setWindowTitle(LanguageText(QStringLiteral("STRING_CHONGMINGMING")));
        renameDialog->NameLabel->setText(LanguageText(QStringLiteral("STRING_MINGCHENG")));
    }
}
