/*
 * Holds two fixed lists of catalogue items with column masks, plus two rows of time factors, and
 * hands out the one that `little` selects. Entries copies the chosen list into a new vector; for a
 * time-only sample it clears the costs bit in each copy first and then decides from the remaining
 * bits whether the item stays. TimeFactors returns a reference to the stored row instead of a
 * copy. The data is constant, so calls need no set-up, may come in any order and do not affect one
 * another.
 */
#include "survey/SampleProfiles.h"

#include <span>
#include <string>

namespace SampleProfiles {
namespace {

// The bit number equals the column number, so bit 0 stays unused: columns 1 to 4 give 2, 4, 8 and
// 16. Entry::ticks shifts right by the same number, so the two must change together.
constexpr uint8_t Column(int column)
{
    // The result is narrowed to eight bits, so the highest usable column is 7; column 8 would give
    // 256, which narrows to 0 and ticks nothing.
    return static_cast<uint8_t>(1u << column);
}

// The digits of a name are the columns in its mask: C12 is 2 | 4 = 6, C13 is 2 | 8 = 10, C14 is 2
// | 16 = 18.
constexpr uint8_t C12 = Column(1) | Column(2);
constexpr uint8_t C13 = Column(1) | Column(3);
constexpr uint8_t C14 = Column(1) | Column(4);
// The larger masks add one column to a smaller one: C123 is 6 | 8 = 14, C124 is 6 | 16 = 22, C134
// is 10 | 16 = 26 and C1234 is 14 | 16 = 30.
constexpr uint8_t C123 = C12 | Column(3);
constexpr uint8_t C124 = C12 | Column(4);
constexpr uint8_t C134 = C13 | Column(4);
constexpr uint8_t C1234 = C123 | Column(4);

// Entries returns the items in the order written here. The mask beside a text decides its ticks;
// the group headings only help the reader, so an item that moves to another group needs its mask
// changed too. Every mask includes column 1, and a new entry must as well: one with column 4 alone
// would be left with mask 0 in a time-only sample and still be returned, ticking nothing.
constexpr Entry TwentyEmployeeList[] = {
    // Columns 1, 3.
    {"Job posting ad design", C13},
    {"Coordination of the interview process", C13},
    {"Employment verifications", C13},
    {"PRWORA compliance / administration (1+)", C13},
    {"IRCA - I-9 compliance / administration (1+)", C13},
    {"W-4 administration (1+)", C13},
    {"State withholding forms administration (1+)", C13},
    {"Insurance coverage acceptance / waivers", C13},
    {"Retirement plan enrollment / waiver", C13},
    {"PTO (vacation / leave) policy administration", C13},
    {"Employee benefits communication / education", C13},
    {"Research / answer employee questions on benefits", C13},
    {"Benefit plans premium reconciliation / payment", C13},
    {"Open-enrollment meetings / administration", C13},
    {"Employee eligibility / change tracking and processing", C13},
    {"Payroll processing: either service or internal, plus software, checks, materials, etc", C13},
    {"Lost checks - stop payments / re-issue", C13},
    {"Responding to employment and wage verification request", C13},
    {"Absenteeism frequency tracking", C13},
    {"Employee files management - retention tracking", C13},
    {"Employee anniversary date tracking", C13},
    {"Tracking of skills, licenses, and certifications", C13},
    {"COBRA administration and liability (20+)", C13},
    // Columns 1, 3, 4.
    {"Job posting ad / job board placements", C134},
    {"Staffing agency assistance", C134},
    {"Recruiter / Headhunter firm assistance", C134},
    {"Retirement Plans - Standard 401k, Safe Harbor, Roth", C134},
    {"Premium Only Plan (125) administration", C134},
    {"Direct deposit", C134},
    {"Quarterly form 941 filings (1+)", C134},
    {"W-2 and W-3 preparation and distribution (1+)", C134},
    {"Garnishment liability / paperwork processing (1+)", C134},
    {"Employment rights posters cost / updating (1+)", C134},
    {"HR management reports via HRIS (web or on-site)", C134},
    // Columns 1, 2, 3.
    {"Applicant resume reviews", C123},
    {"Offer letters", C123},
    {"Orientation of new employees", C123},
    {"Employee onboarding process", C123},
    {"FLSA compliance and guidance (1+)", C123},
    {"Annual shopping / comparing benefit options", C123},
    {"Annual rate negotiation", C123},
    {"Annual wage & premium audit administration", C123},
    {"WC claims administration / first report of injury", C123},
    {"State(s) unemployment claims administration (1+)", C123},
    // Columns 1, 2.
    {"ADA compliance / guidance (15+)", C12},
    {"Employment phone interviews", C12},
    {"Employment personal interviews", C12},
    {"PTO (vacation / leave) policy development", C12},
    {"PPACA compliance / guidance (50+)", C12},
    {"SUI experience rate(s) verification / negotiation", C12},
    {"Disciplinary/probation action - documentation / implementation assistance", C12},
    {"Experience Modifier verification / correction", C12},
    // Columns 1, 2, 3, 4.
    {"Employment application updating / compliance", C1234},
    {"Retirement Plan - annual discrimination testing", C1234},
    {"State(s) quarterly withholding tax filings and deposits (1+)", C1234},
    {"State(s) Unemployment Insurance (SUI) quarterly tax filings (1+)", C1234},
    {"Federal unemployment administration - 940 filing (1+)", C1234},
    // Columns 1, 2, 4.
    {"Retirement plan fiduciary risk management", C124},
    {"Retirement Plan - Form 5500 filing", C124},
    {"IRS compliance / correspondence (employment related)", C124},
    {"Skills training", C124},
    {"Safety training", C124},
    // Columns 1, 4.
    {"Group Health / Prescription insurance coverage", C14},
    {"Group Life coverage", C14},
    {"State(s) Unemployment Insurance account & rate (1+)", C14},
    {"Workers Compensation (WC) coverage (1+)", C14},
};

// Independent of the 20-employee list: the same text may carry another mask here, so a change to
// one list does not carry over. "Employment application updating / compliance", for instance, is
// C1234 there and C13 here, and "Staffing agency assistance" is C134 there but C14 here.
constexpr Entry HundredEmployeeList[] = {
    // Columns 1, 3.
    {"Employment application updating / compliance", C13},
    {"Job posting ad design", C13},
    {"Job posting ad / job board placements", C13},
    {"Coordination of the interview process", C13},
    {"Employment verifications", C13},
    {"Orientation of new employees", C13},
    {"PRWORA compliance / administration (1+)", C13},
    {"IRCA - I-9 compliance / administration (1+)", C13},
    {"W-4 administration (1+)", C13},
    {"State withholding forms administration (1+)", C13},
    {"Insurance coverage acceptance / waivers", C13},
    {"Retirement plan enrollment / waiver", C13},
    {"Handbook review / receipt documentation", C13},
    {"PTO (vacation / leave) policy administration", C13},
    {"Employee benefits communication / education", C13},
    {"Research / answer employee questions on benefits", C13},
    {"Benefit plans premium reconciliation / payment", C13},
    {"Open-enrollment meetings / administration", C13},
    {"Employee eligibility / change tracking and processing", C13},
    {"Voluntary benefits enrollments / administration", C13},
    {"Voluntary Disability", C13},
    {"SUI experience rate(s) verification / negotiation", C13},
    {"Responding to employment and wage verification request", C13},
    {"Annual wage & premium audit administration", C13},
    {"Experience Modifier verification / correction", C13},
    {"WC claims administration / first report of injury", C13},
    {"OSHA 300 log maintenance (11+)", C13},
    {"BLS response", C13},
    {"Employee files management - HIPAA compliance (1+)", C13},
    {"Employee files management - retention tracking", C13},
    {"Employee anniversary date tracking", C13},
    {"Tracking of skills, licenses, and certifications", C13},
    {"HRIS - manager access & training", C13},
    {"HRIS - employee self service access & training", C13},
    {"State(s) unemployment claims administration (1+)", C13},
    {"COBRA administration and liability (20+)", C13},
    {"HIPAA administration and liability (1+)", C13},
    // Columns 1, 3, 4.
    {"Recruiter / Headhunter firm assistance", C134},
    {"Supervisor Training - Interviewing", C134},
    {"Criminal background checks", C134},
    {"Employment agreement design / writing", C134},
    {"Premium Only Plan (125) administration", C134},
    {"Dependent Care (125) administration", C134},
    {"Payroll processing: either service or internal, plus software, checks, materials, etc", C134},
    {"Direct deposit", C134},
    {"Quarterly form 941 filings (1+)", C134},
    {"State(s) quarterly withholding tax filings and deposits (1+)", C134},
    {"State(s) Unemployment Insurance (SUI) quarterly tax filings (1+)", C134},
    {"W-2 and W-3 preparation and distribution (1+)", C134},
    {"Federal unemployment administration - 940 filing (1+)", C134},
    {"Garnishment liability / paperwork processing (1+)", C134},
    {"Lost checks - stop payments / re-issue", C134},
    {"Employee / Supervisor Training - Sexual Harassment", C134},
    {"Employee / Supervisor Training - Substance Abuse", C134},
    {"Post accident drug testing", C134},
    {"Return to work programs", C134},
    {"Employment rights posters cost / updating (1+)", C134},
    {"Human Resources compliant forms resource", C134},
    {"HRIS (Human Resource Information System) - system mgmt & fees", C134},
    // Columns 1, 2, 3, 4.
    {"ADEA compliance / guidance (20+)", C1234},
    {"ADA compliance / guidance (15+)", C1234},
    {"EEO compliance / guidance (50+ & Fed Cntrts, or 100+)", C1234},
    {"FLSA compliance and guidance (1+)", C1234},
    {"Incentive pay plans", C1234},
    {"PPACA compliance / guidance (50+)", C1234},
    {"Retirement Plans - Standard 401k, Safe Harbor, Roth", C1234},
    {"Retirement Plan - Form 5500 filing", C1234},
    {"Retirement Plan - annual discrimination testing", C1234},
    {"IRS compliance / correspondence (employment related)", C1234},
    {"Skills training", C1234},
    {"Employee handbook changes / compliance updating", C1234},
    {"OSHA compliance (1+)", C1234},
    {"Title VII compliance / guidance (15+)", C1234},
    // Columns 1, 2, 3.
    {"Applicant resume reviews", C123},
    {"Employment phone interviews", C123},
    {"Employment personal interviews", C123},
    {"Offer letters", C123},
    {"Employee onboarding process", C123},
    {"FMLA compliance / guidance (50+)", C123},
    {"USERRA compliance / guidance (1+)", C123},
    {"Annual shopping / comparing benefit options", C123},
    {"Voluntary benefits plans shopping", C123},
    {"Performance appraisal system assistance and training", C123},
    {"Disciplinary/probation action - documentation / implementation assistance", C123},
    {"Grievance / complaint procedure policy development", C123},
    // Columns 1, 4.
    {"Staffing agency assistance", C14},
    {"Group Health / Prescription insurance coverage", C14},
    {"Group Dental coverage", C14},
    {"Group Short Term Disability coverage", C14},
    {"State(s) Unemployment Insurance account & rate (1+)", C14},
    {"Workers Compensation (WC) coverage (1+)", C14},
    // Columns 1, 2.
    {"PTO (vacation / leave) policy development", C12},
    // Columns 1, 2, 4.
    {"Retirement plan fiduciary risk management", C124},
};

// The time factors of row 0, columns 7 to 24, all kept as texts.
constexpr std::array<const char*, 18> TwentyEmployeeFactors{"20", "2", "26", "No", "4",  "4",  "2",  "2",  "3",
                                                            "1",  "4", "4",  "20", "75", "50", "45", "20", ""};
// Index k holds column 7 + k, so "Yes" at index 3 belongs to column 10. The order is therefore
// fixed, and both rows need all 18 texts: a missing one would leave a null pointer at the end, not
// an empty text.
constexpr std::array<const char*, 18> HundredEmployeeFactors{"100", "3", "26", "Yes", "17", "17", "8",  "4",  "5",
                                                             "2",   "4", "17", "20",  "0",  "75", "50", "30", ""};

// The one entry a time-only sample keeps although the 100-employee list
// ticks only its costs: there it takes administrative time instead.
constexpr const char* StaffingAgency = "Staffing agency assistance";

}  // namespace

// The returned vector belongs to the caller, who may change its masks without touching the tables.
// The text pointers still refer to the string literals, which live as long as the program.
std::vector<Entry> Entries(bool little, bool timeOnly)
{
    // The two lists differ in length and so in type; wrapping each in a span gives the choice one
    // common type and keeps the length, which plain pointers would lose. Nothing is copied yet.
    const std::span<const Entry> list =
        little ? std::span<const Entry>(TwentyEmployeeList) : std::span<const Entry>(HundredEmployeeList);
    // The full sample is the chosen list unchanged, costs included.
    if (!timeOnly)
        return {list.begin(), list.end()};
    std::vector<Entry> entries;
    for (Entry entry : list) {
        // The loop variable is a copy, so the constant table keeps its costs bit. Clearing bit 4
        // turns C134 (26) into C13 (10), C1234 (30) into C123 (14) and C124 (22) into C12 (6);
        // masks without that bit stay as they are.
        entry.columns &= static_cast<uint8_t>(~Column(4));
        // This test must follow the clearing, because only then has C14 (18) shrunk to column 1
        // alone (2). It drops the four C14 items of the 20-employee list and five of the six in
        // the 100-employee list.
        if (entry.columns == Column(1)) {
            // Compares the characters, not the pointers, since equal literals need not share an
            // address. The match is exact: if the item's text changes in the list but not in
            // StaffingAgency, the item silently drops out of the time-only sample.
            if (std::string(entry.text) != StaffingAgency)
                continue;
            // Puts column 3 in place of the cleared column 4, so the mask goes from 18 through 2
            // to 10. The 20-employee list never gets here with this item, as its C134 has already
            // become C13.
            entry.columns = C13;
        }
        entries.push_back(entry);
    }
    return entries;
}

// The reference points to an array that lasts for the whole program, so a caller may keep it.
const std::array<const char*, 18>& TimeFactors(bool little)
{
    // Both rows have the same array type, so the choice yields the stored array itself and no
    // temporary that the reference could outlive.
    return little ? TwentyEmployeeFactors : HundredEmployeeFactors;
}

}  // namespace SampleProfiles
