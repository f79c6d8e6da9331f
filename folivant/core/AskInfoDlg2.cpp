/*
 * Shows a question with three answers in a small fixed-size dialog and returns the chosen one as
 * exec()'s number through done().
 */
#include "AskInfoDlg2.h"

#include "Language.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

AskInfoDlg2::AskInfoDlg2(const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(LanguageText(QStringLiteral("STRING_TISHI")));
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(250, 90);

    OKButton = new QPushButton(LanguageText(QStringLiteral("STRING_QUEDIGN")), this);
    CancelButton = new QPushButton(LanguageText(QStringLiteral("STRING_QUXIAO")), this);
    ModifyButton = new QPushButton(LanguageText(QStringLiteral("STRING_XIUGAI")), this);
    // Every caller asks before a file is replaced: Return keeps it.
    CancelButton->setDefault(true);
    TextLabel = new QLabel(text, this);

    ButtonLayout = new QHBoxLayout;
    ButtonLayout->addWidget(OKButton);
    ButtonLayout->addWidget(CancelButton);
    ButtonLayout->addWidget(ModifyButton);
    // Giving the layout this as parent installs it on the dialog. The button row becomes part of
    // it below, so the dialog deletes both layouts with itself.
    MainLayout = new QVBoxLayout(this);
    MainLayout->addWidget(TextLabel);
    MainLayout->addLayout(ButtonLayout);

    connect(OKButton, &QPushButton::clicked, this, &AskInfoDlg2::OKSlot);
    connect(CancelButton, &QPushButton::clicked, this, &AskInfoDlg2::CancelSlot);
    connect(ModifyButton, &QPushButton::clicked, this, &AskInfoDlg2::ModifySlot);
}

void AskInfoDlg2::OKSlot() { done(1); }
void AskInfoDlg2::CancelSlot() { done(0); }
// 2 is neither Accepted (1) nor Rejected (0), so QDialog emits finished() for it but not
// accepted() or rejected(). A caller must compare the number: a plain truth test would take this
// answer for OK.
void AskInfoDlg2::ModifySlot() { done(2); }
