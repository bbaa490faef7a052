/*
 * Keeps the window tree and the screen bookkeeping around it, with at most one system living at a
 * time and reachable through current(). Windows live in a map keyed by handle. Top-level and child
 * handle lists give the z-order from back to front, and each rect is relative to its parent.
 * Messages go straight to a window's procedure through send, or wait in one queue with tasks and
 * input events. Changes to what is shown call markDirty before and after, so that both the old and
 * the new screen area join the dirty list for the next composition.
 */
#include "platform/window/window_system.h"
#include "platform/window/default_proc.h"
#include "platform/gfx/pixel_bounds.h"
#include "platform/system/utf8.h"
#include <algorithm>
#include <stdexcept>

namespace plat::win {

static WindowSystem* s_current = nullptr;

WindowSystem* WindowSystem::current() { return s_current; }

WindowSystem::WindowSystem(BackendPort& backend, gfx::Size screen)
    : m_backend(backend)
    , m_screen(screen.width, screen.height, 0xFF000000u)
{
    // The check comes before s_current is set, so a second system throws and leaves the first one
    // registered.
    if (s_current)
        throw std::logic_error("only one window system runs at a time");
    s_current = this;
    // The whole screen starts dirty, so the first composition draws all of it.
    m_dirty.push_back(m_screen.rect());
}

WindowSystem::~WindowSystem()
{
    // Destroy what is left so owners see WM_DESTROY while the system still stands.
    while (!m_topLevels.empty())
        destroy(m_topLevels.back());
    s_current = nullptr;
}

Window* WindowSystem::get(HWND hwnd)
{
    auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : &it->second;
}

const Window* WindowSystem::get(HWND hwnd) const
{
    auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : &it->second;
}

std::vector<HWND>& WindowSystem::siblingsOf(HWND hwnd)
{
    Window* w = get(hwnd);
    // A child's siblings are its parent's children; a top-level window, or an unknown handle, gets
    // the top-level list.
    if (w && w->parent)
        return get(w->parent)->children;
    return m_topLevels;
}

HWND WindowSystem::create(const std::string& className, HWND parent, const gfx::Rect& asked, bool visible, WndProc proc)
{
    const gfx::Rect rect = gfx::boundedWindowRect(asked);
    if (parent && !get(parent))
        return 0;
    // Handles come from an increasing counter, so a destroyed window's handle is not handed out
    // again by this system.
    HWND h = m_nextHandle++;
    Window& w = m_windows[h];
    w.handle = h;
    w.parent = parent;
    w.className = className;
    w.rect = rect;
    w.visible = visible;
    w.proc = std::move(proc);
    w.image = gfx::Surface(rect.width(), rect.height(), 0xFF000000u);
    if (parent)
        get(parent)->children.push_back(h);
    else
        m_topLevels.push_back(h);
    // WM_CREATE is sent only after the window is in the map and in its parent's list, so its
    // procedure can already use the handle.
    send(h, WM_CREATE, 0, 0);
    if (visible)
        markDirty(h);
    return h;
}

void WindowSystem::destroyTree(HWND hwnd)
{
    Window* w = get(hwnd);
    if (!w)
        return;
    // Setting the flag first makes a destroy() called from a WM_DESTROY handler return at once. A
    // parent gets WM_DESTROY before its children.
    w->destroying = true;
    send(hwnd, WM_DESTROY, 0, 0);
    // The children are copied because handlers run during the loop and may change the list.
    std::vector<HWND> kids = get(hwnd)->children;
    for (HWND c : kids)
        destroyTree(c);
    m_timers.killAllOf(hwnd);
    if (m_focus == hwnd)
        m_focus = 0;
    if (m_capture == hwnd) {
        m_capture = 0;
        m_implicitCapture = false;
    }
    if (m_tracking.hwnd == hwnd)
        m_tracking = {};
    if (m_active == hwnd)
        m_active = 0;
    if (m_lastClick.hwnd == hwnd)
        m_lastClick = {};
    // Once the handle is erased from the map, get() fails for every child still listed under it.
    m_windows.erase(hwnd);
}

void WindowSystem::destroy(HWND hwnd)
{
    Window* w = get(hwnd);
    if (!w || w->destroying)
        return;
    // This marks the area dirty while the window is still in the map and counts as visible; after
    // destroyTree, isVisible is false.
    markDirty(hwnd);
    std::erase(siblingsOf(hwnd), hwnd);
    destroyTree(hwnd);
    // When the active window went, the front-most visible top-level takes over; m_active stays 0
    // when none is visible.
    if (!m_active && !m_topLevels.empty()) {
        for (auto it = m_topLevels.rbegin(); it != m_topLevels.rend(); ++it)
            if (isVisible(*it)) {
                m_active = *it;
                break;
            }
    }
}

void WindowSystem::setParent(HWND hwnd, HWND parent)
{
    Window* w = get(hwnd);
    // isAncestor counts the window itself, so this refuses a parent inside the window's own
    // subtree, which would make a cycle.
    if (!w || (parent && (!get(parent) || isAncestor(hwnd, parent) || parent == hwnd)))
        return;
    markDirty(hwnd);
    std::erase(siblingsOf(hwnd), hwnd);
    w->parent = parent;
    // The window joins its new siblings at the front of the z-order.
    if (parent)
        get(parent)->children.push_back(hwnd);
    else
        m_topLevels.push_back(hwnd);
    markDirty(hwnd);
}

void WindowSystem::move(HWND hwnd, const gfx::Rect& asked)
{
    const gfx::Rect rect = gfx::boundedWindowRect(asked);
    Window* w = get(hwnd);
    if (!w)
        return;
    // Moving (10,10)-(110,60) to (20,10)-(120,60) is a move only: WM_MOVE is sent, no WM_SIZE, and
    // the image keeps its size.
    bool moved = rect.left != w->rect.left || rect.top != w->rect.top;
    bool sized = rect.width() != w->rect.width() || rect.height() != w->rect.height();
    if (!moved && !sized)
        return;
    markDirty(hwnd);
    w->rect = rect;
    if (sized)
        w->image.resize(rect.width(), rect.height(), 0xFF000000u);
    markDirty(hwnd);
    // Both messages go after the rect is updated, so handlers see the new one; WM_MOVE carries the
    // parent-relative position.
    if (moved)
        send(hwnd, WM_MOVE, 0, makeLParam(rect.left, rect.top));
    if (sized)
        send(hwnd, WM_SIZE, 0, makeLParam(rect.width(), rect.height()));
}

void WindowSystem::show(HWND hwnd, bool visible)
{
    Window* w = get(hwnd);
    if (!w || w->visible == visible)
        return;
    markDirty(hwnd); // while still visible, when hiding
    w->visible = visible;
    markDirty(hwnd);
    send(hwnd, WM_SHOWWINDOW, visible ? 1 : 0, 0);
    if (!visible) {
        // Hiding the focused or capturing window, or one of its ancestors, takes the focus or
        // capture away too.
        if (m_focus && isAncestor(hwnd, m_focus))
            setFocus(0);
        if (m_capture && isAncestor(hwnd, m_capture))
            releaseCapture();
    } else if (!w->parent) {
        // Showing a top-level window makes it active without moving the keyboard focus.
        m_active = hwnd;
    }
}

bool WindowSystem::isVisible(HWND hwnd) const
{
    // A window is visible only when it and each of its ancestors are; an unknown handle gives
    // false.
    for (const Window* w = get(hwnd); w; w = w->parent ? get(w->parent) : nullptr)
        if (!w->visible)
            return false;
    return get(hwnd) != nullptr;
}

void WindowSystem::enable(HWND hwnd, bool enabled)
{
    Window* w = get(hwnd);
    if (!w || w->enabled == enabled)
        return;
    w->enabled = enabled;
    if (!enabled) {
        if (m_focus && isAncestor(hwnd, m_focus))
            setFocus(0);
        if (m_capture && isAncestor(hwnd, m_capture))
            releaseCapture();
    }
    // WM_ENABLE is sent only after the focus and capture have been given up.
    send(hwnd, WM_ENABLE, enabled ? 1 : 0, 0);
}

bool WindowSystem::isEnabled(HWND hwnd) const
{
    for (const Window* w = get(hwnd); w; w = w->parent ? get(w->parent) : nullptr)
        if (!w->enabled)
            return false;
    return get(hwnd) != nullptr;
}

void WindowSystem::bringToTop(HWND hwnd)
{
    if (!get(hwnd))
        return;
    auto& sibs = siblingsOf(hwnd);
    std::erase(sibs, hwnd);
    // The back of the list is the top of the z-order, since hitTest walks it in reverse.
    sibs.push_back(hwnd);
    markDirty(hwnd);
}

void WindowSystem::sendToBack(HWND hwnd)
{
    if (!get(hwnd))
        return;
    auto& sibs = siblingsOf(hwnd);
    std::erase(sibs, hwnd);
    sibs.insert(sibs.begin(), hwnd);
    markDirty(hwnd);
}

void WindowSystem::setRegion(HWND hwnd, std::optional<gfx::Region> region)
{
    Window* w = get(hwnd);
    if (!w)
        return;
    markDirty(hwnd);
    w->region = std::move(region);
    markDirty(hwnd);
}

gfx::Point WindowSystem::toScreen(HWND hwnd, gfx::Point p) const
{
    // Parent-relative rects add up: (0,0) in a child at (5,5) of a top-level at (100,50) becomes
    // (105,55).
    for (const Window* w = get(hwnd); w; w = w->parent ? get(w->parent) : nullptr) {
        p.x += w->rect.left;
        p.y += w->rect.top;
    }
    return p;
}

gfx::Rect WindowSystem::screenRect(HWND hwnd) const
{
    const Window* w = get(hwnd);
    if (!w)
        return {};
    gfx::Point o = toScreen(hwnd, {0, 0});
    return gfx::Rect::fromSize(o.x, o.y, w->rect.width(), w->rect.height());
}

HWND WindowSystem::topLevelOf(HWND hwnd) const
{
    const Window* w = get(hwnd);
    while (w && w->parent)
        w = get(w->parent);
    return w ? w->handle : 0;
}

bool WindowSystem::isAncestor(HWND ancestor, HWND hwnd) const
{
    // The walk starts at hwnd itself, so isAncestor(h, h) is true.
    for (const Window* w = get(hwnd); w; w = w->parent ? get(w->parent) : nullptr)
        if (w->handle == ancestor)
            return true;
    return false;
}

HWND WindowSystem::windowFromPoint(gfx::Point p) const { return hitTest(m_topLevels, p); }

// Walks from the top of the z-order down; a hit descends into the children.
HWND WindowSystem::hitTest(const std::vector<HWND>& list, gfx::Point local) const
{
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const Window* w = get(*it);
        if (!w || !w->visible || w->transparentToMouse || !w->rect.contains(local.x, local.y))
            continue;
        gfx::Point inner{local.x - w->rect.left, local.y - w->rect.top};
        // The region is tested in the window's own coordinates, so a point outside a shaped window
        // falls through to the windows below.
        if (w->region && !w->region->contains(inner.x, inner.y))
            continue;
        if (!w->enabled)
            return w->handle; // a disabled window swallows the point and takes no input
        HWND child = hitTest(w->children, inner);
        return child ? child : w->handle;
    }
    return 0;
}

