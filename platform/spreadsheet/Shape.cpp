/*
 * Gives rich-text code access to a shape's text and fonts through a set of functions, which the
 * text frame hands to CharactersRef.
 */
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/ModelInternals.h"


namespace Spreadsheet {

using namespace ModelInternals;

// ------------------------------------------------------------------ Shape

RichTextAccess Shape::textAccess()
{
    // The functions hold a bare pointer and work on the shape itself, not on a copy, so the shape
    // has to stay in place while they are in use.
    Shape* shape = this;
    RichTextAccess a;
    a.text = [shape]() { return shape->text_.text; };
    a.setText = [shape](const std::string& t) { shape->text_.text = t; };
    a.edit = [shape](const std::function<void(CellFont&, std::vector<CellFont>&)>& change) {
        change(shape->text_.font, shape->text_.characterFonts);
    };
    a.base = [shape]() { return shape->text_.font; };
    a.characters = [shape]() { return shape->text_.characterFonts; };
    return a;
}

CharactersRef Shape::TextFrameRef::Characters()
{
    return CharactersRef(shape->textAccess(), 1, -1);
}

CharactersRef Shape::TextFrameRef::Characters(int start, int length)
{
    return CharactersRef(shape->textAccess(), start, length);
}

}  // namespace Spreadsheet
