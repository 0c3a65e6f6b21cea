#include "core/ClientDataFile.h"

#include "core/Preferences.h"
#include "core/PublicVariables.h"
#include "platform/AsciiCase.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "platform/files/CopyToNewFile.h"
#include "platform/files/ErrorWords.h"
#include "platform/files/FileStamp.h"
#include "platform/files/LinkedFile.h"
#include "platform/files/SaveLock.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cfloat>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

namespace ClientDataFile {
namespace {

using PublicVariables::Qendraarray;
using PublicVariables::QendraarrayFromFile;

constexpr int LastRow = PublicVariables::LastProfileRow;
constexpr int LastColumn = PublicVariables::ProfileColumns - 1;
constexpr int FieldsPerRow = LastColumn + 1;
// Rows 0 to 589 are read; the last line (row 590) never is.
constexpr int RowsRead = LastRow;
// The kept-in-list mark travels with the answers.
constexpr int MarkColumn = 11;

bool g_rejected = false;
bool g_keptAside = false;
std::string g_keptAs;
// The file the load read or the last save wrote; unknown before either.
bool g_stampKnown = false;
Files::FileStamp g_stamp;
// Another file found there last, and one the user agreed to replace.
Files::FileStamp g_found;
std::optional<Files::FileStamp> g_agreed;

// ---------------------------------------------------------------------------
// Writing

void AppendField(std::string& out, const Variant& cell)
{
    switch (cell.kind()) {
    case Variant::Kind::Empty: return;
    case Variant::Kind::Text:
        out += '"';
        for (const char ch : cell.text())
            out += ch == '"' ? '\'' : ch;  // the format cannot carry a quote
        out += '"';
        return;
    case Variant::Kind::Integer: out += cell.toString(); return;
    case Variant::Kind::Double: {
        // The file has no form for infinity or "not a number": such a cell
        // is written as nothing rather than as a word that reads back as text.
        if (!std::isfinite(cell.toNumber()))
            return;
        // The shortest digits that read back as the same value.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, cell.toNumber());
        out.append(buffer, result.ptr);
        return;
    }
    case Variant::Kind::Boolean: out += cell.toNumber() != 0 ? "#TRUE#" : "#FALSE#"; return;
    }
}

// ---------------------------------------------------------------------------
// Reading

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsLineEnd(char ch)
{
    return ch == '\r' || ch == '\n';
}

bool IsWholeNumber(std::string_view token)
{
    std::size_t i = token[0] == '+' || token[0] == '-' ? 1 : 0;
    if (i == token.size())
        return false;
    for (; i < token.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(token[i])))
            return false;
    return true;
}

bool SameWord(std::string_view token, std::string_view word)
{
    if (token.size() != word.size())
        return false;
    for (std::size_t i = 0; i < token.size(); ++i)
        if (AsciiCase::Upper(token[i]) != word[i])
            return false;
    return true;
}

// An unquoted field: nothing, a Boolean, a number, or (never written by the
// program, but taken as the old files' readers did) a bare text.
Variant TokenValue(std::string_view token)
{
    if (token.empty() || SameWord(token, "#NULL#"))
        return {};
    if (SameWord(token, "#TRUE#"))
        return Variant(true);
    if (SameWord(token, "#FALSE#"))
        return Variant(false);
    if (const auto number = Numbers::ParseNumber(token)) {
        if (IsWholeNumber(token) && *number >= INT16_MIN && *number <= INT16_MAX)
            return Variant(static_cast<int16_t>(*number));
        return Variant(*number);
    }
    return Variant(std::string(token));
}

// Reads the field at `at` (blanks around it skipped). False when it cannot be
// read: an unclosed quote, or a quote inside an unquoted field.
bool ReadField(std::string_view text, std::size_t& at, Variant& field)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (at < text.size() && text[at] == '"') {
        const std::size_t close = text.find('"', at + 1);
        if (close == std::string_view::npos)
            return false;
        field = Variant(std::string(text.substr(at + 1, close - at - 1)));
        at = close + 1;
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        return true;
    }
    const std::size_t start = at;
    while (at < text.size() && text[at] != ',' && !IsLineEnd(text[at])) {
        if (text[at] == '"')
            return false;
        ++at;
    }
    std::size_t end = at;
    while (end > start && IsBlank(text[end - 1]))
        --end;
    field = TokenValue(text.substr(start, end - start));
    return true;
}

