#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The container of old binary workbooks (a compound file: a small file
// system of sectors chained through an allocation table), read from memory.
// Only a top-level stream is taken out; every chain and size is checked
// against the file, so a damaged or hostile file ends in Broken, never in a
// loop or an allocation beyond the file's own size.
namespace CompoundFile {

struct Stream {
    enum class Status { Found, NotFound, Broken };
    Status status = Status::Broken;
    std::string data;
};

// The first of `names` (ASCII, matched whatever their case) that stands as a
// stream at the top of the file at `bytes`, in the order of `names`.
Stream ReadTopStream(std::string_view bytes, std::initializer_list<std::string_view> names);

}  // namespace CompoundFile
