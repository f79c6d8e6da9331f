/*
 * Lays out, paints and toggles the entries of the thumbnail list. The free functions do the
 * geometry and the name splitting without a view, while the delegate feeds them the view's icon
 * size, style and font. Painting and mouse handling both go through layoutOf, which keeps the
 * clickable area on the box that is drawn. The size hint has to add up the same margins as the
 * layout, otherwise names would be cut off or overlap the next entry.
 */
#include "ThumbnailEntryDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int Margin = 4;

// Both conditions count: list items carry the user-checkable flag by default, and an item without
// a stored check state has no box to draw.
bool isCheckable(const QModelIndex& index)
{
    return index.flags().testFlag(Qt::ItemIsUserCheckable)
        && index.data(Qt::CheckStateRole).isValid();
}

} // namespace

// For an entry of width 180 at (0,0), a 150 x 110 thumbnail and an indicator of 16, the box lands
// at (4,51). The thumbnail then has 152 pixels from x = 24 and is centred at x = 25, and the name
// starts at (4,118) with width 172. An indicator of 0 leaves the check rectangle empty and gives
// its room to the thumbnail.
ThumbnailEntryLayout LayOutThumbnailEntry(
    const QRect& entry, const QSize& thumbnail, int indicator, int nameHeight)
{
    ThumbnailEntryLayout l;
    const int top = entry.top() + Margin;
    int left = entry.left() + Margin;
    if (indicator > 0) {
        l.check = QRect(left, top + (thumbnail.height() - indicator) / 2, indicator, indicator);
        left = l.check.right() + 1 + Margin;
    }
    // QRect::right() is left + width - 1, hence the + 1 here and after the check box.
    const int room = entry.right() - Margin + 1 - left;
    l.thumbnail = QRect(QPoint(left + (room - thumbnail.width()) / 2, top), thumbnail);
    l.name = QRect(entry.left() + Margin, top + thumbnail.height() + Margin,
        entry.width() - 2 * Margin, nameHeight);
    return l;
}

QSize FitThumbnail(const QSize& box, int entryWidth, int indicator)
{
    int room = entryWidth - 2 * Margin;
    if (indicator > 0)
        room -= indicator + Margin;
    if (room >= box.width())
        return box;
    // The box keeps its shape: 150 x 110 in an entry of width 100 with an indicator of 16 has 72
    // pixels of room and becomes 72 x 52. Room below 16, even negative, counts as 16, so the size
    // does not collapse to nothing.
    return box.scaled(qMax(room, 16), box.height(), Qt::KeepAspectRatio);
}

// Returns one line when the name fits. Otherwise a text layout finds where the first line ends,
// and what remains becomes the second line, elided if it is still too wide.
QStringList NameLines(const QString& name, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(name) <= width)
        return { name };
    // Zero-width spaces offer a break after the separators inside a file name (the extension
    // stays with what it ends).
    QString breakable;
    for (const QChar c : name) {
        breakable += c;
        if (c == QLatin1Char('_') || c == QLatin1Char('-'))
            breakable += QChar(0x200B);
    }
    QTextLayout layout(breakable, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // One line is enough, since the rest is taken by position from the string and not from the
    // layout.
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    layout.endLayout();
    QString head = breakable.mid(first.textStart(), first.textLength());
    QString rest = breakable.mid(first.textStart() + first.textLength());
    // The break marks must go again before the text is measured and drawn. The cuts above use
    // positions in the marked string, so removing them any earlier would shift the split.
    head.remove(QChar(0x200B));
    rest.remove(QChar(0x200B));
    QStringList lines { head };
    if (!rest.isEmpty())
        lines << metrics.elidedText(rest, Qt::ElideMiddle, width);
    return lines;
}

ThumbnailEntryDelegate::ThumbnailEntryDelegate(QListView* view)
    : QStyledItemDelegate(view)
    , view(view)
{
}

int ThumbnailEntryDelegate::indicatorSize() const
{
    return view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view);
}

// The name gets the height of two text lines even when it needs one, in step with sizeHint. An
// entry that is not checkable passes an indicator of 0.
ThumbnailEntryLayout ThumbnailEntryDelegate::layoutOf(
    const QStyleOptionViewItem& option, bool checkable) const
{
    return LayOutThumbnailEntry(option.rect, view->iconSize(), checkable ? indicatorSize() : 0,
        2 * option.fontMetrics.lineSpacing());
}

QSize ThumbnailEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // As wide as the strip shows (never wider: no half entries); room for two lines of name.
    const int width = qMax(1, view->viewport()->width() - 2 * view->spacing());
    // Margin above the thumbnail, between it and the name, and below the name: with a line spacing
    // of 15 and a 110 high icon this is 4 + 110 + 4 + 30 + 4 = 152. The index is ignored, which is
    // what allows the view to use uniform item sizes.
    const int height = Margin + view->iconSize().height() + Margin
        + 2 * option.fontMetrics.lineSpacing() + Margin;
    return QSize(width, height);
}

void ThumbnailEntryDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QStyle* style = view->style();
    const bool checkable = isCheckable(index);
    const ThumbnailEntryLayout l = layoutOf(opt, checkable);

    painter->save();
    // The panel comes first, because it fills the background and selection that everything else is
    // drawn on.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, view);
    if (checkable) {
        QStyleOptionViewItem check = opt;
        check.rect = l.check;
        // Focus is shown once, by the frame around the whole entry below, and not on the box as
        // well.
        check.state &= ~QStyle::State_HasFocus;
        check.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, view);
    }
    const QIcon::Mode mode = !(opt.state & QStyle::State_Enabled) ? QIcon::Disabled
        : (opt.state & QStyle::State_Selected)                    ? QIcon::Selected
                                                                  : QIcon::Normal;
    opt.icon.paint(painter, l.thumbnail, Qt::AlignCenter, mode);

    const QPalette::ColorGroup group
        = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(opt.palette.color(
        group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    const QStringList lines = NameLines(opt.text, opt.font, l.name.width());
    QRect line(l.name.topLeft(), QSize(l.name.width(), opt.fontMetrics.lineSpacing()));
    for (const QString& text : lines) {
        painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, text);
        line.translate(0, opt.fontMetrics.lineSpacing());
    }
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the QStyleOption base part, such as state and palette, so the option keeps
        // its own type and version, which styles check before casting.
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
    painter->restore();
}

// Returning true marks the event as handled; false leaves it to the view's normal treatment, such
// as selecting the entry. Press and double click on the box are swallowed, and the release does
// the toggling, so one click changes the state once.
bool ThumbnailEntryDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!isCheckable(index) || !index.flags().testFlag(Qt::ItemIsEnabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton
            || !layoutOf(option, true).check.contains(mouse->position().toPoint()))
            return false;
        if (event->type() != QEvent::MouseButtonRelease)
            return true; // the click is the box's, not the selection's
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // Anything other than Checked, including a partial state, turns into Checked.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}
