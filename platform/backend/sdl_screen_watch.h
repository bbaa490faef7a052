#pragma once
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace plat::backend {

// Tells when the X screen the window lies on changes: its size (a new display mode, from this
// program or any other), or its outputs (one switched on or off, moved, given another mode).
// Elsewhere it tells nothing.
class SdlScreenWatch {
public:
    // Starts watching the screen of `window`'s display.
    explicit SdlScreenWatch(SDL_Window* window);

    // Whether `event` reports such a change.
    bool changed(const SDL_Event& event) const;

private:
    unsigned long m_root = 0;
    std::optional<int> m_randrEventBase;
};

} // namespace plat::backend
