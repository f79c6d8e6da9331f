/*
 * Turns mouse input into annotation shapes and edits those already in the list. Moves without a
 * button go to hover(), which records the shape or edge under the pointer; a press relies on that
 * record to choose between picking a shape, resizing an edge and starting a new shape, moves then
 * apply the change, and the release finishes it. Shapes are addressed by index into one list, so
 * removing any of them must also correct editIndex, hoverIndex and PictureEdgeShapeIndex. Text is
 * typed in a separate editor widget whose signals write back into the shape named by editIndex.
 */
#include "AnnotationLayerWidget.h"

#include "Folivant.h"
#include "Geometry.h"
#include "ProgramState.h"
#include "VisualTextEdit.h"
#include "annotations/AnnotationGeometry.h"
#include "annotations/CalloutPlacement.h"
#include "annotations/YArrowhead.h"
#include "annotations/YBreakLine.h"
#include "annotations/YEllipse.h"
#include "annotations/YEraser.h"
#include "annotations/YHighlight.h"
#include "annotations/YImage.h"
#include "annotations/YLine.h"
#include "annotations/YPencil.h"
#include "annotations/YRect.h"
#include "annotations/YText.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QTextCursor>

#include <algorithm>

// Set by hover() and used by moveWhilePressed() to find the picture whose edge is dragged.
int PictureEdgeShapeIndex = -1;

namespace {
constexpr int EdgeKeepOff = 10; // an edge being dragged keeps more than this from its opposite
} // namespace

AnnotationLayerWidget::AnnotationLayerWidget(QWidget* parent)
    : QWidget(parent)
    , font(QStringLiteral("Helvetica [Cronyx]"), 10, QFont::Normal, false)
{
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0);color: rgba(0,0,0,255);"));
    // Without tracking, Qt sends move events only while a button is down, and hover() would not
    // run.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    // With a main window the menu belongs to it and not to this layer, which is why the destructor
    // deletes it explicitly.
    regionMenu = new QMenu(MainWindowPtr ? static_cast<QWidget*>(MainWindowPtr) : this);
    regionMenu->setFixedSize(90, 40);
    regionMenu->setTearOffEnabled(false);
    cutAction = regionMenu->addAction(tr("剪切"));
    ocrAction = regionMenu->addAction(tr("识别选区"));
    // The editor owns cutting and recognising; a bare parent (tests) leaves the actions idle.
    if (parent) {
        const QMetaObject* meta = parent->metaObject();
        // The slots are looked up by name at run time, so the layer needs no knowledge of its
        // parent's type; the signatures here must match the parent's slots exactly.
        if (meta->indexOfSlot("slotCutMenuSave()") >= 0)
            connect(cutAction, SIGNAL(triggered()), parent, SLOT(slotCutMenuSave()));
        if (meta->indexOfSlot("slotRectOCR()") >= 0)
            connect(ocrAction, SIGNAL(triggered()), parent, SLOT(slotRectOCR()));
    }
}

AnnotationLayerWidget::~AnnotationLayerWidget()
{
    // The menu lives under the main window; it serves only this layer.
    delete regionMenu.data();
}

// Built when the first text is typed: most pictures never get one, and a text editor costs
// the window's start a few milliseconds.
VisualTextEdit* AnnotationLayerWidget::TextEditor()
{
    if (!textEditor) {
        // Parented to the layer, which therefore deletes it; it is kept and reused for later
        // texts.
        textEditor = new VisualTextEdit(this);
        connect(textEditor, &VisualTextEdit::sigSendString, this,
            &AnnotationLayerWidget::slotRevString);
        connect(textEditor, &VisualTextEdit::sigGeometryChanged, this,
            &AnnotationLayerWidget::slotTextGeoChanged);
    }
    return textEditor;
}

// Visibility is the mark of an open text entry; the editor object itself stays after the first
// use.
bool AnnotationLayerWidget::typing() const { return textEditor && textEditor->isVisible(); }

const AnnotationBase* AnnotationLayerWidget::ShapeAt(int index) const
{
    // An index out of range gives null, and the pointer stays owned by the list.
    return isValidIndex(index) ? shapes[size_t(index)].get() : nullptr;
}

