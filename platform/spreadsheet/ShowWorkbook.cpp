/*
 * Saves a workbook where the user can find it and opens it or, during a batch, gathers the outcome
 * for one summary at the end. ShowToUser picks the path, asks before replacing a file and falls
 * back on SaveTemporaryCopy when the user says No or the save fails. The helpers that save copies,
 * open files and report failures look at the one Batch that CurrentBatch holds, so ShowToUser runs
 * the same way in both modes. BeginShowBatch has to come before the saves and EndShowBatch after
 * them, because the latter empties that shared state.
 */
#include "platform/spreadsheet/ShowWorkbook.h"

#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/spreadsheet/XlsxWriter.h"

#include <filesystem>
#include <set>
#include <vector>

namespace Spreadsheet {
namespace {

namespace fs = std::filesystem;

struct Failure {
    std::string target;
    std::string reason;
    std::string copy;  // where a copy was saved instead; may be empty
};

struct Batch {
    bool active = false;
    std::string temporaryFolder;  // one fresh folder for the whole run
    bool temporaryUsed = false;
    std::set<std::string> targetFolders;
    std::vector<Failure> failures;
};

Batch& CurrentBatch()
{
    static Batch batch;
    return batch;
}

// Doubles as a signal: ShowToUser compares the reason with this text to tell a missing folder from
// a failed save.
constexpr const char* NoTemporaryFolder = "No temporary folder could be made.";

// Saves the workbook in a temporary folder; returns its path, or the empty
// text (with the reason) when even that fails.
std::string SaveTemporaryCopy(const Workbook& workbook, const std::string& fileName, std::string& reason)
{
    Batch& batch = CurrentBatch();
    std::string folder;
    if (batch.active) {
        // Made at the first need, so a batch without temporary copies creates no folder. If making
        // it fails, the name stays empty and the next copy tries again.
        if (batch.temporaryFolder.empty())
            batch.temporaryFolder = Files::FreshTemporaryFolder();
        folder = batch.temporaryFolder;
    } else {
        folder = Files::FreshTemporaryFolder();
    }
    if (folder.empty()) {
        reason = NoTemporaryFolder;
        return {};
    }
    const std::string path = (fs::path(folder) / fileName).string();
    const SaveResult saved = SaveWorkbook(workbook, path);
    if (!saved.ok) {
        reason = saved.reason;
        return {};
    }
    // Set only once a copy is written, so EndShowBatch does not open a folder in which nothing was
    // saved.
    if (batch.active)
        batch.temporaryUsed = true;
    return path;
}

void OpenForUser(const std::string& path, bool onlyTemporary)
{
    if (CurrentBatch().active)
        return;
    // A failed opening is worth a message only for a temporary copy, whose place the user could
    // not guess.
    if (Shell::Open(path) || !onlyTemporary)
        return;
    Dialogs::MsgBox("The workbook could not be opened automatically. It was saved in a temporary folder:\r" + path,
                    Dialogs::vbInformation);
}

void ReportFailure(const Failure& failure)
{
    Batch& batch = CurrentBatch();
    if (batch.active) {
        batch.failures.push_back(failure);
        return;
    }
    std::string text = "The workbook could not be saved as\r" + failure.target + "\r\r" + failure.reason;
    if (!failure.copy.empty())
        text += "\r\rA copy was saved in a temporary folder:\r" + failure.copy;
    Dialogs::MsgBox(text, Dialogs::vbExclamation);
}

// The path itself when nothing stands there, else the first free one of
// "Book2.xlsx", "Book3.xlsx" ... (a name ending in a number counts on from
// it) or "Report (2).xlsx", "Report (3).xlsx" ...
std::string UnusedNameBeside(const std::string& path)
{
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as taken.
    if (!fs::exists(fs::symlink_status(path, ec)))
        return path;
    const fs::path p(path);
    std::string stem = p.stem().string();
    const std::string extension = p.extension().string();
    std::size_t digits = stem.size();
    while (digits > 0 && stem[digits - 1] >= '0' && stem[digits - 1] <= '9')
        --digits;
    // At most eight digits count as a number, which keeps std::stol within the range of long.
    // "Book9.xlsx" splits into "Book" and 9 and is followed by "Book10.xlsx"; "Report.xlsx" starts
    // from 1, so its first candidate is "Report (2).xlsx".
    const bool numbered = digits < stem.size() && stem.size() - digits < 9;
    long number = numbered ? std::stol(stem.substr(digits)) : 1;
    if (numbered)
        stem.resize(digits);
    for (int tries = 0; tries < 10000; ++tries) {
        ++number;
        const std::string name =
            numbered ? stem + std::to_string(number) + extension : stem + " (" + std::to_string(number) + ")" + extension;
        const std::string candidate = (p.parent_path() / name).string();
        // A name with a lock file beside it is passed over too, otherwise ShowToUser would ask
        // about that lock.
        if (!fs::exists(fs::symlink_status(candidate, ec)) && !fs::exists(fs::symlink_status(LockFilePath(candidate), ec)))
            return candidate;
    }
    // With every candidate taken the original path comes back, and ShowToUser then asks before
    // replacing it.
    return path;
}

}  // namespace

std::string LockFilePath(const std::string& path)
{
    const fs::path p(path);
    return (p.parent_path() / (".~lock." + p.filename().string() + "#")).string();
}

ShowResult ShowToUser(const Workbook& workbook, const std::string& shownPath, bool autoSave)
{
    ShowResult result;
    std::string targetPath = shownPath;
    const std::string fileName = fs::path(targetPath).filename().string();
    std::error_code ec;
    bool noTemporaryFolder = false;

    // Saves the temporary copy in place of the target and finishes the result; atTarget stays
    // false. With reportFailure, result.failure must already hold the reason, and the report names
    // the copy if there is one. Without it the user chose No, so a message appears only when the
    // copy fails as well.
    auto keepCopy = [&](bool reportFailure) {
        std::string reason;
        const std::string copy = noTemporaryFolder ? std::string() : SaveTemporaryCopy(workbook, fileName, reason);
        if (!copy.empty()) {
            result.saved = true;
            result.path = copy;
        }
        if (reportFailure)
            ReportFailure({targetPath, result.failure, copy});
        else if (copy.empty())
            ReportFailure({(fs::path(Files::TemporaryFolderBase()) / fileName).string(), reason, {}});
        if (!copy.empty())
            OpenForUser(copy, true);
        return result;
    };

    if (!autoSave) {
        std::string reason;
        const std::string copy = SaveTemporaryCopy(workbook, fileName, reason);
        if (!copy.empty()) {
            result.saved = true;
            result.path = copy;
            OpenForUser(copy, true);
            return result;
        }
        // Any other reason means that the folder was there but the save into it failed; that is
        // reported and the target path is left untouched.
        if (reason != NoTemporaryFolder) {
            ReportFailure({(fs::path(Files::TemporaryFolderBase()) / fileName).string(), reason, {}});
            return result;
        }
        // With no temporary folder to be had, the program folder is the one
        // place left where the user gets the workbook; no copy is tried.
        // A workbook only shown takes a name of its own there, so the next
        // one neither replaces it nor asks to.
        noTemporaryFolder = true;
        targetPath = UnusedNameBeside(targetPath);
    }

    bool replaceAsked = false;
    // Tested before the file itself, so a lock file raises the question even when the workbook it
    // belongs to is gone.
    if (fs::exists(LockFilePath(targetPath), ec)) {
        // A lock file may be one that a crashed spreadsheet application left
        // behind: only the user can tell, so the user decides.
        const int answer = Dialogs::MsgBox(
            "The file\r" + targetPath +
                "\rseems to be open in a spreadsheet application (or one that closed unexpectedly left it marked as "
                "open).\r\rDo you want to replace it anyway?\r\r(If it is open, close it there first.  'No' keeps "
                "the file as it is and saves the new workbook in a temporary folder.)",
            Dialogs::vbYesNo + Dialogs::vbExclamation + Dialogs::vbDefaultButton2);
        if (answer != Dialogs::vbYes) {
            if (!noTemporaryFolder)
                return keepCopy(false);
            result.failure = "The file is open in a spreadsheet application, and no temporary folder could be made.";
            ReportFailure({targetPath, result.failure, {}});
            return result;
        }
        // Yes to the lock question already covers replacing the file, so the second question is
        // skipped.
        replaceAsked = true;
    }
    // A folder of that name is nothing to replace, so no question is asked and the save itself
    // decides the outcome.
    if (!replaceAsked && fs::exists(targetPath, ec) && !fs::is_directory(targetPath, ec)) {
        const int answer = Dialogs::MsgBox("The file\r" + targetPath + "\ralready exists.\r\rDo you want to replace it?",
                                           Dialogs::vbYesNo + Dialogs::vbQuestion);
        if (answer != Dialogs::vbYes) {
            if (!noTemporaryFolder)
                return keepCopy(false);
            return result;  // kept as it is; there is nowhere else to save
        }
    }
    const SaveResult saved = SaveWorkbook(workbook, targetPath);
    if (!saved.ok) {
        // Has to be set before keepCopy, which puts it into the report.
        result.failure = saved.reason;
        return keepCopy(true);
    }
    result.saved = true;
    result.atTarget = true;
    result.path = targetPath;
    // In a batch only the folder is noted. The set keeps it once however many workbooks land
    // there, so EndShowBatch opens it a single time.
    if (CurrentBatch().active)
        CurrentBatch().targetFolders.insert(fs::path(targetPath).parent_path().string());
    else
        OpenForUser(targetPath, false);
    return result;
}

void BeginShowBatch()
{
    Batch& batch = CurrentBatch();
    // Starts from an empty state, dropping whatever an unfinished earlier run had gathered.
    batch = Batch();
    batch.active = true;
}

bool ShowBatchActive()
{
    return CurrentBatch().active;
}

void EndShowBatch()
{
    // The batch is copied and the shared state reset before anything is opened or shown, so batch
    // mode is already over by then.
    Batch batch = CurrentBatch();
    CurrentBatch() = Batch();
    // Without a BeginShowBatch before it, the call does nothing more.
    if (!batch.active)
        return;
    for (const std::string& folder : batch.targetFolders)
        Shell::Open(folder);
    if (batch.temporaryUsed)
        Shell::Open(batch.temporaryFolder);
    if (batch.failures.empty())
        return;
    std::string text = batch.failures.size() == 1 ? "This workbook could not be saved:" : "These workbooks could not be saved:";
    for (const Failure& f : batch.failures) {
        text += "\r\r" + f.target + "\r" + f.reason;
        if (!f.copy.empty())
            text += "\rA copy was saved in: " + f.copy;
    }
    Dialogs::MsgBox(text, Dialogs::vbExclamation);
}

}  // namespace Spreadsheet
