#pragma once

#include "forms/twips.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace forms {

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

struct TextStyle {
    std::string_view typeface;
    float points;
    int weight; // 400 is normal, 700 bold
    Colour colour;
};

// One line of text on a transparent background. It raises Click.
struct Label {
    std::string_view name;
    Rect bounds;
    std::string_view caption;
    TextStyle style;
};

// A bitmap file's contents, shown pixel for pixel from the control's top-left corner.
struct Picture {
    std::string_view name;
    Rect bounds;
    std::span<const std::uint8_t> bitmap;
};

// What a window looks like. Controls are placed from the client area's top-left corner.
struct Layout {
    std::string_view className;
    std::string_view caption;
    Rect client; // on the screen; the frame lies outside it
    Picture picture;
    std::vector<Label> labels{}; // over the picture, uppermost first
};

} // namespace forms
