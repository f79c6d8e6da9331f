#pragma once

#include <QColor>
#include <QFont>
#include <QMenu>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <memory>
#include <vector>

struct AnnotationBase;
class VisualTextEdit;
class QAction;
class QPainter;

// Index of the inserted picture whose edge the pointer rests on, -1 for none.
extern int PictureEdgeShapeIndex;

// The transparent layer over the picture editor. It owns the annotation shapes, turns the mouse
// events the central view forwards into shapes, selects, moves and deletes them, resizes inserted
// pictures at their edges and keeps the region that the editor cuts out or recognises.
// All coordinates are the layer's own pixels (the picture as fitted on screen).
class AnnotationLayerWidget : public QWidget {
    Q_OBJECT
public:
    // Tool numbers as the main window's tool slots pass them.
    enum Tool {
        ToolLine = 0,
        ToolBreakLine = 1,
        ToolRect = 2,
        ToolEllipse = 3,
        ToolArrow = 4,
        ToolPencil = 5,
        ToolText = 6,
        ToolLineText = 7,
        ToolArrowText = 8,
        ToolHighlight = 9,
        ToolEraserArea = 10,
        ToolEraserLine = 11,
        ToolPointer = 14,
        ToolInsertRemark = 15,
        ToolRegion = 16,
        ToolFlashLine = 17,
    };

    // The parent is the picture editor; the region menu's actions go to its slots
    // slotCutMenuSave() and slotRectOCR() when it has them.
    explicit AnnotationLayerWidget(QWidget* parent = nullptr);
    ~AnnotationLayerWidget() override;

    void SetTool(int tool);
    int GetTool() const { return tool; }
    void SetColor(const QColor& color);
    QColor GetColor() const { return color; }
    void SetPenWidth(int width);
    int GetPenWidth() const { return penWidth; }
    void SetTextFont(const QFont& font);
    QFont GetTextFont() const { return font; }

    void DeleteSelectedShapes();
    void ClearShapes();
    bool HasShapes() const { return !shapes.empty(); }
    void ClearSelection();

    // The region with its corners in order.
    QRect GetRegionRect() const;
    void SetRegionShown(bool shown);
    bool IsRegionShown() const { return regionShown; }
    // Hides the region and forgets it.
    void ClearRegion();

    // Draws the inserted pictures only, each scaled from the layer's size onto a target of
    // width x height.
    void DrawPictureAnnotations(QPainter& painter, int width, int height) const;
    // Draws every shape, inserted pictures included, in list order onto a target of
    // width x height, scaled from the layer's size. Selected shapes keep their own colour, and
    // neither the region frame, a preview nor the text editor reaches the target: this is what
    // a saved picture carries. A text being typed is drawn with its current text.
    void DrawShapes(QPainter& painter, int width, int height) const;

    // Adds a picture (an answer or a remark) as a new picture shape below the remark area.
    void InsertPicture(const QPixmap& picture);

    // Read access for the editor and for tests.
    int ShapeCount() const { return int(shapes.size()); }
    const AnnotationBase* ShapeAt(int index) const;
    VisualTextEdit* TextEditor();
    QMenu* RegionMenu() const { return regionMenu; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotRevString(const QString& text);
    void slotTextGeoChanged(const QRect& rect);

private:
    bool isValidIndex(int index) const { return index >= 0 && index < int(shapes.size()); }
    void hover(const QPoint& pos);
    void leftPress(QMouseEvent* event);
    void moveWhilePressed(const QPoint& pos);
    void finishShape(const QPoint& pos);
    void pickShape(int index);
    void clearSelectedFlags();
    void startTextBox(bool leader);
    void closeTextEditor();
    bool typing() const;
    void forgetPointedShapes();
    void armEdge(int found);
    void followEdge(QRect& rect, const QPoint& pos) const;
    void setViewCursor(Qt::CursorShape shape);
    void callNormalSlot();
    void adoptPenForTool();
    void paintShapes(QPainter& painter, bool showSelection) const;
    void paintPreview(QPainter& painter) const;

    int tool = ToolPointer;
    std::vector<std::unique_ptr<AnnotationBase>> shapes;
    QColor color { 0, 0, 0, 255 };
    QFont font;
    int penWidth = 1;
    Qt::PenStyle penStyle = Qt::SolidLine;
    QPointer<QMenu> regionMenu;
    QAction* cutAction = nullptr;
    QAction* ocrAction = nullptr;
    QPoint pressPoint;
    QPoint currentPoint;
    bool pressed = false;
    bool drawing = false;
    bool edgeArmed = false;
    QVector<QPoint> stroke;
    int editIndex = -1;
    int hoverIndex = -1;
    bool regionShown = false;
    QPoint moveOriginStart;
    QPoint moveOriginEnd;
    QVector<QPoint> moveOriginPoints;
    int edge = 0; // 0 none, 1 top, 2 right, 3 left, 4 bottom
    QRect textBox;
    bool textBoxLeaderOnRight = false;
    QRect region;
    VisualTextEdit* textEditor = nullptr;
};
