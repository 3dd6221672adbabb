#pragma once
// The settable state of a component: each field binds a key to a member.
// Layouts set fields by key from text; copying a node replays them, so a
// copied row keeps the values its template has at the time of the copy.

#include "platform/Color.h"
#include "platform/NodeRef.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pf {

// A member a field writes to; the list never owns it.
using FieldTarget = std::variant<bool*, int*, float*, double*, std::string*, Color*, NodeRef*, NodeRefList*>;

// One declared field: its key (a string literal, it is not copied) and member.
struct Field {
    std::string_view key;
    FieldTarget target;
};

// Collects the fields a component declares in Component::declareFields.
class FieldList {
public:
    // Binds `key` (a string literal) to a member; declare each key once.
    template <class T>
    void add(std::string_view key, T& member) { fields_.push_back({key, &member}); }

    // The field of that key, or nullptr.
    const Field* find(std::string_view key) const;
    // All fields in declaration order.
    const std::vector<Field>& all() const { return fields_; }

private:
    std::vector<Field> fields_;
};

// Parses `text` into the member (bool: "true"/"false", numbers: whole text,
// colour: "#RRGGBB[AA]", string and node path: as is, node paths: '|'-separated);
// false leaves the member unchanged.
bool setFieldFromText(const FieldTarget& target, std::string_view text);
// The member's value as text that setFieldFromText reads back unchanged.
std::string fieldText(const FieldTarget& target);
// Copies the value of one member into another of the same type; false if the types differ.
bool copyField(const FieldTarget& from, const FieldTarget& to);

} // namespace pf
