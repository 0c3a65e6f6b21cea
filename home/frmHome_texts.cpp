// The home form's step-panel texts, per edition.
#include "home/frmHome.h"

#include "core/PublicVariables.h"
#include "platform/forms/Controls.h"

#include <initializer_list>
#include <string>

namespace {

using namespace PublicVariables;

// A multi-line text: its lines joined by one carriage return each.
std::string Joined(std::initializer_list<const char*> lines)
{
    // Entries may be empty but not null, since each one is appended as a C string. {"a", "", "b"}
    // becomes "a\r\rb", which shows as a blank line between two texts; an empty list gives an
    // empty string.
    std::string text;
    // A flag is kept instead of testing whether text is still empty, so an empty first entry
    // counts as a line too: {"", "a"} gives "\ra".
    bool first = true;
    for (const char* line : lines) {
        // The separator goes in front of every entry but the first, so the result never gets an
        // extra carriage return at its end.
        if (!first)
            text += "\r";
        text += line;
        first = false;
    }
    return text;
}

}  // namespace

// Writes the headings and bodies of the step panels from the edition flags in PublicVariables. The
// flags are read only while this runs, so a later change of edition shows after another call. In
// Label9, 0 is the heading and 1 the body of step 1, while step 4 has them the other way round: 7
// is the heading and 6 the body. For the panels between, only the bodies 2 and 5 are written here.
void frmHome::SetPanelTexts()
{
    // The runs of spaces in this and the other texts are part of the caption. Where a long line
    // wraps depends on them together with the label's width and font, so a change to any of these
    // calls for a look at the panel.
    const std::string yarrelTitle = "1) Teaching, Illustrating, and             Selling Yarrel Value";
    // IsSalesEdition is the main switch for steps 1 and 4. The narrower edition flags matter to
    // these two steps only when it is set.
    if (!IsSalesEdition) {
        Label9[0]->SetCaption("1) Understanding HR's Value and     Connections to Profits");
        // Each list entry is one line of the panel. The comma matters: neighbouring literals
        // without one, as in the last entry here, fuse into a single line with no carriage return
        // between them. A doubled ampersand stands for one visible "&", because a single one marks
        // an access key in a caption.
        Label9[1]->SetCaption(Joined({
            "Use the above Menu Button \"HR Value Illustrations (General)\" to:",
            "",
            "• Teach and Show HR's connections to the           P&&L using the on-screen:",
            "     • interactive HR Value Pyramid, or the",
            "     • HR Value Matrix",
            "",
            "• Create 'hard copy' HR Value Illustration           sheets:",
            "     • HR Value Pyramid",
            "     • HR Value Matrix",
            "     • HR Time and HR Expense Mgmt value                 focus (\"What We Do\" sheet)",
            "     • Time Savings Range Graph",
            "     • Time Profile Questions",
            "     • 5 Value Silos Illustration (\"Why\" We Do           What We Do Sheet)",
            "     • 7 Advantage Summary Sheet",
            "     • 6 'Tiered' Value Pages",
            "",
            "Teach HOW HR can impact the P&&L First!  Then Ask Questions / Discuss / Establish Needs.  THEN go to "
            "Step 2",
        }));
    } else {
        // The lines are kept in an array so that the shorter text below can pick some of them by
        // index. Inserting or removing a line shifts the indexes used in both Joined calls, which
        // must then be adjusted.
        const char* bodyA[] = {
            "Use the above Menu Button \"Pellanor Sheets\" to create:",
            "",
            "• HR Outsourcing Value Pyramid",
            "• HR Time and HR Expense Mgmt value focus      (\"What We Do\" sales sheet)",
            "• Time Savings Range Graph",
            "• Time Profile Questions",
            "• 5 Value Silos Illustration (\"Why\" We Do          What We Do Sheet)",
            "• 7 Advantage Summary Sheet",
            "• 6 'Tiered' Value Pages",
            "",
            "Teach Value First!  Then Ask Questions / Discuss / Establish Needs.  THEN go to Step 2",
        };
        // The general sales wording is set first and the narrower editions then overwrite it. The
        // order of the tests decides the outcome: when several flags are set, the last matching
        // one wins, so Yarrel goes before client retention, and that before time savings.
        Label9[0]->SetCaption("1) Teaching, Illustrating, and             Selling HRO Value");
        Label9[1]->SetCaption(Joined({bodyA[0], bodyA[1], bodyA[2], bodyA[3], bodyA[4], bodyA[5], bodyA[6],
                                      bodyA[7], bodyA[8], bodyA[9], bodyA[10]}));
        // Keeps the introduction, the blank line and entries 3 to 5, which are the three about
        // time. The pyramid, the entries from 6 on and the closing advice drop out. The heading
        // stays the general sales one.
        if (IsTimeSavingsEdition)
            Label9[1]->SetCaption(Joined({bodyA[0], bodyA[1], bodyA[3], bodyA[4], bodyA[5]}));
        // Replaces the body only, so this edition also keeps the heading set above.
        if (IsClientRetentionEdition)
            Label9[1]->SetCaption(Joined({
                "Use the above Menu Button \"Pellanor Sheets\" to create the:",
                "",
                "• HR Outsourcing Value Pyramid (high-end users) or the Employee Lifecycle Value Pyramid (more "
                "'average' users) to remind the Client of your TOTAL value proposition",
            }));
        // The one narrower edition that changes the heading as well as the body. It has to stay
        // last in this branch, or another edition's body could end up under its heading.
        if (IsYarrelEdition) {
            Label9[0]->SetCaption(yarrelTitle);
            Label9[1]->SetCaption(Joined({
                "Use the above Menu Button \"Yarrel Value Sales Sheets\" to create:",
                "",
                "• Yarrel Value Pyramid",
                "• HR Time and HR Expense Mgmt value focus      (\"What We Do\" sales sheet)",
                "• Time Savings Range Graph",
                "• Time Profile Questions",
                "• 11 'Tiered' Value Pages",
                "",
                "Teach Value First!  Then Ask Questions / Discuss / Establish Needs.  THEN go to Step 2",
            }));
        }
    }

    // This test stands outside the IsSalesEdition branches, so the client retention flag alone
    // picks the wording of step 2. The two texts differ in who fills in the worksheet: YOU for an
    // existing client, THEM otherwise. Only the second has the closing line on things not checked.
    if (IsClientRetentionEdition)
        Label9[2]->SetCaption(Joined({
            "(Employment Profile Worksheet)",
            "Use the \"Client's Employment Profile Documentation...\" menu button above for:",
            "",
            "Simple yet very comprehensive 'checkmark exercise' for YOU to document:",
            "• What’s in place and being done for them now",
            "• What WOULD take Executive time",
            "• What WOULD take Administrative Support time",
            "• What WOULD have 'hard' costs/fees",
        }));
    else
        Label9[2]->SetCaption(Joined({
            "(Employment Profile Worksheet)",
            "Use the \"Client's Employment Profile Documentation...\" menu button above for:",
            "",
            "Simple yet very comprehensive 'checkmark exercise' for THEM to functionally identify:",
            "• What’s in place and being done now",
            "• What takes Executive time",
            "• What takes Administrative Support time",
            "• What has 'hard' costs/fees",
            "• and What’s not being done now (things not checked)",
        }));

    // The same text for every edition, so no flag is tested.
    Label9[5]->SetCaption(Joined({
        "Use the \"Quantify: Time && Costs Wrkshts\" menu button above to:",
        "",
        "• Access the HR Time Profile factors entry      screen",
        "• Create a custom VO Vizo Zovozuv                  Edevovov report",
        "• Access the HR 'Hard Costs' Worksheet",
    }));

    // One line shared by three of the step 4 bodies: the general one, the sales one and the Yarrel
    // one. An edit here shows in all of them.
    const char* currentlyDoing =
        "     • is currently doing (Value = Time,                    Money, and added Expertise)";
    // Unlike step 1, client retention is a branch of its own here. When it applies, the time
    // savings and Yarrel tests further down are not reached, so it takes precedence over both.
    if (!IsSalesEdition) {
        Label9[7]->SetCaption("4) Custom Business-Solution                Documents");
        // The indentation of the sub-items is made of spaces inside the entries; Joined adds
        // nothing but the carriage returns.
        Label9[6]->SetCaption(Joined({
            "Pick, Rank, and Recommend custom HR solutions",
            "",
            "Use the \"Value Illustration Screen (Custom)\" menu button (above, slightly to left) to immediately see "
            "a comparison of 'Status Quo' to 'Enhanced HR'.",
            "",
            "Or use the options under the \"Custom Business Value Solutions (Excel)\" menu button directly above to "
            "create up to 22 custom \"Strategic\", \"Tactical\", or \"Functional\" Solution Documents to:",
            "",
            "• show a custom \"Business Impact Score     Card / Dashboard\" illustrating...",
            "          • just \"Before\", or",
            "          • \"Before\" and \"Target After\"",
            "",
            "• illustrate what a Company...",
            currentlyDoing,
            "     • from what they are NOT doing (Value =        affect on 5 other Business Impact                 "
            "areas)",
        }));
    } else if (IsClientRetentionEdition) {
        Label9[7]->SetCaption("4) Custom Business-Impact                  Report Sheets");
        // A single running paragraph, so it needs no Joined; the neighbouring literals form one
        // string and each must carry its own space at the join.
        Label9[6]->SetCaption("Create a Business Value Illustration (two options) showing EVERY SINGLE THING you're "
                              "doing for the Client, lined up under either one or more of the 5 critical Business "
                              "Impact Areas it can affect, or lined up under one or more of the 11 parts of the "
                              "Employee Lifecycle it can impact");
    } else {
        Label9[7]->SetCaption("4) Custom Business-Impact                  Proposal Sheets");
        // The default for the sales editions that have no step 4 text of their own; the two tests
        // below may overwrite it.
        Label9[6]->SetCaption(Joined({
            "Use the options under the \"Custom Business Value Solutions (Excel)\" menu button above to create up to "
            "11 custom \"Strategic\" or \"Functional\" Proposal Sheets to:",
            "",
            "• show a custom 'Business Impact Score    Card / Dashboard'",
            "• illustrate what a Prospect...",
            currentlyDoing,
            "     • from what they are NOT doing (Value =        affect on 5 other Business Impact                 "
            "areas)",
        }));
        // Only the body changes; the "Proposal Sheets" heading set above stays.
        if (IsTimeSavingsEdition)
            Label9[6]->SetCaption("After your prospective client has seen and subsequently 'adjusted' the first draft "
                                  "of their Mirelle, use that 'final' version in your proposal, along with your other "
                                  "value confirmation materials.");
        // Tested after time savings, so with both flags set the Yarrel heading and body remain, as
        // in step 1.
        if (IsYarrelEdition) {
            Label9[7]->SetCaption("4) Custom Yarrel-Impact                           Proposal Sheets");
            Label9[6]->SetCaption(Joined({
                "Use the options under the \"Custom Yarrel Value Solutions (Excel)\" menu button above to create "
                "custom \"Tactical\" or \"Functional\" Proposal Sheets to:",
                "",
                "• show a custom 'Yarrel Impact Score Card /     Dashboard'",
                "• illustrate what a Prospect...",
                currentlyDoing,
                "     • is NOT doing (Value = affect on 11                  parts of the Employee Lifecycle)",
            }));
        }
    }
}
