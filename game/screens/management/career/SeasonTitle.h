// The title of a new season: a welcome box naming the user's club, the name of the club's league
// and the season's years.
#pragma once

#include "runtime/JavaTypes.h"

namespace runtime {
struct String;
}

namespace game::management {

using runtime::jboolean;
using runtime::jint;

// The welcome box's text: text 201, constant string 181 and the user club's name (text 689
// without a club; its label in the message readers while links are on).
runtime::String* seasonWelcomeText();
// With withBox the box of text 201, constant string 181 and the club's name (text 689 without a
// club); then the career's league at (240, 290) and "year - year+1 season" at (240, 330), both
// 80 pixels higher without the box.
void paintSeasonTitle(jboolean withBox);

} // namespace game::management
