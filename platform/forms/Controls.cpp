#include "platform/forms/Controls.h"

#include "platform/Dialogs.h"
#include "platform/files/PictureFile.h"
#include "platform/forms/Colors.h"
#include "platform/forms/DeviceLines.h"
#include "platform/forms/InputCodes.h"
#include "platform/forms/SymbolFonts.h"
#include "platform/forms/Twips.h"

#include <QBackingStore>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

QFont MakeFont(const std::string& name, double points, bool bold, bool italic, bool underline)
{
    QFont font(QString::fromStdString(name));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Letters at their own widths, as the old toolkit drew them: no kerning
    // or ligatures, and no text shaping where the script needs none.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString CaptionText(const std::string& caption)
{
    const QString text = QString::fromStdString(Dialogs::DisplayText(caption));
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'&') {
            // "&&" is one ampersand; a single one only marks the next character.
            out += u'&';
            ++i;
        }
    }
    return out;
}

namespace {

// Hidden itself or inside a hidden part of its window (a window not yet
// shown does not count: its controls are laid out as they will show).
bool HiddenInWindow(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden())
            return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------

FormControl::FormControl(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// A look set again as it is asks for no paint: a screen that resets every
// control's look on a click then repaints only what changed.
void FormControl::SetBackColor(long color)
{
    if (backColor_ == color)
        return;
    backColor_ = color;
    update();
}

void FormControl::SetForeColor(long color)
{
    if (foreColor_ == color)
        return;
    foreColor_ = color;
    update();
}

void FormControl::SetBackStyle(int style)
{
    const int value = style == Transparent ? Transparent : Opaque;
    if (backStyle_ == value)
        return;
    backStyle_ = value;
    update();
}

void FormControl::SetBorderStyle(int style)
{
    const int value = style == FixedSingle ? FixedSingle : NoBorder;
    if (borderStyle_ == value)
        return;
    borderStyle_ = value;
    update();
}

bool FormControl::event(QEvent* event)
{
    // Set visible again, also while its window is not shown: the labels it
    // holds that are no longer hidden take the sizes they left for later.
    if (event->type() == QEvent::ShowToParent) {
        QList<FormLabel*> labels = findChildren<FormLabel*>();
        if (auto* self = qobject_cast<FormLabel*>(this))
            labels.append(self);
        for (FormLabel* label : labels)
            if (!HiddenInWindow(label))
                label->TakePendingSize();
    }
    return QWidget::event(event);
}

void FormControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    pressed_ = event->button() == Qt::LeftButton;
    doubleClicked_ = false;
    const Input::MouseArgs a = Input::PressArgs(*event);
    emit MouseDown(a.button, a.shift, a.x, a.y);
}

void FormControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const Input::MouseArgs a = Input::PressArgs(*event);
    emit MouseUp(a.button, a.shift, a.x, a.y);
    const bool click = pressed_ && !doubleClicked_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    if (click)
        emit Click();
}

void FormControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // The second press of a double-click: no MouseDown and no Click, only
    // DblClick, as the old toolkit ordered them.
    pressed_ = false;
    doubleClicked_ = true;
    emit DblClick();
}

void FormControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const Input::MouseArgs a = Input::MoveArgs(*event);
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void FormControl::paintEvent(QPaintEvent*)
{
    QPainter own;
    if (!aheadPainter_)
        own.begin(this);
    QPainter& painter = aheadPainter_ ? *aheadPainter_ : own;
    if (backStyle_ == Opaque)
        painter.fillRect(rect(), Colors::ToQColor(backColor_));
    // Content may clip to the inner rectangle; the border lies outside it.
    painter.save();
    PaintContent(painter);
    painter.restore();
    PaintBorder(painter);
}

