// The club database's after-match step (see AfterMatch.h).
#include "game/club/AfterMatch.h"

namespace game::club {

void afterMatchStep() {}

} // namespace game::club
