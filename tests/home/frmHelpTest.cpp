/*
 * Opens the help form through the survey form's help command and checks its list, texts, edition
 * wording and closing. A test picks an edition, takes the form from instance(), and reads the list
 * entries, the HelpText array and the labels that follow the current row. The form is a shared
 * instance, so the edition test unloads it before it opens the next preset. Unloading is completed
 * by Qt's deferred deletion, and the tests deliver those events themselves before asking whether
 * the form is gone.
 */
#include "home/frmHelp.h"

#include "core/PublicVariables.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"
#include "support/Doubles.h"
#include "survey/frmSurvey.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

std::string Entry(const frmHelp& help, int position)
{
    return help.List1->item(position)->text().toStdString();
}

std::string Shown(const FormLabel* label)
{
    return label->ShownText().toStdString();
}

// The form as the survey's help command opens it.
frmHelp& OpenHelp(EditionPreset preset)
{
    // The edition comes first because entries and texts differ by edition, so the form must open
    // with the right one in force.
    PublicVariables::SetEdition(preset);
    frmSurvey::instance().mnuHelp_Click();
    return frmHelp::instance();
}

void Unloaded()
{
    // A null receiver delivers the pending deferred deletes of every object. No event loop runs
    // between the statements of a test, so without this call the form could still count as loaded.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmHelp::isLoaded());
}

TEST(HelpForm, OpensOnTheFirstCommand)
{
    frmHelp& help = OpenHelp(EditionPreset::Korvex);
    EXPECT_TRUE(help.isVisible());
    EXPECT_NEAR(Twips::Top(&help), 700, 2 * Twips::PerPixel) << "within the window frame";
    EXPECT_EQ(help.Caption(), PublicVariables::ProductLongName);
    EXPECT_EQ(help.Label4->Caption(), PublicVariables::ProductLongName);
    EXPECT_DOUBLE_EQ(help.ScaleWidth(), 13620);
    EXPECT_DOUBLE_EQ(help.ScaleHeight(), 10305);
    EXPECT_EQ(help.Label3->Caption(), "Choose a Sub-Menu Button from the list below:");
    ASSERT_EQ(help.List1->count(), frmHelp::EntryCount);
    // Row 0 is the parent heading "File...", so the form starts on row 1, the first entry that is
    // a command.
    EXPECT_EQ(help.List1->currentRow(), 1);
    EXPECT_EQ(Entry(help, 1), "    Exit / Save Changes");
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // "starts with this text". The rest of the entry is left unchecked.
    EXPECT_EQ(help.HelpText[1].rfind("The Velquor will save a small data file named 'Korvexdata.txt' in the same "
                                     "folder/location where the Velquor application file resides.\r\rEach time the "
                                     "Velquor is opened, after it's initial opening, the data saved in this file "
                                     "will appear.\r\r",
                                     0),
              0u);
    // HelpText keeps carriage returns while the label shows line feeds. The swap is one for one,
    // so "\r\r" becomes "\n\n" and the blank lines between paragraphs survive the comparison.
    std::string shown = help.HelpText[1];
    std::replace(shown.begin(), shown.end(), '\r', '\n');
    EXPECT_EQ(Shown(help.Label1), shown);
    EXPECT_EQ(help.Label2->Caption(), "");
    EXPECT_EQ(help.Label2->ForeColor(), 255L);
    EXPECT_TRUE(Shown(help.Label6).find("Korvex.exe") != std::string::npos);
}

