/*
 * Builds web addresses from three settings and the edition switches, and hands them to the
 * desktop. The address functions only return text; the Open functions pass that text to
 * RequestPage and decide whether a refusal is shown to the user. The settings are read on each
 * call, so a changed address counts from the next call on.
 */
#include "core/WebLinks.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QUrl>

#include <array>

#ifndef HRP_SERVICE_ADDRESS
// A build can define its own value for each of these three macros; the ones here are used when it
// does not.
#define HRP_SERVICE_ADDRESS "https://service.vantorel.example"
#endif
#ifndef HRP_TRAINING_ADDRESS
#define HRP_TRAINING_ADDRESS "https://training.lorrinet.example"
#endif
#ifndef HRP_ACCOUNT_DOMAIN
#define HRP_ACCOUNT_DOMAIN "vantorel.example"
#endif

namespace WebLinks {

std::string ProductServiceAddress = HRP_SERVICE_ADDRESS;
std::string TrainingSiteAddress = HRP_TRAINING_ADDRESS;
std::string ServiceAccountDomain = HRP_ACCOUNT_DOMAIN;

namespace {

constexpr std::array<const char*, 7> CalcCodes = {"ep", "to", "ltcc", "bp", "tc", "vot", "roi"};

// The value goes into the query unescaped, which works because the callers pass only table codes
// and "train".
std::string ServiceLink(const std::string& value)
{
    return ProductServiceAddress + "/gristova/calc_link_processor.php?punfkorvex=" + value;
}

// Keeps only the host of the service address, so scheme, port and path are dropped; the result is
// text for a message and is not opened.
std::string LoginPage()
{
    return QUrl(QString::fromStdString(ProductServiceAddress)).host().toStdString() + "/login.html";
}

// Hands a web address to the desktop. False only when the request itself
// cannot be made: an address that is no well-formed http or https address is
// never passed on. What the desktop then does with it is not examined.
bool RequestPage(const std::string& address)
{
    // StrictMode makes a malformed address invalid where the tolerant mode would try to correct
    // it. An empty text fails the checks below as well.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return false;
    Shell::Open(address);
    return true;
}

}  // namespace

std::string CalculatorPageAddress(const std::string& CalcCode)
{
    // The comparison is case-sensitive, so "EP" matches nothing and gives the empty text.
    for (const char* code : CalcCodes)
        if (CalcCode == code)
            return ServiceLink(code);
    return {};
}

std::string TrainingPageAddress()
{
    using namespace PublicVariables;
    std::string page = ServiceLink("train");
    // Later conditions override earlier ones: with both the Yarrel page and IsTimeSavingsEdition
    // called for, the subscribers' page wins. Outside the sales edition none of these switches
    // matters.
    if (IsSalesEdition) {
        page = TrainingSiteAddress + "/subscribersonly.html";
        if (IncludeYarrelFeatures && IsYarrelEdition)
            page = TrainingSiteAddress + "/dunmere_training.html";
        if (IsTimeSavingsEdition)
            page = TrainingSiteAddress + "/subscribersonly.html";
    }
    return page;
}

void OpenCalculatorPage(const std::string& CalcCode)
{
    const std::string page = CalculatorPageAddress(CalcCode);
    // An unknown code ends silently; the warning below is kept for a known page whose address was
    // refused.
    if (page.empty())
        return;  // no page of that code
    if (RequestPage(page))
        return;
    const std::string& code = PublicVariables::ProductCode;
    Dialogs::MsgBox("The " + code +
                        " ap was unable to access the internet.  If you have internet access, you can log into your " +
                        ServiceAccountDomain + " account at:\n\n" + LoginPage(),
                    Dialogs::vbOKOnly + Dialogs::vbExclamation, code);
}

void OpenFirmWebSite()
{
    using namespace PublicVariables;
    // The flag has to be read before it is cleared, since it chooses the page.
    const std::string page = OpenTurnoverCalc ? CalculatorPageAddress("to") : PEOwebsiteLink;
    RequestPage(page);  // a failure here is not reported
    OpenTurnoverCalc = false;
}

void OpenTrainingWebPage()
{
    const std::string page = TrainingPageAddress();
    if (!RequestPage(page))
        Dialogs::MsgBox("Error encountered opening default browser.", Dialogs::vbOKOnly + Dialogs::vbInformation,
                        page);
}

}  // namespace WebLinks
