/*
 * Reads and writes INI-style profile files in the settings folder, leaving the parsing and editing
 * of their text to ProfileText. ProfileFilePath turns a name into a path and matches an existing
 * file without regard to letter case. Reads go through ReadProfileText, which returns a
 * ProfileReading's held text when one is in force. Writes check every entry, edit the whole text
 * in memory, write it to a temporary file that is renamed over the target, and then refresh the
 * held text. g_reading is the one shared state: the outermost ProfileReading sets it and its
 * destructor clears it.
 */
#include "platform/settings/Profile.h"

#include "platform/settings/ProfileText.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace hb {

namespace fs = std::filesystem;

// One reading of a profile file, held by a ProfileReading.
struct HeldReading {
    std::string file;
    // Nothing when the file was missing or unreadable at the time of reading; reads then give
    // their defaults, as for a missing file.
    std::optional<std::string> text;
};

namespace {

// Only ASCII letters are folded; bytes of any other character must match exactly.
bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The reading in force (see ProfileReading), if any.
HeldReading* g_reading = nullptr;

// The held reading's text when it is of this file (a bare name in the
// settings folder, compared without regard to case as the folder's names are).
const std::optional<std::string>* HeldTextOf(const std::string& file)
{
    // Matched by the name as given, not by resolved path, so "Hourbook.ini" matches "hourbook.ini"
    // while a full path to the same file does not.
    return g_reading && EqualNoCase(g_reading->file, file) ? &g_reading->text : nullptr;
}

fs::path HomeFolder()
{
    // HOME first, then the password entry, then the working directory when neither names a folder.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return fs::current_path();
}

// The whole file, or nothing when it does not exist; false when it exists but
// cannot be read.
bool ReadWholeFile(const fs::path& path, std::optional<std::string>& content)
{
    content.reset();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file gives true with no content, whether or not status reported it as an error;
    // any other status error gives false.
    if (!fs::exists(status))
        return !ec || ec == std::errc::no_such_file_or_directory;
    // A directory or other non-regular entry in the file's place is a failure, not an empty
    // profile.
    if (!fs::is_regular_file(status))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    content = std::move(buffer).str();
    return true;
}

bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the bytes to a new file beside the target and renames it over the
// target; an existing target's permissions carry over.
bool ReplaceFile(const fs::path& target, const std::string& bytes)
{
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    std::random_device random;
    // Each try uses a new hidden name of the form ".<target>.<random>.tmp" in the target's own
    // folder, so the rename stays within one file system.
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name = target.filename().string();
        name.insert(0, 1, '.');
        name += '.';
        name += std::to_string(random());
        name += ".tmp";
        const fs::path temp = target.parent_path() / name;
        // O_EXCL makes an existing name fail with EEXIST, which moves on to another random name;
        // after 16 clashes the write fails.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        bool ok = WriteAll(fd, bytes);
        if (ok && existed)
            ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        // fsync and close are called before "&& ok", so both run even after an earlier failure and
        // the descriptor is closed in every case.
        ok = ::fsync(fd) == 0 && ok;
        ok = ::close(fd) == 0 && ok;
        if (ok)
            ok = ::rename(temp.c_str(), target.c_str()) == 0;
        if (!ok)
            ::unlink(temp.c_str());
        return ok;
    }
    return false;
}

bool SafeEntry(std::string_view section, std::string_view key, std::string_view value)
{
    const auto hasBreak = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    if (hasBreak(section) || hasBreak(key) || hasBreak(value))
        return false;
    // For example, a key "a=b" would be written as "a=b=v" and read back as key "a", and a line
    // break would start a new entry or section.
    return !key.empty() && key.find('=') == std::string_view::npos && section.find(']') == std::string_view::npos;
}

} // namespace

fs::path SettingsFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over, as an empty or unset one is.
    fs::path base = (config && *config && fs::path(config).is_absolute()) ? fs::path(config) : HomeFolder() / ".config";
    return base / "hourbook";
}

fs::path ProfileFilePath(const std::string& file)
{
    fs::path path(file);
    // A name with any folder part is used as given; only a bare name goes into the settings
    // folder.
    if (!path.has_parent_path())
        path = SettingsFolder() / path;
    std::error_code ec;
    if (fs::exists(path, ec))
        return path;
    // Among several files whose names differ only in case, the first in byte
    // order is taken, so that every read and write uses the same one.
    const std::string wanted = path.filename().string();
    std::optional<fs::path> found;
    // An unreadable folder ends the scan with the path unchanged, so a later write creates the
    // file under the name as given.
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (EqualNoCase(name.string(), wanted) && (!found || name < found->filename()))
            found = it->path();
    }
    return found ? *found : path;
}

ProfileReading::ProfileReading(const std::string& file)
{
    if (g_reading)
        return;
    // g_reading is still null during this read, so ReadProfileText reads the file itself rather
    // than a held text.
    m_reading = std::make_unique<HeldReading>(HeldReading{file, ReadProfileText(file)});
    g_reading = m_reading.get();
}

ProfileReading::~ProfileReading()
{
    // Only the object that set g_reading clears it; a nested one holds nothing.
    if (m_reading)
        g_reading = nullptr;
}

std::optional<std::string> ReadProfileText(const std::string& file)
{
    // A held nothing is returned as nothing, the same answer a missing file gives.
    if (const std::optional<std::string>* held = HeldTextOf(file))
        return *held;
    std::optional<std::string> content;
    if (!ReadWholeFile(ProfileFilePath(file), content))
        return std::nullopt;
    return content;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultText,
                                    std::size_t bufferSize, const std::string& file)
{
    // A missing or unreadable file reads as empty text, so the default comes back.
    return ProfileString(ReadProfileText(file).value_or(std::string()), section, key, defaultText, bufferSize);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue, const std::string& file)
{
    return ProfileInt(ReadProfileText(file).value_or(std::string()), section, key, defaultValue);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& file)
{
    const ProfileEntry entry{key, value};
    // A single entry takes the same path as several, so the checks and the unchanged-file test
    // apply to it as well.
    return WritePrivateProfileEntries(section, {&entry, 1}, file);
}

bool WritePrivateProfileEntries(std::string_view section, std::span<const ProfileEntry> entries,
                                const std::string& file)
{
    for (const ProfileEntry& entry : entries)
        if (!SafeEntry(section, entry.key, entry.value))
            return false;
    fs::path path = ProfileFilePath(file);
    std::error_code ec;
    // A symlink is resolved so that the rename replaces the file it points to rather than the link
    // itself.
    if (fs::is_symlink(path, ec)) {
        path = fs::canonical(path, ec);
        if (ec)
            return false;
    }
    std::optional<std::string> content;
    // An existing file that cannot be read stops the write, so it is never replaced by a file
    // holding only the new entries.
    if (!ReadWholeFile(path, content))
        return false;
    std::string updated = content.value_or(std::string());
    for (const ProfileEntry& entry : entries)
        updated = SetProfileValue(updated, section, entry.key, entry.value);
    // A file that already says so is left as it is: no rewrite, no flush.
    if (content && updated == *content)
        return true;
    fs::create_directories(path.parent_path(), ec);
    if (ec || !ReplaceFile(path, updated))
        return false;
    // The held text changes only after the file has been replaced, so it matches what is on disk.
    if (HeldTextOf(file))
        g_reading->text = std::move(updated);
    return true;
}

} // namespace hb
