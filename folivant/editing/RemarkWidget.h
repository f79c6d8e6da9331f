#pragma once

#include <QWidget>

class CVxSlider;
class QLabel;
class QPushButton;

// The small tool window that puts an answer picture onto the shown page: insert one from the
// remark folder, take one with the capture program, open the remark folder, and set how much of
// the page the next answer leaves free at the top. It holds no picture: it emits the chosen
// picture and the height factor, which the main window wires to the central view.
class RemarkWidget : public QWidget {
    Q_OBJECT
public:
    explicit RemarkWidget(QWidget* parent = nullptr);

    // "批注与编辑文件夹" in the work folder; the same name in every language.
    static QString RemarkFolder();
    // Creates the remark folder when it is missing; false, with a message over parent, when it
    // cannot be.
    static bool MakeRemarkFolder(QWidget* parent);

    QPushButton* InsertButton = nullptr;
    QPushButton* ShootButton = nullptr;
    QPushButton* FolderButton = nullptr;
    QLabel* HeightLabel = nullptr;
    CVxSlider* HeightSlider = nullptr;

signals:
    void AddRemarkImageSignal(const QPixmap& picture);
    void AddRemarkAreaSignal(const float& factor, bool final);

public slots:
    void insertImgSlot();
    void snapSlot();
    void openFolder();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool makeRemarkFolder() { return MakeRemarkFolder(this); }
    static void tellFolderUnavailable(QWidget* parent);
};
