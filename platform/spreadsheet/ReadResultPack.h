#pragma once

#include "platform/spreadsheet/XlsxReader.h"

#include <string>
#include <string_view>

// What passes between the program and the old binary workbook's reader
// program: the block of cells asked for, as an argument, and the read
// result as bytes, as the reader writes it to its output and the program
// takes it back: numbers as their bytes, texts after their length, each
// text once however many cells share it. Both sides are built from this one
// source, so the layout needs no version.
namespace Spreadsheet {

std::string Pack(const ReadResult& result);
// False when the bytes are not one whole packed result (cut short, with
// bytes after it, or out of range), as from a reader that failed midway.
// The cells that shared a text share it again.
bool Unpack(const std::string& bytes, ReadResult& result);

// The scope's block of cells in A1 form ("A4:H453").
std::string CellsArgument(const ReadScope& scope);
// Sets the scope's block from such a text; false (and the scope unchanged)
// when the text is no block of cells.
bool ParseCellsArgument(std::string_view text, ReadScope& scope);

// The reader's exit status when it does not take its arguments (it prints
// its usage): from a reader of another version than the program, one that
// does not know an argument the program passes.
inline constexpr int ReaderUsageStatus = 2;

}  // namespace Spreadsheet
