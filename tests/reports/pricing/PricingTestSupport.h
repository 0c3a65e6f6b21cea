#pragma once

#include "core/PublicVariables.h"
#include "platform/spreadsheet/Formula.h"
#include "platform/spreadsheet/XlsxReader.h"
#include "timeestimate/WorksheetTestSupport.h"
#include "timeestimate/frmTimeWksht.h"

#include <QLineEdit>

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A small pricing profile on the assessment catalogue's first two sections,
// with hours that are easy to add up: the time-factor form shows 20
// employees (typed, not stored) and every other factor at its default, so
// each chosen task's yearly hours are its first coefficient.
//
//   role 1 Payroll:   current a 2.6         proposed p 3.6
//   role 2 HR:        current b1 6.5, b2 0.4 (Recruiting), b3 4.0 (Hiring)
//   role 3 Risk:      current z, whose coefficients are no numbers (0 hours)
//   role 6 Recruiter: current r 1.0 (ticked, comment "proposed anyway"),
//                     proposed q1 12.5 ("proposed"), q2 3.75 ("proposed initiative")
//   listed nowhere:   "Proposed ..." n1, " proposed" n2, "not proposed" n3,
//                     a ticked item of role 1 outside every section, and a
//                     ticked item without a role
//
// The relief percentage is the form's default 75.
namespace PricingTest {

namespace PV = PublicVariables;
using WorksheetTest::Item;

class Profile : public WorksheetTest::TwoSections {
protected:
    void SetUp() override
    {
        TwoSections::SetUp();
        ASSERT_GE(first.size(), 12u);
        PV::ProspectName = "Acme";
        a = first[0], p = first[1], b1 = first[2], b2 = first[3], z = first[4], r = first[5];
        q1 = first[6], q2 = first[7], n1 = first[8], n2 = first[9], n3 = first[10], noRole = first[11];
        b3 = second[0];
        outside = WorksheetTest::ItemRows(51, 75).front();

        Current(a, 1, 2.6);
        Proposed(p, 1, 3.6, "proposed");
        Current(b1, 2, 6.5);
        Current(b2, 2, 0.4);
        Current(b3, 2, 4.0);
        Current(z, 3, 0);
        const int zTask = Task(z);
        for (int column = 1; column <= 16; ++column)
            PV::TimeArray(zTask, column) = Variant("n/a");
        Current(r, 6, 1.0);
        PV::Qendraarray(r, 6) = Variant("proposed anyway");
        Proposed(q1, 6, 12.5, "proposed");
        Proposed(q2, 6, 3.75, "proposed initiative");
        Proposed(n1, 6, 1, "Proposed soon");
        Proposed(n2, 6, 1, " proposed");
        Proposed(n3, 6, 1, "not proposed");
        Current(outside, 1, 1);
        Current(noRole, 1, 1);
        PV::Qendraarray(noRole, 25) = Variant();

        // The stored factors are the defaults; the box shows 20 employees.
        frmTimeWksht::instance().Text1[0]->setText("20");
    }

    // The first TimeArray row of the item's text.
    static int Task(int row)
    {
        const int task = CoreTestSupport::TimeRowOf(Item(row));
        EXPECT_GT(task, 0) << Item(row);
        return task;
    }
    // The item's role and a task of `hours` yearly hours for 20 employees.
    static void Role(int row, int role, double hours)
    {
        PV::Qendraarray(row, 25) = Variant(std::to_string(role));
        const int task = Task(row);
        for (int column = 1; column <= 16; ++column)
            PV::TimeArray(task, column) = Variant(int16_t{0});
        PV::TimeArray(task, 1) = Variant(hours);
    }
    static void Current(int row, int role, double hours)
    {
        Role(row, role, hours);
        PV::Qendraarray(row, 1) = PV::Tick;
    }
    static void Proposed(int row, int role, double hours, const char* comment)
    {
        Role(row, role, hours);
        PV::Qendraarray(row, 6) = Variant(comment);
    }

    int a = 0, p = 0, b1 = 0, b2 = 0, b3 = 0, z = 0, r = 0, q1 = 0, q2 = 0, n1 = 0, n2 = 0, n3 = 0;
    int noRole = 0, outside = 0;
};

// A cell of a read-back sheet by its A1 address.
inline const Spreadsheet::ReadCell* At(const Spreadsheet::ReadSheet& sheet, const std::string& address)
{
    const auto area = Spreadsheet::ParseA1Area(address);
    EXPECT_TRUE(area) << address;
    return area ? sheet.at(area->row1, area->column1) : nullptr;
}

// What a read-back cell holds, as one text: the formula when it has one,
// else its text or its number in plain form; "" when empty.
inline std::string Shown(const Spreadsheet::ReadSheet& sheet, const std::string& address)
{
    const Spreadsheet::ReadCell* cell = At(sheet, address);
    if (!cell)
        return {};
    if (cell->hasFormula())
        return cell->formula;
    if (cell->kind == Spreadsheet::ReadCell::Kind::Number)
        return "#" + Variant(cell->number).toString();
    return cell->text;
}

// An expected cell: a text, "#n" for the number n, or a formula.
struct CellCase {
    const char* address;
    std::string shown;
};

inline std::string Num(double value)
{
    return "#" + Variant(value).toString();
}

}  // namespace PricingTest
