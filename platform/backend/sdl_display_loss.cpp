/*
 * For an X11 window, notes the display connection's descriptor with the end signals and installs a
 * loss action that prints one line, then asks for an end as on SIGHUP.
 */
#include "platform/backend/sdl_display_loss.h"
#include "platform/system/x_display_loss.h"
#include "platform/window/end_signals.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace plat::backend {

namespace {

void displayLost(const char* displayName)
{
    std::fprintf(stderr, "%s: the display %s went away; it closes\n", program_invocation_short_name, displayName);
    // When that request is refused, it exits at once with status 1.
    if (!win::requestEndAsOn(SIGHUP))
        ::_exit(1);
}

} // namespace

void endOnDisplayLoss(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    win::noteDisplayConnection(ConnectionNumber(info.info.x11.display));
    sys::setXDisplayLossAction(displayLost);
    sys::surviveXDisplayLoss(info.info.x11.display);
}

} // namespace plat::backend
