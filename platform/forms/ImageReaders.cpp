#include "platform/forms/ImageReaders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <future>
#include <system_error>

namespace ImageReaders {
namespace {

std::future<void>& Loading()
{
    static std::future<void> loading;
    return loading;
}

void WaitForLoading()
{
    if (Loading().valid())
        Loading().wait();
}

// A reader asked for the format of data it has no name or format for asks
// every plugin, which loads each one once for the whole program.
void LoadEveryPlugin()
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    QByteArray data(signature, sizeof signature - 1);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.format();
}

}  // namespace

void LoadAhead()
{
    if (Loading().valid())
        return;
    try {
        Loading() = std::async(std::launch::async, LoadEveryPlugin);
        qAddPostRoutine(WaitForLoading);
    } catch (const std::system_error&) {
        // no thread to spare: the first icon loads them as before
    }
}

}  // namespace ImageReaders
