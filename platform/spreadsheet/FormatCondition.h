#pragma once

#include "platform/spreadsheet/Formula.h"
#include "platform/spreadsheet/RangeFormat.h"

#include <optional>
#include <string>

// Format conditions of cells: a condition with its formula and look, and
// the collection of a range.
namespace Spreadsheet {

class Worksheet;

struct FormatCondition {
    Area area;
    int type = xlExpression;
    int op = 0;
    std::string formula1;
    std::string formula2;
    ReferenceStyle style = ReferenceStyle::A1;
    std::optional<long> fill;
    std::optional<long> fontColor;
    std::optional<bool> bold;
    std::optional<bool> italic;

    InteriorRef Interior();
    // The font of a condition only sets what is given.
    struct ConditionFont {
        FormatCondition* condition;
        void SetColor(long color) { condition->fontColor = color; }
        void SetBold(bool on) { condition->bold = on; }
        void SetItalic(bool on) { condition->italic = on; }
    };
    ConditionFont Font() { return {this}; }
    // The condition's formula in A1 form for its top-left cell.
    std::string formulaA1() const;
};

class FormatConditionsRef {
public:
    FormatConditionsRef(Worksheet& sheet, Area area) : sheet_(&sheet), area_(area) {}
    // The formula is read in the given reference style; formulas written in
    // R1C1 form (=AND(R4C3<>"",R4C4="")) need ReferenceStyle::R1C1.
    FormatCondition& Add(int type, int op, const std::string& formula1, ReferenceStyle style = ReferenceStyle::A1);
    // Removes the conditions that touch the range.
    void Delete();
    int Count() const;

private:
    Worksheet* sheet_;
    Area area_;
};

}  // namespace Spreadsheet
