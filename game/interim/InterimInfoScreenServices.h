// Stand-in for the information-screen routines the sprite and resource code calls, until the
// information screens are built.
#pragma once

#include "game/core/services/InfoScreenServices.h"

namespace game::interim {

class InterimInfoScreenServices final : public core::InfoScreenServices {
public:
    // No effect: no sound players are made.
    void loadSoundPlayers() override;
    // 0: nothing parsed.
    runtime::jint parseDataSet(runtime::ByteArray* bytes, runtime::jint arg) override;
    // Forwards to the name labels (game/screens/info/NameLabels).
    runtime::String* getTeamLabel(runtime::jint team) override;
    // Forwards to the new-career reset (game/screens/info/CareerReset).
    void resetCareer() override;
    // Writes the five empty marker triples (-1) of frame-record words 55..69 and sets frameLength
    // to 110; word 109 and the figures are left alone.
    void paintPitchsideFigures(profile::Graphics* g) override;
    // The fixture header (game/screens/info/NameLabels) when badgeStrip is null.
    void loadHeaderImage() override;
    // Forwards to the season logic (game/season/ScreenDataRoutines).
    void bookClubMoney(runtime::jint amount) override;

private:
    bool soundsLogged = false;
    bool parseLogged = false;
    bool figuresLogged = false;
};

} // namespace game::interim
