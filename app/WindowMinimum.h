#pragma once
// The smallest client area at which the main window's controls and painted
// items keep clear of each other and show their whole texts, found with the
// layout's own formulas from what the window's fonts measure.

#include "Layout.h"

namespace hb {

struct WindowTextMeasures {
    // The client area's font, which paints "Hourbook", "Project List" and the
    // notice line.
    int ascent = 0;
    int descent = 0;
    int titleWidth = 0;
    int projectListWidth = 0;
    int noticeWidth = 0;
    // The widths and heights that the buttons' and the "Comments?" box's
    // texts need.
    int buttonWidth = 0;
    int buttonHeight = 0;
    int commentsWidth = 0;
};

struct ClientSize {
    int width = 0;
    int height = 0;
    bool operator==(const ClientSize&) const = default;
};

// Whether everything keeps clear at this client width, or height.
bool WidthKeepsClear(int clientWidth, const WindowTextMeasures& measures);
bool HeightKeepsClear(int clientHeight, const WindowTextMeasures& measures);

// The smallest width and height from which on, up to kLargestClientSide,
// every larger one keeps clear too.
ClientSize MinimumClientSize(const WindowTextMeasures& measures);

inline constexpr int kLargestClientSide = 4096;

} // namespace hb
