/*
 * Parses CSV text into records of string fields, each with the line it starts on. One pass moves
 * m_pos through the text: Record reads fields up to a line break or the end, and Quoted reads a
 * quoted field with doubled quotes and line breaks inside it. The first error stops the parse; the
 * rows come back with the records read so far and a message naming the line.
 */
#include "CsvRows.h"

namespace hb {
namespace {

class CsvParser {
public:
    explicit CsvParser(std::string_view text) : m_text(text)
    {
        // A UTF-8 byte order mark at the start is skipped.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_pos = 3;
    }

    CsvRows Parse()
    {
        CsvRows rows;
        while (m_pos < m_text.size()) {
            CsvRecord record;
            record.line = m_line;
            if (!Record(record.fields)) {
                rows.error = m_error;
                return rows;
            }
            // A blank line gives one empty field and is dropped, so "a\n\nb" gives two records.
            if (!(record.fields.size() == 1 && record.fields[0].empty()))
                rows.records.push_back(std::move(record));
        }
        return rows;
    }

private:
    bool Fail(const std::string& what, std::size_t line)
    {
        m_error = "line " + std::to_string(line) + ": " + what;
        return false;
    }

    // One record up to and including its line break.
    bool Record(std::vector<std::string>& fields)
    {
        for (;;) {
            std::string field;
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                if (!Quoted(field))
                    return false;
            } else {
                // An unquoted field ends at a comma or a line break; a quote found first is
                // refused.
                const std::size_t end = m_text.find_first_of(",\r\n\"", m_pos);
                const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
                if (stop < m_text.size() && m_text[stop] == '"')
                    return Fail("a quote inside a field that does not begin with one", m_line);
                field = m_text.substr(m_pos, stop - m_pos);
                m_pos = stop;
            }
            fields.push_back(std::move(field));
            // Text without a final line break still ends its last record here.
            if (m_pos == m_text.size())
                return true;
            const char c = m_text[m_pos++];
            if (c == ',')
                continue;
            // CR LF counts as one line break; a lone CR or LF also ends the record.
            if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n')
                ++m_pos;
            ++m_line;
            return true;
        }
    }

    bool Quoted(std::string& field)
    {
        // Kept so that a field never closed is reported on the line where it opened.
        const std::size_t opened = m_line;
        ++m_pos;
        for (;;) {
            const std::size_t quote = m_text.find('"', m_pos);
            if (quote == std::string_view::npos)
                return Fail("a quoted field that is never closed", opened);
            // Line breaks inside the quotes are counted, so later records and errors name the
            // right line.
            for (std::size_t i = m_pos; i < quote; ++i)
                if (m_text[i] == '\n')
                    ++m_line;
            field += m_text.substr(m_pos, quote - m_pos);
            m_pos = quote + 1;
            // A doubled quote stands for one quote and the field goes on: "a""b" reads as a"b.
            if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                field += '"';
                ++m_pos;
                continue;
            }
            // After the closing quote only a comma, a line break or the end of the text may
            // follow.
            if (m_pos < m_text.size() && std::string_view(",\r\n").find(m_text[m_pos]) == std::string_view::npos)
                return Fail("text after the closing quote of a field", m_line);
            return true;
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
    std::string m_error;
};

} // namespace

CsvRows ParseCsv(std::string_view text)
{
    return CsvParser(text).Parse();
}

} // namespace hb
