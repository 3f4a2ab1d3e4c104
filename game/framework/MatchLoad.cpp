// The match load, the loading screen and the match entry (see MatchLoad.h).
#include "game/framework/MatchLoad.h"

#include <algorithm>

#include "game/core/GameMath.h"
#include "game/core/GameStatics.h"
#include "game/core/MenuStateNumbers.h"
#include "game/core/ObjectSetUp.h"
#include "game/core/PitchCondition.h"
#include "game/core/RecordBytes.h"
#include "game/core/Sound.h"
#include "game/core/TopStates.h"
#include "game/core/services/InfoScreenServices.h"
#include "game/core/services/MenuServices.h"
#include "game/core/services/SeasonScreenServices.h"
#include "game/framework/MenuStates.h"
#include "game/match/ActorAnimation.h"
#include "game/match/CPlayer.h"
#include "game/match/FrameRecordFormat.h"
#include "game/match/MatchTuning.h"
#include "game/match/flow/MatchStatistics.h"
#include "game/match/model/TacticTable.h"
#include "game/match/view/MatchSetUp.h"
#include "game/match/view/ViewSetUp.h"
#include "game/resources/DatabaseTables.h"
#include "game/resources/SavedTactics.h"
#include "game/season/CalendarSearch.h"
#include "game/season/SeasonLookups.h"
#include "game/sprites/ASprite.h"
#include "game/sprites/ASpriteInstance.h"
#include "game/sprites/MenuDrawing.h"
#include "game/sprites/ResourcePack.h"
#include "game/sprites/SpriteLoading.h"
#include "game/sprites/loading/StartupLoading.h"
#include "profile/Graphics.h"
#include "profile/Image.h"
#include "runtime/ConstantPool.h"
#include "runtime/Exceptions.h"
#include "runtime/Log.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"

