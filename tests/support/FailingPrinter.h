#pragma once

#include "platform/printing/Printing.h"
#include "support/Doubles.h"

#include <memory>
#include <string>

namespace TestDoubles {

// A printer that stops with an error at one text of a job, as a printer
// that runs out of paper or goes offline part-way does. It counts what the
// printout did after that: whether the job was dropped (and how many boxes
// had been shown by then) or sent.
class FailingPrinter : public Printing::Backend {
public:
    explicit FailingPrinter(int failingText = 5) : failingText_(failingText) {}

    int texts = 0, ended = 0, killed = 0;
    std::size_t boxesAtKill = 0;

    bool available(std::string&) override { return true; }
    std::unique_ptr<Printing::Job> startJob(const Printing::JobSetup&, std::string&) override
    {
        return std::make_unique<FailingJob>(*this);
    }
    bool printWidget(QWidget&, std::string&) override { return false; }

private:
    struct FailingJob : Printing::Job {
        FailingPrinter& owner;
        explicit FailingJob(FailingPrinter& o) : owner(o) {}
        void text(const Printing::PrintedText&) override
        {
            if (++owner.texts == owner.failingText_)
                throw Printing::PrinterError("The printer stopped.");
        }
        void newPage() override {}
        bool end(std::string&) override { return ++owner.ended, true; }
        void kill() override
        {
            ++owner.killed;
            owner.boxesAtKill = dialogs().boxes.size();
        }
    };
    int failingText_;
};

}  // namespace TestDoubles