// Reads one line of exactly 51 fields into a row, and its line end (CR LF,
// LF or CR; the end of the text ends the last line too).
bool ReadRow(std::string_view text, std::size_t& at, Profile& into, int row)
{
    if (at >= text.size())
        return false;  // the file ends early
    int column = 0;
    for (;;) {
        if (column == FieldsPerRow || !ReadField(text, at, into(row, column)))
            return false;
        ++column;
        if (at == text.size())
            break;
        const char next = text[at++];
        if (next == ',')
            continue;
        if (next == '\r' && at < text.size() && text[at] == '\n')
            ++at;
        if (!IsLineEnd(next))
            return false;  // something after a closing quote
        break;
    }
    return column == FieldsPerRow;
}

void ClearRows(Profile& profile, int firstRow)
{
    for (int row = firstRow; row <= LastRow; ++row)
        for (int column = 0; column <= LastColumn; ++column)
            profile(row, column) = Variant();
}

// The conversions of the company record; nothing when the cell cannot be
// converted. Any non-zero number is true, as a check box's 1 is.
std::optional<bool> AsBoolean(const Variant& cell)
{
    if (cell.isEmpty())
        return false;
    if (cell.isText())
        return Preferences::ParseBoolean(cell.text());
    return cell.toNumber() != 0;
}

std::optional<float> AsSingle(const Variant& cell)
{
    const std::optional<double> number = cell.asNumber();
    if (!number || !std::isfinite(*number) || std::fabs(*number) > FLT_MAX)
        return std::nullopt;
    return static_cast<float>(*number);
}

void TakeCompanyRecord()
{
    using namespace PublicVariables;
    if (const auto value = AsBoolean(Qendraarray(0, 28)))
        HRListModified = *value;
    if (const auto value = AsBoolean(Qendraarray(0, 29)))
        UnionNow = *value;
    if (const auto value = AsBoolean(Qendraarray(0, 30)))
        GovContractor = *value;
    if (const auto value = AsSingle(Qendraarray(0, 7)))
        NmbrOfEmployees = *value;
}

void ShowCorruptFileMessage(const std::string& fileName)
{
    const std::string& product = PublicVariables::ProductLongName;
    Dialogs::MsgBox("Your most recently saved " + product + " data file (" + fileName + ") is corrupt.\r" +
                        "A \"clean\" data file has been opened instead.",
                    Dialogs::vbOKOnly + Dialogs::vbCritical, product);
}

// A file that is there but cannot be read (no right to, a device error) is
// not corrupt: the message says what stands in the way, and that saving
// would replace it.
void ShowUnreadableFileMessage(const std::string& fileName, const Files::IoError& error)
{
    const std::string& product = PublicVariables::ProductLongName;
    const bool denied = error.number == EACCES || error.number == EPERM;
    Dialogs::MsgBox("Your most recently saved " + product + " data file (" + fileName + ") cannot be read (" +
                        error.text + ").\r" +
                        (denied ? "Your user account may not open it: ask whoever manages this computer to give "
                                  "you the right to read it, then start the program again."
                                : "Try again once the disk or folder is available, then start the program again.") +
                        "\r\rA \"clean\" data file has been opened instead.",
                    Dialogs::vbOKOnly + Dialogs::vbCritical, product);
}

// A file over the size limit is not read: it is too large to be a data
// file, which is no corruption of its lines.
void ShowTooLargeFileMessage(const std::string& fileName, std::size_t limit)
{
    const std::string& product = PublicVariables::ProductLongName;
    Dialogs::MsgBox("Your most recently saved " + product + " data file (" + fileName +
                        ") is too large to be a data file (more than " + std::to_string(limit >> 20) +
                        " MB), so it was not read.\r" + "A \"clean\" data file has been opened instead.",
                    Dialogs::vbOKOnly + Dialogs::vbCritical, product);
}

void ShowMismatchMessage(const std::string& fileName)
{
    const std::string& product = PublicVariables::ProductLongName;
    Dialogs::MsgBox("The HR Items in the " + product + " data file (" + fileName +
                        ") that was opened does not match the main application's list.\r\r"
                        "This is probably due to an update you received to your main program list since the data "
                        "file was created (or the file might be otherwise corrupted).\r\r"
                        "A \"clean\" data file has been opened instead.",
                    Dialogs::vbOKOnly + Dialogs::vbCritical, product);
}