void AnnotationLayerWidget::SetTool(int newTool)
{
    tool = newTool;
    // A shape the pointer rested on before must not swallow the first region drag.
    if (tool == ToolRegion)
        hoverIndex = -1;
    // Taking the focus also takes it from an open text editor, which ends the entry.
    setFocus(Qt::OtherFocusReason);
}

// Applies to the open editor and to shapes made later. With a main window present, the next paint
// replaces the colour through adoptPenForTool().
void AnnotationLayerWidget::SetColor(const QColor& newColor)
{
    color = newColor;
    if (textEditor)
        textEditor->setTextColor(color);
}

// Replaced in the same way at the next paint when there is a main window.
void AnnotationLayerWidget::SetPenWidth(int width) { penWidth = width; }

void AnnotationLayerWidget::SetTextFont(const QFont& newFont)
{
    font = newFont;
    if (textEditor) {
        textEditor->setFont(font);
        textEditor->setCurrentFont(font);
    }
}

void AnnotationLayerWidget::DeleteSelectedShapes()
{
    // The text being typed follows its own shape: it closes with it, and otherwise keeps naming
    // it when shapes before it go.
    bool editedGone = false;
    // Counted in a separate variable because the loop compares with the old index. With editIndex
    // 3 and shapes 0 and 2 selected, it ends at 1.
    int editedAfter = editIndex;
    for (int i = 0; i < int(shapes.size()); ++i) {
        if (!shapes[size_t(i)]->selected)
            continue;
        if (i == editIndex)
            editedGone = true;
        else if (i < editIndex)
            --editedAfter;
    }
    // Keeps the order of the remaining shapes, which is also their painting order.
    shapes.erase(std::remove_if(shapes.begin(), shapes.end(),
                     [](const std::unique_ptr<AnnotationBase>& s) { return s->selected; }),
        shapes.end());
    if (editedGone)
        closeTextEditor();
    else
        editIndex = editedAfter;
    forgetPointedShapes();
    update();
}

void AnnotationLayerWidget::ClearShapes()
{
    // Clearing the list first is harmless to the editor, as closeTextEditor() resets the index
    // without touching a shape.
    shapes.clear();
    closeTextEditor();
    forgetPointedShapes();
    setFocus(Qt::OtherFocusReason);
    update();
}

// Hidden without handing its text in: the shape it was typed for is gone.
void AnnotationLayerWidget::closeTextEditor()
{
    editIndex = -1;
    if (textEditor)
        textEditor->hide();
}

// Indices into the list name other shapes once shapes are removed; the next hover finds them anew.
void AnnotationLayerWidget::forgetPointedShapes()
{
    hoverIndex = -1;
    if (PictureEdgeShapeIndex >= 0) {
        PictureEdgeShapeIndex = -1;
        // Under the region tool the armed edge is the region's own, which outlives the removal of
        // shapes.
        if (tool != ToolRegion) {
            edgeArmed = false;
            edge = 0;
        }
    }
}

void AnnotationLayerWidget::ClearSelection()
{
    clearSelectedFlags();
    update();
}

void AnnotationLayerWidget::clearSelectedFlags()
{
    // Asks for no repaint, so that callers with more to change can repaint once at the end.
    for (auto& s : shapes)
        s->selected = false;
}

QRect AnnotationLayerWidget::GetRegionRect() const
{
    // An empty region has no corners to put in order.
    if (region.isNull())
        return QRect();
    // followEdge() can pull an edge past its opposite, which leaves the stored region with a
    // negative size; callers get it in order.
    return NormalizeRect(region);
}

void AnnotationLayerWidget::SetRegionShown(bool shown) { regionShown = shown; }

void AnnotationLayerWidget::ClearRegion()
{
    regionShown = false;
    region = QRect();
    update();
}

