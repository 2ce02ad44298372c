/*
 * Turns a path into an ImportSource: a Hamster database is read through ReadHamsterDatabase and
 * ReadHamsterFacts, and any other file is read as bytes through ReadImport. Failures to reach the
 * file land in error, and files of the wrong kind land in a refused reading.
 */
#include "ImportSource.h"

#include "HamsterDatabase.h"

namespace hb {
namespace {

ImportSource ReadHamsterSource(const std::string& path)
{
    if (std::string fault = ImportFileFault(path); !fault.empty())
        return {std::move(fault), {}};
    const HamsterDatabase database = ReadHamsterDatabase(path);
    if (!database.unreadable.empty())
        return {"cannot read " + path + ": " + database.unreadable, {}};
    if (!database.notHamster.empty())
        return {{}, ImportReading::Refuse("not a Hamster database: " + database.notHamster)};
    return {{}, ReadHamsterFacts(database.facts)};
}

} // namespace

ImportSource ReadImportSource(const std::string& path, ImportFormat format, const TagProjects& tagProjects)
{
    // With Auto, an SQLite file is taken for Hamster before any of its bytes are read as another
    // format.
    const bool hamster = format == ImportFormat::Hamster || (format == ImportFormat::Auto && IsSqliteDatabaseFile(path));
    if (hamster && !tagProjects.empty())
        return {{}, ImportReading::Refuse(std::string(kTagsMappedOnlyInTimew))};
    if (hamster)
        return ReadHamsterSource(path);
    ImportFile file = ReadImportFile(path);
    if (!file.error.empty())
        return {std::move(file.error), {}};
    return {{}, ReadImport(file.bytes, format, tagProjects)};
}

} // namespace hb
