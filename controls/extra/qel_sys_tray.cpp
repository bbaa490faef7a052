/*
 * Shows icons in the notification area under small indices and turns the shell's mouse callbacks
 * into the MouseDown, MouseUp, MouseDblClick and MouseMove events. AddToTray fills one
 * NotifyIconRecord per index with the shared picture and tip, gives it to trayShell and registers
 * this control with mdlSysTrayCallBack under the (window, index) key; RemoveFromTray and TearDown
 * undo both. m_inTrayFlags and m_iconRecords are resized together, so any index valid in one is
 * valid in the other. readProperties starts the window hook that routes the callback message to
 * HandleTrayMouse, and with PreventFromCrash the first control also subclasses the host form for
 * the shell's restart message.
 */
#include "controls/extra/qel_sys_tray.h"
#include "controls/extra/mdl_sys_tray_callback.h"
#include "platform/system/ansi_codec.h"
#include "platform/forms/form.h"
#include "platform/forms/resources_folder.h"
#include "platform/window/api.h"

namespace qel {

using namespace plat;
using namespace plat::win;

namespace {
constexpr uint32_t kTrayFlags = 7;
// The shell sends tray mouse activity to the window under this message id; HandleTrayMouse reads
// which mouse message it was from lParam and the icon's index from wParam.
constexpr UINT kCallbackMessage = WM_MOUSEMOVE;
} // namespace

// One unflagged slot from the start, so index 0 always exists and UpperIndex starts at 0.
qelSysTray::qelSysTray()
    : HiddenFaceControl(30, 30)
    , m_iconRecords(1)
    , m_inTrayFlags(1, false)
{
}

qelSysTray::~qelSysTray() { TearDown(); }

void qelSysTray::setIcon(const gfx::Picture& icon)
{
    m_icon = icon;
    // A picture set directly has no resource name, so stored layouts must not keep naming the old
    // one.
    m_iconSource = {};
}

void qelSysTray::setIcon(const forms::PictureRef& icon)
{
    gfx::Picture p;
    if (!icon.isEmpty())
        p.load(forms::resourcePath(icon.path).string());
    setIcon(p);
    // Set after the inner setIcon, which clears it. Icons already in the tray keep the picture
    // they were added with.
    m_iconSource = icon;
}

bool qelSysTray::IsInTray(int32_t Index) const { return Index >= 0 && size_t(Index) < m_inTrayFlags.size() && m_inTrayFlags[size_t(Index)]; }

void qelSysTray::AddToTray(int32_t Index)
{
    if (Index < 0)
        return;
    if (size_t(Index) >= m_inTrayFlags.size()) {
        // Example: AddToTray(3) with one slot grows both arrays to 4; slots 1 and 2 stay unflagged
        // with default records.
        m_inTrayFlags.resize(size_t(Index) + 1, false);
        m_iconRecords.resize(size_t(Index) + 1);
    }
    m_inTrayFlags[size_t(Index)] = true;
    // The index is flagged even without a picture, but no record is built and the shell is not
    // called.
    if (m_icon.isEmpty())
        return;
    NotifyIconRecord& r = m_iconRecords[size_t(Index)];
    // Reset so no field from an earlier add of this index survives.
    r = {};
    r.hWnd = hwnd();
    r.uID = uint32_t(Index);
    r.uFlags = kTrayFlags;
    r.uCallbackMessage = kCallbackMessage;
    r.hIcon = m_icon;
    // The shell's tip field holds 127 bytes of the code page and its zero: cut there, and
    // between two characters.
    r.szTip = plat::sys::ansiPrefix(m_balloonTipString, 127);
    r.uTimeout = 3000;
    r.dwInfoFlags = 1;
    trayShell().Add(r);
    mdlSysTrayCallBack::RegisterTrayIcon(this, mdlSysTrayCallBack::TrayKey(hwnd(), Index));
}

void qelSysTray::RemoveFromTray(int32_t Index)
{
    if (Index < 0 || size_t(Index) >= m_inTrayFlags.size())
        return;
    NotifyIconRecord r = m_iconRecords[size_t(Index)];
    r.hWnd = hwnd();
    r.uID = uint32_t(Index);
    trayShell().Delete(r);
    mdlSysTrayCallBack::UnregisterTrayIcon(mdlSysTrayCallBack::TrayKey(hwnd(), Index));
    // Only the top index shrinks the arrays, and never below one slot. Example: with 4 slots,
    // removing 3 leaves 3 slots; removing 1 only clears its flag.
    if (Index == UpperIndex() && Index >= 1) {
        m_inTrayFlags.pop_back();
        m_iconRecords.pop_back();
    } else {
        m_inTrayFlags[size_t(Index)] = false;
    }
}

void qelSysTray::RefreshAllIcons2()
{
    // Sends each flagged record again as stored, with the picture and tip it had when it was
    // added.
    for (size_t i = 0; i < m_inTrayFlags.size(); ++i)
        if (m_inTrayFlags[i])
            trayShell().Add(m_iconRecords[i]);
}

void qelSysTray::ReAddTrayIcons()
{
    if (!form())
        return;
    for (forms::Control* c : form()->controls())
        if (auto* tray = dynamic_cast<qelSysTray*>(c))
            tray->RefreshAllIcons2();
}

void qelSysTray::StartSubclass()
{
    if (!ambient().userMode || !hwnd())
        return;
    m_hook.Install(hwnd(), [this](HWND h, UINT m, WPARAM w, LPARAM l) { return WindowProc(h, m, w, l); });
    // The host form is subclassed once for the whole program, so only the first control that gets
    // here registers the message.
    if (!mdlSysTrayCallBack::HostSubclassed() && m_preventFromCrash && form()) {
        m_taskbarCreatedMessage = RegisterWindowMessage("TaskbarCreated");
        mdlSysTrayCallBack::SubclassHost(form()->hwnd(), m_taskbarCreatedMessage);
    }
}

LRESULT qelSysTray::WindowProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Fetched before handling, so every message, the callback included, still reaches the previous
    // procedure.
    const WndProc previous = m_hook.PreviousWindowProc();
    if (uMsg == kCallbackMessage)
        HandleTrayMouse(wParam, lParam);
    return CallWindowProc(previous, hwnd, uMsg, wParam, lParam);
}

