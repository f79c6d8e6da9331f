#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QInitFileSetting;
class VideoView;

// The capture dialog. It keeps the capture folder and tells the capture program each new one.
// The main window never shows it.
class PreVideoDlg : public QWidget {
    Q_OBJECT
public:
    // The copy-data tag of the folder message, the same for every folder message.
    static constexpr quint64 FolderMessageTag = 1234;

    explicit PreVideoDlg(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~PreVideoDlg() override;

    QString ScanFolder;
    QString FileExtension;
    int NameRule = 0;
    int SuffixLength = 5;
    int NumberStep = 1;
    int NextFileNumber = 0;
    QLineEdit* PrefixEdit = nullptr;
    std::unique_ptr<QInitFileSetting> Settings;
    VideoView* PreviewView = nullptr;
    QPushButton* CaptureButton = nullptr;
    QCheckBox* DeskewBox = nullptr;
    QCheckBox* BlackEdgeBox = nullptr;
    QComboBox* ResolutionList = nullptr;
    QComboBox* FileTypeList = nullptr;

    void StopPreview();
    void ClearFormatLists();
    void EnableCaptureButton();
    // The folder the capture program saves into when the capture folder does not follow the tree.
    static QString AnnotationFolder();
    // The next automatic file number for a prefix and an extension in a folder.
    static int NextNumberIn(const QString& folder, const QString& prefix, const QString& extension,
        int suffixLength);

public slots:
    void setCurFolderSlot(const QString& folder);
    void modifyFileNumber();

private:
    void CreateControls();
    void sendFolderMessage();
};
