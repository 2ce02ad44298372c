#include "TrackerCommands.h"

#include "DatabaseCapacity.h"
#include "PunchCommands.h"
#include "PunchTimes.h"
#include "Utf8Text.h"

namespace hb {
namespace {

// The caller's target as the punch commands see it: messages are kept
// instead of shown, and the description dialog is answered with the
// description of the call, asked for only when there is one.
class RemotePunch : public PunchTarget, private UserPrompts {
public:
    explicit RemotePunch(PunchTarget& target) : m_target(target) {}

    void SetDescription(std::string description) { m_description = std::move(description); }
    // The last message the commands showed, as the refusal of a command
    // that did not go ahead.
    TrackerOutcome Refused() const { return {m_lastMessage.empty() ? "The command was cancelled." : m_lastMessage}; }
    // A command that went ahead, and whether its last save (which writes the
    // whole database) is on disk.
    TrackerOutcome WentAhead() const { return {std::nullopt, m_notSaved}; }

    CDatabase* OpenDatabase() override { return m_target.OpenDatabase(); }
    UserPrompts& Prompts() override { return *this; }
    bool IsCommentsChecked() const override { return !m_description.empty(); }
    bool SaveDatabase() override
    {
        const bool saved = m_target.SaveDatabase();
        m_notSaved = !saved;
        return saved;
    }
    void ShowPunchIcon(PunchShown state) override { m_target.ShowPunchIcon(state); }
    void ShowPunchButtons(PunchShown state) override { m_target.ShowPunchButtons(state); }
    void UpdateCommandStates() override { m_target.UpdateCommandStates(); }

private:
    MessageAnswer ShowMessage(const Message& message) override
    {
        m_lastMessage = message.text;
        return message.buttons == MessageButtons::YesNo || message.buttons == MessageButtons::YesNoCancel
                   ? MessageAnswer::No
                   : MessageAnswer::Ok;
    }
    bool AskSessionDescription(std::string& description) override
    {
        description = m_description;
        return true;
    }

    PunchTarget& m_target;
    std::string m_description;
    std::string m_lastMessage;
    bool m_notSaved = false;
};

// The project named exactly so, or else the one whose name's UTF-8 text is
// the given name: a name stored in a file's 8-bit characters comes back as
// the bus and the status lines gave it.
const CProject* NamedProject(const CDatabase& database, const std::string& name)
{
    if (const CProject* exact = database.FindProject(name))
        return exact;
    for (const auto& project : database.m_projects)
        if (ToUtf8Text(project->m_name) == name)
            return project.get();
    return nullptr;
}

TrackerOutcome Select(RemotePunch& punch, const std::string& name)
{
    CDatabase* database = punch.OpenDatabase();
    if (!database)
        return {"Can't select a project. No database has been read in or created. "
                "Use \"File\" menu \"Open\" or \"New\" commands"};
    const CProject* named = NamedProject(*database, name);
    if (!named)
        return {"There is no project named " + name};
    const std::string project = named->m_name;
    if (database->m_pSelected && database->m_pSelected->HasName(project))
        return {};
    // The project that was punched in ends without a description.
    punch.SetDescription({});
    ChangeSelectedProject(punch, project);
    if (database->m_pSelected && database->m_pSelected->HasName(project))
        return punch.WentAhead();
    return punch.Refused();
}

} // namespace

TrackerOutcome TrackerSelect(PunchTarget& target, const std::string& project)
{
    RemotePunch punch(target);
    return Select(punch, project);
}

TrackerOutcome TrackerPunchIn(PunchTarget& target, const std::string& project, const std::string& description)
{
    if (!FitsInFile(description))
        return {kDescriptionTooLongText};
    RemotePunch punch(target);
    if (!project.empty()) {
        const TrackerOutcome selected = Select(punch, project);
        if (!selected.Done())
            return selected;
    }
    punch.SetDescription(description);
    return RunPunchIn(punch) ? punch.WentAhead() : punch.Refused();
}

TrackerOutcome TrackerPunchOut(PunchTarget& target, const std::string& description)
{
    if (!FitsInFile(description))
        return {kDescriptionTooLongText};
    RemotePunch punch(target);
    punch.SetDescription(description);
    return RunPunchOut(punch) ? punch.WentAhead() : punch.Refused();
}

TrackerOutcome TrackerPunchInAt(PunchTarget& target, const std::string& project, const std::string& description,
                                Timestamp at)
{
    if (!FitsInFile(description))
        return {kDescriptionTooLongText};
    const CDatabase* database = target.OpenDatabase();
    if (database) {
        if (const std::optional<std::string> fault = PunchTimeFault(*database, at, "punch in"))
            return {*fault};
    }
    RemotePunch punch(target);
    const CProject* running = database ? database->m_pSelected : nullptr;
    if (!project.empty() && running && running->IsPunchedIn() && !running->HasName(project)) {
        if (!database->FindProject(project))
            return {"There is no project named " + project};
        if (!RunPunchOutAt(punch, at))
            return punch.Refused();
    }
    if (!project.empty()) {
        const TrackerOutcome selected = Select(punch, project);
        if (!selected.Done())
            return selected;
    }
    punch.SetDescription(description);
    return RunPunchInAt(punch, at) ? punch.WentAhead() : punch.Refused();
}

TrackerOutcome TrackerPunchOutAt(PunchTarget& target, const std::string& description, Timestamp at)
{
    if (!FitsInFile(description))
        return {kDescriptionTooLongText};
    const CDatabase* database = target.OpenDatabase();
    if (database && database->m_pSelected && database->m_pSelected->IsPunchedIn()) {
        if (const std::optional<std::string> fault = PunchTimeFault(*database, at, "punch out"))
            return {*fault};
    }
    RemotePunch punch(target);
    punch.SetDescription(description);
    return RunPunchOutAt(punch, at) ? punch.WentAhead() : punch.Refused();
}

TrackerOutcome TrackerToggle(PunchTarget& target)
{
    const CDatabase* database = target.OpenDatabase();
    if (database && database->m_pSelected && database->m_pSelected->IsPunchedIn())
        return TrackerPunchOut(target, {});
    return TrackerPunchIn(target, {}, {});
}

TrackerOutcome SaveChange(PunchTarget& target)
{
    target.UpdateCommandStates();
    return {std::nullopt, !target.SaveDatabase()};
}

} // namespace hb