void qelSysTray::HandleTrayMouse(WPARAM wParam, LPARAM lParam)
{
    int button = 0;
    const TrayEvent* event = nullptr;
    switch (UINT(lParam)) {
    case WM_MOUSEMOVE: button = 0; event = &MouseMove; break;
    case WM_LBUTTONDOWN: button = 1; event = &MouseDown; break;
    case WM_LBUTTONUP: button = 1; event = &MouseUp; break;
    case WM_LBUTTONDBLCLK: button = 1; event = &MouseDblClick; break;
    case WM_RBUTTONDOWN: button = 2; event = &MouseDown; break;
    case WM_RBUTTONUP: button = 2; event = &MouseUp; break;
    case WM_RBUTTONDBLCLK: button = 2; event = &MouseDblClick; break;
    case WM_MBUTTONDOWN: button = 4; event = &MouseDown; break;
    case WM_MBUTTONUP: button = 4; event = &MouseUp; break;
    case WM_MBUTTONDBLCLK: button = 4; event = &MouseDblClick; break;
    default: return;
    }
    // Moves (button 0) skip activation; 1, 2 and 4 stand for the left, right and middle buttons.
    if (button != 0) {
        // The parent window comes to the front first (SetForegroundWindow).
        const HWND parent = GetParent(this->hwnd());
        if (parent)
            win::sys().setActive(win::sys().topLevelOf(parent));
    }
    // The icon's index, since AddToTray uses the index as uID.
    int id = int(wParam);
    if (*event)
        (*event)(button, id);
}

void qelSysTray::TearDown()
{
    // The destructor and onRemoved both call here; the flag makes the second call do nothing.
    if (m_tornDown)
        return;
    m_tornDown = true;
    m_hook.Restore();
    for (size_t i = 0; i < m_inTrayFlags.size(); ++i) {
        // Records never added have no window, so their key falls back to the current window.
        mdlSysTrayCallBack::UnregisterTrayIcon(mdlSysTrayCallBack::TrayKey(m_iconRecords[i].hWnd ? m_iconRecords[i].hWnd : hwnd(), int32_t(i)));
        NotifyIconRecord r = m_iconRecords[i];
        r.uID = uint32_t(i);
        // Only records that were filled in were handed to the shell.
        if (r.hWnd)
            trayShell().Delete(r);
    }
    m_inTrayFlags.clear();
    m_iconRecords.clear();
}

void qelSysTray::onRemoved() { TearDown(); }

void qelSysTray::initProperties() { storedProperties().init(*this); }

void qelSysTray::readProperties(forms::PropertyBag& bag)
{
    storedProperties().read(*this, bag);
    // Runs after reading so that PreventFromCrash already holds its stored value.
    StartSubclass();
}

void qelSysTray::writeProperties(forms::PropertyBag& bag) const { storedProperties().write(*this, bag); }

void qelSysTray::DrawFace(gfx::DeviceContext& dc, int w, int h)
{
    // A task bar with a small icon at its right end.
    dc.clear(0xE0E0E0);
    dc.fillRect({2, h / 2, w - 2, h - 4}, 0x804020);
    dc.fillRect({w - 12, h / 2 + 3, w - 5, h - 7}, 0x40C0FF);
}

} // namespace qel
