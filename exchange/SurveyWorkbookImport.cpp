#include "exchange/SurveyWorkbookImport.h"

#include "core/PublicVariables.h"
#include "exchange/ImportedText.h"
#include "exchange/SurveyWorkbook.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/spreadsheet/Formula.h"
#include "survey/frmSurvey.h"
#include "timeestimate/TimeFactors.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <new>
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

// Anything at the name, a folder, a pipe or a link to nothing included.
bool IsTaken(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The survey file: the ".xls" name before the ".xlsx" one, a file before
// anything else at either name (which the reading then says cannot be
// read); empty when neither name is taken.
std::string SurveyPath(const std::string& base)
{
    for (const auto& there : {IsFile, IsTaken})
        for (const char* extension : {".xls", ".xlsx"})
            if (there(base + extension))
                return base + extension;
    return {};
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
// written by another writer can hold more than a spreadsheet cell. After
// cleaning every character is one of the code page's, one UTF-16 unit each.
Variant Comment(const Variant& cell)
{
    return Variant(ImportedText::FirstCharacters(ImportedText::Clean(cell.toString()), frmSurvey::MaxCommentLength));
}

// An answer as the time-factor form would take it typed: a number it
// accepts for the factor (as a number or a text no longer than a box takes),
// "Yes" or "No" for the payroll service, or nothing. False for any other.
bool AcceptedAnswer(int column, const Variant& cell)
{
    if (!Filled(cell))
        return true;
    if (column == 10)
        return cell.isText() && (cell.text() == "Yes" || cell.text() == "No");
    if (cell.kind() == Variant::Kind::Double)
        return TimeFactors::AcceptedFactor(column, cell.toNumber()).has_value();
    if (!cell.isText() || TextFile::CodePoints(cell.text()).size() > ImportedText::MaxTypedLength)
        return false;
    return TimeFactors::AcceptedFactor(column, cell.text()).has_value();
}

// An accepted answer as stored: a number stays a number, a text a (cleaned) text.
Variant Answer(const Variant& cell)
{
    if (!Filled(cell))
        return Variant();
    return cell.isText() ? CleanText(cell) : cell;
}

// A cell's text as the table keeps it: a cell of another writer may hold far
// more than a spreadsheet cell, and hundreds of cells may name one long
// shared string, so no more than one character beyond what a cell holds is
// kept (enough to tell that it was longer).
Variant TableValue(const Spreadsheet::ReadCell& cell)
{
    if (cell.kind != Spreadsheet::ReadCell::Kind::Text)
        return cell.value();
    return Variant(ImportedText::FirstCharacters(cell.text.str(), ImportedText::MaxTypedLength + 1));
}

std::string Cell(int row, int column)
{
    return Spreadsheet::ColumnLetters(column) + std::to_string(row);
}

// The first row from FirstItemRow on whose column A is empty: the end of the
// item block.
int ItemBlockEnd(const ImportTable& table)
{
    int e = FirstItemRow;
    while (e < ImportTable::rows && Filled(table(e, 1)))
        ++e;
    return e;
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
        const Variant value = TableValue(cell);
        if (Filled(value))
            table(row, column) = value;
    }
    return true;
}

std::string LayoutProblem(const ImportTable& table)
{
    const int e = ItemBlockEnd(table);
    if (e == FirstItemRow)
        // Only the first sheet is read: the usual cause is another sheet in front of the survey.
        return "The cell " + Cell(FirstItemRow, 1) +
               ", where the survey's first item stands, is empty: the survey must be the workbook's first sheet.";
    for (int r = FirstItemRow; r < e; ++r) {
        const Variant& item = table(r, SurveyWorkbook::ItemTextColumn);
        if (!table(r, 1).isText() && !(item.isText() && Filled(item)))
            return "The cell " + Cell(r, SurveyWorkbook::ItemTextColumn) + " holds no item beside the item number in " +
                   Cell(r, 1) + ".";
    }
    for (std::size_t k = 0; k < SurveyWorkbook::Questions.size(); ++k) {
        const int row = e + 2 + static_cast<int>(k);
        const char* question = SurveyWorkbook::Questions[k].text;
        if (row > LastReadRow || !table(row, 2).isText() || table(row, 2).text() != question)
            return "The cell " + Cell(row, 2) + " does not hold the question \"" + question +
                   "\" that the survey has there.";
    }
    return {};
}

MergeNotes MergeImportTable(const ImportTable& table)
{
    MergeNotes notes;
    const auto changed = [&notes](const std::string& before, const Variant& after, const std::string& what) {
        if (after.toString() == before)
            return;
        if (notes.changedTexts++ == 0)
            notes.firstChanged = what;
    };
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
        if (Filled(table(r, CommentColumn))) {
            PV::Qendraarray(i, 6) = Comment(table(r, CommentColumn));
            changed(table(r, CommentColumn).toString(), PV::Qendraarray(i, 6),
                    "the comment of \"" + found->first + "\"");
        }
    }

    // The answers stand two rows below the first row whose column A is empty.
    const int e = ItemBlockEnd(table);
    for (std::size_t k = 0; k < SurveyWorkbook::Questions.size(); ++k) {
        const SurveyWorkbook::Question& question = SurveyWorkbook::Questions[k];
        const int row = e + 2 + static_cast<int>(k);
        const Variant value = row < ImportTable::rows ? table(row, FirstAnswerColumn) : Variant();
        // What the form would refuse typed is not stored either.
        if (!AcceptedAnswer(question.factorColumn, value)) {
            notes.leftOut.push_back("\"" + std::string(question.text) + "\" (cell " + Cell(row, FirstAnswerColumn) +
                                    ")");
            TimeFactors::Store(question.factorColumn, Variant());
            continue;
        }
        const Variant stored = Answer(value);
        TimeFactors::Store(question.factorColumn, stored);
        if (value.isText())
            changed(value.text(), stored, "the answer to \"" + std::string(question.text) + "\"");
    }
    return notes;
}

