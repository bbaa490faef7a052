#pragma once

namespace plat::sys {

// The D-Bus session bus the program's libraries (SDL, GStreamer, GIO) may talk to. A desktop
// session names its bus in DBUS_SESSION_BUS_ADDRESS, or keeps it at $XDG_RUNTIME_DIR/bus; where
// neither is there, those libraries would start a bus of their own (autolaunch), a daemon that
// outlives the program and its display. settleSessionBus() leaves a named or found bus as it is,
// and otherwise sets DBUS_SESSION_BUS_ADDRESS to an address no library connects to or starts a
// bus for. Call it before any library starts a thread.
void settleSessionBus();

// The value set where no session bus runs.
inline constexpr const char* kNoSessionBus = "disabled:";

} // namespace plat::sys
