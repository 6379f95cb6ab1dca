#pragma once

#include <string_view>
#include <vector>

namespace forms {

// A menu, or one line of a menu. Choosing a line raises Click.
struct MenuEntry {
    std::string_view name;
    std::string_view caption;
    bool visible = true; // a hidden menu can still be popped up
    bool enabled = true;
    std::vector<MenuEntry> children{};

    bool isSeparator() const { return caption == "-"; }
};

} // namespace forms