void FormControl::Refresh()
{
    QWidget* window = this->window();
    QBackingStore* store = window->backingStore();
    const bool onScreen = isVisible() && window->windowHandle() && window->windowHandle()->isExposed() && store;
    if (!onScreen || !holding_) {
        repaint();
        if (onScreen)
            HoldForFrame();
        return;
    }
    // Within the frame: paint what changed, and what shows through it, into
    // the window's buffer now; the frame's end sends it to the screen.
    const QRegion changed = asked_.isEmpty() ? QRegion(rect()) : asked_ & rect();
    asked_ = QRegion();
    const QPoint at = mapTo(window, QPoint(0, 0));
    const QRect area(at, size());
    store->beginPaint(changed.translated(at));
    {
        QPainter painter(store->paintDevice());
        if (!PaintAheadOnPlainBackdrop(painter, at, changed))
            window->render(&painter, area.topLeft(), QRegion(area),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    store->endPaint();
    heldPaint_ = true;
}

// Drawing the window's part anew walks every widget of the window; a
// control with no children over a plain back colour, with no other control
// under it, needs only that colour and its own paint. Whether it stands so
// is found once per frame.
bool FormControl::PaintAheadOnPlainBackdrop(QPainter& painter, const QPoint& at, const QRegion& changed)
{
    if (!backdropChecked_) {
        backdropChecked_ = true;
        backdropPlain_ = false;
        QWidget* parent = parentWidget();
        if (!parent || !parent->property(PlainBackdropProperty).toBool() || !parent->autoFillBackground() ||
            !findChildren<QWidget*>().isEmpty())
            return false;
        backdrop_ = parent->palette().brush(parent->backgroundRole());
        if (backdrop_.style() != Qt::SolidPattern)
            return false;
        const QRect mine = geometry();
        for (const QObject* child : parent->children()) {
            if (child == this)
                break;  // the rest stand over this control
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (sibling && sibling->isVisible() && sibling->geometry().intersects(mine))
                return false;
        }
        backdropPlain_ = true;
    }
    if (!backdropPlain_)
        return false;
    painter.translate(at);
    painter.setClipRegion(changed);
    for (const QRect& part : changed)
        painter.fillRect(part, backdrop_);
    aheadPainter_ = &painter;
    QPaintEvent event(changed);
    QCoreApplication::sendEvent(this, &event);
    aheadPainter_ = nullptr;
    return true;
}

void FormControl::HoldForFrame()
{
    holding_ = true;
    backdropChecked_ = false;
    asked_ = QRegion();
    const QScreen* screen = this->screen();
    const qreal hertz = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : 60.0;
    QTimer::singleShot(static_cast<int>(std::ceil(1000 / hertz)), Qt::PreciseTimer, this, [this] {
        holding_ = false;
        asked_ = QRegion();
        if (heldPaint_) {
            heldPaint_ = false;
            update();  // which sends the last look to the screen
        }
    });
}

void FormControl::AskForPaint(const QRect& area)
{
    if (holding_) {
        heldPaint_ = true;
        asked_ += area;
    } else {
        update(area);
    }
}

void FormControl::PaintBorder(QPainter& painter) const
{
    if (borderStyle_ != FixedSingle)
        return;
    DeviceLines::DrawBorder(painter, rect(), 1, Qt::black);
}

QRect FormControl::InnerRect() const
{
    return borderStyle_ == FixedSingle ? rect().adjusted(1, 1, -1, -1) : rect();
}

// ---------------------------------------------------------------------------

// The head of a one-line caption (its words up to the last space) laid out
// once, with where the rest of the line starts, and drawn once into a
// picture; kept until the head or the font changes, the picture also until
// the colour or the screen's pixel ratio does. Only a caption that has
// stepped on from the one before (its words up to the last space kept, what
// follows changed) is sized and drawn so; any other is laid out whole.
struct FormLabel::KeptHead {
    bool stepping = false;
    QString text;
    QFont font;
    qreal advance = 0;
    int lineHeight = 0;
    QColor color;
    qreal ratio = 0;
    QPixmap picture;
    std::unique_ptr<QTextLayout> tail;
    QString tailText;
};

FormLabel::FormLabel(QWidget* parent) : FormControl(parent) {}

FormLabel::FormLabel(const std::string& caption, QWidget* parent) : FormControl(parent)
{
    SetCaption(caption);
}

void FormLabel::SetCaption(const std::string& caption)
{
    if (caption == caption_) {
        FitToText();  // the width may have changed; the text drawn has not
        return;
    }
    // A caption that keeps its words up to the last space and changes what
    // follows is a count stepping on (a long run's progress).
    const std::size_t head = caption.rfind(' ');
    const bool stepping = head != std::string::npos && head + 1 < caption.size() && caption_.size() > head &&
                          caption_.compare(0, head + 1, caption, 0, head + 1) == 0 &&
                          caption_.find(' ', head + 1) == std::string::npos;
    if (stepping && !head_)
        head_ = std::make_unique<KeptHead>();
    if (head_)
        head_->stepping = stepping;
    caption_ = caption;
    UpdateShownText();
    FitToText();
    if (const KeptHead* line = SteppingLine()) {
        // Only what follows the kept words changed; a pixel more on the left
        // for a letter that leans over its start.
        const QRect area = InnerRect();
        const int from = area.left() + static_cast<int>(std::floor(line->advance)) - 2;
        AskForPaint(QRect(from, area.top(), area.right() + 1 - from, area.height()));
    } else {
        AskForPaint(rect());
    }
}

void FormLabel::UpdateShownText()
{
    shown_ = SymbolFonts::ToScreen(CaptionText(caption_), font().family());
}

void FormLabel::SetAlignment(int alignment)
{
    alignment_ = (alignment == RightJustify || alignment == Center) ? alignment : LeftJustify;
    update();
}

void FormLabel::SetWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    FitToText();
    update();
}

void FormLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    FitToText();
    update();
}