void AnnotationLayerWidget::InsertPicture(const QPixmap& picture)
{
    // An empty picture has no proportions to keep.
    if (picture.isNull() || picture.height() <= 0)
        return;
    const int w = this->width();
    const int h = this->height();
    // The top h / f pixels of the layer are kept free, and the picture is fitted into the rest
    // with a margin of 10.
    const float f = RemarkAreaFactor;
    const float q = float(picture.width()) / float(picture.height());
    int boxWidth;
    int boxHeight;
    // Tall and square pictures are fitted by height, wide ones by width. With f = 5 on a layer 800
    // x 1000, q = 0.5 gives 390 x 780 and q = 2 gives 780 x 390.
    if (q <= 1.0f) {
        boxHeight = int(h - h / f - 20);
        boxWidth = int(boxHeight * q);
    } else {
        boxWidth = w - 20;
        boxHeight = int((w - 20) / q);
    }
    const QRect box(10, int(h / f + 10), boxWidth, boxHeight);
    QRect fitted = box;
    // A picture fitted by width can still be too tall on a wide layer. With f = 5, a layer 1200 x
    // 1000 and q = 1.25 the box is 1180 x 944, more than the 800 available, so it is refitted to
    // 975 x 780.
    if (h - h / f < box.height()) {
        fitted.setHeight(int(h - h / f - 20));
        fitted.setWidth(int(fitted.height() * q));
    }
    shapes.push_back(std::make_unique<YImage>(fitted.topLeft(), fitted.bottomRight(), picture));
    update();
}

void AnnotationLayerWidget::slotRevString(const QString& text)
{
    // The editor may hand its text in after the shape is gone, when editIndex is -1. The kind is
    // checked because the cast below is not.
    if (!isValidIndex(editIndex) || shapes[size_t(editIndex)]->kind != KindText)
        return;
    static_cast<YText&>(*shapes[size_t(editIndex)]).text = text;
    update();
}

void AnnotationLayerWidget::slotTextGeoChanged(const QRect& rect)
{
    if (!isValidIndex(editIndex) || shapes[size_t(editIndex)]->kind != KindText)
        return;
    auto& shape = static_cast<YText&>(*shapes[size_t(editIndex)]);
    QRect box = rect;
    // A callout's text stays on the picture as it grows, beside the point it names.
    if (shape.leader) {
        const CalloutPlace place
            = ResizeCallout({ QRect(shape.start, shape.end), shape.leaderOnRight }, shape.target,
                rect.size(), this->rect());
        box = place.box;
        shape.leaderOnRight = place.leaderOnRight;
        // Moves the editor when the placement differs from the geometry it just reported, so
        // editor and shape stay on the same box.
        if (box != rect)
            textEditor->setGeometry(box);
    }
    // The shape takes over the box, so the text is painted where it was typed once the editor is
    // hidden.
    shape.start = box.topLeft();
    shape.end = box.bottomRight();
    textEditor->setTextColor(shape.colour);
    update();
}

// ---- mouse -------------------------------------------------------------------------------------

void AnnotationLayerWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        leftPress(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    // An empty region contains no point, so without a region this press goes back to the pointer
    // tool.
    if (region.contains(pos))
        regionMenu->popup(QCursor::pos());
    else
        callNormalSlot();
}

void AnnotationLayerWidget::leftPress(QMouseEvent* event)
{
    // The anchor for what follows: the first corner of a new shape or region, the origin of a
    // move, and the point the release is compared with to recognise a plain click.
    pressPoint = event->position().toPoint();
    pressed = true;

    // The focus is elsewhere, usually in the text editor, so this press ends that state and starts
    // no new shape.
    if (!hasFocus()) {
        if (isValidIndex(editIndex) && typing()) {
            const AnnotationBase& edited = *shapes[size_t(editIndex)];
            if (BoxContains(edited.start, edited.end, pressPoint)) {
                // A click inside the box being typed places the caret there.
                pressed = false;
                QMouseEvent forward(QEvent::MouseButtonPress, QPointF(pressPoint),
                    mapToGlobal(QPointF(pressPoint)), event->button(), Qt::NoButton,
                    Qt::NoModifier);
                QCoreApplication::sendEvent(textEditor, &forward);
                return;
            }
        }
        // pressed stays true, so dragging on from here moves the shape just picked.
        if (hoverIndex >= 0) {
            clearSelectedFlags();
            pickShape(hoverIndex);
        }
        // Back to the pointer tool without changing the move mode; taking the focus ends any
        // text entry, which hands its text in.
        callNormalSlot();
        callNormalSlot();
        setFocus(Qt::MouseFocusReason);
        return;
    }

    if (tool == ToolRegion) {
        regionShown = true;
        drawing = false;
        // An armed edge means the existing region is about to be resized.
        if (!edgeArmed)
            update();
        return;
    }

    regionShown = false;
    drawing = false;
    clearSelectedFlags();
    if (hoverIndex >= 0) {
        // hover() can arm the edge of one picture and then hit a later shape. The shape wins,
        // otherwise the drag would move it and resize the picture together.
        edgeArmed = false;
        pickShape(hoverIndex);
    } else {
        switch (tool) {
        case ToolPencil:
        case ToolEraserLine:
        case ToolFlashLine:
            // Freehand strokes collect points from the press onwards; the old stroke has to go
            // first or the two would be joined.
            stroke.clear();
            stroke.append(pressPoint);
            break;
        case ToolText:
            startTextBox(false);
            break;
        case ToolArrowText:
            startTextBox(true);
            break;
        // The remaining drawing tools need no preparation, as the press point is enough for them.
        default:
            break;
        }
    }
    update();
}

