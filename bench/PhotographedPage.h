#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

// Page i of a set of photographed pages: a coloured gradient whose hues change from page to page,
// under lines of text as large as a page of that height holds, so that it compresses like a
// photograph of a printed page.
inline QImage PhotographedPage(QSize size, int i)
{
    QImage page(size, QImage::Format_RGB32);
    QPainter painter(&page);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv((i * 37) % 360, 120, 250));
    gradient.setColorAt(1, QColor::fromHsv((i * 37 + 180) % 360, 200, 120));
    painter.fillRect(page.rect(), gradient);
    QFont font;
    const int pixels = qMax(8, size.height() / 50);
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int step = pixels * 7 / 6;
    for (int line = 0, y = pixels * 5 / 2; y < size.height() - pixels; ++line, y += step)
        painter.drawText(size.width() / 20, y,
            QStringLiteral("Page %1, line %2: the quick brown fox jumps over the lazy dog")
                .arg(i + 1)
                .arg(line + 1));
    return page;
}
