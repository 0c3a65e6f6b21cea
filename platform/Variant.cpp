/*
 * Implements the conversions and comparisons of a cell whose kind is the active alternative of
 * value_. kind() turns that alternative into the enum and the other methods branch on it. The ==
 * operator keeps texts and numbers apart, while NumericEquals goes through asNumber(), so "3" and
 * 3 differ under the first and match under the second.
 */
#include "platform/Variant.h"

#include "platform/Numbers.h"

#include <limits>

Variant::Variant(int number)
{
    // 32767 stays an Integer, 32768 becomes a Double.
    if (number >= std::numeric_limits<int16_t>::min() && number <= std::numeric_limits<int16_t>::max())
        value_ = static_cast<int16_t>(number);
    else
        value_ = static_cast<double>(number);
}

Variant::Kind Variant::kind() const
{
    // The indexes follow the order of the types in the declaration of value_; change both
    // together.
    switch (value_.index()) {
    case 0: return Kind::Empty;
    case 1: return Kind::Text;
    case 2: return Kind::Integer;
    case 3: return Kind::Double;
    default: return Kind::Boolean;
    }
}

bool Variant::isNumber() const
{
    const Kind k = kind();
    return k == Kind::Integer || k == Kind::Double || k == Kind::Boolean;
}

const std::string& Variant::text() const
{
    // Static because a reference is returned, which must outlive the call.
    static const std::string empty;
    if (const auto* s = std::get_if<std::string>(&value_))
        return *s;
    return empty;
}

std::string Variant::toString() const
{
    switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Text: return std::get<std::string>(value_);
    case Kind::Integer: return std::to_string(std::get<int16_t>(value_));
    case Kind::Double: return Numbers::NumberToText(std::get<double>(value_));
    case Kind::Boolean: return std::get<BoolValue>(value_).value ? "True" : "False";
    }
    return {};
}

std::optional<double> Variant::otherAsNumber() const
{
    switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Text: return Numbers::ParseNumber(std::get<std::string>(value_));
    case Kind::Integer: return static_cast<double>(std::get<int16_t>(value_));
    case Kind::Double: return std::get<double>(value_);
    case Kind::Boolean: return std::get<BoolValue>(value_).value ? -1.0 : 0.0;
    }
    return std::nullopt;
}

bool Variant::operator==(const Variant& other) const
{
    const Kind a = kind();
    const Kind b = other.kind();
    if (a == Kind::Empty && b == Kind::Empty)
        return true;
    // An empty cell equals "", 0 and False, whichever side it is on.
    if (a == Kind::Empty)
        return other.isText() ? other.text().empty() : other.toNumber() == 0.0;
    if (b == Kind::Empty)
        return isText() ? text().empty() : toNumber() == 0.0;
    if (a == Kind::Text || b == Kind::Text) {
        if (a == Kind::Text && b == Kind::Text)
            return text() == other.text();
        return false;  // a number never equals a text, not even an empty one
    }
    return toNumber() == other.toNumber();
}

bool NumericEquals(const Variant& a, const Variant& b)
{
    if (a.isText() && b.isText())
        return a.text() == b.text();
    const auto x = a.asNumber();
    const auto y = b.asNumber();
    // An empty cell has the number 0, so it gets here only when the other side is a text without a
    // number.
    if (!x || !y) {
        // a text that is no number only matches nothing
        return (a.isEmpty() && b.isText() && b.text().empty()) || (b.isEmpty() && a.isText() && a.text().empty());
    }
    return *x == *y;
}
