#pragma once

#include <spawn.h>

// The start attributes of a program this one starts: no signal blocked and
// every signal at its default, whatever this program blocks or ignores, so
// the new program starts plain. Extra posix_spawn flags may be added.
class PlainSpawnAttributes {
public:
    explicit PlainSpawnAttributes(short extraFlags = 0);
    ~PlainSpawnAttributes();
    PlainSpawnAttributes(const PlainSpawnAttributes&) = delete;
    PlainSpawnAttributes& operator=(const PlainSpawnAttributes&) = delete;

    const posix_spawnattr_t* get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_;
};
