#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The utility functions the main program calls by their old names.

// Fills in the size of the primary screen in pixels; 0 x 0 when there is no screen.
// Returns 1 when a screen was measured, else 0.
int GetSysScreenSize(int* width, int* height);

// Why the mail program did not take the pictures.
enum class EmailFailure {
    NoMailProgram, // xdg-email cannot be started, or finds no mail program
    FileMissing, // an attachment does not exist or cannot be read
    Failed, // any other failure of the mail program
};

// Opens a new message in the desktop's mail program (xdg-email) with the subject, the body and
// the files attached (full paths, as they stand), addressed to the recipients; without one the
// user fills in the address. The program is started with an argument list, never through a
// shell, and not waited for: failed, when given, is called later on the context's thread if it
// could not be started or ended with a failure. Nothing is started without attachments.
void DirectSendEmail(const QStringList& recipients, const QString& subject, const QString& body,
    const QStringList& attachments, QObject* context = nullptr,
    std::function<void(EmailFailure)> failed = nullptr);

// The arguments DirectSendEmail gives xdg-email.
QStringList EmailArguments(const QStringList& recipients, const QString& subject,
    const QString& body, const QStringList& attachments);
