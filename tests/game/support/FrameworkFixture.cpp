// The framework tests' runtime and scripted neighbours (see FrameworkFixture.h).
#include "tests/game/support/FrameworkFixture.h"

#include "runtime/Arrays.h"
#include "runtime/ClassTable.h"
#include "runtime/ObjectManager.h"
#include "runtime/System.h"
#include "tests/support/RuntimeValues.h"
#include "tests/support/SoundRequests.h"

namespace game::testing {

namespace {
// The key ring and its time stamps (one per key bit) as the canvas's class initialiser creates them.
constexpr jint kKeyQueueLength = 6;
constexpr jint kKeyBits = 28;

// A null text is logged as the word null, so in the log it cannot be told from a text that reads
// null.
std::string textArgument(runtime::String* text) {
    return text != nullptr ? testing_support::textOf(text) : "null";
}
} // namespace

// The clock that SetUp installs reads this value; it starts at 0 in each test and changes only
// when a test assigns it.
jlong FrameworkFixture::now = 0;

// Builds one entry as the name, then the arguments joined by commas after a single space:
// add("setMenuAnimation", {3, 1}) gives "setMenuAnimation 3,1", and an empty list gives just the
// name. The action is looked up by the name's first word, so "drawString Hi" triggers the
// drawString action. It runs after the entry is stored, so it sees this call in calls, and any
// call it makes is logged after it.
void CallLog::add(const std::string& name, const std::vector<jint>& arguments) {
    std::string call = name;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        call += (i == 0 ? " " : ",") + std::to_string(arguments[i]);
    }
    calls.push_back(call);
    // find returns npos when there is no space, and substr(0, npos) then keeps the whole name.
    const std::string bare = name.substr(0, name.find(' '));
    if (const auto found = actions.find(bare); found != actions.end()) {
        found->second();
    }
}

// Swapping with an empty vector hands back every entry in call order and leaves the log empty for
// the next step.
std::vector<std::string> CallLog::take() {
    std::vector<std::string> taken;
    taken.swap(calls);
    return taken;
}

// Empties the whole log, then keeps only the entries whose first word equals one of names, in call
// order; the rest are dropped, not left behind. With calls "paintFrame 1,2,3,0" and "playSound 5",
// take({"playSound"}) returns {"playSound 5"} and the log ends empty. The break keeps a name
// listed twice from copying an entry twice.
std::vector<std::string> CallLog::take(const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const std::string& call : take()) {
        const std::string bare = call.substr(0, call.find(' '));
        for (const std::string& name : names) {
            if (bare == name) {
                kept.push_back(call);
                break;
            }
        }
    }
    return kept;
}

void ScriptedFrame::squadListLongPress() {
    log.add("squadListLongPress");
}

void ScriptedMatchPanel::prepareFixtureHeader() {
    log.add("prepareFixtureHeader");
}

// Returns 0 for any team and writes nothing to the log, so tests cannot see calls to it.
jint ScriptedMatchPanel::teamGoals(match::CTeam* /*team*/) {
    return 0;
}

void ScriptedMenus::updateEventList(runtime::Object* /*eventList*/) {
    log.add("updateEventList");
}

// The force flag is logged as its numeric value alongside kind.
void ScriptedMenus::setMenuAnimation(const jint kind, const jboolean force) {
    log.add("setMenuAnimation", {kind, force});
}

void ScriptedMenus::updateMainMenu() {
    log.add("updateMainMenu");
}

void ScriptedMenus::updateNewGameMenu() {
    log.add("updateNewGameMenu");
}

// The numbered menu updates each log only their own name, so a test tells them apart by that name
// alone.
void ScriptedMenus::updateMenu128() {
    log.add("updateMenu128");
}

void ScriptedMenus::updateMenu256() {
    log.add("updateMenu256");
}

void ScriptedMenus::updateMenu512() {
    log.add("updateMenu512");
}