int FormLabel::TextFlags() const
{
    int flags = Qt::AlignTop;
    switch (alignment_) {
    case RightJustify: flags |= Qt::AlignRight; break;
    case Center: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
    }
    if (!(autoSize_ && !wordWrap_))
        flags |= Qt::TextWordWrap;
    return flags;
}

// The caption's lines as the old toolkit drew them: lines follow each other
// at the font's height, without the extra leading Qt puts between them, and
// the letters stand at their own widths, without the kerning and ligatures
// that text shaping adds (which also made laying out a caption slow). The
// layouts keep their lines' heights; the lines' places across follow the
// alignment when they are drawn.
struct FormLabel::TextLines {
    QString text;
    QFont font;
    int wrapWidth = -1;
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    int widest = 0;
    int height = 0;

    void LayOut()
    {
        paragraphs.clear();
        QFont unshaped = font;  // MakeFont's fonts are already
        unshaped.setStyleStrategy(QFont::PreferNoShaping);
        const int lineHeight = QFontMetrics(unshaped).height();
        int y = 0;
        widest = 0;
        for (const QString& paragraph : text.split('\n')) {
            auto layout = std::make_unique<QTextLayout>(paragraph, unshaped);
            layout->setCacheEnabled(true);  // keep the glyphs for drawing
            QTextOption option;
            option.setWrapMode(wrapWidth >= 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
            layout->setTextOption(option);
            layout->beginLayout();
            bool any = false;
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                any = true;
                line.setLineWidth(wrapWidth >= 0 ? wrapWidth : 1e6);
                line.setPosition(QPointF(0, y));
                widest = std::max(widest, static_cast<int>(std::ceil(line.naturalTextWidth())));
                y += lineHeight;
            }
            layout->endLayout();
            if (!any)
                y += lineHeight;  // an empty line keeps its place
            paragraphs.push_back(std::move(layout));
        }
        height = y;
    }

    void Draw(QPainter& painter, const QRect& area, int flags) const
    {
        for (const auto& layout : paragraphs) {
            for (int i = 0; i < layout->lineCount(); ++i) {
                QTextLine line = layout->lineAt(i);
                const int w = static_cast<int>(std::ceil(line.naturalTextWidth()));
                int x = 0;
                if (flags & Qt::AlignRight)
                    x = area.width() - w;
                else if (flags & Qt::AlignHCenter)
                    x = (area.width() - w) / 2;
                line.setPosition(QPointF(x, line.position().y()));
            }
            layout->draw(&painter, area.topLeft());
        }
    }
};

