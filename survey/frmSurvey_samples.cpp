// The sample profiles: fixed ticks, a sample client and fixed time factors,
// so that every worksheet and report can be shown without a client.
#include "survey/frmSurvey.h"

#include "core/PublicVariables.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "survey/SampleProfiles.h"
#include "timeestimate/TimeFactors.h"

namespace {

using PublicVariables::Qendraarray;
using PublicVariables::LastProfileRow;

// Sets the sample client and ticks the columns of every item whose text
// contains an entry's text; a column an entry does not tick keeps what it
// held.
void ApplySample(bool little, bool timeOnly, const char* client)
{
    Qendraarray(0, 6) = Variant(client);
    PublicVariables::ProspectName = client;
    const auto& factors = SampleProfiles::TimeFactors(little);
    for (int column = 7; column <= 24; ++column)
        TimeFactors::Store(column, Variant(factors[static_cast<std::size_t>(column - 7)]));

    for (const SampleProfiles::Entry& entry : SampleProfiles::Entries(little, timeOnly))
        for (int row = 1; row <= LastProfileRow; ++row) {
            if (Qendraarray(row, 0).toString().find(entry.text) == std::string::npos)
                continue;
            for (int column = 1; column <= 4; ++column)
                if (entry.ticks(column))
                    Qendraarray(row, column) = Variant(PublicVariables::Tick);
        }
}

}  // namespace

// Replaces every answer without asking.
void frmSurvey::FillSample(const Variant& LittleOrBig)
{
    const bool little = LittleOrBig == Variant("Little");
    for (int row = 1; row <= LastProfileRow; ++row)
        for (int column = 1; column <= 6; ++column)
            Qendraarray(row, column) = Variant();
    ApplySample(little, false, "Sample Client / Prospect");
    FinishSample(little ? "A 20 employee 'sample' HR profile has been completed, to be used ONLY for illustrating "
                          "report formats."
                        : "A 100 employee 'sample' HR profile has been completed, to be used ONLY for illustrating "
                          "report formats.");
}

// Adds its ticks to the answers there are: time only, no costs.
void frmSurvey::mnuFillSampleTimeOnlyProfile_Click()
{
    const bool little = PublicVariables::IsSalesEdition;
    ApplySample(little, true, little ? "Sample Client / Prospect" : "Sample Time Profile");
    FinishSample(little ? "A 20 employee 'sample' Time-Only HR Profile has been completed, to be used ONLY for "
                          "illustrating report formats."
                        : "A 100 employee 'sample' HR Time-Only profile has been completed, to be used ONLY for "
                          "illustrating report formats.");
}

void frmSurvey::FinishSample(const std::string& message)
{
    if (Visible())
        ShowPage(0);
    frmHome::instance().ShowItemsChecked();
    Dialogs::MsgBox(message, Dialogs::vbOKOnly, PublicVariables::ProductLongName);
}
