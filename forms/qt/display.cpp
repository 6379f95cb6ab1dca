#include "forms/qt/display.h"

#include <cstdio>
#include <cstdlib>

namespace forms::qt {
namespace {

void overruleDesktopSettings()
{
    // Wayland lets no window choose its place; such desktops offer X11 through XWayland.
    qputenv("QT_QPA_PLATFORM", "xcb");

    // No scaling. Desktops set these two factors, and either would switch it back on.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");

    // There is nothing to save at log-out, and so nothing for it to wait for.
    QApplication::setAttribute(Qt::AA_DisableSessionManager);
}

// Left to itself, Qt answers a missing display with a page about plug-ins and a core dump.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/,
                          const QString& /*message*/)
{
    if (type != QtFatalMsg)
        return;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fputs("Cannot open an X11 display: DISPLAY is not set.\n", stderr);
    else
        std::fprintf(stderr, "Cannot open the X11 display \"%s\".\n", display.constData());
    std::_Exit(EXIT_FAILURE);
}

} // namespace

Display::Display(std::string_view programName)
    : m_programName(programName)
{
    overruleDesktopSettings();
    const QtMessageHandler usualHandler = qInstallMessageHandler(reportMissingDisplay);
    m_application.emplace(m_argc, m_argv.data());
    qInstallMessageHandler(usualHandler);
}

} // namespace forms::qt