TEST(HelpForm, ListMirrorsTheMenus)
{
    const frmHelp& help = OpenHelp(EditionPreset::Korvex);
    const std::string separator1 = "    " + std::string(41, '-');
    const std::string separator2 = "        " + std::string(44, '-');
    const struct {
        int position;
        std::string entry;
    } cases[] = {
        {0, "File..."},
        {3, separator1},
        {9, ""},
        {15, "Client's Employment Profile Documentation\u2026"},
        {18, "    Create Survey Forms (Excel) "},
        {19, "        Clean"},
        {31, "Quantify:  Time & Costs Wrkshts (Excel)"},
        {41, separator2},
        {42, "        Business & Asset Protection"},
        {55, "    Velquor Help          (F1)"},
        {59, "    User Tools "},
        {61, "        Create All 16 Reports (Excel)"},
        {62, "    About"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Entry(help, c.position), c.entry) << c.position;
}

// Every entry: its text in the box, and the red note exactly for the
// commands that write workbooks.
TEST(HelpForm, ChoosingAnEntryShowsItsTextAndTheExcelNote)
{
    frmHelp& help = OpenHelp(EditionPreset::Korvex);
    // Rows 38 and 49 stand in this set and in parents, so they show the parent sentence together
    // with the note. Rows 18 and 31 have "(Excel)" in their entry but are plain parents without
    // the note.
    const std::set<int> excel = {4, 11, 12, 13, 19, 20, 27, 32, 33, 35, 38, 39, 40, 42, 43,
                                 44, 45, 46, 47, 48, 49, 50, 51, 52, 58, 61};
    const std::set<int> parents = {0, 10, 18, 31, 38, 49, 54, 59};
    const std::set<int> empty = {3, 5, 7, 9, 14, 16, 21, 22, 25, 28, 30, 34, 36, 37, 41, 53};
    help.List1->setFocus();
    help.List1->setCurrentRow(0);
    // The walk uses real Down keys, so row 0 needs none and each later row needs exactly one.
    // Going through the rows in order also proves that the note is cleared again, for example from
    // row 4 to row 5.
    for (int position = 0; position < frmHelp::EntryCount; ++position) {
        SCOPED_TRACE(position);
        if (position > 0)
            QTest::keyClick(help.List1, Qt::Key_Down);
        ASSERT_EQ(help.List1->currentRow(), position);
        const std::string text = Shown(help.Label1);
        if (parents.count(position))
            EXPECT_EQ(text, "Parent Menu Button to Sub-Menus below it.");
        else if (empty.count(position))
            EXPECT_EQ(text, "");
        else
            EXPECT_GT(text.size(), 20u);
        if (excel.count(position))
            EXPECT_EQ(Shown(help.Label2).rfind("Microsoft Excel must be available on the User's computer for this "
                                               "Report option to work.",
                                               0),
                      0u);
        else
            EXPECT_EQ(Shown(help.Label2), "");
    }
}

TEST(HelpForm, WordingPerEdition)
{
    struct Case {
        EditionPreset preset;
        const char* entry10;
        const char* firm;
        const char* dataFile;
        const char* category;
    } cases[] = {
        {EditionPreset::Dunmere, "Pellanor \"Sheets\"", "HRO", "'HROdata.txt'", "HRO Service Category"},
        {EditionPreset::Korvex, "HR Value Illustrations (General)", "HR", "'Korvexdata.txt'",
         "part of the Employee Lifecyle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry10);
        const frmHelp& help = OpenHelp(c.preset);
        EXPECT_EQ(Entry(help, 10), c.entry10);
        // The blank after the firm's name keeps the editions apart: "HR initiatives/products" is
        // not a prefix of "HRO initiatives/products", although "HR" alone would be.
        for (const int position : {42, 45, 46, 47})
            EXPECT_EQ(help.HelpText[position].rfind(std::string(c.firm) + " initiatives/products", 0), 0u);
        EXPECT_EQ(help.HelpText[43].rfind("These are " + std::string(c.firm) + " products", 0), 0u);
        for (const int position : {50, 51})
            EXPECT_EQ(help.HelpText[position].rfind("Creates a Report showing every " + std::string(c.firm) +
                                                        " Item, under their appropriate " + c.category,
                                                    0),
                      0u);
        EXPECT_NE(help.HelpText[1].find(c.dataFile), std::string::npos);
        frmHelp::unload();
        Unloaded();
    }
}

TEST(HelpForm, EscAndCloseUnloadTheForm)
{
    const std::function<void(frmHelp&)> closers[] = {
        [](frmHelp& help) { QTest::keyClick(help.List1, Qt::Key_Escape); },
        [](frmHelp& help) { QTest::mouseClick(help.Close, Qt::LeftButton); },
    };
    for (const auto& close : closers) {
        frmHelp& help = OpenHelp(EditionPreset::Korvex);
        QTest::mouseDClick(help.Label4, Qt::LeftButton);
        EXPECT_TRUE(frmHelp::isLoaded()) << "double-clicking the heading does nothing";
        // Moving to row 40 gives the last check of this test its meaning: a form that kept its old
        // state would reopen on 40 instead of 1.
        help.List1->setCurrentRow(40);
        // After this call help must not be used again, because Unloaded() delivers the deletion
        // and leaves the reference dangling.
        close(help);
        Unloaded();
    }
    // The next show loads it afresh, at entry 1.
    EXPECT_EQ(OpenHelp(EditionPreset::Korvex).List1->currentRow(), 1);
}

}  // namespace
