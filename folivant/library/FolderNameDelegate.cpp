/*
 * Paints a row of the folder tree in two passes: the style draws everything but the name, then
 * NameText draws the name into the place the style reserves for it.
 */
#include "FolderNameDelegate.h"

#include "NameText.h"

#include <QApplication>
#include <QPainter>

void FolderNameDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The row, its selection and the icon as the style draws them; the name where it would.
    const QString name = opt.text;
    // Without a text the style paints only background, selection and icon. The name is put back
    // before the text rectangle is asked for, because that depends on it.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (name.isEmpty())
        return;
    opt.text = name;
    // The inset Qt's common style gives item texts, so the name starts where the style would have
    // put it.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                           .adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (opt.state & QStyle::State_Active)                                ? QPalette::Active
                                                                            : QPalette::Inactive;
    // The view uses the same painter for the other rows, so font, pen and direction must not leak
    // out.
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setLayoutDirection(opt.direction);
    NameText::Draw(painter, room, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();
}
