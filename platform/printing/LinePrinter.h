#pragma once

#include <memory>
#include <string>

#include "platform/printing/Printing.h"

// The printer object of the old toolkit: text printed line by line at a
// current position, in inches. ScaleLeft and ScaleTop are the coordinates of
// the printable area's left and top edges (ScaleLeft -0.5 puts x = 0 half an
// inch inside the left edge). A line end moves y down by the line height of
// the current font and x back to 0.
//
// Every operation first makes sure there is a printer: without one it raises
// PrinterError, which the command catches and reports. The job starts with
// the first text or page and is sent by EndDoc; settings made before it
// (orientation, colour mode) apply to it.
class LinePrinter {
public:
    static constexpr int vbPRORPortrait = 1;
    static constexpr int vbPRORLandscape = 2;
    static constexpr int vbPRCMMonochrome = 1;
    static constexpr int vbPRCMColor = 2;

    LinePrinter();
    ~LinePrinter();

    void SetOrientation(int orientation);
    int Orientation();
    void SetColorMode(int mode);
    int ColorMode();
    void SetScaleLeft(double inches);
    double ScaleLeft();
    void SetScaleTop(double inches);
    double ScaleTop();
    void SetCurrentX(double inches);
    double CurrentX();
    void SetCurrentY(double inches);
    double CurrentY();
    void SetForeColor(long color);
    long ForeColor();
    void SetFontName(const std::string& name);
    std::string FontName();
    void SetFontSize(double points);
    double FontSize();
    void SetFontBold(bool bold);
    bool FontBold();
    void SetFontItalic(bool italic);
    bool FontItalic();
    void SetFontUnderline(bool underline);
    bool FontUnderline();

    // Prints the text at the current position and ends the line; without a
    // text it only ends the line. A CR, LF or CR LF inside the text ends the
    // line there.
    void Print(const std::string& text = {});
    // Prints the text at the current position and leaves the position after
    // it, on the same line (on the last line, when the text holds breaks).
    void PrintSameLine(const std::string& text);
    // Moves to print column n (counted from 1): n - 1 column widths of the
    // current font right of x = 0. When the position already lies beyond
    // that column, the column of the next line.
    void Tab(int column);

    // Sizes in inches for the current font.
    double TextWidth(const std::string& text);
    double TextHeight(const std::string& text = "X");
    // The font's average character width, weighted as in running text (for
    // Arial 0.44 of the font size).
    double ColumnWidth();

    void NewPage();
    // Ends the document and sends it; raises PrinterError when that fails.
    void EndDoc();
    // Drops the document begun.
    void KillDoc();
    // The page being printed, counted from 1.
    int Page();

    // Forgets any document begun, without sending it (used when the backend
    // changes).
    void Reset();

private:
    struct State;
    void Require();
    void EnsureJob();
    template <class T>
    void Set(T State::*field, T value);
    template <class T>
    T Get(T State::*field);
    void EndLine();
    void PrintRun(const std::string& text);  // one line's text
    std::unique_ptr<State> state_;
};

// The one printer object of the program.
LinePrinter& Printer();
