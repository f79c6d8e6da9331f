/*
 * Lays out a fixed-size question with a text and two buttons, and turns each button into the
 * number that exec() returns.
 */
#include "AskInfoDlg.h"

#include "Language.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

AskInfoDlg::AskInfoDlg(const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(LanguageText(QStringLiteral("STRING_TISHI")));
    // A title bar with a close button and no context-help button.
    setWindowFlags(
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(400, 90);

    OKButton = new QPushButton(LanguageText(QStringLiteral("STRING_QUEDIGN")), this);
    CancelButton = new QPushButton(LanguageText(QStringLiteral("STRING_QUXIAO")), this);
    TextLabel = new QLabel(text, this);

    ButtonLayout = new QHBoxLayout;
    ButtonLayout->addWidget(OKButton);
    ButtonLayout->addWidget(CancelButton);
    MainLayout = new QVBoxLayout(this);
    MainLayout->addWidget(TextLabel);
    MainLayout->addLayout(ButtonLayout);

    connect(OKButton, &QPushButton::clicked, this, &AskInfoDlg::OKSlot);
    connect(CancelButton, &QPushButton::clicked, this, &AskInfoDlg::CancelSlot);
}

// done() hides the dialog and ends exec() with its number. 0 is also QDialog::Rejected, the result
// of Escape and of the close button, so a caller can't tell those from Cancel.
void AskInfoDlg::OKSlot() { done(1); }
void AskInfoDlg::CancelSlot() { done(0); }
