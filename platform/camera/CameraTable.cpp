/*
 * Reads an INI-like table that gives cameras, by vendor and product id, a class and a group of
 * presets, and answers lookups in it. The loaders fetch the bytes; parse() goes through the lines
 * once, tracking the current section, and at the end gives rows without a group the first group of
 * the file. A bad line is recorded with its number and skipped, so one mistake does not cost the
 * rest. Lookups return pointers into the table, which are good only while it exists unchanged.
 */
#include "Camera.h"

#include "ProgramFolder.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Exactly four hex digits in either case: 1A2B and 1a2b pass, while A2B and 0x1A2B do not.
bool isHexId(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    return re.match(text).hasMatch();
}

// The preset keys, named as the print tool's settings name them.
int* presetField(CameraPresets& p, const QString& key)
{
    // A pointer to member lets one loop serve all keys; the pointer returned leads into p itself.
    struct Field {
        const char* name;
        int CameraPresets::*member;
    };
    static const Field fields[] = {
        { "DefaultA4DPI", &CameraPresets::DefaultA4DPI },
        { "DefaultA3DPI", &CameraPresets::DefaultA3DPI },
        { "m_A4HA4WidthDef", &CameraPresets::m_A4HA4WidthDef },
        { "m_A4HA4HeightDef", &CameraPresets::m_A4HA4HeightDef },
        { "m_A4HA3WidthDef", &CameraPresets::m_A4HA3WidthDef },
        { "m_A4HA3HeightDef", &CameraPresets::m_A4HA3HeightDef },
        { "m_A3HA4WidthDef", &CameraPresets::m_A3HA4WidthDef },
        { "m_A3HA4HeightDef", &CameraPresets::m_A3HA4HeightDef },
        { "m_A3HA3WidthDef", &CameraPresets::m_A3HA3WidthDef },
        { "m_A3HA3HeightDef", &CameraPresets::m_A3HA3HeightDef },
    };
    for (const Field& f : fields)
        if (key.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &(p.*f.member);
    return nullptr;
}

} // namespace

CameraTable CameraTable::load()
{
    return loadFile(ReadableProgramFile(QStringLiteral("cameras.ini")));
}

// A file that cannot be opened gives an empty table with the reason in problems and no path set.
CameraTable CameraTable::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CameraTable table;
        table.problems << QStringLiteral("%1: %2").arg(path, file.errorString());
        return table;
    }
    // A camera table is a few dozen lines; anything far larger is not one.
    CameraTable table = parse(file.read(1 << 20));
    table.path = path;
    return table;
}

