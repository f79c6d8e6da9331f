#pragma once

#include <QImage>
#include <QWidget>

class FolderNameDlg;

// The compose preview: shows the long picture and saves it as a picture of its own with a
// property record beside it.
class ComposePreImgW : public QWidget {
    Q_OBJECT
public:
    explicit ComposePreImgW(QWidget* parent = nullptr);

    void SetPreview(const QImage& picture);
    void SetSaveFolder(const QString& folder);
    QImage Preview() const { return PreviewPicture; }
    bool IsFilled() const { return Filled; }
    FolderNameDlg* NameDialog() const { return NameDlg; }

signals:
    void curFileChangedSignal();

public slots:
    void saveSlot();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage PreviewPicture;
    bool Filled = false;
    FolderNameDlg* NameDlg = nullptr;
    QString SaveFolder;
};
