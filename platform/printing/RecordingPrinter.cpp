/*
 * Keeps printouts in memory instead of sending them to a device. Starting a job appends a fresh
 * record to the printer's list, and the job object then writes texts, page count and final state
 * into that record. A widget needs no job: it is grabbed as an image at once. Both ways in ask
 * available first, so noPrinter refuses them with the same reason.
 */
#include "platform/printing/RecordingPrinter.h"

#include "platform/forms/Twips.h"

#include <QLayout>
#include <QWidget>

namespace Printing {
namespace {

class RecordingJob : public Job {
public:
    // Holds an index, not a pointer, because starting another job can reallocate the jobs vector.
    // The printer must outlive the job.
    RecordingJob(RecordingPrinter& printer, std::size_t index) : printer_(printer), index_(index) {}
    ~RecordingJob() override
    {
        // A job destroyed without a successful end counts as dropped.
        if (!job().ended)
            job().killed = true;
    }

    void text(const PrintedText& text) override { job().texts.push_back(text); }
    void newPage() override { ++job().pages; }
    bool end(std::string&) override
    {
        job().ended = true;
        return true;
    }
    void kill() override { job().killed = true; }

private:
    RecordingPrinter::RecordedJob& job() { return printer_.jobs.at(index_); }

    RecordingPrinter& printer_;
    std::size_t index_;
};

}  // namespace

std::vector<PrintedText> RecordingPrinter::Page(std::size_t job, int page) const
{
    std::vector<PrintedText> out;
    for (const PrintedText& text : jobs.at(job).texts)
        if (text.page == page)
            out.push_back(text);
    return out;
}

bool RecordingPrinter::available(std::string& why)
{
    if (noPrinter)
        why = reason;
    return !noPrinter;
}

std::unique_ptr<Job> RecordingPrinter::startJob(const JobSetup& setup, std::string& why)
{
    if (!available(why))
        return nullptr;
    jobs.push_back({setup, {}, 1, false, false});
    return std::make_unique<RecordingJob>(*this, jobs.size() - 1);
}

bool RecordingPrinter::printWidget(QWidget& widget, std::string& why)
{
    if (!available(why))
        return false;
    // A widget that was never shown may lack its final style and layout, so both are settled
    // before its size and image are taken.
    widget.ensurePolished();
    if (QLayout* layout = widget.layout())
        layout->activate();
    RecordedWidget printed;
    printed.name = (widget.objectName().isEmpty() ? widget.window()->objectName() : widget.objectName()).toStdString();
    printed.title = widget.window()->windowTitle().toStdString();
    printed.widthTwips = Twips::Width(&widget);
    printed.heightTwips = Twips::Height(&widget);
    printed.image = widget.grab().toImage();
    widgets.push_back(std::move(printed));
    return true;
}

}  // namespace Printing
