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
    // Lays the six boxes out in the grid's two columns where the width holds both whole, else in
    // one column, and returns the height the panel then needs for every row whole.
    int NeededHeight(int width);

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
    QList<QWidget*> Boxes() const;
    bool TwoColumnsFit(int width) const;
    bool twoColumns = true;
};
