#pragma once

struct _XDisplay;

namespace plat::sys {

// Catches the X errors of one connection while it lives, so a request that meets a window that
// has gone (or a request the server refuses) makes the call fail instead of ending the program.
// Errors of other connections go to the handler that was there before. Traps nest; the
// outermost one installs the handler.
class XErrorTrap {
public:
    explicit XErrorTrap(_XDisplay* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Whether a request failed since the trap was set or since the last call.
    bool failed();

private:
    _XDisplay* m_display;
    unsigned m_errorsBefore = 0;
};

} // namespace plat::sys
