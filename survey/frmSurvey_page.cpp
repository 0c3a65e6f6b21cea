// The survey page: its display from the profile, paging, the row spacing
// on resize, and the answer grid's clicks, Ctrl-clicks and comments.
#include "survey/frmSurvey.h"

#include "core/ClientDataFile.h"
#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/Dialogs.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Ticks.h"
#include "platform/forms/Twips.h"
#include "survey/SurveyGrid.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

using PublicVariables::Qendraarray;

constexpr const char* Continued = "(continued...)";

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The page title of a section-list entry: a continuation takes the nearest
// head entry above it with " (cont.)"; the title is what follows the first
// ") ".
std::string PageTitle(const std::vector<std::string>& entries, int page)
{
    std::string entry = entries[static_cast<std::size_t>(page)];
    if (Contains(entry, Continued)) {
        for (int above = page - 1; above >= 0; --above)
            if (!Contains(entries[static_cast<std::size_t>(above)], Continued)) {
                entry = entries[static_cast<std::size_t>(above)] + " (cont.)";
                break;
            }
    }
    const std::size_t mark = entry.find(") ");
    // Without ") " the old rule keeps all but the first character.
    const std::size_t from = mark == std::string::npos ? 1 : mark + 2;
    return from >= entry.size() ? std::string() : entry.substr(from);
}

std::string LastPagePromptText()
{
    std::string text = "If you're done checking all the Items that you currently \"Do\" or \"Have\", and \"How\" you "
                       "do them (Exec Time and/or Admin Time and/or Costs), then:";
    if (!PublicVariables::IsSalesEdition)
        text += "\r\rUse the Value Illustration Screen menu button to view your custom impact illustrations, or";
    text += "\r\rUse the Worksheets or Reports menu buttons to create business reports that are custom for your "
            "company. (Microsoft Excel required.)";
    text += "\r\rContinue to show these instructions in the future?";
    return text;
}

}  // namespace

int frmSurvey::Page() const
{
    return List1->currentRow();
}

void frmSurvey::ShowPage(int page)
{
    List1->setFocus();
    List1->setCurrentRow(page);
    List1_Click();
}

std::string frmSurvey::CellText(int r, int Index) const
{
    const std::string text = TextRow(r)[static_cast<std::size_t>(Index)]->text().toStdString();
    return SurveyGrid::IsTickCell(Index) ? Ticks::FromScreen(text) : text;
}

void frmSurvey::SetCellText(int r, int Index, const std::string& text)
{
    QLineEdit* cell = TextRow(r)[static_cast<std::size_t>(Index)];
    cell->setText(QString::fromStdString(SurveyGrid::IsTickCell(Index) ? Ticks::ToScreen(text) : text));
    // A text set from code shows from its start, as the old text boxes did.
    cell->setCursorPosition(0);
}

long frmSurvey::CellBackColor(int r, int Index) const
{
    return SurveyGrid::BackColor(TextRow(r)[static_cast<std::size_t>(Index)]);
}

void frmSurvey::List1_Click()
{
    const int p = Page();
    if (p < 0)
        return;
    Label3->SetCaption(PageTitle(SectionEntries(), p));

    const int first = p * 25 + 1;
    for (int r = 1; r <= 25; ++r) {
        const int row = first + r - 1;
        const Variant& item = Qendraarray(row, 0);
        SetCellText(r, 0,
                    item != Variant() ? " " + Qendraarray(row, 7).toString() + " " + item.toString() : std::string());
    }
    bool starred = false;
    for (int row = first; row < first + 25 && !starred; ++row)
        starred = Contains(Qendraarray(row, 0).toString(), "*");
    Label31->SetVisible(starred);

    for (int r = 1; r <= 25; ++r)
        for (int i = 1; i <= 6; ++i)
            SetCellText(r, i, Qendraarray(first + r - 1, i).toString());
    for (int r = 1; r <= 25; ++r) {
        const bool shown = !CellText(r, 0).empty();
        for (QLineEdit* cell : TextRow(r))
            cell->setVisible(shown);
    }
    HighlightIncompletes();

    const int last = List1->count() - 1;
    if (p == 0) {
        btnBack->setEnabled(false);
        btnNext->setEnabled(true);
    } else if (p == last) {
        btnBack->setEnabled(true);
        btnNext->setEnabled(false);
        ShowLastPagePrompt();
    } else {
        btnBack->setEnabled(true);
        btnNext->setEnabled(true);
    }
}

void frmSurvey::ShowLastPagePrompt()
{
    using PublicVariables::ProductLongName;
    if (!Preferences::Read(Preferences::Key::ShowWhatToDoNext))
        return;
    const int answer = Dialogs::MsgBox(LastPagePromptText(), Dialogs::vbYesNo + Dialogs::vbInformation,
                                       ProductLongName + " - Basic Instructions");
    if (answer == Dialogs::vbNo)
        Preferences::Write(Preferences::Key::ShowWhatToDoNext, false);
}

void frmSurvey::btnNext_Click()
{
    const int p = Page();
    if (p + 1 < List1->count()) {
        List1->setCurrentRow(p + 1);
        btnBack->setEnabled(true);
    } else if (p + 1 == List1->count()) {
        btnNext->setEnabled(false);
    }
}