FormLabel::~FormLabel() = default;

const FormLabel::TextLines& FormLabel::LaidOutText(int wrapWidth) const
{
    const QFont& current = font();
    if (!lines_ || lines_->wrapWidth != wrapWidth || lines_->text != shown_ || lines_->font != current) {
        if (!lines_)
            lines_ = std::make_unique<TextLines>();
        lines_->text = shown_;
        lines_->font = current;
        lines_->wrapWidth = wrapWidth;
        lines_->LayOut();
    }
    return *lines_;
}

QSize FormLabel::sizeHint() const
{
    const int border = BorderStyle() == FixedSingle ? 2 : 0;
    if (const KeptHead* line = SteppingLine()) {
        const qreal width = line->advance + line->tail->lineAt(0).naturalTextWidth();
        return {static_cast<int>(std::ceil(width)) + border, line->lineHeight + border};
    }
    const bool wrap = (TextFlags() & Qt::TextWordWrap) && autoSize_ && wordWrap_;
    const TextLines& lines = LaidOutText(wrap ? std::max(1, width() - border) : -1);
    const int textHeight = shown_.isEmpty() ? QFontMetrics(font()).height() : lines.height;
    return {(autoSize_ && wordWrap_) ? width() : lines.widest + border, textHeight + border};
}

void FormLabel::FitToText()
{
    sizePending_ = autoSize_ && HiddenInWindow(this);
    if (autoSize_ && !sizePending_)
        resize(sizeHint());
}

void FormLabel::TakePendingSize()
{
    if (!sizePending_)
        return;
    sizePending_ = false;
    resize(sizeHint());
}

void FormLabel::showEvent(QShowEvent* event)
{
    TakePendingSize();
    FormControl::showEvent(event);
}

void FormLabel::PaintContent(QPainter& painter)
{
    painter.setFont(font());
    painter.setPen(isEnabled() ? Colors::ToQColor(ForeColor()) : Colors::ToQColor(Colors::vbGrayText));
    const QRect area = InnerRect();
    painter.setClipRect(area, Qt::IntersectClip);  // within what the paint covers
    if (PaintWithKeptHead(painter, area))
        return;
    const int flags = TextFlags();
    LaidOutText(flags & Qt::TextWordWrap ? area.width() : -1).Draw(painter, area, flags);
}

namespace {

std::unique_ptr<QTextLayout> OneLine(const QString& text, const QFont& font)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

}  // namespace

const FormLabel::KeptHead* FormLabel::SteppingLine() const
{
    const int flags = TextFlags();
    // the line's place across depends on its whole width elsewhere
    if (!head_ || !head_->stepping || (flags & Qt::TextWordWrap) || !(flags & Qt::AlignLeft) || shown_.contains(u'\n'))
        return nullptr;
    const qsizetype split = shown_.lastIndexOf(u' ') + 1;
    if (split <= 0 || split >= shown_.size())
        return nullptr;
    QFont unshaped = font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    KeptHead& kept = *head_;
    const QStringView head = QStringView(shown_).left(split);
    if (kept.text != head || kept.font != unshaped) {
        kept.text = head.toString();
        kept.font = unshaped;
        kept.advance = OneLine(kept.text, unshaped)->lineAt(0).cursorToX(static_cast<int>(split));
        kept.lineHeight = QFontMetrics(unshaped).height();
        kept.picture = QPixmap();  // drawn anew at the next paint
    }
    const QStringView tail = QStringView(shown_).mid(split);
    if (!kept.tail || kept.tailText != tail || kept.tail->font() != unshaped) {
        kept.tailText = tail.toString();
        kept.tail = OneLine(kept.tailText, unshaped);
    }
    return &kept;
}

