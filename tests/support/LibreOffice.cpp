/*
 * Runs soffice once over all the files, blocks until it ends, and turns a failure into a text for
 * the test to show.
 */
#include "support/LibreOffice.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace LibreOffice {

std::string Convert(const std::vector<std::string>& files, const std::string& to, const std::string& outFolder,
                    const std::string& profileFolder)
{
    const QString office = QStandardPaths::findExecutable("soffice");
    if (office.isEmpty())
        return "LibreOffice (soffice) is not installed; scripts/packages.sh installs libreoffice-calc-nogui";
    QStringList arguments{"-env:UserInstallation=file://" + QString::fromStdString(profileFolder), "--headless",
                          "--convert-to", QString::fromStdString(to), "--outdir",
                          QString::fromStdString(outFolder)};
    for (const std::string& file : files)
        arguments << QString::fromStdString(file);
    QProcess convert;
    convert.setProcessChannelMode(QProcess::MergedChannels);
    convert.start(office, arguments);
    // Allows five minutes. After the kill a second wait collects the process, so that `convert` is
    // not destroyed while it still runs.
    if (!convert.waitForFinished(300000)) {
        convert.kill();
        convert.waitForFinished();
        return "LibreOffice did not finish";
    }
    // The exit code means something only after a normal exit, so a crash is tested first. With the
    // channels merged, readAll also holds the error output.
    if (convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0)
        return "LibreOffice failed: " + convert.readAll().toStdString();
    return {};
}

}  // namespace LibreOffice
