#pragma once

#include <string>
#include <vector>

// Leaving the program: opening an address or a document with the desktop's
// program for it, and starting another program.
namespace Shell {

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool open(const std::string& target) = 0;
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) = 0;
};

void SetBackend(Backend* backend);  // nullptr: the desktop

// Opens an http or https address, or an existing local file or folder (given
// as a path or a file: address). Anything else is refused and opens nothing.
bool Open(const std::string& target);

// Whether Open would pass the target on.
bool IsOpenable(const std::string& target);

// The file: address of a local path given as bytes: every byte but the
// unreserved characters and "/" percent-encoded, so that a name that is
// not valid UTF-8 reaches the desktop as it is.
std::string FileAddress(const std::string& path);

// The address the desktop receives for a target of Open (a path made
// absolute and turned into its file: address).
std::string DesktopAddress(const std::string& target);

// Starts a program file as a new process with an argument list (never
// through a command shell), in the working folder when one is given; the
// program and the folder are byte paths. False when it cannot start.
bool Start(const std::string& program, const std::vector<std::string>& arguments = {},
           const std::string& workingFolder = {});

}  // namespace Shell
