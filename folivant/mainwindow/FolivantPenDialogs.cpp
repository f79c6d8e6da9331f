// The opacity and line-width dialogs: how new annotation shapes are drawn.
#include "Folivant.h"

#include "Language.h"
#include "Prompts.h"
#include "SmallDialogPlacement.h"
#include "TextFit.h"
#include "ZelvoSDK.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

// Each opening builds a new dialog, left as a hidden child of the window when it closes.
static QDialog* newSmallDialog(QWidget* window, const QString& title, const QSize& size)
{
    int width = 0;
    int height = 0;
    GetSysScreenSize(&width, &height);
    auto* dialog = new QDialog(window);
    // Only the minimize, maximize and help buttons are taken away; the other window flags stay as
    // Qt set them.
    dialog->setWindowFlags(dialog->windowFlags()
        & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
            | Qt::WindowContextHelpButtonHint));
    dialog->setWindowTitle(title);
    dialog->setFixedSize(size);
    dialog->move(SmallDialogPosition(width, height));
    return dialog;
}

void Folivant::transSlot()
{
    QDialog* dialog = newSmallDialog(
        this, LanguageText(QStringLiteral("STRING_TOUMING_SHEZHI")), QSize(260, 100));
    auto* group = new QGroupBox(LanguageText(QStringLiteral("STRING_TOUMINGDU")), dialog);
    group->setGeometry(40, 10, 170, 80);
    // The slider shows transparency in percent: 0 opaque, 100 invisible. Rounded, so a dialog
    // opens at the value that was set.
    const int transparency = 100 - qRound(Opacity * 100);
    // The slider and label members point to the newest dialog's controls; each opening replaces
    // them.
    OpacitySlider = new QSlider(Qt::Horizontal, group);
    OpacitySlider->setGeometry(5, 30, 100, 30);
    OpacitySlider->setRange(0, 100);
    // Set before the connection below, so opening the dialog does not run setChangeOpcity.
    OpacitySlider->setValue(transparency);
    OpacityLabel = new QLabel(QString::number(transparency), group);
    OpacityLabel->setGeometry(110, 30, 25, 25);
    connect(OpacitySlider, &QSlider::valueChanged, this, &Folivant::setChangeOpcity);
    KeepTitleWhole(dialog);
    Prompts::exec(dialog);
}

// Runs on each slider step, so the change holds at once and closing the dialog does not undo it. A
// slider at 30 gives Opacity 0.7 and, cut to a whole number, alpha 178; the next opening computes
// 100 - 70 and shows 30 again.
void Folivant::setChangeOpcity(int transparency)
{
    if (OpacityLabel)
        OpacityLabel->setText(QString::number(transparency));
    Opacity = 1.0 - transparency / 100.0;
    // Only the alpha is replaced; the pen keeps its red, green and blue.
    PenColor.setAlpha(int(Opacity * 255.0));
}

void Folivant::linethinSlot()
{
    const QString title = LanguageText(QStringLiteral("STRING_CUXI_SHEZHI"));
    QDialog* dialog = newSmallDialog(this, title, QSize(100, 80));
    auto* group = new QGroupBox(title, dialog);
    group->setGeometry(10, 10, 90, 60);
    auto* sizes = new QComboBox(group);
    sizes->setGeometry(15, 25, 70, 20);
    sizes->clear();
    for (int i = 1; i <= 5; ++i)
        sizes->addItem(QString::number(i));
    // Connected after the filling: the first added item becomes current by itself, and that would
    // have set PenSize to 1.
    connect(sizes, &QComboBox::currentIndexChanged, this, &Folivant::GetSize);
    // Looked up by text: a PenSize of 3 finds index 2, and selecting it makes GetSize store the
    // same 3 again.
    const int current = sizes->findText(QString::number(PenSize));
    if (current >= 0)
        sizes->setCurrentIndex(current);
    KeepTextWhole(group);
    KeepTitleWhole(dialog);
    Prompts::exec(dialog);
}

// Index 0 to 4 stands for width 1 to 5; an index outside that, such as -1 for no selection, gives
// 1.
void Folivant::GetSize(int index) { PenSize = index >= 0 && index <= 4 ? index + 1 : 1; }
