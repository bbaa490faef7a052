#pragma once
#include "platform/backend/monitor_choice.h"

#include <vector>

struct _XDisplay;

namespace plat::backend {

// The active monitors of the display's default screen as XRandR tells them (asked anew each
// time), in the order the window manager numbers them. Without XRandR 1.5 the whole screen is
// one monitor.
std::vector<Monitor> xMonitors(_XDisplay* display);

} // namespace plat::backend
