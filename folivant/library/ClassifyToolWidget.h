#pragma once

#include <QWidget>
#include <memory>

class QGroupBox;
class ClassifyWidget;
class QInitFileSetting2;

// The frame around the folder tree: a titled group box and the grade and semester record.
class ClassifyToolWidget : public QWidget {
    Q_OBJECT
public:
    explicit ClassifyToolWidget(QWidget* parent = nullptr);
    ~ClassifyToolWidget() override;

    QGroupBox* GroupBox = nullptr;
    ClassifyWidget* Tree = nullptr;
    std::unique_ptr<QInitFileSetting2> Settings;
    bool PanelFlag = false;

    // The work root, as the main window holds it.
    QString GetBasicFolder() const;
    void SetPanelFlag(bool flag);
    // The frame's title in the current language.
    void Retext();

signals:
    void CurBasicFolderChanged(const QString& curfolder);

public slots:
    void SetCurFolderSlot(const QString& folder);

private slots:
    void gradeSelSlot(const QString& grade);
    void semesterSelSlot(const QString& subject);
    void originalChkSlot(int state);
    void hasEditedChkSlot(int state);
    void waitEditChkSlot(int state);
    void hasEraserChkSlot(int state);
    void composeChkSlot(int state);
    void openCurFolderSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ComputeLayout();
    void ApplyLayout();
    void setTypeFilter(int type, int state);

    QRect groupRect;
    QRect treeRect;
};
