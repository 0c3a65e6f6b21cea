/*
 * Drives the folder-making routines of CreateFolder without a user at the screen. A test lays out
 * files in the program folder of the test doubles, queues the answers and typed names, makes one
 * call, and then compares the recorded boxes, the files on disk, the programs started and the
 * number of times this program ended. The queues must be filled before the call, in the order in
 * which the boxes will appear. Edition, answer arrays and run-time library name are globals, so a
 * test sets those it depends on itself.
 */
#include "home/CreateFolder.h"

#include "core/ClientDataFile.h"
#include "core/PublicVariables.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TestDoubles::dialogs;
using TestDoubles::endCalls;
using TestDoubles::shell;

// Asked anew on each call rather than kept in a variable, so a path is built from the folder the
// doubles name at that moment.
const fs::path Template()
{
    return TestDoubles::programFolder();
}

// The file holds its own name as text, so it is not empty. The temporary stream closes at the end
// of the statement, which means the file is complete on return; a path that cannot be opened is
// passed over silently.
void Touch(const fs::path& path)
{
    std::ofstream(path) << path.filename().string();
}

// A set makes the comparison independent of the order in which the file system lists entries.
// Subfolders are listed by name too, but not entered.
std::set<std::string> FilesIn(const fs::path& folder)
{
    std::set<std::string> names;
    // With an error code a folder that was not made gives an empty set, so the test fails on the
    // comparison instead of on an exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.insert(entry.path().filename().string());
    return names;
}

// The boxes shown, each cut to the length of the text expected for it, so
// that a table can name a box by how its text begins.
std::vector<std::string> BoxTexts(const std::vector<std::string>& expected, std::size_t skip = 0)
{
    std::vector<std::string> texts;
    for (std::size_t i = skip; i < dialogs().boxes.size(); ++i) {
        const std::string& text = dialogs().boxes[i].text;
        const std::size_t j = i - skip;
        // A box beyond the expected list is kept whole, so one box too many makes the lists differ
        // in length. With skip 1, box 1 is cut to the length of expected[0]; a text shorter than
        // that is simply taken as it is.
        texts.push_back(j < expected.size() ? text.substr(0, expected[j].size()) : text);
    }
    return texts;
}

// A template folder as the representative has it: the program, its reader
// of old workbooks and the two pictures; the Korvex edition.
void PrepareTemplate()
{
    // The edition and the file names belong together: under this edition the copy looks for a
    // program file called Korvex.
    PublicVariables::SetEdition(EditionPreset::Korvex);
    for (const char* name : {"Korvex", "hrprofile-xls-reader", "logo.gif", "wtrmk.jpg"})
        Touch(Template() / name);
}

const char* const Confirm = "This program will create a new sub folder, in your Velquor template folder, with the name "
                            "of the new Client you designate.";
const char* const Nothing = "No new folder created or files copied.";
const char* const Exists = "This folder name already exists.  Would you like to create one with a different name?";
const char* const Invalid = "This was also an invalid folder name.";
// Stops at the opening quote, before the folder name, so the same beginning fits whatever client
// was typed.
const char* const Created = "A new folder named \"";

