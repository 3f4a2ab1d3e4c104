// The interim information-screen routines (see InterimInfoScreenServices.h).
#include "game/interim/InterimInfoScreenServices.h"

#include <algorithm>

#include "game/core/GameStatics.h"
#include "game/interim/InterimLog.h"
#include "game/match/FrameRecordFormat.h"
#include "game/screens/info/NameLabels.h"
#include "game/season/ScreenDataRoutines.h"
#include "runtime/ConstantPool.h"

namespace game::interim {

namespace {
// Constant string 1: the empty text.
// The home screen's guide flags of its nine entries (1 open, 2 notice waiting, 8 special notice):
// the guide begins at entry 7 (index 6).
constexpr runtime::jint kGuideEntries = 9;
constexpr runtime::jint kFirstGuideEntry = 6;
constexpr runtime::jbyte kOpenWithNotice = 3;
constexpr runtime::jbyte kSpecialNotice = 8;
} // namespace

void InterimInfoScreenServices::bookClubMoney(const runtime::jint amount) {
    season::recordMoneyFlow(amount);
}

void InterimInfoScreenServices::loadSoundPlayers() {
    logFirstCall(soundsLogged, "loadSoundPlayers");
}

runtime::jint InterimInfoScreenServices::parseDataSet(runtime::ByteArray* /*bytes*/, runtime::jint /*arg*/) {
    logFirstCall(parseLogged, "parseDataSet");
    return 0;
}

runtime::String* InterimInfoScreenServices::getTeamLabel(const runtime::jint team) {
    return info::getTeamLabel(team);
}

void InterimInfoScreenServices::resetCareer() {
    logFirstCall(resetLogged,
                 "resetCareer (initNewGameState; only the league order and the home screen's guide flags)");
    // The leagues hold the clubs in their own order (club i at entry i): without it every league
    // lists club 0 only and no competition has the user's club.
    if (runtime::ShortArray* const order = statics()->leagueTeamOrder) {
        for (runtime::jint i = 0; i < order->length; ++i) {
            (*order)[i] = static_cast<runtime::jshort>(i);
        }
    }
    // The first-season guide starts over: entry 7 open with its notice waiting, the special
    // notices of entries 1 and 2 waiting. Without it no home entry is ever open.
    runtime::ByteArray* const flags = statics()->progressFlags;
    if (flags == nullptr || flags->length < kGuideEntries) {
        return;
    }
    std::fill_n(flags->data(), flags->length, runtime::jbyte{0});
    (*flags)[kFirstGuideEntry] = kOpenWithNotice;
    (*flags)[0] = kSpecialNotice;
    (*flags)[1] = kSpecialNotice;
}

void InterimInfoScreenServices::paintPitchsideFigures(profile::Graphics* /*g*/) {
    using namespace game::match::frame;
    logFirstCall(figuresLogged, "paintPitchsideFigures (recordMatchMarkers)");
    GameStatics* const s = statics();
    runtime::ShortArray* const record = s->frameRecord;
    if (record == nullptr || record->length < kFirstCommandWord) {
        return;
    }
    for (runtime::jint i = 0; i < kMarkerEntries * kMarkerEntryLength; ++i) {
        (*record)[kFirstMarkerWord + i] = static_cast<runtime::jshort>(kAbsent);
    }
    s->frameLength = kFirstCommandWord;
}

void InterimInfoScreenServices::loadHeaderImage() {
    if (statics()->badgeStrip == nullptr) {
        info::prepareFixtureHeader();
    }
}

} // namespace game::interim
