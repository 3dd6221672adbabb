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

} // namespace pf
