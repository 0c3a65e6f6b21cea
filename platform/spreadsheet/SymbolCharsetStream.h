#pragma once

// The symbol character set written into the package as the writer library
// streams it: while one of these is alive, the styles and shared-strings
// parts are held back on their way into the zip and get the character set
// of their symbol fonts (MarkSymbolFontsInPart) before they are compressed,
// so the saved package need not be opened and written a second time.
//
// The library's zip calls pass through this program on their way to the zip
// library; where they cannot (a writer library built with its own zip code),
// nothing is held back and stylesMarked() stays false, so the save marks the
// saved package afterwards instead.
namespace Spreadsheet {

class SymbolCharsetStream {
public:
    SymbolCharsetStream();
    ~SymbolCharsetStream();
    SymbolCharsetStream(const SymbolCharsetStream&) = delete;
    SymbolCharsetStream& operator=(const SymbolCharsetStream&) = delete;

    // Whether the styles part went through, marked.
    bool stylesMarked() const;
};

}  // namespace Spreadsheet
