/*
 * Reads iCalendar text in three passes. UnfoldLines strips a UTF-8 byte order mark, splits on LF,
 * drops a trailing CR and joins continuation lines onto the line before; each content line keeps
 * the number of its first physical line. ParseICalendar then skips blank lines, checks UTF-8,
 * splits each line with SplitContentLine and feeds it to ComponentTree, which keeps the stack of
 * open components. The first fault, always beginning "line N: ", stops the parse and becomes
 * parse.error, so calendars may then hold only part of the text.
 */
#include "ICalendarText.h"

#include "TextBytes.h"

#include <algorithm>
#include <cctype>

namespace hb {
namespace {

struct ContentLine {
    std::string text; // unfolded, without its line end
    std::size_t line = 1;
};

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }

// The name that starts at pos (letters, digits and '-'), pos moved past it.
std::string_view TakeName(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && IsNameChar(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// One parameter value that starts at pos, quoted or not, appended to value;
// pos moved past it. False for a quote never closed or inside a value.
bool TakeParamValue(std::string_view text, std::size_t& pos, std::string& value)
{
    // A quoted value runs to the next quote with no escapes, so ';', ':' and ',' inside it are
    // kept.
    if (pos < text.size() && text[pos] == '"') {
        const std::size_t close = text.find('"', pos + 1);
        if (close == std::string_view::npos)
            return false;
        value.append(text.substr(pos + 1, close - pos - 1));
        pos = close + 1;
        return true;
    }
    // An unquoted value ends at ';', ':', ',' or a quote; a quote there, as in a"b, makes the
    // result false.
    const std::size_t stop = std::min(text.find_first_of(";:,\"", pos), text.size());
    value.append(text.substr(pos, stop - pos));
    pos = stop;
    return pos == text.size() || text[pos] != '"';
}

std::string LineRef(std::size_t line) { return "line " + std::to_string(line) + ": "; }

// Splits the text into unfolded content lines, or says why it cannot.
std::string UnfoldLines(std::string_view text, std::vector<ContentLine>& lines)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view physical = text.substr(0, end);
        // A last line without a line end is taken whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!physical.empty() && physical.back() == '\r')
            physical.remove_suffix(1);
        // Only the one leading space or tab is dropped, and number keeps counting physical lines.
        // A blank line still becomes an empty content line, so a continuation after it joins the
        // blank line.
        if (!physical.empty() && (physical[0] == ' ' || physical[0] == '\t')) {
            if (lines.empty())
                return LineRef(number) + "a folded line with no line before it";
            lines.back().text.append(physical.substr(1));
            continue;
        }
        lines.push_back({std::string(physical), number});
    }
    return {};
}

// NAME;PARAM=VALUE,"VALUE":VALUE read into the property, or why it is not one.
std::string SplitContentLine(const ContentLine& line, ICalendarProperty& property)
{
    const std::string_view text = line.text;
    const std::string where = LineRef(line.line);
    // With a colon present, TakeName stops on a character inside the text, so reading text[pos]
    // below stays in range.
    if (text.find(':') == std::string_view::npos)
        return where + "a line without a colon between its name and its value";
    std::size_t pos = 0;
    const std::string_view name = TakeName(text, pos);
    if (name.empty() || (text[pos] != ';' && text[pos] != ':'))
        return where + "\"" + std::string(text.substr(0, text.find_first_of(";:"))) + "\" is not a property name";
    property.name = Upper(name);
    property.line = line.line;
    while (text[pos] == ';') {
        ++pos;
        const std::string_view param = TakeName(text, pos);
        if (param.empty() || pos >= text.size() || text[pos] != '=')
            return where + "a parameter of " + property.name + " that is not NAME=VALUE";
        std::string value;
        // The first pass steps over '=', each later one over ','; the values are joined with
        // commas and their quotes dropped, so MEMBER="a","b" gives a,b.
        for (bool first = true; first || (pos < text.size() && text[pos] == ','); first = false) {
            ++pos; // past the '=' or the ','
            value += first ? "" : ",";
            if (!TakeParamValue(text, pos, value))
                return where + "a parameter value of " + property.name + " with a quote out of place";
        }
        // A quoted value can hold the only colon, as in X;A="a:b", and then the text ends here.
        if (pos >= text.size() || (text[pos] != ';' && text[pos] != ':'))
            return where + "a parameter of " + property.name + " not followed by ';' or ':'";
        // Repeated parameters are all kept in order; Param returns the first.
        property.params.emplace_back(Upper(param), std::move(value));
    }
    // Everything after the colon is the value, further colons included:
    // DTSTART;TZID=Europe/Berlin:20261212T090000 gives the value 20261212T090000.
    property.value = std::string(text.substr(pos + 1));
    return {};
}

// Reads the content lines into calendars, nesting BEGIN and END.
class ComponentTree {
public:
    std::string Add(ICalendarProperty property, std::vector<ICalendarComponent>& calendars)
    {
        const std::string where = LineRef(property.line);
        // BEGIN and END values are compared upper case, so begin:vevent is closed by END:VEVENT.
        if (property.name == "BEGIN")
            return Begin(Upper(property.value), property.line, calendars);
        if (property.name == "END")
            return End(Upper(property.value), property.line);
        if (m_open.empty())
            return where + property.name + " outside a VCALENDAR";
        m_open.back()->properties.push_back(std::move(property));
        return {};
    }

