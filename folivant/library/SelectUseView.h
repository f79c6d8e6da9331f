#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

class BmpPushButton;
class Folivant;

// The learning-mode start screen: six picture buttons, one per workflow, and help. It owns a
// main window, hidden until a workflow sets it up and shows it; the screen deletes it with itself.
class SelectUseView : public QWidget {
    Q_OBJECT
public:
    explicit SelectUseView(QWidget* parent = nullptr);
    ~SelectUseView() override;

    BmpPushButton* ScanButton = nullptr;
    BmpPushButton* CutButton = nullptr;
    BmpPushButton* BackButton = nullptr;
    BmpPushButton* EditButton = nullptr;
    BmpPushButton* OutButton = nullptr;
    BmpPushButton* BrowseButton = nullptr;
    BmpPushButton* HelpButton = nullptr;

    // Normal, hover, pressed, disabled. The buttons keep pointers to them.
    QPixmap HelpPictures[4];
    QPixmap Background;
    // Scan, cut, back, edit, out, browse; each normal, hover, pressed, disabled.
    QPixmap WorkflowPictures[6][4];

    QRect PanelRect;
    QRect HelpRect;
    QRect ScanRect;
    QRect CutRect;
    QRect BackRect;
    QRect EditRect;
    QRect OutRect;
    QRect BrowseRect;

    Folivant* MainWindow = nullptr;

    // The help page beside the program.
    static QString HelpFilePath();

private slots:
    void scanAndSaveSlot();
    void cutFilesSlot();
    void backToOriginalSlot();
    void editFilesSlot();
    void composeAndPdfSlot();
    void browsePixSlot();
    void helpSlot();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Closes the main window under the workflow that was active, sets it up for this one and
    // shows it. A close that is refused (a save that failed) leaves everything as it was.
    void startWorkflow(int number);

    // The background scaled to the screen's size, made again only when the size changes.
    QPixmap scaledBackground;
};
