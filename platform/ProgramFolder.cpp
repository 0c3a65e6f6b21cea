#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
std::string& Override()
{
    static std::string folder;
    return folder;
}
}  // namespace

std::string ProgramFolder()
{
    if (!Override().empty())
        return Override();
    return QDir::cleanPath(QCoreApplication::applicationDirPath()).toStdString();
}

std::string ProgramFile()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

void SetProgramFolder(const std::string& folder)
{
    Override() = folder;
}
