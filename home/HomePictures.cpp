/*
 * Draws each picture into a QImage, sized from twips but laid out mostly in pixels, and hands it
 * out as a QPixmap. The pyramids share one class that derives widths from heights, and the three
 * tier pop-ups share one tile routine. For five pictures DrawAhead can start the work early and
 * park it in a map under its kind, together with its input. A later request with an equal input
 * takes the parked picture; otherwise the same Draw function runs at once on the calling thread.
 * The map has no lock, so DrawAhead and the functions that look into the map belong on one thread.
 */
#include "home/HomePictures.h"

#include "platform/forms/Controls.h"
#include "platform/forms/PictureAhead.h"
#include "platform/forms/Twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <vector>

namespace HomePictures {
namespace {

// Drawn into an image, so a picture can be drawn ahead on a worker thread;
// in the formats a pixmap takes for an opaque or a clear fill, so it looks
// the same either way.
QImage Blank(double widthTwips, double heightTwips, const QColor& fill = Qt::transparent)
{
    // A new QImage holds undefined pixels, so the fill must come before any drawing. An opaque
    // fill (alpha 255) needs no alpha channel; any other, such as the default transparent one,
    // keeps it so that what lies behind the picture shows through.
    QImage picture(Twips::ToPixels(widthTwips), Twips::ToPixels(heightTwips),
                   fill.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    return picture;
}

void Smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// A pyramid with its apex at the top centre and its base near the bottom,
// cut into horizontal bands.
class Pyramid {
public:
    // Heights are pixels counted downward, and width is that of the whole picture, used only to
    // find the centre line. baseY must differ from apexY, because HalfWidthAt divides by their
    // distance.
    Pyramid(QPainter& painter, double width, double apexY, double baseY, double halfBase)
        : painter_(painter), centre_(width / 2), apexY_(apexY), baseY_(baseY), halfBase_(halfBase)
    {
    }

    // Grows in a straight line from 0 at the apex to halfBase at the base, without clamping. With
    // apex 20, base 393 and half base 300, height 200 gives 300 * 180 / 373, about 145 pixels.
    double HalfWidthAt(double y) const { return halfBase_ * (y - apexY_) / (baseY_ - apexY_); }

    // One band between two heights, filled with a vertical gradient, and its
    // text centred in the lower, wider part of the band.
    void Band(double top, double bottom, const QColor& color, const QString& text, const QFont& font,
              const QColor& textColor = Qt::white)
    {
        // The corners run clockwise from the upper left. In the band that starts at the apex both
        // upper corners fall on one point, so the same steps draw a triangle there.
        QPainterPath path;
        path.moveTo(centre_ - HalfWidthAt(top), top);
        path.lineTo(centre_ + HalfWidthAt(top), top);
        path.lineTo(centre_ + HalfWidthAt(bottom), bottom);
        path.lineTo(centre_ - HalfWidthAt(bottom), bottom);
        path.closeSubpath();
        QLinearGradient shade(0, top, 0, bottom);
        shade.setColorAt(0, color.lighter(125));
        shade.setColorAt(1, color.darker(115));
        painter_.setPen(QPen(Qt::white, 2));
        painter_.setBrush(shade);
        painter_.drawPath(path);
        if (text.isEmpty())
            return;
        // At the apex each line is centred where the band is wide enough for
        // it: the text fills the band's lower part.
        const bool apex = top - apexY_ < 1;
        // For the apex band from 20 to 200 the text starts at 20 + 180 * 0.45 = 101; for the band
        // from 200 to 300 it starts at 200 + 100 * 0.12 = 212.
        const double textTop = top + (bottom - top) * (apex ? 0.45 : 0.12);
        // The width is read some way below the text's start, and 0.92 takes a margin off the
        // slanted edge at that height. For the band from 200 to 300 that height is 212 + 88 * 0.5
        // = 256, where the half width of about 190 leaves about 175 to each side.
        const double half = HalfWidthAt(textTop + (bottom - textTop) * (apex ? 0.45 : 0.5)) * 0.92;
        painter_.setFont(font);
        painter_.setPen(textColor);
        painter_.drawText(QRectF(centre_ - half, textTop, 2 * half, bottom - textTop - 2),
                          Qt::AlignCenter | Qt::TextWordWrap, text);
    }

    // Boxes side by side across the band between two heights.
    void Boxes(double top, double bottom, const std::vector<QString>& names, const QColor& color, const QFont& font)
    {
        // The row is measured at the band's bottom, its widest height, less 6 pixels at either
        // end. names must not be empty, as its size is the divisor below. Four boxes at a half
        // width of 300 get (588 - 3 * 4) / 4 = 144 pixels each.
        const double half = HalfWidthAt(bottom) - 6;
        const double gap = 4;
        const double width = (2 * half - gap * (names.size() - 1)) / names.size();
        painter_.setFont(font);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QRectF box(centre_ - half + i * (width + gap), top + 6, width, bottom - top - 10);
            painter_.setPen(QPen(color.darker(140), 1));
            painter_.setBrush(color);
            painter_.drawRoundedRect(box, 4, 4);
            painter_.setPen(Qt::white);
            painter_.drawText(box.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, names[i]);
        }
    }

private:
    QPainter& painter_;
    double centre_;
    double apexY_;
    double baseY_;
    double halfBase_;
};

// The catalogue line under the pyramid, in small print: as many whole lines
// as the area holds, the last one ending in an ellipsis when the list goes
// on, so no line is cut through.
void Footer(QPainter& painter, const QRectF& area, const std::string& footer)
{
    const QFont font = MakeFont("Arial", 5.5);
    // The layout and the metrics both get the painter's device, so that line breaks and heights
    // are measured at the resolution the text is drawn in.
    QTextLayout layout(QString::fromStdString(footer), font, painter.device());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font, painter.device());
    // The quotient is cut down to whole lines: 27 pixels with lines of 10 hold 2. An area lower
    // than one line gives 0, and then nothing is drawn.
    const std::size_t fit = static_cast<std::size_t>(std::max(0.0, area.height() / metrics.height()));
    // Only the lines that fit are laid out, and one more that tells whether
    // the list goes on.
    std::vector<QTextLine> lines;
    double height = 0;
    layout.beginLayout();
    while (lines.size() <= fit) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how many words the line takes, so it must be set before the height or
        // the text range is read and before the next line is created.
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines.push_back(line);
    }
    layout.endLayout();
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    for (std::size_t i = 0; i < lines.size() && i < fit; ++i) {
        const QTextLine& line = lines[i];
        const QRectF place(area.left(), area.top() + line.y(), area.width(), line.height());
        // The lines point into the layout, which has to outlive them. Their text is cut out and
        // drawn by hand so that the last line can differ; trimming drops the space left at a
        // break, which would shift the centring.
        QString text = layout.text().mid(line.textStart(), line.textLength()).trimmed();
        // With room for 2 lines and 3 laid out, the line at index 1 gets the ellipsis. It is
        // appended first, so it shows even where the line itself would fit, and elidedText
        // shortens the text if the addition makes it too wide.
        if (i + 1 == fit && i + 1 < lines.size())
            text = metrics.elidedText(text + QChar(' ') + QChar(0x2026), Qt::ElideRight, area.width());
        painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

// The strip of the pyramid picture below the item total and its subtitle,
// which the home form lays over the picture's lower part: they end 6955
// twips below the picture's top.
QRectF FooterArea(const QImage& picture)
{
    // Starting 15 twips under the overlaid texts, the strip has 410 twips left in a picture 7380
    // twips high.
    const double top = Twips::ToPixels(6970);
    return QRectF(4, top, picture.width() - 8, picture.height() - top);
}

// A row of named tiles on a soft panel: the pop-up pictures of the tiers.
QImage Tiles(double widthTwips, double heightTwips, const std::vector<QString>& names, const QColor& color)
{
    QImage picture = Blank(widthTwips, heightTwips);
    QPainter painter(&picture);
    Smooth(painter);
    // The half-pixel inset puts the one-pixel border on pixel centres, so smoothing does not
    // spread it over two rows.
    const QRectF area(0.5, 0.5, picture.width() - 1, picture.height() - 1);
    painter.setPen(QPen(color.darker(150), 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(area, 6, 6);
    const double gap = 4;
    // Both ends have a gap too, hence one more gap than tiles. Seven tiles in an area 570 pixels
    // wide get (570 - 8 * 4) / 7, about 76.9 pixels each. names must hold at least one entry.
    const double width = (area.width() - gap * (names.size() + 1)) / names.size();
    painter.setFont(MakeFont("Calibri", 8.25, true));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QRectF tile(area.left() + gap + i * (width + gap), area.top() + gap, width, area.height() - 2 * gap);
        QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
        shade.setColorAt(0, color.lighter(130));
        shade.setColorAt(1, color);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawRoundedRect(tile, 4, 4);
        painter.setPen(Qt::white);
        painter.drawText(tile.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, names[i]);
    }
    return picture;
}

// The assessment pyramid and the pop-ups share these: Navy for the business strategies, Teal for
// the HR strategies, Green for the lifecycle areas. A changed value recolours a tier and its
// pop-up together.
const QColor Gold(214, 160, 36);
const QColor Navy(43, 75, 133);
const QColor Teal(36, 128, 128);
const QColor Green(72, 140, 60);

QImage DrawSalesPyramid(const std::string& footer)
{
    QImage picture = Blank(9900, 7380);
    QPainter painter(&picture);
    Smooth(painter);
    // The first band must start at the apex height given here, because Band recognises the apex by
    // that. Each later band starts where the one above ends.
    Pyramid pyramid(painter, picture.width(), 20, 393, 300);
    pyramid.Band(20, 200, Gold, "Maximize\nCashflow and Profits!", MakeFont("Arial", 11, true));
    pyramid.Band(200, 300, Navy,
                 "7 Business Impact Areas\nthat can drain, restrain or threaten profits when not done properly",
                 MakeFont("Arial", 9, true));
    // This band stays without text and is the ground for the boxes, so it has to be drawn before
    // them.
    pyramid.Band(300, 393, Green, {}, MakeFont("Arial", 8, true));
    pyramid.Boxes(300, 393, {"Payroll Management", "Benefits Management", "Workers Comp & Risk Mgmt", "HR"},
                  Green.darker(115), MakeFont("Arial", 8, true));
    Footer(painter, FooterArea(picture), footer);
    return picture;
}

QImage DrawAssessmentPyramid(const std::string& footer)
{
    QImage picture = Blank(9765, 7380);
    QPainter painter(&picture);
    Smooth(painter);
    Pyramid pyramid(painter, picture.width(), 18, 393, 300);
    // The tip leaves little room: its text starts near height 67 and gets about 56 pixels to
    // either side of the centre, so a longer line or a larger font soon wraps.
    pyramid.Band(18, 127, Gold, "Maximizing\nBusiness Profits\nWith Human Resources!", MakeFont("Arial", 7, true));
    pyramid.Band(127, 207, Navy, "7 P&L Business Strategies", MakeFont("Arial", 10, true));
    pyramid.Band(207, 293, Teal, "7 HR Strategies", MakeFont("Arial", 11, true));
    pyramid.Band(293, 393, Green, "11 HR Tactics\naligned with the Employee Lifecycle", MakeFont("Arial", 11, true));
    Footer(painter, FooterArea(picture), footer);
    return picture;
}

QImage DrawBusinessStrategies()
{
    return Tiles(8565, 1140,
                 {"Increase Revenue", "Protect Revenue", "Expense Mgmt. (Current)", "Long-Term Cost Contnmnt",
                  "Avoid Lawsuits", "Avoid Fines", "Business Productivity"},
                 Navy);
}

QImage DrawHRStrategies()
{
    return Tiles(8640, 1155,
                 {"Current HR Expense Mgmt.", "Leverage HR Time", "Attract the Best Talent",
                  "Maximize Employee Productivity", "Long Term HR Cost Contnmnt", "Turnover Reduction",
                  "Business Protection"},
                 Teal);
}

QImage DrawLifecycleAreas()
{
    return Tiles(11280, 945,
                 {"Recruiting", "Hiring", "Compensation", "Employee Benefits", "Payroll & Tax Admin",
                  "Performance Mgmt", "Workplace Liability Mgmt", "Workplace Safety", "Other HR Compliance",
                  "Record Keeping & HRIS", "Separation"},
                 Green);
}

QImage DrawStepMarker(double width, double height)
{
    QImage picture = Blank(width, height);
    QPainter painter(&picture);
    Smooth(painter);
    // The head takes the upper half and the shaft the width from 0.32 to 0.68, so the arrow scales
    // with the given size. The outer points stay a pixel inside the edge to keep the outline
    // whole.
    const double w = picture.width();
    const double h = picture.height();
    QPainterPath arrow;
    arrow.moveTo(w / 2, 1);
    arrow.lineTo(w - 1, h * 0.5);
    arrow.lineTo(w * 0.68, h * 0.5);
    arrow.lineTo(w * 0.68, h - 1);
    arrow.lineTo(w * 0.32, h - 1);
    arrow.lineTo(w * 0.32, h * 0.5);
    arrow.lineTo(1, h * 0.5);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(20, 40, 90), 1));
    painter.setBrush(QColor(220, 40, 40));
    painter.drawPath(arrow);
    return picture;
}

QImage DrawWordCloud()
{
    QImage picture = Blank(3000, 1875, Qt::white);
    QPainter painter(&picture);
    Smooth(painter);
    struct Word {
        const char* text;
        // x and y give the pixel where the word's baseline starts, not its upper left corner. The
        // angle is in degrees clockwise, so -90 makes a word read upward from that point.
        double x, y, points;
        QColor color;
        double angle;
    };
    const Word words[] = {
        {"Recruiting", 6, 16, 8, Teal, 0},        {"Benefits", 122, 14, 9, Green, 0},
        {"Payroll", 70, 30, 10, Gold, 0},         {"Compliance", 4, 46, 8.5, Navy, 0},
        {"Safety", 136, 44, 9, QColor(170, 50, 50), 0},
        {"Training", 118, 112, 8, Teal, 0},       {"Retention", 8, 116, 9, Green, 0},
        {"HRIS", 176, 100, 8, Navy, -90},         {"Hiring", 72, 120, 8, QColor(170, 50, 50), 0},
        {"Productivity", 40, 104, 8, Gold, 0},    {"Profits", 150, 62, 8, Green, 0},
        {"Records", 10, 84, 7.5, Gold, 0},
    };
    for (const Word& word : words) {
        // Moves and turns add up on a painter, so each word works on a saved state; without the
        // restore the next word and the heading would land in the wrong place.
        painter.save();
        painter.translate(word.x, word.y);
        painter.rotate(word.angle);
        painter.setFont(MakeFont("Calibri", word.points, true));
        painter.setPen(word.color);
        painter.drawText(QPointF(0, 0), word.text);
        painter.restore();
    }
    painter.setFont(MakeFont("Calibri", 15, true, true));
    painter.setPen(Navy);
    painter.drawText(QRectF(0, 52, picture.width(), 34), Qt::AlignCenter, "Human Resources");
    return picture;
}

QImage DrawFirmLogo(const std::string& firmName)
{
    QImage picture = Blank(4635, 660);
    QPainter painter(&picture);
    Smooth(painter);
    const double h = picture.height();
    const QFont font = MakeFont("Arial", 20, true);
    const QString name = QString::fromStdString(firmName);
    // The mark and the name together are centred in the picture, so the
    // logo sits in the middle of the start screen.
    const double nameWidth = QFontMetricsF(font, &picture).horizontalAdvance(name);
    // In a picture 309 pixels wide and 44 high, a name of 150 pixels gives (309 - 200) / 2 = 54.5.
    // A name too long to fit gives 0, so the mark stays whole and the name runs toward the right
    // edge.
    const double left = std::max(0.0, (picture.width() - (h + 6 + nameWidth)) / 2);
    QPainterPath mark;
    mark.moveTo(left + h * 0.5, 2);
    mark.lineTo(left + h - 2, h - 3);
    mark.lineTo(left + 2, h - 3);
    mark.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Gold);
    painter.drawPath(mark);
    painter.setFont(font);
    painter.setPen(Navy);
    painter.drawText(QRectF(left + h + 6, 0, picture.width() - left - h - 6, h), Qt::AlignVCenter | Qt::AlignLeft,
                     name);
    return picture;
}

