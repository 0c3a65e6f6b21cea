#include "platform/files/WriteAll.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

void Ignore(int) {}

// A pipe holds a page at a time, so the writer is held at each page and
// partly written writes come back short; the signals sent to it meanwhile
// (without SA_RESTART) interrupt the writes that wait, which must go on.
TEST(WriteAll, AllBytesArriveThroughShortAndInterruptedWrites)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
    struct sigaction interrupt {};
    interrupt.sa_handler = Ignore;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGUSR1, &interrupt, &before), 0);

    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    std::atomic<int> result{-1};
    std::thread writer([&] {
        result = Files::WriteAll(ends[1], bytes);
        ::close(ends[1]);
    });
    std::string got;
    char chunk[1000];
    for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) != 0;) {
        if (n < 0 && errno != EINTR) {
            ADD_FAILURE() << "the pipe could not be read";
            break;
        }
        if (n > 0)
            got.append(chunk, static_cast<std::size_t>(n));
        if (result == -1)
            ::pthread_kill(writer.native_handle(), SIGUSR1);
    }
    ::close(ends[0]);
    writer.join();
    ::sigaction(SIGUSR1, &before, nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(got == bytes) << got.size() << " of " << bytes.size() << " bytes arrived";
}

}  // namespace
