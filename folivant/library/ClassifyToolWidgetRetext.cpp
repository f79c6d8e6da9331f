/*
 * Sets the group box title again from the constructor's key, now in the current language.
 */
#include "ClassifyToolWidget.h"

#include "Language.h"

#include <QGroupBox>

void ClassifyToolWidget::Retext()
{
    GroupBox->setTitle(LanguageText(QStringLiteral("STRING_MULU_XUANZELAN")));
}
