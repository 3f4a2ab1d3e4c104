// The information screens' routines as the sprite, resource and match code reaches them: the
// sound players, the data set of the match load, the custom team label, the new-career reset,
// the pitch-side figures, the fixture header image and the booking of the user's money.
#pragma once

#include "game/core/services/InfoScreenServices.h"

namespace game::info {

class InfoScreenRoutines final : public core::InfoScreenServices {
public:
    // The sound players (game/season/SoundPlayers).
    void loadSoundPlayers() override;
    // parseDataSet below.
    runtime::jint parseDataSet(runtime::ByteArray* bytes, runtime::jint arg) override;
    // The name labels' getTeamLabel (NameLabels).
    runtime::String* getTeamLabel(runtime::jint team) override;
    // The new-career reset (CareerReset).
    void resetCareer() override;
    // The pitch-side figures (PitchsideFigures).
    void paintPitchsideFigures(profile::Graphics* g) override;
    // The fixture header (NameLabels' prepareFixtureHeader) when badgeStrip is null.
    void loadHeaderImage() override;
    // The season's money flow (game/season/ScreenDataRoutines).
    void bookClubMoney(runtime::jint amount) override;
};

// The data set the match load reads from entry 1 of the match data pack: that entry is kept
// reserved (the data contract's decision D-12) and holds nothing to parse, so this reads nothing
// and answers 0.
runtime::jint parseDataSet(runtime::ByteArray* bytes, runtime::jint arg);

} // namespace game::info
