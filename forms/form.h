#pragma once

#include "forms/layout.h"
#include "forms/menu_entry.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>

namespace forms {

enum class PopupFlags : std::int16_t {
    // The menu's top-left corner goes to the given point, and the left button chooses.
    TopLeftAtPoint = 1,
};

// The base of every window class. A form outlives its window: Show loads a window from the layout,
// and closing destroys it again.
class Form {
public:
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    // Loads the window unless it is loaded, brings it to the front, and returns at once.
    void Show();

    // Raised when the window has been built, before it is first seen.
    virtual void Load() {}

    // Raised on the start-up form once the program's last window is gone.
    virtual void Terminate() {}

protected:
    explicit Form(Layout layout, std::vector<MenuEntry> menus = {});

    // Binds the Click of the label or menu entry of that name.
    void onClick(std::string_view name, std::function<void()> handler);

    // Both throw std::out_of_range for a name that the form does not have.
    const Label& label(std::string_view name) const;
    const MenuEntry& menu(std::string_view name) const;

    // Shows the menu's entries at a point of the client area. Returns when the menu has closed and
    // the chosen entry's Click, if any, has run.
    void PopupMenu(const MenuEntry& menu, PopupFlags flags, Twips x, Twips y);

private:
    void raiseClick(std::string_view name) const;

    Layout m_layout;
    std::vector<MenuEntry> m_menus;
    std::map<std::string_view, std::function<void()>> m_clickHandlers;
};

// The one instance of a window class, made on first use.
template <std::derived_from<Form> WindowClass>
WindowClass& defaultInstance()
{
    static WindowClass instance;
    return instance;
}

} // namespace forms
