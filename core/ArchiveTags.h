#pragma once
// Tag values of object references in a database archive.

#include <cstdint>

namespace hb {

inline constexpr std::uint16_t kNullTag = 0x0000;
inline constexpr std::uint16_t kNewClassTag = 0xFFFF;  // a class record follows
inline constexpr std::uint16_t kClassTagBit = 0x8000;  // 0x8000 + n: new object of class n
// Numbers run from 1 to 0x7FFD; handing out 0x7FFE stops the writer and the
// reader.
inline constexpr std::uint32_t kFirstNumberOverLimit = 0x7FFE;
// Class names of this length or more are refused without being read.
inline constexpr std::uint16_t kMaxClassNameLength = 64;

} // namespace hb
