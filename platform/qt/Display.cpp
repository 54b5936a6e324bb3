#include "Display.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool PlatformChosen(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return Set("QT_QPA_PLATFORM");
}

// Connects as Qt's X11 platform would, and hangs up again.
bool XDisplayOpens(const char* name) {
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

// Whether Qt has a platform plugin for Wayland where it looks for platforms:
// Debian ships it apart from Qt (qt6-wayland).
bool WaylandPluginInstalled() {
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + "/platforms";
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& folder : folders)
        if (!QDir(folder).entryList({"libqwayland*"}, QDir::Files).isEmpty())
            return true;
    return false;
}

} // namespace

std::string MissingDisplay(int argc, char** argv) {
    if (PlatformChosen(argc, argv))
        return {};
    // A Wayland session is Qt's to join where it can; X is what it falls
    // back on.
    const bool wayland = Set("WAYLAND_DISPLAY");
    if (wayland && WaylandPluginInstalled())
        return {};
    if (!Set("DISPLAY"))
        return wayland ? "no display to show the window on: DISPLAY is not set, and Qt has no "
                         "Wayland plugin for WAYLAND_DISPLAY (qt6-wayland)"
                       : "no display to show the window on: neither DISPLAY nor "
                         "WAYLAND_DISPLAY is set";
    const char* display = std::getenv("DISPLAY");
    if (!XDisplayOpens(display))
        return std::string("cannot open the display \"") + display + "\" (DISPLAY)";
    return {};
}
