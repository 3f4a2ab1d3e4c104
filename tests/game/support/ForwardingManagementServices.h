// A neutral double of the management screens' services: every operation goes on to the service that
// was in place when it was made, so a test overrides only the operations it watches (calling the
// base keeps the game's effect). Installed for its lifetime.
#pragma once

#include "game/core/services/ManagementServices.h"
#include "runtime/Service.h"

namespace game::testing {

// Every override passes its arguments to next unchanged and in order, returning next's result
// where there is one, so a plain instance leaves painting and screen updates as they were. A test
// subclass overrides the operations it watches and calls the base to keep their effect.
class ForwardingManagementServices : public core::ManagementServices {
public:
    using jint = runtime::jint;
    using jboolean = runtime::jboolean;

    void paintScreenHeader(jint mode) override { next.paintScreenHeader(mode); }
    void paintClockPanel(jint mode) override { next.paintClockPanel(mode); }
    // The Graphics pointer is passed on as received; nothing is drawn here.
    void paintScoreLine(profile::Graphics* g, jint mode) override { next.paintScoreLine(g, mode); }
    void paintPopupBox(jint box) override { next.paintPopupBox(box); }
    // Seven positional numbers; an override that forwards them itself must keep this order, since
    // the compiler accepts any swap among jint values.
    void paintCutCornerPanel(jint x, jint y, jint w, jint h, jint cut, jint fill, jint style) override {
        next.paintCutCornerPanel(x, y, w, h, cut, fill, style);
    }
    void paintFixtureBadge(jint team, jint x, jint y) override { next.paintFixtureBadge(team, x, y); }
    void paintCellOutline(profile::Graphics* g, jint team, jint x, jint y) override {
        next.paintCellOutline(g, team, x, y);
    }
    void paintMenuHeader(jint frameIndex, jint sub) override { next.paintMenuHeader(frameIndex, sub); }
    void paintSoftKeys(jint frameIndex, jint sub) override { next.paintSoftKeys(frameIndex, sub); }
    // The parameters named unused are still forwarded in their places, so the next service
    // receives exactly the call that was made.
    void paintMessageBox(runtime::String* text, jint unusedA, jint yOffset, jint unusedB, jint mode,
                         jint unusedC) override {
        next.paintMessageBox(text, unusedA, yOffset, unusedB, mode, unusedC);
    }
    void paintAnimatedBanner() override { next.paintAnimatedBanner(); }
    void paintMessageText(jint mode) override { next.paintMessageText(mode); }
    void paintSquadTable(jint side, jint visibleRows, jint mode) override {
        next.paintSquadTable(side, visibleRows, mode);
    }
    void paintScrollBar(jint a, jint b, jint side, jint c, jint d) override {
        next.paintScrollBar(a, b, side, c, d);
    }
    void paintDetailScreen(jint side) override { next.paintDetailScreen(side); }
    void paintTextColumns(jint mode, jint kind, jint x, jint y, jint width, jboolean goalkeeper) override {
        next.paintTextColumns(mode, kind, x, y, width, goalkeeper);
    }
    void updateConfirmMenu() override { next.updateConfirmMenu(); }
    // The answer comes from next; a subclass that returns its own value here without calling the
    // base replaces that answer entirely, as with any override that skips the base.
    jboolean squadSlotsUnchanged() override { return next.squadSlotsUnchanged(); }
    void checkSquadSlotChanges(jint answer) override { next.checkSquadSlotChanges(answer); }
    // Each of the three squad updates returns next's value unchanged, so callers see the same
    // result they would get without this double.
    jint updateSquadPicker(jint side) override { return next.updateSquadPicker(side); }
    jint updateSquadList(jint side) override { return next.updateSquadList(side); }
    jint updateSquadGrid(jint side) override { return next.updateSquadGrid(side); }
    void paintScrollText() override { next.paintScrollText(); }
    void paintFramedPanel() override { next.paintFramedPanel(); }
    void paintProfilePanel(jint member) override { next.paintProfilePanel(member); }
    void paintListRows(runtime::String* text, jint x, jint y, jboolean highlighted) override {
        next.paintListRows(text, x, y, highlighted);
    }
    void paintTabList(jint firstText, jint count, jint flags, jint mask) override {
        next.paintTabList(firstText, count, flags, mask);
    }
    void paintTableScreen(jint a, jint b, jint c) override { next.paintTableScreen(a, b, c); }
    void paintStatsPanel() override { next.paintStatsPanel(); }
    // The series array is forwarded as received, null included; this class never reads it.
    void paintValueSelector(runtime::ByteArray* series, jint height, jint unused, jint scale,
                            jint mode) override {
        next.paintValueSelector(series, height, unused, scale, mode);
    }
    // values is const here as in the base, so neither this class nor next can change the array's
    // elements through this pointer.
    void paintHistoryGraph(const runtime::IntArray* values, jint scale, jboolean labelled, jint unit,
                           jint kind) override {
        next.paintHistoryGraph(values, scale, labelled, unit, kind);
    }
    void buildValueText() override { next.buildValueText(); }
    void paintResultsTable() override { next.paintResultsTable(); }
    void paintOverviewScreen() override { next.paintOverviewScreen(); }
    void paintCaption() override { next.paintCaption(); }
    void paintScreenBase(jint unusedA, jboolean unusedB) override { next.paintScreenBase(unusedA, unusedB); }
    // The three jboolean flags come last and are forwarded in the same order; mixing them up would
    // still compile.
    void paintOptionRow(runtime::String* label, runtime::String* value, jint x, jint y, jint valueX,
                        jboolean arrows, jboolean dropByFont, jboolean highlighted) override {
        next.paintOptionRow(label, value, x, y, valueX, arrows, dropByFont, highlighted);
    }
    void paintTextEntryRow(runtime::String* label, runtime::String* text, jint x, jint y, jint valueX,
                           jboolean arrows, jboolean dropByFont, jboolean caretAfterLabel) override {
        next.paintTextEntryRow(label, text, x, y, valueX, arrows, dropByFont, caretAfterLabel);
    }
    // candidates is passed through untouched; the chooser's behaviour is entirely next's.
    void updateClubChooser(runtime::ShortArray* candidates) override { next.updateClubChooser(candidates); }
    void paintOfferSheet(jint player) override { next.paintOfferSheet(player); }
    void paintScrollTable(runtime::ShortArray* clubs, jint count, jint kind, jint yShift) override {
        next.paintScrollTable(clubs, count, kind, yShift);
    }
    void paintCupBracket(jint mode, runtime::ShortArray* placeClubs, jboolean blink, jint round) override {
        next.paintCupBracket(mode, placeClubs, blink, round);
    }
    void paintFixtureCell(jint clubA, jint clubB, jint slot, jint selected, jint monthIndex) override {
        next.paintFixtureCell(clubA, clubB, slot, selected, monthIndex);
    }
    void paintSlotFixture(jint slot, jboolean paint, jint selected, jint month) override {
        next.paintSlotFixture(slot, paint, selected, month);
    }
    void paintValuePopup(runtime::ByteArray* flags, jint kind) override { next.paintValuePopup(flags, kind); }
    void paintDetailPages() override { next.paintDetailPages(); }
    void copySquadSlots(runtime::ByteArray* record) override { next.copySquadSlots(record); }
    void paintMatchReport() override { next.paintMatchReport(); }
    void paintParticlesCondition1() override { next.paintParticlesCondition1(); }
    void paintParticlesCondition2() override { next.paintParticlesCondition2(); }
    void updateHintPopup(runtime::String* text) override { next.updateHintPopup(text); }
    void paintTitleText(jint unusedA, jint yOffset, jint unusedB) override {
        next.paintTitleText(unusedA, yOffset, unusedB);
    }
    // The value next returns is handed back unchanged, so whatever next reports about the row
    // reaches the caller.
    jint paintButtonRow(jint unusedA, runtime::IntArray* textIds, jint highlighted) override {
        return next.paintButtonRow(unusedA, textIds, highlighted);
    }
    void updateActionBar() override { next.updateActionBar(); }
    // All nine arguments, including the three const arrays, reach next unchanged; nothing here
    // reads them.
    void paintTextGrid(jint x, jint y, jint width, jint height, jint rows, jint columns,
                       const runtime::IntArray* headingIds, const runtime::IntArray* rowIds,
                       const runtime::ObjectArray* cellTexts) override {
        next.paintTextGrid(x, y, width, height, rows, columns, headingIds, rowIds, cellTexts);
    }

private:
    // The service in place before this one; declared before the scope that installs this one.
    core::ManagementServices& next = core::managementServices();
    // next is declared first, so it is bound to the previous service before this scope installs
    // *this; calls therefore forward to that service rather than back into this object.
    // Destruction runs in reverse, so the scope ends first, and the previous service must outlive
    // this object. Until a subclass's constructor finishes, calls through the installed service
    // reach these forwarding bodies.
    runtime::ScopedService<core::ManagementServices> scope{&core::installManagementServices, *this};
};

} // namespace game::testing
