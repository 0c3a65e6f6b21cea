/*
 * Picks at construction between writing straight into the ReplacementFile and staging elsewhere
 * first; an empty staged_ marks the direct way, and path() and commit() both go by it.
 */
#include "platform/files/TemporaryBeside.h"

#include "platform/files/ErrorWords.h"
#include "platform/files/PlainFile.h"

#include <filesystem>

namespace Files {

TemporaryBeside::TemporaryBeside(const std::string& target) : file_(target)
{
    if (!file_.ok() || !file_.onStickOrShare())
        return;
    const std::string base = TemporaryFolderBase();
    if (base.empty())
        return;  // then written in place, as elsewhere
    auto stage = std::make_unique<TemporaryFolder>(base + "/hrprofile-stage-XXXXXX");
    if (!stage->isValid())
        return;
    staged_ = stage->path() + "/" + std::filesystem::path(target).filename().string();
    // The move keeps the staging folder alive until this object goes; left in the local, it would
    // be removed on return.
    stage_ = std::move(stage);
}

std::string TemporaryBeside::reason() const
{
    if (!failure_.empty())
        return failure_;
    return file_.error() != 0 ? FileErrorReason(file_.error()) : file_.reason();
}

bool TemporaryBeside::commit()
{
    if (staged_.empty())
        return file_.commit();
    std::string bytes;
    IoError error;
    if (!ReadBytes(staged_, bytes, error, std::string::npos)) {
        failure_ = error.number != 0 ? FileErrorReason(error.number) : error.text;
        return false;
    }
    // A failed write skips the rename, and reason() then takes the cause from file_, failure_
    // being empty.
    return file_.write(bytes) && file_.commit();
}

}  // namespace Files
