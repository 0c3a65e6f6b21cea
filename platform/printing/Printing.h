#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class FormBase;
class QWidget;

// Printing on the default printer, without a dialog: a form's image scaled
// to the page, or text line by line through the printer object
// (LinePrinter.h). Every printout goes through the backend installed here,
// so that tests can record it or send it to a PDF file.
namespace Printing {

// A printer failure (no default printer, a job that cannot start or be
// sent), raised by the printer object and caught by the command.
class PrinterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a job is set up when it starts.
struct JobSetup {
    int orientation = 1;  // 1 portrait, 2 landscape
    int colorMode = 2;    // 1 monochrome, 2 colour
};

// One text drawn by the printer object.
struct PrintedText {
    int page = 1;        // counted from 1
    double x = 0;        // the printer object's position, in inches of its scale
    double y = 0;
    double pageX = 0;    // the same place in inches from the printable area's
    double pageY = 0;    // top-left corner
    std::string text;
    std::string fontName;
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    long color = 0;      // colour number
};

// A started job of the printer object.
class Job {
public:
    virtual ~Job() = default;
    virtual void text(const PrintedText& text) = 0;
    virtual void newPage() = 0;
    // Ends the document and hands it to the printer. False, with the reason,
    // when that fails.
    virtual bool end(std::string& reason) = 0;
    // Drops the document.
    virtual void kill() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // False, with the reason, when there is no printer to print on.
    virtual bool available(std::string& reason) = 0;
    // nullptr, with the reason, when no job can start.
    virtual std::unique_ptr<Job> startJob(const JobSetup& setup, std::string& reason) = 0;
    // Prints the widget's image as one page, scaled to the page.
    virtual bool printWidget(QWidget& widget, std::string& reason) = 0;
};

// Installs the backend that receives every printout (nullptr: the default
// printer). Forgets any document the printer object has begun.
void SetBackend(Backend* backend);
Backend& CurrentBackend();

// Installs a backend for as long as it lives (for tests).
class ScopedBackend {
public:
    explicit ScopedBackend(Backend& backend) { SetBackend(&backend); }
    ~ScopedBackend() { SetBackend(nullptr); }
    ScopedBackend(const ScopedBackend&) = delete;
    ScopedBackend& operator=(const ScopedBackend&) = delete;
};

// Prints a form's inner area (without its menu bar) as drawn, scaled to fit
// the page, on the current printer. A form that is not shown is printed
// without being shown. False, with the reason, when there is no printer or
// the job cannot start.
bool PrintForm(FormBase& form, std::string& reason);
// The same for any widget.
bool PrintWidget(QWidget& widget, std::string& reason);

// The default printer of the system, through Qt's print support.
class DefaultPrinter : public Backend {
public:
    bool available(std::string& reason) override;
    std::unique_ptr<Job> startJob(const JobSetup& setup, std::string& reason) override;
    bool printWidget(QWidget& widget, std::string& reason) override;
};

// A PDF file standing for the printer: US Letter with a quarter inch that
// cannot be printed on around the page, as on a common printer. Every job
// replaces the file.
class PdfPrinter : public Backend {
public:
    explicit PdfPrinter(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    bool available(std::string& reason) override;
    std::unique_ptr<Job> startJob(const JobSetup& setup, std::string& reason) override;
    bool printWidget(QWidget& widget, std::string& reason) override;

private:
    std::string path_;
};

}  // namespace Printing
