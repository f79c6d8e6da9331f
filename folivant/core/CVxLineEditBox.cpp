/*
 * Couples a number box and a slider so that both show the same value. Either control's change
 * arrives in valueChangeSlot(), which writes it to both and then passes it on to the owner. Begin
 * and end of a change are forwarded signal to signal, untouched. The children's geometry is worked
 * out anew on every resize.
 */
#include "CVxLineEditBox.h"


#include "CVxFloatNumEdit.h"
#include "CVxSlider.h"
#include "SliderGeometry.h"
#include "TextFit.h"

#include <QLabel>

CVxLineEditBox::CVxLineEditBox(QWidget* parent, qint16 decimals, int numberBoxWidth)
    : QWidget(parent)
    , NumberBoxWidth(numberBoxWidth)
{
    NumberBox = new CVxFloatNumEdit(this, decimals);
    Slider = new CVxSlider(this, decimals);
    CaptionLabel = new QLabel(this, Qt::WindowFlags());
    NumberBox->SetFrameVisible(false);
    NumberBox->SetUnderline(true);
    CaptionLabel->setAlignment(Qt::AlignBottom);

    connect(NumberBox, &CVxFloatNumEdit::numValueChanged, this, &CVxLineEditBox::valueChangeSlot);
    connect(Slider, &CVxSlider::valueChanged, this, &CVxLineEditBox::valueChangeSlot);
    connect(NumberBox, &CVxFloatNumEdit::BeginChange, this, &CVxLineEditBox::BeginChange);
    connect(Slider, &CVxSlider::BeginChange, this, &CVxLineEditBox::BeginChange);
    connect(NumberBox, &CVxFloatNumEdit::EndChange, this, &CVxLineEditBox::EndChange);
    connect(Slider, &CVxSlider::EndChange, this, &CVxLineEditBox::EndChange);
}

void CVxLineEditBox::SetRange(const float& minimum, const float& maximum)
{
    NumberBox->SetRange(minimum, maximum);
    Slider->SetRange(minimum, maximum);
}

void CVxLineEditBox::setValue(const float& value)
{
    // Neither setter emits a signal, so writing the value back to the control that sent it can't
    // loop. Each drops a value outside its own range.
    NumberBox->SetValue(value);
    Slider->setValue(value);
}

float CVxLineEditBox::GetValue() const { return NumberBox->GetValue(); }
// The limits come from the slider and the value from the number box. Equal limits such as 5 and 5
// are taken by the slider only; the number box then keeps its former range.
float CVxLineEditBox::GetMinimum() const { return Slider->GetMinimum(); }
float CVxLineEditBox::GetMaximum() const { return Slider->GetMaximum(); }

void CVxLineEditBox::SetCaption(const QString& caption)
{
    CaptionLabel->setText(caption);
    CaptionLabel->setAlignment(Qt::AlignLeft);
}

void CVxLineEditBox::valueChangeSlot(const float& value, bool final)
{
    // A copy: the reference may point into the control that setValue is about to change.
    const float v = value;
    setValue(v);
    emit valueChangedSignal(v, final);
    emit changed(final);
    emit valueChange();
}

void CVxLineEditBox::resizeEvent(QResizeEvent*)
{
    const SliderGeometry::BoxLayout layout
        = SliderGeometry::LineEditBoxLayout(size(), NumberBoxWidth);
    CaptionLabel->setGeometry(layout.caption);
    Slider->setGeometry(layout.slider);
    NumberBox->setGeometry(layout.numberBox);
    // The caption's room runs from its own left edge to the slider's: edges at 2 and 62 leave 60
    // pixels.
    KeepTextWhole(CaptionLabel, layout.slider.left() - layout.caption.left());
}
