#pragma once

#include "PdfJob.h"

#include <QObject>

class InfoDlg;
class QWidget;
class TSQThread;

// The main window's PDF export of the list's selection: the same worker as the PDF window's,
// with its own thread and wait window, reporting to this object.
class PdfExporter : public QObject {
    Q_OBJECT
public:
    explicit PdfExporter(QWidget* window);
    // A run still going is cancelled and waited for; it writes nothing.
    ~PdfExporter() override;

    void Export(const QStringList& pictures, const QString& target);
    bool IsRunning() const;

    InfoDlg* WaitDialog = nullptr;
    TSQThread* Thread = nullptr;
    PdfJob Job { this };

protected:
    bool event(QEvent* e) override;

private:
    QWidget* window;
};
