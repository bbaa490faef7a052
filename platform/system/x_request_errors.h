#pragma once

namespace plat::sys {

// A request that the X server refuses (one that names a window gone by the time the request
// reaches it) comes back as an error, which the X library by default prints and ends the program
// for, with status 1. The program's connections race each other: SDL wakes its own loop with an
// event sent to its window on a second connection, and the server may take that event after the
// window's destruction sent later on the first, at the very end of a clean close; the program
// would then end with 1 instead of its own status. From this call on, such an error ends nothing.
// The program's own requests that may fail (display modes, the tray) trap their errors
// themselves.
void letRefusedXRequestsPass();

} // namespace plat::sys