void ScriptedMenus::updateMenu1024() {
    log.add("updateMenu1024");
}

void ScriptedMenus::updateMenu2048() {
    log.add("updateMenu2048");
}

void ScriptedMenus::updateMenu4096() {
    log.add("updateMenu4096");
}

void ScriptedMenus::updateMenu8192() {
    log.add("updateMenu8192");
}

void ScriptedMenus::updateMenu16384() {
    log.add("updateMenu16384");
}

void ScriptedMenus::updateMenu65536() {
    log.add("updateMenu65536");
}

void ScriptedMenus::updateMenu131072() {
    log.add("updateMenu131072");
}

void ScriptedMenus::updateMenu524288() {
    log.add("updateMenu524288");
}

void ScriptedMenus::updateSquadMenu() {
    log.add("updateSquadMenu");
}

void ScriptedMenus::updateMenu4194304() {
    log.add("updateMenu4194304");
}

void ScriptedMenus::updateMatchDayMenu() {
    log.add("updateMatchDayMenu");
}

void ScriptedMenus::closeMatchDay() {
    log.add("closeMatchDay");
}

void ScriptedPromotion::promotionPointerPressed(const jint x, const jint y) {
    log.add("promotionPointerPressed", {x, y});
}

void ScriptedPromotion::promotionPointerReleased(const jint x, const jint y) {
    log.add("promotionPointerReleased", {x, y});
}

void ScriptedPromotion::promotionPointerDragged(const jint x, const jint y) {
    log.add("promotionPointerDragged", {x, y});
}

// The sprite methods log the numbers they receive but not the instance, sprite or Graphics
// pointers, so a test checks what was drawn and where, not on which object.
void ScriptedSprites::setAnim(sprites::ASpriteInstance* /*instance*/, const jint animation,
                              const jint loops) {
    log.add("setAnim", {animation, loops});
}

void ScriptedSprites::paintOn(sprites::ASpriteInstance* /*instance*/, profile::Graphics* /*g*/, const jint x,
                              const jint y, const runtime::jboolean flagA, const runtime::jboolean flagB,
                              const jint valueA, const jint valueB) {
    log.add("paintOn", {x, y, flagA, flagB, valueA, valueB});
}

void ScriptedSprites::paintFrame(sprites::ASprite* /*sprite*/, profile::Graphics* /*g*/, const jint frame,
                                 const jint x, const jint y, const jint flags) {
    log.add("paintFrame", {frame, x, y, flags});
}

void ScriptedSprites::paintAnimFrame(sprites::ASprite* /*sprite*/, profile::Graphics* /*g*/, const jint anim,
                                     const jint aframe, const jint x, const jint y, const jint flags) {
    log.add("paintAnimFrame", {anim, aframe, x, y, flags});
}

void ScriptedSprites::paintModule(sprites::ASprite* /*sprite*/, profile::Graphics* /*g*/, const jint module,
                                  const jint x, const jint y, const jint flags) {
    log.add("paintModule", {module, x, y, flags});
}

void ScriptedSprites::drawString(profile::Graphics* /*g*/, runtime::String* text, const jint x, const jint y,
                                 const jint font, const jint anchor, const jint palette) {
    // The text is folded into the name, so the entry reads "drawString <text>
    // x,y,font,anchor,palette", while actions and take still key on drawString.
    log.add("drawString " + textArgument(text), {x, y, font, anchor, palette});
}

void ScriptedSprites::loadResources() {
    log.add("loadResources");
}

void ScriptedMatch::startMatch() {
    log.add("startMatch");
}

void ScriptedMatch::paintMatchIntro() {
    log.add("paintMatchIntro");
}

void ScriptedMatch::loadMatchScreen() {
    log.add("loadMatchScreen");
}

void ScriptedMatch::paintLoadingProgress() {
    log.add("paintLoadingProgress");
}

void ScriptedMatch::updateMatchClock() {
    log.add("updateMatchClock");
}

