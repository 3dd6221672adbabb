#pragma once
// Locale-free number text for layouts, preferences and settings: the whole
// text must be the number ("12 " or "3x" fail), '.' is the decimal point.

#include <cstdint>
#include <string>
#include <string_view>

namespace pf {

// Parses a whole decimal int; false (out untouched) on junk or overflow.
bool parseInt(std::string_view text, int& out);
// Parses a whole decimal 64-bit int; false (out untouched) on junk or overflow.
bool parseInt64(std::string_view text, std::int64_t& out);
// Parses a whole finite float ("0.5", "-2", "1e3"); false on junk, inf or nan.
bool parseFloat(std::string_view text, float& out);
// Parses a whole finite double; false on junk, inf or nan.
bool parseDouble(std::string_view text, double& out);
// Shortest text that reads back to the same float ("0.1", "2").
std::string formatFloat(float value);
// Shortest text that reads back to the same double.
std::string formatDouble(double value);
// Decimal text of an int.
std::string formatInt(std::int64_t value);

} // namespace pf
