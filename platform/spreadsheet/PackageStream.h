#pragma once

#include "platform/spreadsheet/PackageCheck.h"

// The package as the writer library streams it into the zip. While one of
// these is alive:
// - the styles and shared-strings parts are held back on their way in and
//   get the character set of their symbol fonts (MarkSymbolFontsInPart)
//   before they are compressed, so the saved package need not be opened and
//   written a second time;
// - every part is recorded as it goes in (its size, checksum and ends), and
//   the file's bytes as the zip library writes them, so that the check
//   after the save can confirm the file against the record instead of
//   unpacking it.
//
// The library's zip calls pass through this program on their way to the zip
// library; where they cannot (a writer library built with its own zip code),
// nothing is held back, stylesMarked() stays false and the record is not
// whole, so the save marks the saved package afterwards and checks it in
// full.
namespace Spreadsheet {

class PackageStream {
public:
    PackageStream();
    ~PackageStream();
    PackageStream(const PackageStream&) = delete;
    PackageStream& operator=(const PackageStream&) = delete;

    // Whether the styles part went through, marked.
    bool stylesMarked() const;
    // The record of the package written since this was made (left empty).
    StreamedPackage takeRecord();
};

}  // namespace Spreadsheet
