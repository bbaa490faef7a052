#pragma once

struct SDL_Window;

namespace plat::backend {

// When the X server the window shows on ends, the program ends as on SIGHUP (its close, or 10 s
// later all the same: see plat::win::EndSignals) after one line of its own on standard error,
// "PROGRAM: the display :N went away; it closes", instead of the X library's line for each
// connection and its status 1. Without end signals installed, it ends at once after that line,
// with status 1. Nothing changes for a window that is not on X11.
void endOnDisplayLoss(SDL_Window* window);

} // namespace plat::backend
