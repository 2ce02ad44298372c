/*
 * FileSink gathers writes in a 64 KiB block and writes the block out when the next write won't
 * fit, BlockSink copies into a fixed block whose last byte stays NUL, and ReportText adds each
 * line's end by medium.
 */
#include "TextSink.h"

#include <cerrno>
#include <cstring>

namespace hb {

namespace {
constexpr std::size_t kFileBlock = 64 * 1024;
} // namespace

FileSink::FileSink(const std::string& path) : m_buffer(kFileBlock, '\0')
{
    // Binary mode, so the CR LF of file lines reaches the file unchanged.
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file)
        Fail(errno);
}

FileSink::~FileSink() { Close(); }

void FileSink::Fail(int error)
{
    if (m_error.empty())
        m_error = std::strerror(error);
}

void FileSink::Write(std::string_view bytes)
{
    if (bytes.empty())
        return;
    // Example: with 100 bytes buffered, a 70000-byte write flushes those 100 bytes, then goes
    // straight to the file because it exceeds the whole block.
    if (bytes.size() > m_buffer.size() - m_used) {
        Flush();
        if (bytes.size() > m_buffer.size()) {
            Put(bytes);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
}

void FileSink::Put(std::string_view bytes)
{
    // After the first failure every later write is skipped.
    if (m_file && m_error.empty() && !bytes.empty() &&
        std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size())
        Fail(errno);
}

void FileSink::Flush()
{
    Put(std::string_view(m_buffer).substr(0, m_used));
    // Reset even when the write failed, so the block is always free for the next bytes.
    m_used = 0;
}

bool FileSink::Close()
{
    // Does its work once; a later call, such as the destructor's, only returns the stored result.
    if (m_file) {
        Flush();
        if (std::fflush(m_file) != 0)
            Fail(errno);
        if (std::fclose(m_file) != 0)
            Fail(errno);
        m_file = nullptr;
    }
    return m_error.empty();
}

BlockSink::BlockSink(std::size_t size) : m_block(size, '\0') {}

void BlockSink::Write(std::string_view bytes)
{
    // A zero-size block takes nothing; this also keeps size - 1 from wrapping around.
    if (m_block.empty())
        return;
    // Example: size 10 with 7 used leaves room for 2, so byte 9 stays NUL.
    const std::size_t room = m_block.size() - 1 - m_used;
    const std::size_t n = bytes.size() < room ? bytes.size() : room;
    m_block.replace(m_used, n, bytes.data(), n);
    m_used += n;
}

void ReportText::Line(std::string_view text)
{
    m_sink.Write(text);
    m_sink.Write(m_medium == TextMedium::File ? std::string_view("\r\n") : std::string_view("\n"));
}

void ReportText::Line(std::string_view first, std::string_view second)
{
    m_sink.Write(first);
    Line(second);
}

void ReportText::Line(std::string_view first, std::string_view second, std::string_view third)
{
    m_sink.Write(first);
    Line(second, third);
}

} // namespace hb
