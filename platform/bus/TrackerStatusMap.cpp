/*
 * Converts TrackerStatus to and from the string-keyed map the bus carries. The two functions use
 * the same eight keys and must stay in step.
 */
#include "platform/bus/TrackerStatusMap.h"

namespace hb {

QVariantMap ToStatusMap(const TrackerStatus& status)
{
    return {
        {QStringLiteral("database"), QString::fromStdString(status.database)},
        {QStringLiteral("selected"), status.selected},
        {QStringLiteral("project"), QString::fromStdString(status.project)},
        {QStringLiteral("punched_in"), status.punchedIn},
        {QStringLiteral("punch_in_time"), QVariant::fromValue<qlonglong>(status.punchInTime)},
        {QStringLiteral("elapsed_seconds"), QVariant::fromValue<qlonglong>(status.elapsedSeconds)},
        {QStringLiteral("today_hours"), status.todayHours},
        {QStringLiteral("period_hours"), status.periodHours},
    };
}

TrackerStatus FromStatusMap(const QVariantMap& map)
{
    TrackerStatus status;
    // A missing key gives an invalid QVariant, whose conversions give empty text, false, 0 or 0.0.
    status.database = map.value(QStringLiteral("database")).toString().toStdString();
    status.selected = map.value(QStringLiteral("selected")).toBool();
    status.project = map.value(QStringLiteral("project")).toString().toStdString();
    status.punchedIn = map.value(QStringLiteral("punched_in")).toBool();
    status.punchInTime = map.value(QStringLiteral("punch_in_time")).toLongLong();
    status.elapsedSeconds = map.value(QStringLiteral("elapsed_seconds")).toLongLong();
    status.todayHours = map.value(QStringLiteral("today_hours")).toDouble();
    status.periodHours = map.value(QStringLiteral("period_hours")).toDouble();
    return status;
}

} // namespace hb