// Rows are kept in file order, duplicates included, and find() takes the first match. A preset key
// given twice in a group keeps the later value.
CameraTable CameraTable::parse(const QByteArray& text)
{
    CameraTable table;
    // None lasts until the first header. Unknown silently swallows the lines under a header that
    // was already reported, so a bad header counts as one mistake and not as one for each line
    // below it.
    enum class Section { None, Cameras, Preset, Unknown } section = Section::None;
    int presetIndex = -1;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        // Trimming also removes the carriage return of Windows line ends.
        QString line = lines.at(n).trimmed();
        // A byte order mark left in place would hide a bracket or semicolon right behind it.
        if (n == 0 && line.startsWith(QChar(0xfeff)))
            line = line.mid(1).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        // Each mistake is recorded twice, as text for people and as a kind for code. Lines count
        // from 1, and the quoted text is cut at 80 characters.
        auto complain = [&](CameraTableMistake::Kind kind, const QString& why) {
            table.problems << QStringLiteral("line %1: %2: %3").arg(n + 1).arg(why, line.left(80));
            table.lineMistakes.append({ n + 1, kind, line.left(80) });
        };
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) {
                complain(
                    CameraTableMistake::Kind::UnclosedSection, QStringLiteral("unclosed section"));
                // Leaving the old section in force would read the following lines into the wrong
                // place.
                section = Section::Unknown;
                continue;
            }
            const QString name = line.mid(1, line.size() - 2).trimmed();
            if (name.compare(QLatin1String("Cameras"), Qt::CaseInsensitive) == 0) {
                section = Section::Cameras;
            } else if (name.startsWith(QLatin1String("Preset "), Qt::CaseInsensitive)
                && !name.mid(7).trimmed().isEmpty()) {
                // The prefix with its space is 7 characters, so "Preset Office" gives "Office".
                // The prefix may be in any case, but group names are compared exactly.
                const QString group = name.mid(7).trimmed();
                presetIndex = -1;
                // A group named a second time is continued, not added again.
                for (int i = 0; i < table.groups.size(); ++i)
                    if (table.groups.at(i).group == group)
                        presetIndex = i;
                if (presetIndex < 0) {
                    CameraPresets p;
                    p.group = group;
                    table.groups.append(p);
                    presetIndex = table.groups.size() - 1;
                }
                section = Section::Preset;
            } else {
                complain(
                    CameraTableMistake::Kind::UnknownSection, QStringLiteral("unknown section"));
                section = Section::Unknown;
            }
            continue;
        }
        if (section == Section::Cameras) {
            // Commas, blanks or both separate the fields: "1A2B, 3C4D, 500, Office" and "1A2B 3C4D
            // 500" are both good rows. A group name with a blank in it makes a fifth field, and
            // the row is refused.
            static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
            const QStringList f = line.split(separators, Qt::SkipEmptyParts);
            bool classOk = false;
            const int cameraClass = f.size() >= 3 ? f.at(2).toInt(&classOk) : 0;
            // The class has to be one that classPictureSize() knows, so that every stored row has
            // a picture size: 500 passes, 400 does not.
            if (f.size() < 3 || f.size() > 4 || !isHexId(f.at(0)) || !isHexId(f.at(1)) || !classOk
                || CameraTable::classPictureSize(cameraClass).isEmpty()) {
                complain(CameraTableMistake::Kind::NotACameraRow,
                    QStringLiteral("not a camera row (vendor id, product id, class, group)"));
                continue;
            }
            table.rowList.append(CameraTableRow { f.at(0), f.at(1), cameraClass, f.value(3) });
        } else if (section == Section::Preset) {
            const int eq = line.indexOf(QLatin1Char('='));
            // presetIndex is valid here, because the section becomes Preset only after it was set.
            // Testing for eq > 0 refuses both a line without an equals sign and one with nothing
            // before it.
            int* field = eq > 0 ? presetField(table.groups[presetIndex], line.left(eq).trimmed())
                                : nullptr;
            bool ok = false;
            const int value = eq > 0 ? line.mid(eq + 1).trimmed().toInt(&ok) : 0;
            // Only whole numbers from 1 to 100000 pass; "300 dpi" fails in toInt(). A refused line
            // leaves the field as it was.
            if (!field || !ok || value <= 0 || value > 100000) {
                complain(CameraTableMistake::Kind::NotAPreset, QStringLiteral("not a preset"));
                continue;
            }
            *field = value;
        } else if (section == Section::None) {
            complain(
                CameraTableMistake::Kind::OutsideSection, QStringLiteral("outside any section"));
        }
    }
    // Done after the loop because groups may stand below the camera rows. Without any group the
    // name stays empty and presets() returns null for it.
    const QString firstGroup = table.groups.isEmpty() ? QString() : table.groups.first().group;
    for (CameraTableRow& row : table.rowList)
        if (row.presetGroup.isEmpty())
            row.presetGroup = firstGroup;
    return table;
}

// Ids match in either case. Null means the camera is not listed.
const CameraTableRow* CameraTable::find(const QString& vendorId, const QString& productId) const
{
    for (const CameraTableRow& row : rowList)
        if (row.vendorId.compare(vendorId, Qt::CaseInsensitive) == 0
            && row.productId.compare(productId, Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// Goes through CameraInfo so that the numbers become text in the same form as its ids have
// elsewhere.
const CameraTableRow* CameraTable::find(quint16 vendorId, quint16 productId) const
{
    CameraInfo ids;
    ids.vendorId = vendorId;
    ids.productId = productId;
    return find(ids.vendorIdText(), ids.productIdText());
}

// The vendor plays no part. A matching row whose group does not exist is passed over, so a later
// row with the same product id can still answer.
const CameraPresets* CameraTable::presetsForProductId(const QString& productId) const
{
    for (const CameraTableRow& row : rowList)
        if (row.productId == productId)
            if (const CameraPresets* p = presets(row.presetGroup))
                return p;
    return nullptr;
}

const CameraPresets* CameraTable::presets(const QString& group) const
{
    for (const CameraPresets& p : groups)
        if (p.group == group)
            return &p;
    return nullptr;
}

// The empty size for any other class is what parse() uses to refuse a row.
QSize CameraTable::classPictureSize(int cameraClass)
{
    switch (cameraClass) {
    case 500:
        return QSize(2592, 1944);
    case 300:
        return QSize(2048, 1536);
    case 200:
        return QSize(1600, 1200);
    }
    return QSize();
}
