#pragma once

#include "platform/spreadsheet/CellStyle.h"
#include "platform/spreadsheet/RangeFormat.h"
#include "platform/spreadsheet/ShapeFormat.h"

#include <memory>
#include <string>
#include <vector>

// A shape on a worksheet: an inserted picture, or a rectangle or text box
// with fill, outline, text and shadow.
namespace Spreadsheet {

class Worksheet;

struct ShapeText {
    std::string text;
    CellFont font;
    std::vector<CellFont> characterFonts;
    int horizontalAlignment = xlLeft;
    int verticalAlignment = xlTop;
};

// An inserted picture, or a shape (a rectangle with an optional text: a text
// box is a rectangle with a text frame).
//
// Saved, a shape is a drawing shape of the sheet, anchored to the cells
// under it (it moves and sizes with them): its fill (switched off, a colour,
// or the application's default), its outline (switched off, or its weight
// and a colour or the default one), its text with the fonts of its
// characters, split into paragraphs at line feeds, aligned across and down
// the frame, and its shadow (offset, colour, transparency, blur and size).
// What the file format cannot hold: a shadow obscured by a shape without
// fill is saved as an ordinary shadow, which follows the outline, except on
// a text box, where it would fall on the text: there it is drawn as a shape
// of its own behind the box, the part of the shadow the box does not cover
// (blur and size left out); shapes come after the sheet's pictures in the
// drawing, whatever the order they were added in.
class Shape {
public:
    enum class Kind { Picture, AutoShape };

    Kind kind() const { return kind_; }
    int AutoShapeType() const { return autoShapeType_; }
    const std::string& Name() const { return name_; }
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double points) { left_ = points; }
    void SetTop(double points) { top_ = points; }
    void SetWidth(double points) { width_ = points; }
    void SetHeight(double points) { height_ = points; }
    void IncrementLeft(double points) { left_ += points; }
    void IncrementTop(double points) { top_ += points; }

    FillFormat& Fill() { return fill_; }
    LineFormat& Line() { return line_; }
    ShadowFormat& Shadow() { return shadow_; }
    const FillFormat& fill() const { return fill_; }
    const LineFormat& line() const { return line_; }
    const ShadowFormat& shadow() const { return shadow_; }

    struct TextFrameRef {
        Shape* shape;
        CharactersRef Characters();
        CharactersRef Characters(int start, int length);
        void SetHorizontalAlignment(int alignment) { shape->text_.horizontalAlignment = alignment; }
        void SetVerticalAlignment(int alignment) { shape->text_.verticalAlignment = alignment; }
    };
    TextFrameRef TextFrame() { return {this}; }
    const ShapeText& text() const { return text_; }

    // The picture as PNG bytes, and the file it came from.
    const std::string& pictureData() const { return pictureData_ ? *pictureData_ : NoData; }
    const std::string& pictureFile() const { return pictureFile_; }
    double naturalWidth() const { return naturalWidth_; }
    double naturalHeight() const { return naturalHeight_; }

private:
    friend class Worksheet;
    RichTextAccess textAccess();
    Kind kind_ = Kind::AutoShape;
    int autoShapeType_ = msoShapeRectangle;
    std::string name_;
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    FillFormat fill_;
    LineFormat line_;
    ShadowFormat shadow_;
    ShapeText text_;
    static inline const std::string NoData;
    std::shared_ptr<const std::string> pictureData_;  // shared with the other copies of the picture
    std::string pictureFile_;
    double naturalWidth_ = 0;
    double naturalHeight_ = 0;
};

}  // namespace Spreadsheet
