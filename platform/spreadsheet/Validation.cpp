/*
 * Edits the validation of a range by passing each call to the sheet's ValidationList, which owns
 * the rules; the object itself keeps only a sheet pointer and an area. Add stores a new rule,
 * while the setters go through change() and edit the stored rules in place, so a rule must already
 * touch the range or they throw.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"

#include <utility>
#include <vector>

namespace Spreadsheet {

using namespace ModelInternals;

// ---------------------------------------------------------- ValidationRef

void ValidationRef::Add(int type, int alertStyle, int op, const std::string& formula1, const std::string& formula2)
{
    // Settings without a parameter, such as ignoreBlank and the messages, start from the defaults
    // of ValidationRule, so replacing a rule also resets them.
    ValidationRule rule;
    rule.type = type;
    rule.alertStyle = alertStyle;
    rule.op = op;
    rule.formula1 = formula1;
    rule.formula2 = formula2;
    sheet_->validations_.add(area_, std::move(rule));
}

void ValidationRef::Delete()
{
    // Cells without a rule are no error here, unlike in change().
    sheet_->validations_.remove(area_);
}

void ValidationRef::change(const std::function<void(ValidationRule&)>& edit)
{
    const std::vector<ValidationRule*> rules = sheet_->validations_.touching(area_);
    if (rules.empty())
        throw AutomationError("The range has no validation");
    // A range can touch several rules, for example after one was cut in pieces.
    for (ValidationRule* rule : rules)
        edit(*rule);
}

void ValidationRef::SetIgnoreBlank(bool on)
{
    change([&](ValidationRule& r) { r.ignoreBlank = on; });
}
void ValidationRef::SetInCellDropdown(bool on)
{
    change([&](ValidationRule& r) { r.inCellDropdown = on; });
}
void ValidationRef::SetShowInput(bool on)
{
    change([&](ValidationRule& r) { r.showInput = on; });
}
void ValidationRef::SetShowError(bool on)
{
    change([&](ValidationRule& r) { r.showError = on; });
}
void ValidationRef::SetInputTitle(const std::string& text)
{
    change([&](ValidationRule& r) { r.inputTitle = text; });
}
void ValidationRef::SetInputMessage(const std::string& text)
{
    change([&](ValidationRule& r) { r.inputMessage = text; });
}
void ValidationRef::SetErrorTitle(const std::string& text)
{
    change([&](ValidationRule& r) { r.errorTitle = text; });
}
void ValidationRef::SetErrorMessage(const std::string& text)
{
    change([&](ValidationRule& r) { r.errorMessage = text; });
}

std::optional<ValidationRule> ValidationRef::rule() const
{
    // The caller gets a copy, so changing it leaves the sheet as it is.
    if (const ValidationRule* rule = sheet_->validations_.at(area_.row1, area_.column1))
        return *rule;
    return std::nullopt;
}

}  // namespace Spreadsheet
