#pragma once

#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>

class QFont;
class QListView;

// Where the parts of one strip entry go: the check box at the left, the thumbnail centred beside
// it, the file name under both across the entry's whole width (a name is the part a user reads).
struct ThumbnailEntryLayout {
    QRect check; // empty without check boxes
    QRect thumbnail;
    QRect name;
};

ThumbnailEntryLayout LayOutThumbnailEntry(
    const QRect& entry, const QSize& thumbnail, int indicator, int nameHeight);
// The largest thumbnail of the given shape that fits an entry of this width.
QSize FitThumbnail(const QSize& box, int entryWidth, int indicator);
// The file name in at most two lines of the width, broken after "_", "-" or a blank where it can
// be and anywhere where it must; a name longer still loses its middle.
QStringList NameLines(const QString& name, const QFont& font, int width);

// Paints the strip's entries in that layout and toggles the check box where it is drawn.
class ThumbnailEntryDelegate : public QStyledItemDelegate {
public:
    explicit ThumbnailEntryDelegate(QListView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    ThumbnailEntryLayout layoutOf(const QStyleOptionViewItem& option, bool checkable) const;
    int indicatorSize() const;

    QListView* view;
};
