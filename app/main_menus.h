#pragma once

#include "forms/menu_entry.h"

namespace app {

// The main window's six menus. All are hidden: only a click on a label pops one up.
std::vector<forms::MenuEntry> mainMenus();

} // namespace app