void frmSurvey::btnBack_Click()
{
    const int p = Page();
    if (p > 0) {
        List1->setCurrentRow(p - 1);
        btnNext->setEnabled(true);
    } else if (p == 0) {
        btnBack->setEnabled(false);
    }
}

// The comments of the page being left are in the profile before the page
// changes.
void frmSurvey::StoreComments()
{
    const int p = Page();
    if (p < 0)
        return;
    for (int r = 1; r <= 25; ++r)
        Qendraarray(p * 25 + r, 6) = Variant(CellText(r, 6));
}

void frmSurvey::btnNext_GotFocus()
{
    StoreComments();
}

void frmSurvey::btnBack_GotFocus()
{
    StoreComments();
}

// The rows close up as the window gets lower, so that the whole grid fits
// between the full and the minimum height; row 1 stays where it is.
void frmSurvey::Form_Resize()
{
    if (!Text25[6]) {
        BuildGrid();  // which closes the new rows up to this height
        return;
    }
    const float h = static_cast<float>(ScaleHeight());
    float shrink;
    if (h > 8180.0f && h < 10395.0f)
        shrink = 10395.0f - h;
    else if (h > 10395.0f)
        shrink = 0.0f;
    else if (h < 8180.0f)
        shrink = 2215.0f;
    else
        return;  // exactly at a threshold the rows stay as they are
    for (int k = 2; k <= 25; ++k) {
        const float top = static_cast<float>((2055 + 330 * (k - 1)) - (k - 1) * static_cast<double>(shrink) / 24);
        for (QLineEdit* cell : TextRow(k))
            Twips::SetTop(cell, top);
    }
}

void frmSurvey::Text_Click(int r, int Index)
{
    const int p = Page();
    if (Index == 0 || p < 0)
        return;
    const int row = p * 25 + r;
    auto set = [&](int i, const char* value) {
        SetCellText(r, i, value);
        Qendraarray(row, i) = Variant(value);
    };
    if (SurveyGrid::IsTickCell(Index))
        set(Index, CellText(r, Index).empty() ? PublicVariables::Tick : "");
    // Doing an item is the condition of the effort ticks.
    if (Index == 1 && CellText(r, 1).empty()) {
        for (int i = 2; i <= 4; ++i)
            set(i, "");
    } else if (Index >= 1 && Index <= 4) {
        set(1, PublicVariables::Tick);
    }
    HighlightIncompletes();
}

void frmSurvey::Text_MouseDown(int r, int Index, int Button, int Shift)
{
    (void)Button;
    if (Index != 6 || Shift != 2)
        return;
    SetCellText(r, 6, CellText(r, 6).empty() ? "proposed initiative" : "");
}

void frmSurvey::Text_Change(int r, int Index)
{
    if (Index != 6)
        return;
    const int p = Page();
    if (p < 0)
        return;
    QLineEdit* cell = TextRow(r)[6];
    const std::string text = CellText(r, 6);
    const std::string refused = ClientDataFile::FirstCharacterItCannotHold(text);
    if (refused.empty() && cell->text().length() <= MaxCommentLength) {
        Qendraarray(p * 25 + r, 6) = Variant(text);
        return;
    }
    const QString shown = cell->text();
    const int cursor = cell->cursorPosition();
    if (!refused.empty()) {
        // The client data file cannot hold the character: it goes, the rest
        // of the comment stays (the nested change stores it).
        Dialogs::MsgBox(refused == "\"" ? std::string("Quotation marks cannot be used in this column.  Please retype "
                                                      "your comment without any quotes.")
                                        : ClientDataFile::CannotHoldMessage(refused),
                        Dialogs::vbOKOnly + Dialogs::vbExclamation, PublicVariables::ProductLongName);
        const QString keptBefore = QString::fromStdString(
            ClientDataFile::WithoutCharactersItCannotHold(shown.left(cursor).toStdString()));
        SetCellText(r, 6, ClientDataFile::WithoutCharactersItCannotHold(text));
        cell->setCursorPosition(static_cast<int>(keptBefore.length()));
        return;
    }
    // A workbook cell holds no more, so the comment would be cut there.
    Dialogs::MsgBox("A comment can hold at most 32,767 characters, as a spreadsheet cell can.  The text beyond that "
                    "was not taken.",
                    Dialogs::vbOKOnly + Dialogs::vbExclamation, PublicVariables::ProductLongName);
    qsizetype end = MaxCommentLength;
    if (shown.at(end - 1).isHighSurrogate())
        --end;  // never half a character
    cell->setText(shown.left(end));
    cell->setCursorPosition(std::min(cursor, static_cast<int>(end)));
}

void frmSurvey::HighlightIncompletes()
{
    using PublicVariables::Tick;
    for (int k = 1; k <= 25; ++k) {
        const bool incomplete =
            CellText(k, 1) == Tick && CellText(k, 2).empty() && CellText(k, 3).empty() && CellText(k, 4).empty();
        const long color = incomplete ? SurveyGrid::IncompleteYellow : CellBackColor(k, 0);
        for (int i = 2; i <= 4; ++i)
            SurveyGrid::SetBackColor(TextRow(k)[static_cast<std::size_t>(i)], color);
    }
}
