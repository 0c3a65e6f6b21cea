#pragma once

#include <string>

// Web pages opened in the user's default browser: the online calculators of
// the product's web service, the offering firm's site and the training page
// of the edition. Only http and https addresses are ever opened.
namespace WebLinks {

// The addresses, settings of the build (kept in variables so that a test
// can point them elsewhere).
extern std::string ProductServiceAddress;  // scheme and host of the web service
extern std::string TrainingSiteAddress;    // scheme and host of the training site
extern std::string ServiceAccountDomain;   // where users hold their accounts

// The calculator page of a code ("ep", "to", "ltcc", "bp", "tc", "vot",
// "roi", compared exactly); the empty text for any other code.
std::string CalculatorPageAddress(const std::string& CalcCode);
// The training page that the current edition switches call for.
std::string TrainingPageAddress();

// Opens the calculator page of the code; a code outside the table opens
// nothing. An address that cannot be requested gives the connection warning.
void OpenCalculatorPage(const std::string& CalcCode);
// Opens the firm's site, or once after OpenTurnoverCalc was set the turnover
// calculator; clears OpenTurnoverCalc whatever happens.
void OpenFirmWebSite();
// Opens the training page; an address that cannot be requested gives the
// browser error titled with the address.
void OpenTrainingWebPage();

}  // namespace WebLinks
