#include "platform/forms/ColumnList.h"

#include "platform/forms/Colors.h"
#include "platform/forms/DeviceLines.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
// Left of an entry's text within its place.
constexpr int TextIndent = 2;
// What the kept pictures may take at least; a list whose shown entries take
// more keeps three screenfuls.
constexpr qint64 KeptBytes = 8 << 20;

}  // namespace

// The pictures of the entries' texts, each at the text's own width and
// drawn on the list's background in its colour, and kept across refills:
// the entries are picked from one catalogue, so a refill mostly shows
// texts drawn before. A picture is shown cut at its column, as the text
// would be. They are dropped when the font, the background or the pixel
// ratio changes, or when they outgrow their room (those shown are then
// drawn again as they are painted).
struct FormColumnList::KeptPictures {
    QFont font;
    QColor base;
    qreal ratio = 0;
    int height = 0;
    bool usable = false;  // a picture's letters come out as those drawn in place
    QHash<std::pair<QRgb, QString>, QPixmap> pictures;
    qint64 bytes = 0;
    qint64 room = KeptBytes;

    // The text's picture, drawn now if it is not kept yet.
    const QPixmap& Of(const QString& text, const QColor& color);
};

FormColumnList::FormColumnList(QWidget* parent) : QAbstractScrollArea(parent)
{
    DeviceLines::SnapStyledFrame(this);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setSingleStep(1);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    Relayout();
}

FormColumnList::~FormColumnList() = default;

void FormColumnList::SetItems(const std::vector<std::string>& texts)
{
    if (texts == entries_ && selected_ == -1 && horizontalScrollBar()->value() == 0)
        return;
    entries_ = texts;
    shown_.clear();
    shown_.reserve(texts.size());
    for (const std::string& text : texts)
        shown_.push_back(QString::fromStdString(text));
    selected_ = -1;
    horizontalScrollBar()->setValue(0);
    Relayout();
}

void FormColumnList::AddItem(const std::string& text)
{
    entries_.push_back(text);
    shown_.push_back(QString::fromStdString(text));
    Relayout();
}

void FormColumnList::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        return;
    entries_.erase(entries_.begin() + index);
    shown_.erase(shown_.begin() + index);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    Relayout();
}

void FormColumnList::Clear()
{
    entries_.clear();
    shown_.clear();
    selected_ = -1;
    horizontalScrollBar()->setValue(0);
    Relayout();
}

std::string FormColumnList::List(int index) const
{
    return index >= 0 && index < ListCount() ? entries_[static_cast<std::size_t>(index)] : std::string();
}

void FormColumnList::SetListIndex(int index)
{
    Select(std::clamp(index, -1, ListCount() - 1), true);
}

bool FormColumnList::SetColumns(int columns)
{
    if (columns < 1 || columns > MaxColumns)
        return false;
    if (columns == columns_)
        return true;
    columns_ = columns;
    Relayout();
    return true;
}

bool FormColumnList::SetFontSize(double points)
{
    if (!(points >= MinFontSize && points <= MaxFontSize))
        return false;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);  // the font change lays the list out again
    return true;
}

void FormColumnList::SetForeColor(long color)
{
    if (color == foreColor_)
        return;
    foreColor_ = color;
    viewport()->update();
}

int FormColumnList::FirstVisibleColumn() const
{
    return horizontalScrollBar()->value();
}

int FormColumnList::LineHeight() const
{
    return std::max(1, QFontMetrics(font()).height());
}

int FormColumnList::ColumnWidth() const
{
    return std::max(1, viewport()->width() / columns_);
}

int FormColumnList::ColumnsNeeded(int rows) const
{
    return (ListCount() + rows - 1) / rows;
}

void FormColumnList::Relayout()
{
    // The scroll bar takes its height from the rows only when the entries do
    // not fit without it, so showing it never makes it unnecessary again.
    const int full = contentsRect().height();
    const int line = LineHeight();
    int rows = std::max(1, full / line);
    const bool scrolls = ColumnsNeeded(rows) > columns_;
    if (scrolls)
        rows = std::max(1, (full - horizontalScrollBar()->sizeHint().height()) / line);
    rows_ = rows;
    // set only when it changes: setting it lays the scroll area out again
    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, std::max(0, ColumnsNeeded(rows) - columns_));
    bar->setPageStep(columns_);
    viewport()->update();
}

int FormColumnList::EntryAt(const QPoint& at) const
{
    if (!viewport()->rect().contains(at))
        return -1;
    const int column = at.x() / ColumnWidth();
    const int row = at.y() / LineHeight();
    if (column >= columns_ || row >= rows_)
        return -1;
    const int index = (FirstVisibleColumn() + column) * rows_ + row;
    return index < ListCount() ? index : -1;
}

QRect FormColumnList::EntryRect(int index) const
{
    if (index < 0 || index >= ListCount())
        return {};
    const int column = index / rows_ - FirstVisibleColumn();
    if (column < 0 || column >= columns_)
        return {};
    return QRect(column * ColumnWidth(), (index % rows_) * LineHeight(), ColumnWidth(), LineHeight());
}

