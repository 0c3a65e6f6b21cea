// The prototype of a text report: a letter-size document of the client's
// current Recruiting items, typed as the word processor's selection types
// it, and shown to the user.
#include "tools/HiddenTools.h"

#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/document/ShowDocument.h"
#include "platform/document/WordDocument.h"

#include <string>

namespace HiddenTools {
namespace {

namespace PV = PublicVariables;

// The column of Qendraarray that marks an item as affecting Recruiting.
constexpr int RecruitingFlag = 33;
// Colours are held with blue in the highest byte: 8388608 is 128 * 65536, so blue is 128 and red
// and green are 0.
constexpr long DarkBlue = 8388608;
constexpr long Black = 0;

// Measures are in points, 72 to the inch: 612 by 792 is 8.5 by 11 inches, and side margins of 36
// leave a text width of 540. The footer distance of 47 lies within the bottom margin of 54.
void SetUpPage(Word::PageSettings& page)
{
    page.SetTopMargin(36);
    page.SetBottomMargin(54);
    page.SetLeftMargin(36);
    page.SetRightMargin(36);
    page.SetHeaderDistance(0);
    page.SetFooterDistance(47);
    page.SetPageWidth(612);
    page.SetPageHeight(792);
    page.SetFirstPageTray(0);
    page.SetOtherPagesTray(0);
    page.SetOddAndEvenPagesHeaderFooter(false);
    page.SetDifferentFirstPageHeaderFooter(false);
    page.SetVerticalAlignment(Word::wdAlignVerticalTop);
    page.SetSuppressEndnotes(false);
    page.SetMirrorMargins(false);
    page.SetTwoPagesOnOne(false);
}

}  // namespace

std::string CreateWordDoc()
{
    const std::string company = Dialogs::InputBox("Company name?", "Name of Prospective Client?");
    Word::Document document;
    SetUpPage(document.PageSetup());
    // Text takes the font that is set on the selection when it is typed, so every font change
    // below has to come before the text it is meant for.
    Word::TypingSelection& selection = document.Selection();

    selection.Font().SetName(PV::ReportFontName);
    selection.Font().SetBold(true);
    selection.Font().SetSize(14);
    selection.Font().SetColor(DarkBlue);
    selection.Font().SetUnderline(Word::wdUnderlineSingle);
    selection.TypeText("Estimated Cost of Human Resources Administration");
    selection.TypeParagraph();

    // Only the underline is switched off; the company line keeps the bold, 14 point, dark blue
    // type of the title.
    selection.Font().SetUnderline(Word::wdUnderlineNone);
    selection.TypeText("Company Name:  " + company);

    selection.Font().SetBold(false);
    selection.Font().SetSize(8);
    selection.Font().SetColor(Black);
    // The first paragraph mark ends the company line and the second leaves an empty line before
    // the text that follows.
    selection.TypeParagraph();
    selection.TypeParagraph();
    selection.TypeText(ConjunctionLine);
    selection.TypeParagraph();
    selection.TypeParagraph();

    selection.Font().SetSize(11);
    selection.TypeText("These are things you're doing now in your company that impact Recruiting:");
    selection.TypeParagraph();
    for (int row = 1; row <= PV::LastProfileRow; ++row) {
        const std::string name = PV::Qendraarray(row, 0).toString();
        // An item is typed only if it has a name, carries the Recruiting flag and is ticked in
        // column 1. If no row passes, the document ends after the introductory sentence.
        if (name.empty() || !PV::IsFlagged(PV::Qendraarray(row, RecruitingFlag)) ||
            !PV::IsTicked(PV::Qendraarray(row, 1)))
            continue;
        selection.TypeText("\t" + name);
        selection.TypeParagraph();
    }
    // The word processor names a new document so until it is saved.
    return Word::ShowToUser(document, "Document1.docx");
}

}  // namespace HiddenTools
