#include "platform/system/x_request_errors.h"

#include <X11/Xlib.h>

namespace plat::sys {

namespace {

int letPass(Display*, XErrorEvent*) { return 0; }

} // namespace

void letRefusedXRequestsPass() { XSetErrorHandler(letPass); }

} // namespace plat::sys
