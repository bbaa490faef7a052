/*
 * Each property hook hands the button's single stored table to the shared init, read or write
 * helper.
 */
#include "controls/core/qel_command.h"

namespace qel {

void qelCommand::initProperties() { InitFrom(*this, storedProperties()); }

void qelCommand::readProperties(plat::forms::PropertyBag& bag) { ReadFrom(*this, storedProperties(), bag); }

void qelCommand::writeProperties(plat::forms::PropertyBag& bag) const { storedProperties().write(*this, bag); }

} // namespace qel
