// The read cells' and results' own members, apart from the .xlsx reading, so that the
// old binary workbook's reader program links them without the zip and XML
// code.
#include "platform/spreadsheet/XlsxReader.h"

namespace Spreadsheet {

ReadResult Failed(ReadError error, const std::string& message)
{
    ReadResult result;
    result.error = error;
    result.message = message;
    return result;
}

CellText::CellText(std::string text)
    : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text)))
{
}

CellText& CellText::operator=(std::string text)
{
    *this = CellText(std::move(text));
    return *this;
}

const std::string& CellText::str() const
{
    static const std::string none;
    return text_ ? *text_ : none;
}

Variant ReadCell::value() const
{
    switch (kind) {
    case Kind::Text: return Variant(text.str());
    case Kind::Number: return Variant(number);
    case Kind::Boolean: return Variant(boolean);
    default: return Variant();
    }
}

const ReadCell* ReadSheet::at(int row, int column) const
{
    const auto it = cells.find({row, column});
    return it == cells.end() ? nullptr : &it->second;
}

}  // namespace Spreadsheet
