#pragma once

struct _XDisplay;

namespace plat::sys {

// What happens when the X server a connection goes to ends (it was stopped, the session was cut
// off). Left to itself the X library prints "X connection to :N broken" for each connection and
// ends the program with status 1, before it could write anything. On a connection given to
// surviveXDisplayLoss it calls the action set here instead, once for all connections, and the
// program goes on: every later call on a lost connection fails at once. Without an action set,
// the program ends as the X library would, quietly (status 1).
using XDisplayLossAction = void (*)(const char* displayName);
void setXDisplayLossAction(XDisplayLossAction action);

// Whether an X connection broke since the program started.
bool xDisplayLost();

// Takes `display` (open, not yet lost) out of the X library's end on a loss. Call it on the
// user-interface thread, after any library that sets the process's handler of a lost
// connection (SDL) has set it.
void surviveXDisplayLoss(_XDisplay* display);

} // namespace plat::sys
