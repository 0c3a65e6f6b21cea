/*
 * Checks which web address each request hands to the desktop, and when a message appears instead.
 * The shell and dialog doubles record opened addresses and shown boxes, so nothing leaves the
 * test. Addresses come from the edition globals and from two changeable base addresses in
 * WebLinks. A request is refused with or without a message, depending on the function, if its
 * address is no web address.
 */
#include "core/WebLinks.h"

#include "core/PublicVariables.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestDoubles::dialogs;
using TestDoubles::shell;

// The expected address is written out here rather than taken from WebLinks, so a change of the
// base address or the query name makes the tests fail.
const std::string Calculator = "https://service.vantorel.example/gristova/calc_link_processor.php?punfkorvex=";

TEST(WebLinks, CalculatorCodesOpenTheirPageAndNothingElse)
{
    PublicVariables::SetEdition(EditionPreset::Korvex);
    struct Case {
        const char* code;
        std::string page;  // empty: nothing opened
    };
    // Codes must match exactly: "EP" and "ep " with a blank open nothing. "train" is refused too,
    // although the training test below expects a page of that name on the same service.
    const Case cases[] = {
        {"ep", Calculator + "ep"},   {"to", Calculator + "to"},   {"ltcc", Calculator + "ltcc"},
        {"bp", Calculator + "bp"},   {"tc", Calculator + "tc"},   {"vot", Calculator + "vot"},
        {"roi", Calculator + "roi"}, {"EP", ""},                  {"", ""},
        {"ep ", ""},                 {"train", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        shell().reset();
        EXPECT_EQ(WebLinks::CalculatorPageAddress(c.code), c.page);
        WebLinks::OpenCalculatorPage(c.code);
        // An empty page stands for an empty list. A list with one empty address would mean that
        // something had been opened.
        const std::vector<std::string> expected = c.page.empty() ? std::vector<std::string>{}
                                                                 : std::vector<std::string>{c.page};
        EXPECT_EQ(shell().opened, expected);
    }
    // An unknown code is passed over without any message.
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(WebLinks, TrainingPageFollowsTheEdition)
{
    using namespace PublicVariables;
    struct Case {
        const char* name;
        EditionPreset preset;
        bool timeSavings;
        bool lifecycle;  // IncludeYarrelFeatures and IsYarrelEdition
        std::string page;
    };
    // A sales edition gets its own training page only with the lifecycle switches on and time
    // savings off; otherwise it goes to the subscribers' page. The non-sales edition uses the
    // service page whatever the time savings switch says.
    const Case cases[] = {
        {"Dunmere", EditionPreset::Dunmere, false, true, "https://training.lorrinet.example/dunmere_training.html"},
        {"Dunmere, time savings", EditionPreset::Dunmere, true, true,
         "https://training.lorrinet.example/subscribersonly.html"},
        {"sales without lifecycle", EditionPreset::Dunmere, false, false,
         "https://training.lorrinet.example/subscribersonly.html"},
        {"Korvex", EditionPreset::Korvex, false, true, Calculator + "train"},
        {"Korvex, time savings ignored", EditionPreset::Korvex, true, true, Calculator + "train"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetEdition(c.preset);
        // These come after SetEdition because a preset sets the same switches and would undo them.
        IsTimeSavingsEdition = c.timeSavings;
        IncludeYarrelFeatures = IsYarrelEdition = c.lifecycle;
        shell().reset();
        WebLinks::OpenTrainingWebPage();
        EXPECT_EQ(shell().opened, std::vector<std::string>{c.page});
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(WebLinks, FirmSiteOpensTheTurnoverCalculatorOnceAfterTheFlag)
{
    using namespace PublicVariables;
    SetEdition(EditionPreset::Dunmere);
    WebLinks::OpenFirmWebSite();
    // The flag redirects one call only: the call after it must open the firm's site again, which
    // gives the order site, calculator, site.
    OpenTurnoverCalc = true;
    WebLinks::OpenFirmWebSite();
    EXPECT_FALSE(OpenTurnoverCalc);
    WebLinks::OpenFirmWebSite();
    EXPECT_EQ(shell().opened, (std::vector<std::string>{PEOwebsiteLink, Calculator + "to", PEOwebsiteLink}));

    // An address that is no web address is never handed on; the flag is
    // consumed all the same and nothing is said.
    for (const char* link : {"file:///etc/passwd", "/etc/passwd", "javascript:alert(1)", "mailto:a@b.example"}) {
        SCOPED_TRACE(link);
        shell().reset();
        PEOwebsiteLink = link;
        // With the flag off, the call has to take the address in PEOwebsiteLink, which is the one
        // under test.
        OpenTurnoverCalc = false;
        WebLinks::OpenFirmWebSite();
        EXPECT_TRUE(shell().opened.empty());
    }
    EXPECT_TRUE(dialogs().boxes.empty());
}

TEST(WebLinks, RequestsThatCannotBeMadeAreReported)
{
    PublicVariables::SetEdition(EditionPreset::Dunmere);
    // The base addresses are changeable globals, so they are saved here and put back at the end
    // for the tests that follow.
    const std::string service = WebLinks::ProductServiceAddress;
    const std::string training = WebLinks::TrainingSiteAddress;

    // A desktop that fails to open the page is not examined.
    shell().succeed = false;
    // The double notes an address even when it is set to fail. Both requests are therefore
    // recorded, and the failure brings up no box.
    WebLinks::OpenCalculatorPage("roi");
    WebLinks::OpenTrainingWebPage();
    EXPECT_EQ(shell().opened.size(), 2u);
    EXPECT_TRUE(dialogs().boxes.empty());

    // Neither value is an http or https address, so both requests must stop before the desktop is
    // asked.
    WebLinks::ProductServiceAddress = "ftp://service.vantorel.example";
    WebLinks::TrainingSiteAddress = "training site";
    // One answer is queued for each of the two boxes expected.
    dialogs().answer(Dialogs::vbOK);
    dialogs().answer(Dialogs::vbOK);
    WebLinks::OpenCalculatorPage("roi");
    WebLinks::OpenTrainingWebPage();
    ASSERT_EQ(dialogs().boxes.size(), 2u);
    EXPECT_EQ(dialogs().boxes[0].title, "Dunmere");
    EXPECT_EQ(dialogs().boxes[0].icon(), Dialogs::vbExclamation);
    EXPECT_EQ(dialogs().boxes[0].text,
              "The Dunmere ap was unable to access the internet.  If you have internet access, you can log into your "
              "vantorel.example account at:\n\nservice.vantorel.example/login.html");
    // This box has the failed address as its title, which shows how it was built: base address,
    // slash, page name. The calculator's box uses the product name and gives a login address
    // instead.
    EXPECT_EQ(dialogs().boxes[1].title, "training site/dunmere_training.html");
    EXPECT_EQ(dialogs().boxes[1].text, "Error encountered opening default browser.");
    EXPECT_EQ(dialogs().boxes[1].icon(), Dialogs::vbInformation);
    // The list was not reset, so it still holds the two addresses of the first half.
    EXPECT_EQ(shell().opened.size(), 2u) << "nothing more was handed on";
    WebLinks::ProductServiceAddress = service;
    WebLinks::TrainingSiteAddress = training;
}

}  // namespace
