// The game's midlet under the headless host on the generated sample data: the archive opener and
// the game's static set-up installed, the midlet started, and everything put back afterwards. The
// programs folder is a temporary one whose game folder links the sample archive, so the record
// stores a run creates never touch the sample set (nor another test's run). The midlet starts
// with the collector's stress mode paused unless the case is about the start itself; the frames
// run in the run's mode (see tests/support/StressMode.h).
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/core/GameStatics.h"
#include "game/core/TopStates.h"
#include "game/framework/MenuStates.h"
#include "game/framework/Quorlin.h"
#include "game/framework/StaticSetUp.h"
#include "game/match/CPlayer.h"
#include "game/match/MatchConstants.h"
#include "game/match/team/MatchSide.h"
#include "game/match/view/MatchSetUp.h"
#include "game/resources/ArchiveResource.h"
#include "game/resources/DataSets.h"
#include "game/resources/DatabaseTables.h"
#include "game/screens/menus/toolkit/MenuToolkit.h"
#include "game/season/LeagueTables.h"
#include "game/sprites/SpriteLoading.h"
#include "game/sprites/loading/StartupLoading.h"
#include "headless/FrontEndScript.h"
#include "headless/HeadlessMatch.h"
#include "headless/HostHarness.h"
#include "headless/TemporaryRoot.h"
#include "runtime/Exceptions.h"
#include "tests/game/support/SampleCareer.h"
#include "tests/support/StressMode.h"

namespace game::testing {

using namespace game::resources;

class SampleGameHarness : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::make_unique<testing_support::TemporaryRoot>();
        const testing_support::StressMode stress(startUnderStress && runtime::gcStress());
        ASSERT_TRUE(startOnLinkedSample(harness, root->path(), TARNWICK_SAMPLE_ROOT, sampleArchive));
    }
    // Runs frames until the start-up loading has left its state (at most frameLimit); true when it
    // has.
    bool runStartupLoading(const std::uint64_t frameLimit = 200) {
        while (statics()->topState == core::kTopStateLoading && harness.framesRun() < frameLimit) {
            harness.runFrames(1);
        }
        return statics()->topState != core::kTopStateLoading;
    }
    // Runs frames until the whole loading has brought up the first-run question (at most
    // frameLimit); true when it has.
    bool runToFirstRunQuestion(const std::uint64_t frameLimit = 200) {
        return game::headless::runToFirstRunQuestion(harness, frameLimit);
    }
    // The start-up loading, then the player and goalkeeper sprites as the match start loads them.
    void loadMatchPlayers() {
        ASSERT_TRUE(runStartupLoading());
        sprites::loadSpriteSetEntry(0);
        sprites::loadSpriteSetEntry(1);
    }
    // The match sprites the match start loads (the sprite table's entries 0, 1, 3, 9 and 10), then
    // the match set-up as the match load leaves it for the first frame: the first side kicks off,
    // the match is watched, not halted, at speed 0.
    void setUpSampleMatch() {
        loadMatchSprites();
        setUpMatchOnSides();
        ASSERT_NE(statics()->frameRecord.get(), nullptr);
    }
    // The match sprites the match start loads (the sprite table's entries 0, 1, 3, 9 and 10): the
    // players' poses, whose animations time their turns and moves.
    static void loadMatchSprites() {
        for (const runtime::jint entry : {0, 1, 3, 9, 10}) {
            sprites::loadSpriteSetEntry(entry);
        }
    }
    // The match set-up on the sides as they stand, the first team kicking off, at normal speed.
    static void setUpMatchOnSides() {
        GameStatics* s = statics();
        s->teamOrderFlag = 1;
        s->matchDayMode = 0;
        s->matchHalted = 0;
        s->matchSpeedLevel = 0;
        match::setUpMatch(nullptr);
    }
    // A match day on two sample clubs: the start-up loading up to the first-run question, the
    // sides' records, the extra tables, both match sides set up from the clubs' squads and the
    // match tables the match load makes.
    void setUpSampleClubs(const runtime::jint home, const runtime::jint away) {
        ASSERT_TRUE(runToFirstRunQuestion());
        prepareMatchSides();
        resources::loadExtraTables();
        match::setUpMatchSide(0, home);
        match::setUpMatchSide(1, away);
        ASSERT_FALSE(runtime::exceptionPending());
        match::initMatchTables(statics());
    }
    // Team t ready for open play: no commands queued, every pitch player in play at his home
    // cell, standing with no order, facing up the pitch, the keeper on task 14 and the outfield
    // players free to mark.
    static void placeAtHomeCells(match::CTeam* const t) {
        t->clearCommandQueues();
        for (runtime::jint i = 0; i < match::CTeam::kOnPitch; ++i) {
            match::CPlayer* p = match::teamPlayer(t, i);
            p->outOfPlay = 0;
            p->setX(t->fromCell(p->homeCellX));
            p->setY(t->fromCell(p->homeCellY));
            p->task = i == 0 ? 14 : 0;
            p->plannedTask = p->task;
            p->hasBall = 0;
            p->controlled = 0;
            p->order = 0;
            p->action = 0;
            p->setVx(0);
            p->setVy(0);
            p->assignment = -1;
            p->canMark = i == 0 ? 0 : 1;
            p->direction = t->orientDirection(2);
            p->defaultDirection = p->direction;
            (*t->newOrders)[i] = 0;
        }
    }
