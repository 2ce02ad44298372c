#pragma once
// One reader for each format an import takes, each in a file of its own.
// A reader checks the whole file before it gives anything: a file that is
// not of its format is refused with the line or record where it stops being
// so.

#include "ImportReading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hb {

// Tags of a timew export that the user maps to projects: an interval with
// one of these tags (the first such in its list) goes to the tag's project.
using TagProjects = std::map<std::string, std::string>;

// timew export: an array of intervals {"start","end","tags","annotation"}
// with times as 20261212T090000Z; a mapped tag names the project, else the
// first tag.
ImportReading ReadTimewExport(std::string_view bytes, const TagProjects& tagProjects = {});

// The program's own JSON: an array of {"project","start","end","description"}
// with UTC times as 2026-12-12T09:00:00Z; an empty or null end is running.
ImportReading ReadHourbookJson(std::string_view bytes);

// A frames file: an array of [start, stop, "project", "id", ["tags"],
// updated] with times in seconds since 1970; the tags become the description.
ImportReading ReadWatsonFrames(std::string_view bytes);

// CSV with a header row (RFC 4180): the program's own columns project,
// start, end, hours, description with ISO 8601 times and their UTC offset,
// or the columns online trackers write: a start date and time, an end date
// and time or a duration, the project and the description.
ImportReading ReadSessionsCsv(std::string_view bytes);

// One row of a Hamster database's facts, with the names of its activity and
// category, as the database stores them.
struct HamsterFact {
    std::int64_t id = 0;
    std::string start;              // local time, "2026-12-12 09:00:00"
    std::optional<std::string> end; // none: still running
    std::string activity;
    std::string category;           // empty: the fact is unsorted
    std::string description;
};

// The facts of a Hamster database (read from its file outside the core):
// each fact's project is "activity@category", or the activity alone when
// the fact has no category. A fact whose times or text cannot be read is
// left out with the reason, so one damaged row does not hold back the rest.
ImportReading ReadHamsterFacts(const std::vector<HamsterFact>& facts);

// iCalendar (RFC 5545), as calendars and the program's own export write it:
// each VEVENT a session, SUMMARY the project, DESCRIPTION the description,
// DTSTART to DTEND or DTSTART plus DURATION; an event with neither is
// running. Times in UTC, floating (local), or in a TZID zone: the user's
// own, or one the file's VTIMEZONE describes.
ImportReading ReadICalendarEvents(std::string_view bytes);

// KTimeTracker's storage file: tasks as VTODOs, each event's RELATED-TO its
// task; the project is the task's path, "Clients/Acme/Design".
ImportReading ReadKTimeTrackerFile(std::string_view bytes);

} // namespace hb