void AnnotationLayerWidget::pickShape(int index)
{
    if (!isValidIndex(index))
        return;
    AnnotationBase& shape = *shapes[size_t(index)];
    // The position at the press is kept so that moves are computed from it and not from the
    // previous step.
    moveOriginStart = shape.start;
    moveOriginEnd = shape.end;
    // A pencil stroke is moved by its points, so they are copied as well.
    if (shape.kind == KindPencil)
        moveOriginPoints = static_cast<YPencil&>(shape).points;
    shape.selected = true;
}

// A text box at the press point, or, with a leader, a callout's box beside it on the picture.
void AnnotationLayerWidget::startTextBox(bool leader)
{
    VisualTextEdit* editor = TextEditor();
    editor->clear();
    // Starts at one line of text: a 10 point font gives a box 61 x 16. It grows through
    // slotTextGeoChanged().
    const QSize size(61, font.pointSize() + 6);
    textBox = QRect(pressPoint, size);
    textBoxLeaderOnRight = false;
    if (leader) {
        // The box is placed with the layer's rectangle as its limit, and the side the leader joins
        // is decided at the same time.
        const CalloutPlace place = PlaceCallout(pressPoint, size, rect());
        textBox = place.box;
        textBoxLeaderOnRight = place.leaderOnRight;
    }
    editor->setGeometry(textBox);
    editor->show();
    // The layer loses the focus here, which is how the next press knows that an entry is open.
    editor->setFocus(Qt::OtherFocusReason);
    editor->setTextColor(color);
    editor->setFont(font);
    editor->setCurrentFont(font);
    // The shape joins the list at once with empty text; slotRevString() fills it in when the
    // editor hands over what was typed.
    auto text = std::make_unique<YText>(textBox.topLeft(), textBox.bottomRight(), color, penWidth,
        font, QString(), leader, leader ? pressPoint : QPoint());
    text->leaderOnRight = textBoxLeaderOnRight;
    shapes.push_back(std::move(text));
    // Must follow the append, since the new shape is the last one.
    editIndex = int(shapes.size()) - 1;
}

void AnnotationLayerWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (pressed)
        moveWhilePressed(pos);
    else
        hover(pos);
}

void AnnotationLayerWidget::hover(const QPoint& pos)
{
    currentPoint = pos;
    if (tool == ToolRegion) {
        // Shapes are not picked under the region tool, so none may count as pointed at.
        hoverIndex = -1;
        // An empty region has no edges.
        armEdge(region.isNull() ? EdgeNone : RectEdgeAt(region, pos));
        return;
    }

    setViewCursor(Qt::ArrowCursor);
    hoverIndex = -1;
    // Start disarmed: an edge armed over a region or a picture that is gone must not block
    // drawing.
    armEdge(EdgeNone);
    PictureEdgeShapeIndex = -1;
    for (int i = 0; i < int(shapes.size()); ++i) {
        const AnnotationBase& shape = *shapes[size_t(i)];
        // The first hit in list order wins and ends the search, so of overlapping shapes the
        // earlier one is picked.
        if (shape.HitTest(pos)) {
            setViewCursor(Qt::PointingHandCursor);
            hoverIndex = i;
            return;
        }
        // Resizing by the edge is offered for inserted pictures alone.
        if (shape.kind != KindImage)
            continue;
        // A later picture overrides an earlier one's edge.
        const RectEdge found = RectEdgeAt(QRect(shape.start, shape.end), pos);
        armEdge(found);
        PictureEdgeShapeIndex = found == EdgeNone ? -1 : i;
    }
}

