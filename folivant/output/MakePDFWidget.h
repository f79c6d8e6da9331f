#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class BmpPushButton;

// Height of one entry of the PDF page list.
constexpr int PdfRowHeight = 120;

// One page of the PDF page list: a picture file and where its parts are drawn.
struct PdfPageItem {
    // Loads the picture as a thumbnail of the given size (the size it is drawn at).
    PdfPageItem(const QString& path, const QSize& thumbnailSize);

    QString Path;
    QImage Image; // the picture decoded at its drawn size; null when it cannot be read
    QString Name; // the path after its last "/"
    QRect Row;
    QRect Picture;
    QRect DeleteButton;
    QRect RotateLeftButton;
    QRect RotateRightButton;
    bool Selected = false;
};

// The rectangles of the entry at index in a list of the given width.
void LayoutPdfPageItem(PdfPageItem& item, int index, int width);
// Where the entry's name is written: centred under its picture, at least as wide as the picture
// and as wide as the row lets a centred name be.
QRect PdfNameRoom(const PdfPageItem& item);

// The PDF window's page list: a painted column of thumbnails. Picture files dropped from outside
// are added at the entry under the drop; entries are reordered by dragging them within the list
// and deleted with the small button of the current entry. The order is the page order.
class MakePDFWidget : public QWidget {
    Q_OBJECT
public:
    explicit MakePDFWidget(QWidget* parent = nullptr);
    ~MakePDFWidget() override;

    // Appends an entry / inserts one before index (0..count); an empty path or an index outside
    // adds nothing. The list is laid out, grown when needed and repainted.
    void AddItem(const QString& path);
    void InsertItem(int index, const QString& path);
    void ClearItems();
    void LayoutItems();
    int ItemIndexAt(const QPoint& point) const;

    const QList<PdfPageItem*>& Items() const { return items; }
    QStringList ItemPaths() const;
    int PressedIndex() const { return pressedIndex; }
    int DropIndex() const { return dropIndex; }
    // What a drag of one of this list's entries carries besides the path, so that only those
    // drops move entries.
    QByteArray DragMark() const;
    static QString DragMarkFormat() { return QStringLiteral("application/x-folivant-pdf-entry"); }

    BmpPushButton* DeleteButton = nullptr;
    BmpPushButton* RotateLeftButton = nullptr;
    BmpPushButton* RotateRightButton = nullptr;

protected:
    // An elided name shows whole as its entry's tool tip.
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void rotateLeftSlot();
    void rotateRightSlot();
    void deleteItemSlot();

private:
    PdfPageItem* newItem(const QString& path) const;
    void growToFit();
    void moveItem(const QString& path, int source, int target);
    void addDroppedFiles(const QList<QUrl>& urls, const QPoint& position);

    QList<PdfPageItem*> items;
    int pressedIndex = -1;
    int dropIndex = -1;
    bool dragging = false;
    QPoint pressPosition;
    QPixmap deleteNormal, deleteHover, leftNormal, leftHover, rightNormal, rightHover;
};
