/*
 * Builds a form of three colour-matched check lists and two step labels with hint boxes, and keeps
 * at most one entry ticked across all lists. The constructor creates and places the controls and
 * connects their signals, then shrinks the step labels to fit. Form_Load later applies the list
 * colours and fills the lists, the third from the shared section table. From then on the form is
 * driven by two handlers: a tick clears the other entries, and a click on either step label
 * switches both hints.
 */
#include "tools/frmTest.h"

#include "core/PublicVariables.h"
#include "platform/forms/CheckControls.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlFactory.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"

#include <QFrame>
#include <QPalette>
#include <QPlainTextEdit>

namespace {

namespace PV = PublicVariables;

constexpr long White = Colors::RGB(255, 255, 255);
constexpr long Black = Colors::RGB(0, 0, 0);
// Each list shares its back colour with its heading.
constexpr std::array<long, 3> ListColors = {Colors::RGB(0, 153, 0), Colors::RGB(255, 255, 153),
                                            Colors::RGB(153, 204, 255)};

const char* const BusinessStrategies[] = {"Increase Revenue",        "Protect Revenue",
                                          "Business Expense Management", "Long Term Business Cost Containment",
                                          "Cost Avoidance - Lawsuits", "Cost Avoidance - Fines",
                                          "Business Productivity"};
const char* const HRStrategies[] = {"HR Expense Management", "Leveraging HR Time",  "Business Protection",
                                    "Long Term Cost HR Containment", "Turnover Reduction", "Attract Best Talent",
                                    "Employee Productivity"};
const char* const HintText = "Use the tools under the HR Value Illustrations menu above.";

// The index counts from 0 and the shown number from 1, so index 0 with "Increase Revenue" gives
// "1. Increase Revenue".
std::string Numbered(int index, const std::string& text)
{
    return std::to_string(index + 1) + ". " + text;
}

void SetListColors(FormCheckList* list, long back, long fore)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Colors::ToQColor(back));
    palette.setColor(QPalette::Text, Colors::ToQColor(fore));
    list->setPalette(palette);
}

}  // namespace

frmTest::frmTest()
{
    SetCaption("Test Form Only");
    SetClientSize(11835, 12495);
    QWidget* area = client();

    // A doubled ampersand shows as a single one, since a lone ampersand in a caption marks a
    // shortcut key. The step captions below follow the same rule.
    const char* headings[3] = {"Business / Profit && Loss Strategies", "HR Strategies (impacting Profits)",
                               "HR Tactics (impacting HR Strategies)"};
    const double headingPlaces[3][2] = {{15, 0}, {0, 3375}, {0, 6825}};
    // Each pair is a top and a height, unlike headingPlaces, which holds left and top. The second
    // list starts at 3825, which is its heading's top of 3375 plus the heading height of 450.
    const double listPlaces[3][2] = {{435, 2685}, {3825, 2685}, {7275, 3525}};
    const double listSizes[3] = {14.25, 14.25, 12};
    const long foreColors[3] = {White, Black, Black};
    for (int i = 0; i < 3; ++i) {
        Label2[i] = NewLabel(area, ControlArrayName("Label2", i), {headingPlaces[i][0], headingPlaces[i][1], 5460, 450},
                             {.font = MakeFont("Calibri", 15.75, true), .caption = headings[i],
                              .backStyle = FormControl::Opaque});
        Label2[i]->SetBorderStyle(FormControl::FixedSingle);
        Label2[i]->SetAlignment(FormLabel::Center);
        Label2[i]->SetForeColor(foreColors[i]);

        List1[i] = new FormCheckList(area);
        List1[i]->setObjectName(QString("List1(%1)").arg(i));
        List1[i]->setFont(MakeFont("Calibri", listSizes[i], true));
        // White is only the starting colour; Form_Load replaces it with the colour of the heading.
        SetListColors(List1[i], White, foreColors[i]);
        Twips::Move(List1[i], 0, listPlaces[i][0], 5460, listPlaces[i][1]);
        // The index is captured by value, so each list reports its own number to the shared
        // handler after the loop has ended.
        connect(List1[i], &FormCheckList::ItemCheck, this, [this, i](int item) { List1_ItemCheck(i, item); });
    }

    // Kept as a member because label1_Click rebuilds the label texts from it.
    stepCaptions_ = {"1)  TEACH P&&L-to-HR Value Connections             X",
                     "2)  DIAGNOSE:  Find \"Pain\" or \"Desire for Gain\"             X"};
    const double labelPlaces[2][2] = {{5775, 1200}, {5835, 4710}};
    const double hintTops[2] = {1470, 5025};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new FormLabel(stepCaptions_[i], area);
        Label1[i]->setObjectName(QString("Label1(%1)").arg(i));
        Label1[i]->setFont(MakeFont("Calibri", 11.25, true));
        Label1[i]->SetBackStyle(FormControl::Transparent);
        // Designed 4395 twips wide, which left the closing "X" (and on the
        // second label the end of its text) on a second line that the
        // label's height hides: the label takes its caption's width.
        Label1[i]->SetWordWrap(false);
        Label1[i]->SetAutoSize(true);
        Twips::Move(Label1[i], labelPlaces[i][0], labelPlaces[i][1]);
        connect(Label1[i], &FormControl::Click, this, [this, i] { label1_Click(i); });

        Text1[i] = new QPlainTextEdit(QString(HintText), area);
        Text1[i]->setObjectName(QString("Text1(%1)").arg(i));
        Text1[i]->setFont(MakeFont("Calibri", 9));
        Text1[i]->setFrameShape(QFrame::NoFrame);
        QPalette palette = Text1[i]->palette();
        palette.setColor(QPalette::Base, Colors::ToQColor(White));
        Text1[i]->setPalette(palette);
        Twips::Move(Text1[i], 6045, hintTops[i], 4185, 3150);
    }
    // Has to come last, since it compares the positions of labels and hint boxes that the loop
    // above has just placed.
    FitStepLabels();
}

