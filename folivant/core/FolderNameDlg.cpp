/*
 * Runs a one-field name dialog that ends with 1 for a non-empty name and 0 through NOButton. The
 * text is not trimmed, so blanks alone count as a name. FocusNameWhenShown is a free function so
 * that other dialogs can share it.
 */
#include "FolderNameDlg.h"

#include "Language.h"
#include "Prompts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

FolderNameDlg::FolderNameDlg(const QString& title, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setFixedSize(250, 100);

    NameLabel = new QLabel(LanguageText(QStringLiteral("STRING_MINGCHENG")), this);
    NameEdit = new QLineEdit(this);
    OKButton = new QPushButton(tr("OK"), this);
    NOButton = new QPushButton(tr("NO"), this);

    Layout = new QGridLayout(this);
    Layout->addWidget(NameLabel, 0, 1, 1, 2);
    Layout->addWidget(NameEdit, 0, 3, 1, 5);
    Layout->addWidget(OKButton, 1, 2, 1, 2);
    Layout->addWidget(NOButton, 1, 5, 1, 2);

    connect(OKButton, &QPushButton::clicked, this, &FolderNameDlg::OKSlot);
    connect(NOButton, &QPushButton::clicked, this, &FolderNameDlg::CancelSlot);
}

void FolderNameDlg::OKSlot()
{
    if (NameEdit->text().isEmpty()) {
        Prompts::information(parentWidget(), LanguageText(QStringLiteral("STRING_CUOWU")),
            LanguageText(QStringLiteral("STRIGN_WENJIANMING_BUNENG_WEIKONG")));
        return;
    }
    done(1);
}

void FolderNameDlg::CancelSlot() { done(0); }

void FolderNameDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FocusNameWhenShown(NameEdit);
}

void FocusNameWhenShown(QLineEdit* name)
{
    // The zero timeout fires from the event loop, after the current show event is handled. With
    // name as its context, the call is dropped if the field is deleted first.
    QTimer::singleShot(0, name, [name] {
        name->setFocus(Qt::OtherFocusReason);
        name->selectAll();
    });
}
