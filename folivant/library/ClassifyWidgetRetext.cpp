#include "ClassifyWidget.h"

#include "FolderNameDlg.h"
#include "Language.h"

#include <QLabel>

void ClassifyWidget::Retext()
{
    FolderNameDialog->setWindowTitle(LanguageText(QStringLiteral("STRING_SHEZHI_MULUMING")));
    FolderNameDialog->NameLabel->setText(LanguageText(QStringLiteral("STRING_MINGCHENG")));
}
