#pragma once



// The window of the active sheet: gridlines, zoom and frozen panes.
namespace Spreadsheet {

class Workbook;
class Worksheet;

class Window {
public:
    explicit Window(Workbook& workbook) : workbook_(&workbook) {}
    bool DisplayGridlines() const;
    void SetDisplayGridlines(bool on);
    int Zoom() const;
    void SetZoom(int percent);
    // Freezes the rows above and the columns left of the active cell.
    void SetFreezePanes(bool on);
    bool FreezePanes() const;

private:
    Worksheet* sheet() const;
    Workbook* workbook_;
};

}  // namespace Spreadsheet