void ScriptedMatch::updateMatch() {
    log.add("updateMatch");
}

// Logs the value inMatchTick holds when the view is painted, so a test can check that flag's state
// at that moment.
void ScriptedMatch::paintMatchView() {
    log.add("paintMatchView", {statics()->inMatchTick});
}

void ScriptedMatch::updateMatchPlayback() {
    log.add("updateMatchPlayback");
}

void ScriptedMatch::paintMatchOverlay() {
    log.add("paintMatchOverlay");
}

void ScriptedMatch::updateMatchExit() {
    log.add("updateMatchExit");
}

void ScriptedMatch::updateAddedTimeBoard() {
    log.add("updateAddedTimeBoard");
}

void ScriptedMatch::endSkippedPeriod() {
    log.add("endSkippedPeriod");
}

void ScriptedMatch::updateMentality(match::CTeam* /*team*/) {
    log.add("updateMentality");
}

void ScriptedMatch::advanceOrderEndTimes() {
    log.add("advanceOrderEndTimes");
}

// Every call returns firstActorState whatever the actor, so a test sets that field to choose the
// answer.
jint ScriptedMatch::actorState(runtime::Object* /*actor*/) {
    log.add("actorState");
    return firstActorState;
}

void ScriptedMatch::setViewRefresh() {
    log.add("setViewRefresh");
}

void ScriptedMatch::copyViewRefresh() {
    log.add("copyViewRefresh");
}

void ScriptedMatch::copyShownScore() {
    log.add("copyShownScore");
}

void ScriptedMatch::applyEvent(match::CPlayer* /*player*/, const jint code) {
    log.add("applyEvent", {code});
}

void ScriptedMatch::startPlayer(match::CPlayer* /*player*/, const jint mode) {
    log.add("startPlayer", {mode});
}

void ScriptedManagement::paintScreenHeader(const jint mode) {
    log.add("paintScreenHeader", {mode});
}

void ScriptedManagement::paintClockPanel(const jint mode) {
    log.add("paintClockPanel", {mode});
}

void ScriptedManagement::paintScoreLine(profile::Graphics* /*g*/, const jint mode) {
    log.add("paintScoreLine", {mode});
}

void ScriptedManagement::paintPopupBox(const jint box) {
    log.add("paintPopupBox", {box});
}

void ScriptedManagement::paintCutCornerPanel(const jint x, const jint y, const jint w, const jint h,
                                             const jint cut, const jint fill, const jint style) {
    log.add("paintCutCornerPanel", {x, y, w, h, cut, fill, style});
}

void ScriptedManagement::paintFixtureBadge(const jint team, const jint x, const jint y) {
    log.add("paintFixtureBadge", {team, x, y});
}

void ScriptedManagement::paintCellOutline(profile::Graphics* /*g*/, const jint team, const jint x,
                                          const jint y) {
    log.add("paintCellOutline", {team, x, y});
}

void ScriptedManagement::paintMenuHeader(const jint frameIndex, const jint sub) {
    log.add("paintMenuHeader", {frameIndex, sub});
}

void ScriptedManagement::paintSoftKeys(const jint frameIndex, const jint sub) {
    log.add("paintSoftKeys", {frameIndex, sub});
}

void ScriptedManagement::paintMessageBox(runtime::String* text, const jint unusedA, const jint yOffset,
                                         const jint unusedB, const jint mode, const jint unusedC) {
    // The six numbers are logged in their parameter order after the text, the unused ones
    // included.
    log.add("paintMessageBox " + textArgument(text), {unusedA, yOffset, unusedB, mode, unusedC});
}

void ScriptedManagement::paintAnimatedBanner() {
    log.add("paintAnimatedBanner");
}

void ScriptedManagement::paintMessageText(const jint mode) {
    log.add("paintMessageText", {mode});
}

void ScriptedManagement::paintSquadTable(const jint side, const jint visibleRows, const jint mode) {
    log.add("paintSquadTable", {side, visibleRows, mode});
}

