#include "QtTranslation.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

bool ApplyQtTranslation(const QString& code)
{
    // Owned by the application, so it never outlives it.
    static QPointer<QTranslator> current;
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
    }
    if (!QCoreApplication::instance())
        return false;
    current = new QTranslator(QCoreApplication::instance());
    if (InstallQtTranslation(*current, code))
        return true;
    delete current;
    return false;
}
