#pragma once

#include "platform/spreadsheet/XlsxReader.h"

#include <string>

// A read result as bytes, as the old binary workbook's reader program
// writes it to its output and the program takes it back: numbers as their
// bytes, texts after their length. Both sides are built from this one
// source, so the layout needs no version.
namespace Spreadsheet {

std::string Pack(const ReadResult& result);
// False when the bytes are not one whole packed result (cut short, with
// bytes after it, or out of range), as from a reader that failed midway.
bool Unpack(const std::string& bytes, ReadResult& result);

}  // namespace Spreadsheet
