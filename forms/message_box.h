#pragma once

#include <string_view>

namespace forms {

// Shows plain text in a modal box with one OK button, captioned with the program's title, and
// waits until the user dismisses it.
void messageBox(std::string_view prompt);

} // namespace forms
