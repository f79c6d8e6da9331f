#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// OK/Cancel question: exec() gives 1 for OK, 0 for Cancel or the title-bar close button.
class AskInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit AskInfoDlg(const QString& text, QWidget* parent = nullptr);

    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* TextLabel = nullptr;
    QHBoxLayout* ButtonLayout = nullptr;
    QVBoxLayout* MainLayout = nullptr;

public slots:
    void OKSlot();
    void CancelSlot();
};