void AnnotationLayerWidget::armEdge(int found)
{
    // The flag and the edge number are set together, along with the cursor that shows the
    // direction of the drag.
    edgeArmed = found != EdgeNone;
    edge = found;
    if (found == EdgeNone)
        setViewCursor(Qt::ArrowCursor);
    else
        setViewCursor(
            found == EdgeTop || found == EdgeBottom ? Qt::SizeVerCursor : Qt::SizeHorCursor);
}

// Changes the one side that was armed and leaves the other three as they are.
void AnnotationLayerWidget::followEdge(QRect& r, const QPoint& pos) const
{
    switch (edge) {
    case EdgeTop:
        // Within the limit the edge stays where it was: with the bottom at 200, y = 189 is taken
        // and y = 190 is not.
        if (qAbs(r.bottom() - pos.y()) > EdgeKeepOff)
            r.setTop(pos.y());
        break;
    case EdgeBottom:
        if (qAbs(pos.y() - r.top()) > EdgeKeepOff)
            r.setBottom(pos.y());
        break;
    case EdgeLeft:
        if (qAbs(r.right() - pos.x()) > EdgeKeepOff)
            r.setLeft(pos.x());
        break;
    case EdgeRight:
        if (qAbs(pos.x() - r.left()) > EdgeKeepOff)
            r.setRight(pos.x());
        break;
    default:
        break;
    }
}

void AnnotationLayerWidget::moveWhilePressed(const QPoint& pos)
{
    currentPoint = pos;
    // The region is rebuilt from the press point while being drawn, or has one side moved when the
    // press was on its edge.
    if (tool == ToolRegion) {
        if (!edgeArmed)
            region = NormalizeRect(QRect(pressPoint, currentPoint));
        else
            followEdge(region, currentPoint);
        drawing = true;
        update();
        return;
    }

    // Neither a shape nor an edge was under the press, so this drag draws something new.
    if (hoverIndex == -1 && !edgeArmed) {
        drawing = true;
        if (tool == ToolPencil || tool == ToolEraserLine || tool == ToolFlashLine)
            stroke.append(currentPoint);
    } else if (isValidIndex(hoverIndex)) {
        // The offset is measured from the press, so repeated moves do not add up: a press at 100
        // and a pointer at 130 give 30 however many events came between.
        const QPoint d = currentPoint - pressPoint;
        AnnotationBase& shape = *shapes[size_t(hoverIndex)];
        if (shape.kind == KindPencil) {
            QVector<QPoint>& points = static_cast<YPencil&>(shape).points;
            // Bounded by both lists, so a stroke whose saved copy is shorter is not read past its
            // end.
            for (int i = 0; i < points.size() && i < moveOriginPoints.size(); ++i)
                points[i] = moveOriginPoints[i] + d;
        } else {
            shape.start = moveOriginStart + d;
            shape.end = moveOriginEnd + d;
        }
    }
    // Index and kind are checked again here because the list may have changed since hover() armed
    // the edge.
    if (edgeArmed && isValidIndex(PictureEdgeShapeIndex)
        && shapes[size_t(PictureEdgeShapeIndex)]->kind == KindImage) {
        AnnotationBase& picture = *shapes[size_t(PictureEdgeShapeIndex)];
        QRect r(picture.start, picture.end);
        followEdge(r, currentPoint);
        picture.start = r.topLeft();
        picture.end = r.bottomRight();
    }
    update();
}

void AnnotationLayerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that was handed on to the text editor, or one of another button, leaves nothing to
    // finish.
    if (!pressed)
        return;
    pressed = false;
    drawing = false;
    // The resize was applied during the moves, so region or picture is already final.
    if (edgeArmed)
        return;
    const QPoint pos = event->position().toPoint();
    // A click in place or the end of a shape's move creates nothing, and an existing region is
    // dropped.
    if (pos == pressPoint || hoverIndex >= 0) {
        // An empty region is not shown (cut and recognise would act on nothing).
        region = QRect();
        if (regionShown) {
            regionShown = false;
            update();
        }
        return;
    }
    finishShape(pos);
}

