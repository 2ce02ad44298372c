#pragma once
// The properties that reading any bytes as a database file must keep; shared
// by the fuzzer and the test that replays its corpus.

#include <string>
#include <string_view>

namespace hb::test {

// Reads the bytes as a database file. A read may fail only with an
// ArchiveError; the streaming reader, fed from a file or a few bytes at a
// time, must end as the reader of the bytes in memory does (the same error,
// or the same database); a database read must keep its invariants (selected
// index and project agree, each open session is one of its project's
// sessions), and writing it, reading that back and writing again must give
// the same bytes.
// Gives an empty text when all holds, otherwise what broke.
std::string CheckArchiveBytes(std::string_view bytes);

} // namespace hb::test
