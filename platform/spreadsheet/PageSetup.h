/*
 * Stores the print settings of one sheet as plain values; the setters check nothing and convert
 * only a bool into a number or an empty zoom. Callers set them one at a time through the
 * capitalised methods, while headers(), footers() and the two picture lists give the same storage
 * as whole arrays for reading. Texts and pictures are separate slots, so setting one leaves the
 * other as it was. No setter touches another setting, so they can be called in any order.
 */
#pragma once

#include "platform/spreadsheet/Codes.h"

#include <array>
#include <optional>
#include <string>

// The page set-up of a sheet: orientation, margins, scaling, centring,
// print titles and area, and the header and footer with their pictures.
namespace Spreadsheet {

// The picture of one header or footer slot. The file is only named here and not opened, so a wrong
// path is not noticed at this point. A slot that was not set has an empty filename.
struct HeaderFooterPicture {
    std::string filename;
    double brightness = 0.5;  // 0.5: unchanged
    double contrast = 0.5;    // 0.5: unchanged
    const std::string& Filename() const { return filename; }
    void SetFilename(const std::string& path) { filename = path; }
    double Brightness() const { return brightness; }
    void SetBrightness(double value) { brightness = value; }
    double Contrast() const { return contrast; }
    void SetContrast(double value) { contrast = value; }
};

// Page set-up of a sheet; margins in points (InchesToPoints converts).
class PageSettings {
public:
    // The values are indexes into the header, footer and picture arrays, so they must stay within
    // 0 to 2.
    enum Section { LeftSection = 0, CenterSection = 1, RightSection = 2 };

    int Orientation() const { return orientation_; }
    void SetOrientation(int orientation) { orientation_ = orientation; }
    // Each margin accessor has its index written out, so a change to the order of margins_ must be
    // made in all of them and in the defaults. A point is 1/72 inch: the default top margin of 54
    // is 0.75 inch, and the side margins of 50.4 are 0.7.
    double TopMargin() const { return margins_[0]; }
    void SetTopMargin(double points) { margins_[0] = points; }
    double BottomMargin() const { return margins_[1]; }
    void SetBottomMargin(double points) { margins_[1] = points; }
    double LeftMargin() const { return margins_[2]; }
    void SetLeftMargin(double points) { margins_[2] = points; }
    double RightMargin() const { return margins_[3]; }
    void SetRightMargin(double points) { margins_[3] = points; }
    double HeaderMargin() const { return margins_[4]; }
    void SetHeaderMargin(double points) { margins_[4] = points; }
    double FooterMargin() const { return margins_[5]; }
    void SetFooterMargin(double points) { margins_[5] = points; }

    // A print zoom in percent, or nothing (Zoom = False) to fit to pages.
    std::optional<int> Zoom() const { return zoom_; }
    // The argument's type picks the overload, so 0 and false differ here: SetZoom(0) stores zero
    // percent, while SetZoom(false) stores no zoom.
    void SetZoom(int percent) { zoom_ = percent; }
    // Switching on gives 100 percent and does not bring back an earlier zoom.
    void SetZoom(bool on) { zoom_ = on ? std::optional<int>(100) : std::nullopt; }
    // 0 means free (False).
    int FitToPagesWide() const { return fitWide_; }
    void SetFitToPagesWide(int pages) { fitWide_ = pages; }
    // Unlike with the zoom, the two overloads agree here: true is the same as 1 page, false the
    // same as 0.
    void SetFitToPagesWide(bool on) { fitWide_ = on ? 1 : 0; }
    int FitToPagesTall() const { return fitTall_; }
    void SetFitToPagesTall(int pages) { fitTall_ = pages; }
    void SetFitToPagesTall(bool on) { fitTall_ = on ? 1 : 0; }

