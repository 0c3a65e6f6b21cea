#pragma once

#include "platform/spreadsheet/Codes.h"
#include "platform/spreadsheet/Formula.h"
#include "platform/spreadsheet/ValidationList.h"

#include <functional>
#include <optional>
#include <string>

// List validation of a range: the object that adds, edits and removes the
// rules of its cells.
namespace Spreadsheet {

class Worksheet;

class ValidationRef {
public:
    ValidationRef(Worksheet& sheet, Area area) : sheet_(&sheet), area_(area) {}
    // Replaces any rule of these cells; only xlValidateList rules are saved.
    void Add(int type, int alertStyle = xlValidAlertStop, int op = xlBetween, const std::string& formula1 = {},
             const std::string& formula2 = {});
    void Delete();
    void SetIgnoreBlank(bool on);
    void SetInCellDropdown(bool on);
    void SetShowInput(bool on);
    void SetShowError(bool on);
    void SetInputTitle(const std::string& text);
    void SetInputMessage(const std::string& text);
    void SetErrorTitle(const std::string& text);
    void SetErrorMessage(const std::string& text);
    // The rule of the range's first cell, if it has one.
    std::optional<ValidationRule> rule() const;

private:
    void change(const std::function<void(ValidationRule&)>& edit);
    Worksheet* sheet_;
    Area area_;
};

}  // namespace Spreadsheet
