#pragma once

#include <string>
#include <vector>

// A word-processor document typed the way the word processor's selection
// types it: the character format is set on the typing position, then text
// and paragraph marks follow. Saved as a .docx file. Lengths are in points;
// colours are colour numbers (red + 256 x green + 65536 x blue).
namespace Word {

inline constexpr int wdAlignParagraphLeft = 0;
inline constexpr int wdAlignParagraphCenter = 1;
inline constexpr int wdAlignParagraphRight = 2;
inline constexpr int wdAlignParagraphJustify = 3;
inline constexpr int wdPageBreak = 7;
inline constexpr int wdUnderlineNone = 0;
inline constexpr int wdUnderlineSingle = 1;
inline constexpr int wdUnderlineDouble = 3;
inline constexpr long wdColorAutomatic = -16777216;
inline constexpr int wdOrientPortrait = 0;
inline constexpr int wdOrientLandscape = 1;
inline constexpr int wdAlignVerticalTop = 0;

struct CharacterFormat {
    std::string name = "Calibri";
    double size = 11;
    bool bold = false;
    bool italic = false;
    int underline = wdUnderlineNone;
    long color = wdColorAutomatic;
    bool operator==(const CharacterFormat&) const = default;
};

struct Run {
    std::string text;  // tabs and line breaks ("\n") included
    CharacterFormat format;
    bool pageBreak = false;  // a page break in place of text
};

struct Paragraph {
    std::vector<Run> runs;
    int alignment = wdAlignParagraphLeft;
    std::string text() const;
};

struct PageSettings {
    double topMargin = 72;
    double bottomMargin = 72;
    double leftMargin = 72;
    double rightMargin = 72;
    double headerDistance = 36;
    double footerDistance = 36;
    double pageWidth = 612;
    double pageHeight = 792;
    int orientation = wdOrientPortrait;
    int verticalAlignment = wdAlignVerticalTop;
    bool differentFirstPageHeaderFooter = false;
    // Recorded only: the saved document uses the printer's trays and defaults.
    int firstPageTray = 0;
    int otherPagesTray = 0;
    bool oddAndEvenPagesHeaderFooter = false;
    bool suppressEndnotes = false;
    bool mirrorMargins = false;
    bool twoPagesOnOne = false;

    void SetTopMargin(double points) { topMargin = points; }
    void SetBottomMargin(double points) { bottomMargin = points; }
    void SetLeftMargin(double points) { leftMargin = points; }
    void SetRightMargin(double points) { rightMargin = points; }
    void SetHeaderDistance(double points) { headerDistance = points; }
    void SetFooterDistance(double points) { footerDistance = points; }
    void SetPageWidth(double points) { pageWidth = points; }
    void SetPageHeight(double points) { pageHeight = points; }
    void SetOrientation(int value) { orientation = value; }
    void SetVerticalAlignment(int value) { verticalAlignment = value; }
    void SetDifferentFirstPageHeaderFooter(bool on) { differentFirstPageHeaderFooter = on; }
    void SetFirstPageTray(int tray) { firstPageTray = tray; }
    void SetOtherPagesTray(int tray) { otherPagesTray = tray; }
    void SetOddAndEvenPagesHeaderFooter(bool on) { oddAndEvenPagesHeaderFooter = on; }
    void SetSuppressEndnotes(bool on) { suppressEndnotes = on; }
    void SetMirrorMargins(bool on) { mirrorMargins = on; }
    void SetTwoPagesOnOne(bool on) { twoPagesOnOne = on; }
};

class Document;

// The typing position of a document.
class TypingSelection {
public:
    struct FontRef {
        CharacterFormat* format;
        const std::string& Name() const { return format->name; }
        void SetName(const std::string& name) { format->name = name; }
        double Size() const { return format->size; }
        void SetSize(double points) { format->size = points; }
        bool Bold() const { return format->bold; }
        void SetBold(bool on) { format->bold = on; }
        bool Italic() const { return format->italic; }
        void SetItalic(bool on) { format->italic = on; }
        int Underline() const { return format->underline; }
        void SetUnderline(int style) { format->underline = style; }
        long Color() const { return format->color; }
        void SetColor(long color) { format->color = color; }
    };
    struct ParagraphFormatRef {
        Document* document;
        int Alignment() const;
        void SetAlignment(int alignment);
    };

    FontRef Font() { return {&format_}; }
    ParagraphFormatRef ParagraphFormat() { return {document_}; }
    // Types text at the end in the current character format; "\t" is a tab,
    // "\n" a line break, "\r" a new paragraph.
    void TypeText(const std::string& text);
    // Ends the paragraph; the next one keeps its alignment.
    void TypeParagraph();
    void InsertBreak(int type = wdPageBreak);

private:
    friend class Document;
    explicit TypingSelection(Document& document) : document_(&document) {}
    Document* document_;
    CharacterFormat format_;
};

class Document {
public:
    Document() : selection_(*this) { paragraphs_.emplace_back(); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    PageSettings& PageSetup() { return page_; }
    const PageSettings& pageSetup() const { return page_; }
    TypingSelection& Selection() { return selection_; }
    const std::vector<Paragraph>& paragraphs() const { return paragraphs_; }

    // Writes the document as .docx: first beside the target, which it then
    // replaces. False, with the reason, on failure. Never throws.
    bool SaveAs(const std::string& path, std::string& reason) const;

private:
    friend class TypingSelection;
    PageSettings page_;
    std::vector<Paragraph> paragraphs_;
    TypingSelection selection_;
};

}  // namespace Word
