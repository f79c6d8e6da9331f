#pragma once

#include <QWidget>

class ClassifyToolWidget;

// The folder panel of the main window's folder dock.
class ClassifyView : public QWidget {
    Q_OBJECT
public:
    explicit ClassifyView(QWidget* parent = nullptr);
    ~ClassifyView() override;

    ClassifyToolWidget* ToolWidget = nullptr;

    // Builds the tree from the main window's work root and announces the current folder.
    void ReloadWorkPath();
    // The default work folders beside the program; stops at the first failure.
    static void CreateWorkFolders();

signals:
    void CurFolderChangedSignal(const QString& curfolder);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
