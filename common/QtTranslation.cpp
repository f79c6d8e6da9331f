/*
 * Replaces the application's Qt and literal translators with a pair for the given language, then
 * passes on what the old literal translator had handed out, so windows already built change
 * language too.
 */
#include "QtTranslation.h"

#include "LiteralTranslator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

bool ApplyQtTranslation(const QString& code)
{
    // Owned by the application, so they never outlive it.
    static QPointer<QTranslator> current;
    static QPointer<LiteralTranslator> literals;
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
    }
    const bool hadLiterals = literals;
    // Filled before the old translator is deleted, since RetextLiterals needs it once the new one
    // is in place.
    LiteralTranslator::Origins previous;
    if (literals) {
        previous = literals->handedOut();
        QCoreApplication::removeTranslator(literals);
        delete literals;
    }
    if (!QCoreApplication::instance())
        return false;
    current = new QTranslator(QCoreApplication::instance());
    const bool installed = InstallQtTranslation(*current, code);
    // Deleting clears the QPointer, so the next call finds nothing to remove.
    if (!installed)
        delete current;
    // Installed last, so it is asked first.
    literals = new LiteralTranslator(QCoreApplication::instance());
    literals->loadLanguage(code);
    QCoreApplication::installTranslator(literals);
    RetextLiterals(previous, !hadLiterals);
    return installed;
}
