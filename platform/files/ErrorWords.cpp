/*
 * Turns error numbers and the reader's failure kinds into text. Both SystemError forms end in
 * SystemWords, except for the two kinds that have no system number. FileErrorReason and
 * ReadRefusal choose plainer wording for the user and fall back on SystemWords for numbers they do
 * not list.
 */
#include "platform/files/ErrorWords.h"

#include <cerrno>
#include <cstring>

namespace Files {
namespace {

// Why a name that is there is no file to read, or an error's own text.
std::string ReadReason(int number)
{
    switch (number) {
    case EACCES:
    case EPERM: return "this user is not allowed to read it";
    case ELOOP: return "it is a link that leads round in a circle";
    default: return SystemWords(number);
    }
}

}  // namespace

std::string SystemWords(int number)
{
    // Copied into a string at once, since a later strerror call may overwrite the text it
    // returned.
    return std::strerror(number);
}

IoError SystemError(int number)
{
    return {number, SystemWords(number)};
}

IoError SystemError(const ReadFailure& failure)
{
    using Kind = ReadFailure::Kind;
    switch (failure.kind) {
    case Kind::LinkToNothing: return SystemError(ENOENT);
    case Kind::Folder: return SystemError(EISDIR);
    case Kind::NotOrdinary: return SystemError(EINVAL);
    case Kind::Shorter: return {0, "the file became shorter while it was read"};
    case Kind::TooLarge: return {0, "the file is too large"};
    // Kinds that come from a failed system call carry its number, such as EACCES for a refused
    // opening.
    default: return SystemError(failure.number);
    }
}

std::string FileErrorReason(int number)
{
    switch (number) {
    case EACCES:
    case EPERM: return "Access to the folder is denied.";
    case EROFS: return "The folder is read-only.";
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EFBIG: return "The file is larger than the disk or this user account allows.";
    case ENOENT:
    case ENOTDIR: return "The folder does not exist.";
    case EISDIR: return "A folder of that name is in the way.";
    default: return SystemWords(number);
    }
}

// A folder at "data" gives: The file "data" is there but cannot be read: it is a folder, not a
// file.
std::string ReadRefusal(const std::string& path, const ReadFailure& failure)
{
    using Kind = ReadFailure::Kind;
    const std::string file = "The file \"" + path + "\"";
    std::string reason;
    switch (failure.kind) {
    // This kind and the next return early: the closing sentence says the file is there, which is
    // false for the first and unknown for the second.
    case Kind::NotThere: return file + " was not found.";
    case Kind::NotExamined: return file + " cannot be read: " + ReadReason(failure.number) + ".";
    case Kind::LinkToNothing: reason = "it is a link to a file that does not exist"; break;
    case Kind::Folder: reason = "it is a folder, not a file"; break;
    case Kind::NotOrdinary: reason = "it is not an ordinary file (it may be a pipe or a device)"; break;
    case Kind::Shorter: reason = "it became shorter while it was read"; break;
    case Kind::TooLarge: reason = "it is too large"; break;
    case Kind::None:
    case Kind::NotOpened:
    case Kind::NotRead: reason = ReadReason(failure.number); break;
    }
    return file + " is there but cannot be read: " + reason + ".";
}

}  // namespace Files
