#include "platform/system/x_display_loss.h"

#include <X11/Xlib.h>
#include <atomic>
#include <unistd.h>

namespace plat::sys {

namespace {

std::atomic<XDisplayLossAction> g_action{nullptr};
std::atomic<bool> g_lost{false};

// Called by the X library for any connection that breaks, first; instead of its own, which prints
// the line for every connection.
int connectionBroken(Display* display)
{
    if (g_lost.exchange(true))
        return 0;
    if (XDisplayLossAction action = g_action.load())
        action(DisplayString(display));
    return 0;
}

// Called after it for a connection taken out of the end: returning leaves the program running.
void stayAlive(Display*, void*)
{
    if (!g_action.load())
        ::_exit(1);
}

} // namespace

void setXDisplayLossAction(XDisplayLossAction action) { g_action = action; }

bool xDisplayLost() { return g_lost.load(); }

void surviveXDisplayLoss(_XDisplay* display)
{
    if (!display)
        return;
    XSetIOErrorHandler(connectionBroken);
    XSetIOErrorExitHandler(display, stayAlive, nullptr);
}

} // namespace plat::sys
