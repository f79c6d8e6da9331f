#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QTranslator>

// The programs' own translation of their literal texts, which the sources hold in Chinese. It
// remembers where each text it hands out came from, so that a language switch can give the
// windows already built their literals in the new language.
class LiteralTranslator : public QTranslator {
    Q_OBJECT

public:
    struct Origin {
        QByteArray context;
        QByteArray source;
        QByteArray disambiguation;
        bool operator==(const Origin& other) const
        {
            return context == other.context && source == other.source
                && disambiguation == other.disambiguation;
        }
    };
    using Origins = QHash<QString, QList<Origin>>;

    using QTranslator::QTranslator;

    // Loads the language's translation from "translations" in the program folder. Chinese, and
    // a language whose file is missing, keep the literals as the sources give them.
    bool loadLanguage(const QString& code);

    QString translate(const char* context, const char* sourceText,
        const char* disambiguation = nullptr, int n = -1) const override;
    // Installed even without a file: it still has to see which texts are handed out.
    bool isEmpty() const override { return false; }

    // Every text handed out so far, with the literals it was translated from.
    Origins handedOut() const;

private:
    bool hasFile = false;
    mutable QMutex mutex;
    mutable Origins shown;
};

// The folder the literal translations are shipped in.
QString LiteralTranslationFolder();

// Gives every widget and action the texts of the current translations in place of those that
// `previous` handed out. Without a translator before (`previous` empty and `fromSources`), texts
// equal to a literal of their window are taken as the literal itself.
void RetextLiterals(const LiteralTranslator::Origins& previous, bool fromSources);
