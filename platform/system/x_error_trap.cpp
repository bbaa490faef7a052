#include "platform/system/x_error_trap.h"

#include <X11/Xlib.h>

namespace plat::sys {

namespace {
int g_depth = 0;
Display* g_display = nullptr;
XErrorHandler g_previous = nullptr;
unsigned g_errors = 0;

int trapped(Display* display, XErrorEvent* error)
{
    if (display == g_display) {
        ++g_errors;
        return 0;
    }
    return g_previous ? g_previous(display, error) : 0;
}
} // namespace

XErrorTrap::XErrorTrap(Display* display)
    : m_display(display)
{
    XSync(m_display, False); // errors of earlier requests are not this trap's
    if (g_depth++ == 0) {
        g_display = display;
        g_previous = XSetErrorHandler(&trapped);
    }
    m_errorsBefore = g_errors;
}

XErrorTrap::~XErrorTrap()
{
    XSync(m_display, False);
    if (--g_depth == 0) {
        XSetErrorHandler(g_previous);
        g_display = nullptr;
    }
}

bool XErrorTrap::failed()
{
    XSync(m_display, False);
    const bool failed = g_errors != m_errorsBefore;
    m_errorsBefore = g_errors;
    return failed;
}

} // namespace plat::sys
