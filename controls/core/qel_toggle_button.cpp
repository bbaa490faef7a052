/*
 * Property hooks for the latching button, all reading and writing one stored table, which also
 * supplies a new instance's defaults.
 */
#include "controls/core/qel_toggle_button.h"

namespace qel {

void qelToggleButton::initProperties()
{
    InitFrom(*this, storedProperties());
    PaintHandler();
}

void qelToggleButton::readProperties(plat::forms::PropertyBag& bag) { ReadFrom(*this, storedProperties(), bag); }

void qelToggleButton::writeProperties(plat::forms::PropertyBag& bag) const { storedProperties().write(*this, bag); }

} // namespace qel
