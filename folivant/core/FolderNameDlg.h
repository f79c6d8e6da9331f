#pragma once

#include <QDialog>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for a name. Callers fill NameEdit, run the dialog and read NameEdit afterwards; OK with an
// empty name is refused with a box and the dialog stays open. Other checks are the caller's.
class FolderNameDlg : public QDialog {
    Q_OBJECT
public:
    explicit FolderNameDlg(const QString& title, QWidget* parent = nullptr);

    QLineEdit* NameEdit = nullptr;
    QLabel* NameLabel = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* NOButton = nullptr;
    QGridLayout* Layout = nullptr;

public slots:
    void OKSlot();
    void CancelSlot();

protected:
    void showEvent(QShowEvent* event) override;
};

// The name dialogs are kept and shown again: each would give the focus back to the button that
// closed it last, and the name typed next would go nowhere. Called as the dialog shows, this gives
// the name field the focus once the showing has settled, its text selected to be typed over or
// edited.
void FocusNameWhenShown(QLineEdit* name);
