#include "platform/forms/PictureAhead.h"

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The one thread the pictures are drawn on, one after the other. Fonts are
// kept per thread, so pictures drawn on one thread share the fonts they
// have in common; it lives until the application ends.
class Worker {
public:
    static Worker& instance()
    {
        static Worker worker;
        return worker;
    }

    ~Worker() { Stop(); }

    // Runs the task on the worker; false when no thread could be started.
    bool Post(std::packaged_task<QImage()> task)
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] { Run(); });
            } catch (const std::system_error&) {
                return false;
            }
            qAddPostRoutine(StopAtTheEnd);
        }
        tasks_.push_back(std::move(task));
        wake_.notify_one();
        return true;
    }

private:
    Worker() = default;

    static void StopAtTheEnd() { instance().Stop(); }

    // Draws what is asked before it goes, while the fonts are still there.
    void Stop()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            wake_.notify_one();
        }
        if (thread_.joinable())
            thread_.join();
        stopping_ = false;
    }

    void Run()
    {
        for (;;) {
            std::packaged_task<QImage()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
                if (tasks_.empty())
                    return;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<QImage()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

PictureAhead::PictureAhead(std::function<QImage()> draw)
{
    std::packaged_task<QImage()> task(draw);
    image_ = task.get_future();
    if (!Worker::instance().Post(std::move(task))) {
        // No thread to spare: it is drawn when it is taken.
        image_ = std::async(std::launch::deferred, std::move(draw));
    }
}

PictureAhead::~PictureAhead()
{
    // One drawn on the worker is waited for; one left to be drawn when taken
    // is not drawn at all.
    if (image_.valid() && image_.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
        image_.wait();
}

QPixmap PictureAhead::Take()
{
    if (!image_.valid())
        return {};
    try {
        return QPixmap::fromImage(image_.get());
    } catch (const std::exception&) {
        return {};
    }
}
