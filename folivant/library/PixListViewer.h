#pragma once

#include <QWidget>

class CVxListView;
class PixListToolWidget;
class QLabel;

// The file dock's panel: the first list (the current folder, property filter on), the property
// filter panel, and a captioned second list (property filter off). The lists clear each
// other's selection when one of them is pressed.
class PixListViewer : public QWidget {
    Q_OBJECT
public:
    explicit PixListViewer(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetSecondListVisible(bool visible);
    // Does not lay out again; the caller follows with SetSecondListVisible or a resize.
    void SetFilterPanelVisible(bool visible);
    void SetCaptionText(const QString& text);
    void SetFilterEnabled(bool on);

    CVxListView* FirstList = nullptr;
    PixListToolWidget* FilterPanel = nullptr;
    CVxListView* SecondList = nullptr;
    QLabel* CaptionLabel = nullptr;
    bool SecondListShown = true;
    bool FilterPanelShown = false;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void LayOutChildren();
    int FilterPanelHeight();
};
