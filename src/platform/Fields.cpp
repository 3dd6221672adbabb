/*
 * Moves component state between members and text, and from one member to another, by letting
 * std::visit pick the handler for the pointer type held in a FieldTarget. A type added to that
 * variant needs its own lambda in both setFieldFromText and fieldText, and the two must agree on
 * the text form.
 */
#include "platform/Fields.h"

#include "platform/Numbers.h"

namespace pf {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

const Field* FieldList::find(std::string_view key) const
{
    // The first match wins, so a second field declared under the same key is never found here.
    for (const Field& f : fields_)
        if (f.key == key)
            return &f;
    return nullptr;
}

bool setFieldFromText(const FieldTarget& target, std::string_view text)
{
    return std::visit(Overloaded{
        [&](bool* v) {
            if (text == "true") { *v = true; return true; }
            if (text == "false") { *v = false; return true; }
            return false;
        },
        [&](int* v) { return parseInt(text, *v); },
        [&](float* v) { return parseFloat(text, *v); },
        [&](double* v) { return parseDouble(text, *v); },
        [&](std::string* v) { *v = std::string(text); return true; },
        [&](Color* v) {
            // Parsing goes into an optional first, so malformed text leaves the old colour in
            // place.
            auto c = Color::parse(text);
            if (c)
                *v = *c;
            return c.has_value();
        },
        [&](NodeRef* v) { v->setPath(std::string(text)); return true; },
        [&](NodeRefList* v) { v->setText(text); return true; },
    }, target);
}

std::string fieldText(const FieldTarget& target)
{
    return std::visit(Overloaded{
        [](bool* v) { return std::string(*v ? "true" : "false"); },
        [](int* v) { return formatInt(*v); },
        [](float* v) { return formatFloat(*v); },
        [](double* v) { return formatDouble(*v); },
        [](std::string* v) { return *v; },
        [](Color* v) { return v->toHex(); },
        [](NodeRef* v) { return v->path(); },
        [](NodeRefList* v) { return v->text(); },
    }, target);
}

bool copyField(const FieldTarget& from, const FieldTarget& to)
{
    // This check must come before the visit: std::get throws when `to` holds another pointer type.
    if (from.index() != to.index())
        return false;
    std::visit([&](auto* src) {
        using T = std::remove_pointer_t<decltype(src)>;
        *std::get<T*>(to) = *src;
    }, from);
    return true;
}

} // namespace pf
