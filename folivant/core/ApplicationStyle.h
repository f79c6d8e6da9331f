#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The main program's style: the platform's default look. Qt reads the pictures of its own icons
// and frames through a reader that first loads every image plugin (and libtiff, libwebp, libmng
// with them) to ask which one reads PNG; those the first screen shows (the tool bars' extension
// buttons, the Fusion group box frame) are read here as the PNGs they are.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT
public:
    ApplicationStyle();
    ~ApplicationStyle() override;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

private:
    QPixmap groupBoxFrame;
    // Read once: every tool bar asks for its extension button's icon.
    mutable QHash<int, QIcon> readIcons;
};
