/*
 * Drops the focus rectangle for a QTreeWidget or a class derived from it; everything else, a null
 * widget included, is drawn as usual.
 */
#include "FolivantStyle.h"

#include <QWidget>

FolivantStyle::FolivantStyle() = default;
FolivantStyle::~FolivantStyle() = default;

void FolivantStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && widget && widget->inherits("QTreeWidget"))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
