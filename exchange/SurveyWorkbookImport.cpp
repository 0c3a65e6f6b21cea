#include "exchange/SurveyWorkbookImport.h"

#include "core/PublicVariables.h"
#include "exchange/ImportedText.h"
#include "exchange/SurveyWorkbook.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/spreadsheet/Formula.h"
#include "survey/frmSurvey.h"
#include "timeestimate/TimeFactors.h"

#include <cmath>
#include <filesystem>
#include <unordered_map>

namespace SurveyWorkbookImport {

ImportTable ExcelSurveyArray;

namespace {

namespace PV = PublicVariables;
using SurveyWorkbook::CommentColumn;
using SurveyWorkbook::FirstAnswerColumn;
using SurveyWorkbook::FirstItemRow;
using SurveyWorkbook::LastReadRow;

constexpr const char* Title = "Survey Importer";

// The file's name in the messages: "HRO_Assessment_Survey" or "HR_Assessment_Survey".
std::string Stem()
{
    const std::string name = SurveyWorkbook::SurveyFileName(PV::IsSalesEdition);
    return name.substr(0, name.size() - 4);
}

std::string FailureText()
{
    return "The " + PV::ProductLongName + " experienced a problem attempting to import information from the " + Stem() +
           ".xls file.  You should enter the information manually.";
}

bool IsFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Filled(const Variant& cell)
{
    return !cell.isEmpty() && !(cell.isText() && cell.text().empty());
}

// A cell as the profile keeps a text from outside.
Variant CleanText(const Variant& cell)
{
    return Variant(ImportedText::Clean(cell.toString()));
}

// A comment as read, as long as the survey screen lets one be: a cell
// written by another writer can hold more than a spreadsheet cell.
Variant Comment(const Variant& cell)
{
    std::string text = ImportedText::Clean(cell.toString());
    // After cleaning every character is one of the code page's, one UTF-16
    // unit each.
    std::size_t at = 0;
    for (int n = 0; n < frmSurvey::MaxCommentLength && at < text.size(); ++n) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    text.resize(at);
    return Variant(text);
}

// An answer as read: a number stays a number, a text a (cleaned) text.
Variant Answer(const Variant& cell)
{
    if (cell.isText())
        return CleanText(cell);
    if (cell.kind() == Variant::Kind::Double && !std::isfinite(cell.toNumber()))
        return Variant();  // the data file holds no infinite number
    return cell;
}

// The first catalogue row of each item text.
std::unordered_map<std::string, int> ItemRows()
{
    std::unordered_map<std::string, int> rows;
    for (int row = PV::LastProfileRow; row >= 1; --row)
        if (PV::Qendraarray(row, 0).isText() && !PV::Qendraarray(row, 0).text().empty())
            rows[PV::Qendraarray(row, 0).text()] = row;
    return rows;
}

void Refresh()
{
    frmSurvey& survey = frmSurvey::instance();
    if (survey.Visible())
        survey.ShowPage(0);
    frmHome::instance().ShowItemsChecked();
}

}  // namespace

bool FillImportTable(const Spreadsheet::ReadSheet& sheet, ImportTable& table, std::string& errorCell)
{
    table.clear();
    for (auto it = sheet.cells.lower_bound({FirstItemRow, 1}); it != sheet.cells.end(); ++it) {
        const auto [row, column] = it->first;
        if (row > LastReadRow)
            break;
        if (column > CommentColumn)
            continue;
        const Spreadsheet::ReadCell& cell = it->second;
        if (cell.kind == Spreadsheet::ReadCell::Kind::Error) {
            errorCell = Spreadsheet::ColumnLetters(column) + std::to_string(row);
            return false;
        }
        const Variant value = cell.value();
        if (Filled(value))
            table(row, column) = value;
    }
    return true;
}

void MergeImportTable(const ImportTable& table)
{
    const std::unordered_map<std::string, int> itemRows = ItemRows();
    for (int r = FirstItemRow; r <= LastReadRow; ++r) {
        bool marked = false;
        for (int column = FirstAnswerColumn; column <= CommentColumn; ++column)
            marked = marked || Filled(table(r, column));
        if (!marked)
            continue;
        const auto found = itemRows.find(table(r, SurveyWorkbook::ItemTextColumn).toString());
        if (found == itemRows.end())
            continue;
        const int i = found->second;
        // A mark only ever sets a tick; time and costs imply "we do it".
        for (int column = FirstAnswerColumn; column < CommentColumn; ++column) {
            if (!Filled(table(r, column)))
                continue;
            const int tick = SurveyWorkbook::ProfileColumn(column);
            PV::Qendraarray(i, tick) = Variant(PV::Tick);
            if (tick >= 2 && tick <= 4)
                PV::Qendraarray(i, 1) = Variant(PV::Tick);
        }
        if (Filled(table(r, CommentColumn)))
            PV::Qendraarray(i, 6) = Comment(table(r, CommentColumn));
    }

    // The answers stand two rows below the first row whose column A is empty.
    int e = FirstItemRow;
    while (e < ImportTable::rows && Filled(table(e, 1)))
        ++e;
    for (std::size_t k = 0; k < SurveyWorkbook::Questions.size(); ++k) {
        const int row = e + 2 + static_cast<int>(k);
        const Variant value = row < ImportTable::rows ? table(row, FirstAnswerColumn) : Variant();
        TimeFactors::Store(SurveyWorkbook::Questions[k].factorColumn, Answer(value));
    }
}

void ImportExcelSurvey()
{
    if (Dialogs::MsgBox("The Excel file named \"" + Stem() +
                            "\" must reside in the same folder as this application in order to import data.\r\r"
                            "Any \"notation\" in the columns in this file will be interpreted as a \"checkmark\".\r\r"
                            "Continue?",
                        Dialogs::vbYesNoCancel + Dialogs::vbQuestion, "HR Survey Importer") != Dialogs::vbYes)
        return;

    const std::string folder = ProgramFolder();
    const std::string base = folder + (!folder.empty() && folder.back() == '/' ? "" : "/") + Stem();
    std::string path = base + ".xls";
    if (!IsFile(path))
        path = base + ".xlsx";
    if (!IsFile(path)) {
        Dialogs::MsgBox("The " + Stem() + " Excel file is not in this same folder as this " + PV::ProductLongName +
                            " application.",
                        Dialogs::vbCritical, Title);
        return;
    }

    const Spreadsheet::ReadResult read = Spreadsheet::ReadWorkbook(path, true);
    if (!read.ok()) {
        Dialogs::MsgBox(FailureText() + "\r\r" + read.message, Dialogs::vbCritical, Title);
        return;
    }
    const Spreadsheet::ReadSheet& sheet = read.sheets.front();
    if (sheet.chart) {
        Dialogs::MsgBox(FailureText() + "\r\rThe first sheet of the workbook is a chart, not the survey.",
                        Dialogs::vbCritical, Title);
        return;
    }
    std::string errorCell;
    if (!FillImportTable(sheet, ExcelSurveyArray, errorCell)) {
        Dialogs::MsgBox(FailureText() + "\r\rThe cell " + errorCell + " holds an error value.", Dialogs::vbCritical,
                        Title);
        return;
    }

    MergeImportTable(ExcelSurveyArray);
    Refresh();
    Dialogs::MsgBox("Done importing information from the Excel \"" + Stem() + ".xls\" file.", Dialogs::vbOKOnly,
                    Title);
}

}  // namespace SurveyWorkbookImport
