/*
 * Draws two things from Qt's own PNG resources, read through ReadPng: the tool bar extension
 * arrows and Fusion's group box frame. The frame is read once, at construction, the arrows when
 * first asked for and then kept. Whatever else is asked for, or cannot be read, goes to
 * QProxyStyle.
 */
#include "ApplicationStyle.h"

#include "LazyIcon.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

ApplicationStyle::ApplicationStyle()
{
    // Fusion's frame, as Fusion draws it below; another style draws its own.
    if (baseStyle()->name() == QLatin1String("fusion"))
        groupBoxFrame = ReadPng(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
}

ApplicationStyle::~ApplicationStyle() = default;

QIcon ApplicationStyle::standardIcon(
    StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Every tool bar makes its extension button when it is made: the arrow in Qt's sizes.
    const Qt::LayoutDirection direction = option ? option->direction
        : widget                                 ? widget->layoutDirection()
                                                 : QGuiApplication::layoutDirection();
    QString name;
    QList<int> sizes;
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        name = direction == Qt::RightToLeft ? QStringLiteral("toolbar-ext-h-rtl-%1.png")
                                            : QStringLiteral("toolbar-ext-h-%1.png");
        sizes = { 8, 16, 32 };
    } else if (icon == SP_ToolBarVerticalExtensionButton) {
        name = QStringLiteral("toolbar-ext-v-%1.png");
        sizes = { 5, 10, 20 };
    }
    // No sizes means neither arrow was asked for.
    if (sizes.isEmpty())
        return QProxyStyle::standardIcon(icon, option, widget);
    // Doubling leaves the lowest bit for the direction, so icon 20 takes key 40 left to right and
    // 41 right to left.
    const int key = int(icon) * 2 + (direction == Qt::RightToLeft);
    if (const auto known = readIcons.constFind(key); known != readIcons.cend())
        return *known;
    QIcon read;
    for (const int size : sizes) {
        const QPixmap pixmap = ReadPng(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name.arg(size));
        // One unreadable size gives up the whole icon, and nothing is stored, so the next call
        // tries again.
        if (pixmap.isNull())
            return QProxyStyle::standardIcon(icon, option, widget);
        read.addPixmap(pixmap);
    }
    readIcons.insert(key, read);
    return read;
}

void ApplicationStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox || groupBoxFrame.isNull()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's own geometry: the frame starts below the title.
    constexpr int groupBoxTopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    // With an indicator of 14 and a font height of 17 the frame starts 20 below the top; without
    // title and check box, only 3.
    const int topMargin = box && !box->isCheckable() && box->title().isEmpty()
        ? groupBoxTopMargin
        : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
              option->fontMetrics.height())
            + groupBoxTopMargin;
    // The 6 pixel corners keep their size, and only the parts between them stretch to the box.
    qDrawBorderPixmap(
        painter, option->rect.adjusted(0, topMargin, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame);
}