void ScriptedManagement::paintScrollBar(const jint a, const jint b, const jint side, const jint c,
                                        const jint d) {
    log.add("paintScrollBar", {a, b, side, c, d});
}

void ScriptedManagement::paintDetailScreen(const jint side) {
    log.add("paintDetailScreen", {side});
}

void ScriptedManagement::paintTextColumns(const jint mode, const jint kind, const jint x, const jint y,
                                          const jint width, const jboolean goalkeeper) {
    log.add("paintTextColumns", {mode, kind, x, y, width, goalkeeper});
}

void ScriptedManagement::updateConfirmMenu() {
    log.add("updateConfirmMenu");
}

// Returns slotsUnchanged as the test last set it; the call is logged either way.
jboolean ScriptedManagement::squadSlotsUnchanged() {
    log.add("squadSlotsUnchanged");
    return slotsUnchanged;
}

void ScriptedManagement::checkSquadSlotChanges(const jint answer) {
    log.add("checkSquadSlotChanges", {answer});
}

// The three squad updates share subScreenDone as their return value, so one setting answers all of
// them.
jint ScriptedManagement::updateSquadPicker(const jint side) {
    log.add("updateSquadPicker", {side});
    return subScreenDone;
}

jint ScriptedManagement::updateSquadList(const jint side) {
    log.add("updateSquadList", {side});
    return subScreenDone;
}

jint ScriptedManagement::updateSquadGrid(const jint side) {
    log.add("updateSquadGrid", {side});
    return subScreenDone;
}

void ScriptedManagement::paintScrollText() {
    log.add("paintScrollText");
}

void ScriptedManagement::paintFramedPanel() {
    log.add("paintFramedPanel");
}

void ScriptedManagement::paintProfilePanel(const jint member) {
    log.add("paintProfilePanel", {member});
}

void ScriptedManagement::paintListRows(runtime::String* text, const jint x, const jint y,
                                       const jboolean highlighted) {
    log.add("paintListRows " + textArgument(text), {x, y, highlighted});
}

void ScriptedManagement::paintTabList(const jint firstText, const jint count, const jint flags,
                                      const jint mask) {
    log.add("paintTabList", {firstText, count, flags, mask});
}

void ScriptedManagement::paintTableScreen(const jint a, const jint b, const jint c) {
    log.add("paintTableScreen", {a, b, c});
}

void ScriptedManagement::paintStatsPanel() {
    log.add("paintStatsPanel");
}

// The series array is not recorded at all; only the four numbers are.
void ScriptedManagement::paintValueSelector(runtime::ByteArray* /*series*/, const jint height,
                                            const jint unused, const jint scale, const jint mode) {
    log.add("paintValueSelector", {height, unused, scale, mode});
}

void ScriptedManagement::paintHistoryGraph(const runtime::IntArray* const values, const jint scale,
                                           const jboolean labelled, const jint unit, const jint kind) {
    // The array's length stands in its place, with -1 for null, so a null array and an empty one
    // (0) log differently.
    log.add("paintHistoryGraph", {values != nullptr ? values->length : -1, scale, labelled, unit, kind});
}

void ScriptedManagement::buildValueText() {
    log.add("buildValueText");
}

void ScriptedManagement::paintResultsTable() {
    log.add("paintResultsTable");
}

void ScriptedManagement::paintOverviewScreen() {
    log.add("paintOverviewScreen");
}

void ScriptedManagement::paintCaption() {
    log.add("paintCaption");
}

// The new operations record their numbers; texts and arrays only by whether they are there.
void ScriptedManagement::paintScreenBase(const jint unusedA, const jboolean unusedB) {
    log.add("paintScreenBase", {unusedA, unusedB});
}

