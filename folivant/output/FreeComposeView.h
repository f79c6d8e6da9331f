#pragma once

#include <QWidget>

class FreeComposeWidget;
class QLabel;
class QPushButton;
class QScrollArea;

// The free-compose window: the canvas in a scroll area, four buttons and the name of the picture
// last pressed.
class FreeComposeView : public QWidget {
    Q_OBJECT
public:
    explicit FreeComposeView(QWidget* parent = nullptr);

    void ClearItems();

    FreeComposeWidget* Canvas = nullptr;
    QScrollArea* CanvasArea = nullptr;
    QPushButton* ComposeButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* DeleteItemButton = nullptr;
    QPushButton* DeleteBlankButton = nullptr;
    QLabel* NameLabel = nullptr;

public slots:
    void curItemChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* e) override;
};
