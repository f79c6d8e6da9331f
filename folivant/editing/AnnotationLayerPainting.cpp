// Painting of the annotation layer: on screen, and onto a saved picture.

#include "AnnotationLayerWidget.h"

#include "Folivant.h"
#include "ProgramState.h"
#include "VisualTextEdit.h"
#include "annotations/AnnotationFigures.h"
#include "annotations/AnnotationGeometry.h"
#include "annotations/YImage.h"
#include "annotations/YText.h"

#include <QPainter>

namespace {
const QColor Blue(0, 0, 255, 255);
const QColor White(255, 255, 255, 255);
} // namespace

void AnnotationLayerWidget::DrawPictureAnnotations(QPainter& painter, int width, int height) const
{
    // Held in 64 bits so that the products below cannot overflow int; a zero size would be a
    // division by zero.
    const qint64 w = this->width();
    const qint64 h = this->height();
    if (w == 0 || h == 0)
        return;
    for (const auto& s : shapes) {
        if (s->kind != KindImage)
            continue;
        // Multiplies before dividing to keep precision: x = 50 on a layer 200 wide lands at 250 on
        // a target 1000 wide.
        const QPoint topLeft(
            int(s->start.x() * qint64(width) / w), int(s->start.y() * qint64(height) / h));
        const QPoint bottomRight(
            int(s->end.x() * qint64(width) / w), int(s->end.y() * qint64(height) / h));
        painter.drawPixmap(QRect(topLeft, bottomRight), static_cast<const YImage&>(*s).picture);
    }
}

void AnnotationLayerWidget::DrawShapes(QPainter& painter, int width, int height) const
{
    if (this->width() <= 0 || this->height() <= 0)
        return;
    painter.save();
    // The painter scales, so shapes keep painting in layer pixels and pen widths and text grow
    // with them: a layer 500 wide drawn onto 1000 doubles a 2 pixel line to 4.
    painter.scale(double(width) / this->width(), double(height) / this->height());
    painter.setPen(QPen(color, penWidth, penStyle));
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Passing false leaves out the selection marks and lets the text being typed be drawn from the
    // editor.
    paintShapes(painter, false);
    painter.restore();
}

void AnnotationLayerWidget::adoptPenForTool()
{
    // The line eraser is a thick white stroke, so it ignores the pen chosen in the main window.
    if (tool == ToolEraserLine) {
        penWidth = 7;
        color = White;
        return;
    }
    if (!MainWindowPtr)
        return;
    color = MainWindowPtr->PenColor;
    // The region tool uses a one pixel pen whatever size is set.
    penWidth = tool == ToolRegion ? 1 : MainWindowPtr->PenSize;
}

void AnnotationLayerWidget::paintEvent(QPaintEvent*)
{
    // Runs on each paint, so a pen changed in the main window takes effect here without a signal;
    // finishShape() later builds shapes from these same fields.
    adoptPenForTool();
    QPainter painter(this);
    painter.setPen(QPen(color, penWidth, penStyle));
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);

    paintShapes(painter, true);
    if (regionShown) {
        painter.save();
        painter.setPen(QPen(Blue, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(region);
        painter.restore();
    }
    // While an existing shape is being moved hoverIndex is set, and there is no new shape to
    // preview.
    if (drawing && hoverIndex < 0)
        paintPreview(painter);
}

void AnnotationLayerWidget::paintShapes(QPainter& painter, bool showSelection) const
{
    // On screen the text editor shows the typed text itself, so the substitution applies to saved
    // pictures alone.
    const bool typed = !showSelection && isValidIndex(editIndex) && typing();
    painter.save();
    for (int i = 0; i < int(shapes.size()); ++i) {
        const AnnotationBase& shape = *shapes[size_t(i)];
        // A saved picture carries the text being typed, which the shape does not hold yet.
        if (typed && i == editIndex && shape.kind == KindText)
            static_cast<const YText&>(shape).PaintText(painter, false, textEditor->toPlainText());
        else
            shape.Paint(painter, showSelection);
    }
    painter.restore();
}

void AnnotationLayerWidget::paintPreview(QPainter& painter) const
{
    const QPoint& p = pressPoint;
    const QPoint& c = currentPoint;
    // The cases below change pen and brush; save and restore keep that from leaking out to the
    // caller.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    switch (tool) {
    case ToolLine:
        painter.drawLine(p, c);
        break;
    case ToolBreakLine:
        DrawBreakLine(painter, p, c);
        break;
    case ToolRect:
        painter.drawRect(BoxOf(p, c));
        break;
    case ToolEllipse:
        painter.drawEllipse(BoxOf(p, c));
        break;
    case ToolArrow:
        DrawArrow(painter, p, c);
        break;
    case ToolPencil:
    case ToolEraserLine:
    case ToolFlashLine:
        // Freehand tools preview the points gathered so far, not the straight line from press to
        // pointer.
        painter.drawPolyline(stroke.constData(), int(stroke.size()));
        break;
    case ToolText:
    case ToolArrowText:
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        // Uses the box startTextBox() placed, because a callout's box may lie away from the press
        // point.
        painter.drawRect(textBox);
        if (tool == ToolArrowText)
            DrawLeader(painter, textBox, textBoxLeaderOnRight, p);
        break;
    case ToolHighlight:
        // Takes the pen colour at alpha 100 of 255, so the picture shows through the highlight.
        painter.fillRect(BoxOf(p, c), QColor(color.red(), color.green(), color.blue(), 100));
        break;
    case ToolEraserArea:
        painter.fillRect(BoxOf(p, c), White);
        // The dashed outline makes the white area visible on a white page while it is dragged.
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DashLine));
        painter.drawRect(BoxOf(p, c));
        break;
    case ToolRegion:
        painter.setPen(QPen(Blue, 1, Qt::DashLine));
        painter.drawRect(region);
        break;
    default:
        break;
    }
    painter.restore();
}
