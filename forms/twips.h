#pragma once

#include <cmath>

namespace forms {

// The unit of every position and size.
struct Twips {
    float value;

    friend constexpr Twips operator+(Twips a, Twips b) { return {a.value + b.value}; }
};

struct Rect {
    Twips left;
    Twips top;
    Twips width;
    Twips height;
};

// The ratio is the same at every screen density: pictures never scale, so whatever is placed on
// them must not scale either.
inline int toPixels(Twips length)
{
    constexpr float twipsPerPixel = 15;
    return static_cast<int>(std::lround(length.value / twipsPerPixel));
}

inline namespace literals {

constexpr Twips operator""_tw(unsigned long long value)
{
    return {static_cast<float>(value)};
}

} // namespace literals
} // namespace forms