void FormColumnList::Select(int index, bool raise)
{
    if (index == selected_)
        return;
    selected_ = index;
    if (index >= 0)
        ScrollToEntry(index);
    viewport()->update();
    if (raise)
        emit Click();
}

void FormColumnList::ScrollToEntry(int index)
{
    QScrollBar* bar = horizontalScrollBar();
    const int column = index / rows_;
    if (column < bar->value())
        bar->setValue(column);
    else if (column >= bar->value() + columns_)
        bar->setValue(column - columns_ + 1);
}

FormColumnList::KeptPictures* FormColumnList::KeptPicturesNow()
{
    if (!pictures_)
        pictures_ = std::make_unique<KeptPictures>();
    KeptPictures& kept = *pictures_;
    const QColor base = viewport()->palette().color(QPalette::Base);
    const qreal ratio = viewport()->devicePixelRatioF();
    if (kept.font != font() || kept.base != base || kept.ratio != ratio) {
        kept.font = font();
        kept.base = base;
        kept.ratio = ratio;
        kept.height = LineHeight();
        kept.pictures.clear();
        kept.bytes = 0;
        // A picture's letters stand where those drawn in place would only
        // at a whole pixel ratio and the same resolution for the font.
        const QPixmap probe(1, 1);
        kept.usable = std::floor(ratio) == ratio && probe.logicalDpiX() == viewport()->logicalDpiX() &&
                      probe.logicalDpiY() == viewport()->logicalDpiY();
    }
    kept.room = std::max<qint64>(KeptBytes, 3LL * viewport()->width() * viewport()->height() * 4 *
                                                static_cast<qint64>(ratio * ratio));
    return kept.usable ? &kept : nullptr;
}

const QPixmap& FormColumnList::KeptPictures::Of(const QString& text, const QColor& color)
{
    const std::pair<QRgb, QString> key(color.rgba(), text);
    if (const auto found = pictures.constFind(key); found != pictures.cend())
        return found.value();
    // with room for a last letter that reaches past its advance
    const QFontMetrics metrics(font);
    const QSize size(metrics.horizontalAdvance(text) + height, height);
    const QSize pixels = size * static_cast<int>(ratio);
    const qint64 pictureBytes = static_cast<qint64>(pixels.width()) * pixels.height() * 4;
    if (bytes + pictureBytes > room) {
        pictures.clear();
        bytes = 0;
    }
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(ratio);
    picture.fill(base);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(QPoint(0, 0), size), TextFlags, text);
    painter.end();
    bytes += pictureBytes;
    return pictures.insert(key, picture).value();
}

void FormColumnList::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setFont(font());
    const QColor text = Colors::ToQColor(foreColor_);
    const int width = ColumnWidth();
    const int line = LineHeight();
    const int first = FirstVisibleColumn();
    const QRegion& dirty = event->region();
    KeptPictures* pictures = KeptPicturesNow();
    for (int column = 0; column < columns_; ++column) {
        for (int row = 0; row < rows_; ++row) {
            const int index = (first + column) * rows_ + row;
            if (index >= ListCount())
                return;
            const QRect cell(column * width, row * line, width, line);
            if (!dirty.intersects(cell))
                continue;  // only what the paint covers
            // Drawn within its column: a long entry is cut at the next one.
            const QRect area = cell.adjusted(TextIndent, 0, 0, 0);
            const QString& shown = shown_[static_cast<std::size_t>(index)];
            if (index == selected_) {
                painter.fillRect(cell, palette().color(QPalette::Highlight));
                painter.setPen(palette().color(QPalette::HighlightedText));
                painter.drawText(area, TextFlags, shown);
            } else if (pictures && area.width() > 0) {
                const QPixmap& picture = pictures->Of(shown, text);
                const qreal ratio = picture.devicePixelRatio();
                painter.drawPixmap(QPointF(area.topLeft()), picture,
                                   QRectF(0, 0, std::min<qreal>(area.width() * ratio, picture.width()),
                                          picture.height()));
            } else {
                painter.setPen(text);
                painter.drawText(area, TextFlags, shown);
            }
        }
    }
}

void FormColumnList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

void FormColumnList::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const int index = EntryAt(event->position().toPoint());  // viewport coordinates
    if (index >= 0)
        Select(index, true);
}

void FormColumnList::keyPressEvent(QKeyEvent* event)
{
    const int last = ListCount() - 1;
    if (last < 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int at = selected_;
    int to;
    switch (event->key()) {
    case Qt::Key_Up: to = at - 1; break;
    case Qt::Key_Down: to = at + 1; break;
    case Qt::Key_Left: to = at - rows_; break;
    case Qt::Key_Right: to = at < 0 ? 0 : at + rows_; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = last; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    event->accept();
    Select(std::clamp(to, 0, last), true);
}

void FormColumnList::wheelEvent(QWheelEvent* event)
{
    // The list only scrolls sideways: a wheel notch moves it one column.
    const QPoint delta = event->angleDelta();
    const int steps = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - steps);
    event->accept();
}

void FormColumnList::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Relayout();
}

void FormColumnList::scrollContentsBy(int, int)
{
    viewport()->update();
}