QImage DrawStartPicture()
{
    QImage picture = Blank(2745, 3885, Qt::white);
    QPainter painter(&picture);
    Smooth(painter);
    Pyramid pyramid(painter, picture.width(), 20, 230, 88);
    pyramid.Band(20, 90, Gold, {}, MakeFont("Arial", 7, true));
    pyramid.Band(90, 140, Navy, "P&L", MakeFont("Arial", 7, true));
    pyramid.Band(140, 186, Teal, "HR Strategies", MakeFont("Arial", 7, true));
    pyramid.Band(186, 230, Green, "HR Tactics", MakeFont("Arial", 7, true));
    painter.setFont(MakeFont("Arial", 8, true, true));
    painter.setPen(Navy);
    painter.drawText(QRectF(0, 234, picture.width(), 24), Qt::AlignCenter, "HR-to-P&L Business Value");
    return picture;
}

// The worker and the fallback in TakenOrDrawn both come through here, so they give the same
// picture. The result is a QImage because a QPixmap belongs to the GUI thread. The start picture
// and the word cloud ignore input, and a value outside the enum gives a null image.
QImage Draw(Ahead picture, const std::string& input)
{
    switch (picture) {
    case Ahead::StartPicture:
        return DrawStartPicture();
    case Ahead::FirmLogo:
        return DrawFirmLogo(input);
    case Ahead::WordCloud:
        return DrawWordCloud();
    case Ahead::SalesPyramid:
        return DrawSalesPyramid(input);
    case Ahead::AssessmentPyramid:
        return DrawAssessmentPyramid(input);
    }
    return {};
}

