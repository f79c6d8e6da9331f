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
};
