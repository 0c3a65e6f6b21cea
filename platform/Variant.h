#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

// One cell of the profile arrays: nothing, a text, a 16-bit integer, a double
// or a Boolean. Cells keep the kind their writer stored; nothing converts on
// its own.
class Variant {
public:
    enum class Kind { Empty, Text, Integer, Double, Boolean };

    Variant() = default;
    Variant(const char* text) : value_(std::string(text ? text : "")) {}
    Variant(std::string text) : value_(std::move(text)) {}
    Variant(int16_t number) : value_(number) {}
    Variant(double number) : value_(number) {}
    Variant(bool flag) : value_(BoolValue{flag}) {}
    // Plain int literals are common in code; they keep the integer kind when
    // they fit, as the old toolkit's integer literals did.
    Variant(int number);
    Variant(long number) : Variant(static_cast<double>(number)) {}
    Variant(float number) : Variant(static_cast<double>(number)) {}

    Kind kind() const;
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isText() const { return kind() == Kind::Text; }
    bool isNumber() const;  // integer, double or Boolean

    // The text of a text cell; the empty text for any other kind.
    const std::string& text() const;
    // The cell shown as text: a text as it is, numbers in plain decimal,
    // Booleans as "True"/"False", nothing as "".
    std::string toString() const;
    // The cell in arithmetic: nothing, the empty text and text that is no
    // number count as 0; Booleans are -1 and 0.
    double toNumber() const { return asNumber().value_or(0.0); }
    // The number a cell holds, if it holds one or a text that reads as one.
    // Inline, as it is read for every cell of the tables that the hours and
    // the reports go through.
    std::optional<double> asNumber() const
    {
        if (const auto* n = std::get_if<int16_t>(&value_))
            return static_cast<double>(*n);
        if (const auto* d = std::get_if<double>(&value_))
            return *d;
        return otherAsNumber();
    }

    // Comparison of the profile: text to text exactly; nothing equals the
    // empty text and 0; a number never equals a non-empty text; numbers by
    // value across kinds.
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    // asNumber() of the kinds other than the two numbers.
    std::optional<double> otherAsNumber() const;

    struct BoolValue {
        bool value;
        bool operator==(const BoolValue&) const = default;
    };
    std::variant<std::monostate, std::string, int16_t, double, BoolValue> value_;
};

// A text compared with a number through the text's value ("3" equals 3, " 3"
// does too); a text that is no number equals nothing but the empty text.
bool NumericEquals(const Variant& a, const Variant& b);

// Fixed-size table of cells reached as table(row, column); bounds inclusive of
// 0 .. Rows-1 and 0 .. Columns-1. An index outside them throws, like the old
// toolkit's "subscript out of range".
template <int Rows, int Columns>
class VariantTable {
public:
    static constexpr int rows = Rows;
    static constexpr int columns = Columns;

    Variant& operator()(int row, int column) { return cells_[index(row, column)]; }
    const Variant& operator()(int row, int column) const { return cells_[index(row, column)]; }

    void clear() { cells_.fill(Variant()); }

private:
    static std::size_t index(int row, int column)
    {
        if (row < 0 || row >= Rows || column < 0 || column >= Columns)
            throw std::out_of_range("Subscript out of range");
        return static_cast<std::size_t>(row) * Columns + static_cast<std::size_t>(column);
    }
    std::array<Variant, static_cast<std::size_t>(Rows) * Columns> cells_{};
};
