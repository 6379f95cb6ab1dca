#pragma once

#include <string_view>

namespace forms {

class Form;

struct Program {
    std::string_view name;  // what the desktop knows the program by
    std::string_view title; // what the user knows it by
    Form& startupForm;
};

// Shows the start-up form, hands out events until no window is loaded, raises the form's Terminate
// and exits with status 0. Without a display it says so on standard error and exits with status 1.
[[noreturn]] void start(const Program& program);

// Closes every window and exits with status 0. No further event is raised, not even Terminate.
[[noreturn]] void endAtOnce();

} // namespace forms
