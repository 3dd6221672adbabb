#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gd {

// Number text in the "en-US" form the save files and assets use, whatever the process or
// global locale is. Parsers leave `value` untouched and return false on any bad text.

// Optional blanks, an optional '+' or '-', decimal digits, optional blanks. No decimal
// point, no group separators; a value beyond 32 bits fails.
bool parseInt(std::string_view text, std::int32_t& value);

// As parseInt, for 64-bit values such as save timestamps.
bool parseInt64(std::string_view text, std::int64_t& value);

// Optional blanks and sign, digits with optional ',' group separators after the first
// digit, an optional '.' fraction and an optional exponent ("1,234.5", "-.5", "2.5e3").
// "NaN", "Infinity" and values beyond the float range fail.
bool parseFloat(std::string_view text, float& value);

// As parseFloat, in double precision.
bool parseDouble(std::string_view text, double& value);

// Decimal digits with a leading '-' for negatives.
std::string formatInt(std::int64_t value);

// The "{0:n0}" display form of a whole number: digits in groups of three split by ','
// (always en-US), a leading '-' for negatives: -1234 gives "-1,234", 0 gives "0".
std::string formatGrouped(std::int64_t value);

// The shortest text that reads back as the same float (67.3f gives "67.3"); plain digits
// from 1e-5 up to 1e15, otherwise "1.5E+20" style. -0 gives "0".
std::string formatShortest(float value);

// As formatShortest(float), for doubles.
std::string formatShortest(double value);

// The general form of a single-precision value: at most seven significant digits, laid out
// as formatShortest does. A value that seven digits carry gives its shortest text and reads
// back unchanged (67.3f gives "67.3"); any other is rounded to seven (50.050003f gives
// "50.05").
std::string formatGeneral(float value);

// Display text with exactly `decimals` places (the "0.00" style formats), rounded half
// away from zero on the shortest form of the value: 25.125 gives "25.13", 2.675 "2.68".
// Pass a float as a float: widening it first changes its shortest form. A result that
// rounds to zero has no minus sign.
std::string formatFixed(float value, int decimals);

// As formatFixed(float, int), for doubles.
std::string formatFixed(double value, int decimals);

} // namespace gd
