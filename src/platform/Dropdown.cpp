/*
 * Keeps the entries, their joined text, the chosen index and the caption in step. Each change to
 * the entries rebuilds the joined text, because declareFields exposes that string and not the
 * vector. User choices pass the checks in choose() and then share setValue() with code.
 */
#include "platform/Dropdown.h"

#include "platform/TextLines.h"
#include "platform/World.h"

#include <algorithm>

namespace pf {

void Dropdown::awake()
{
    options_.clear();
    for (std::string_view option : splitOn(optionsText_, '|'))
        options_.emplace_back(option);
    // Must follow the split, as the range depends on the entry count: value=5 with "ALL|QB|HB"
    // becomes 2.
    value_ = clamped(value_);
    refreshShownValue();
}

int Dropdown::clamped(int index) const
{
    // With no entries the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    return options_.empty() ? 0 : std::clamp(index, 0, optionCount() - 1);
}

void Dropdown::syncOptionsText()
{
    optionsText_ = joinWith(options_, '|');
}

void Dropdown::setOptions(std::vector<std::string> options)
{
    options_ = std::move(options);
    syncOptionsText();
    value_ = clamped(value_);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& options)
{
    options_.insert(options_.end(), options.begin(), options.end());
    syncOptionsText();
    refreshShownValue();
}

void Dropdown::clearOptions()
{
    options_.clear();
    optionsText_.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::setOption(int index, std::string text)
{
    if (index < 0 || index >= optionCount())
        return;
    options_[static_cast<std::size_t>(index)] = std::move(text);
    syncOptionsText();
}

void Dropdown::setValue(int index)
{
    const int next = clamped(index);
    if (next == value_)
        return;
    // Value and caption are both updated before the event, so listeners see them agree.
    value_ = next;
    refreshShownValue();
    changed_.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int index)
{
    value_ = clamped(index);
    refreshShownValue();
}

void Dropdown::refreshShownValue()
{
    shown_ = options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

bool Dropdown::choose(int index)
{
    if (!interactable_ || destroyed() || index < 0 || index >= optionCount() ||
        !world().acceptsInput(node()))
        return false;
    setValue(index);
    return true;
}

} // namespace pf
