// Position label texts (see PositionTexts.h).
#include "game/screens/management/PositionTexts.h"

namespace game::management {

namespace {

constexpr jint kGoalkeeperPlace = -1;
constexpr jint kGoalkeeperText = 807;
constexpr jint kOtherText = 820;
// The texts of codes 0..19, five formation columns a row.
constexpr jint kSlotTexts[] = {809, 808, 808, 808, 810, 811, 813, 813, 813, 812,
                               815, 814, 814, 814, 816, 818, 817, 817, 817, 819};
constexpr jint kSlotCodes = sizeof(kSlotTexts) / sizeof(kSlotTexts[0]);

} // namespace

jint positionTextId(const jint code) {
    if (code == kGoalkeeperPlace) {
        return kGoalkeeperText;
    }
    return code >= 0 && code < kSlotCodes ? kSlotTexts[code] : kOtherText;
}

} // namespace game::management
