#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace Shell {
namespace {

class DesktopBackend : public Backend {
public:
    bool open(const std::string& target) override
    {
        const QString text = QString::fromStdString(target);
        QUrl url(text);
        if (url.scheme().isEmpty() || url.scheme().size() == 1)  // a plain path
            url = QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
        return QDesktopServices::openUrl(url);
    }

    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingFolder) override
    {
        QStringList args;
        for (const auto& a : arguments)
            args << QString::fromStdString(a);
        return QProcess::startDetached(QString::fromStdString(program), args, QString::fromStdString(workingFolder));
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

bool IsOpenable(const std::string& target)
{
    const QString text = QString::fromStdString(target).trimmed();
    if (text.isEmpty())
        return false;
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https")
        return url.isValid() && !url.host().isEmpty();
    if (scheme == "file")
        return url.isLocalFile() && QFileInfo::exists(url.toLocalFile());
    if (scheme.isEmpty() || scheme.size() == 1)
        return QFileInfo::exists(text);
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
