#pragma once
// The three classes whose objects a database archive holds, and their names
// as class records carry them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace hb {

enum class ArchiveClass : std::uint8_t { Database, Project, Session };

inline constexpr std::uint16_t kArchiveSchema = 0;

constexpr std::string_view ArchiveClassName(ArchiveClass cls)
{
    switch (cls) {
    case ArchiveClass::Database: return "CDatabase";
    case ArchiveClass::Project: return "CProject";
    case ArchiveClass::Session: return "CSession";
    }
    return {};
}

// The class with exactly this name (case-sensitive), if any.
constexpr std::optional<ArchiveClass> FindArchiveClass(std::string_view name)
{
    for (ArchiveClass cls : {ArchiveClass::Database, ArchiveClass::Project, ArchiveClass::Session})
        if (ArchiveClassName(cls) == name)
            return cls;
    return std::nullopt;
}

} // namespace hb
