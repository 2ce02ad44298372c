#pragma once
// Room for the texts of a dialog. The desktop's font can be wider than the one
// the templates were laid out for; a control whose text needs more width than
// its template gives it then grows into the free room beside it, away from the
// edge its text keeps first. It never grows over another control, out of the
// group box it sits in, or into the dialog's margin.

#include "platform/dialogs/DialogUnits.h"
#include "resources/DialogTemplate.h"

#include <vector>

namespace hb {

struct FitControl {
    PixelRect place;                  // where the template puts it
    int neededWidth = 0;              // what its text needs; 0 for controls without one
    TextAlign align = TextAlign::Left; // the edge its text keeps
    bool groupBox = false;            // the controls inside it stay inside
};

// The controls' places once each one whose text needs more width has taken
// the free room beside it, in the order given: a control sees the places that
// the ones before it took. `gap` is the room kept free between neighbours and
// at the dialog's edges; a control that the template already puts closer keeps
// its place.
std::vector<PixelRect> GrowIntoFreeRoom(const std::vector<FitControl>& controls, int dialogWidth, int gap);

// Whether every control's text fits the width of its place.
bool EveryTextFits(const std::vector<FitControl>& controls, const std::vector<PixelRect>& places);

} // namespace hb
