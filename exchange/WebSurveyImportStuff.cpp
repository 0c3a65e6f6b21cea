#include "exchange/WebSurveyImportStuff.h"

#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "exchange/ImportedText.h"
#include "exchange/WebSurveyFields.h"
#include "home/Instructions.h"
#include "home/frmHome.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/files/PlainFile.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <utility>
#include <optional>
#include <vector>

namespace WebSurveyImportStuff {

std::string WebSurveyDataFileName;
std::string VisitorName;
std::string VisitorEmail;

namespace {

namespace fs = std::filesystem;
namespace PV = PublicVariables;

std::string PathInProgramFolder(const std::string& name)
{
    const std::string folder = ProgramFolder();
    return folder + (!folder.empty() && folder.back() == '/' ? "" : "/") + name;
}

// Whether anything stands at the path, a link that leads nowhere included:
// what stands there but cannot be read is told apart from a missing file.
bool SomethingAt(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// "The file named NAME in the folder from which you ran the Korvex.exe file from".
std::string FileInProgramFolder(const std::string& name)
{
    return "The file named " + name + " in the folder from which you ran the " + Instructions::ProgramFileName() +
           " file from";
}

void FileMessage(const std::string& text)
{
    Dialogs::MsgBox(text, Dialogs::vbCritical, PV::ProductLongName);
}

void NoFileNamed(const std::string& name)
{
    FileMessage("There was no file named " + name + " in the folder from which you ran the " +
                Instructions::ProgramFileName() + " file from.");
}

void RefreshCount()
{
    frmHome::instance().ShowItemsChecked();
}

void FailedAnswers(const std::string& field)
{
    Dialogs::MsgBox("An unknown error occurred importing data from row " + field + " of the 'websurvey.txt' file.",
                    Dialogs::vbOKOnly, PV::ProductLongName);
    RefreshCount();
}

enum class SurveyFile { Header, Data };

// The text of a web-survey file of the program folder; nothing, after its
// message, when the file is missing or cannot be read as text.
std::optional<std::string> ReadText(const std::string& name, SurveyFile file)
{
    const std::string path = PathInProgramFolder(name);
    if (!SomethingAt(path)) {
        NoFileNamed(name);
        return std::nullopt;
    }
    std::string bytes;
    Files::IoError error;
    const bool read = Files::ReadBytes(path, bytes, error, WebSurveyFields::MaxFileBytes);
    std::optional<std::string> text = read ? WebSurveyFields::Decode(bytes) : std::nullopt;
    if (text)
        return text;
    if (!read && error.number == 0)
        FileMessage(FileInProgramFolder(name) + " is too large to be a web survey file (more than " +
                    std::to_string(WebSurveyFields::MaxFileBytes >> 20) + " MB), so it was not read.");
    else if (!read)
        FileMessage(FileInProgramFolder(name) + " could not be read.");
    else if (const std::string_view marked = WebSurveyFields::MarkedEncoding(bytes); !marked.empty())
        FileMessage(FileInProgramFolder(name) + " begins with the mark of a " + std::string(marked) +
                    " text, but its bytes are no such text, so it was not read.");
    else
        FileMessage(FileInProgramFolder(name) +
                    " looks like a UTF-16 text (every other byte is zero), but its bytes are no such text, so it was "
                    "not read.");
    if (file == SurveyFile::Data)
        RefreshCount();
    return std::nullopt;
}

// The data file's text, read by the header step so that neither file is
// taken unless both can be read; the answer step takes it over.
std::optional<std::string> DataText;

// The texts the last import changed as it took them, and the first of them.
int ChangedTexts = 0;
std::string FirstChanged;

void NoteChanged(int count, const std::string& what)
{
    if (ChangedTexts == 0)
        FirstChanged = what;
    ChangedTexts += count;
}

// The last `count` characters of a name.
std::string LastCharacters(const std::string& name, std::size_t count)
{
    std::size_t at = name.size();
    for (std::size_t n = 0; n < count && at > 0; ++n) {
        --at;
        while (at > 0 && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80)
            --at;
    }
    return name.substr(at);
}

// The newest file of the program folder whose name holds "websurvey2";
// of files with the same time the first by name. Hidden entries, folders
// and files whose time cannot be read are passed over.
std::optional<std::string> NewestDataFile()
{
    struct Candidate {
        std::string name;
        fs::file_time_type time;
    };
    std::vector<Candidate> candidates;
    std::error_code ec;
    for (fs::directory_iterator it(ProgramFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.' || name.find("websurvey2") == std::string::npos)
            continue;
        std::error_code entryError;
        if (fs::is_directory(it->path(), entryError))
            continue;
        const fs::file_time_type time = fs::last_write_time(it->path(), entryError);
        if (!entryError)
            candidates.push_back({name, time});
    }
    // The listing's order decides between equal times: make it the names'.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.name < b.name; });
    const Candidate* chosen = nullptr;
    for (const Candidate& candidate : candidates)
        if (!chosen || candidate.time > chosen->time)
            chosen = &candidate;
    if (!chosen)
        return std::nullopt;
    return chosen->name;
}

}  // namespace

std::string ChangedTextsNote()
{
    if (ChangedTexts == 0)
        return {};
    return "\r\r" + std::to_string(ChangedTexts) + (ChangedTexts == 1 ? " text was" : " texts were") +
           " changed as the files were read (NUL characters were left out of the answers; in the visitor's details, "
           "characters the data file cannot hold became \"?\", line breaks and tabs blanks, and texts longer than a "
           "box takes were cut); the first is " +
           FirstChanged + ".";
}

bool ImportWebSurvey()
{
    const std::optional<std::string> chosen = NewestDataFile();
    if (!chosen) {
        Dialogs::MsgBox("There's no 2nd Websurvey file in your Assessment Processing folder.\nNo Score Card will be "
                        "processed or sent.",
                        Dialogs::vbCritical);
        return false;
    }
    WebSurveyDataFileName = *chosen;
    ChangedTexts = 0;
    FirstChanged.clear();
    try {
        return ReadWebSurveyHeader();
    } catch (const std::bad_alloc&) {
        // Ending the program here would lose the answers not yet saved.
        DataText.reset();
        Dialogs::MsgBox("The web survey files are too large to be imported: there is not enough memory for them.",
                        Dialogs::vbCritical, PV::ProductLongName);
        RefreshCount();
        return false;
    }
}

bool ReadWebSurveyHeader()
{
    const std::string headerName = "websurvey1-" + LastCharacters(WebSurveyDataFileName, 9);
    const std::optional<std::string> text = ReadText(headerName, SurveyFile::Header);
    if (!text)
        return false;
    // A data file that cannot be read leaves the visitor's details untaken.
    DataText = ReadText(WebSurveyDataFileName, SurveyFile::Data);
    if (!DataText)
        return false;
    const WebSurveyFields::Fields fields = WebSurveyFields::Split(*text, WebSurveyFields::LastHeaderField + 1);
    const WebSurveyFields::Header header = WebSurveyFields::ReadHeader(fields.fields);

    // A marker without a value keeps what the variable held, and that is
    // written all the same.
    const auto take = [](const WebSurveyFields::HeaderEntry& entry, std::string& variable, const char* key,
                         const char* what) {
        if (!entry.seen)
            return;
        if (entry.value) {
            // As long as a box takes a typed one.
            variable = ImportedText::FirstCharacters(ImportedText::Clean(*entry.value), ImportedText::MaxTypedLength);
            if (variable != *entry.value)
                NoteChanged(1, what);
        }
        Preferences::SaveMostRecentWebSurvey(key, variable);
    };
    take(header.name, VisitorName, "VisitorName", "the visitor's name");
    take(header.email, VisitorEmail, "VisitorEmail", "the visitor's e-mail address");
    take(header.company, PV::ProspectName, "ProspectName", "the company name");
    return ReadWebSurveyAnswers();
}

bool ReadWebSurveyAnswers()
{
    std::optional<std::string> text = std::exchange(DataText, std::nullopt);
    if (!text)
        text = ReadText(WebSurveyDataFileName, SurveyFile::Data);
    if (!text)
        return false;

    std::vector<std::string> items(PV::ProfileRows);
    for (int row = 1; row <= PV::LastProfileRow; ++row)
        if (PV::Qendraarray(row, 0).isText())
            items[static_cast<std::size_t>(row)] = PV::Qendraarray(row, 0).text();
    const WebSurveyFields::Answers answers =
        WebSurveyFields::ReadAnswers(WebSurveyFields::Split(*text, WebSurveyFields::LastAnswerField + 1), items);
    text.reset();
    // The ticks found before a failure stay.
    for (const WebSurveyFields::Tick& tick : answers.ticks)
        PV::Qendraarray(tick.row, tick.column) = Variant(PV::Tick);
    if (answers.failed) {
        FailedAnswers(answers.failedField);
        return false;
    }
    if (answers.answersWithNul > 0) {
        // An answer may be long: its start names it well enough.
        const std::string start = ImportedText::FirstCharacters(answers.firstWithNul, 80);
        NoteChanged(answers.answersWithNul, "the answer \"" + start +
                                                (start.size() < answers.firstWithNul.size() ? "..." : "") + "\"");
    }
    RefreshCount();
    return true;
}

}  // namespace WebSurveyImportStuff
