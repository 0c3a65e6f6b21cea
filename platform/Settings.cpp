#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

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

// Whether the file on disk holds the value: read from a fresh copy, since
// the store answers a file it has open from what it was given.
bool FileHolds(const QString& file, const QString& name, const QString& value)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile copy(QFileInfo(file).absolutePath() + "/.settings-check-XXXXXX.ini");
    if (!copy.open() || copy.write(source.readAll()) < 0)
        return false;
    copy.close();
    const QSettings check(copy.fileName(), QSettings::IniFormat);
    return check.value(name).toString() == value;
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
    const QString file = FileFor(application);
    const QString name = KeyFor(section, key);
    const QString text = QString::fromStdString(value);
    QSettings::Status status = QSettings::NoError;
    {
        QSettings store(file, QSettings::IniFormat);
        // The value the file already holds is not written again: the start
        // stores a preference that rarely changes, and a write replaces the
        // whole file.
        if (store.status() == QSettings::NoError && store.contains(name) && store.value(name).toString() == text)
            return true;
        store.setValue(name, text);
        store.sync();
        status = store.status();
    }
    if (status != QSettings::FormatError)
        return status == QSettings::NoError;
    // A line the store could not read is reported before the write and hides
    // whether the write itself failed: the file tells.
    return FileHolds(file, name, text);
}

}  // namespace Settings
