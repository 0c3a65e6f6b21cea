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

Variant CalcTaskHoursPerYear(const Variant& Row, const Variant& Employees, const Variant& WorkStates,
                             const Variant& PayPeriods, const Variant& PayrollService, const Variant& NewHires,
                             const Variant& Terminations, const Variant& UnemploymentClaims,
                             const Variant& ContestedClaims, const Variant& Injuries, const Variant& LegalActions,
                             const Variant& SafetyRiskFactor, const Variant& DisciplinaryIssues)
{
    const auto row = Numbers::ToInteger16(Row);
    if (!row || *row < 0 || *row > LastProfileRow)
        return Variant();  // every step reads the row: all of them fail
    auto T = [&](int column) { return Value(TimeArray(*row, column)); };

    const Number E = Value(Employees);
    const Number S = Value(WorkStates);
    const Number P = Value(PayPeriods);
    const Number H = Value(NewHires);
    const Number X = Value(Terminations);
    const Number C = Value(UnemploymentClaims);
    const Number K = Value(ContestedClaims);
    const Number J = Value(Injuries);
    const Number L = Value(LegalActions);
    const Number R = Value(SafetyRiskFactor);
    const Number D = Value(DisciplinaryIssues);

    Hours h;
    h.add({PerTwenty(Product(E, T(1)))});
    // The payroll step counts as one: any failing factor drops all three terms.
    const bool internalPayroll = PayrollService.isText() && PayrollService.text() == "No";
    const int perPeriod = internalPayroll ? 2 : 3;
    const int perState = internalPayroll ? 4 : 5;
    const int perYear = internalPayroll ? 6 : 7;
    h.add({PerTwenty(Product(Product(E, P), T(perPeriod))), Product(S, T(perState)),
           PerTwenty(Product(E, T(perYear)))});
    h.add({PerTwenty(Product(E, T(8)))});
    h.add({Product(H, T(9))});
    h.add({Product(X, T(10))});
    h.add({Product(C, T(11))});
    h.add({Product(K, T(12))});
    h.add({PerTwenty(Product(Product(E, R), T(13)))});
    h.add({Product(J, T(14))});
    h.add({Product(L, T(15))});
    h.add({Product(D, T(16))});
    return h.result();
}

}  // namespace PublicVariables
