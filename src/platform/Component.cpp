/*
 * Gives components text access to their settings and handlers callable by name. Both set() and
 * settings() build a new field list through declareFields on each call, so they work on the
 * members as they are at that moment.
 */
#include "platform/Component.h"

#include "platform/Node.h"

namespace pf {

World& Component::world() const
{
    return node_->world();
}

bool Component::set(std::string_view key, std::string_view value)
{
    FieldList fields;
    declareFields(fields);
    const Field* f = fields.find(key);
    return f && setFieldFromText(f->target, value);
}

std::vector<std::pair<std::string, std::string>> Component::settings()
{
    FieldList fields;
    declareFields(fields);
    std::vector<std::pair<std::string, std::string>> out;
    for (const Field& f : fields.all())
        out.emplace_back(std::string(f.key), fieldText(f.target));
    return out;
}

bool Component::receiveMessage(std::string_view method)
{
    if (dead_)
        return false;
    for (const auto& [name, handler] : messages_) {
        if (name != method || !handler)
            continue;
        // Runs from a copy because registering the same name again assigns over the stored
        // function, which would otherwise be destroyed while it runs.
        const std::function<void()> running = handler; // may replace itself
        running();
        return true;
    }
    return false;
}

void Component::addMessageHandler(std::string method, std::function<void()> handler)
{
    // Keeps one entry per name, so the first match in receiveMessage is the only one.
    for (auto& entry : messages_) {
        if (entry.first == method) {
            entry.second = std::move(handler);
            return;
        }
    }
    messages_.emplace_back(std::move(method), std::move(handler));
}

} // namespace pf
