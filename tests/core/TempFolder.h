/*
 * Makes a uniquely named folder under the system temporary directory with mkdtemp, and deletes it
 * with all its contents when the object is destroyed. File joins a name onto the folder's path.
 * Copying is deleted so that only one object ever owns, and removes, a given folder.
 */
#pragma once
// A new temporary folder for one test, removed with everything in it.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace hb::test {

class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces the six trailing X's in place, which is why the writable buffer of the
        // string is passed.
        std::string pattern = (std::filesystem::temp_directory_path() / "hourbook-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        // Adding the owner's permissions back to the folder lets remove_all list and delete its
        // entries if a test took them away. The error_code overloads keep the destructor from
        // throwing.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

} // namespace hb::test
