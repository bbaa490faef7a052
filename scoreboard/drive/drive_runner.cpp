/*
 * Runs a parsed drive script against the headless window system, one step per call of next, which
 * the backend makes each time the program goes idle. Pointer steps queue input events at the
 * centre of a named control, and key and type steps queue key events or text. A wait moves the
 * backend's target time, show prints property values read from the control, form picks the form
 * that later steps look in, and shot saves the screen as PNG. The first failing step writes its
 * line and reason to the error stream and ends the run. Once the steps run out or fail, the name
 * of any modal form still shown is kept for the caller's message.
 */
#include "scoreboard/drive/drive_runner.h"
#include "platform/backend/headless_backend.h"
#include "platform/forms/form.h"
#include "platform/forms/form_directory.h"
#include "platform/forms/property_bag.h"
#include "platform/gfx/picture.h"
#include "platform/window/virtual_keys.h"
#include "platform/window/window_system.h"
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

namespace scoreboard::drive {

using plat::win::InputEvent;

DriveRunner::DriveRunner(plat::win::WindowSystem& windows, plat::backend::HeadlessBackend& backend, std::vector<Step> steps,
    std::ostream& out, std::ostream& err)
    : m_windows(windows)
    , m_backend(backend)
    , m_steps(std::move(steps))
    , m_out(out)
    , m_err(err)
{
}

bool DriveRunner::next()
{
    // After a failure or the last step it keeps returning false, and it looks for a waiting modal
    // form again on each call.
    if (m_failed || m_next >= m_steps.size()) {
        noteWaitingForm();
        return false;
    }
    // The index moves past the step before it runs, so a failed step is never run again.
    const Step& step = m_steps[m_next++];
    if (!run(step)) {
        m_failed = true;
        return false;
    }
    return true;
}

void DriveRunner::noteWaitingForm()
{
    m_waitingForm.clear();
    for (const plat::forms::Form* form : plat::forms::loadedForms()) {
        // When several modal forms show, the last one in loadedForms wins; its caption is added in
        // quotes when it has one.
        if (form->isModal() && form->visible())
            m_waitingForm = form->caption().empty() ? form->name() : form->name() + " \"" + form->caption() + "\"";
    }
}

bool DriveRunner::fail(const Step& step, const std::string& message)
{
    m_err << "line " << step.line << ": " << message << "\n";
    return false;
}

plat::forms::Form* DriveRunner::targetForm() const
{
    // After a form step that form is used for the rest of the script, even while another window is
    // active. It is looked up again each time, so once it is unloaded the not-loaded error is
    // reported.
    if (!m_formName.empty())
        return plat::forms::findLoadedForm(m_formName);
    return plat::forms::formOfWindow(m_windows.activeWindow());
}

plat::forms::Control* DriveRunner::findControl(const Step& step, std::string& error) const
{
    plat::forms::Form* form = targetForm();
    if (!form) {
        error = m_formName.empty() ? "no form is active" : "form \"" + m_formName + "\" is not loaded";
        return nullptr;
    }
    // An index of 0 or more selects NAME(INDEX) of a control array; a negative one selects a plain
    // name.
    plat::forms::Control* c = step.index >= 0 ? form->find(step.control, step.index) : form->find(step.control);
    if (!c) {
        error = "form \"" + form->name() + "\" has no control \"" + step.control + (step.index >= 0 ? "(" + std::to_string(step.index) + ")" : "") + "\"";
        return nullptr;
    }
    return c;
}

void DriveRunner::clickAt(int x, int y, int button, int times)
{
    // One move to the point, then a down and up per click, so a double click is two pairs at the
    // same spot with no wait between them.
    m_windows.queueInput({InputEvent::Kind::MouseMove, x, y});
    for (int i = 0; i < times; ++i) {
        m_windows.queueInput({InputEvent::Kind::ButtonDown, x, y, button});
        m_windows.queueInput({InputEvent::Kind::ButtonUp, x, y, button});
    }
}

int DriveRunner::typedCharacter(int vk) const
{
    // A key pressed with Ctrl or Alt is a command, not text: the keyboard types nothing.
    if (m_windows.keyState(plat::win::VK_CONTROL) || m_windows.keyState(plat::win::VK_MENU))
        return 0;
    const bool shift = m_windows.keyState(plat::win::VK_SHIFT) != 0;
    if (vk >= 'A' && vk <= 'Z')
        return shift ? vk : vk - 'A' + 'a';
    // Shifted digits take their sign from this row, indexed by the digit: Shift with 2 gives '@'
    // and with 0 gives ')'.
    if (vk >= '0' && vk <= '9')
        return shift ? ")!@#$%^&*("[vk - '0'] : vk; // the US layout's row of digits
    if (vk == ' ')
        return vk;
    return 0;
}

void DriveRunner::keyStep(int vk, bool down, bool up)
{
    if (down) {
        InputEvent e{InputEvent::Kind::KeyDown};
        e.value = vk;
        m_windows.queueInput(e);
        // Keys that type a character bring it, as the keyboard's text entry would.
        if (const int ch = typedCharacter(vk)) {
            InputEvent c{InputEvent::Kind::Char};
            c.value = ch;
            m_windows.queueInput(c);
        }
    }
    if (up) {
        InputEvent e{InputEvent::Kind::KeyUp};
        e.value = vk;
        m_windows.queueInput(e);
    }
}

static std::string numberText(double v)
{
    // Whole values below 1e15 in size print without a decimal point, so 12.0 gives "12"; other
    // values use the stream's default of six significant digits.
    if (std::floor(v) == v && std::fabs(v) < 1e15) {
        std::ostringstream s;
        s << static_cast<long long>(v);
        return s.str();
    }
    std::ostringstream s;
    s << v;
    return s.str();
}

// A colour as the runtime's Hex shows it, "&HFF00".
static std::string hexColor(uint32_t v)
{
    char buf[16];
    // Upper-case hexadecimal without padding: 0xFF00 gives "&HFF00".
    std::snprintf(buf, sizeof buf, "&H%X", v);
    return buf;
}

// A colour as a layout stores it, "&H00BBGGRR&": one to eight hexadecimal digits between "&H" and "&".
static bool storedColor(std::string_view s, uint32_t& color)
{
    // A length of 4 to 11 allows one to eight digits between "&H" and the final "&", so
    // "&H00FF00&" reads as 0xFF00.
    if (s.size() < 4 || s.size() > 11 || !s.starts_with("&H") || !s.ends_with('&'))
        return false;
    std::string_view digits = s.substr(2, s.size() - 3);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
    return error == std::errc() && end == digits.data() + digits.size();
}

std::string DriveRunner::propertyText(plat::forms::Control& c, const std::string& prop, bool& known) const
{
    known = true;
    // Property names fold to lower case as the property bag keeps them.
    std::string p = plat::forms::PropertyBag::keyOf(prop);
    // Common properties come from the control's own accessors; every other name is looked up among
    // what writeProperties stores.
    if (p == "visible")
        return c.visible() ? "True" : "False";
    if (p == "enabled")
        return c.enabled() ? "True" : "False";
    if (p == "left")
        return numberText(c.left());
    if (p == "top")
        return numberText(c.top());
    if (p == "width")
        return numberText(c.width());
    if (p == "height")
        return numberText(c.height());
    if (p == "name")
        return c.name();
    if (p == "index")
        return std::to_string(c.index());
    if (p == "tag")
        return c.tag();
    if (p == "tooltiptext")
        return c.toolTipText();
    if (p == "class")
        return c.className();

    plat::forms::PropertyBag bag;
    // Defaults are kept so that a property still at its default value is found and printed rather
    // than reported unknown.
    bag.setKeepDefaults(true);
    c.writeProperties(bag);
    const auto& data = bag.data();
    auto it = data.find(plat::forms::PropertyBag::keyOf(prop));
    if (it == data.end()) {
        known = false;
        return {};
    }
    const auto& v = *it;
    // Booleans print as True or False, numbers through numberText, stored colours as hex, objects
    // with a name as that name, and anything else as its JSON text.
    if (v.is_boolean())
        return v.get<bool>() ? "True" : "False";
    if (v.is_number())
        return numberText(v.get<double>());
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        uint32_t color = 0;
        if (storedColor(s, color))
            return hexColor(color);
        return s;
    }
    if (v.is_object() && v.contains("name"))
        return v["name"].get<std::string>();
    return v.dump();
}

