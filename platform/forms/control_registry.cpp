/*
 * Implements the class-name-to-factory map behind ControlRegistry. A string_view lookup works
 * because the map uses a transparent comparator.
 */
#include "platform/forms/control_registry.h"

namespace plat::forms {

ControlRegistry& ControlRegistry::global()
{
    static ControlRegistry registry;
    return registry;
}

// Adding a name again replaces its earlier factory.
void ControlRegistry::add(std::string className, Factory factory) { m_factories[std::move(className)] = std::move(factory); }

bool ControlRegistry::contains(std::string_view className) const { return m_factories.find(className) != m_factories.end(); }

std::unique_ptr<Control> ControlRegistry::create(std::string_view className) const
{
    auto it = m_factories.find(className);
    // An unknown name returns null without calling any factory.
    return it == m_factories.end() ? nullptr : it->second();
}

} // namespace plat::forms
