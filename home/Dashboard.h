#pragma once

#include <array>
#include <string>

class FormLabel;
class FormShape;

// The HR dashboard's computations, shared by the home form's dashboard panel
// and its printable page: the sixteen score bars with their texts and the
// two average scores, the profile block with the item counts, and the yearly
// HR hours. Every refresh recomputes everything from the shared arrays.
namespace Dashboard {

// The sixteen areas in the order every loop walks them: five strategic,
// then the eleven lifecycle areas.
struct Area {
    int column;        // the catalogue flag column
    const char* name;  // the home dashboard's name label
};
extern const std::array<Area, 16> Areas;
inline constexpr int StrategicAreas = 5;
inline constexpr double TrackWidth = 2760;

// The twelve profile factors in display order: their row-0 column and
// caption; then the six captions of the item and time blocks.
struct Factor {
    int column;
    const char* caption;
};
extern const std::array<Factor, 12> Factors;
extern const std::array<const char*, 6> CountCaptions;

inline constexpr const char* Title = "Human Resources DashBoard";
inline constexpr const char* TimeHeading = "Approximate Time Spent on the HR Function:";
inline constexpr const char* Scale = "0    1    2    3    4    5    6    7    8    9   10";
inline constexpr const char* Placeholder = "_______";  // a factor still to be entered

// The controls a refresh writes, on whichever form shows the dashboard.
struct View {
    std::array<FormShape*, 32> Shape2{};  // track 2k and bar 2k+1 of area k
    std::array<FormLabel*, 16> Label19{}; // bar texts
    FormLabel* StrategicAverage = nullptr;
    FormLabel* TacticalAverage = nullptr;
    FormLabel* Label26 = nullptr;   // column heading, centred over the scale
    FormLabel* Label18 = nullptr;   // the scale
    FormLabel* Footnote = nullptr;  // shown in the ranked modes only
    std::array<FormLabel*, 3> Label22{};   // profile, item and time headings
    std::array<FormLabel*, 21> Label23{};  // values: 12 factors, 3 counts, 3 hours, 3 units
};

// The explanation of the score: the ticked count, the client (or
// "[Client Company]") and the number of items, with the factor's name in the
// quotes given.
std::string ScoreExplanation(const std::string& quote);

// What one bar shows.
struct Score {
    double current = 0;    // done items, or their impact-factor sum
    double available = 0;  // items of the area, or their impact-factor sum
    float width = 0;       // twips of the 2760-twips track
    long color = 0;        // red below 40 %, yellow below 80 %, else green
    std::string text;
};
// The score of the area whose flag column is given, in the current ranking
// mode. An area with nothing available shows an empty red bar.
Score ScoreOf(int column);

// UpdateDashboardHome: the answers onto the ranked list, then the bars, the
// averages, the heading and the footnote.
void UpdateScoreBars(const View& view);
// UpdateDashboardProfile: the factors, the counts, then the yearly hours.
void UpdateProfile(const View& view);
// JustUpdateTime: TimeArray column 18 and the two hour totals. A time factor
// or share that is no number counts as 0, so the refresh always completes.
void UpdateYearlyHours();

}  // namespace Dashboard
