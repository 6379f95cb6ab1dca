#pragma once

#include <QApplication>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace forms::qt {

// Qt, connected to the X11 display with one unit to each screen pixel. If the display cannot be
// opened, the constructor says so and ends the program.
class Display {
public:
    explicit Display(std::string_view programName);
    Q_DISABLE_COPY_MOVE(Display)

private:
    // Qt acts on arguments such as -reverse, so it gets a command line without the user's. It keeps
    // referring to that for as long as it lives.
    std::string m_programName;
    int m_argc = 1;
    std::array<char*, 2> m_argv{m_programName.data(), nullptr};

    std::optional<QApplication> m_application;
};

} // namespace forms::qt
