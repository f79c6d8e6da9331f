/*
 * Converts text to and from two 8-bit encodings, GB18030 through Qt's converters and UTF-8
 * directly.
 */
#include "Codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray ToGbk(const QString& text)
{
    // Qt may lack this converter, depending on its build; UTF-8 then stands in, as in FromGbk.
    QStringEncoder encoder("GB18030");
    if (!encoder.isValid())
        return text.toUtf8();
    return encoder.encode(text);
}

QString FromGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030");
    if (!decoder.isValid())
        return QString::fromUtf8(bytes);
    return decoder.decode(bytes);
}

QByteArray ToSystemCodepage(const QString& text)
{
    return text.toUtf8();
}

QString FromSystemCodepage(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}
