// The interim information-screen routines (see InterimInfoScreenServices.h).
#include "game/interim/InterimInfoScreenServices.h"

#include <algorithm>

#include "game/core/GameStatics.h"
#include "game/interim/InterimLog.h"
#include "game/match/FrameRecordFormat.h"
#include "game/screens/info/CareerReset.h"
#include "game/screens/info/NameLabels.h"
#include "game/season/ScreenDataRoutines.h"
#include "runtime/ConstantPool.h"

namespace game::interim {

// Hands the amount to season::recordMoneyFlow unchanged.
void InterimInfoScreenServices::bookClubMoney(const runtime::jint amount) {
    season::recordMoneyFlow(amount);
}

// Does nothing but call logFirstCall with the soundsLogged member.
void InterimInfoScreenServices::loadSoundPlayers() {
    logFirstCall(soundsLogged, "loadSoundPlayers");
}

// The bytes and arg are not read; the answer is always 0.
runtime::jint InterimInfoScreenServices::parseDataSet(runtime::ByteArray* /*bytes*/, runtime::jint /*arg*/) {
    logFirstCall(parseLogged, "parseDataSet");
    return 0;
}

runtime::String* InterimInfoScreenServices::getTeamLabel(const runtime::jint team) {
    return info::getTeamLabel(team);
}

void InterimInfoScreenServices::resetCareer() {
    info::resetCareer();
}

// The graphics are not used; nothing is painted, only frame-record words are written.
void InterimInfoScreenServices::paintPitchsideFigures(profile::Graphics* /*g*/) {
    using namespace game::match::frame;
    logFirstCall(figuresLogged, "paintPitchsideFigures (recordMatchMarkers)");
    GameStatics* const s = statics();
    runtime::ShortArray* const record = s->frameRecord;
    // A missing frame record, or one shorter than kFirstCommandWord words, returns before any
    // marker word is written.
    if (record == nullptr || record->length < kFirstCommandWord) {
        return;
    }
    // Sets every word of the kMarkerEntries entries, kMarkerEntryLength words each, to kAbsent,
    // starting at kFirstMarkerWord.
    for (runtime::jint i = 0; i < kMarkerEntries * kMarkerEntryLength; ++i) {
        (*record)[kFirstMarkerWord + i] = static_cast<runtime::jshort>(kAbsent);
    }
    // The frame length is set to end at kFirstCommandWord.
    s->frameLength = kFirstCommandWord;
}

// A non-null badgeStrip skips info::prepareFixtureHeader, so the header is prepared only while the
// strip is unset.
void InterimInfoScreenServices::loadHeaderImage() {
    if (statics()->badgeStrip == nullptr) {
        info::prepareFixtureHeader();
    }
}

} // namespace game::interim
