/*
 * Builds a small name dialog plus two detached groups of picture flags, and closes with 1 only
 * when the name passes every test. OKSlot refuses an empty name, then this dialog's own forbidden
 * characters, then whatever ValidateName rejects; a refusal shows a box and leaves the dialog open
 * with the text kept. Each showing clears the question type's check mark and hands the focus to
 * the name field, while the other controls are left as they were.
 */
#include "FilePropertyDlg.h"

#include "FolderNameDlg.h"
#include "Language.h"
#include "NameValidator.h"
#include "Prompts.h"
#include "TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The characters a name may not hold, in the order they are looked for and listed.
const QString kForbiddenChars = QStringLiteral("\\/:*?\"<>|;");

} // namespace

FilePropertyDlg::FilePropertyDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(LanguageText(QStringLiteral("STRING_SHEZHI_WENJIANMING")));
    setFixedSize(300, 100);

    OwnedPropertyGroup = std::make_unique<QGroupBox>(tr("属性"));
    PropertyGroup = OwnedPropertyGroup.get();
    PropertyGroup->hide();
    OwnedQuestionTypeGroup = std::make_unique<QGroupBox>(tr("选择题"));
    QuestionTypeGroup = OwnedQuestionTypeGroup.get();
    QuestionTypeGroup->setCheckable(true);
    // setCheckable switches the box on by default, so it is switched off here.
    QuestionTypeGroup->setChecked(false);
    QuestionTypeGroup->hide();

    DifficultCheck = new QCheckBox(tr("难题"), PropertyGroup);
    WrongCheck = new QCheckBox(tr("错题"), PropertyGroup);
    TypicalCheck = new QCheckBox(tr("典型题"), PropertyGroup);
    ConqueredRadio = new QRadioButton(tr("已攻克"), PropertyGroup);
    NotConqueredRadio = new QRadioButton(tr("未攻克"), PropertyGroup);
    // Radio buttons exclude each other within one parent, so this pair and the choice pair below,
    // which sits in the other group, are set independently.
    NotConqueredRadio->setChecked(true);
    SpecialAttentionCheck = new QCheckBox(tr("特别关注"), PropertyGroup);
    SpecialAttentionCheck->setChecked(true);
    SingleChoiceRadio = new QRadioButton(tr("单项选择"), QuestionTypeGroup);
    SingleChoiceRadio->setChecked(true);
    MultipleChoiceRadio = new QRadioButton(tr("多项选择"), QuestionTypeGroup);

    PropertyLayout = new QGridLayout(PropertyGroup);
    PropertyLayout->addWidget(DifficultCheck, 0, 0);
    PropertyLayout->addWidget(WrongCheck, 0, 1);
    PropertyLayout->addWidget(TypicalCheck, 1, 0);
    PropertyLayout->addWidget(ConqueredRadio, 0, 2);
    PropertyLayout->addWidget(NotConqueredRadio, 1, 2);
    PropertyLayout->addWidget(SpecialAttentionCheck, 1, 1);
    QuestionTypeLayout = new QGridLayout(QuestionTypeGroup);
    QuestionTypeLayout->addWidget(SingleChoiceRadio, 0, 0);
    QuestionTypeLayout->addWidget(MultipleChoiceRadio, 1, 0);

    NameLabel = new QLabel(tr("File name "), this);
    NameEdit = new QLineEdit(this);
    KeepTextWhole(NameLabel);
    OkButton = new QPushButton(tr("ok"), this);
    NoButton = new QPushButton(tr("no"), this);
    FormatCombo = new QComboBox(this);
    FormatCombo->addItems({ QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP"),
        QStringLiteral("TIF") });
    // A hidden widget takes no room in the layout, so the name row keeps its width although the
    // combo has cells of its own.
    FormatCombo->hide();

    MainLayout = new QGridLayout(this);
    MainLayout->addWidget(NameLabel, 0, 0, 2, 1, Qt::AlignRight);
    MainLayout->addWidget(NameEdit, 0, 1, 2, 5);
    MainLayout->addWidget(OkButton, 2, 1);
    MainLayout->addWidget(NoButton, 2, 5);
    MainLayout->addWidget(FormatCombo, 0, 6, 2, 2);

    connect(OkButton, &QPushButton::clicked, this, &FilePropertyDlg::OKSlot);
    connect(NoButton, &QPushButton::clicked, this, &FilePropertyDlg::CancelSlot);
}

// Defined here, where QGroupBox is a complete type, because the unique_ptr members need that to
// delete it. Each group takes its check boxes and radio buttons with it.
FilePropertyDlg::~FilePropertyDlg() = default;

QString FilePropertyDlg::GetFileName() const { return NameEdit->text(); }

void FilePropertyDlg::showEvent(QShowEvent* event)
{
    // Runs at every showing, so a check mark set before the dialog shows does not survive.
    QuestionTypeGroup->setChecked(false);
    QDialog::showEvent(event);
    FocusNameWhenShown(NameEdit);
}

void FilePropertyDlg::OKSlot()
{
    const QString name = NameEdit->text();
    if (name.isEmpty()) {
        Prompts::information(parentWidget(), LanguageText(QStringLiteral("STRING_CUOWU")),
            LanguageText(QStringLiteral("STRIGN_WENJIANMING_BUNENG_WEIKONG")), QMessageBox::Ok,
            QMessageBox::NoButton);
        return;
    }
    // The first hit ends the check, so a name with several forbidden characters brings up one box,
    // which lists the whole set.
    for (QChar c : kForbiddenChars) {
        if (name.contains(c)) {
            Prompts::information(parentWidget(), tr("错误"),
                tr("文件名不能为包含") + kForbiddenChars + QLatin1Char(' ') + tr("等符号！"));
            return;
        }
    }
    // The characters above are this dialog's own rule; what no file name may be is checked by
    // the one validator every typed name goes through.
    const NameProblem problem = ValidateName(name);
    if (problem != NameProblem::None) {
        Prompts::information(
            parentWidget(), LanguageText(QStringLiteral("STRING_CUOWU")), NameProblemText(problem));
        return;
    }
    done(1);
}

void FilePropertyDlg::CancelSlot() { done(0); }
