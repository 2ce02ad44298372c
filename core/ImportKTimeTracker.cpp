// KTimeTracker's storage file, which is iCalendar: each task a VTODO (UID,
// SUMMARY its name, RELATED-TO the UID of its parent task), each stretch of
// recorded time a VEVENT from DTSTART to DTEND whose RELATED-TO is its
// task's UID. The project of a session is its task's path, the names from
// the top task down joined with "/": "Clients/Acme/Design".

#include "ICalendarEvents.h"
#include "ImportReaders.h"

#include <map>
#include <set>
#include <vector>

namespace hb {
namespace {

// The RELATED-TO that names the parent (RELTYPE=PARENT, the default), or null.
const ICalendarProperty* ParentOf(const ICalendarComponent& component)
{
    for (const ICalendarProperty& property : component.properties) {
        if (property.name != "RELATED-TO")
            continue;
        const std::string* type = property.Param("RELTYPE");
        if (!type || *type == "PARENT")
            return &property;
    }
    return nullptr;
}

struct Task {
    std::string name; // "" when the VTODO has no SUMMARY
    std::string parent;
    std::size_t line = 1;
};

// The tasks of the file and the path of each, worked out once a task.
class TaskPaths {
public:
    explicit TaskPaths(const std::vector<ICalendarComponent>& calendars)
    {
        for (const ICalendarComponent& calendar : calendars)
            for (const ICalendarComponent& todo : calendar.components) {
                const ICalendarProperty* uid = todo.Property("UID");
                if (todo.name != "VTODO" || !uid)
                    continue;
                const ICalendarProperty* summary = todo.Property("SUMMARY");
                const ICalendarProperty* parent = ParentOf(todo);
                m_tasks.try_emplace(uid->value, Task{summary ? UnescapedText(summary->value) : std::string(),
                                                     parent ? parent->value : std::string(), todo.line});
            }
    }

    EventProject ProjectOf(const ICalendarComponent& event)
    {
        const ICalendarProperty* related = ParentOf(event);
        if (!related)
            return EventProject::LeaveOut("no RELATED-TO naming its task");
        if (!m_tasks.contains(related->value))
            return EventProject::LeaveOut("its task \"" + related->value + "\" (RELATED-TO, line " +
                                          std::to_string(related->line) + ") is not in the file");
        return PathOf(related->value);
    }

private:
    // Walks up from the task to the top, or to a task whose path is known,
    // then gives each task on the way its path, from the top down.
    EventProject PathOf(const std::string& uid)
    {
        std::vector<const std::string*> chain;
        std::set<std::string_view> onChain;
        EventProject above;
        for (const std::string* at = &uid;;) {
            if (const auto known = m_paths.find(*at); known != m_paths.end()) {
                above = known->second;
                break;
            }
            const auto task = m_tasks.find(*at);
            if (task == m_tasks.end())
                break; // a parent that is not in the file: the task is a top task
            if (!onChain.insert(*at).second) {
                above = EventProject::LeaveOut("its task's parents (RELATED-TO) go round in a circle through "
                                               "the task of line " + std::to_string(task->second.line));
                break;
            }
            chain.push_back(&task->first);
            if (task->second.parent.empty())
                break;
            at = &task->second.parent;
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            const Task& task = m_tasks.at(**it);
            if (above.leftOut.empty() && task.name.empty())
                above = EventProject::LeaveOut("its task of line " + std::to_string(task.line) + " has no SUMMARY");
            else if (above.leftOut.empty())
                above.name = above.name.empty() ? task.name : above.name + "/" + task.name;
            m_paths[**it] = above;
        }
        return above;
    }

    std::map<std::string, Task> m_tasks;
    std::map<std::string, EventProject> m_paths;
};

} // namespace

ImportReading ReadKTimeTrackerFile(std::string_view bytes)
{
    const ICalendarParse parse = ParseICalendar(bytes);
    TaskPaths tasks(parse.calendars);
    return ReadEventSessions(parse, "a KTimeTracker file",
                             [&tasks](const ICalendarComponent& event) { return tasks.ProjectOf(event); });
}

} // namespace hb
