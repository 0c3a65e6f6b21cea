#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as the user types and reads them in a box: by the desktop's own
// number conventions (its decimal mark and thousands separator, from the
// locale that LC_ALL, LC_NUMERIC or LANG names, as the toolkit reads them),
// not by the C library's numeric locale, which stays "C". Files, workbooks
// and the program's own texts never come here: they keep the "." of
// platform/Numbers.h whatever the desktop.
namespace DesktopNumbers {

// A typed text as a number: blanks around it, an optional sign, digits with
// or without the desktop's thousands separators (in groups of three), its
// decimal mark, an optional exponent. Nothing for any other text, the empty
// one included, and for a value beyond a double's range.
std::optional<double> Read(std::string_view text);

// A number as a box shows it: the program's plain text of it with the
// desktop's decimal mark, never grouped ("2,5" on a German desktop, "1000"),
// so that Read gives the same number back.
std::string Show(double value);

// The desktop these conventions are taken from, by its locale's name
// ("de_DE.UTF-8", "en_US.UTF-8", "C"); the empty name: the desktop's own
// again. For the tests, which must not depend on the desktop they run on.
void UseLocale(const std::string& name);

}  // namespace DesktopNumbers
