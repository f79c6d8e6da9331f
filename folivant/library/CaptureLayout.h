#pragma once

#include <QRect>

// Where the capture dialog puts its controls at a given size: the preview on the left, a column
// of 350 pixels on the right. Rectangles hold their corners inclusively.
struct CaptureLayout {
    QRect Preview;
    QRect RotateClockwise, RotateAnticlockwise, ZoomIn, ZoomOut, Select, Move, Flip;
    QRect Brightness, Contrast, Saturation, Sharpness, Quality, Exposure;
    QRect ColorModeLabel, ColorModeList, Threshold;
    QRect ResolutionLabel, ResolutionList, FileTypeLabel, FileTypeList;
    QRect Deskew, BlackEdge, NameRuleLabel, NameRuleList;
    QRect FileNameLabel, PrefixLabel, PrefixEdit, SuffixLengthLabel, SuffixLengthEdit;
    QRect StepLabel, StepEdit, Capture, Burst, SaveAs;
};

CaptureLayout ComputeCaptureLayout(int width, int height);
