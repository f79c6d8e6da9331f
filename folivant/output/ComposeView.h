#pragma once

#include <QWidget>

class ComposePreImgW;
class ComposeWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;

// The compose window: the compose list in its tab, with buttons that compose and save, delete
// the selected entry and clear the list; the preview and its button are kept hidden.
class ComposeView : public QWidget {
    Q_OBJECT
public:
    explicit ComposeView(QWidget* parent = nullptr);

    void SetSaveFolder(const QString& folder);
    void ClearItems();

    QTabWidget* Tabs = nullptr;
    ComposeWidget* List = nullptr;
    ComposePreImgW* PreviewPane = nullptr;
    QScrollArea* ListArea = nullptr;
    QScrollArea* PreviewArea = nullptr;
    QPushButton* PreviewButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* DeleteButton = nullptr;

signals:
    void curFileChangedSignal();

public slots:
    void composeSlot();
    void tabChanged(int index);
    void saveComposeSlot();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};
