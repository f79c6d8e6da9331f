#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Asks for a file name. It also carries the controls of a picture's property flags and question
// type, which owners set and read; those controls sit in two group boxes that are never placed in
// the dialog, so the user sees only the name row and the two buttons. Owners run it through
// Prompts::exec: 1 after a valid name, 0 otherwise.
class FilePropertyDlg : public QDialog {
    Q_OBJECT
public:
    explicit FilePropertyDlg(QWidget* parent = nullptr);
    ~FilePropertyDlg() override;

    QString GetFileName() const;

    QGroupBox* PropertyGroup = nullptr;
    QGroupBox* QuestionTypeGroup = nullptr;
    QCheckBox* DifficultCheck = nullptr;
    QCheckBox* WrongCheck = nullptr;
    QCheckBox* TypicalCheck = nullptr;
    QRadioButton* ConqueredRadio = nullptr;
    QRadioButton* NotConqueredRadio = nullptr;
    QCheckBox* SpecialAttentionCheck = nullptr;
    QRadioButton* SingleChoiceRadio = nullptr;
    QRadioButton* MultipleChoiceRadio = nullptr;
    QLabel* NameLabel = nullptr;
    QLineEdit* NameEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* NoButton = nullptr;
    QComboBox* FormatCombo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OKSlot();
    void CancelSlot();

private:
    QGridLayout* PropertyLayout = nullptr;
    QGridLayout* QuestionTypeLayout = nullptr;
    QGridLayout* MainLayout = nullptr;
    // The two group boxes have no parent; the dialog releases them.
    std::unique_ptr<QGroupBox> OwnedPropertyGroup;
    std::unique_ptr<QGroupBox> OwnedQuestionTypeGroup;
};
