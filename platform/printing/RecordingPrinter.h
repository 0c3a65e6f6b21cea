#pragma once

#include "platform/printing/Printing.h"

#include <QImage>

#include <string>
#include <vector>

namespace Printing {

// A printer that keeps what it is given, so that tests can check a printout
// text by text (position, font, page) or look at a printed form's image.
// With noPrinter set it behaves as a computer without a default printer.
class RecordingPrinter : public Backend {
public:
    struct RecordedJob {
        JobSetup setup;
        std::vector<PrintedText> texts;
        int pages = 1;
        bool ended = false;   // sent by EndDoc
        bool killed = false;  // dropped
    };
    struct RecordedWidget {
        std::string name;   // objectName of the widget printed, else of its window
        std::string title;  // its window's title
        double widthTwips = 0;
        double heightTwips = 0;
        QImage image;  // the widget as drawn, at its own size
    };

    bool noPrinter = false;
    std::string reason = "There is no default printer.";

    std::vector<RecordedJob> jobs;
    std::vector<RecordedWidget> widgets;

    // The texts of one page of a job, in the order printed.
    std::vector<PrintedText> Page(std::size_t job, int page) const;

    bool available(std::string& why) override;
    std::unique_ptr<Job> startJob(const JobSetup& setup, std::string& why) override;
    bool printWidget(QWidget& widget, std::string& why) override;
};

}  // namespace Printing
