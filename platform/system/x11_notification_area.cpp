/*
 * Puts icons into the X system tray of the default screen and turns their X events into mouse
 * callbacks and tooltips. The constructor interns the atoms and watches the root window and the
 * current tray owner. add creates an icon window and asks that owner to dock it. pump drains
 * queued events into handle, which follows the owner's replacement or destruction, redraws icons,
 * maps buttons and tracks hover; after kTipDelayMs of hover, pump shows a tip window drawn from a
 * picture. X calls run inside XErrorTrap scopes, and several steps give up when trap.failed().
 */
#include "platform/system/x11_notification_area.h"
#include "platform/system/x_display_loss.h"
#include "platform/system/x_error_trap.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace plat::sys {

namespace {

// The value sent in data.l[1] of the opcode message that add sends to ask for docking.
constexpr long kSystemTrayRequestDock = 0;
// The mapped flag in _XEMBED_INFO, so the host shows the icon once docked; the word before it is
// the XEmbed version, 0.
constexpr long kXEmbedMapped = 1;
// Exposure and structure events drive redrawing and resizing; button, motion and crossing events
// drive clicks and hover.
constexpr long kIconEvents = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask
    | EnterWindowMask | LeaveWindowMask;

// A colour channel of a visual's pixel: where it sits and how many bits it has.
struct Channel {
    int shift = 0;
    int bits = 8;
    explicit Channel(unsigned long mask)
    {
        // A zero mask leaves shift 0 and 8 bits, so get and put then treat the channel as the
        // lowest byte.
        if (mask) {
            shift = std::countr_zero(mask);
            bits = std::popcount(mask);
        }
    }
    int get(unsigned long pixel) const
    {
        const unsigned long v = (pixel >> shift) & ((1ul << bits) - 1);
        // A channel wider than 8 bits keeps its top 8 bits; a narrower one is scaled to 0..255.
        // For a 5-bit channel, 31 gives 31*255/31 = 255 and 16 gives 16*255/31 = 131.
        return bits >= 8 ? int(v >> (bits - 8)) : int(v * 255 / ((1ul << bits) - 1));
    }
    unsigned long put(int value) const
    {
        // The inverse: into 5 bits, 255 gives 31 and 128 gives 128*31/255 = 15.
        const unsigned long v = bits >= 8 ? (unsigned long)value << (bits - 8) : (unsigned long)value * ((1ul << bits) - 1) / 255;
        return v << shift;
    }
};

struct PixelFormat {
    Channel red, green, blue;
    explicit PixelFormat(const XImage& image) : red(image.red_mask), green(image.green_mask), blue(image.blue_mask) {}
    // Colours are 0x00BBGGRR, with red in the low byte and blue in bits 16..23. toPixel ignores
    // the top byte, and toColor leaves it 0.
    uint32_t toColor(unsigned long pixel) const { return uint32_t(red.get(pixel)) | uint32_t(green.get(pixel)) << 8 | uint32_t(blue.get(pixel)) << 16; }
    unsigned long toPixel(uint32_t color) const { return red.put(int(color & 255)) | green.put(int((color >> 8) & 255)) | blue.put(int((color >> 16) & 255)); }
};

// An image in the screen's format, every pixel `fill`.
XImage* blankImage(Display* d, int width, int height, uint32_t fill)
{
    const int screen = DefaultScreen(d);
    Visual* visual = DefaultVisual(d, screen);
    // Four bytes a pixel, cleared to zero. The buffer then belongs to the image, and XDestroyImage
    // frees it with the image.
    char* data = static_cast<char*>(std::calloc(size_t(width) * size_t(height), 4));
    XImage* image = XCreateImage(d, visual, unsigned(DefaultDepth(d, screen)), ZPixmap, 0, data, unsigned(width), unsigned(height), 32, 0);
    if (!image) {
        std::free(data);
        return nullptr;
    }
    // The image takes the visual's channel masks, which PixelFormat reads to place each channel.
    image->red_mask = visual->red_mask;
    image->green_mask = visual->green_mask;
    image->blue_mask = visual->blue_mask;
    const PixelFormat format(*image);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            XPutPixel(image, x, y, format.toPixel(fill));
    return image;
}

// An image of the window's size to draw into: what the window shows now when it can be read
// (the tray's background, through the icon's parent-relative background), else `fill`.
XImage* windowImage(Display* d, Window w, int width, int height, uint32_t fill)
{
    // XGetImage returns null when the window's contents cannot be read; the blank image stands in
    // then.
    if (XImage* shown = XGetImage(d, w, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap))
        return shown;
    return blankImage(d, width, height, fill);
}

uint32_t blend(uint32_t back, uint32_t pixel)
{
    const uint32_t a = pixel >> 24;
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t f = (pixel >> shift) & 255, b = (back >> shift) & 255;
        // Blends each channel by alpha, with rounding: f = 255, b = 0, a = 128 gives (32640 + 127)
        // / 255 = 128.
        out |= ((f * a + b * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

// Draws `picture` into `image`, scaled to fit and centred, over what the image holds.
void drawFitted(XImage* image, const IconPixels& picture)
{
    const int w = image->width, h = image->height;
    if (picture.isEmpty() || w <= 0 || h <= 0)
        return;
    const PixelFormat format(*image);
    // The smaller ratio keeps the aspect: a 32x16 picture in a 24x24 icon scales by 0.75 to 24x12
    // and is placed at oy = 6.
    const double scale = std::min(double(w) / picture.width, double(h) / picture.height);
    const int dw = std::max(1, int(picture.width * scale + 0.5)), dh = std::max(1, int(picture.height * scale + 0.5));
    const int ox = (w - dw) / 2, oy = (h - dh) / 2;
    for (int y = 0; y < dh; ++y) {
        // Nearest-neighbour sampling; the min keeps the source row and column inside the picture.
        const int sy = std::min(picture.height - 1, y * picture.height / dh);
        for (int x = 0; x < dw; ++x) {
            const int sx = std::min(picture.width - 1, x * picture.width / dw);
            const uint32_t p = picture.pixels[size_t(sy) * size_t(picture.width) + size_t(sx)];
            const int px = ox + x, py = oy + y;
            if (px < 0 || py < 0 || px >= w || py >= h)
                continue;
            const uint32_t back = format.toColor(XGetPixel(image, px, py));
            XPutPixel(image, px, py, format.toPixel(blend(back, p)));
        }
    }
}

int windowsButton(unsigned int xButton)
{
    // X's first, second and third buttons become 1, 4 and 2. Any other button gives 0, which the
    // press and release cases ignore.
    switch (xButton) {
    case Button1: return 1;
    case Button2: return 4;
    case Button3: return 2;
    default: return 0; // the wheel and extra buttons
    }
}

} // namespace

std::unique_ptr<X11NotificationArea> X11NotificationArea::open(const char* displayName, std::string programName, std::string& error)
{
    Display* d = XOpenDisplay(displayName);
    if (!d) {
        // The message names the display that was tried: the argument, or else $DISPLAY, which
        // XOpenDisplay uses when given null.
        error = std::string("cannot open the X display ") + (displayName ? displayName : (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(none)"));
        return nullptr;
    }
    surviveXDisplayLoss(d);
    return std::unique_ptr<X11NotificationArea>(new X11NotificationArea(d, std::move(programName)));
}

X11NotificationArea::X11NotificationArea(Display* d, std::string programName) : m_display(d), m_programName(std::move(programName))
{
    m_screen = DefaultScreen(d);
    m_root = RootWindow(d, m_screen);
    // The tray selection is per screen, e.g. _NET_SYSTEM_TRAY_S0 on screen 0.
    const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(m_screen);
    m_selection = XInternAtom(d, selection.c_str(), False);
    m_opcode = XInternAtom(d, "_NET_SYSTEM_TRAY_OPCODE", False);
    m_manager = XInternAtom(d, "MANAGER", False);
    m_xembedInfo = XInternAtom(d, "_XEMBED_INFO", False);
    m_netWmName = XInternAtom(d, "_NET_WM_NAME", False);
    m_utf8String = XInternAtom(d, "UTF8_STRING", False);
    m_windowType = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    m_windowTypeTooltip = XInternAtom(d, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
    // A new tray host announces itself to the root window's structure listeners.
    XSelectInput(d, m_root, StructureNotifyMask);
    // Runs after the root window is watched, so a host that starts after this check is still
    // caught by its MANAGER message.
    findHost();
}

X11NotificationArea::~X11NotificationArea()
{
    {
        // The icon and tip windows are destroyed before XCloseDisplay ends the connection.
        XErrorTrap trap(m_display);
        for (auto& [id, icon] : m_icons)
            XDestroyWindow(m_display, icon.window);
        if (m_tip)
            XDestroyWindow(m_display, m_tip);
    }
    XCloseDisplay(m_display);
}

int X11NotificationArea::connectionNumber() const { return ConnectionNumber(m_display); }

unsigned long X11NotificationArea::iconWindow(IconId id) const
{
    auto it = m_icons.find(id);
    // Gives 0 for an unknown id.
    return it == m_icons.end() ? 0 : it->second.window;
}

void X11NotificationArea::findHost()
{
    XErrorTrap trap(m_display);
    // Held so the owner cannot go between the question and the watch on its window.
    XGrabServer(m_display);
    // None means no tray runs. m_owner then becomes 0, and add refuses icons until a MANAGER
    // message arrives.
    const Window owner = XGetSelectionOwner(m_display, m_selection);
    if (owner != None)
        XSelectInput(m_display, owner, StructureNotifyMask);
    XUngrabServer(m_display);
    // If the owner went away before the watch was set, the trap has failed and no host is assumed.
    m_owner = trap.failed() ? 0 : owner;
}

void X11NotificationArea::hostChanged(unsigned long owner)
{
    // A MANAGER message for the host already known changes nothing, and its icons stay.
    if (owner == m_owner)
        return;
    // Icons docked in a host that was replaced are not shown by the new one.
    dropIcons();
    {
        XErrorTrap trap(m_display);
        XSelectInput(m_display, owner, StructureNotifyMask);
        m_owner = trap.failed() ? 0 : owner;
    }
    // The created handler lets the caller add its icons again, now to the new host.
    if (m_owner && m_handlers.created)
        m_handlers.created();
}

void X11NotificationArea::dropIcons()
{
    // Ends the hover first, so a shown tip of a dropped icon is unmapped.
    endHover();
    XErrorTrap trap(m_display);
    for (auto& [id, icon] : m_icons)
        XDestroyWindow(m_display, icon.window);
    m_icons.clear();
}

void X11NotificationArea::setName(unsigned long window, const std::string& utf8)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    XChangeProperty(m_display, window, m_netWmName, m_utf8String, 8, PropModeReplace, bytes, int(utf8.size()));
    // WM_NAME gets the same UTF-8 bytes, typed UTF8_STRING.
    XChangeProperty(m_display, window, XA_WM_NAME, m_utf8String, 8, PropModeReplace, bytes, int(utf8.size()));
}

bool X11NotificationArea::add(IconId id, const IconPixels& picture, const std::string& tipUtf8, const IconPixels& tipPicture)
{
    // With no host, or an id already in use, nothing is created.
    if (!m_owner || m_icons.count(id))
        return false;
    XErrorTrap trap(m_display);
    Icon icon;
    icon.picture = picture;
    icon.tip = tipUtf8;
    icon.tipPicture = tipPicture;
    // Each side of the window is clamped to 16..64 pixels; drawIcon scales the picture to fit it.
    icon.width = std::clamp(picture.width, 16, 64);
    icon.height = std::clamp(picture.height, 16, 64);

    XSetWindowAttributes attributes{};
    attributes.background_pixmap = ParentRelative;
    attributes.event_mask = kIconEvents;
    // Created as a child of the root; the host takes it into its own window when it docks the
    // icon.
    const Window w = XCreateWindow(m_display, m_root, 0, 0, unsigned(icon.width), unsigned(icon.height), 0, CopyFromParent, InputOutput,
        CopyFromParent, CWBackPixmap | CWEventMask, &attributes);
    icon.window = w;
    const long info[2] = {0, kXEmbedMapped};
    XChangeProperty(m_display, w, m_xembedInfo, m_xembedInfo, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(info), 2);
    setName(w, tipUtf8);
    // The tray host's socket asks the size it gives the icon from the size hints.
    XSizeHints* hints = XAllocSizeHints();
    if (hints) {
        hints->flags = PMinSize | PBaseSize;
        hints->min_width = hints->base_width = icon.width;
        hints->min_height = hints->base_height = icon.height;
        XSetWMNormalHints(m_display, w, hints);
        XFree(hints);
    }
    // X names the instance in lower case and its class with a capital ("ball", "Ball").
    std::string resName = m_programName, resClass = m_programName;
    if (!resClass.empty())
        resClass[0] = char(std::toupper(static_cast<unsigned char>(resClass[0])));
    // XClassHint takes char*, hence data() on local copies.
    XClassHint hint{resName.data(), resClass.data()};
    XSetClassHint(m_display, w, &hint);

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = m_owner;
    request.xclient.message_type = m_opcode;
    request.xclient.format = 32;
    // The dock request names its time, the opcode and the icon window, in that order.
    request.xclient.data.l[0] = CurrentTime;
    request.xclient.data.l[1] = kSystemTrayRequestDock;
    request.xclient.data.l[2] = long(w);
    XSendEvent(m_display, m_owner, False, NoEventMask, &request);
    // An error in any call above destroys the new window and returns false, leaving m_icons
    // unchanged.
    if (trap.failed()) {
        XDestroyWindow(m_display, w);
        return false;
    }
    m_icons.emplace(id, std::move(icon));
    return true;
}

bool X11NotificationArea::remove(IconId id)
{
    auto it = m_icons.find(id);
    if (it == m_icons.end())
        return false;
    // Removing the hovered icon hides its tip first.
    if (m_hovering && m_hoverId == id)
        endHover();
    XErrorTrap trap(m_display);
    XDestroyWindow(m_display, it->second.window);
    m_icons.erase(it);
    return true;
}

X11NotificationArea::Icon* X11NotificationArea::iconOfWindow(unsigned long window, IconId* id)
{
    // Linear search through the icons for the one whose window matches.
    for (auto& [key, icon] : m_icons)
        if (icon.window == window) {
            if (id)
                *id = key;
            return &icon;
        }
    return nullptr;
}

void X11NotificationArea::pump()
{
    {
        XErrorTrap trap(m_display);
        // Handles only events already pending, so pump returns once the queue is empty.
        while (XPending(m_display) > 0) {
            XEvent e;
            XNextEvent(m_display, &e);
            handle(&e);
        }
    }
    // The tip is checked here rather than in an event, so it appears after the delay even if the
    // pointer stays still.
    if (m_hovering && !m_tipShown && Clock::now() - m_hoverSince >= std::chrono::milliseconds(kTipDelayMs))
        showTip();
}

void X11NotificationArea::handle(void* raw)
{
    XEvent& e = *static_cast<XEvent*>(raw);
    IconId id = 0;
    switch (e.type) {
    case ClientMessage:
        // For a MANAGER message on the root window, l[1] is the selection and l[2] is the new
        // owner window.
        if (e.xclient.window == m_root && e.xclient.message_type == m_manager && Atom(e.xclient.data.l[1]) == m_selection)
            hostChanged(Window(e.xclient.data.l[2]));
        break;
    case DestroyNotify:
        // Once the host is gone, its icons are dropped, and with m_owner at 0 add refuses new ones
        // until a new MANAGER message.
        if (m_owner && e.xdestroywindow.window == m_owner) {
            m_owner = 0;
            dropIcons();
        }
        break;
    case ConfigureNotify:
        if (Icon* icon = iconOfWindow(e.xconfigure.window)) {
            // Redraws only on a real size change; the new size becomes the size of drawIcon's
            // image.
            if (icon->width != e.xconfigure.width || icon->height != e.xconfigure.height) {
                icon->width = e.xconfigure.width;
                icon->height = e.xconfigure.height;
                drawIcon(*icon);
            }
        }
        break;
    case Expose:
        // A nonzero count means more Expose events follow for the window, so it is redrawn once,
        // at the last.
        if (e.xexpose.count != 0)
            break;
        if (Icon* icon = iconOfWindow(e.xexpose.window))
            drawIcon(*icon);
        else if (m_tip && e.xexpose.window == m_tip)
            drawTip();
        break;
    case ButtonPress:
        if (Icon* icon = iconOfWindow(e.xbutton.window, &id)) {
            const int button = windowsButton(e.xbutton.button);
            if (!button)
                break;
            endHover();
            // X has no double clicks: the second press of a button within the time is one.
            const bool second = icon->lastPressButton == button && icon->lastPressTime != 0
                && e.xbutton.time - icon->lastPressTime <= (unsigned long)kDoubleClickMs;
            // A double click clears the record, so a third press starts over as Down.
            if (second) {
                icon->lastPressButton = 0;
                icon->lastPressTime = 0;
            } else {
                icon->lastPressButton = button;
                // 0 means no press is recorded, so a press at server time 0 is stored as 1.
                icon->lastPressTime = std::max<unsigned long>(1, e.xbutton.time);
            }
            mouse(id, second ? Mouse::DoubleClick : Mouse::Down, button);
        }
        break;
    case ButtonRelease:
        if (iconOfWindow(e.xbutton.window, &id)) {
            if (const int button = windowsButton(e.xbutton.button))
                mouse(id, Mouse::Up, button);
        }
        break;
    case MotionNotify:
        if (iconOfWindow(e.xmotion.window, &id)) {
            // While the tip of this icon is shown, motion leaves the hover as it is, so the tip
            // stays put; otherwise the pointer position used to place the tip is updated.
            if (!m_hovering || m_hoverId != id || !m_tipShown)
                startHover(id, e.xmotion.x_root, e.xmotion.y_root);
            mouse(id, Mouse::Move, 0);
        }
        break;
    case EnterNotify:
        if (iconOfWindow(e.xcrossing.window, &id))
            startHover(id, e.xcrossing.x_root, e.xcrossing.y_root);
        break;
    case LeaveNotify:
        // Leaving any other icon does not end the hover.
        if (iconOfWindow(e.xcrossing.window, &id) && m_hovering && m_hoverId == id)
            endHover();
        break;
    default:
        break;
    }
}

void X11NotificationArea::mouse(IconId id, Mouse kind, int button)
{
    if (m_handlers.mouse)
        m_handlers.mouse(id, kind, button);
}

void X11NotificationArea::drawIcon(Icon& icon)
{
    if (icon.width <= 0 || icon.height <= 0)
        return;
    XErrorTrap trap(m_display);
    // Clearing first makes the window show its parent-relative background, which windowImage then
    // reads back to draw over; 0xD4D0C8 is the fill when it cannot be read.
    XClearWindow(m_display, icon.window);
    XImage* image = windowImage(m_display, icon.window, icon.width, icon.height, 0xD4D0C8);
    if (!image)
        return;
    drawFitted(image, icon.picture);
    XPutImage(m_display, icon.window, DefaultGC(m_display, m_screen), image, 0, 0, 0, 0, unsigned(icon.width), unsigned(icon.height));
    XDestroyImage(image);
}

// --- the tip ---

void X11NotificationArea::startHover(IconId id, int rootX, int rootY)
{
    // The hover timer restarts only for a new icon; moving within one icon keeps counting.
    if (!m_hovering || m_hoverId != id)
        m_hoverSince = Clock::now();
    m_hovering = true;
    m_hoverId = id;
    m_pointerX = rootX;
    m_pointerY = rootY;
}

void X11NotificationArea::endHover()
{
    m_hovering = false;
    if (m_tipShown && m_tip) {
        XErrorTrap trap(m_display);
        XUnmapWindow(m_display, m_tip);
    }
    m_tipShown = false;
}

void X11NotificationArea::showTip()
{
    auto it = m_icons.find(m_hoverId);
    // An icon without a tip picture gets no tip; its tip text is used only as a window name.
    if (it == m_icons.end() || it->second.tipPicture.isEmpty())
        return;
    // The picture is kept in a member so that drawTip can redraw it on Expose.
    m_tipPicture = it->second.tipPicture;
    XErrorTrap trap(m_display);
    const int screenW = DisplayWidth(m_display, m_screen), screenH = DisplayHeight(m_display, m_screen);
    const int w = m_tipPicture.width, h = m_tipPicture.height;
    // Below and right of the pointer; above or left of it where the screen ends.
    int x = m_pointerX + 12, y = m_pointerY + 20;
    // A 200-pixel-wide tip with the pointer at x 1900 on a 1920-pixel screen would reach 2112, so
    // x becomes 1720.
    if (x + w > screenW)
        x = std::max(0, screenW - w);
    if (y + h > screenH)
        y = std::max(0, m_pointerY - h - 4);
    if (!m_tip) {
        XSetWindowAttributes attributes{};
        // override_redirect keeps the window manager from placing or framing the tip.
        attributes.override_redirect = True;
        attributes.event_mask = ExposureMask;
        attributes.background_pixel = WhitePixel(m_display, m_screen);
        m_tip = XCreateWindow(m_display, m_root, x, y, unsigned(w), unsigned(h), 0, CopyFromParent, InputOutput, CopyFromParent,
            CWOverrideRedirect | CWEventMask | CWBackPixel, &attributes);
        const long type = long(m_windowTypeTooltip);
        XChangeProperty(m_display, m_tip, m_windowType, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&type), 1);
    } else {
        // The one tip window is reused for every icon, moved and resized each time.
        XMoveResizeWindow(m_display, m_tip, x, y, unsigned(w), unsigned(h));
    }
    setName(m_tip, it->second.tip);
    XMapRaised(m_display, m_tip);
    m_tipShown = true;
    // Drawn right away; later Expose events redraw it too.
    drawTip();
}

void X11NotificationArea::drawTip()
{
    if (!m_tip || !m_tipShown || m_tipPicture.isEmpty())
        return;
    XErrorTrap trap(m_display);
    const int w = m_tipPicture.width, h = m_tipPicture.height;
    XImage* out = blankImage(m_display, w, h, 0);
    if (!out)
        return;
    const PixelFormat format(*out);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            XPutPixel(out, x, y, format.toPixel(m_tipPicture.pixels[size_t(y) * size_t(w) + size_t(x)] & 0x00FFFFFFu));
    XPutImage(m_display, m_tip, DefaultGC(m_display, m_screen), out, 0, 0, 0, 0, unsigned(w), unsigned(h));
    XDestroyImage(out);
}

} // namespace plat::sys
