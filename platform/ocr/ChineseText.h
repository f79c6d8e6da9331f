#pragma once

// Chinese text carries no blank between its characters: the recognised words and the exported
// text are joined by this.
namespace Ocr {

inline bool IsChinese(char32_t c)
{
    return (c >= 0x3000 && c <= 0x303F) // CJK symbols and punctuation
        || (c >= 0x3400 && c <= 0x4DBF) // extension A
        || (c >= 0x4E00 && c <= 0x9FFF) // unified ideographs
        || (c >= 0xF900 && c <= 0xFAFF) // compatibility ideographs
        || (c >= 0xFF00 && c <= 0xFFEF) // full-width forms
        || (c >= 0x20000 && c <= 0x3FFFF); // supplementary ideographs
}

} // namespace Ocr
