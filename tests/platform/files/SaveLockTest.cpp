#include "platform/files/SaveLock.h"

#include "support/Doubles.h"
#include "support/OtherCopy.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using TestDoubles::OtherCopy;

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Whoever may write the saved file may take its lock, whatever the umask of
// the user who made the lock file: it takes the saved file's permissions,
// and one this user made earlier closed is opened up.
TEST(SaveLock, EveryoneWhoMayWriteTheFileMayTakeItsLock)
{
    struct Case {
        const char* name;
        mode_t saved;     // 0: no file yet
        mode_t earlier;   // the lock file this user left, 0: none
        mode_t umask;
        mode_t lock;
    };
    const Case cases[] = {
        {"shared with the group, a closed umask", 0664, 0, 077, 0664},
        {"shared with all", 0666, 0, 077, 0666},
        {"private file", 0600, 0, 022, 0600},
        {"no file yet", 0, 0, 022, 0644},
        {"a lock left closed earlier", 0664, 0600, 077, 0664},
        {"a lock more open than the file", 0600, 0644, 022, 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoubles::resetAll();
        const std::string saved = TestDoubles::programFolder() + "/Korvexdata.txt";
        const std::string lockFile = TestDoubles::programFolder() + "/.Korvexdata.txt.lock";
        if (c.saved != 0) {
            std::ofstream(saved) << "data";
            ::chmod(saved.c_str(), c.saved);
        }
        if (c.earlier != 0) {
            std::ofstream(lockFile) << "";
            ::chmod(lockFile.c_str(), c.earlier);
        }
        const mode_t before = ::umask(c.umask);
        {
            const SaveLock lock(saved);
            EXPECT_TRUE(lock.held());
        }
        ::umask(before);
        EXPECT_EQ(ModeOf(lockFile), c.lock);
    }
}

// While another copy holds the lock the save waits in the event loop: the
// windows repaint and timers run (here one lets the other copy go on), and
// the user's input goes nowhere.
TEST(SaveLock, TheWaitRunsTheEventLoopAndTakesNoInput)
{
    const std::string saved = TestDoubles::programFolder() + "/Korvexdata.txt";
    std::ofstream(saved) << "data";
    OtherCopy holder([&saved](const OtherCopy::Pause& pause) {
        const SaveLock lock(saved);
        pause();
        return lock.held();
    });
    ASSERT_TRUE(holder.paused);

    QLineEdit box;
    box.show();
    box.activateWindow();
    box.setFocus();
    bool ran = false;
    QTimer::singleShot(50, [&] {
        ran = true;
        QTest::keyClicks(&box, "typed during the wait");
        holder.finish();
    });
    const SaveLock lock(saved);
    EXPECT_TRUE(ran) << "the event loop ran during the wait";
    EXPECT_TRUE(lock.held()) << "taken once the other copy let go";
    EXPECT_FALSE(lock.busy());
    EXPECT_EQ(box.text(), "") << "no input reached the window";
}

}  // namespace
