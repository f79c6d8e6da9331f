#pragma once

#include "AtomicFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A settings file in the classic "private profile" INI form ([Section], key=value), read and
// written the way the programs have always used it: section and key names match without regard
// to case, the first of two equal sections or keys wins, and a write changes only its own line.
// Every other line (comments, unknown sections, lines that are not INI at all) is kept byte for
// byte. Saving goes through a temporary file that is renamed over the old one.
class ProfileIni {
public:
    // Files larger than this are refused rather than read into memory.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

    ProfileIni() = default;

    // Reads the file. A missing file gives an empty profile and true; an unreadable or oversized
    // one gives an empty profile and false.
    bool load(const QString& path);
    // Writes the profile to the file through a temporary file and a rename; false (and why, when
    // asked) leaves the old file as it was.
    bool save(const QString& path, WriteResult* result = nullptr) const;

    void parse(const QByteArray& bytes);
    QByteArray toBytes() const;

    bool contains(const QString& section, const QString& key) const;
    // The value with surrounding blanks and one pair of enclosing quotes removed, or the default
    // when the section or key is missing.
    QString GetString(
        const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // The value's leading decimal number (blanks and a sign allowed, 0 when there is none,
    // clamped to the int range), or the default when the key is missing.
    int GetInt(const QString& section, const QString& key, int defaultValue = 0) const;

    // Sets the key: replaces the line of an existing key, else adds the key at the end of its
    // section, else adds the section at the end of the file. A value with blanks around it or in
    // quotes is written in quotes, so GetString gives it back unchanged. Refuses names and values
    // that would break the line structure (line breaks, a key with "=" or starting with "[", ";",
    // "#" or a byte-order mark, a section with "]", an empty key or section).
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInt(const QString& section, const QString& key, int value);

    QStringList sections() const;
    QStringList keys(const QString& section) const;

private:
    struct Line {
        QByteArray raw; // the line as it stands in the file, without its line break
        enum Kind { Other, Section, Key } kind = Other;
        QString name; // section or key name, trimmed
        QString value; // key value, trimmed and unquoted
    };

    static Line classify(const QByteArray& raw);
    int findSection(const QString& section) const; // index of the header line, -1
    int sectionEnd(int header) const; // index after the section's last line
    int findKey(int header, const QString& key) const; // index of the key line, -1

    QList<Line> lines;
    QByteArray lineBreak = "\n";
    bool endsWithLineBreak = true;
};

// One-call forms for a file on disk. A write reads the file, changes the one key and saves it.
QString GetProfileString(const QString& path, const QString& section, const QString& key,
    const QString& defaultValue = QString());
int GetProfileInt(
    const QString& path, const QString& section, const QString& key, int defaultValue = 0);
bool WriteProfileString(
    const QString& path, const QString& section, const QString& key, const QString& value);