namespace {

std::string NotesText(const MergeNotes& notes)
{
    std::string text;
    if (!notes.leftOut.empty()) {
        text += "\r\rThe time-factor screen would not take these answers, so they were left out (enter them "
                "there):";
        for (const std::string& answer : notes.leftOut)
            text += "\r" + answer;
    }
    if (notes.changedTexts > 0)
        text += "\r\r" + std::to_string(notes.changedTexts) +
                (notes.changedTexts == 1 ? " text was" : " texts were") +
                " changed so that the data file can hold them (characters it cannot hold became \"?\", line breaks "
                "and tabs blanks, and texts longer than a box takes were cut); the first is " +
                notes.firstChanged + ".";
    return text;
}

}  // namespace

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
    const std::string path = SurveyPath(base);
    if (path.empty()) {
        Dialogs::MsgBox("The " + Stem() + " Excel file is not in this same folder as this " + PV::ProductLongName +
                            " application.",
                        Dialogs::vbCritical, Title);
        return;
    }

    // An allocation failure while reading or merging must not end the
    // program with the answers not yet saved: the file is too large, and
    // whatever the merge had changed is put back.
    std::unique_ptr<PV::ProfileTable> before;
    const bool factorsChanged = PV::TimeFactorsChanged;
    try {
        MergeNotes notes;
        {
            // Only the cells the import looks at come back, however many the sheet holds.
            const Spreadsheet::ReadScope scope{true, FirstItemRow, 1, LastReadRow, CommentColumn};
            const Spreadsheet::ReadResult read = Spreadsheet::ReadWorkbook(path, scope);
            // The user stopped the reading: nothing to tell.
            if (read.error == Spreadsheet::ReadError::Cancelled)
                return;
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
                Dialogs::MsgBox(FailureText() + "\r\rThe cell " + errorCell + " holds an error value.",
                                Dialogs::vbCritical, Title);
                return;
            }
        }
        // Answers read from the wrong rows would empty every time factor.
        if (const std::string problem = LayoutProblem(ExcelSurveyArray); !problem.empty()) {
            Dialogs::MsgBox(FailureText() + "\r\rThe workbook is not laid out as this program's survey: " + problem +
                                "\r\rNothing was changed.",
                            Dialogs::vbCritical, Title);
            return;
        }
        before = std::make_unique<PV::ProfileTable>(PV::Qendraarray);
        notes = MergeImportTable(ExcelSurveyArray);
        before.reset();
        Refresh();
        Dialogs::MsgBox("Done importing information from the Excel \"" + Stem() + ".xls\" file." + NotesText(notes),
                        Dialogs::vbOKOnly, Title);
    } catch (const std::bad_alloc&) {
        if (before) {
            PV::Qendraarray = *before;
            PV::TimeFactorsChanged = factorsChanged;
        }
        before.reset();
        ExcelSurveyArray.clear();
        Dialogs::MsgBox(FailureText() + "\r\rThe file " + path +
                            " is too large to be imported: there is not enough memory for it.\r\rNothing was "
                            "changed.",
                        Dialogs::vbCritical, Title);
    }
}

}  // namespace SurveyWorkbookImport