namespace game::framework {

using namespace game::core;
using match::CPlayer;
using match::CTeam;
using runtime::ByteArray;
using runtime::ObjectArray;

namespace {

// The packs: the match pack (also the menus'), the match sprite pack, the match data pack, the
// logo pack (the badge sheets) and the club database.
constexpr jint kMatchPack = 116;
constexpr jint kMatchDataPack = 118;
constexpr jint kLogoPack = 77;
constexpr jint kDatabasePack = 85;

constexpr jint kFirstStep = 1;
constexpr jint kLastStep = 20;

// The match sprite pack's entries the match load puts into the sprite table, and the order in
// which releaseScreenResources drops them.
constexpr jint kPlayerSprites = 0;
constexpr jint kKeeperSprites = 1;
constexpr jint kNetSprites = 3;
constexpr jint kBoardSprites = 9;
constexpr jint kBenchSprites = 10;
constexpr jint kMatchSpriteEntries[] = {kKeeperSprites, kNetSprites, kBoardSprites, kBenchSprites, kPlayerSprites};

// Image sets of the match pack: the grass tiles of pitch layer 0, the markings of layers 1-3, the
// radar's team dot (palette 0 the first team, 1 the second) and the radar's frame.
constexpr jint kGrassTiles = 0;
constexpr jint kMarkingTiles = 1;
constexpr jint kRadarDots = 15;
constexpr jint kRadarFrame = 17;
constexpr jint kTileSetOfLayer[] = {kGrassTiles, kMarkingTiles, kMarkingTiles, kMarkingTiles};
constexpr jint kTileSize = 16;
constexpr jint kRadarImages = 8;
constexpr jint kRadarFrameImage = 2;
constexpr jint kRadarBallEntry = 2;

// The match data pack: entry 0 the tactic table, entry 1 parsed as a data set.
constexpr jint kTacticTableEntry = 0;
constexpr jint kDataSetEntry = 1;

// View state the match load starts from.
constexpr jint kMatchLoadViewMode = 2;
constexpr jint kGoalBannerIdle = 100;
constexpr jint kBoardWidth = 80;
constexpr jint kBoardHeight = 60;
constexpr jint kBannerFrames = 36;
// The pitch variant of loadMatchPitchData; the pitch sprite's frame on a muddy or snowy pitch.
constexpr jint kPitchVariant = 0;
constexpr jint kConditionPitchFrame = 4;

// The nets: animations 4c and 4c + 1 rest on pitch condition c (the far net the odd one).
constexpr jint kNetAnimationsPerCondition = 4;

constexpr jint kOnPitch = 11;
constexpr jint kSquad = 18;
// Squad entry bytes of the three database ratings (midfield, attack, defence).
constexpr jint kMidfieldByte = 1;
constexpr jint kAttackByte = 2;
constexpr jint kDefenceByte = 3;
// The club table: 27 bytes a team from byte 65; the formation at 80 + 27t, the stadium at 71 + 27t.
constexpr jint kClubRecordBytes = 27;
constexpr jint kClubFormationByte = 80;
constexpr jint kClubStadiumByte = 71;

// The loading screen: its menu-pack sprites in loading order, then the badge sheets.
constexpr jint kInterfaceEntry = 3;
constexpr jint kStaffEntry = 12;
constexpr jint kArrowEntry = 6;
constexpr jint kKeyIconEntry = 7;
constexpr jint kTitleEntry = 13;
constexpr jint kMarkerEntry = 10;
constexpr jint kAdvanceBackgroundEntry = 11;
constexpr jint kCategoryIconEntry = 8;
constexpr jint kMenuSpriteKind = 0;
constexpr jint kBadgeSheets = 8;
constexpr jint kMatchTableEntry = 7;
constexpr jint kMatchByteTable = 0;
constexpr jint kMatchShortTable = 1;
constexpr jint kMatchOver = 106;
constexpr jint kResultMenuState = 265;
constexpr jint kMainMenuState = core::kMenuMainMenu;
constexpr jint kMenuSound = 22;

GameStatics* block() {
    return statics();
}

runtime::String* pack(const jint constant) {
    return runtime::getConstantString(constant);
}

// A reader's exception that a step leaves is logged and dropped: the load goes on without the
// resource.
void dropReaderException(const char* what, const jint step) {
    if (runtime::getPendingException() != nullptr) {
        runtime::catchException(runtime::kException);
        runtime::log("%s step %d: a resource cannot be read; the step goes on without it", what, step);
    }
}

CTeam* matchTeam(const jint side) {
    return side == 0 ? block()->firstTeam.get() : block()->secondTeam.get();
}

CPlayer* teamPlayer(CTeam* team, const jint slot) {
    if (team == nullptr || team->players == nullptr || slot < 0 || slot >= team->players->length) {
        return nullptr;
    }
    return static_cast<CPlayer*>((*team->players)[slot]);
}

jint clubByte(const jint team, const jint offset) {
    const ByteArray* const table = block()->teamInfoRecords;
    const jint at = team * kClubRecordBytes + offset;
    if (table == nullptr || team < 0 || !table->inBounds(at)) {
        return -1;
    }
    return (*table)[at] & 0xFF;
}

// Step 1: a clean view, both sides loaded and their names.
void startLoad() {
    GameStatics* s = block();
    s->matchViewMode = kMatchLoadViewMode;
    s->matchHalted = 0;
    menuServices().updateEventList(s->eventList);
    if (runtime::exceptionPending()) {
        return;
    }
    releaseScreenResources(0);
    // Fresh teams and actors: no plan, order, tactic change or position of the last match
    // carries into this one (the second team's manager changes its mentality during a match).
    sprites::createMatchActors();
    sprites::bindActorSprites();
    s = block();
    s->replayFrameCounter = 0;
    s->boardSlide = 0;
    s->periodIntroTicks = 0;
    s->lastScoreSum = 0;
    s->goalBannerStep = kGoalBannerIdle;
    // The ball is out once it has wholly crossed a line.
    s->ballMargin = match::kBallMargin;
    // No challenge of the last match is credited or decided in this one.
    s->lastTackler = nullptr;
    s->tackleFlag = 0;
    // The playback starts as in a fresh game: the last match's final phase (its period over)
    // would make the first shown phase look like a change and cost a watched match a tick.
    s->lastShownPhase = 0;
    // Nor does the camera carry the last match's pan or steps into this one.
    s->cameraMode = 0;
    s->cameraAtTarget = 0;
    s->cameraMoving = 0;
    s->cameraStepX = 0;
    s->cameraStepY = 0;
    s->cameraLastStepX = 0;
    s->cameraLastStepY = 0;
    // No replay of the last match's goal plays on: the speed keys work from the kick-off.
    s->matchViewLock = 0;
    sprites::loadSpriteSetEntry(kPlayerSprites);
    dropReaderException("match load", 1);
    seasonScreenServices().prepareTeamSide(0, block()->userTeam, 0);
    seasonScreenServices().prepareTeamSide(1, block()->opponentTeam, 0);
    if (runtime::exceptionPending()) {
        return;
    }
    ObjectArray* const names = runtime::newObjectArray(2, runtime::kString);
    block()->matchTeamNames = names;
    runtime::String* const home = resources::getTeamDisplayName(block()->userTeam);
    (*block()->matchTeamNames)[0] = home;
    runtime::String* const away = resources::getTeamDisplayName(block()->opponentTeam);
    (*block()->matchTeamNames)[1] = away;
    // The statistics panel shows the home side first, as the score line does: the user's side (the
    // first team) when the user is at home.
    block()->sidesSwapped = block()->userAtHome != 0 ? 1 : 0;
}

// The tile images of the four pitch layers from the grass and marking image sets.
void loadPitchTiles() {
    GameStatics* s = block();
    if (s->pitchTileImages == nullptr) {
        s->pitchTileImages = runtime::newObjectArray(sprites::kPitchLayers, runtime::kImage);
    }
    if (block()->pitchTilesPerRow == nullptr) {
        block()->pitchTilesPerRow = runtime::newIntArray(sprites::kPitchLayers);
    }
    profile::Image* const grass = sprites::loadImageSet(pack(kMatchPack), kGrassTiles, 0);
    profile::Image* const markings = sprites::loadImageSet(pack(kMatchPack), kMarkingTiles, 0);
    s = block();
    for (jint layer = 0; layer < sprites::kPitchLayers; ++layer) {
        profile::Image* const tiles = kTileSetOfLayer[layer] == kGrassTiles ? grass : markings;
        (*s->pitchTileImages)[layer] = tiles;
        (*s->pitchTilesPerRow)[layer] = tiles != nullptr ? tiles->getWidth() / kTileSize : 0;
    }
}

// Step 4: the pitch tiles, the radar's team dots and the particle field.
void loadMatchImages() {
    loadPitchTiles();
    if (block()->radarImages == nullptr) {
        block()->radarImages = runtime::newObjectArray(kRadarImages, runtime::kImage);
    }
    for (jint team = 0; team < 2; ++team) {
        profile::Image* const dot = sprites::loadImageSet(pack(kMatchPack), kRadarDots, team);
        (*block()->radarImages)[team] = dot;
    }
    // The frame painter's icon strip beside the marked name is the menus' status icon strip.
    sprites::loadMenuImageSet();
    block()->markerIcon = block()->menuPackResource;
    sprites::closePack();
    match::generateParticles();
}

// Step 6: the tactic table.
void loadTacticTable() {
    ByteArray* const bytes = sprites::readEntryBytes(pack(kMatchDataPack), kTacticTableEntry, false);
    if (bytes != nullptr) {
        match::setTacticTable(bytes);
    }
}

// Step 7. Design: the data set of entry 1 goes to parseDataSet; then exactly one draw,
// randomRange(0, 35), the sliding banner's first frame, so that the banner does not start on the
// same advert every match. The draw comes after the parse and before the pack closes; it is part
// of the match's sequence of draws.
void loadDataSetAndDraw() {
    sprites::parsePackEntry(pack(kMatchDataPack), kDataSetEntry, 0);
    block()->bannerFrame = randomRange(0, kBannerFrames - 1);
    sprites::closePack();
}

void loadMatchSprite(const jint entry) {
    sprites::loadSpriteSetEntry(entry);
}

// Step 11: the nets rest in the animations of the pitch condition.
void startNetAnimations() {
    GameStatics* const s = block();
    const jint base = s->pitchCondition * kNetAnimationsPerCondition;
    if (match::Actor* const near = s->netActorB) {
        near->setAnimation(base, 1);
    }
    if (match::Actor* const far = s->netActorA) {
        far->setAnimation(base + 1, 1);
    }
}

// Step 14: the board and the benches play their animations.
void startSceneryAnimations() {
    GameStatics* const s = block();
    for (match::Actor* const actor : {s->boardActor.get(), s->benchActorA.get(), s->benchActorB.get()}) {
        if (actor != nullptr) {
            actor->setAnimation(actor->anim, 1);
        }
    }
}

// Step 15: the radar's ball, and its pitch: the match header's decoration (its frames 0-3), which
// only the radar view draws, comes from the same sprite. (Shared with the menus' trophies, it drew
// cups where the radar's pitch should lie.)
void loadRadarBall() {
    sprites::ASprite* const sprite = runtime::newObject<sprites::ASprite>();
    block()->radarBallSprite = sprite;
    block()->matchOverlaySprite = sprite;
    sprites::loadSpriteFromPack(sprite, pack(kMatchPack), kRadarBallEntry);
}

// Step 16: the frame-record rings and the pitch sprite's frame.
void createRings() {
    runtime::ShortArray* const ring = runtime::newShortArray(match::frame::kRingLength);
    block()->replayRing = ring;
    runtime::ShortArray* const highlights = runtime::newShortArray(match::frame::kRingLength);
    GameStatics* const s = block();
    s->highlightsRing = highlights;
    s->ringReadPos = 0;
    s->ringWritePos = 0;
    s->ringHasData = 0;
    s->pitchSpriteFrame =
        s->pitchCondition == kSnowPitch || s->pitchCondition == kRainPitch ? kConditionPitchFrame : 0;
}

// Step 18: the radar's frame: its one image set makes every piece of the frame.
void loadRadarFrame() {
    profile::Image* const frame = sprites::loadImageSet(pack(kMatchPack), kRadarFrame, 0);
    runtime::ObjectArray* const images = block()->radarImages;
    for (jint i = kRadarFrameImage; images != nullptr && i < images->length; ++i) {
        (*images)[i] = frame;
    }
}

// Step 19: the pitch image and the added-time board with its Graphics.
void createPitchAndBoard() {
    match::createPitchImage();
    profile::Image* const board = createMutableImage(kBoardWidth, kBoardHeight);
    block()->boardImage = board;
    profile::Graphics* const g = runtime::newObject<profile::Graphics>(board);
    block()->clockImageGraphics = g;
}

// A player's rating on the database's scale: the best of his squad entry's three ratings.
jint squadRating(const CTeam* team, const jint slot) {
    const jint entry = match::squadEntryIndex(team->teamIndex, slot);
    const ByteArray* const records = block()->listRowRecords;
    const jint at = entry * kMatchRecordBytes;
    if (entry < 0 || !holds(records, at, kMatchRecordBytes)) {
        return 0;
    }
    return std::max({(*records)[at + kMidfieldByte] & 0xFF, (*records)[at + kAttackByte] & 0xFF,
                     (*records)[at + kDefenceByte] & 0xFF});
}

// Step 20, per side: the formation, the players' ratings, the team's mean and its level.
void rateSide(const jint side) {
    CTeam* const team = matchTeam(side);
    if (team == nullptr) {
        return;
    }
    const jint formation = side == 0 ? block()->formationIndex : clubByte(block()->opponentTeam, kClubFormationByte);
    if (formation >= 0) {
        team->setFormation(formation);
        if (side == 1) {
            // The computer's management changes the second team's formation from this one.
            statics()->secondTeamFormation = formation;
        }
        if (side == 0) {
            resources::reapplySavedTactics();
        }
    }
    jint sum = 0;
    for (jint slot = 0; slot < kSquad; ++slot) {
        CPlayer* const player = teamPlayer(team, slot);
        if (player == nullptr) {
            continue;
        }
        player->playerRating = squadRating(team, slot);
        if (slot < kOnPitch) {
            sum += player->playerRating;
        }
    }
    team->teamRating = sum / kOnPitch;
    team->teamLevel = match::teamLevelOf(team->teamRating);
}

void finishLoad() {
    rateSide(0);
    rateSide(1);
    if (runtime::exceptionPending()) {
        return;
    }
    setTopState(kTopStateBlank);
    match::setUpMatch(block()->currentGraphics);
}

void runLoadStep(const jint step) {
    switch (step) {
    case 1:
        startLoad();
        break;
    case 4:
        loadMatchImages();
        break;
    case 6:
        loadTacticTable();
        break;
    case 7:
        loadDataSetAndDraw();
        break;
    case 8:
        sprites::loadMatchPitchData(kPitchVariant);
        break;
    case 9:
        loadMatchSprite(kKeeperSprites);
        break;
    case 10:
        loadMatchSprite(kNetSprites);
        break;
    case 11:
        startNetAnimations();
        break;
    case 12:
        loadMatchSprite(kBoardSprites);
        break;
    case 13:
        loadMatchSprite(kBenchSprites);
        break;
    case 14:
        startSceneryAnimations();
        break;
    case 15:
        loadRadarBall();
        break;
    case 16:
        createRings();
        break;
    case 18:
        loadRadarFrame();
        break;
    case 19:
        createPitchAndBoard();
        break;
    case 20:
        finishLoad();
        break;
    default:
        // Steps 2, 3, 5 and 17 have no work of their own.
        break;
    }
}

// The screens' names for a universal menu sprite that another static already holds.
void shareSprite(runtime::StaticRef<sprites::ASprite>& name, sprites::ASprite* const loaded) {
    if (name == nullptr) {
        name = loaded;
    }
}

// A sprite instance on the menu animations, made once.
void createInstanceOnce(runtime::StaticRef<sprites::ASpriteInstance>& instance, sprites::ASprite* const sprite) {
    if (instance == nullptr) {
        instance = runtime::newObject<sprites::ASpriteInstance>(sprite, 0, 0);
    }
}

// Loading screen steps 4-12: the menu sprites in their order, each only when not loaded yet; the
// screens' other names of the universal sprites share them, and the hint pop-up, the phase banner
// and the animated screen bar get their instances on the menu animations.
void loadMenuSprite(const jint step) {
    GameStatics* const s = block();
    switch (step) {
    case 4:
        sprites::loadMenuSpriteOnce(s->interfaceSprite, kInterfaceEntry, kMenuSpriteKind);
        break;
    case 5:
        sprites::loadScreenSprite();
        break;
    case 6:
        sprites::loadMenuSpriteOnce(s->arrowSprite, kArrowEntry, kMenuSpriteKind);
        break;
    case 7:
        sprites::loadMenuSpriteOnce(s->keyIconSprite, kKeyIconEntry, kMenuSpriteKind);
        break;
    case 8:
        sprites::loadMenuSpriteOnce(s->titleSprite, kTitleEntry, kMenuSpriteKind);
        break;
    case 9:
        sprites::loadMenuSpriteOnce(s->markerSprite, kMarkerEntry, kMenuSpriteKind);
        shareSprite(s->backdropSprite, s->markerSprite);
        shareSprite(s->weatherSprite, s->markerSprite);
        break;
    case 10:
        sprites::loadMenuSpriteOnce(s->advanceBackground, kAdvanceBackgroundEntry, kMenuSpriteKind);
        // The category icons have an entry of their own: modules 0-11 of the day-advance sprite
        // are its backdrop's pieces, which drawn as icons cover the coach pages.
        sprites::loadMenuSpriteOnce(s->categoryIconSprite, kCategoryIconEntry, kMenuSpriteKind);
        shareSprite(s->trophySprite, s->advanceBackground);
        shareSprite(s->weekSprite, s->advanceBackground);
        break;
    case 11:
        sprites::loadMenuAnimation();
        if (s->menuSpriteInstance != nullptr) {
            sprites::ASprite* const animations = s->menuSpriteInstance->sprite;
            createInstanceOnce(s->hintSprite, animations);
            createInstanceOnce(s->bannerInstance, animations);
            createInstanceOnce(s->barAnimation, animations);
        }
        break;
    case 12:
        sprites::loadMenuBackdrop();
        break;
    default:
        break;
    }
}

// Step 16: the badge sheets, one a country (entry k of the logo pack is sheet k). Every sheet is
// loaded here: nothing would load one when it is first drawn, and the menus draw the badges of
// every country's clubs, the user's own in every header. A sheet that does not load stays empty,
// and its badges are not drawn.
void loadBadgeSheets() {
    if (block()->badgeSprites == nullptr) {
        block()->badgeSprites = runtime::newObjectArray(kBadgeSheets, runtime::kASprite);
    }
    for (jint k = 0; k < kBadgeSheets; ++k) {
        if ((*block()->badgeSprites)[k] != nullptr) {
            continue;
        }
        sprites::ASprite* const sheet = runtime::newObject<sprites::ASprite>();
        (*block()->badgeSprites)[k] = sheet;
        if (!sprites::loadSpriteFromPack(sheet, pack(kLogoPack), k)) {
            (*block()->badgeSprites)[k] = nullptr;
        }
    }
}

// Step 20 on the first start: the match tables, then the first-run question, or the title when
// the question was answered in this programs folder before (the settings keep the answer).
void finishFirstStart() {
    ByteArray* const bytes = sprites::readEntryBytes(pack(kDatabasePack), kMatchTableEntry, true);
    if (bytes != nullptr) {
        match::loadMatchTable(bytes, kMatchByteTable);
        match::loadMatchTable(bytes, kMatchShortTable);
    }
    if (block()->soundQuestionAnswered != 0) {
        runtime::log("loading screen: the sound question was answered before (sound %s); the title follows",
                     block()->soundEnabled != 0 ? "on" : "off");
        setTopState(kTopStateTitle);
        return;
    }
    runtime::log("loading screen: the first start enters the first-run question");
    setTopState(kTopStateQuestion);
}

// Step 20 after a match: the sides off the pitch again, the result screen when the match ended,
// the user's formation back, and the menus.
void finishAfterMatch() {
    CTeam* const first = block()->firstTeam;
    CTeam* const second = block()->secondTeam;
    if (first != nullptr && first->players != nullptr) {
        for (jint slot = 0; slot < kSquad; ++slot) {
            CPlayer* const own = teamPlayer(first, slot);
            if (slot < kOnPitch) {
                if (own != nullptr) {
                    own->setOutOfPlay(0);
                    own->hasPlayed = 1;
                }
                if (CPlayer* const other = teamPlayer(second, slot)) {
                    other->setOutOfPlay(0);
                }
            } else if (own != nullptr) {
                own->hasPlayed = 0;
            }
        }
    }
    if (block()->matchEndMarker == kMatchOver) {
        setMenuState(kResultMenuState);
        if (runtime::exceptionPending()) {
            return;
        }
    }
    block()->matchEndMarker = -1;
    // A match played through unseen was so for that match only: the next one is watched.
    block()->matchDayMode = 0;
    block()->matchStartChoice = 0;
    block()->skipMode = 0;
    if (first != nullptr) {
        first->setFormation(block()->formationIndex);
        resources::reapplySavedTactics();
    }
    runtime::System::gc();
    setTopState(kTopStateMenus);
    if (block()->menuState == kMainMenuState) {
        playSound(kMenuSound);
    }
}

void runScreenStep(const jint step) {
    GameStatics* const s = block();
    switch (step) {
    case 1:
        s->matchSpeedLevel = 0;
        s->periodCopy = -1;
        releaseScreenResources(-1);
        break;
    case 3:
        sprites::openPack(pack(kMatchPack));
        break;
    case 14:
        sprites::loadMenuImageSet();
        sprites::closePack();
        resources::loadDatabaseTables();
        break;
    case 15:
        resources::loadDatabaseTables();
        // The formations: nothing else reads them in, and every team's formation is set from them.
        if (s->formationTable == nullptr || s->formationSlots == nullptr) {
            resources::loadExtraTables();
        }
        break;
    case 16:
        loadBadgeSheets();
        break;
    case 17:
        sprites::closePack();
        break;
    case 18:
        s->loadingProgress = 0;
        break;
    case 19:
        // The menus' two byte tables start empty after a match.
        for (ByteArray* const table : {s->menuBytes199A.get(), s->menuBytes199B.get()}) {
            for (jint i = 0; table != nullptr && i < table->length; ++i) {
                (*table)[i] = 0;
            }
        }
        if (s->previousTopState != kTopStateLoading) {
            infoScreenServices().loadSoundPlayers();
        }
        break;
    case 20:
        s->matchInterrupted = 0;
        if (s->previousTopState == kTopStateLoading) {
            finishFirstStart();
        } else {
            finishAfterMatch();
        }
        break;
    default:
        if (step >= 4 && step <= 12) {
            loadMenuSprite(step);
        }
        // Steps 2 and 13 have no work of their own.
        break;
    }
}

} // namespace

void startMatch() {
    const jint step = block()->framesInState;
    if (step < kFirstStep || step > kLastStep) {
        runtime::System::gc();
        return;
    }
    runLoadStep(step);
    dropReaderException("match load", step);
}

void releaseScreenResources(const jint mode) {
    GameStatics* s = block();
    match::animation::catchUpAll(s);
    if (ObjectArray* const table = s->sprites) {
        for (const jint entry : kMatchSpriteEntries) {
            if (entry < table->length) {
                if (auto* const sprite = static_cast<sprites::ASprite*>((*table)[entry])) {
                    sprite->unload();
                }
            }
        }
    }
    s = block();
    s->replayFrameCounter = 0;
    s->ringReadPos = 0;
    s->ringWritePos = 0;
    s->ringHasData = 0;
    s->replayRing = nullptr;
    s->highlightsRing = nullptr;
    // The next match records into a fresh record: no word of the last match's records carries over.
    s->frameRecord = nullptr;
    s->frameLength = 0;
    s->highlightsStart = 0;
    s->highlightsEnd = 0;
    s->highlightsCursor = 0;
    s->boardSlide = 0;
    s->periodIntroTicks = 0;
    s->bannerFrame = 0;
    if (mode != 0) {
        // Leaving the match for good: its pitch layers go too.
        s->pitchTileMaps = nullptr;
        s->pitchFlipMaps = nullptr;
        s->pitchTileImages = nullptr;
    }
    s->radarBallSprite = nullptr;
    s->matchOverlaySprite = nullptr;
    s->radarImages = nullptr;
    s->boardImage = nullptr;
    s->clockImageGraphics = nullptr;
    if (mode == 1) {
        // From a menu the match's scenery sprites go as well, and the room their kept loads hold.
        s->introAnimation = nullptr;
        s->pitchBuffer = nullptr;
        s->pitchGraphics = nullptr;
        sprites::dropKeptSpriteLoads();
    }
    std::fill(std::begin(s->footprintNext), std::end(s->footprintNext), 0);
    std::fill(std::begin(s->footprintTicks), std::end(s->footprintTicks), 0);
    std::fill(std::begin(s->footprintBase), std::end(s->footprintBase), 0);
    runtime::System::gc();
}

void loadMatchScreen() {
    const jint step = block()->framesInState;
    if (step < kFirstStep || step > kLastStep) {
        runtime::System::gc();
        return;
    }
    runScreenStep(step);
    dropReaderException("loading screen", step);
}

// ---- Match entry and gate income ----

namespace {

constexpr jint kAnsweredMessageType = 20;
constexpr jint kMessageStateByte = 5;
constexpr jint kMessageOpen = 0;
constexpr jint kMessageAnswered = 3;
constexpr jint kNoCounterCopyType = 4;
constexpr jint kCounterShorts = 5;
constexpr jint kUnplayedAwayGoals = 3;
constexpr jint kPresetEntries = 3;
// Gate income: the price when the kind has none (or is kind 4), the halved kinds, the draw when
// the takings come to nothing.
constexpr jint kFallbackPrice = 30;
constexpr jint kKinds = 5;
constexpr jint kOneOffKind = season::kOneOffEvent;
constexpr jint kHalvedFrom = 4;
constexpr jint kPerMille = 1000;
constexpr jint kLeastIncome = 100;
constexpr jint kMostIncome = 150;
// Attendance: capacity per stadium point; the share in percent from the kind's weight and the
// round's measure; the cup kind whose early rounds count in threes.
constexpr jint kSeatsPerStadiumPoint = 100;
constexpr jint kBaseShare = 40;
constexpr jint kSharePerWeight = 10;
constexpr jint kSharePerRound = 2;
constexpr jint kFullShare = 100;
constexpr jint kKindWeights[kKinds] = {1, 2, 3, 4, 1};
constexpr jint kCupKind = 3;
constexpr jint kEarlyCupRounds = 6;
constexpr jint kAttendanceTraceText = 277;

// The round's measure: in the cup kind the early rounds count in threes and later ones in pairs;
// elsewhere rounds above 2 count halved.
jint roundMeasure(const jint kind, const jint round) {
    if (round <= 0) {
        return 0;
    }
    if (kind == kCupKind) {
        return round < kEarlyCupRounds ? round / 3 : kEarlyCupRounds / 3 + (round - kEarlyCupRounds) / 2;
    }
    return round > 2 ? round / 2 : round;
}

void markNewestMatchMessage() {
    for (jint i = season::ringMessageCount() - 1; i >= 0; --i) {
        ByteArray* const message = season::messageAt(i);
        if (message == nullptr || message->length <= kMessageStateByte || (*message)[0] != kAnsweredMessageType) {
            continue;
        }
        if ((*message)[kMessageStateByte] == kMessageOpen) {
            (*message)[kMessageStateByte] = kMessageAnswered;
        }
        return;
    }
}

// The current match counters become the previous ones.
void shiftMatchCounters() {
    GameStatics* const s = block();
    runtime::ShortArray* const current = s->pendingShorts5;
    for (jint i = 0; i < kCounterShorts; ++i) {
        s->previousPendingShorts[i] = current != nullptr && i < current->length ? (*current)[i] : 0;
    }
    s->previousPendingCount = s->pendingCount;
    s->pendingCount = 0;
}

void setGoals(const jint first, const jint second) {
    if (CTeam* const a = block()->firstTeam) {
        a->goals = first;
    }
    if (CTeam* const b = block()->secondTeam) {
        b->goals = second;
    }
}

void clearMatchStats() {
    ObjectArray* const rows = block()->matchStats;
    if (rows == nullptr) {
        return;
    }
    for (jint t = 0; t < rows->length; ++t) {
        auto* const row = static_cast<runtime::ShortArray*>((*rows)[t]);
        for (jint i = 0; row != nullptr && i < row->length; ++i) {
            (*row)[i] = 0;
        }
    }
}

// The match is played in the day's weather; a friendly on a dry pitch.
void choosePitchCondition() {
    GameStatics* const s = block();
    s->pitchCondition =
        s->competitionType == season::kFriendlyEvent ? kDryPitch : pitchConditionOfWeather(s->matchWeather);
}

} // namespace

void enterMatch() {
    markNewestMatchMessage();
    choosePitchCondition();
    if (block()->competitionType != kNoCounterCopyType) {
        shiftMatchCounters();
    }
    GameStatics* s = block();
    if (s->squadCanField && s->presetResultIndex == 0) {
        computeGateIncome();
        infoScreenServices().bookClubMoney(block()->gateIncome);
        if (runtime::exceptionPending()) {
            return;
        }
        setTopState(kTopStateMatchStart);
        return;
    }
    clearMatchStats();
    block()->matchTicks = 0;
    // A result settled without the match has no goals of its own to list; the last match's stay
    // out of its result pages.
    block()->eventCount = 0;
    seasonScreenServices().prepareTeamSide(1, block()->opponentTeam, 0);
    if (runtime::exceptionPending()) {
        return;
    }
    s = block();
    if (!s->squadCanField) {
        setGoals(0, kUnplayedAwayGoals);
    } else {
        const jint k = s->presetResultIndex;
        if (k < 1 || k > kPresetEntries) {
            // Only 1..3 name a preset result; anything else would read outside its table.
            runtime::log("enterMatch: preset result %d is not 1..3; the result is left as it is", k);
        } else {
            const jint first = s->presetGoals[k - 1];
            const jint second = s->presetGoals[kPresetEntries - k];
            setGoals(first, second);
            s->presetResultGoals[0] = first;
            s->presetResultGoals[1] = second;
            s->presetResultGoals[2] = first - second;
        }
    }
    setMenuState(kResultMenuState);
}

void computeGateIncome() {
    GameStatics* const s = block();
    // Only the home club takes the gate: the fixture's home side is the user's when userAtHome.
    if (!s->userAtHome) {
        s->gateIncome = 0;
        return;
    }
    const jint kind = s->competitionType;
    jint price = -1;
    if (kind >= 1 && kind <= kKinds && s->gatePrices != nullptr && s->gatePrices->length >= kKinds) {
        price = (*s->gatePrices)[kind - 1];
    }
    if (kind == kOneOffKind || price == -1) {
        price = kFallbackPrice;
    }
    jint income = runtime::idiv(runtime::imul(computeAttendance(), price), kPerMille);
    if (kind >= kHalvedFrom && kind <= kKinds) {
        income = runtime::idiv(income, 2);
    }
    if (income == 0) {
        income = randomRange(kLeastIncome, kMostIncome);
    }
    block()->gateIncome = income;
}

jint computeAttendance() {
    GameStatics* const s = block();
    const jint home = s->userAtHome ? s->userTeam : s->opponentTeam;
    const jint stadium = std::max(0, clubByte(home, kClubStadiumByte));
    const jint capacity = stadium * kSeatsPerStadiumPoint;
    const jint kind = s->competitionType;
    const jint weight = kind >= 1 && kind <= kKinds ? kKindWeights[kind - 1] : 0;
    const jint share =
        std::min(kFullShare, kBaseShare + kSharePerWeight * weight + kSharePerRound * roundMeasure(kind, s->competitionRound));
    const jint attendance = capacity * share / kFullShare;
    printConstantLine(kAttendanceTraceText, attendance, true);
    return attendance;
}

} // namespace game::framework
