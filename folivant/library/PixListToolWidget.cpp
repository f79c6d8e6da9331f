#include "PixListToolWidget.h"

#include "CVxListView.h"
#include "Folivant.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "TextFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// A partially checked box leaves the flag as it is.
void ApplyCheckState(bool& flag, int state)
{
    if (state == Qt::Checked)
        flag = true;
    else if (state == Qt::Unchecked)
        flag = false;
}

} // namespace

PixListToolWidget::PixListToolWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    PropertyGroup = new QGroupBox(tr("属性选择"), this);
    WrongBox = new QCheckBox(tr("错题"), PropertyGroup);
    DifficultBox = new QCheckBox(tr("难题"), PropertyGroup);
    TypicalBox = new QCheckBox(tr("典型题"), PropertyGroup);
    ConqueredButton = new QRadioButton(tr("已攻克"), PropertyGroup);
    NotConqueredButton = new QRadioButton(tr("未攻克"), PropertyGroup);
    SpecialBox = new QCheckBox(tr("特别关注"), PropertyGroup);

    // "错题" starts unchecked, in agreement with PropertyFilter.Wrong.
    WrongBox->setChecked(false);
    DifficultBox->setChecked(false);
    TypicalBox->setChecked(false);
    ConqueredButton->setChecked(false);
    NotConqueredButton->setChecked(true);
    SpecialBox->setChecked(false);
    PropertyGroup->setCheckable(true);
    PropertyGroup->setChecked(false);

    GridLayout = new QGridLayout(PropertyGroup);
    GridLayout->addWidget(ConqueredButton, 0, 0);
    GridLayout->addWidget(NotConqueredButton, 0, 1);
    GridLayout->addWidget(WrongBox, 1, 0);
    GridLayout->addWidget(DifficultBox, 1, 1);
    GridLayout->addWidget(TypicalBox, 2, 0);
    GridLayout->addWidget(SpecialBox, 2, 1);
    // The panel gets a seventh of the list's height, less than three rows need in the default
    // font: the rows share what there is, and each text takes the font that fits its share.
    GridLayout->setContentsMargins(4, 0, 4, 1);
    GridLayout->setSpacing(0);
    for (QAbstractButton* box : { static_cast<QAbstractButton*>(ConqueredButton),
             static_cast<QAbstractButton*>(NotConqueredButton),
             static_cast<QAbstractButton*>(WrongBox), static_cast<QAbstractButton*>(DifficultBox),
             static_cast<QAbstractButton*>(TypicalBox),
             static_cast<QAbstractButton*>(SpecialBox) }) {
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        KeepTextWhole(box);
    }
    KeepTextWhole(PropertyGroup);

    PropertyFilter.Conquered = false;

    connect(PropertyGroup, &QGroupBox::toggled, this, &PixListToolWidget::propertyGroupSlot);
    connect(WrongBox, &QCheckBox::stateChanged, this, &PixListToolWidget::wrongChkSlot);
    connect(DifficultBox, &QCheckBox::stateChanged, this, &PixListToolWidget::difficultChkSlot);
    connect(TypicalBox, &QCheckBox::stateChanged, this, &PixListToolWidget::typicalChkSlot);
    connect(ConqueredButton, &QRadioButton::toggled, this, &PixListToolWidget::capturedChkSlot);
    connect(
        NotConqueredButton, &QRadioButton::toggled, this, &PixListToolWidget::unCapturedChkSlot);
    connect(SpecialBox, &QCheckBox::stateChanged, this, &PixListToolWidget::normalChkSlot);
}

void PixListToolWidget::SetGroupEnabled(bool on) { PropertyGroup->setEnabled(on); }

void PixListToolWidget::resizeEvent(QResizeEvent*) { PropertyGroup->setGeometry(rect()); }

void PixListToolWidget::RefreshFirstList()
{
    if (MainWindowPtr && MainWindowPtr->FileListPanel && MainWindowPtr->FileListPanel->FirstList)
        MainWindowPtr->FileListPanel->FirstList->SetFileFolder(CurFolderPath);
}

void PixListToolWidget::propertyGroupSlot(bool on)
{
    PropertyFilterOn = on;
    RefreshFirstList();
}

void PixListToolWidget::wrongChkSlot(int state)
{
    ApplyCheckState(PropertyFilter.Wrong, state);
    RefreshFirstList();
}

void PixListToolWidget::difficultChkSlot(int state)
{
    ApplyCheckState(PropertyFilter.Difficult, state);
    RefreshFirstList();
}

void PixListToolWidget::typicalChkSlot(int state)
{
    ApplyCheckState(PropertyFilter.Typical, state);
    RefreshFirstList();
}

void PixListToolWidget::capturedChkSlot(bool on)
{
    PropertyFilter.Conquered = on;
    RefreshFirstList();
}

void PixListToolWidget::unCapturedChkSlot(bool) { }

void PixListToolWidget::normalChkSlot(int state)
{
    ApplyCheckState(PropertyFilter.SpecialAttention, state);
    RefreshFirstList();
}
