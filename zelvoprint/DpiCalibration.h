#pragma once

#include <QSize>

// The resolution measured with a calibration card that fills the camera's frame.

enum class CalibrationCard { A4, A5 };

struct CalibrationResult {
    int a4Width = 0; // page sizes in pixels, landscape (width the long side)
    int a4Height = 0;
    int a3Width = 0;
    int a3Height = 0;
    float xDpi = 0;
    float yDpi = 0;
};

// Page sizes and resolutions from the frame a card filled. With deskew on the library cuts the
// frame to the card, so the margins it cut are added back. A card laid upright is measured as a
// landscape one on the exchanged frame; its resolutions are exchanged back, so each still belongs
// to the frame's own direction.
CalibrationResult MeasureCalibration(QSize frame, CalibrationCard card, bool deskew);

// True when both resolutions lie strictly within 10 dpi of one of the two presets.
bool IsCalibrationAccepted(float xDpi, float yDpi, int defaultA4Dpi, int defaultA3Dpi);