public:
    // The database and the first run's team and player records, as the game's loading makes
    // them, and both sides in squad order, as the match day's line-up reset leaves them.
    static void prepareMatchSides() { game::headless::prepareMatchSides(); }
protected:
    // A new game's data sets in the menus: the whole loading up to the first-run question, the
    // menus' sprites, the database with both sides in squad order, and the user's club `team`.
    void loadNewGame(const runtime::jint team) {
        ASSERT_TRUE(runToFirstRunQuestion(harness.framesRun() + 60)) << "the loading ended";
        loadSampleNewGame(team);
    }
    // A new game in the menus: its data sets, the user's club set up as match side 0, and the
    // top-level state of the menus.
    void startMenusOnNewGame(const runtime::jint team) {
        loadNewGame(team);
        if (HasFatalFailure()) {
            return;
        }
        match::setUpMatchSide(0, team);
        core::setTopState(core::kTopStateMenus);
    }
    // Whether anybody reads the frames to come. Unread, the game's drawing into its back buffer,
    // the screen and a match's pitch checks its arguments and logs its faults as ever but stores no
    // pixel: for cases, or stretches of them, that check states and records only. The back buffer
    // is the loading's and each match makes its own pitch: set after them.
    void setFramesUnread(const bool unread) {
        headless::setFramesUnread(unread);
    }
    // Boots the game, makes a new career's database for `team` with the first season's guide done
    // and starts the season at the home screen of month 0, day 0.
    void startCareer(const runtime::jint team) {
        loadNewGame(team);
        if (HasFatalFailure()) {
            return;
        }
        startSampleCareerSeason(team);
    }
    // A career of `team` from the season's start, day by day, to the pre-match menu (256) of the
    // user's first fixture: the home screen continued by a tap on its left soft key, the day's
    // messages left with the right one. Stops after frameLimit frames.
    void runToPreMatchMenu(const runtime::jint team, const int frameLimit = 6000) {
        startCareer(team);
        if (HasFatalFailure()) {
            return;
        }
        runDaysToPreMatchMenu(frameLimit);
    }
    // The days of a started career from where it stands to the pre-match menu of the user's next
    // fixture, as runToPreMatchMenu runs them.
    void runDaysToPreMatchMenu(const int frameLimit = 6000) {
        // These days only lead to the screen under test: the day advance's own test runs them to
        // the first match day under the collector's stress, so here the stress waits. Nobody reads
        // their frames either: they go unpainted, and the screens after them are painted again.
        const testing_support::StressMode paused(false);
        setFramesUnread(true);
        constexpr runtime::jint kHome = 134;
        constexpr runtime::jint kMessages = 133;
        constexpr runtime::jint kInbox = 1030;
        constexpr runtime::jint kPreMatch = 256;
        GameStatics* const s = statics();
        for (int frame = 0; frame < frameLimit && s->menuState != kPreMatch; ++frame) {
            if (s->menuState == kHome) {
                harness.tap(harness.framesRun(), 50, 765);
            } else if (s->menuState == kInbox || s->menuState == kMessages) {
                // The inbox page and the day's messages are left with the right soft key.
                harness.tap(harness.framesRun(), 420, 765);
            }
            harness.runFrames(1);
        }
        setFramesUnread(false);
    }
    // From the home screen, the inbox page (1030) as the player opens it: a tap on the home
    // screen's second entry, the guide's notice about it confirmed first. True once it shows.
    bool openInboxPage() {
        constexpr runtime::jint kHome = 134;
        constexpr runtime::jint kInbox = 1030;
        GameStatics* const s = statics();
        const runtime::IntArray* const areas = s->touchAreaTable;
        if (areas == nullptr) {
            return false;
        }
        for (int frame = 0; frame < 40 && s->menuState != kInbox; ++frame) {
            if (s->noticeActive != 0 || s->popupActive != 0) {
                harness.key(harness.framesRun(), SDLK_RETURN);
            } else if (s->menuState == kHome) {
                harness.tap(harness.framesRun(), (*areas)[4] + (*areas)[6] / 2,
                            (*areas)[5] + (*areas)[7] / 2);
            }
            harness.runFrames(2);
        }
        return s->menuState == kInbox;
    }
    // From the pre-match menu into the match as the player goes: a tap on the fixture's row selects
    // it and a second one starts it after the menu's delay; then the match load's twenty steps and
    // the blank frame that hands over to the match. True when the match runs.
    bool startFixtureFromPreMatchMenu() {
        GameStatics* const s = statics();
        harness.tap(harness.framesRun(), 240, 110);
        harness.runFrames(1);
        harness.tap(harness.framesRun(), 240, 110);
        for (const runtime::jint state : {core::kTopStateMenus, core::kTopStateMatchStart, core::kTopStateBlank}) {
            for (int k = 0; k < 30 && s->topState == state; ++k) {
                harness.runFrames(1);
            }
        }
        return s->topState == core::kTopStateMatch && !runtime::exceptionPending();
    }
    // The in-match menu (the half-time screen, the pause) left as the player leaves it: its first
    // entry highlighted with the up key and confirmed with the fire key, once the screen takes keys
    // (the first four frames of a screen ignore them), then the entry's delay. True when the match
    // runs again.
    bool continueFromInMatchMenu() {
        constexpr std::uint64_t kKeylessFrames = 4;
        constexpr std::uint64_t kEntryFrames = 12;
        constexpr runtime::jint kEntries = 12;
        GameStatics* const s = statics();
        harness.runFrames(kKeylessFrames);
        for (runtime::jint k = 0; k < kEntries && s->menuSelection != 0; ++k) {
            harness.key(harness.framesRun(), SDLK_UP);
            harness.runFrames(2);
        }
        harness.key(harness.framesRun(), SDLK_RETURN);
        for (std::uint64_t k = 0; k < kEntryFrames && s->topState == core::kTopStateMenus; ++k) {
            harness.runFrames(1);
        }
        return s->topState == core::kTopStateMatch;
    }
    // Presses and releases a key as a player would: the canvas drops presses in the first four
    // frames of every top-level and menu state (framesInState 0..3), so a scripted key waits
    // them out; then the frame that takes the key and the one of its release run.
    void pressKey(const SDLKey key) { FrontEndScript(harness).pressKey(key); }
    void TearDown() override {
        harness.host().closeApplication();
        runtime::Application::setStaticSetUp({});
        root.reset();
    }

    profile::headless::HostHarness harness;
    // Set by the cases about the start itself, which run it in the run's stress mode.
    bool startUnderStress = false;
    // The archive of the sample's game folder linked as the run's data.bar: "data-promo.bar" for
    // the promotion switched on.
    const char* sampleArchive = "data.bar";
    std::unique_ptr<testing_support::TemporaryRoot> root; // the programs folder of the run
};

} // namespace game::testing
