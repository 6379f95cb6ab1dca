#pragma once

#include "forms/layout.h"
#include "forms/menu_entry.h"
#include "forms/qt/controls.h"

#include <QWidget>

#include <optional>
#include <string>

namespace forms::qt {

// A form's window on the screen: sizable, never maximized, and owned by no other window.
class Window final : public QWidget {
public:
    Window(const Layout& layout, const ClickHandler& onClick);

    bool isClosed() const { return m_closed; }
    void bringToFront();

    // Waits until the menu has closed and returns the name of the chosen entry.
    std::optional<std::string> popUp(const MenuEntry& entry, QPoint clientPoint);

private:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    bool m_closed = false;
};

} // namespace forms::qt
