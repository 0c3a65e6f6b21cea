#include "platform/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Settings {
namespace {

std::string& FolderStore()
{
    static std::string folder;
    return folder;
}

QString FileFor(const std::string& application)
{
    // An application key is a plain name; anything that could leave the
    // folder is replaced.
    QString name = QString::fromStdString(application);
    for (QChar& c : name)
        if (c == '/' || c == '\\' || c == ':')
            c = '_';
    if (name.isEmpty() || name == "." || name == "..")
        name = "_";
    return QDir(QString::fromStdString(ConfigFolder())).filePath(name + ".ini");
}

QString KeyFor(const std::string& section, const std::string& key)
{
    return QString::fromStdString(section) + "/" + QString::fromStdString(key);
}

}  // namespace

void SetConfigFolder(const std::string& folder)
{
    FolderStore() = folder;
}

std::string ConfigFolder()
{
    if (!FolderStore().empty())
        return FolderStore();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
}

std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& defaultValue)
{
    QSettings store(FileFor(application), QSettings::IniFormat);
    const QVariant value = store.value(KeyFor(section, key));
    if (!value.isValid())
        return defaultValue;
    return value.toString().toStdString();
}

bool SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                 const std::string& value)
{
    QDir().mkpath(QString::fromStdString(ConfigFolder()));
    QSettings store(FileFor(application), QSettings::IniFormat);
    store.setValue(KeyFor(section, key), QString::fromStdString(value));
    store.sync();
    return store.status() == QSettings::NoError;
}

}  // namespace Settings
