#pragma once

#include <QProxyStyle>

// The folder tree's style: the platform's default look, but a clicked folder shows no dotted
// focus frame.
class FolivantStyle : public QProxyStyle {
    Q_OBJECT
public:
    FolivantStyle();
    ~FolivantStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