struct Drawing {
    std::string input;
    PictureAhead picture;
};

// The pictures drawn ahead and not yet taken; kept on the GUI thread only.
std::map<Ahead, Drawing>& Pending()
{
    static std::map<Ahead, Drawing> pending;
    return pending;
}

QPixmap TakenOrDrawn(Ahead picture, const std::string& input)
{
    auto& pending = Pending();
    auto found = pending.find(picture);
    if (found != pending.end()) {
        // The entry leaves the map before the inputs are compared, so a drawing is handed over at
        // most once. After DrawAhead for firm A, a request for firm B drops A's logo and draws
        // B's; a later request for A draws again.
        Drawing drawing = std::move(found->second);
        pending.erase(found);
        if (drawing.input == input) {
            QPixmap taken = drawing.picture.Take();
            if (!taken.isNull())
                return taken;
        }
    }
    return QPixmap::fromImage(Draw(picture, input));
}

}  // namespace

QPixmap SalesPyramid(const std::string& footer)
{
    return TakenOrDrawn(Ahead::SalesPyramid, footer);
}

QPixmap AssessmentPyramid(const std::string& footer)
{
    return TakenOrDrawn(Ahead::AssessmentPyramid, footer);
}

QPixmap BusinessStrategies()
{
    return QPixmap::fromImage(DrawBusinessStrategies());
}