bool ItemTextsMatch()
{
    for (int row = 1; row <= LastRow; ++row)
        if (QendraarrayFromFile(row, 0) != Qendraarray(row, 0))
            return false;
    return true;
}

template <class Action>
void ForEachAnswerCell(int firstRow, Action action)
{
    for (int row = firstRow; row <= LastRow; ++row) {
        for (int column = 1; column <= 6; ++column)
            action(row, column);
        action(row, MarkColumn);
    }
}

}  // namespace

std::string DataFilePath(const std::string& folder, bool salesEdition)
{
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + (salesEdition ? SalesFileName : AssessmentFileName);
}

void SetProfileDataFile()
{
    PublicVariables::ProfileDataFile = DataFilePath(ProgramFolder(), PublicVariables::IsSalesEdition);
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FirstCharacterItCannotHold(std::string_view text)
{
    const std::string outside = TextFile::FirstCharacterOutsideCodePage(text);
    const std::size_t quote = text.find('"');
    if (quote != std::string_view::npos && (outside.empty() || quote < text.find(outside)))
        return "\"";
    return outside;
}

std::string WithoutCharactersItCannotHold(std::string_view text)
{
    std::string kept = TextFile::WithoutCharactersOutsideCodePage(text);
    kept.erase(std::remove(kept.begin(), kept.end(), '"'), kept.end());
    return kept;
}

std::string CannotHoldMessage(const std::string& character)
{
    return "The character \"" + character +
           "\" cannot be saved in the profile's data file, so it cannot be used here.  Please retype the text "
           "without it.";
}

namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Calls visit(bytes, character) for each character of a UTF-8 text.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i++;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
        const std::string_view bytes = text.substr(start, i - start);
        visit(bytes, TextFile::CodePoints(bytes).front());
    }
}

}  // namespace

std::string FirstCharacterRefusedInName(std::string_view name)
{
    const std::string cannot = FirstCharacterItCannotHold(name);
    const std::string_view before = cannot.empty() ? name : name.substr(0, name.find(cannot));
    std::string control;
    ForEachCharacter(before, [&control](std::string_view bytes, char32_t c) {
        if (control.empty() && IsControl(c))
            control = bytes;
    });
    return control.empty() ? cannot : control;
}

std::string WithoutCharactersRefusedInName(std::string_view name)
{
    std::string kept;
    ForEachCharacter(WithoutCharactersItCannotHold(name), [&kept](std::string_view bytes, char32_t c) {
        if (!IsControl(c))
            kept += bytes;
    });
    return kept;
}

namespace {

// "control character (such as a tab or a line break; here U+0009)", since
// one shows as nothing; empty for any other character.
std::string ControlCharacterWords(const std::string& character)
{
    const std::u32string c = TextFile::CodePoints(character);
    if (c.size() != 1 || !IsControl(c[0]))
        return {};
    char code[8];
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c[0]));
    return std::string("control character (such as a tab or a line break; here U+") + code + ")";
}

// A client's name in a file written before the name box refused control
// characters can hold one. Nobody is typing it, so no box asks to retype
// it: the load says so once and leaves the character out, so that the
// screens, the workbooks and the next save have the name without it.
void TakeClientNameWithoutRefusedCharacters(const std::string& fileName)
{
    const Variant& name = Qendraarray(0, 6);
    if (!name.isText())
        return;
    const std::string refused = FirstCharacterRefusedInName(name.text());
    if (refused.empty())
        return;
    const std::string control = ControlCharacterWords(refused);
    const std::string kept = WithoutCharactersRefusedInName(name.text());
    const std::string& product = PublicVariables::ProductLongName;
    Dialogs::MsgBox("The client's name in the " + product + " data file (" + fileName + ") holds " +
                        (control.empty() ? "the character \"" + refused + "\"" : "a " + control) +
                        ", which a client's name cannot hold.  It is left out: the screens and the workbooks "
                        "show the name as \"" +
                        kept + "\".",
                    Dialogs::vbOKOnly + Dialogs::vbExclamation, product);
    Qendraarray(0, 6) = Variant(kept);
}

}  // namespace

std::string RefusedInNameMessage(const std::string& character)
{
    const std::string control = ControlCharacterWords(character);
    if (!control.empty())
        return "A " + control + " cannot be used in the client's name.  Please retype the name without it.";
    return CannotHoldMessage(character);
}

