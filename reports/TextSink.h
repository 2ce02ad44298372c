#pragma once
// Where report text goes: one writer serves a report file and the clipboard,
// with the line ends of the medium.

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

namespace hb {

class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::string_view bytes) = 0;
};

// Collects the text in a string.
class StringSink : public TextSink {
public:
    void Write(std::string_view bytes) override { m_text.append(bytes); }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Writes to an output stream, such as standard output.
class StreamSink : public TextSink {
public:
    explicit StreamSink(std::ostream& out) : m_out(out) {}
    void Write(std::string_view bytes) override { m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }

private:
    std::ostream& m_out;
};

// Writes to a file created, or emptied, for the report, in blocks of 64 KiB.
// Remembers the first failure, so that the caller can tell the user once the
// report is done.
class FileSink : public TextSink {
public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    void Write(std::string_view bytes) override;
    // Closes the file; true when it was created and every byte was written.
    bool Close();
    // The reason of the first failure, as the system words it.
    const std::string& Error() const { return m_error; }

private:
    void Fail(int error);
    // Writes the bytes to the file unless an earlier write failed.
    void Put(std::string_view bytes);
    void Flush();
    std::FILE* m_file = nullptr;
    std::string m_buffer; // a block, filled up to m_used
    std::size_t m_used = 0;
    std::string m_error;
};

// Writes into a block of fixed size that ends with a NUL byte within it:
// text beyond size - 1 bytes is dropped.
class BlockSink : public TextSink {
public:
    explicit BlockSink(std::size_t size);
    void Write(std::string_view bytes) override;
    // The block: the text written, a NUL, and zeros up to the block size.
    const std::string& Block() const { return m_block; }
    // The text up to the NUL.
    std::string_view Text() const { return std::string_view(m_block).substr(0, m_used); }

private:
    std::string m_block;
    std::size_t m_used = 0;
};

enum class TextMedium { File, Clipboard };

// Lines of report text: CR LF after each line in a file, LF on the clipboard.
class ReportText {
public:
    ReportText(TextSink& sink, TextMedium medium) : m_sink(sink), m_medium(medium) {}
    bool IsClipboard() const { return m_medium == TextMedium::Clipboard; }
    void Line(std::string_view text);
    // A line of two parts, written one after the other.
    void Line(std::string_view first, std::string_view second);
    void Line(std::string_view first, std::string_view second, std::string_view third);
    // Text without a line end.
    void Text(std::string_view text) { m_sink.Write(text); }

private:
    TextSink& m_sink;
    TextMedium m_medium;
};

} // namespace hb
