#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"


namespace Spreadsheet {

using namespace ModelInternals;

// ---------------------------------------------------------- ValidationRef

void ValidationRef::Add(int type, int alertStyle, int op, const std::string& formula1, const std::string& formula2)
{
    Delete();
    ValidationRule rule;
    rule.type = type;
    rule.alertStyle = alertStyle;
    rule.op = op;
    rule.formula1 = formula1;
    rule.formula2 = formula2;
    sheet_->validations_.push_back({area_, rule});
}

void ValidationRef::Delete()
{
    std::vector<std::pair<Area, ValidationRule>> kept;
    for (const auto& [area, rule] : sheet_->validations_)
        for (const Area& part : Subtract(area, area_))
            kept.push_back({part, rule});
    sheet_->validations_ = std::move(kept);
}

void ValidationRef::change(const std::function<void(ValidationRule&)>& edit)
{
    bool found = false;
    for (auto& [area, rule] : sheet_->validations_)
        if (area.intersects(area_)) {
            edit(rule);
            found = true;
        }
    if (!found)
        throw AutomationError("The range has no validation");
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
    for (const auto& [area, rule] : sheet_->validations_)
        if (area.contains(area_.row1, area_.column1))
            return rule;
    return std::nullopt;
}

}  // namespace Spreadsheet
