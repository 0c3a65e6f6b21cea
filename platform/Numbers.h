#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Variant;

// Number formats and conversions shared by the screens and the workbooks.
// "." is the decimal mark whatever the locale.
namespace Numbers {

// A text read as a number: blanks around it are ignored; an optional sign,
// digits with an optional "." part and an optional exponent. Anything else
// (also the empty text) is no number.
std::optional<double> ParseNumber(std::string_view text);

// A number as plain text, as the old toolkit showed it: up to 15 significant
// digits, no trailing zeros, "E+nn" notation for very large or small values.
std::string NumberToText(double value);

// A number with a fixed count of decimals (0 to 100), as printf's "%.*f"
// gives it in the "C" locale: no grouping, "." as the point.
std::string FixedText(double value, int decimals);

// Rounding to a whole number with a half going to the even neighbour, as done
// where a value is converted to an integer.
double RoundHalfEven(double value);
// Rounding with a half going away from zero, as done when a value is formatted.
double RoundHalfAway(double value, int decimals = 0);

// A value converted to a 16-bit integer (halves to even); nothing when it is
// outside the 16-bit range or not a number.
std::optional<int16_t> ToInteger16(double value);
std::optional<int16_t> ToInteger16(const Variant& value);

// The whole part of a value (towards minus infinity), as Int() gives it.
double IntPart(double value);

// Formats a number with a picture pattern: "0" a digit always shown, "#" a
// digit shown only when significant, "." the decimal point, "," thousands
// separators (between digit placeholders), "%" times 100 and a percent sign,
// other characters, quoted texts and "\x" shown as they stand. Up to three
// sections separated by ";" (positive; negative; zero).
std::string Format(double value, std::string_view pattern);

// A division whose zero divisor gives 0, so a missing factor never stops a
// command.
double SafeDivide(double numerator, double denominator);

}  // namespace Numbers
