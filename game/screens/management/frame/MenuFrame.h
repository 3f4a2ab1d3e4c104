// The frame every menu screen shares: the screen base (background picture and bar), the header
// with its title, subtitle, club badge and date, and the two soft-key buttons with their labels.
// The menu dispatcher paints the header and the soft keys once a frame after the family's
// handler; the handlers paint the base before their screen.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// The title line's y, its y in the raised menu states, and in the league screens, where the
// competitions' grid of flags and trophies stands from y 70 under the bar and the chosen
// competition's name at y 44 over it: there the title stands in the bar, between the badge and
// the date.
inline constexpr jint kTitleLineY = 62;
inline constexpr jint kRaisedTitleLineY = 122;
inline constexpr jint kInBarTitleLineY = 10;

// The header's texts as the rules choose them for the family index and sub-screen of the
// current menu state (the freeze already applied).
struct HeaderTexts {
    runtime::String* title;
    runtime::String* subtitle;
};
HeaderTexts chooseHeaderTexts(jint familyIndex, jint subScreen);
// The header bar, title, subtitle, club badge and date; frozen while headerFrozen is set.
void paintMenuHeader(jint familyIndex, jint subScreen);

// The soft keys' labels and shown keys (bit 0 left, bit 1 right) as the rules choose them.
struct SoftKeys {
    runtime::String* left;
    runtime::String* right;
    jint flags;
};
SoftKeys chooseSoftKeys(jint familyIndex, jint subScreen);
// Chooses the soft-key labels and paints the buttons, unless an overlay is open.
void paintSoftKeys(jint familyIndex, jint subScreen);

// The background picture and the bar, repainted only while redrawAll is set or in the top-level
// state's first frame; the arguments have no effect.
void paintScreenBase(jint unusedA, jboolean unusedB);

} // namespace game::management
