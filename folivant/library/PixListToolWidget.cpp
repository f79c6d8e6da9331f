/*
 * Builds a checkable group of two radio buttons and four check boxes that edits the program-wide
 * property filter. A change runs through a slot that writes PropertyFilterOn or a PropertyFilter
 * flag and then hands CurFolderPath to the main window's first list again, so the flag must be
 * written before the refresh. Layout runs separately: the panel measures whether the texts fit in
 * two columns, rearranges the grid if the answer changed, and reports the height its rows need.
 */
#include "PixListToolWidget.h"

#include "CVxListView.h"
#include "Folivant.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "TextFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>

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
    // A group box turns checked when made checkable, so it is cleared here; while it is unchecked
    // Qt disables the boxes inside.
    PropertyGroup->setChecked(false);

    GridLayout = new QGridLayout(PropertyGroup);
    GridLayout->addWidget(ConqueredButton, 0, 0);
    GridLayout->addWidget(NotConqueredButton, 0, 1);
    GridLayout->addWidget(WrongBox, 1, 0);
    GridLayout->addWidget(DifficultBox, 1, 1);
    GridLayout->addWidget(TypicalBox, 2, 0);
    GridLayout->addWidget(SpecialBox, 2, 1);
    GridLayout->setContentsMargins(6, 2, 6, 4);
    GridLayout->setHorizontalSpacing(8);
    GridLayout->setVerticalSpacing(2);
    // Each row keeps the height its box needs; across, a text too wide for its column is fitted
    // into the column rather than widening the narrow dock.
    for (QWidget* box : Boxes()) {
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        KeepTextWhole(box);
    }
    KeepTextWhole(PropertyGroup);

    PropertyFilter.Conquered = false;

    // Connected after the initial states are set, so building the panel neither refreshes a list
    // nor writes the filter through the slots.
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

QList<QWidget*> PixListToolWidget::Boxes() const
{
    // In the grid's order, row by row.
    return { ConqueredButton, NotConqueredButton, WrongBox, DifficultBox, TypicalBox, SpecialBox };
}

bool PixListToolWidget::TwoColumnsFit(int width) const
{
    // Measured in the boxes' own font with their whole texts, whatever a fitting has shown.
    int columns[2] = { 0, 0 };
    const QList<QWidget*> boxes = Boxes();
    for (int i = 0; i < boxes.size(); ++i) {
        auto* box = static_cast<QAbstractButton*>(boxes[i]);
        const QVariant whole = box->property(kWholeTextProperty);
        const QString text = whole.isValid() ? whole.toString() : box->text();
        const bool check = qobject_cast<QCheckBox*>(box);
        const int indicator = style()->pixelMetric(
            check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, box);
        const int spacing = style()->pixelMetric(
            check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr,
            box);
        const int need = indicator + spacing + QFontMetrics(font()).horizontalAdvance(text) + 4;
        // Even indexes fall in the left column and odd ones in the right. Needs of 60, 70, 50, 40,
        // 55 and 80 pixels give columns of 60 and 80.
        columns[i % 2] = qMax(columns[i % 2], need);
    }
    const QMargins margins = GridLayout->contentsMargins();
    // The group box's frame takes a few pixels on either side.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 2;
    return columns[0] + columns[1] + GridLayout->horizontalSpacing() + margins.left()
        + margins.right() + frame
        <= width;
}

int PixListToolWidget::NeededHeight(int width)
{
    const bool two = TwoColumnsFit(width);
    // The grid is rebuilt only when the column count changes; repeated calls at one width just
    // measure. twoColumns starts true to match the constructor's grid.
    if (two != twoColumns) {
        twoColumns = two;
        const QList<QWidget*> boxes = Boxes();
        for (QWidget* box : boxes)
            GridLayout->removeWidget(box);
        // Index 3 goes to row 1, column 1 with two columns, and to row 3, column 0 with one.
        for (int i = 0; i < boxes.size(); ++i)
            GridLayout->addWidget(boxes[i], two ? i / 2 : i, two ? i % 2 : 0);
    }
    return PropertyGroup->minimumSizeHint().height();
}

void PixListToolWidget::resizeEvent(QResizeEvent*)
{
    // Called for its rearranging; the height is not needed here. The column choice comes first so
    // that the new geometry is spread over the right grid.
    NeededHeight(width());
    PropertyGroup->setGeometry(rect());
}

void PixListToolWidget::RefreshFirstList()
{
    // While the main window, its panel or the list is not yet set, a change still updates the
    // filter but lists nothing.
    if (MainWindowPtr && MainWindowPtr->FileListPanel && MainWindowPtr->FileListPanel->FirstList)
        MainWindowPtr->FileListPanel->FirstList->SetFileFolder(CurFolderPath);
}

void PixListToolWidget::propertyGroupSlot(bool on)
{
    // PixListViewer::SetFilterPanelVisible also writes this flag, from the panel's visibility and
    // this group's check state.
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
    // The two radio buttons share a parent and are exclusive, so choosing either one toggles this
    // button, and its state alone tells which is chosen.
    PropertyFilter.Conquered = on;
    RefreshFirstList();
}

// Does nothing, as capturedChkSlot already handles both directions; refreshing here too would list
// the folder twice for one click.
void PixListToolWidget::unCapturedChkSlot(bool) { }

void PixListToolWidget::normalChkSlot(int state)
{
    ApplyCheckState(PropertyFilter.SpecialAttention, state);
    RefreshFirstList();
}