// --- procedures and messages ---

WndProc WindowSystem::setProc(HWND hwnd, WndProc proc)
{
    Window* w = get(hwnd);
    if (!w)
        return nullptr;
    WndProc previous = w->proc;
    w->proc = std::move(proc);
    return previous;
}

LRESULT WindowSystem::send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Window* w = get(hwnd);
    if (!w)
        return 0;
    WndProc proc = w->proc; // keep it alive while it runs, even if it replaces itself
    if (proc && *proc)
        return (*proc)(hwnd, msg, wParam, lParam);
    // A window without a procedure gets the default one; an unknown handle gets 0.
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

bool WindowSystem::post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Handle 0 is accepted; only a nonzero handle that is not in the map is refused.
    if (hwnd && !get(hwnd))
        return false;
    Queued q{Queued::Kind::Message, MSG{hwnd, msg, wParam, lParam}, {}, {}};
    m_queue.push_back(std::move(q));
    return true;
}

void WindowSystem::postQuit(int code)
{
    // Only the first nonzero code stays; a code of 0 leaves m_quit open to a later call.
    if (!m_quit)
        m_quit = code;
}

int WindowSystem::addMessageFilter(MessageFilter filter)
{
    int id = m_nextFilterId++;
    m_filters.emplace_back(id, std::move(filter));
    return id;
}