    bool CenterHorizontally() const { return centerH_; }
    void SetCenterHorizontally(bool on) { centerH_ = on; }
    bool CenterVertically() const { return centerV_; }
    void SetCenterVertically(bool on) { centerV_ = on; }
    // The cell gridlines on the printed page (the window's are another matter).
    bool PrintGridlines() const { return printGridlines_; }
    void SetPrintGridlines(bool on) { printGridlines_ = on; }
    // Print titles and area are kept as text exactly as given and are empty until set; nothing
    // here checks that they name a range.
    const std::string& PrintTitleRows() const { return titleRows_; }
    void SetPrintTitleRows(const std::string& rows) { titleRows_ = rows; }
    const std::string& PrintTitleColumns() const { return titleColumns_; }
    void SetPrintTitleColumns(const std::string& columns) { titleColumns_ = columns; }
    const std::string& PrintArea() const { return printArea_; }
    void SetPrintArea(const std::string& area) { printArea_ = area; }

    // Header and footer texts with their codes ("&G" a picture, "&P" the
    // page number, "&"Arial,Italic"&4" a font); a "&" that is no code is
    // doubled when saved, so it prints as itself.
    const std::string& LeftHeader() const { return header_[LeftSection]; }
    void SetLeftHeader(const std::string& text) { header_[LeftSection] = text; }
    const std::string& CenterHeader() const { return header_[CenterSection]; }
    void SetCenterHeader(const std::string& text) { header_[CenterSection] = text; }
    const std::string& RightHeader() const { return header_[RightSection]; }
    void SetRightHeader(const std::string& text) { header_[RightSection] = text; }
    const std::string& LeftFooter() const { return footer_[LeftSection]; }
    void SetLeftFooter(const std::string& text) { footer_[LeftSection] = text; }
    const std::string& CenterFooter() const { return footer_[CenterSection]; }
    void SetCenterFooter(const std::string& text) { footer_[CenterSection] = text; }
    const std::string& RightFooter() const { return footer_[RightSection]; }
    void SetRightFooter(const std::string& text) { footer_[RightSection] = text; }

    // The picture methods return references into this object, so
    // LeftHeaderPicture().SetFilename(path) changes the settings directly. Such a reference must
    // not outlive the object.
    HeaderFooterPicture& LeftHeaderPicture() { return headerPictures_[LeftSection]; }
    HeaderFooterPicture& CenterHeaderPicture() { return headerPictures_[CenterSection]; }
    HeaderFooterPicture& RightHeaderPicture() { return headerPictures_[RightSection]; }
    HeaderFooterPicture& LeftFooterPicture() { return footerPictures_[LeftSection]; }
    HeaderFooterPicture& CenterFooterPicture() { return footerPictures_[CenterSection]; }
    HeaderFooterPicture& RightFooterPicture() { return footerPictures_[RightSection]; }

    // Indexed by Section, for code that goes through the three sections in a loop. They are
    // references too, so later changes show through them.
    const std::array<std::string, 3>& headers() const { return header_; }
    const std::array<std::string, 3>& footers() const { return footer_; }
    const std::array<HeaderFooterPicture, 3>& headerPictures() const { return headerPictures_; }
    const std::array<HeaderFooterPicture, 3>& footerPictures() const { return footerPictures_; }

    // Explicit, so that a plain number is not silently taken for a whole page set-up.
    explicit PageSettings(int orientation = xlPortrait) : orientation_(orientation) {}

private:
    int orientation_;
    // top, bottom, left, right, header, footer: the application's defaults
    std::array<double, 6> margins_{54, 54, 50.4, 50.4, 21.6, 21.6};
    // The zoom and the two page counts are stored side by side and do not clear each other. As the
    // counts start at 1, SetZoom(false) alone leaves a fit to one page by one.
    std::optional<int> zoom_ = 100;
    int fitWide_ = 1;
    int fitTall_ = 1;
    bool centerH_ = false;
    bool centerV_ = false;
    bool printGridlines_ = false;
    std::string titleRows_;
    std::string titleColumns_;
    std::string printArea_;
    std::array<std::string, 3> header_;
    std::array<std::string, 3> footer_;
    std::array<HeaderFooterPicture, 3> headerPictures_;
    std::array<HeaderFooterPicture, 3> footerPictures_;
};

}  // namespace Spreadsheet
