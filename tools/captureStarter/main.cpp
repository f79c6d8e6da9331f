// Starts Folivant with its capture dialog shown and its live preview running, for tests and for
// trying the dialog by hand (the main window keeps the dialog hidden). Arguments as Folivant's.
#include "Folivant.h"
#include "PreVideoDlg.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    return RunFolivant(argc, argv, false, [](Folivant& window) {
        PreVideoDlg* dialog = window.PreviewDialog;
        if (!dialog)
            return;
        dialog->show();
        dialog->raise();
        dialog->StartPreview();
    });
}
