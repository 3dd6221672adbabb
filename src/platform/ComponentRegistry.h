#pragma once
// Component types by name, for layouts. Each layer registers its own types
// with an explicit call at start-up (never from static initialisers: a static
// library drops object files nothing references, and their registration with them).

#include "platform/Component.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

namespace pf {

class ComponentRegistry {
public:
    // Registers `factory` as the type `name`; false (logged) when `name` is empty or taken.
    bool add(std::string name, ComponentFactory factory);
    // Registers the default-constructible T as `name`; addComponent<T>() then reports this name too.
    template <class T>
    bool add(std::string name)
    {
        if (!add(name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); }))
            return false;
        typeNames_[std::type_index(typeid(T))] = std::move(name);
        return true;
    }

    // True when `name` is registered.
    bool contains(std::string_view name) const;
    // The factory of `name`, or nullptr; the pointer lives as long as the registry.
    const ComponentFactory* factory(std::string_view name) const;
    // The name T was registered under with add<T>, or "".
    std::string nameOf(std::type_index type) const;
    // Registered names in registration order.
    std::vector<std::string> names() const;

private:
    tsl::ordered_map<std::string, ComponentFactory> factories_;
    std::unordered_map<std::type_index, std::string> typeNames_; // lookup only, never enumerated
};

} // namespace pf
