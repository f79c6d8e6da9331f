#pragma once

#include "PicPropertyFlags.h"

#include <QObject>
#include <QString>

class QDataStream;

// A picture's property record, kept in a side file beside the picture ("base.jpg" has
// "base.zelvodata"). The QObject base only serves deletion through the base; the record has no
// parent and whoever creates one deletes it.
struct PicDataItem : public QObject {
    PicDataItem();
    PicDataItem(const QString& sideFilePath, const QString& pictureName, const QString& imageFormat,
        int questionType, PicPropertyFlags flags);
    PicDataItem(const PicDataItem& other);
    PicDataItem& operator=(const PicDataItem& other);
    ~PicDataItem() override = default;

    // Full path of this record's own side file, "/" separated.
    QString SideFilePath = QStringLiteral("");
    // The picture's file name with extension, without folder.
    QString PictureName = QStringLiteral("");
    // The picture's format in upper case.
    QString ImageFormat = QStringLiteral("JPG");
    // 0 original, 1 edited, 2 waiting to be edited, 3 erased, 4 composed.
    qint32 QuestionType = 0;
    PicPropertyFlags Flags;
};

// Side-file extension, without the dot.
inline constexpr char SideFileSuffix[] = "zelvodata";

// Reads one record in side-file order. Neither operator opens or closes anything. A record that
// ends early or holds an impossible string length leaves the stream's status other than Ok and
// the fields not read as empty strings, 0 and false; no length from the file is trusted for an
// allocation beyond what the device still holds.
QDataStream& ReadPicDataItem(QDataStream& stream, PicDataItem& item);
// Writes one record in side-file order (27 bytes for a default record).
QDataStream& WritePicDataItem(QDataStream& stream, const PicDataItem& item);

// Convenience for callers that hold a path: true when the file opened and held exactly one
// complete record. On false the record holds what could be read (the rest empty, 0, false).
bool ReadPicDataItemFile(const QString& path, PicDataItem& item);
// Writes the record through a temporary file renamed over the old one; false leaves the old
// file as it was.
bool WritePicDataItemFile(const QString& path, const PicDataItem& item);

// Rewrites the path each side file under folder (at every depth) stores about itself, spelt from
// folder cleaned of doubled and trailing "/" and of "." and "..". Only a stored path that names
// another file is rewritten. Symbolic links are never followed or rewritten, and a side file that
// does not read cleanly is left untouched.
void UpdateSideFilePaths(const QString& folder);
