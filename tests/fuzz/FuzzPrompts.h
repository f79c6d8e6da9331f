#pragma once

// Questions and dialogs without a window, for the targets whose readers ask or tell: every message
// answered at once with one answer and counted, every dialog cancelled.

#include "Prompts.h"

namespace Fuzz {

struct AnsweringPrompts : Prompts::Handler {
    explicit AnsweringPrompts(QMessageBox::StandardButton answer)
        : answer(answer)
    {
    }
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        ++shown;
        return answer;
    }
    int exec(QDialog*) override { return 0; }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }

    QMessageBox::StandardButton answer;
    int shown = 0; // messages since the count was last set
};

} // namespace Fuzz
