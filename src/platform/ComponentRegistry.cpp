/*
 * Keeps two maps: factories by name, which also remembers registration order, and names by C++
 * type. The second is filled only by the template add<T>, after the plain add has accepted the
 * name, so nameOf() returns "" for a type registered through a bare factory.
 */
#include "platform/ComponentRegistry.h"

#include "platform/Log.h"

namespace pf {

bool ComponentRegistry::add(std::string name, ComponentFactory factory)
{
    if (name.empty() || !factory) {
        log("component registry: a type needs a name and a factory");
        return false;
    }
    // The first registration stays; returning false also stops add<T> from recording the refused
    // name for its type.
    if (factories_.count(name)) {
        log("component registry: type '" + name + "' is already registered");
        return false;
    }
    factories_.emplace(std::move(name), std::move(factory));
    return true;
}

bool ComponentRegistry::contains(std::string_view name) const
{
    return factories_.count(std::string(name)) != 0;
}

const ComponentFactory* ComponentRegistry::factory(std::string_view name) const
{
    auto it = factories_.find(std::string(name));
    return it == factories_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::nameOf(std::type_index type) const
{
    auto it = typeNames_.find(type);
    return it == typeNames_.end() ? std::string() : it->second;
}

std::vector<std::string> ComponentRegistry::names() const
{
    std::vector<std::string> out;
    out.reserve(factories_.size());
    for (const auto& [name, f] : factories_)
        out.push_back(name);
    return out;
}

} // namespace pf
