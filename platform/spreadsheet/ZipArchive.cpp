/*
 * Opens a zip archive held in memory with libzip and unpacks its entries by name. open() must
 * succeed first: it checks the declared sizes against the limits before anything is unpacked, and
 * fills the name index that names(), has() and read() work from. read() tests the size again, then
 * unpacks one entry whole into the caller's string. Archive, bytes, limits and index live together
 * in Impl.
 */
#include "platform/spreadsheet/ZipArchive.h"

#include <zip.h>

#include <map>

namespace Spreadsheet {

struct ZipReader::Impl {
    std::string bytes;  // the archive's bytes; the zip source reads them
    zip_t* archive = nullptr;
    ZipLimits limits;
    std::map<std::string, zip_uint64_t> index;

    // The destructor body runs before the members are destroyed, so the archive is discarded while
    // the bytes its source reads still exist.
    ~Impl()
    {
        if (archive)
            zip_discard(archive);
    }
};

ZipReader::ZipReader() : impl_(std::make_unique<Impl>()) {}

ZipReader::~ZipReader() = default;

bool ZipReader::open(std::string bytes, std::string& error, const ZipLimits& limits)
{
    // A fresh Impl drops an archive opened earlier together with its index, so one reader can open
    // several archives in turn.
    impl_ = std::make_unique<Impl>();
    // The bytes move into Impl before the source is created: the 0 passed below leaves the buffer
    // with us, and libzip reads it in place for as long as the archive is open.
    impl_->bytes = std::move(bytes);
    impl_->limits = limits;
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* source = zip_source_buffer_create(impl_->bytes.data(), impl_->bytes.size(), 0, &zerr);
    if (!source) {
        error = "The file could not be read.";
        zip_error_fini(&zerr);
        return false;
    }
    impl_->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!impl_->archive) {
        // libzip takes over the source only when opening succeeds, so on failure it is freed here.
        // The message is built before zip_error_fini, which releases the text behind
        // zip_error_strerror.
        zip_source_free(source);
        error = zip_error_code_zip(&zerr) == ZIP_ER_NOZIP ? "The file is not a zip archive."
                                                           : std::string("The archive is damaged (") +
                                                                 zip_error_strerror(&zerr) + ").";
        zip_error_fini(&zerr);
        return false;
    }
    zip_error_fini(&zerr);

    const zip_int64_t count = zip_get_num_entries(impl_->archive, 0);
    if (count < 0) {
        error = "The archive is damaged.";
        return false;
    }
    if (static_cast<std::uint64_t>(count) > limits.maxEntries) {
        error = "The archive holds too many entries.";
        return false;
    }
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(impl_->archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
            error = "The archive is damaged.";
            return false;
        }
        if (st.size > limits.maxEntrySize) {
            error = "An entry of the archive is too large.";
            return false;
        }
        // The single size was checked first, so under the default limits the sum passes 256 MiB by
        // at most 64 MiB before it is refused and cannot wrap around.
        total += st.size;
        if (total > limits.maxTotalSize) {
            error = "The archive is too large when unpacked.";
            return false;
        }
        // With the defaults, an entry of 2 MiB (2097152 bytes) needs at least 10486 compressed
        // bytes. One of exactly 1 MiB is not tested, and a compressed size of 0 counts as 1.
        if (st.size > limits.ratioCheckFrom &&
            static_cast<double>(st.size) > limits.maxRatio * static_cast<double>(std::max<zip_uint64_t>(st.comp_size, 1))) {
            error = "An entry of the archive expands suspiciously far.";
            return false;
        }
        impl_->index[st.name] = static_cast<zip_uint64_t>(i);
    }
    return true;
}

std::vector<std::string> ZipReader::names() const
{
    std::vector<std::string> out;
    for (const auto& [name, i] : impl_->index)
        out.push_back(name);
    return out;
}

bool ZipReader::has(const std::string& name) const
{
    return impl_->index.count(name) > 0;
}

bool ZipReader::read(const std::string& name, std::string& data, std::string& error) const
{
    data.clear();
    const auto it = impl_->index.find(name);
    if (!impl_->archive || it == impl_->index.end()) {
        error = "The archive has no entry \"" + name + "\".";
        return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    // The size is tested before data is resized, so a declared size above the limit never leads to
    // an allocation.
    if (zip_stat_index(impl_->archive, it->second, 0, &st) != 0 || st.size > impl_->limits.maxEntrySize) {
        error = "The entry \"" + name + "\" is damaged or too large.";
        return false;
    }
    zip_file_t* file = zip_fopen_index(impl_->archive, it->second, 0);
    if (!file) {
        error = "The entry \"" + name + "\" cannot be unpacked.";
        return false;
    }
    data.resize(static_cast<std::size_t>(st.size));
    std::size_t done = 0;
    bool ok = true;
    while (done < data.size()) {
        const zip_int64_t n = zip_fread(file, data.data() + done, data.size() - done);
        if (n < 0) {
            ok = false;
            break;
        }
        // An early end leaves done short of the declared size, which counts as damage below; the
        // caller then gets an empty string, not a partial entry.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // reading past the declared size also verifies the checksum
    char extra = 0;
    if (ok && done == data.size() && zip_fread(file, &extra, 1) != 0)
        ok = false;
    zip_fclose(file);
    if (!ok || done != data.size()) {
        data.clear();
        error = "The entry \"" + name + "\" is damaged.";
        return false;
    }
    return true;
}

}  // namespace Spreadsheet
