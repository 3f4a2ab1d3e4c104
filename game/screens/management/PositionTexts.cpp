// The position labels (see PositionTexts.h).
#include "game/screens/management/PositionTexts.h"

#include <iterator>

namespace game::management {

namespace {

constexpr jint kGoalkeeperText = 807;
constexpr jint kOtherPositionText = 820;
// Text ids of the formation slots 0..19: four lines of five slots, the three middle ones of a
// line sharing one label.
constexpr jint kSlotTexts[] = {809, 808, 808, 808, 810, 811, 813, 813, 813, 812,
                               815, 814, 814, 814, 816, 818, 817, 817, 817, 819};

} // namespace

jint positionTextId(const jint code) {
    if (code == -1) {
        return kGoalkeeperText;
    }
    if (code < 0 || code >= static_cast<jint>(std::size(kSlotTexts))) {
        return kOtherPositionText;
    }
    return kSlotTexts[code];
}

} // namespace game::management
