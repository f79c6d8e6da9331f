#pragma once

#include <QWidget>
#include <memory>

class CVxLineEditBox;
class QCheckBox;
class QComboBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QPushButton;
class QInitFileSetting;
class VideoView;

// The capture dialog. It keeps the capture folder and tells the capture program each new one;
// around its live camera view it offers turning, zoom, picture controls, colour modes,
// resolutions, file types and naming rules, and takes pictures into the capture folder. The main
// window keeps it hidden; the capture starter in tools/ shows it.
class PreVideoDlg : public QWidget {
    Q_OBJECT
public:
    // The copy-data tag of the folder message, the same for every folder message.
    static constexpr quint64 FolderMessageTag = 1234;
    // The longest name or prefix the dialog takes.
    static constexpr int MaxNameChars = 20;

    explicit PreVideoDlg(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~PreVideoDlg() override;

    QString ScanFolder;
    QString FileExtension;
    int NameRule = 0;
    int SuffixLength = 5;
    int NumberStep = 1;
    // Counted wide: a folder may hold numbers of any width the suffix length allows. NoNextNumber
    // when the numbers of the prefix are used up.
    qint64 NextFileNumber = 0;
    static constexpr qint64 NoNextNumber = -1;
    std::unique_ptr<QInitFileSetting> Settings;
    VideoView* PreviewView = nullptr;

    QPushButton* RotateClockwiseButton = nullptr;
    QPushButton* RotateAnticlockwiseButton = nullptr;
    QPushButton* ZoomInButton = nullptr;
    QPushButton* ZoomOutButton = nullptr;
    QPushButton* SelectButton = nullptr;
    QPushButton* MoveButton = nullptr;
    QPushButton* FlipButton = nullptr;
    CVxLineEditBox* BrightnessBox = nullptr;
    CVxLineEditBox* ContrastBox = nullptr;
    CVxLineEditBox* SaturationBox = nullptr;
    CVxLineEditBox* SharpnessBox = nullptr;
    CVxLineEditBox* QualityBox = nullptr;
    CVxLineEditBox* ExposureBox = nullptr;
    QCheckBox* DeskewBox = nullptr;
    QCheckBox* BlackEdgeBox = nullptr;
    CVxLineEditBox* ThresholdBox = nullptr;
    QLabel* ColorModeLabel = nullptr;
    QComboBox* ColorModeList = nullptr;
    QLabel* NameRuleLabel = nullptr;
    QComboBox* NameRuleList = nullptr;
    QLabel* ResolutionLabel = nullptr;
    QComboBox* ResolutionList = nullptr;
    QLabel* FileTypeLabel = nullptr;
    QComboBox* FileTypeList = nullptr;
    QLabel* FileNameLabel = nullptr;
    QLabel* PrefixLabel = nullptr;
    QLineEdit* PrefixEdit = nullptr;
    QLabel* SuffixLengthLabel = nullptr;
    QLineEdit* SuffixLengthEdit = nullptr;
    QLabel* StepLabel = nullptr;
    QLineEdit* StepEdit = nullptr;
    QPushButton* CaptureButton = nullptr;
    QPushButton* BurstButton = nullptr;
    QPushButton* SaveAsButton = nullptr;

    void StartPreview();
    void StopPreview();
    void ClearFormatLists();
    void EnableCaptureButton();
    bool HasCamera();
    // The live view lost its camera, or the camera refused to stream: the preview ends and the
    // dialog closes.
    void PreviewFailed();

    // The folder the capture program saves into when the capture folder does not follow the tree.
    static QString AnnotationFolder();
    // The next automatic file number for a prefix and an extension in a folder; NoNextNumber when
    // the folder holds the largest number that can be counted.
    static qint64 NextNumberIn(
        const QString& folder, const QString& prefix, const QString& extension, int suffixLength);
    // The number after number by step; NoNextNumber past the largest that can be counted.
    static qint64 NumberAfter(qint64 number, int step);
    // The file name a snapshot takes under a naming rule: 0 prefix and number (zero-padded to
    // suffixLength, never cut), 1 the name as it stands; empty for any other rule.
    static QString SnapshotFileName(
        int rule, const QString& name, qint64 number, int suffixLength, const QString& extension);

public slots:
    void setCurFolderSlot(const QString& folder);
    void setSavePathSlotByClassify(const QString& folder);
    void cutSlot();
    void moveSlot();
    void rotateL90Slot();
    void rotateR90Slot();
    void overTurnSlot();
    void setBrightSlot(const float& value, bool final);
    void setContrastSlot(const float& value, bool final);
    void setSaturationSlot(const float& value, bool final);
    void setSharpnessSlot(const float& value, bool final);
    void setFileQualitySlot(const float& value, bool final);
    void setGrayScaleSlot(int state);
    void setThresholdSlot(int state);
    void setThresholdValueSlot(const float& value, bool final);
    void setResolutionSlot(const QString& text);
    void setFileTypeSlot(const QString& text);
    void setNameRule(int index);
    void setSuffixLen();
    void setStep();
    void modifyFileNumber();
    void setExposureSlot(const float& value, bool final);
    void snapSlot();
    void saveAsSlot();
    void setImageColor(int index);

    // Texts of the new language: the file-name label's, and the places the texts' lengths decide.
    void Retext();

protected:
    void resizeEvent(QResizeEvent* e) override;
    // A closed dialog leaves no camera running behind it.
    void closeEvent(QCloseEvent* e) override;

private:
    void CreateControls();
    void ConnectControls();
    void ApplyLayout();
    // Whether a label's whole text fits the room before its edit in a slightly smaller font.
    bool FitsBeside(QLabel* label, int room) const;
    void ShowEntriesWhole(QComboBox* list);
    void ApplyCaptureSettings();
    void applyPictureControl(CVxLineEditBox* box, int property, int* stored, bool restore);
    QString snapshotNameProblem(const QString& name, bool keyedTooLong) const;
    void sendFolderMessage();

    QIntValidator* NumberValidator = nullptr;
};