std::string FormatProfile(const Profile& profile)
{
    std::string out;
    out.reserve(128 * 1024);
    for (int row = 0; row <= LastRow; ++row) {
        for (int column = 0; column <= LastColumn; ++column) {
            if (column > 0)
                out += ',';
            AppendField(out, profile(row, column));
        }
        out += "\r\n";
    }
    return out;
}

ParseResult ParseProfile(std::string_view text, Profile& into)
{
    ParseResult result;
    std::size_t at = 0;
    while (result.rowsRead < RowsRead && ReadRow(text, at, into, result.rowsRead))
        ++result.rowsRead;
    result.complete = result.rowsRead == RowsRead;
    ClearRows(into, result.rowsRead);
    return result;
}

bool RestoreProfile(const std::string* fileText)
{
    const std::string fileName = FileNameOf(PublicVariables::ProfileDataFile);

    bool cleanStart = false;
    bool readable = false;
    try {
        readable = fileText && ParseProfile(*fileText, QendraarrayFromFile).complete;
        if (!fileText)
            ClearRows(QendraarrayFromFile, 0);
    } catch (const std::exception&) {
        ClearRows(QendraarrayFromFile, 0);
    }
    if (!readable) {
        cleanStart = true;
        ShowCorruptFileMessage(fileName);
    }
    PublicVariables::ErrorStage = 2;

    // The item texts tell whether the file was written over this catalogue;
    // whatever was read of a corrupt file is checked too.
    if (!ItemTextsMatch()) {
        cleanStart = true;
        ShowMismatchMessage(fileName);
    }

    if (cleanStart) {
        ForEachAnswerCell(1, [](int row, int column) { Qendraarray(row, column) = Variant(); });
    } else {
        ForEachAnswerCell(0, [](int row, int column) { Qendraarray(row, column) = QendraarrayFromFile(row, column); });
        for (int column = 7; column <= LastColumn; ++column)
            Qendraarray(0, column) = QendraarrayFromFile(0, column);
        TakeClientNameWithoutRefusedCharacters(fileName);
    }
    TakeCompanyRecord();
    g_rejected = cleanStart;
    return cleanStart;
}

bool ReadProfile(bool& cleanStart)
{
    const std::string& path = PublicVariables::ProfileDataFile;
    g_stampKnown = true;
    g_stamp = Files::StampOf(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::string text;
    Files::IoError error;
    constexpr std::size_t limit = 64u << 20;
    const bool read = TextFile::Read(path, text, error, limit, &g_stamp);
    if (!read) {
        // Nothing was read, so there is nothing to compare with the catalogue.
        // Without an error number the size stopped the reading.
        if (error.number != 0)
            ShowUnreadableFileMessage(FileNameOf(path), error);
        else
            ShowTooLargeFileMessage(FileNameOf(path), limit);
        ClearRows(QendraarrayFromFile, 0);
        PublicVariables::ErrorStage = 2;
        ForEachAnswerCell(1, [](int row, int column) { Qendraarray(row, column) = Variant(); });
        TakeCompanyRecord();
        g_rejected = true;
        cleanStart = true;
        return true;
    }
    cleanStart = RestoreProfile(&text);
    return true;
}

namespace {

// The program's folder has gone (renamed, removed, its stick pulled): the
// file's name leads elsewhere or nowhere now.
bool FolderGone(const std::string& path)
{
    return InProgramFolder(path) && !ProgramFolderIsThere();
}

}  // namespace

bool ChangedOnDisk()
{
    // A folder that has gone tells nothing of another copy; the write says
    // why nothing can be saved.
    if (!g_stampKnown || FolderGone(PublicVariables::ProfileDataFile))
        return false;
    bool known = false;
    const Files::FileStamp now = Files::StampOf(PublicVariables::ProfileDataFile, &known);
    // A folder that cannot be looked into tells nothing; the write says why.
    if (!known || now == g_stamp)
        return false;
    g_found = now;
    return true;
}

void AgreeToReplaceFileOnDisk()
{
    g_agreed = g_found;
}

bool FileRejectedAtLoad()
{
    return g_rejected;
}

namespace {

// What the user can do about a failed write, by its cause.
std::string AdviceFor(int errorNumber, const std::string& path)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "Free some disk space, then exit again.";
    case EACCES:
    case EPERM:
    case EROFS:
        return "Make the folder writable (or ask whoever manages this computer to), then exit again.";
    case EISDIR:
        return "A folder named " + FileNameOf(path) + " stands where the file goes: rename or move that folder, "
               "then exit again.";
    case ENOENT:
    case ENOTDIR: return "The program's folder is no longer there: put it back, then exit again.";
    default: return "Check the disk and the folder, then exit again.";
    }
}

