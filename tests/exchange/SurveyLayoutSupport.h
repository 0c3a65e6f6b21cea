#pragma once

// Survey workbooks written by hand in the program's survey layout (the
// heading in row 3, numbered item rows from row 4, one row with column A
// empty, the introduction and the fifteen questions with their answers), and
// the import run on them.
#include "exchange/ExchangeTestSupport.h"
#include "exchange/SurveyWorkbook.h"
#include "exchange/SurveyWorkbookImport.h"
#include "platform/Dialogs.h"
#include "platform/spreadsheet/PackageTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace SurveyLayout {

inline std::string TextCell(const std::string& ref, const std::string& text)
{
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// The catalogue's item texts in order.
inline std::vector<std::string> ItemTexts()
{
    std::vector<std::string> items;
    for (int row = 1; row <= ExchangeTest::PV::LastProfileRow; ++row)
        if (ExchangeTest::Qendraarray(row, 0).isText() && !ExchangeTest::Qendraarray(row, 0).text().empty())
            items.push_back(ExchangeTest::Qendraarray(row, 0).text());
    return items;
}

// The sheet's rows: `items` item rows with the catalogue's first item texts,
// each followed by the cells extra(sheetRow) gives (columns C to H); the
// answers by question (the whole cell, empty for none).
inline std::string SheetRows(int items, const std::function<std::string(int)>& extra,
                             const std::vector<std::string>& answers = {})
{
    const std::vector<std::string> texts = ItemTexts();
    std::string rows = "<row r=\"3\">" + TextCell("A3", "Section") + "</row>";
    int row = 4;
    for (int k = 0; k < items; ++k, ++row) {
        const std::string r = std::to_string(row);
        rows += "<row r=\"" + r + "\"><c r=\"A" + r + "\"><v>" + std::to_string(k + 1) + "</v></c>" +
                TextCell("B" + r, texts.at(static_cast<std::size_t>(k))) + extra(row) + "</row>";
    }
    const int e = row;
    rows += "<row r=\"" + std::to_string(e + 1) + "\">" + TextCell("A" + std::to_string(e + 1), "Questions") + "</row>";
    for (std::size_t k = 0; k < SurveyWorkbook::Questions.size(); ++k) {
        const std::string r = std::to_string(e + 2 + static_cast<int>(k));
        std::string question = SurveyWorkbook::Questions[k].text;
        rows += "<row r=\"" + r + "\">" + TextCell("B" + r, question) +
                (k < answers.size() ? answers[k] : std::string()) + "</row>";
    }
    return rows;
}

// Runs the import with Yes to its question; returns the boxes after it.
inline std::vector<TestDoubles::ShownBox> Import()
{
    TestDoubles::dialogs().boxes.clear();
    TestDoubles::dialogs().answer(Dialogs::vbYes);
    TestDoubles::dialogs().answer(Dialogs::vbOK);
    SurveyWorkbookImport::ImportExcelSurvey();
    return TestDoubles::dialogs().boxes;
}

inline std::string NoExtra(int)
{
    return {};
}

}  // namespace SurveyLayout
