#pragma once

#include <QString>

class CVxListView;
class Folivant;
class QAction;

// The six workflows of the start screen and what each sets in the main window: which lists,
// filters, tool bars and actions it shows, and its extras.
namespace SelectUseWorkflows {

enum class Bar { Hidden, Shown, ShownBottomOnly };

// The ten actions every workflow shows or hides, as bits of Setup::VisibleActions.
enum Action : unsigned {
    Save = 1u << 0,
    SaveAs = 1u << 1,
    Print = 1u << 2,
    PrintPreview = 1u << 3,
    Capture = 1u << 4,
    RectSelect = 1u << 5,
    Cut = 1u << 6,
    Ocr = 1u << 7,
    Pdf = 1u << 8,
    PicCompose = 1u << 9,
};
constexpr int ActionCount = 10;
// The main window's field of each action, in bit order.
extern QAction* Folivant::*const ActionFields[ActionCount];

struct Setup {
    const char* Title; // in the start screen's translation context
    bool FilterPanelVisible;
    bool SecondListVisible;
    const char* Caption; // null: the caption is left as it is
    bool FilterEnabled;
    int SecondListKind; // -1: the second list is left alone
    int FirstListKind;
    Bar MarkBar;
    Bar EraserBar;
    Bar OutBar;
    Bar EditBar2;
    unsigned VisibleActions; // the other actions of the ten become invisible
    bool PanelFlag; // sets the folder panel's flag
    int CaptureIntoCurrentFolder; // 1 or 0; -1 leaves it
    bool RedPen;
};

constexpr int Count = 6;
extern const Setup Table[Count];

// The title or caption in the start screen's translation context.
QString Translated(const char* text);

// Keeps only pictures of that question type in the list (the type's filter holds the type, the
// others 5), then lists the current folder again.
void ShowKind(CVxListView* list, int kind);

// Sets up the main window for a workflow: lists, bars, actions and extras.
void Apply(Folivant& window, const Setup& setup);

} // namespace SelectUseWorkflows
