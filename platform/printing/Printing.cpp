/*
 * Brings text jobs and whole widgets onto a page device, the system's default printer or a PDF
 * file. The installed backend, or the default printer when none is installed, opens the device;
 * Start wraps it in a PaintedJob that paints each text as it arrives, while Render draws a widget
 * in one go. Failures come back as false or null with a reason, and raising an exception is left
 * to the caller. A job destroyed while still painting is killed.
 */
#include "platform/printing/Printing.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Controls.h"
#include "platform/forms/FormBase.h"
#include "platform/printing/LinePrinter.h"

#include <QFile>
#include <QLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

namespace Printing {
namespace {

// Returns the pointer by reference so that SetBackend can assign it. The backend is not owned: the
// installer keeps it alive as long as it is in use.
Backend*& Installed()
{
    static Backend* backend = nullptr;
    return backend;
}

// A job drawn on a page device: the default printer or a PDF file.
class PaintedJob : public Job {
public:
    PaintedJob(std::unique_ptr<QPagedPaintDevice> device, const JobSetup& setup, QString removeOnKill = {})
        : device_(std::move(device)), gray_(setup.colorMode == 1), removeOnKill_(std::move(removeOnKill))
    {
    }
    ~PaintedJob() override
    {
        if (painter_.isActive())
            kill();  // never ended: nothing is sent
    }

    bool begin(std::string& reason)
    {
        if (painter_.begin(device_.get()))
            return true;
        reason = "The printer could not start the print job.";
        return false;
    }

    void text(const PrintedText& t) override
    {
        painter_.setFont(MakeFont(t.fontName, t.fontSize, t.bold, t.italic, t.underline));
        QColor color = Colors::ToQColor(t.color);
        // Greyed here as well, because the PDF device is given no colour mode; pure red becomes
        // 87, 87, 87.
        if (gray_)
            color = QColor(qGray(color.rgb()), qGray(color.rgb()), qGray(color.rgb()));
        painter_.setPen(color);
        const QPointF at(t.pageX * device_->logicalDpiX(), t.pageY * device_->logicalDpiY());
        // The rectangle only fixes the top-left corner, so y is the top of the text and not its
        // baseline; its size leaves nothing to cut off.
        painter_.drawText(QRectF(at, QSizeF(1e6, 1e6)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          QString::fromStdString(t.text));
    }

    void newPage() override { device_->newPage(); }

    bool end(std::string& reason) override
    {
        if (painter_.end())
            return true;
        reason = "The print job could not be sent to the printer.";
        return false;
    }

    void kill() override
    {
        // The abort comes before the painter ends, as ending it would send the job. A PDF writer
        // is not aborted: its file is finished and then removed.
        if (auto* printer = dynamic_cast<QPrinter*>(device_.get()))
            printer->abort();
        if (painter_.isActive())
            painter_.end();
        if (!removeOnKill_.isEmpty())
            QFile::remove(removeOnKill_);
    }

private:
    std::unique_ptr<QPagedPaintDevice> device_;
    QPainter painter_;  // after the device, so that it ends before the device goes
    bool gray_;
    QString removeOnKill_;
};

std::unique_ptr<Job> Start(std::unique_ptr<QPagedPaintDevice> device, const JobSetup& setup, std::string& reason,
                           QString removeOnKill = {})
{
    device->setPageOrientation(setup.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    auto job = std::make_unique<PaintedJob>(std::move(device), setup, std::move(removeOnKill));
    if (!job->begin(reason))
        return nullptr;
    return job;
}

// Draws the widget scaled to fit the device's printable area, keeping its
// proportions.
bool Render(QWidget& widget, QPagedPaintDevice& device, std::string& reason)
{
    // A widget never shown may not be styled or laid out yet, and its size is read below.
    widget.ensurePolished();
    if (QLayout* layout = widget.layout())
        layout->activate();
    QPainter painter;
    if (!painter.begin(&device)) {
        reason = "The printer could not start the print job.";
        return false;
    }
    const QSize size = widget.size();
    // An empty widget would divide by zero; it leaves a blank page.
    if (size.width() > 0 && size.height() > 0) {
        // The smaller ratio serves both directions: 800 by 600 on 8000 by 10000 dots gives min(10,
        // 16.7) = 10. Small widgets are enlarged too.
        const double scale = std::min(static_cast<double>(device.width()) / size.width(),
                                      static_cast<double>(device.height()) / size.height());
        painter.scale(scale, scale);
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    if (!painter.end()) {
        reason = "The print job could not be sent to the printer.";
        return false;
    }
    return true;
}

std::unique_ptr<QPrinter> DefaultDevice(std::string& reason)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        reason = "There is no default printer.";
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid()) {
        reason = "The default printer \"" + info.printerName().toStdString() + "\" cannot be used.";
        return nullptr;
    }
    // Keeps the origin at the printable area's corner, from which pageX and pageY count.
    printer->setFullPage(false);
    return printer;
}

std::unique_ptr<QPdfWriter> PdfDevice(const std::string& path)
{
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
    // With the size and margins below, an upright page has 8 by 10.5 inches of printable area,
    // 9600 by 12600 dots.
    writer->setResolution(1200);
    writer->setPageSize(QPageSize(QPageSize::Letter));
    writer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    return writer;
}

}  // namespace

void SetBackend(Backend* backend)
{
    // An open job came from the old backend, so it is dropped first; the next operation then asks
    // the new one for a printer.
    Printer().Reset();
    Installed() = backend;
}

Backend& CurrentBackend()
{
    static DefaultPrinter system;
    return Installed() ? *Installed() : system;
}

bool PrintForm(FormBase& form, std::string& reason)
{
    form.SyncLayout();
    return PrintWidget(*form.client(), reason);
}

bool PrintWidget(QWidget& widget, std::string& reason)
{
    return CurrentBackend().printWidget(widget, reason);
}

// ---------------------------------------------------------------------------

bool DefaultPrinter::available(std::string& reason)
{
    // Tells only that a default printer is set; whether it can be used shows when DefaultDevice
    // opens it.
    if (!QPrinterInfo::defaultPrinter().isNull())
        return true;
    reason = "There is no default printer.";
    return false;
}

std::unique_ptr<Job> DefaultPrinter::startJob(const JobSetup& setup, std::string& reason)
{
    std::unique_ptr<QPrinter> printer = DefaultDevice(reason);
    if (!printer)
        return nullptr;
    printer->setColorMode(setup.colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    return Start(std::move(printer), setup, reason);
}

bool DefaultPrinter::printWidget(QWidget& widget, std::string& reason)
{
    std::unique_ptr<QPrinter> printer = DefaultDevice(reason);
    return printer && Render(widget, *printer, reason);
}

// ---------------------------------------------------------------------------

bool PdfPrinter::available(std::string&)
{
    return true;
}

std::unique_ptr<Job> PdfPrinter::startJob(const JobSetup& setup, std::string& reason)
{
    // The path goes in twice: to write the file and to let kill remove it.
    auto job = Start(PdfDevice(path_), setup, reason, QString::fromStdString(path_));
    if (!job)
        reason = "The PDF file " + path_ + " could not be written.";
    return job;
}

bool PdfPrinter::printWidget(QWidget& widget, std::string& reason)
{
    const std::unique_ptr<QPdfWriter> writer = PdfDevice(path_);
    if (Render(widget, *writer, reason))
        return true;
    // Names the file in place of the printer wording Render left.
    reason = "The PDF file " + path_ + " could not be written.";
    return false;
}

}  // namespace Printing
