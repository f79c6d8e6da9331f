#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <iterator>

QString QtTranslationName(const QString& code)
{
    // The language list's order: its index is the code. The system has no Qt translation for
    // Greek and Swedish, and Portuguese only in Brazil's.
    static const char* const kLocales[] = { "zh_CN", nullptr, "ar", "de", "ja", nullptr, "pl", "ru",
        "fr", "ko", "pt_BR", "es", nullptr, "zh_TW" };
    bool ok = false;
    const int index = code.toInt(&ok);
    if (!ok || index < 0 || index >= int(std::size(kLocales)) || !kLocales[index]
        || code != QString::number(index))
        return QString();
    return QStringLiteral("qtbase_") + QLatin1String(kLocales[index]);
}

bool InstallQtTranslation(QTranslator& translator, const QString& code)
{
    const QString name = QtTranslationName(code);
    if (name.isEmpty()
        || !translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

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
