#pragma once

#include "AtomicFile.h"

#include <QString>

// The capture dialog's picture controls, kept in "Folivant.ini" beside the program.
class QInitFileSetting {
public:
    QInitFileSetting() = default;
    virtual ~QInitFileSetting() = default;

    int Bright = 0;
    int Contrast = 10;
    int Saturation = 0;
    int Sharpness = 0;
    int PixQuality = 100;
    int ThresholdValue = 128;
    int GradeIndex = 0;
    int SemesterIndex = 0;

    static QString FilePath();
    // Without a file every field keeps its value; a missing or broken key reads as 0 (quality
    // as 100, since quality 0 would silently ruin every picture).
    void Load();
    // False (and why, when asked) when the file could not be written; the old file then stays as
    // it was.
    bool Save(WriteResult* result = nullptr) const;
};

// The folder tool panel's two class indexes, kept in "Folivant2.ini".
class QInitFileSetting2 {
public:
    QInitFileSetting2() = default;
    virtual ~QInitFileSetting2() = default;

    int GradeIndex = 0;
    int SemesterIndex = 0;

    static QString FilePath();
    void Load();
    bool Save(WriteResult* result = nullptr) const;
};
