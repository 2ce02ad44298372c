#pragma once
// The tracker status as the bus carries it: a{sv} with one key per field.
//   database s, selected b, project s, punched_in b, punch_in_time x,
//   elapsed_seconds x, today_hours d, period_hours d

#include "core/TrackerStatus.h"

#include <QVariantMap>

namespace hb {

QVariantMap ToStatusMap(const TrackerStatus& status);
// Missing or mistyped keys give the field's default.
TrackerStatus FromStatusMap(const QVariantMap& map);

} // namespace hb
