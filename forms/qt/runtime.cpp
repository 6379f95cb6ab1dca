#include "forms/qt/runtime.h"

#include "forms/qt/convert.h"
#include "forms/qt/default_icon.h"

#include <malloc.h>

namespace forms::qt {
namespace {

Runtime* currentRuntime = nullptr;

// The C library would otherwise hold on to the megabyte that a closed window's picture took.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Runtime::Runtime(std::string_view programName, std::string_view title)
    : m_display(programName)
{
    currentRuntime = this;
    // Not the display name, which Qt would append to every caption.
    QApplication::setApplicationName(toQt(title));
    QApplication::setWindowIcon(defaultIcon());
}

Runtime::~Runtime()
{
    currentRuntime = nullptr;
}

Runtime& Runtime::current()
{
    return *currentRuntime;
}

bool Runtime::isLoaded(const Form& form) const
{
    const auto found = m_windows.find(&form);
    return found != m_windows.end() && !found->second->isClosed();
}

void Runtime::load(const Form& form, const Layout& layout, const ClickHandler& onClick)
{
    m_windows[&form] = std::make_unique<Window>(layout, onClick);
}

Window& Runtime::windowOf(const Form& form)
{
    return *m_windows.at(&form);
}

// A window can be closed while one of its handlers is waiting in a pop-up menu. Destroying windows
// only here, between events, means that no handler can be left holding a dead one.
void Runtime::runUntilNoWindowIsLoaded()
{
    while (!m_windows.empty()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (std::erase_if(m_windows, [](const auto& entry) { return entry.second->isClosed(); }))
            returnFreedMemory();
    }
}

} // namespace forms::qt
