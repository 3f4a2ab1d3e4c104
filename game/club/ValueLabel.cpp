// Value labels and the four random choices (see ValueLabel.h).
#include "game/club/ValueLabel.h"

#include "game/core/GameStatics.h"
#include "game/core/RecordBytes.h"
#include "game/core/TextPackage.h"
#include "runtime/ConstantPool.h"
#include "runtime/Log.h"
#include "runtime/Numbers.h"
#include "runtime/ObjectManager.h"
#include "runtime/Random.h"
#include "runtime/TextBuilder.h"

namespace game::club {

using namespace game::core;

namespace {

constexpr jint kLabelPrefixText = 167;
constexpr jint kPositiveSuffixText = 166; // kind 1, a value above 0
constexpr jint kKindTwoSuffixText = 234;
constexpr jint kEmptyConstant = 1;
constexpr jint kSeparatorConstant = 96;
constexpr jint kPositiveSuffixKind = 1;
constexpr jint kKindTwoSuffix = 2;

// The choices: 0..35, four of them; the four taken ones, the dismissed ones and the copies in the
// selection table.
constexpr jint kChoiceRange = 36;
constexpr jint kChoiceCount = 4;
constexpr jint kTakenChoicesStart = 588;
constexpr jint kDismissedChoicesStart = 789;
constexpr jint kChoiceCopyStart = 796;
constexpr jint kNoChoice = -1;

// True when c is one of the four choices the selection table holds from `start`.
bool heldFrom(const runtime::ByteArray* const table, const jint start, const jint c) {
    if (!holds(table, start, kChoiceCount)) {
        return false;
    }
    for (jint i = 0; i < kChoiceCount; ++i) {
        if ((*table)[start + i] == c) {
            return true;
        }
    }
    return false;
}

// True when c is hired, or dismissed: the candidate list hides a dismissed coach, so drawing one
// would leave fewer than four candidates to show.
bool alreadyTaken(const runtime::ByteArray* const table, const jint c) {
    return heldFrom(table, kTakenChoicesStart, c) || heldFrom(table, kDismissedChoicesStart, c);
}

} // namespace

runtime::String* formatValueLabel(runtime::String* const value, const jint kind, const jboolean withSuffix) {
    runtime::String* suffix = runtime::getConstantString(kEmptyConstant);
    if (withSuffix != 0) {
        if (kind == kPositiveSuffixKind && runtime::Integer::parseInt(value) > 0) {
            suffix = getText(kPositiveSuffixText);
        } else if (kind == kKindTwoSuffix) {
            suffix = getText(kKindTwoSuffixText);
        }
    }
    runtime::TextBuilder label;
    label.add(getText(kLabelPrefixText)).add(value);
    label.add(runtime::getConstantString(kSeparatorConstant)).add(suffix);
    return label.make();
}

void pickFourChoices() {
    GameStatics* const s = statics();
    runtime::IntArray* const picks = runtime::newIntArray(kChoiceCount);
    for (jint i = 0; i < kChoiceCount; ++i) {
        (*picks)[i] = kNoChoice;
    }
    s->randomPicks = picks;
    runtime::ByteArray* const table = s->selectionTable;
    if (!holds(table, kChoiceCopyStart, kChoiceCount)) {
        runtime::log("pickFourChoices: no selection table of %d bytes to keep the choices in",
                     kChoiceCopyStart + kChoiceCount);
    }
    jint made = 0;
    while (made < kChoiceCount) {
        const jint draw = runtime::Math::abs(s->gameRandom->nextInt());
        // The most negative draw has no positive magnitude: it is drawn again.
        if (draw < 0) {
            continue;
        }
        const jint c = draw % kChoiceRange;
        bool taken = alreadyTaken(table, c);
        for (jint j = 0; j < made && !taken; ++j) {
            taken = (*picks)[j] == c;
        }
        if (taken) {
            continue;
        }
        if (holds(table, kChoiceCopyStart, kChoiceCount)) {
            (*table)[kChoiceCopyStart + made] = runtime::i2b(c);
        }
        (*picks)[made] = c;
        ++made;
    }
    s->randomPickCount = kChoiceCount;
}

void drawCoachCandidates() {
    pickFourChoices();
    GameStatics* const s = statics();
    runtime::IntArray* const choices = runtime::newIntArray(kChoiceCount);
    for (jint i = 0; i < kChoiceCount; ++i) {
        (*choices)[i] = (*s->randomPicks)[i];
    }
    s->setUpChoices = choices;
}

void restoreCoachCandidates() {
    GameStatics* const s = statics();
    const runtime::ByteArray* const table = s->selectionTable;
    for (jint i = 0; i < kChoiceCount; ++i) {
        const jint c = holds(table, kChoiceCopyStart, kChoiceCount) ? (*table)[kChoiceCopyStart + i] : kNoChoice;
        bool repeated = false;
        for (jint j = 0; j < i && !repeated; ++j) {
            repeated = (*table)[kChoiceCopyStart + j] == c;
        }
        // A first-run table holds zeros there: four equal bytes are no draw.
        if (c < 0 || c >= kChoiceRange || repeated) {
            runtime::log("restoreCoachCandidates: the saved career keeps no coach candidates");
            s->setUpChoices = nullptr;
            return;
        }
    }
    runtime::IntArray* const choices = runtime::newIntArray(kChoiceCount);
    for (jint i = 0; i < kChoiceCount; ++i) {
        (*choices)[i] = (*s->selectionTable)[kChoiceCopyStart + i];
    }
    s->setUpChoices = choices;
}

} // namespace game::club
