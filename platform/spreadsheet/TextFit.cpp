#include "platform/spreadsheet/TextFit.h"

#include "platform/spreadsheet/Worksheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <map>
#include <memory>
#include <tuple>

namespace Spreadsheet {
namespace {

// Text is laid out in a cell between small margins on either side.
constexpr double CellMarginPixels = 3;

// A paint device at 96 dpi, so the widths do not depend on the screen.
const QImage& Device96()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

// A font measured at 96 dpi, with the widths of the words it measured:
// the generators wrap the same words again and again, and measuring one
// lays it out anew each time. The fonts the program finds stay the same
// while it runs, so a kept width is the one measuring again would give.
class MeasuredFace {
public:
    explicit MeasuredFace(const CellFont& font) : metrics_(Face(font), &Device96())
    {
        blank_ = metrics_.horizontalAdvance(' ');
    }
    double blank() const { return blank_; }
    double width(const QString& word)
    {
        if (const auto found = widths_.constFind(word); found != widths_.constEnd())
            return *found;
        if (widths_.size() >= 50000)
            widths_.clear();  // a bound on what is kept, not a likely case
        const double w = metrics_.horizontalAdvance(word);
        widths_.insert(word, w);
        return w;
    }

private:
    static QFont Face(const CellFont& font)
    {
        QFont face(QString::fromStdString(font.name));
        face.setPointSizeF(font.size);
        face.setBold(font.bold);
        face.setItalic(font.italic);
        return face;
    }

    QFontMetricsF metrics_;
    double blank_ = 0;
    QHash<QString, double> widths_;
};

MeasuredFace& Measured(const CellFont& font)
{
    using Key = std::tuple<std::string, double, bool, bool>;
    // never destroyed: fonts may not outlive the application object
    thread_local auto* faces = new std::map<Key, std::unique_ptr<MeasuredFace>>();
    auto& face = (*faces)[Key{font.name, font.size, font.bold, font.italic}];
    if (!face)
        face = std::make_unique<MeasuredFace>(font);
    return *face;
}

}  // namespace

int WrappedLines(const std::string& text, const CellFont& font, double columnWidth)
{
    MeasuredFace& metrics = Measured(font);
    const double room = std::max(1.0, Worksheet::columnPixels(columnWidth) - 2 * CellMarginPixels);
    const double blank = metrics.blank();

    int lines = 0;
    for (const QString& paragraph : QString::fromStdString(text).split('\n')) {
        ++lines;
        double used = 0;
        for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            double width = metrics.width(word);
            if (used > 0 && used + blank + width <= room) {
                used += blank + width;
                continue;
            }
            if (used > 0)
                ++lines;
            // A word wider than the column fills whole lines of its own.
            while (width > room) {
                ++lines;
                width -= room;
            }
            used = width;
        }
    }
    return std::max(1, lines);
}

void GrowRowToWrappedText(Worksheet& sheet, int row)
{
    const auto& cells = sheet.cells();
    for (auto c = cells.lower_bound({row, 0}); c != cells.end() && c->first.first == row; ++c) {
        const int column = c->first.second;
        const CellData& cell = c->second;
        if (!cell.value.isText() || cell.value.text().empty())
            continue;
        const CellStyle style = sheet.styleAt(row, column);
        if (!style.wrapText)
            continue;
        int lastColumn = column;
        if (const auto merged = sheet.mergeAreaAt(row, column)) {
            // The application leaves the rows under a taller merge as they are.
            if (merged->row1 != merged->row2 || merged->column1 != column)
                continue;
            lastColumn = merged->column2;
        }
        double width = 0;
        for (int col = column; col <= lastColumn; ++col)
            width += sheet.columnWidth(col);
        double points = style.font.size;
        for (const CellFont& part : cell.characterFonts)
            points = std::max(points, part.size);
        GrowRowToLines(sheet, row, WrappedLines(cell.value.text(), style.font, width), points);
    }
}

}  // namespace Spreadsheet