void AnnotationLayerWidget::finishShape(const QPoint& pos)
{
    std::unique_ptr<AnnotationBase> shape;
    // Builds the shape from the press and release points with the current pen; tools that return
    // early add nothing to the list.
    switch (tool) {
    case ToolLine:
        shape = std::make_unique<YLine>(pressPoint, pos, color, penWidth);
        break;
    case ToolBreakLine:
        shape = std::make_unique<YBreakLine>(pressPoint, pos, color, penWidth);
        break;
    case ToolRect:
        shape = std::make_unique<YRect>(pressPoint, pos, color, penWidth);
        break;
    case ToolEllipse:
        shape = std::make_unique<YEllipse>(pressPoint, pos, color, penWidth);
        break;
    case ToolArrow:
        shape = std::make_unique<YArrowhead>(pressPoint, pos, color, penWidth);
        break;
    case ToolPencil:
    // An erased line is stored as an ordinary pencil stroke, white and thick because the pen was
    // set that way while painting.
    case ToolEraserLine:
        shape = std::make_unique<YPencil>(color, penWidth, stroke);
        break;
    case ToolHighlight:
        shape = std::make_unique<YHighlight>(pressPoint, pos, color, penWidth);
        break;
    case ToolEraserArea:
        shape = std::make_unique<YEraser>(pressPoint, pos);
        break;
    case ToolRegion:
        // Both sides must exceed 10 pixels, so 10 x 200 is discarded as an accidental drag.
        if (region.width() > 10 && region.height() > 10) {
            regionShown = true;
        } else {
            region = QRect();
            regionShown = false;
        }
        update();
        return;
    case ToolFlashLine:
        // A flash line is not kept; the repaint removes its preview.
        update();
        return;
    // Text tools end here, as startTextBox() has already added their shape at the press.
    default:
        return;
    }
    shapes.push_back(std::move(shape));
    update();
}

void AnnotationLayerWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click during an entry must not switch editIndex to another shape.
    if (typing())
        return;
    const QPoint pos = event->position().toPoint();
    for (int i = 0; i < int(shapes.size()); ++i) {
        if (shapes[size_t(i)]->kind != KindText)
            continue;
        auto& text = static_cast<YText&>(*shapes[size_t(i)]);
        if (!BoxContains(text.start, text.end, pos))
            continue;
        editIndex = i;
        // The shape is emptied while it is edited, otherwise its old text would be painted beneath
        // the editor. The editor gets the text and returns it through slotRevString().
        const QString setAside = text.text;
        text.text.clear();
        VisualTextEdit* editor = TextEditor();
        editor->setGeometry(QRect(text.start, text.end));
        editor->show();
        editor->setFocus(Qt::MouseFocusReason);
        // Colour and font come from the shape and not from the current tool settings, so reopening
        // a text keeps its look.
        editor->setTextColor(text.colour);
        editor->setFont(text.font);
        editor->setCurrentFont(text.font);
        editor->setPlainText(setAside);
        editor->moveCursor(QTextCursor::End);
        update();
        return;
    }
}

// Swallows the wheel: a Qt event that the handler does not ignore is not passed on to the parent.
void AnnotationLayerWidget::wheelEvent(QWheelEvent*) { }

void AnnotationLayerWidget::setViewCursor(Qt::CursorShape shape)
{
    // The cursor belongs to the central view that shows the editor; a layer shown on its own
    // takes it itself.
    QWidget* target = this;
    if (QWidget* editor = parentWidget()) {
        if (QGraphicsProxyWidget* proxy = editor->graphicsProxyWidget()) {
            if (proxy->scene() && !proxy->scene()->views().isEmpty())
                target = proxy->scene()->views().first();
        }
    }
    // Mouse moves call this constantly, so an unchanged shape is not set again.
    if (target->cursor().shape() != shape)
        target->setCursor(shape);
}

void AnnotationLayerWidget::callNormalSlot()
{
    // Without a main window there is no tool state to reset, and the call does nothing.
    if (MainWindowPtr)
        MainWindowPtr->normalSlot();
}
