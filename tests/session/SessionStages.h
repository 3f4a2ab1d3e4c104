// The scripted session's stages, shared by the recording (the season driver's player, keys and
// taps only, playing each stage in turn into the recording) and the replay (which pins each stage's
// screens by its checkpoints).
//
// A stage's player schedules keys and taps on the driver's harness and runs frames until the
// stage is over; it returns false, with `why` set, when the game does not get there. A stage's
// checkpoints name the frames of its screens that the replay compares with golden images under
// tests/fixtures/session/.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GameStatics.h"
#include "runtime/JavaTypes.h"

namespace game::headless {
class SeasonDriver;
}

namespace game::session {

using runtime::jint;

// One screen of the session: the golden of the frame `delay` frames after the first at which
// `reached` holds.
struct Checkpoint {
    int stage;
    const char* golden;
    std::function<bool(const GameStatics*)> reached;
    int delay = 0;
};

// A screen is pinned once its first frames (which take no input) have run.
inline constexpr jint kSettledFrames = 4;

// The menus' state `state`, shown for at least `settled` frames.
bool inMenu(const GameStatics* s, jint state, jint settled = kSettledFrames);

// Plays the days (the driver's keys-only player) until `stop` holds before a frame; false, with
// why, when the driver stops otherwise.
bool playDaysUntil(headless::SeasonDriver& driver, const std::function<bool()>& stop, std::string& why);

using StagePlayer = bool (*)(headless::SeasonDriver& driver, std::string& why);

// Stage 3, the days of a career: from the home screen, the management screens opened, changed
// and left (tests/session/ScreenTour.cpp); the information screens, a transfer bid made and
// answered, the league tables and fixtures (tests/session/InfoTour.cpp).
bool tourScreens(headless::SeasonDriver& driver, std::string& why);
std::vector<Checkpoint> tourCheckpoints();
// From the home screen, a player's contract renewed from the team hub's squad (his row marked,
// his actions opened, a new contract offered); the player answers at a later day's end, after
// which checkRenewedContract finds his contract ending in a later year.
bool renewContractFromSquad(headless::SeasonDriver& driver, std::string& why);
bool checkRenewedContract(headless::SeasonDriver& driver, std::string& why);
bool tourInformationScreens(headless::SeasonDriver& driver, std::string& why);
// After the league matches, from the home screen: the league hub held, its tables of the
// season's top scorers, assists and ratings opened from it, then the team, staff, transfer and
// finance hubs each held and left, back home (a held hub is a quiet screen for the key map).
bool tourLeagueTables(headless::SeasonDriver& driver, std::string& why);
std::vector<Checkpoint> infoTourCheckpoints();

// Stages 4 and 5, the user's matches in the match view (tests/session/MatchStages.cpp).
bool playCupTie(headless::SeasonDriver& driver, std::string& why);
// After each frame of the recording and of the replay, so that the session's stages come
// whatever the engine's play and the days' draws give: the cup tie is level when normal time and
// extra time end (the side ahead has its latest goals taken back as the period ends), so that it
// is decided by a shoot-out, and the first league match is played in the rain.
void settleTheSessionsMatches();
void levelTheCupTie();
bool playLeagueMatch(headless::SeasonDriver& driver, std::string& why);
// The user's next matches to a league match, each played unseen from the pre-match menu's second
// row; then to the next league match, watched, paused twice (the second pause's substitution
// reaching the pitch) and jumped to the result from the pause menu. Each league result is checked
// booked in the table.
bool playUnseenMatch(headless::SeasonDriver& driver, std::string& why);
bool playJumpedMatch(headless::SeasonDriver& driver, std::string& why);
// A substitution of the user's side has reached the pitch: a bench place holds the player it
// took off.
bool substituteCameOn();
std::vector<Checkpoint> matchCheckpoints();

// Stage 6's first half (tests/session/CareerStages.cpp): the career saved from the options menu
// and the game quit through its question; the recording ends with the program.
bool saveAndQuit(headless::SeasonDriver& driver, std::string& why);
std::vector<Checkpoint> saveCheckpoints();

// Stage 6's second half to stage 9 (tests/session/CareerStages.cpp), once the replayed run has
// ended in `programs`: the program started again on the same folder and the career loaded (its
// saved state equal to `savedBeforeQuit`), the season played to the next one, the promotion
// screen, and the installer's removal keeping the saves. Failures are the test's own.
void playLaterRuns(const std::filesystem::path& programs, std::uint64_t savedBeforeQuit);

} // namespace game::session