void WindowSystem::removeMessageFilter(int id)
{
    std::erase_if(m_filters, [&](const auto& f) { return f.first == id; });
}

void WindowSystem::postTask(std::function<void()> fn)
{
    Queued q{Queued::Kind::Task, {}, {}, std::move(fn)};
    m_queue.push_back(std::move(q));
}

void WindowSystem::queueInput(const InputEvent& event)
{
    Queued q{Queued::Kind::Input, {}, event, {}};
    m_queue.push_back(std::move(q));
}

void WindowSystem::queueText(std::string_view utf8)
{
    for (char32_t c : sys::decodeUtf8(utf8)) {
        InputEvent e{InputEvent::Kind::Char};
        e.value = int(c);
        queueInput(e);
    }
}

bool WindowSystem::filterAndDispatch(MSG& msg)
{
    // The copy keeps the loop valid when a filter adds or removes filters. The first filter that
    // returns true takes the message and send is skipped.
    auto filters = m_filters;
    for (auto& [id, f] : filters)
        if (f(msg))
            return true;
    send(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return true;
}

// --- timers ---

TimerId WindowSystem::setTimer(HWND hwnd, TimerId id, uint32_t ms, TimerProc proc)
{
    if (hwnd && !get(hwnd))
        return 0;
    return m_timers.set(hwnd, id, ms, std::move(proc), clock().nowUs());
}

bool WindowSystem::killTimer(HWND hwnd, TimerId id) { return m_timers.kill(hwnd, id); }

// --- drawing ---

gfx::Surface& WindowSystem::image(HWND hwnd)
{
    // An unknown handle gets a shared empty surface, so callers always receive a reference.
    static gfx::Surface none;
    Window* w = get(hwnd);
    return w ? w->image : none;
}

void WindowSystem::setBlend(HWND hwnd, Blend blend, gfx::Color key)
{
    Window* w = get(hwnd);
    if (!w)
        return;
    w->blend = blend;
    // Only the colour bits of the key are kept; its alpha byte is dropped.
    w->colorKey = key & 0x00FFFFFFu;
    markDirty(hwnd);
}

void WindowSystem::imageChanged(HWND hwnd, std::optional<gfx::Rect> part)
{
    if (!isVisible(hwnd))
        return;
    gfx::Rect r = screenRect(hwnd);
    // part is in window coordinates: (0,0,10,10) in a window at screen (100,50) becomes
    // (100,50,110,60), clipped to the window.
    if (part)
        r = part->offset(r.left, r.top).intersect(r);
    invalidateScreen(r);
}

void WindowSystem::markDirty(HWND hwnd)
{
    if (isVisible(hwnd))
        invalidateScreen(screenRect(hwnd));
}

void WindowSystem::invalidateScreen(const gfx::Rect& r)
{
    gfx::Rect clipped = r.intersect(m_screen.rect());
    if (clipped.isEmpty())
        return;
    // A new rect merges into the first dirty rect it overlaps. The widened result is not merged
    // again with the others it may now overlap.
    for (auto& d : m_dirty) {
        if (!d.intersect(clipped).isEmpty()) {
            d = d.unite(clipped);
            return;
        }
    }
    m_dirty.push_back(clipped);
    // Past 32 rects, the list collapses into the single rect that bounds them all.
    if (m_dirty.size() > 32) {
        gfx::Rect all;
        for (auto& d : m_dirty)
            all = all.unite(d);
        m_dirty = {all};
    }
}

void WindowSystem::setScreenSize(gfx::Size size)
{
    m_screen = gfx::Surface(size.width, size.height, 0xFF000000u);
    m_dirty = {m_screen.rect()};
}

void WindowSystem::setWindowTitle(HWND hwnd, std::string title)
{
    Window* w = get(hwnd);
    if (!w || w->title == title)
        return;
    w->title = std::move(title);
    if (w->visible && !w->parent)
        invalidateScreen(w->rect); // the next composition hands the title on
}

void WindowSystem::displayChanged(gfx::Size display)
{
    // Width goes in the low word and height in the high word: 1920×1080 gives (1080 << 16) | 1920;
    // wParam 32 is the colour depth.
    const LPARAM size = LPARAM((uint32_t(display.height & 0xFFFF) << 16) | uint32_t(display.width & 0xFFFF));
    for (HWND top : topLevels())
        send(top, WM_DISPLAYCHANGE, 32, size);
}

void WindowSystem::invalidate(HWND hwnd)
{
    // This only marks the window; WM_PAINT comes later, from update or paintPending.
    if (Window* w = get(hwnd))
        w->needsPaint = true;
}

void WindowSystem::update(HWND hwnd)
{
    Window* w = get(hwnd);
    if (w && w->needsPaint) {
        send(hwnd, WM_PAINT, 0, 0);
        // The window is looked up again because the WM_PAINT handler may have destroyed it.
        if ((w = get(hwnd)))
            w->needsPaint = false;
    }
}

bool WindowSystem::paintTree(HWND hwnd)
{
    Window* w = get(hwnd);
    // A hidden window is skipped together with its whole subtree, whatever its children's own
    // flags.
    if (!w || !w->visible)
        return false;
    bool painted = false;
    if (w->needsPaint) {
        update(hwnd);
        painted = true;
    }
    if ((w = get(hwnd))) {
        std::vector<HWND> kids = w->children;
        for (HWND c : kids)
            painted |= paintTree(c);
    }
    return painted;
}

void WindowSystem::paintPending()
{
    // The list is copied because paint handlers may create or destroy top-level windows.
    std::vector<HWND> tops = m_topLevels;
    for (HWND t : tops)
        paintTree(t);
}

} // namespace plat::win
