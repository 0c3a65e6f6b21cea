#pragma once

#include <string>

// The one wording of why a file could not be read or written: the system's
// own words for an error number, the words a save's failure shows the user,
// and the words the workbook readers give for a file they cannot read.
namespace Files {

// Why a read or write failed: the system's error number (0 where none
// applies, as for a file too large to be read) and its words.
struct IoError {
    int number = 0;
    std::string text;
};

// Why the plain-file reader could not read a file, as it found it.
struct ReadFailure {
    enum class Kind {
        None,
        NotThere,       // nothing can be found at the name (ENOENT, ENOTDIR)
        NotExamined,    // the name cannot be looked at (no right to its folder)
        LinkToNothing,  // a link to a file that does not exist
        Folder,
        NotOrdinary,    // a pipe, a device, a socket
        NotOpened,      // there, but the system refused to open it
        NotRead,        // opened, but the system refused to read it
        Shorter,        // it became shorter while it was read
        TooLarge,       // larger than the caller reads
    };
    Kind kind = Kind::None;
    int number = 0;  // the system's error number where it gave one
};

// The system's own words for an error number.
std::string SystemWords(int number);
// The error number with the system's words.
IoError SystemError(int number);
// A read failure as a read of a text file tells it: the system's words, a
// folder as EISDIR and any other file that is not ordinary as EINVAL; a file
// too large to be read has number 0.
IoError SystemError(const ReadFailure& failure);

// A save's failure in the user's words ("The disk is full.").
std::string FileErrorReason(int number);

// The workbook readers' message for a file at `path` they cannot read:
// missing ("The file \"...\" was not found."), or there but not readable,
// and why.
std::string ReadRefusal(const std::string& path, const ReadFailure& failure);

}  // namespace Files
