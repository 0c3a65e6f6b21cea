// The task-hours formula over the time-assumption table.
#include "core/PublicVariables.h"

#include "platform/Numbers.h"

#include <initializer_list>
#include <optional>

namespace PublicVariables {
namespace {

using Number = std::optional<double>;

// A factor or coefficient in arithmetic: nothing counts as 0; a text counts by
// its numeric reading, and a text without one (the empty text included) makes
// the step that uses it fail.
Number Value(const Variant& cell)
{
    return cell.asNumber();
}

// The hours built step by step: a step whose operands all have a value adds
// its term; a failing step adds nothing; the first step that succeeds gives
// the hours their value.
class Hours {
public:
    // A step of several terms adds them in order, or none when one fails.
    void add(std::initializer_list<Number> terms)
    {
        for (const Number& term : terms)
            if (!term)
                return;
        double hours = hours_.value_or(0.0);
        for (const Number& term : terms)
            hours += *term;
        hours_ = hours;
    }
    Variant result() const { return hours_ ? Variant(*hours_) : Variant(); }

private:
    Number hours_;
};

Number Product(Number a, Number b)
{
    if (!a || !b)
        return std::nullopt;
    return *a * *b;
}

Number PerTwenty(Number a)
{
    if (!a)
        return std::nullopt;
    return *a / 20;
}

}  // namespace

TaskHoursFormula::TaskHoursFormula(const Variant& Employees, const Variant& WorkStates, const Variant& PayPeriods,
                                   const Variant& PayrollService, const Variant& NewHires, const Variant& Terminations,
                                   const Variant& UnemploymentClaims, const Variant& ContestedClaims,
                                   const Variant& Injuries, const Variant& LegalActions,
                                   const Variant& SafetyRiskFactor, const Variant& DisciplinaryIssues)
    : E_(Value(Employees)),
      S_(Value(WorkStates)),
      P_(Value(PayPeriods)),
      H_(Value(NewHires)),
      X_(Value(Terminations)),
      C_(Value(UnemploymentClaims)),
      K_(Value(ContestedClaims)),
      J_(Value(Injuries)),
      L_(Value(LegalActions)),
      R_(Value(SafetyRiskFactor)),
      D_(Value(DisciplinaryIssues)),
      internalPayroll_(PayrollService.isText() && PayrollService.text() == "No")
{
}

Variant TaskHoursFormula::hoursOf(int row) const
{
    auto T = [&](int column) { return Value(TimeArray(row, column)); };

    Hours h;
    h.add({PerTwenty(Product(E_, T(1)))});
    // The payroll step counts as one: any failing factor drops all three terms.
    const int perPeriod = internalPayroll_ ? 2 : 3;
    const int perState = internalPayroll_ ? 4 : 5;
    const int perYear = internalPayroll_ ? 6 : 7;
    h.add({PerTwenty(Product(Product(E_, P_), T(perPeriod))), Product(S_, T(perState)),
           PerTwenty(Product(E_, T(perYear)))});
    h.add({PerTwenty(Product(E_, T(8)))});
    h.add({Product(H_, T(9))});
    h.add({Product(X_, T(10))});
    h.add({Product(C_, T(11))});
    h.add({Product(K_, T(12))});
    h.add({PerTwenty(Product(Product(E_, R_), T(13)))});
    h.add({Product(J_, T(14))});
    h.add({Product(L_, T(15))});
    h.add({Product(D_, T(16))});
    return h.result();
}

Variant CalcTaskHoursPerYear(const Variant& Row, const Variant& Employees, const Variant& WorkStates,
                             const Variant& PayPeriods, const Variant& PayrollService, const Variant& NewHires,
                             const Variant& Terminations, const Variant& UnemploymentClaims,
                             const Variant& ContestedClaims, const Variant& Injuries, const Variant& LegalActions,
                             const Variant& SafetyRiskFactor, const Variant& DisciplinaryIssues)
{
    const auto row = Numbers::ToInteger16(Row);
    if (!row || *row < 0 || *row > LastProfileRow)
        return Variant();  // every step reads the row: all of them fail
    return TaskHoursFormula(Employees, WorkStates, PayPeriods, PayrollService, NewHires, Terminations,
                            UnemploymentClaims, ContestedClaims, Injuries, LegalActions, SafetyRiskFactor,
                            DisciplinaryIssues)
        .hoursOf(*row);
}

}  // namespace PublicVariables
