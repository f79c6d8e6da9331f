#pragma once

#include <QWidget>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QRadioButton;

// The property filter panel above the first file list: sets the program-wide PropertyFilterOn /
// PropertyFilter and lists the current folder again in the main window's first list.
class PixListToolWidget : public QWidget {
    Q_OBJECT
public:
    explicit PixListToolWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetGroupEnabled(bool on);

    QCheckBox* WrongBox = nullptr;
    QCheckBox* DifficultBox = nullptr;
    QCheckBox* TypicalBox = nullptr;
    QRadioButton* ConqueredButton = nullptr;
    QRadioButton* NotConqueredButton = nullptr;
    QCheckBox* SpecialBox = nullptr;
    QGroupBox* PropertyGroup = nullptr;
    QGridLayout* GridLayout = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private slots:
    void propertyGroupSlot(bool on);
    void wrongChkSlot(int state);
    void difficultChkSlot(int state);
    void typicalChkSlot(int state);
    void capturedChkSlot(bool on);
    void unCapturedChkSlot(bool on);
    void normalChkSlot(int state);

private:
    void RefreshFirstList();
};
