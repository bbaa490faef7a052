/*
 * Runs a window timer on the owning form's window and calls onTimer, if set, on each tick; only
 * Interval is stored here.
 */
#include "platform/forms/timer.h"
#include "platform/forms/form.h"
#include "platform/forms/property_bag.h"
#include "platform/forms/property_table.h"

namespace plat::forms {

Timer::Timer()
    : m_timer([this] { return ownerWindow(); },
          [this] {
              // A tick with no handler does nothing.
              if (onTimer)
                  onTimer();
          },
          true)
{
}

// Also 0 when the control is on no form, so the timer has no window to run on.
win::HWND Timer::ownerWindow() const { return form() && !form()->designMode() ? form()->hwnd() : 0; }

// Enabled is part of the extender.
const auto& Timer::storedProperties()
{
    static const auto table = propertyTable(PropertiesOf<Timer>::property("Interval", &Timer::interval, &Timer::setInterval, 0));
    return table;
}

void Timer::readProperties(PropertyBag& bag) { storedProperties().read(*this, bag); }

void Timer::writeProperties(PropertyBag& bag) const { storedProperties().write(*this, bag); }

} // namespace plat::forms