bool FormLabel::PaintWithKeptHead(QPainter& painter, const QRect& area)
{
    if (!SteppingLine())
        return false;
    KeptHead& kept = *head_;
    const QColor color = painter.pen().color();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (kept.picture.isNull() || kept.color != color || kept.ratio != ratio) {
        kept.color = color;
        kept.ratio = ratio;
        const QSize size(static_cast<int>(std::ceil(kept.advance)) + 2, kept.lineHeight + 2);
        kept.picture = QPixmap(size * ratio);
        kept.picture.setDevicePixelRatio(ratio);
        kept.picture.fill(Qt::transparent);
        QPainter headPainter(&kept.picture);
        headPainter.setFont(kept.font);
        headPainter.setPen(color);
        OneLine(kept.text, kept.font)->draw(&headPainter, QPointF(0, 0));
    }
    painter.drawPixmap(area.topLeft(), kept.picture);
    kept.tail->draw(&painter, QPointF(area.left() + kept.advance, area.top()));
    return true;
}

void FormLabel::changeEvent(QEvent* event)
{
    FormControl::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateShownText();  // a symbol font shows some characters otherwise
        FitToText();
    }
}

// ---------------------------------------------------------------------------

FormFrame::FormFrame(QWidget* parent) : FormControl(parent)
{
    SetBorderStyle(FixedSingle);
}

void FormFrame::SetCaption(const std::string& caption)
{
    caption_ = caption;
    update();
}

void FormFrame::PaintContent(QPainter& painter)
{
    if (BorderStyle() != FixedSingle)
        return;
    // The border runs through the middle of the caption's line, the caption
    // standing on the frame's own colour.
    const QFontMetrics metrics(font());
    const QString caption = CaptionText(caption_);
    const int lineY = caption.isEmpty() ? 0 : metrics.height() / 2;
    DeviceLines::DrawBorder(painter, QRect(0, lineY, width(), height() - lineY), 1, QColor(128, 128, 128));
    if (caption.isEmpty())
        return;
    const QRect textRect(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    if (BackStyle() == Opaque)
        painter.fillRect(textRect, Colors::ToQColor(BackColor()));
    painter.setFont(font());
    painter.setPen(Colors::ToQColor(ForeColor()));
    painter.drawText(textRect, Qt::AlignCenter, caption);
}

// ---------------------------------------------------------------------------

FormImage::FormImage(QWidget* parent) : FormControl(parent)
{
    SetBackStyle(Transparent);
}

void FormImage::SetPicture(const QPixmap& picture)
{
    draw_ = nullptr;
    picture_ = picture;
    FitToPicture();
    update();
}

void FormImage::SetPictureWhenNeeded(std::function<QPixmap()> draw)
{
    picture_ = QPixmap();
    draw_ = std::move(draw);
    if (isVisible()) {
        DrawPendingPicture();
        FitToPicture();
    }
    update();
}

const QPixmap& FormImage::Picture() const
{
    DrawPendingPicture();
    return picture_;
}

void FormImage::DrawPendingPicture() const
{
    if (!draw_)
        return;
    // taken first, so a drawing that asks for the picture cannot run again
    const std::function<QPixmap()> draw = std::move(draw_);
    draw_ = nullptr;
    picture_ = draw();
}

void FormImage::showEvent(QShowEvent* event)
{
    if (draw_) {
        DrawPendingPicture();
        FitToPicture();
    }
    FormControl::showEvent(event);
}

bool FormImage::LoadPicture(const std::string& path)
{
    PictureFile file(path);  // the format is told by the content
    const QImage image = file.reader().read();
    if (image.isNull())
        return false;
    SetPicture(QPixmap::fromImage(image));
    return true;
}

void FormImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    FitToPicture();
    update();
}

void FormImage::FitToPicture()
{
    if (!stretch_ && !draw_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
}

void FormImage::PaintContent(QPainter& painter)
{
    DrawPendingPicture();
    if (picture_.isNull())
        return;
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

std::string ControlArrayName(const char* name, int index)
{
    return std::string(name) + "(" + std::to_string(index) + ")";
}
