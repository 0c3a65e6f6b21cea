#pragma once

#include <functional>
#include <string>

// Held by a save from its look at the file on disk to the rename of the new
// file over it, so that copies of the program saving one file at the same
// moment take turns and the later one finds the earlier one's file. It is a
// kernel lock (flock) on a hidden file beside the saved one, ".NAME.lock",
// made when first needed, with the saved file's permissions so that every
// user who may write that file can take it whatever this user's umask, and
// left in place; the kernel drops the lock when its holder ends, however it
// ends, so a copy that ended never blocks a save.
class SaveLock {
public:
    // Takes the lock of the file at `path`, waiting while another copy holds
    // it, a few seconds at most: a copy stopped while it holds the lock must
    // not stop this one for ever. The wait runs the event loop, so the
    // windows repaint, and takes no input.
    explicit SaveLock(const std::string& path);
    // Releases it.
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // True when another copy held the lock for the whole wait: the save must
    // not go on.
    bool busy() const { return busy_; }
    // True while the lock is held. Where the folder takes no lock (a file
    // system without locks, a link, a pipe or a folder at the lock file's
    // name, a lock file closed to this user, no right to make it) nobody can
    // hold one: the save goes on without it, and must look at the file once
    // more just before its rename.
    bool held() const { return fd_ >= 0; }

    // What a save does each time it finds the lock taken, in place of the
    // short pause: it returns false to stop waiting. Tests set it to let the
    // other copy go on; an empty function restores the pause, which gives up
    // after a few seconds.
    static void SetWaitStep(std::function<bool()> step);

private:
    int fd_ = -1;
    bool busy_ = false;
};