// Follows a typed name to its outcome. For "Existing" and then "Beta": Yes to the confirmation,
// the first name collides, Yes to the offer of another, the second name is accepted, No to the
// start offer, and Beta is the only new folder.
TEST(ClientFolder, NamesAreCheckedBeforeAnythingIsMade)
{
    struct Case {
        const char* name;
        // One entry for each name prompt; a second is needed only where the box about an existing
        // name is answered Yes.
        std::vector<std::string> typed;
        std::vector<int> answers;  // after the confirmation
        // Beginnings of all the boxes in order, the confirmation included, although its answer is
        // not in the list above.
        std::vector<std::string> boxes;
        std::string created;  // the folder that exists afterwards, if any
    };
    // There is one retry: a second name that is taken, empty or malformed ends with the
    // invalid-name box, while an empty first name ends with the nothing-created box. Blanks, also
    // the multi-byte UTF-8 ones, are refused only at the ends, but control characters are refused
    // inside as well. The literals before "Acme" are split because A is a hexadecimal digit and
    // would otherwise be read as part of the escape.
    const Case cases[] = {
        {"good name", {"Acme Widgets"}, {Dialogs::vbNo}, {Confirm, Created}, "Acme Widgets"},
        {"empty name", {""}, {Dialogs::vbOK}, {Confirm, Nothing}, ""},
        {"existing name, another", {"Existing", "Beta"}, {Dialogs::vbYes, Dialogs::vbNo}, {Confirm, Exists, Created},
         "Beta"},
        {"existing name, No", {"Existing"}, {Dialogs::vbNo, Dialogs::vbOK}, {Confirm, Exists, Nothing}, ""},
        {"existing name twice", {"Existing", "Existing"}, {Dialogs::vbYes, Dialogs::vbOK}, {Confirm, Exists, Invalid},
         ""},
        {"existing name, then empty", {"Existing", ""}, {Dialogs::vbYes, Dialogs::vbOK}, {Confirm, Exists, Invalid},
         ""},
        {"parent folder", {"../x"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"nested folder", {"a/b"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"backslash", {"a\\b"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"dot dot", {".."}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"leading blank", {" Acme"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"trailing blank", {"Acme "}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"a tab inside", {"Acme\tWidgets"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"a line feed inside", {"Acme\nWidgets"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"a carriage return at the end", {"Acme\r"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"a no-break space in front", {"\xC2\xA0" "Acme"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"an em space at the end", {"Acme\xE2\x80\x83"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"a zero-width space at the end", {"Acme\xE2\x80\x8B"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"an ideographic space in front", {"\xE3\x80\x80" "Acme"}, {Dialogs::vbOK}, {Confirm, Invalid}, ""},
        {"blanks inside", {"Acme \xC2\xA0Widgets"}, {Dialogs::vbNo}, {Confirm, Created}, "Acme \xC2\xA0Widgets"},
        {"existing, then parent", {"Existing", "../y"}, {Dialogs::vbYes, Dialogs::vbOK}, {Confirm, Exists, Invalid},
         ""},
    };
    PrepareTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folders from the row before must go, or its "Beta" would be counted as a result of this
        // row. The template files stay, which is why they are laid out once.
        for (const auto& entry : fs::directory_iterator(Template()))
            if (entry.is_directory())
                fs::remove_all(entry.path());
        fs::create_directory(Template() / "Existing");
        dialogs().reset();
        // The confirmation gets Yes in each row, so the table lists only the answers that follow
        // it.
        dialogs().answer(Dialogs::vbYes);
        for (int answer : c.answers)
            dialogs().answer(answer);
        for (const std::string& text : c.typed)
            dialogs().type(text);

        CreateFolder::CreateNewProspectFolder();

        EXPECT_EQ(BoxTexts(c.boxes), c.boxes);
        // The box that reports the new folder also offers to start the copy and is left out of the
        // title check.
        for (const auto& box : dialogs().boxes)
            if (box.text.rfind(Created, 0) != 0) {
                EXPECT_EQ(box.title, "New Client Folder");
            }
        std::set<std::string> folders;
        for (const auto& entry : fs::directory_iterator(Template()))
            if (entry.is_directory() && entry.path().filename() != "Existing")
                folders.insert(entry.path().filename().string());
        EXPECT_EQ(folders, c.created.empty() ? std::set<std::string>{} : std::set<std::string>{c.created});
        // "../x" and "../y" would resolve to these two names in the parent folder if a typed path
        // were followed.
        for (const char* outside : {"x", "y"})
            EXPECT_FALSE(fs::exists(Template().parent_path() / outside)) << "nothing is made beside the program folder";
        // Rows that do create a folder answer No to the start offer, so here too nothing may run
        // or end.
        EXPECT_TRUE(shell().started.empty());
        EXPECT_EQ(endCalls(), 0);
    }
}

// Cancel counts as No. No name is queued, and the empty list of input boxes shows that the name
// was not asked for.
TEST(ClientFolder, AnyAnswerButYesToTheFirstQuestionEndsQuietly)
{
    PrepareTemplate();
    for (int answer : {Dialogs::vbNo, Dialogs::vbCancel}) {
        dialogs().reset();
        dialogs().answer(answer);
        CreateFolder::CreateNewProspectFolder();
        // Asserted, not merely expected, because the lines below index the first box.
        ASSERT_EQ(dialogs().boxes.size(), 1u);
        EXPECT_EQ(dialogs().boxes[0].buttons(), Dialogs::vbYesNoCancel);
        EXPECT_EQ(dialogs().boxes[0].icon(), 0);
        EXPECT_TRUE(dialogs().inputBoxes.empty());
    }
}

// What the new folder receives, from template folders of several kinds.
TEST(ClientFolder, CopiesTheProgramAndOnePictureOfEachKind)
{
    struct Case {
        const char* name;
        std::vector<const char*> templateFiles;
        // Empty means that the copy needs no library, so its absence is not reported.
        const char* runtimeLibrary;
        std::set<std::string> copied;
        std::vector<std::string> boxes;  // after the confirmation
    };
    const std::string missingProgram = "The file \"Korvex\" did not exist to be copied.";
    const std::string missingLibrary = "The file \"libhrprofile.so\" did not exist to be copied, thus your application "
                                       "may not run properly.";
    // A missing picture passes without a word, while a missing program or library is reported and
    // the folder is made all the same. Of two logos the .bmp is taken before the .gif, and a .jpeg
    // is not picked up at all.
    const Case cases[] = {
        {"program and pictures", {"Korvex", "logo.gif", "wtrmk.jpg"}, "", {"Korvex", "logo.gif", "wtrmk.jpg"},
         {Created}},
        {"no pictures", {"Korvex"}, "", {"Korvex"}, {Created}},
        {"missing watermark", {"Korvex", "logo.bmp"}, "", {"Korvex", "logo.bmp"}, {Created}},
        {"two logos", {"Korvex", "logo.gif", "logo.bmp"}, "", {"Korvex", "logo.bmp"}, {Created}},
        {"four-letter extension", {"Korvex", "logo.jpeg", "wtrmk.gif"}, "", {"Korvex", "wtrmk.gif"}, {Created}},
        {"no program file", {"logo.gif"}, "", {"logo.gif"}, {missingProgram, Created}},
        {"run-time library", {"Korvex", "libhrprofile.so"}, "libhrprofile.so", {"Korvex", "libhrprofile.so"},
         {Created}},
        {"missing run-time library", {"Korvex", "logo.gif"}, "libhrprofile.so", {"Korvex", "logo.gif"},
         {missingLibrary, Created}},
    };
    PublicVariables::SetEdition(EditionPreset::Korvex);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files must not carry over between rows: the second expects no pictures although the
        // first laid out two.
        TestDoubles::resetAll();
        for (const char* file : c.templateFiles)
            Touch(Template() / file);
        CreateFolder::RuntimeLibraryFile = c.runtimeLibrary;
        dialogs().answer(Dialogs::vbYes);
        // One OK for each box before the last, which is the start offer and gets No. A missing
        // program gives two boxes, hence one OK and then No. Adding to i instead of subtracting
        // from the size keeps the unsigned comparison right for an empty list.
        for (std::size_t i = 0; i + 1 < c.boxes.size(); ++i)
            dialogs().answer(Dialogs::vbOK);
        dialogs().answer(Dialogs::vbNo);
        dialogs().type("Client");

        CreateFolder::CreateNewProspectFolder();

        // Skips the confirmation, which the table leaves out.
        EXPECT_EQ(BoxTexts(c.boxes, 1), c.boxes);
        EXPECT_EQ(FilesIn(Template() / "Client"), c.copied);
    }
    // The library name is a global and would make later tests look for libhrprofile.so as well.
    CreateFolder::RuntimeLibraryFile.clear();
}

// The copy gets the reader of old binary workbooks beside it, still a program
// it can start, so a client folder imports .xls surveys as the template does.
TEST(ClientFolder, TheCopyGetsTheWorkbookReaderItStarts)
{
    PrepareTemplate();
    const fs::path reader = Template() / "hrprofile-xls-reader";
    // A file written through a stream is not executable, so the right to run it has to be given
    // before there is anything for the copy to preserve.
    fs::permissions(reader, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    dialogs().answer(Dialogs::vbYes);
    dialogs().answer(Dialogs::vbNo);
    dialogs().type("Client");

    CreateFolder::CreateNewProspectFolder();

    // The set stands in parentheses because the macro would take the commas between the braces as
    // separators of its arguments.
    EXPECT_EQ(FilesIn(Template() / "Client"),
              (std::set<std::string>{"Korvex", "hrprofile-xls-reader", "logo.gif", "wtrmk.jpg"}));
    // Only the owner's execute bit is compared; the other permissions may differ.
    EXPECT_EQ(fs::status(Template() / "Client" / "hrprofile-xls-reader").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
}

// The start offer: the copy runs in the new folder and this program ends,
// after unsaved answers were saved or given up; Cancel keeps it running.
TEST(ClientFolder, StartingTheCopyEndsThisProgram)
{
    struct Case {
        const char* name;
        bool changed;
        int saveAnswer;  // 0: no question expected
        bool startWorks;
        // Whether a start was attempted: the shell double records the attempt even when it is told
        // to fail, as in the last row.
        bool started;
        bool ended;
        bool saved;
    };
    const Case cases[] = {
        {"unchanged", false, 0, true, true, true, false},
        {"changed, Yes saves first", true, Dialogs::vbYes, true, true, true, true},
        {"changed, No", true, Dialogs::vbNo, true, true, true, false},
        {"changed, Cancel stays", true, Dialogs::vbCancel, true, false, false, false},
        {"copy does not start", false, 0, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        PrepareTemplate();
        ClientDataFile::SetProfileDataFile();
        // With both arrays empty there is nothing unsaved. A single tick in the first one makes it
        // differ from what was read from the file and brings up the save question.
        PublicVariables::Qendraarray.clear();
        PublicVariables::QendraarrayFromFile.clear();
        if (c.changed)
            PublicVariables::Qendraarray(3, 1) = Variant(PublicVariables::Tick);
        shell().succeed = c.startWorks;
        // The answers go in the order of the boxes: confirmation, start offer, then the save
        // question if there are changes, then OK for the failure message if the start fails.
        dialogs().answer(Dialogs::vbYes);
        dialogs().type("Client");
        dialogs().answer(Dialogs::vbYes);
        if (c.saveAnswer)
            dialogs().answer(c.saveAnswer);
        if (!c.startWorks)
            dialogs().answer(Dialogs::vbOK);

        CreateFolder::CreateNewProspectFolder();

        const fs::path folder = Template() / "Client";
        ASSERT_EQ(shell().started.size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_EQ(shell().started[0].program, (folder / "Korvex").string());
            // The copy has to run in its own folder, not in the template's.
            EXPECT_EQ(shell().started[0].workingFolder, folder.string());
            EXPECT_TRUE(shell().started[0].arguments.empty());
        }
        EXPECT_EQ(endCalls(), c.ended ? 1 : 0);
        EXPECT_EQ(fs::exists(PublicVariables::ProfileDataFile), c.saved);
        // Looked for under the same file name in the new folder, so answers saved just before the
        // start must stay with the template.
        EXPECT_FALSE(fs::exists(folder / fs::path(PublicVariables::ProfileDataFile).filename()))
            << "the copy starts with a clean profile";
        if (!c.startWorks) {
            EXPECT_EQ(dialogs().boxes.back().title, "Copied application did not open.");
            EXPECT_EQ(dialogs().boxes.back().text,
                      "The new application did not open properly and this template application will remain open.");
        }
    }
}

TEST(ClientFolder, TemplateFolderHasTheEditionsNameAndAsksTheSecondTime)
{
    for (EditionPreset preset : {EditionPreset::Dunmere, EditionPreset::Korvex}) {
        TestDoubles::resetAll();
        PublicVariables::SetEdition(preset);
        // Asked for after the edition is set, because the program's file name goes with the
        // edition.
        Touch(Template() / CreateFolder::ProgramFileName());
        // With an empty library name this path is the folder itself; the stream does not open and
        // nothing is written.
        Touch(Template() / CreateFolder::RuntimeLibraryFile);
        const std::string name = preset == EditionPreset::Dunmere ? "Sales Sheet Template Folder"
                                                                  : "Value Illustration Sheets Template Folder";
        const std::string title = "Create " + name + "?";
        dialogs().answer(Dialogs::vbYes);
        dialogs().answer(Dialogs::vbNo);
        // No name is typed here: the folder is called after the edition.
        CreateFolder::CreateSalesSheetTemplateFolder();
        EXPECT_TRUE(fs::is_directory(Template() / name));
        ASSERT_EQ(dialogs().boxes.size(), 2u);
        EXPECT_EQ(dialogs().boxes[0].title, title);
        EXPECT_EQ(dialogs().boxes[1].title, "Run Application in newly created Folder?");
        EXPECT_EQ(dialogs().boxes[1].text, "A new folder named \"" + name + "\" has been created.\r\rWould you like "
                                           "to start the application in that new '" + name +
                                           "' now and close this current (template) application file?  (recommended)");

        // Only the dialogs are reset, so the folder from the first call is still there and the
        // second call runs into it.
        dialogs().reset();
        dialogs().answer(Dialogs::vbYes);
        dialogs().answer(Dialogs::vbNo);
        dialogs().answer(Dialogs::vbOK);
        CreateFolder::CreateSalesSheetTemplateFolder();
        const std::vector<std::string> second = {"This program will create a new sub folder, in/under your ", Exists,
                                                 Nothing};
        EXPECT_EQ(BoxTexts(second), second);
        // Without a start offer all three boxes carry the same title.
        for (const auto& box : dialogs().boxes)
            EXPECT_EQ(box.title, title);
    }
}

}  // namespace
