#pragma once

#include <cstdint>
#include <string_view>

// Whole numbers as the old binary formats store them, low byte first, read
// from a place the caller has checked lies within the bytes.
namespace LittleEndian {

inline std::uint16_t U16(std::string_view data, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                      static_cast<unsigned char>(data[at + 1]) << 8);
}

inline std::uint32_t U32(std::string_view data, std::size_t at)
{
    return U16(data, at) | static_cast<std::uint32_t>(U16(data, at + 2)) << 16;
}

}  // namespace LittleEndian
