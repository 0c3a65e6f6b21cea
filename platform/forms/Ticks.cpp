/*
 * Converts ticks between their stored and shown UTF-8 forms by replacing byte sequences in one
 * pass from left to right.
 */
#include "platform/forms/Ticks.h"

namespace Ticks {
namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // Goes on behind the match; an empty from would match at pos again and never end the loop.
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace

std::string ToScreen(std::string_view stored)
{
    return ReplaceAll(stored, Stored, Shown);
}

std::string FromScreen(std::string_view shown)
{
    return ReplaceAll(shown, Shown, Stored);
}

}  // namespace Ticks
