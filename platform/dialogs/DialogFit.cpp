/*
 * Widens controls whose text needs more width than the template gives them, into the free
 * horizontal room beside each one. GrowIntoFreeRoom walks the controls in order: for each one that
 * must grow, FreeRoom works out how far left and right it may reach among the other controls'
 * current places, and Grow spends that room according to the edge the text keeps. Places are
 * updated in the vector as the walk goes, so a later control sees the room earlier ones already
 * took. EveryTextFits then checks each resulting width against the needed one.
 */
#include "platform/dialogs/DialogFit.h"

#include <algorithm>
#include <cstddef>

namespace hb {
namespace {

int Right(const PixelRect& r) { return r.x + r.width; }
int Bottom(const PixelRect& r) { return r.y + r.height; }

bool SideBySide(const PixelRect& a, const PixelRect& b)
{
    // Vertical spans must overlap; rectangles that only touch (a.y == Bottom(b)) do not block each
    // other.
    return a.y < Bottom(b) && b.y < Bottom(a);
}

bool Inside(const PixelRect& inner, const PixelRect& outer)
{
    return inner.x >= outer.x && Right(inner) <= Right(outer) && inner.y >= outer.y && Bottom(inner) <= Bottom(outer);
}

// How far a control may reach to the left and to the right.
struct Limits {
    int left;
    int right;
};

Limits FreeRoom(const std::vector<FitControl>& controls, const std::vector<PixelRect>& places, std::size_t index,
                int dialogWidth, int gap)
{
    const PixelRect& own = places[index];
    // Starts from the dialog's margins: with width 300 and gap 4, a control may span 4 to 296
    // unless a neighbour narrows it.
    Limits limits{gap, dialogWidth - gap};
    for (std::size_t other = 0; other < places.size(); ++other) {
        const PixelRect& next = places[other];
        if (other == index || !SideBySide(own, next))
            continue;
        // A group box that wholly holds this control bounds it from inside, by its inner edges
        // less the gap; a group box it only partly overlaps is treated below like any other
        // neighbour.
        if (controls[other].groupBox && Inside(own, next)) {
            limits.left = std::max(limits.left, next.x + gap);
            limits.right = std::min(limits.right, Right(next) - gap);
        } else if (Right(next) <= own.x) {
            limits.left = std::max(limits.left, Right(next) + gap);
        } else if (next.x >= Right(own)) {
            limits.right = std::min(limits.right, next.x - gap);
        }
        // Controls that the template lets overlap this one (a group box and
        // what it holds) are no obstacle.
    }
    // A neighbour already closer than the gap would give a limit inside the control and so
    // negative room in Grow; widening the limits to the control's own edges keeps that room at
    // zero, and the control keeps its place.
    return {std::min(limits.left, own.x), std::max(limits.right, Right(own))};
}

PixelRect Grow(PixelRect place, int grow, TextAlign align, Limits limits)
{
    int leftRoom = place.x - limits.left;
    int rightRoom = limits.right - Right(place);
    int toLeft = 0;
    int toRight = 0;
    switch (align) {
    case TextAlign::Left:
        // Left-aligned text grows right first, then left by what the right could not take: grow
        // 10, rightRoom 6, leftRoom 8 gives toRight 6 and toLeft 4.
        toRight = std::min(grow, rightRoom);
        toLeft = std::min(grow - toRight, leftRoom);
        break;
    case TextAlign::Right:
        toLeft = std::min(grow, leftRoom);
        toRight = std::min(grow - toLeft, rightRoom);
        break;
    case TextAlign::Center:
        // Half goes to each side, then any shortfall on the right goes left: grow 10, leftRoom 8,
        // rightRoom 2 gives toLeft 5, toRight 2, then 3 more to the left for toLeft 8.
        toLeft = std::min(grow / 2, leftRoom);
        toRight = std::min(grow - toLeft, rightRoom);
        leftRoom -= toLeft;
        toLeft += std::min(grow - toLeft - toRight, leftRoom);
        break;
    }
    // When the room is short, the width ends below neededWidth; EveryTextFits reports that.
    place.x -= toLeft;
    place.width += toLeft + toRight;
    return place;
}

} // namespace

std::vector<PixelRect> GrowIntoFreeRoom(const std::vector<FitControl>& controls, int dialogWidth, int gap)
{
    std::vector<PixelRect> places;
    places.reserve(controls.size());
    for (const FitControl& control : controls)
        places.push_back(control.place);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Controls without a text have neededWidth 0, so grow is never positive and they keep
        // their place.
        const int grow = controls[i].neededWidth - places[i].width;
        if (grow > 0)
            places[i] = Grow(places[i], grow, controls[i].align, FreeRoom(controls, places, i, dialogWidth, gap));
    }
    return places;
}

bool EveryTextFits(const std::vector<FitControl>& controls, const std::vector<PixelRect>& places)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].neededWidth > places[i].width)
            return false;
    }
    return true;
}

} // namespace hb
