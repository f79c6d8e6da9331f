#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// OK/Cancel/Modify question: exec() gives 1, 0 or 2; the title-bar close button gives 0. Cancel
// is the default button.
class AskInfoDlg2 : public QDialog {
    Q_OBJECT
public:
    explicit AskInfoDlg2(const QString& text, QWidget* parent = nullptr);

    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* ModifyButton = nullptr;
    QLabel* TextLabel = nullptr;
    QHBoxLayout* ButtonLayout = nullptr;
    QVBoxLayout* MainLayout = nullptr;

public slots:
    void OKSlot();
    void CancelSlot();
    void ModifySlot();
};