void ScriptedManagement::paintOptionRow(runtime::String* label, runtime::String* value, const jint x, const jint y,
                                        const jint valueX, const jboolean arrows, const jboolean dropByFont,
                                        const jboolean highlighted) {
    // Label and value are joined by a bar: label Sound and value On give "paintOptionRow Sound|On"
    // before the six numbers.
    log.add("paintOptionRow " + textArgument(label) + "|" + textArgument(value),
            {x, y, valueX, arrows, dropByFont, highlighted});
}

void ScriptedManagement::updateClubChooser(runtime::ShortArray* candidates) {
    log.add("updateClubChooser", {candidates != nullptr ? candidates->length : -1});
}

void ScriptedManagement::paintOfferSheet(const jint player) {
    log.add("paintOfferSheet", {player});
}

void ScriptedManagement::paintScrollTable(runtime::ShortArray* clubs, const jint count, const jint kind,
                                          const jint yShift) {
    // The clubs array is logged as 1 when present and 0 when null, not by its length as some other
    // arrays here are.
    log.add("paintScrollTable", {clubs != nullptr ? 1 : 0, count, kind, yShift});
}

void ScriptedManagement::paintCupBracket(const jint mode, runtime::ShortArray* placeClubs,
                                         const jboolean blink, const jint round) {
    log.add("paintCupBracket", {mode, placeClubs != nullptr ? 1 : 0, blink, round});
}

void ScriptedManagement::paintFixtureCell(const jint clubA, const jint clubB, const jint slot,
                                          const jint selected, const jint monthIndex) {
    log.add("paintFixtureCell", {clubA, clubB, slot, selected, monthIndex});
}

void ScriptedManagement::paintSlotFixture(const jint slot, const jboolean paint, const jint selected,
                                          const jint month) {
    log.add("paintSlotFixture", {slot, paint, selected, month});
}

void ScriptedManagement::paintValuePopup(runtime::ByteArray* flags, const jint kind) {
    log.add("paintValuePopup", {flags != nullptr ? flags->length : -1, kind});
}

void ScriptedManagement::paintDetailPages() {
    log.add("paintDetailPages");
}

void ScriptedManagement::copySquadSlots(runtime::ByteArray* record) {
    // The record is logged by its length only, or -1 when null; its bytes are not recorded.
    log.add("copySquadSlots", {record != nullptr ? record->length : -1});
}

void ScriptedManagement::paintMatchReport() {
    log.add("paintMatchReport");
}

void ScriptedManagement::paintParticlesCondition1() {
    log.add("paintParticlesCondition1");
}

void ScriptedManagement::paintParticlesCondition2() {
    log.add("paintParticlesCondition2");
}

void ScriptedManagement::updateHintPopup(runtime::String* text) {
    // The text joins the name with no numbers after it, giving "updateHintPopup <text>".
    log.add("updateHintPopup " + textArgument(text));
}

void ScriptedManagement::paintTextEntryRow(runtime::String* /*label*/, runtime::String* text, const jint x,
                                           const jint y, const jint valueX, const runtime::jboolean arrows,
                                           const runtime::jboolean dropByFont,
                                           const runtime::jboolean caretAfterLabel) {
    // The label is ignored; only the entry text and the six numbers are logged.
    log.add("paintTextEntryRow " + textArgument(text), {x, y, valueX, arrows, dropByFont, caretAfterLabel});
}

void ScriptedManagement::paintTitleText(const jint unusedA, const jint yOffset, const jint unusedB) {
    log.add("paintTitleText", {unusedA, yOffset, unusedB});
}

// Logs unusedA and highlighted first, then every text id in order: paintButtonRow(0, ids {7, 9},
// 1) gives "paintButtonRow 0,1,7,9", and a null array adds nothing. The return value is
// buttonRowTouched, as set by the test.
jint ScriptedManagement::paintButtonRow(const jint unusedA, runtime::IntArray* const textIds,
                                        const jint highlighted) {
    std::vector<jint> arguments{unusedA, highlighted};
    for (jint i = 0; textIds != nullptr && i < textIds->length; ++i) {
        arguments.push_back((*textIds)[i]);
    }
    log.add("paintButtonRow", arguments);
    return buttonRowTouched;
}