    // Why the text ended with a component open, or "".
    std::string Finish() const
    {
        if (m_open.empty())
            return {};
        const ICalendarComponent& open = *m_open.back();
        return LineRef(open.line) + "BEGIN:" + open.name + " is never closed by END:" + open.name;
    }

private:
    std::string Begin(std::string name, std::size_t line, std::vector<ICalendarComponent>& calendars)
    {
        const std::string where = LineRef(line);
        std::size_t pos = 0;
        if (name.empty() || TakeName(name, pos).size() != name.size())
            return where + "BEGIN names no component";
        // With 16 components already open, a seventeenth BEGIN is refused.
        if (m_open.size() >= kMaxICalendarDepth)
            return where + "components nested deeper than " + std::to_string(kMaxICalendarDepth) + " levels";
        if (m_open.empty() && name != "VCALENDAR")
            return where + "BEGIN:" + name + " outside a VCALENDAR";
        std::vector<ICalendarComponent>& siblings = m_open.empty() ? calendars : m_open.back()->components;
        siblings.push_back({std::move(name), line, {}, {}});
        m_open.push_back(&siblings.back());
        return {};
    }

    std::string End(const std::string& name, std::size_t line)
    {
        const std::string where = LineRef(line);
        // A name open further out gets a different message from one never begun; either way
        // nothing is popped.
        if (std::none_of(m_open.begin(), m_open.end(), [&](const ICalendarComponent* c) { return c->name == name; }))
            return where + "END:" + name + " with no BEGIN:" + name + " before it";
        const ICalendarComponent& open = *m_open.back();
        if (open.name != name)
            return where + "END:" + name + " where BEGIN:" + open.name + " of line " + std::to_string(open.line) +
                   " is open";
        m_open.pop_back();
        return {};
    }

    // The components begun and not yet ended, outermost first. Only the
    // innermost one gains components, so the pointers stay valid.
    std::vector<ICalendarComponent*> m_open;
};

} // namespace

// The comparison is exact; callers pass upper-case names, as SplitContentLine stores them.
const std::string* ICalendarProperty::Param(std::string_view wanted) const
{
    for (const auto& [key, text] : params)
        if (key == wanted)
            return &text;
    return nullptr;
}

const ICalendarProperty* ICalendarComponent::Property(std::string_view wanted) const
{
    for (const ICalendarProperty& property : properties)
        if (property.name == wanted)
            return &property;
    return nullptr;
}

ICalendarParse ParseICalendar(std::string_view text)
{
    ICalendarParse parse;
    std::vector<ContentLine> lines;
    if (std::string fault = UnfoldLines(text, lines); !fault.empty()) {
        parse.error = std::move(fault);
        return parse;
    }
    ComponentTree tree;
    for (const ContentLine& line : lines) {
        if (line.text.empty())
            continue;
        // The check runs after unfolding, so the fault names the line where the content line
        // starts.
        if (!IsValidUtf8(line.text)) {
            parse.error = LineRef(line.line) + "a line that is not valid UTF-8";
            return parse;
        }
        ICalendarProperty property;
        std::string fault = SplitContentLine(line, property);
        if (fault.empty())
            fault = tree.Add(std::move(property), parse.calendars);
        if (!fault.empty()) {
            parse.error = std::move(fault);
            return parse;
        }
    }
    // Finish names only the innermost open component; a text of blank lines alone has no calendar
    // and gets its own error.
    parse.error = tree.Finish();
    if (parse.error.empty() && parse.calendars.empty())
        parse.error = "the text has no BEGIN:VCALENDAR";
    return parse;
}

std::string UnescapedText(std::string_view value)
{
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char next = i + 1 < value.size() ? value[i + 1] : '\0';
        if (value[i] != '\\' || (next != 'n' && next != 'N' && next != ',' && next != ';' && next != '\\')) {
            text += value[i];
            continue;
        }
        text += next == 'n' || next == 'N' ? '\n' : next;
        ++i;
    }
    return text;
}

} // namespace hb