// Each step caption ends in its closing "X", which stands within its hint
// box: at the designed 11.25 points the second caption reaches beyond it,
// so both labels take the largest size, down from there, at which each
// caption ends within its box.
void frmTest::FitStepLabels()
{
    // Labels and boxes share one parent, so their right edges can be compared directly.
    const auto fits = [this] {
        for (int i = 0; i < 2; ++i)
            if (Label1[i]->geometry().right() > Text1[i]->geometry().right())
                return false;
        return true;
    };
    // Both labels shrink together in quarter points, 11.25, 11, 10.75 and so on, and the fit is
    // measured again after each step. The loop ends at 6 points at the latest, even if a caption
    // still reaches too far.
    for (double points = 11.25; !fits() && points > 6;) {
        points -= 0.25;
        for (FormLabel* label : Label1)
            label->setFont(MakeFont("Calibri", points, true));
    }
}

void frmTest::Form_Load()
{
    for (int i = 0; i < 3; ++i) {
        Label2[i]->SetBackColor(ListColors[i]);
        // The text colour is read back from the heading label, so the constructor's foreColors
        // remains its one source.
        SetListColors(List1[i], ListColors[i], Label2[i]->ForeColor());
    }
    // Each list is emptied before it is filled, so a repeated load does not double the entries.
    List1[0]->Clear();
    for (int k = 0; k < 7; ++k)
        List1[0]->AddItem(Numbered(k, BusinessStrategies[k]));
    List1[1]->Clear();
    for (int k = 0; k < 7; ++k)
        List1[1]->AddItem(Numbered(k, HRStrategies[k]));
    List1[2]->Clear();
    const auto& sections = PV::TacticsArrayAndStartStopNumbers;
    // Stops at the first empty name or after 18 sections, whichever comes first. The bound is
    // tested before the table is read.
    for (int k = 0; k < 18 && !sections(0, k).toString().empty(); ++k)
        List1[2]->AddItem(Numbered(k, sections(0, k).toString()));
    for (FormCheckList* list : List1)
        list->SetListIndex(-1);
}

// Unticks everything except the entry that raised the call. If entry 5 of list 0 is ticked and the
// user ticks entry 2 of list 1, the former is cleared and the latter stays. Unticking an entry
// runs the same loop and ticks nothing in its place.
void frmTest::List1_ItemCheck(int Index, int Item)
{
    // SetChecked below brings the handler back in for the entries it changes. Without this return,
    // such a nested call would clear the entry the user has just ticked.
    if (uncheckingOthers_)
        return;
    uncheckingOthers_ = true;
    for (int i = 0; i < 3; ++i) {
        for (int entry = 0; entry < List1[i]->ListCount(); ++entry)
            if (i != Index || entry != Item)
                List1[i]->SetChecked(entry, false);
        // The other lists also lose their highlighted row; the list that was clicked keeps its
        // own.
        if (i != Index)
            List1[i]->SetListIndex(-1);
    }
    uncheckingOthers_ = false;
}

// The index is ignored because both hints switch on any click. Each pair goes by the state of its
// own box.
void frmTest::label1_Click(int)
{
    for (int i = 0; i < 2; ++i) {
        const std::string& caption = stepCaptions_[i];
        // isHidden tells whether the box itself was hidden, so the answer does not depend on the
        // form being on screen, as isVisible would.
        if (!Text1[i]->isHidden()) {
            Text1[i]->hide();
            // Cuts the last character, the "X", while the hint is folded; the full caption returns
            // with the box.
            Label1[i]->SetCaption(caption.substr(0, caption.size() - 1));
        } else {
            Text1[i]->show();
            Label1[i]->SetCaption(caption);
        }
    }
}
