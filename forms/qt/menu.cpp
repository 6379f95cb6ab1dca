#include "forms/qt/menu.h"

#include "forms/qt/convert.h"

#include <QMouseEvent>

namespace forms::qt {

Menu::Menu(const MenuEntry& entry, QWidget& parent)
    : QMenu(toQt(entry.caption), &parent)
{
    for (const MenuEntry& child : entry.children) {
        QAction* action = addEntry(child);
        action->setObjectName(toQt(child.name));
        action->setVisible(child.visible);
        action->setEnabled(child.enabled);
    }
}

QAction* Menu::addEntry(const MenuEntry& entry)
{
    if (entry.isSeparator())
        return addSeparator();
    if (entry.children.empty())
        return addAction(toQt(entry.caption));
    return addMenu(new Menu(entry, *this));
}

void Menu::mousePressEvent(QMouseEvent* event)
{
    m_inDoubleClick = false;
    QMenu::mousePressEvent(event);
}

// The first half of a double click on a label opens the menu. The second half must neither close
// it nor, where a tall menu has opened under the pointer, choose from it.
void Menu::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    m_inDoubleClick = true;
}

void Menu::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt would let any button choose, and would close the menu for a slip onto a separator.
    const QAction* action = actionAt(event->pos());
    const bool onSeparator = action && action->isSeparator();
    if (event->button() == Qt::LeftButton && !m_inDoubleClick && !onSeparator)
        QMenu::mouseReleaseEvent(event);
}

} // namespace forms::qt
