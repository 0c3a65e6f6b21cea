#pragma once

#include "platform/spreadsheet/PageSetup.h"

#include <string>
#include <utility>

// What worksheets and chart sheets share: name, place in the workbook,
// activation and page set-up.
namespace Spreadsheet {

class Workbook;
class Worksheet;
class ChartSheet;

class Sheet {
public:
    virtual ~Sheet() = default;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    const std::string& Name() const { return name_; }
    // Renames the sheet; references to it in formulas and chart series follow.
    void SetName(const std::string& name);
    bool IsChart() const { return chart_; }
    int Index() const;  // from 1, in the workbook's order
    Workbook& Parent() const { return *workbook_; }
    void Activate();
    void Select() { Activate(); }
    PageSettings& PageSetup() { return pageSetup_; }
    const PageSettings& pageSetup() const { return pageSetup_; }

    // The worksheet or chart sheet this is; AutomationError when it is the
    // other kind.
    Worksheet& AsWorksheet();
    class ChartSheet& AsChart();

protected:
    Sheet(Workbook& workbook, std::string name, bool chart, int orientation)
        : workbook_(&workbook), name_(std::move(name)), chart_(chart), pageSetup_(orientation)
    {
    }

private:
    friend class Workbook;
    Workbook* workbook_;
    std::string name_;
    bool chart_;
    PageSettings pageSetup_;
};

}  // namespace Spreadsheet
