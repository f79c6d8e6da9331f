#pragma once

#include "PdfJob.h"

#include <QString>
#include <QWidget>

class InfoDlg;
class MakePDFWidget;
class QPushButton;
class QScrollArea;
class TSQThread;

// The worker callback of the PDF window's thread (argument: the window).
void MakePdfThreadProc(void* window);

// The small PDF window: the page list in a scroll area, a make button and a clear button. Making
// a PDF asks for the file, then a worker writes one page per entry while the wait window blocks
// the program; the worker reports through the window's events.
class MakePDFView : public QWidget {
    Q_OBJECT
public:
    explicit MakePDFView(QWidget* parent = nullptr);
    // A run still going is cancelled and waited for; it writes nothing.
    ~MakePDFView() override;

    // The worker (worker thread).
    void WritePdf();
    // Sets the texts that follow the interface language.
    void Retext();
    // Where the file dialog of MakePdfSlot starts.
    static QString StartFolder();

    MakePDFWidget* PageList = nullptr;
    QScrollArea* ScrollArea = nullptr;
    QPushButton* MakeButton = nullptr;
    QPushButton* ClearButton = nullptr;
    InfoDlg* WaitDialog = nullptr;
    TSQThread* Thread = nullptr;
    QString OutputPath;
    PdfJob Job { this };

public slots:
    void MakePdfSlot();
    void ClearPdfSlot();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};