QPixmap HRStrategies()
{
    return QPixmap::fromImage(DrawHRStrategies());
}

QPixmap LifecycleAreas()
{
    return QPixmap::fromImage(DrawLifecycleAreas());
}

QPixmap StepMarker(double width, double height)
{
    return QPixmap::fromImage(DrawStepMarker(width, height));
}

QPixmap WordCloud()
{
    // The empty input equals DrawAhead's default argument; a word cloud started with any other
    // input would not match here and would be drawn a second time.
    return TakenOrDrawn(Ahead::WordCloud, {});
}

QPixmap FirmLogo(const std::string& firmName)
{
    return TakenOrDrawn(Ahead::FirmLogo, firmName);
}

QPixmap StartPicture()
{
    return TakenOrDrawn(Ahead::StartPicture, {});
}

void DrawAhead(Ahead picture, const std::string& input)
{
    auto& pending = Pending();
    auto found = pending.find(picture);
    // Repeating a request leaves its drawing in place; a different input replaces it below, so
    // each kind has at most one entry.
    if (found != pending.end() && found->second.input == input)
        return;
    // The lambda copies the kind and the input, so the worker does not depend on the caller's
    // string, which may be gone before the drawing ends.
    pending[picture] = {input, PictureAhead([picture, input] { return Draw(picture, input); })};
}

}  // namespace HomePictures