// What the user can do about a file kept as a link that could not be
// saved where the link leads.
std::string AdviceForLinked(int errorNumber, const std::string& target)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return "The folder the link leads to is not there (a stick or a share that is not connected?): connect "
               "it, or put the file itself in the link's place, then exit again.";
    case EACCES:
    case EPERM:
    case EROFS:
        return "Make the folder " + std::filesystem::path(target).parent_path().string() +
               " writable (or ask whoever manages it to), then exit again.";
    default: return AdviceFor(errorNumber, target);
    }
}

}  // namespace

bool WriteProfile(std::string& error, std::string* advice, bool* changedOnDisk)
{
    const std::string& path = PublicVariables::ProfileDataFile;
    if (changedOnDisk)
        *changedOnDisk = false;
    // Before anything (the lock file, a rejected file's copy) is made there.
    if (FolderGone(path)) {
        error = Files::SystemWords(ENOENT);
        if (advice)
            *advice = AdviceFor(ENOENT, path);
        return false;
    }
    // A file kept as a link (to a synced or shared folder) is saved where
    // the link leads, and the link stays.
    Files::IoError linkFailure;
    const std::string target = Files::LinkedFile(path, linkFailure);
    if (target.empty()) {
        error = linkFailure.text;
        if (advice)
            *advice = linkFailure.number == EPERM
                          ? "Put the file itself in the link's place (or ask whoever made the link to), then exit "
                            "again."
                          : "Put the file itself in the link's place, then exit again.";
        return false;
    }
    // Held from the look at the file on disk to the rename.
    const SaveLock lock(target);
    if (lock.busy()) {
        error = "another copy of the program is saving it at this moment";
        if (advice)
            *advice = "Let that copy finish (or end it), then exit again.";
        return false;
    }
    const auto changedMeanwhile = [] { return ChangedOnDisk() && g_found != g_agreed; };
    if (changedOnDisk && changedMeanwhile()) {
        error = "another copy of the program saved it a moment ago";
        *changedOnDisk = true;
        return false;
    }
    if (g_rejected && !g_keptAside) {
        // The rejected file may be the client's only copy of the profile;
        // a copy kept by an earlier rejection stays too.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            Files::IoError copyError;
            std::string aside;
            bool kept = false;
            for (int n = 1; n <= 1000 && !kept; ++n) {
                aside = n == 1 ? path + RejectedSuffix : path + "." + std::to_string(n) + RejectedSuffix;
                kept = Files::CopyToNewFile(path, aside, copyError);
                if (!kept && copyError.number != EEXIST)
                    break;
            }
            if (!kept) {
                error = "the earlier file, which could not be used, could not be kept as " + FileNameOf(aside) +
                        ": " + copyError.text;
                if (advice)
                    *advice = copyError.number == EACCES || copyError.number == EPERM
                                  ? "Make the earlier file readable, or move it out of the folder, then exit again."
                                  : AdviceFor(copyError.number, aside);
                return false;
            }
            g_keptAs = FileNameOf(aside);
        }
        g_keptAside = true;
    }
    // Without the lock, or with one that does not keep out a copy working
    // through another mount of the folder (a share used from two computers,
    // one folder mounted twice), another copy can save between that look and
    // the rename: the file is looked at once more immediately before it.
    bool changedAtRename = false;
    std::function<bool()> mayReplace;
    if (changedOnDisk)
        mayReplace = [&] { return !(changedAtRename = changedMeanwhile()); };
    Files::IoError failure;
    Files::FileStamp written;
    if (!TextFile::WriteReplacing(target, FormatProfile(Qendraarray), failure, &written, mayReplace)) {
        if (changedAtRename) {
            error = "another copy of the program saved it a moment ago";
            *changedOnDisk = true;
            return false;
        }
        if (target == path) {
            error = failure.text;
            if (advice)
                *advice = AdviceFor(failure.number, path);
        } else {
            error = "it is a link to " + target + ", where the file could not be saved: " + failure.text;
            if (advice)
                *advice = AdviceForLinked(failure.number, target);
        }
        return false;
    }
    g_stampKnown = true;
    g_stamp = written;
    g_agreed.reset();
    return true;
}

std::string KeptAsideName()
{
    return g_keptAs;
}

}  // namespace ClientDataFile
