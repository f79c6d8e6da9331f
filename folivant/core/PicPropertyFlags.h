#pragma once

// The five property flags of a picture, one byte each, in the order the side file and the
// property filter address them.
struct PicPropertyFlags {
    bool Difficult = false;
    bool Wrong = false;
    bool Typical = false;
    bool SpecialAttention = false;
    bool Conquered = false;

    bool& operator[](int i) { return (&Difficult)[i]; }
    bool operator[](int i) const { return (&Difficult)[i]; }
};
static_assert(sizeof(PicPropertyFlags) == 5, "five one-byte flags");
