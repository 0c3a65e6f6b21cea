#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

// The form controls with the old toolkit's ways: labels, frames and images
// that take the mouse themselves (a press on one never reaches the form or
// frame behind it), with mouse tracking on, the old button and shift codes,
// and colours given as colour numbers.

// A font asked for by name and point size (8.25, 9.75 ...); fontconfig
// supplies the metric twins of Arial and Calibri.
QFont MakeFont(const std::string& name, double points, bool bold = false, bool italic = false,
               bool underline = false);

// The text a caption shows: line breaks at CR LF, at CR and at LF; "&&" shows
// as "&"; a single "&" marks the access key of the next character and shows
// nothing (the key itself is shown plainly, as the old toolkit did while the
// keyboard cues were off); a single "&" at the very end shows nothing either.
// Never markup.
QString CaptionText(const std::string& caption);

// Marks a widget that paints nothing but its back colour (a form's inner
// area), so a transparent control on it can repaint over that colour alone.
inline constexpr const char* PlainBackdropProperty = "plainBackdrop";

// What the label, frame and image controls share: the mouse events, the
// colours, the border and visibility.
class FormControl : public QWidget {
    Q_OBJECT
public:
    enum BackStyleValue : int { Transparent = 0, Opaque = 1 };
    enum BorderStyleValue : int { NoBorder = 0, FixedSingle = 1 };

    explicit FormControl(QWidget* parent = nullptr);

    void SetBackColor(long color);
    long BackColor() const { return backColor_; }
    void SetForeColor(long color);
    long ForeColor() const { return foreColor_; }
    void SetBackStyle(int style);
    int BackStyle() const { return backStyle_; }
    void SetBorderStyle(int style);
    int BorderStyle() const { return borderStyle_; }
    // The control's own visibility, also while its form is not shown.
    void SetVisible(bool visible) { setVisible(visible); }
    bool Visible() const { return !isHidden(); }
    // Paints the control now, as the old toolkit's Refresh did. A display
    // shows at most one picture per frame, so while calls come faster than
    // that the new look is painted into the window's buffer and reaches the
    // screen at the end of the frame; each sending costs a round trip to the
    // display server, which a long run's per-item progress cannot afford.
    void Refresh();

signals:
    // Click: the left button pressed and released over the control (not the
    // second click of a double-click, which raises DblClick). Positions in
    // twips from the control's top-left corner.
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Draws the back colour (when opaque) and then the content and border.
    virtual void PaintContent(QPainter& painter) {}
    virtual void PaintBorder(QPainter& painter) const;
    QRect InnerRect() const;
    // A paint of `area` for a changed look: at once, or at the end of the
    // frame a Refresh holds.
    void AskForPaint(const QRect& area);

private:
    long backColor_ = 0x8000000F;
    long foreColor_ = 0x80000012;
    int backStyle_ = Opaque;
    int borderStyle_ = NoBorder;
    bool pressed_ = false;
    bool doubleClicked_ = false;
    // For one frame after a Refresh sent the look to the screen, paints
    // asked for wait for the frame's end.
    void HoldForFrame();
    bool PaintAheadOnPlainBackdrop(QPainter& painter, const QPoint& at, const QRegion& changed);
    QPainter* aheadPainter_ = nullptr;  // where paintEvent paints while set
    bool holding_ = false;
    bool heldPaint_ = false;
    QRegion asked_;  // what changed since the last paint within the frame
    bool backdropChecked_ = false;
    bool backdropPlain_ = false;
    QBrush backdrop_;
};

// A label: plain text at the top, left, centred or right, on a transparent or
// filled back colour, with a single border or none. Without auto-size the
// text wraps at the label's width, as the old labels did; with auto-size the
// label takes its text's size, growing downwards at its width when word wrap
// is on and sideways when it is off. While the label, or a part of the form
// that holds it, is hidden, it takes that size only once it is shown or its
// size is read or set through Twips (platform/forms/Twips.h), so the hidden
// panels of a starting form lay out no text and load no fonts.
class FormLabel : public FormControl {
    Q_OBJECT
public:
    enum AlignmentValue : int { LeftJustify = 0, RightJustify = 1, Center = 2 };

    explicit FormLabel(QWidget* parent = nullptr);
    FormLabel(const std::string& caption, QWidget* parent);
    ~FormLabel() override;

    void SetCaption(const std::string& caption);
    // The caption exactly as set.
    const std::string& Caption() const { return caption_; }
    // The text as drawn (symbol-font characters as their look-alikes,
    // platform/forms/SymbolFonts.h).
    QString ShownText() const { return shown_; }
    void SetAlignment(int alignment);
    int Alignment() const { return alignment_; }
    void SetWordWrap(bool wrap);
    bool WordWrap() const { return wordWrap_; }
    void SetAutoSize(bool autoSize);
    bool AutoSize() const { return autoSize_; }

    QSize sizeHint() const override;
    // Takes the text's size where that was left for later while hidden.
    void TakePendingSize();

protected:
    void PaintContent(QPainter& painter) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct TextLines;
    struct KeptHead;
    int TextFlags() const;
    // A one-line caption whose count changes on every step of a long run
    // ("Sorting ...: 12/187"): its part up to the last space laid out once,
    // the rest laid out anew; null where the caption is not such a line.
    const KeptHead* SteppingLine() const;
    // Draws such a line as its kept part, drawn once as a picture, and the
    // rest as text, so a step sizes, repaints and draws only the count.
    // False where the caption is not such a line.
    bool PaintWithKeptHead(QPainter& painter, const QRect& area);
    void FitToText();
    void UpdateShownText();
    // The caption laid out for a wrapping width (-1: no wrapping), kept until
    // the text, the font or that width changes, so a repaint only draws.
    const TextLines& LaidOutText(int wrapWidth) const;

    mutable std::unique_ptr<TextLines> lines_;
    mutable std::unique_ptr<KeptHead> head_;
    std::string caption_;
    QString shown_;
    int alignment_ = LeftJustify;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    bool sizePending_ = false;
};

// A frame: a filled container with a caption in its top border. Its controls
// are its children, placed in twips from its top-left corner. Without a
// border neither border nor caption is drawn.
class FormFrame : public FormControl {
    Q_OBJECT
public:
    explicit FormFrame(QWidget* parent = nullptr);

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }

protected:
    void PaintContent(QPainter& painter) override;
    void PaintBorder(QPainter&) const override {}  // drawn with the caption

private:
    std::string caption_;
};

// An image: a picture drawn at its natural size (the control then takes the
// picture's size) or stretched to the control.
class FormImage : public FormControl {
    Q_OBJECT
public:
    explicit FormImage(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    // A picture drawn only once it is needed: before the control is first
    // shown, or when it is asked for. It is drawn at the control's size, so
    // the control keeps its place until then.
    void SetPictureWhenNeeded(std::function<QPixmap()> draw);
    const QPixmap& Picture() const;
    // Loads a picture file (bmp, gif, jpg, png). False, and the picture
    // unchanged, when the file cannot be read as a picture.
    bool LoadPicture(const std::string& path);
    void SetStretch(bool stretch);
    bool Stretch() const { return stretch_; }

protected:
    void PaintContent(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitToPicture();
    void DrawPendingPicture() const;

    mutable QPixmap picture_;
    mutable std::function<QPixmap()> draw_;
    bool stretch_ = false;
};

// The object name of one element of a control array: "Label2(13)".
std::string ControlArrayName(const char* name, int index);