void ScriptedManagement::updateActionBar() {
    log.add("updateActionBar");
}

void ScriptedManagement::paintTextGrid(const jint x, const jint y, const jint width, const jint height,
                                       const jint rows, const jint columns,
                                       const runtime::IntArray* const headingIds,
                                       const runtime::IntArray* const rowIds,
                                       const runtime::ObjectArray* const cellTexts) {
    // Takes the first id, or -1 when the array is null or empty, so those two cases log the same;
    // cellTexts instead logs its length, which is 0 when empty and -1 when null.
    const auto first = [](const runtime::IntArray* ids) {
        return ids != nullptr && ids->length > 0 ? (*ids)[0] : -1;
    };
    log.add("paintTextGrid", {x, y, width, height, rows, columns, first(headingIds), first(rowIds),
                              cellTexts != nullptr ? cellTexts->length : -1});
}

void ScriptedClub::saveOrLoadGameRecord(const runtime::jboolean save) {
    log.add("saveOrLoadGameRecord", {save});
}

// The callback is a captureless lambda, so it passes as a plain function, with the log as its
// context; each reported sound request becomes a "playSound <id>" entry. The log is passed by
// address, so it must still exist whenever a sound request is reported.
void captureSounds(CallLog& log) {
    testing_support::reportSoundRequests(
        [](void* context, const jint id) { static_cast<CallLog*>(context)->add("playSound", {id}); }, &log);
}

void FrameworkFixture::SetUp() {
    SamplePoolFixture::SetUp();
    // The game's block in place of the plain one, keeping the pool.
    runtime::ObjectArray* pool = application.staticClass->constantPool;
    // The pool pointer is read before the old block is deleted, since reading it afterwards would
    // touch freed memory; the ref field lists are freed before that delete too.
    runtime::freeRefFieldLists();
    delete application.staticClass;
    // The new block is registered with the class table before its fields are set, and the saved
    // pool is put back into it afterwards.
    application.staticClass = runtime::createStaticBlock<GameStatics>();
    runtime::initClassTable(application.staticClass);
    GameStatics* statics = block();
    statics->constantPool = pool;
    // Both arrays are allocated anew in every SetUp, so key state never carries over from an
    // earlier test.
    statics->keyQueue = runtime::newIntArray(kKeyQueueLength);
    statics->keyPressTicks = runtime::newLongArray(kKeyBits);
    // These four fields start at the values set here rather than the block's defaults; a test that
    // needs other starting values changes them after SetUp.
    statics->gameRunning = 1;
    statics->topState = 1;
    statics->matchCommand = -1;
    statics->menuChoice = 1;
    // now is reset before the clock is installed, so the first reading in each test is 0 even if
    // an earlier test advanced it.
    now = 0;
    runtime::System::setClock([] { return now; });
}

void FrameworkFixture::TearDown() {
    // The clock is detached before the base teardown, so nothing torn down afterwards reads the
    // fixture's time.
    runtime::System::setClock(nullptr);
    SamplePoolFixture::TearDown();
}

// Marks the pointer as released at (x, y) and the touch as up; the press coordinates and
// touchPressedNow are left as they were.
void touchReleasedAt(const jint x, const jint y) {
    GameStatics* block = statics();
    block->touchDown = 0;
    block->touchReleased = 1;
    block->pointerReleaseX = x;
    block->pointerReleaseY = y;
}

// Marks the pointer as down and just pressed at (x, y); touchReleased is not cleared here, so
// after touchReleasedAt it stays 1 unless a test resets it.
void touchHeldAt(const jint x, const jint y) {
    GameStatics* block = statics();
    block->touchDown = 1;
    block->touchPressedNow = 1;
    block->pointerPressX = x;
    block->pointerPressY = y;
}

} // namespace game::testing
