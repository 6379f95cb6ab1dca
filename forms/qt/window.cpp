#include "forms/qt/window.h"

#include "forms/qt/convert.h"
#include "forms/qt/menu.h"

#include <QEvent>

namespace forms::qt {
namespace {

constexpr Qt::WindowFlags frameWithoutMaximize =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

Window::Window(const Layout& layout, const ClickHandler& onClick)
    : QWidget(nullptr, frameWithoutMaximize)
{
    setObjectName(toQt(layout.className));
    setWindowTitle(toQt(layout.caption));
    setGeometry(toQt(layout.client)); // move() would place the frame instead

    // Each control goes beneath those before it.
    for (const Label& label : layout.labels)
        addLabel(*this, label, onClick).lower();
    addPicture(*this, layout.picture).lower();
}

void Window::bringToFront()
{
    showNormal();
    raise();
    activateWindow();
}

std::optional<std::string> Window::popUp(const MenuEntry& entry, QPoint clientPoint)
{
    Menu menu(entry, *this);
    if (const QAction* chosen = menu.exec(mapToGlobal(clientPoint)))
        return chosen->objectName().toStdString();
    return std::nullopt;
}

void Window::changeEvent(QEvent* event)
{
    // Openbox and KWin maximize a window whatever its flags say.
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        setWindowState(windowState() & ~Qt::WindowMaximized);
    QWidget::changeEvent(event);
}

void Window::closeEvent(QCloseEvent* /*event*/)
{
    m_closed = true;
}

// A menu must not stay behind when its window is closed or minimized from outside.
void Window::hideEvent(QHideEvent* /*event*/)
{
    for (QMenu* menu : findChildren<QMenu*>())
        menu->close();
}

} // namespace forms::qt
