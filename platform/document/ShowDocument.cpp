/*
 * Saves a document into a fresh temporary folder and asks the desktop to open it, telling the user
 * by message box when either step fails.
 */
#include "platform/document/ShowDocument.h"

#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/files/TemporaryFolder.h"

#include <filesystem>

namespace Word {

std::string ShowToUser(const Document& document, const std::string& fileName)
{
    const std::string folder = Files::FreshTemporaryFolder();
    // Without a fresh folder, the base only gives the message a path to show; nothing is saved
    // there.
    const std::string base = folder.empty() ? Files::TemporaryFolderBase() : folder;
    const std::string path = (std::filesystem::path(base) / fileName).string();
    std::string reason = "No temporary folder could be made.";
    if (folder.empty() || !document.SaveAs(path, reason)) {
        Dialogs::MsgBox("The document could not be saved as\r" + path + "\r\r" + reason, Dialogs::vbExclamation);
        return {};
    }
    if (!Shell::Open(path))
        Dialogs::MsgBox("The document could not be opened automatically. It was saved in a temporary folder:\r" + path,
                        Dialogs::vbInformation);
    return path;
}

}  // namespace Word