bool DriveRunner::run(const Step& step)
{
    using K = Step::Kind;
    switch (step.kind) {
    case K::Wait:
        // The target is set in microseconds, so wait 250 sets it to now plus 250000; the step
        // itself returns at once.
        m_backend.setTarget(m_backend.clock().nowUs() + step.number * 1000);
        return true;
    case K::Key:
        keyStep(int(step.number), true, true);
        return true;
    case K::KeyDown:
        keyStep(int(step.number), true, false);
        return true;
    case K::KeyUp:
        keyStep(int(step.number), false, true);
        return true;
    case K::Type:
        m_windows.queueText(step.text);
        return true;
    case K::Click:
    case K::DblClick:
    case K::RClick:
    case K::Press:
    case K::Release:
    case K::Hover: {
        std::string error;
        plat::forms::Control* c = findControl(step, error);
        if (!c)
            return fail(step, error);
        // A control with no window, or a hidden one, fails the step instead of having input queued
        // at a spot it does not occupy.
        if (!c->hwnd() || !m_windows.isVisible(c->hwnd()))
            return fail(step, "control \"" + step.control + "\" is not shown");
        plat::gfx::Rect r = m_windows.screenRect(c->hwnd());
        // Input lands on the centre: a control at screen left 100 with width 51 gets x 125.
        const int x = r.left + r.width() / 2, y = r.top + r.height() / 2;
        if (step.kind == K::Hover) {
            m_windows.queueInput({InputEvent::Kind::MouseMove, x, y});
        } else if (step.kind == K::Press) {
            m_windows.queueInput({InputEvent::Kind::MouseMove, x, y});
            m_windows.queueInput({InputEvent::Kind::ButtonDown, x, y, 1});
        } else if (step.kind == K::Release) {
            // Release queues only the button-up at the control's centre, without a move there, so
            // a press on one control can be released over another.
            m_windows.queueInput({InputEvent::Kind::ButtonUp, x, y, 1});
        } else {
            // A right click is button 2 once; a double click is button 1 twice.
            clickAt(x, y, step.kind == K::RClick ? 2 : 1, step.kind == K::DblClick ? 2 : 1);
        }
        return true;
    }
    case K::Show: {
        std::string error;
        plat::forms::Control* c = findControl(step, error);
        if (!c)
            return fail(step, error);
        std::string label = step.control + (step.index >= 0 ? "(" + std::to_string(step.index) + ")" : "");
        for (const auto& prop : step.props) {
            bool known = false;
            std::string text = propertyText(*c, prop, known);
            // An unknown property fails the step, though the properties before it have already
            // been printed.
            if (!known)
                return fail(step, "control \"" + label + "\" has no property \"" + prop + "\"");
            m_out << label << "." << prop << "=" << text << "\n";
        }
        // Flushing puts the printed values out before the program acts on the next idle call.
        m_out.flush();
        return true;
    }
    case K::Form:
        if (!plat::forms::findLoadedForm(step.text))
            return fail(step, "form \"" + step.text + "\" is not loaded");
        m_formName = step.text;
        return true;
    case K::Shot: {
        const std::filesystem::path file(step.text);
        std::error_code error;
        // Both folder checks share `error`; a path that cannot be checked counts as not being a
        // folder.
        if (std::filesystem::is_directory(file, error))
            return fail(step, "shot wants a file name: \"" + step.text + "\" is a folder");
        const std::filesystem::path folder = file.parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder, error))
            return fail(step, "shot cannot write \"" + step.text + "\": there is no folder \"" + folder.string() + "\"");
        std::string why;
        if (!plat::gfx::savePng(m_windows.screen(), step.text, why))
            return fail(step, "shot cannot write \"" + step.text + "\": " + why);
        return true;
    }
    }
    // Reached only for a step kind the switch above does not handle.
    return fail(step, "unknown step");
}

} // namespace scoreboard::drive
