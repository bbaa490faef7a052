/*
 * Through an X connection of its own, reads and changes the mode of the primary output with XRandR
 * 1.2 or later. Each query fetches fresh screen resources and frees them through the unique_ptr
 * deleters below. changeMode picks a mode of the asked size, works out which neighbouring outputs
 * must shift and what screen size then holds them all, then, under a server grab, grows the
 * screen, sets the CRTC, moves the neighbours and shrinks the screen, checking each step with an
 * XErrorTrap. The object owns the connection and closes it when destroyed.
 */
#include "platform/system/xrandr_display_modes.h"
#include "platform/system/x_display_loss.h"
#include "platform/system/x_error_trap.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cmath>

namespace plat::sys {

namespace {

struct ResourcesDeleter {
    void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct OutputDeleter {
    void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
};
struct CrtcDeleter {
    void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesDeleter>;
using OutputInfo = std::unique_ptr<XRROutputInfo, OutputDeleter>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, CrtcDeleter>;

// Linear search of the resources' mode list by id; an id that is not in the list gives null.
const XRRModeInfo* findMode(const XRRScreenResources* resources, RRMode id)
{
    for (int i = 0; i < resources->nmode; ++i) {
        if (resources->modes[i].id == id)
            return &resources->modes[i];
    }
    return nullptr;
}

// Refresh rate in Hz is dot clock / (hTotal × vTotal), e.g. 148500000 / (2200 × 1125) = 60; a zero
// total gives 0 instead of a division by zero.
double refreshRate(const XRRModeInfo& mode)
{
    if (mode.hTotal == 0 || mode.vTotal == 0)
        return 0;
    return double(mode.dotClock) / (double(mode.hTotal) * double(mode.vTotal));
}

// A CRTC turned by 90 or 270 degrees lays the mode's width down as its height.
bool isSideways(Rotation rotation) { return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

class XrandrDisplayModes final : public DisplayModes {
public:
    explicit XrandrDisplayModes(Display* display)
        : m_display(display)
        , m_root(DefaultRootWindow(display))
    {
    }
    ~XrandrDisplayModes() override { XCloseDisplay(m_display); }

    // Falls back to the root window's size when there is no primary output, it has no CRTC, or
    // that CRTC shows no mode.
    DisplaySize screenSize() const override
    {
        Resources resources(XRRGetScreenResourcesCurrent(m_display, m_root));
        if (resources) {
            RROutput output = primaryOutput(resources.get());
            if (output) {
                OutputInfo info(XRRGetOutputInfo(m_display, resources.get(), output));
                if (info && info->crtc) {
                    CrtcInfo crtc(XRRGetCrtcInfo(m_display, resources.get(), info->crtc));
                    if (crtc && crtc->mode)
                        return { int(crtc->width), int(crtc->height) };
                }
            }
        }
        return currentScreen();
    }

    // Distinct sizes among the primary output's modes, in the output's order, so modes that differ
    // only in refresh rate appear once; missing resources, output or info give an empty list.
    std::vector<DisplaySize> modes() const override
    {
        std::vector<DisplaySize> sizes;
        Resources resources(XRRGetScreenResourcesCurrent(m_display, m_root));
        if (!resources)
            return sizes;
        RROutput output = primaryOutput(resources.get());
        if (!output)
            return sizes;
        OutputInfo info(XRRGetOutputInfo(m_display, resources.get(), output));
        if (!info)
            return sizes;
        for (int i = 0; i < info->nmode; ++i) {
            const XRRModeInfo* mode = findMode(resources.get(), info->modes[i]);
            if (!mode)
                continue;
            DisplaySize size { int(mode->width), int(mode->height) };
            if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
                sizes.push_back(size);
        }
        return sizes;
    }

    bool changeMode(DisplaySize size) override
    {
        if (size.width <= 0 || size.height <= 0)
            return false;
        Resources resources(XRRGetScreenResourcesCurrent(m_display, m_root));
        if (!resources)
            return false;
        RROutput output = primaryOutput(resources.get());
        if (!output)
            return false;
        OutputInfo info(XRRGetOutputInfo(m_display, resources.get(), output));
        if (!info || !info->crtc)
            return false;
        CrtcInfo crtc(XRRGetCrtcInfo(m_display, resources.get(), info->crtc));
        if (!crtc)
            return false;

        // A zero mode means the output has no mode of that size; the current mode itself succeeds
        // without sending any request.
        RRMode mode = chooseMode(resources.get(), info.get(), crtc.get(), size);
        if (!mode)
            return false;
        if (mode == crtc->mode)
            return true;

        // The asked size is in mode terms; on the screen a sideways output takes it turned, e.g.
        // 1920x1080 rotated by 90 occupies 1080x1920, and neighbours and the screen are planned in
        // those terms.
        const DisplaySize outputSize = isSideways(crtc->rotation) ? DisplaySize { size.height, size.width } : size;
        const std::vector<Move> moves = neighbourMoves(resources.get(), info->crtc, crtc.get(), outputSize);
        DisplaySize oldScreen = currentScreen();
        DisplaySize newScreen = screenAfter(resources.get(), info->crtc, crtc.get(), outputSize, moves);
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        // The server refuses a screen outside its range, so the planned size is clamped to it; if
        // the range cannot be read, the size stays unclamped.
        if (XRRGetScreenSizeRange(m_display, m_root, &minWidth, &minHeight, &maxWidth, &maxHeight)) {
            newScreen.width = std::clamp(newScreen.width, minWidth, maxWidth);
            newScreen.height = std::clamp(newScreen.height, minHeight, maxHeight);
        }

        // The grab keeps other clients from seeing or changing the layout between the steps below.
        XGrabServer(m_display);
        XErrorTrap trap(m_display);
        // Grow the screen first when the output gets bigger, shrink it last when it gets smaller:
        // an output may never reach past the screen.
        DisplaySize grown { std::max(oldScreen.width, newScreen.width), std::max(oldScreen.height, newScreen.height) };
        bool ok = true;
        // E.g. old screen 1920x1080, new 2560x1080: grown is 2560x1080 and is set before the CRTC
        // takes the bigger mode.
        if (grown != oldScreen) {
            setScreen(grown);
            ok = !trap.failed();
        }
        if (ok) {
            Status status = XRRSetCrtcConfig(m_display, resources.get(), info->crtc, CurrentTime, crtc->x, crtc->y,
                mode, crtc->rotation, crtc->outputs, crtc->noutput);
            // Both the returned status and any X error caught by the trap count as failure.
            ok = status == RRSetConfigSuccess && !trap.failed();
        }
        // Neighbours move in order; the first failure stops the rest.
        for (const Move& move : moves) {
            if (!ok)
                break;
            Status status = XRRSetCrtcConfig(m_display, resources.get(), move.crtc, CurrentTime, move.x, move.y,
                move.info->mode, move.info->rotation, move.info->outputs, move.info->noutput);
            ok = status == RRSetConfigSuccess && !trap.failed();
        }
        // E.g. old 2560x1440, new 1920x1080: grown stayed 2560x1440, and the screen shrinks only
        // now that nothing reaches past 1920x1080.
        if (ok && newScreen != grown) {
            setScreen(newScreen);
            trap.failed(); // a screen left larger than needed is harmless
        }
        // On failure only the screen size is put back, and only if a step had changed it.
        if (!ok && currentScreen() != oldScreen) {
            setScreen(oldScreen);
            trap.failed();
        }
        XUngrabServer(m_display);
        // Flushes the ungrab and everything before it to the server before the result is reported.
        XSync(m_display, False);
        return ok;
    }

private:
    // XRandR's designated primary output, else the first connected output that drives a CRTC, else
    // 0.
    RROutput primaryOutput(XRRScreenResources* resources) const
    {
        RROutput primary = XRRGetOutputPrimary(m_display, m_root);
        if (primary)
            return primary;
        for (int i = 0; i < resources->noutput; ++i) {
            OutputInfo info(XRRGetOutputInfo(m_display, resources, resources->outputs[i]));
            if (info && info->connection == RR_Connected && info->crtc)
                return resources->outputs[i];
        }
        return 0;
    }

    // Of the output's modes of that size, the one with the current refresh rate, else the fastest.
    static RRMode chooseMode(XRRScreenResources* resources, XRROutputInfo* info, XRRCrtcInfo* crtc, DisplaySize size)
    {
        // When the current CRTC has no known mode, currentRate stays 0.
        const XRRModeInfo* current = findMode(resources, crtc->mode);
        double currentRate = current ? refreshRate(*current) : 0;
        RRMode best = 0;
        double bestScore = -1;
        for (int i = 0; i < info->nmode; ++i) {
            const XRRModeInfo* mode = findMode(resources, info->modes[i]);
            if (!mode || int(mode->width) != size.width || int(mode->height) != size.height)
                continue;
            if (mode->id == crtc->mode)
                return mode->id;
            double rate = refreshRate(*mode);
            // Modes within 0.5 Hz of the current rate score 1e9 and beat any rate; e.g. at 60 Hz,
            // a 59.95 Hz mode wins over a 144 Hz one, and without such a mode the fastest wins.
            double score = std::abs(rate - currentRate) < 0.5 ? 1e9 : rate;
            if (score > bestScore) {
                bestScore = score;
                best = mode->id;
            }
        }
        return best;
    }

    // Each CRTC that shows an output, but the changed one, with what XRandR tells of it.
    template <class Visit>
    void forOtherActiveCrtcs(XRRScreenResources* resources, RRCrtc changed, Visit visit) const
    {
        // CRTCs with mode 0 show nothing and are skipped.
        for (int i = 0; i < resources->ncrtc; ++i) {
            if (resources->crtcs[i] == changed)
                continue;
            CrtcInfo other(XRRGetCrtcInfo(m_display, resources, resources->crtcs[i]));
            if (other && other->mode)
                visit(resources->crtcs[i], other);
        }
    }

    // Another output that moves with the changed one, to where it goes.
    struct Move {
        RRCrtc crtc = 0;
        // Owns the CRTC's info; its mode, rotation and outputs are sent back unchanged at the new
        // position.
        CrtcInfo info;
        int x = 0, y = 0;
    };

    // The outputs that lie against the changed one's right or bottom edge keep lying against it
    // (a projector beside the laptop's screen): each moves by what the changed one grows or
    // shrinks, so that it neither comes to overlap it nor to stand off from it.
    std::vector<Move> neighbourMoves(XRRScreenResources* resources, RRCrtc changed, XRRCrtcInfo* crtc, DisplaySize newSize) const
    {
        // True when the half-open spans [a, a+aLength) and [b, b+bLength) share a point.
        auto overlap = [](int a, unsigned aLength, int b, unsigned bLength) { return a < b + int(bLength) && b < a + int(aLength); };
        // Growth in screen terms; negative when the output shrinks.
        const int dx = newSize.width - int(crtc->width), dy = newSize.height - int(crtc->height);
        std::vector<Move> moves;
        forOtherActiveCrtcs(resources, changed, [&](RRCrtc id, CrtcInfo& other) {
            // Right neighbour: its left edge sits on the changed output's right edge and their
            // vertical spans meet. E.g. a laptop at 0,0 going from 1920x1080 to 1280x720 gives dx
            // = -640, and a projector at x = 1920 moves to 1280.
            const bool right = other->x == crtc->x + int(crtc->width) && overlap(other->y, other->height, crtc->y, crtc->height);
            const bool below = other->y == crtc->y + int(crtc->height) && overlap(other->x, other->width, crtc->x, crtc->width);
            if ((right && dx) || (below && dy)) {
                // Positions are clamped at 0 so no output is placed above or left of the screen.
                const int x = std::max(0, other->x + (right ? dx : 0)), y = std::max(0, other->y + (below ? dy : 0));
                // The info moves into the Move; the visitor gets nothing more from it.
                moves.push_back({ id, std::move(other), x, y });
            }
        });
        return moves;
    }

    // The screen that holds every active output once this one has the new size (`size`, as it
    // lies on the screen) and its neighbours have moved.
    DisplaySize screenAfter(XRRScreenResources* resources, RRCrtc changed, XRRCrtcInfo* crtc, DisplaySize size,
        const std::vector<Move>& moves) const
    {
        // The extent starts at the changed output's new far corner; the screen always begins at
        // 0,0.
        DisplaySize extent { crtc->x + size.width, crtc->y + size.height };
        forOtherActiveCrtcs(resources, changed, [&](RRCrtc id, CrtcInfo& other) {
            int x = other->x, y = other->y;
            // A neighbour that moves counts at its new position, not its current one.
            for (const Move& move : moves)
                if (move.crtc == id)
                    x = move.x, y = move.y;
            extent.width = std::max(extent.width, x + int(other->width));
            extent.height = std::max(extent.height, y + int(other->height));
        });
        return extent;
    }

    // The root window follows the screen size; Xlib's DisplayWidth/Height keep the size at connection time.
    DisplaySize currentScreen() const
    {
        Window root;
        int x, y;
        unsigned width = 0, height = 0, border, depth;
        // If the root's geometry cannot be read, falls back to the size known at connection time.
        if (!XGetGeometry(m_display, m_root, &root, &x, &y, &width, &height, &border, &depth))
            return { DisplayWidth(m_display, DefaultScreen(m_display)), DisplayHeight(m_display, DefaultScreen(m_display)) };
        return { int(width), int(height) };
    }

    void setScreen(DisplaySize size)
    {
        // Keep the physical size in step so the dots per inch stay the same.
        int screen = DefaultScreen(m_display);
        // Millimetres per pixel from the connection-time size, e.g. 508 mm over 1920 px is about
        // 0.2646, so a 2560 px screen is given 677 mm; max(1, …) avoids a division by zero or a
        // zero size.
        double mmPerPixelX = double(DisplayWidthMM(m_display, screen)) / std::max(1, DisplayWidth(m_display, screen));
        double mmPerPixelY = double(DisplayHeightMM(m_display, screen)) / std::max(1, DisplayHeight(m_display, screen));
        XRRSetScreenSize(m_display, m_root, size.width, size.height, std::max(1, int(size.width * mmPerPixelX + 0.5)),
            std::max(1, int(size.height * mmPerPixelY + 0.5)));
    }

    Display* m_display;
    Window m_root;
};

} // namespace

std::unique_ptr<DisplayModes> openXrandrDisplayModes(const char* displayName)
{
    // The connection is separate from any other the program has, and is owned by the returned
    // object.
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // XRandR 1.2 is required, since the CRTC and output calls used here come with it; otherwise
    // the connection is closed and null returned.
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor)
        || major < 1 || (major == 1 && minor < 2)) {
        XCloseDisplay(display);
        return nullptr;
    }
    // A lost server then no longer ends the program through this connection.
    surviveXDisplayLoss(display);
    return std::make_unique<XrandrDisplayModes>(display);
}

} // namespace plat::sys
