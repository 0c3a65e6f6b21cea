#pragma once

// A folder on a FAT file system, as a desktop mounts a USB stick: a 64 MB
// image made by mkfs.vfat and mounted through fusefat, where every entry
// shows the mount's owner and mode 0755 whatever is asked, and no mode,
// link or pipe can be made. Where FUSE or the tools are missing there is
// no mount, and missing() says why, for the test to skip.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace TestDoubles {

class FatFolder {
public:
    // The image and the mount point go under `under`; `othersToo` lets every
    // user of the machine into the mount (as a stick mounted for another
    // user that everyone may write).
    explicit FatFolder(const std::string& under, bool othersToo = false)
    {
        const QString fusefat = QStandardPaths::findExecutable("fusefat");
        const QString mkfs = FindTool("mkfs.vfat");
        fusermount_ = QStandardPaths::findExecutable("fusermount");
        if (fusermount_.isEmpty())
            fusermount_ = QStandardPaths::findExecutable("fusermount3");
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            missing_ = "/dev/fuse is missing or closed to this user";
            return;
        }
        if (fusefat.isEmpty() || mkfs.isEmpty() || fusermount_.isEmpty()) {
            missing_ = "fusefat, mkfs.vfat or fusermount is not installed";
            return;
        }
        const std::string image = under + "/fat.img";
        path_ = under + "/stick";
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
        std::ofstream(image, std::ios::binary | std::ios::trunc).close();
        std::filesystem::resize_file(image, 64u << 20, ec);
        if (ec || Run(mkfs, {"-n", "STICK", QString::fromStdString(image)}) != 0) {
            missing_ = "no FAT image could be made";
            return;
        }
        fusefat_ = fusefat;
        options_ = {"-o", "rw+", "-o", "umask=022"};
        if (othersToo)
            options_ << "-o" << "allow_other";
        options_ << QString::fromStdString(image) << QString::fromStdString(path_);
        if (!Mount()) {
            missing_ = "fusefat could not mount the image";
            return;
        }
    }

    // Takes the stick out and puts it back in, as a user does between two
    // runs of the program: the system knows none of its files any more.
    bool Remount()
    {
        if (mounted_ && Run(fusermount_, {"-u", QString::fromStdString(path_)}) == 0)
            mounted_ = false;
        return !mounted_ && Mount();
    }

    ~FatFolder()
    {
        if (mounted_)
            Run(fusermount_, {"-u", QString::fromStdString(path_)});
    }
    FatFolder(const FatFolder&) = delete;
    FatFolder& operator=(const FatFolder&) = delete;

    // Why there is no mount; empty when the folder is on the FAT image.
    const std::string& missing() const { return missing_; }
    const std::string& path() const { return path_; }

private:
    bool Mount()
    {
        mounted_ = Run(fusefat_, options_) == 0;
        return mounted_;
    }

    static QString FindTool(const QString& name)
    {
        const QString found = QStandardPaths::findExecutable(name);
        return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : found;
    }

    static int Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString fusefat_;
    QString fusermount_;
    QStringList options_;
    std::string path_;
    std::string missing_;
    bool mounted_ = false;
};

}  // namespace TestDoubles
