#pragma once

#include "forms/qt/display.h"
#include "forms/qt/window.h"

#include <map>
#include <memory>

namespace forms {
class Form;
}

namespace forms::qt {

// Owns the display and every loaded window, and runs the event loop. There is one at a time.
class Runtime {
public:
    Runtime(std::string_view programName, std::string_view title);
    ~Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    static Runtime& current();

    bool isLoaded(const Form& form) const;
    void load(const Form& form, const Layout& layout, const ClickHandler& onClick);
    Window& windowOf(const Form& form);

    void runUntilNoWindowIsLoaded();

private:
    Display m_display;
    std::map<const Form*, std::unique_ptr<Window>> m_windows;
};

} // namespace forms::qt
