/*
 * Connects a form's stored layout, menus and handlers to a window on the screen. Show builds the
 * window and gives it a callback for clicks, while PopupMenu reports the entry chosen from a menu.
 * Both paths end in raiseClick, which looks the name up in one map that onClick fills.
 */
#include "forms/form.h"

#include "forms/qt/runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace forms {
namespace {

template <typename Item>
const Item& named(const std::vector<Item>& items, std::string_view name)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [name](const Item& item) { return item.name == name; });
    if (found == items.end())
        throw std::out_of_range("The form has nothing named " + std::string(name));
    return *found;
}

} // namespace

Form::Form(Layout layout, std::vector<MenuEntry> menus)
    : m_layout(std::move(layout))
    , m_menus(std::move(menus))
{
}

void Form::Show()
{
    auto& runtime = qt::Runtime::current();
    if (!runtime.isLoaded(*this)) {
        runtime.load(*this, m_layout, [this](std::string_view name) { raiseClick(name); });
        // This runs again when a closed form is shown anew, but not when an open one is brought
        // forward.
        Load();
    }
    runtime.windowOf(*this).bringToFront();
}

void Form::onClick(std::string_view name, std::function<void()> handler)
{
    // The key is a view, so its text must outlive the form. Binding a name again replaces its
    // handler.
    m_clickHandlers[name] = std::move(handler);
}

const Label& Form::label(std::string_view name) const
{
    return named(m_layout.labels, name);
}

const MenuEntry& Form::menu(std::string_view name) const
{
    return named(m_menus, name);
}

void Form::PopupMenu(const MenuEntry& menu, PopupFlags /*flags*/, Twips x, Twips y)
{
    auto& window = qt::Runtime::current().windowOf(*this);
    if (const auto chosen = window.popUp(menu, {toPixels(x), toPixels(y)}))
        raiseClick(*chosen);
}

void Form::raiseClick(std::string_view name) const
{
    if (const auto bound = m_clickHandlers.find(name); bound != m_clickHandlers.end())
        bound->second();
}

} // namespace forms
