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

// Starts a program file as a new process with an argument list (never
// through a command shell).
bool Start(const std::string& program, const std::vector<std::string>& arguments = {},
           const std::string& workingFolder = {});

}  // namespace Shell
