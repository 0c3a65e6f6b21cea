#include "platform/Shell.h"

#include "platform/PlainSpawnAttributes.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <cerrno>
#include <filesystem>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

// Paths here are bytes from end to end: a folder name that is not valid
// UTF-8 cannot pass through the toolkit's text, so a local file goes to the
// desktop as a percent-encoded address and a program is started by its
// byte path.
namespace Shell {
namespace {

namespace fs = std::filesystem;

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The address's scheme in small letters; empty for a plain path. A single
// letter is a drive, as in "C:/folder", so also a plain path.
std::string SchemeOf(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 2 || !IsLetter(text[0]))
        return {};
    std::string scheme;
    for (const char c : text.substr(0, colon)) {
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

// The local file a file: address names, as bytes; empty when it names none.
std::string LocalFileOf(const QUrl& url)
{
    if (!url.isValid() || !url.isLocalFile())
        return {};
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

QUrl DesktopUrl(const std::string& target)
{
    const std::string text(Trimmed(target));
    const std::string scheme = SchemeOf(text);
    if (scheme.empty()) {
        std::error_code ec;
        const fs::path absolute = fs::absolute(target, ec);
        const std::string path = ec ? target : absolute.lexically_normal().string();
        return QUrl::fromEncoded(QByteArray::fromStdString(FileAddress(path)), QUrl::StrictMode);
    }
    return QUrl(QString::fromStdString(text));
}

// Reaps a started program when it ends, so that none is left as a zombie
// while this one runs on.
void ReapWhenEnded(pid_t pid)
{
    try {
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // no thread to spare: it is reaped when this program ends
    }
}

class DesktopBackend : public Backend {
public:
    bool open(const std::string& target) override { return QDesktopServices::openUrl(DesktopUrl(target)); }

    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingFolder) override
    {
        // A relative path names the program from here, not from the folder
        // it starts in.
        std::string file = program;
        if (file.find('/') != std::string::npos && file.front() != '/') {
            std::error_code ec;
            const fs::path absolute = fs::absolute(file, ec);
            if (!ec)
                file = absolute.string();
        }
        std::vector<std::string> words{file};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!workingFolder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
        // Only the standard streams: no lock or file of this program goes
        // with it.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        // In a session of its own, as the desktop starts a program.
        const PlainSpawnAttributes attributes(POSIX_SPAWN_SETSID);
        pid_t pid = -1;
        const int error = ::posix_spawnp(&pid, file.c_str(), &actions, attributes.get(), argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            return false;
        ReapWhenEnded(pid);
        return true;
    }
};

Backend*& Current()
{
    static Backend* backend = nullptr;
    return backend;
}

Backend& Active()
{
    static DesktopBackend desktop;
    return Current() ? *Current() : desktop;
}

}  // namespace

void SetBackend(Backend* backend)
{
    Current() = backend;
}

std::string FileAddress(const std::string& path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : path) {
        const auto b = static_cast<unsigned char>(c);
        if (IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            address += c;
        } else {
            address += '%';
            address += hex[b >> 4];
            address += hex[b & 15];
        }
    }
    return address;
}

std::string DesktopAddress(const std::string& target)
{
    return DesktopUrl(target).toEncoded().toStdString();
}

bool IsOpenable(const std::string& target)
{
    const std::string text(Trimmed(target));
    if (text.empty())
        return false;
    const std::string scheme = SchemeOf(text);
    if (scheme.empty())
        return Exists(target);
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (scheme == "http" || scheme == "https")
        return url.isValid() && !url.host().isEmpty();
    if (scheme == "file")
        return Exists(LocalFileOf(url));
    return false;
}

bool Open(const std::string& target)
{
    if (!IsOpenable(target))
        return false;
    return Active().open(target);
}

bool Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& workingFolder)
{
    if (program.empty())
        return false;
    return Active().start(program, arguments, workingFolder);
}

}  // namespace Shell
