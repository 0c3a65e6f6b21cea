/*
 * Fills spawn attributes with an empty signal mask and a full set of signals to reset, and
 * releases them on destruction.
 */
#include "platform/PlainSpawnAttributes.h"

#include <csignal>

PlainSpawnAttributes::PlainSpawnAttributes(short extraFlags)
{
    posix_spawnattr_init(&attributes_);
    sigset_t mask;
    sigemptyset(&mask);
    posix_spawnattr_setsigmask(&attributes_, &mask);
    sigfillset(&mask);
    posix_spawnattr_setsigdefault(&attributes_, &mask);
    // Without its flag, each set above would be ignored.
    posix_spawnattr_setflags(&attributes_, static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | extraFlags));
}

PlainSpawnAttributes::~PlainSpawnAttributes()
{
    posix_spawnattr_destroy(&attributes_);
}
