#pragma once

#include "forms/menu_entry.h"

#include <QMenu>

namespace forms::qt {

// A pop-up of an entry's children. Each action carries its entry's name as its object name.
class Menu final : public QMenu {
public:
    Menu(const MenuEntry& entry, QWidget& parent);

private:
    QAction* addEntry(const MenuEntry& entry);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    bool m_inDoubleClick = false;
};

} // namespace forms::qt
