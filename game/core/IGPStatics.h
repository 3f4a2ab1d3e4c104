// The statics of the promotion screen IGP: its data file index, its catalogue of entries and
// links, the start values of its screen fields, the geometry its touch map reads, and the screen's
// own state: its configuration, the data its loading steps read and its visited marker.
#pragma once

#include "runtime/Arrays.h"
#include "runtime/JavaTypes.h"
#include "runtime/MIDlet.h"
#include "runtime/StaticRef.h"
#include "runtime/String.h"

namespace profile {
struct Image;
}

namespace runtime {
struct javax_microedition_lcdui_Font;
}

namespace game {

struct IGPStatics {
    // Promotion data file: index and entry cache.
    runtime::jint promoEntryCount;                            // offsets in the index; 0 when none is loaded
    runtime::StaticRef<runtime::IntArray> promoEntryOffsets;  // entry offsets into the data area
    runtime::StaticRef<runtime::ObjectArray> promoEntryCache; // entries in memory (set by the screen)
    runtime::jint promoReadPosition;                          // read position inside an entry

    // Promotion catalogue: links per entry and per entry list.
    runtime::StaticRef<runtime::javax_microedition_midlet_MIDlet> promoMidlet; // asked for properties
    runtime::StaticRef<runtime::String> promoLinkTemplate;                     // trimmed link template
    runtime::jboolean promoTemplateNumbered;                                   // links carry their number
    runtime::StaticRef<runtime::String> promoSharedLink;         // base of the extra entry's link
    runtime::StaticRef<runtime::ObjectArray> promoLinks;         // String per catalogue entry
    runtime::StaticRef<runtime::ByteArray> promoEntryAvailable;  // 1: entry offered
    runtime::StaticRef<runtime::IntArray> promoEntryKinds;       // 4: link found by resolveEntryLink
    runtime::jint promoNumberedCount;                            // entries numbered so far
    runtime::jint promoExtraEntry;                               // catalogue index of the extra entry
    runtime::jint promoListBase;                                 // catalogue index of entry list 0
    runtime::StaticRef<runtime::ObjectArray> promoListLinks;     // per list: links of offered members
    runtime::StaticRef<runtime::ObjectArray> promoListMembers;   // per list: member index per link
    runtime::StaticRef<runtime::ObjectArray> promoListTextSlots; // per list: text number per member
    runtime::StaticRef<runtime::IntArray> promoListCounts;       // per list: offered members
    runtime::StaticRef<runtime::BoolArray> promoLinksOff;        // element 0: the lists get no links
    runtime::StaticRef<runtime::IntArray> promoFlagNumbers;      // one number per promoLinksOff element
    runtime::jint promoLowNumber;                                // next number for a clear flag (down)
    runtime::jint promoHighNumber;                               // next number for a set flag (up)
    runtime::jint promoAvailableCount;                           // offered entries; -1 before set-up

    // Promotion screen start values.
    runtime::StaticRef<runtime::String> promoCodeVersion; // version text of the promotion code
    runtime::StaticRef<runtime::String> promoVersionText; // prefix + promoCodeVersion
    runtime::StaticRef<runtime::String> promoDataVersion; // version text of the data
    runtime::jint promoFrameColour;                       // first frame colour, 0xRRGGBB
    runtime::jint promoSoftKeyLeftX;                      // x of the left soft-key picture
    runtime::jint promoSoftKeyRightInset;                 // right soft-key picture's inset
    runtime::jint promoPictureSlotCount;                  // picture slots the release clears
    runtime::jint promoGlyphField0;                       // glyph record field offsets
    runtime::jint promoGlyphField1;
    runtime::jint promoGlyphField2; // the advance width
    runtime::jint promoGlyphField3;
    runtime::jint promoGlyphFormat;                      // 0: four one-byte fields a record
    runtime::StaticRef<runtime::ObjectArray> promoTexts; // the screen's texts
    runtime::jboolean promoBlinkOn;                      // blinking element shown
    runtime::jlong promoBlinkTime;                       // its time stamp (ms)
    runtime::jint promoTextAreaX;                        // page text area; -1 until laid out
    runtime::jint promoTextAreaY;
    runtime::jint promoTextAreaWidth;
    runtime::jint promoTextAreaHeight;

    // Promotion text slots (written by layoutPromotionTexts).
    runtime::StaticRef<runtime::IntArray> promoTextSlots; // the thirteen fixed slots' text numbers
    runtime::jint promoListTextStart0;                    // first text of list 0; 0 below two entries
    runtime::jint promoListTextStart1;                    // first text of list 1; 0 below two entries
    runtime::jint promoLastTextSlot0;                     // last text of list 0
    runtime::jint promoLastTextSlot1;                     // last text of list 1
    runtime::jint promoExtraTextSlot;                     // the slot after list 1

    // Promotion touch geometry (laid out by the screen's painters).
    runtime::jboolean promoTouchReady; // data loaded and the screen showing pages
    runtime::jint promoScreenWidth;
    runtime::jint promoScreenHeight;
    runtime::jboolean promoListMode; // the current page is a list page
    runtime::jint promoListX;        // list rows' horizontal band
    runtime::jint promoListWidth;
    runtime::jint promoListTop; // top of the first visible row
    runtime::jint promoListRowHeight;
    runtime::jint promoListRowCount;     // entries of the list
    runtime::jint promoListFirstVisible; // first visible entry
    runtime::jint promoListVisibleRows;  // rows that fit
    runtime::jint promoListSelected;     // selected entry
    runtime::jint promoUpArrowX;         // centres of the list arrows
    runtime::jint promoUpArrowY;
    runtime::jint promoDownArrowX;
    runtime::jint promoDownArrowY;
    runtime::jint promoListArrowWidth;
    runtime::jint promoListArrowHeight;
    runtime::jint promoPageImageX; // page image area
    runtime::jint promoPageImageY;
    runtime::jint promoPageImageWidth;
    runtime::jint promoPageImageHeight;
    runtime::jint promoSideArrowWidth; // page arrows at the screen's sides
    runtime::jint promoSideArrowHeight;
    runtime::jint promoSideArrowOffset; // the arrow sprite's vertical offset
    runtime::jboolean promoSoftKeysHidden;
    runtime::jint promoSoftKeyWidth;
    runtime::jint promoSoftKeyHeight;
    runtime::jint promoSoftKeyMargin; // distance of the soft keys from the screen's sides
    runtime::jboolean promoLeftSoftKeyTouched;

    // Promotion screen: availability and life cycle.
    runtime::jboolean promotionAvailable; // configuration read and at least one page enabled
    runtime::jboolean linkAvailable;      // a direct link is configured
    runtime::jboolean linkMode;           // entered only to open the direct link
    runtime::jboolean useCommands;        // a command listener was given
    runtime::jint promotionState;         // 0 loading, 1 pages, 4 finished, 6 open link, 7 link mode
    runtime::jint lastKeyCode;            // code the update works on
    runtime::jint currentPage;            // page shown; -1 none
    runtime::jint loadStep;               // next loading step
    runtime::jint loadStepCount;          // page count + 4
    runtime::StaticRef<runtime::String> pendingLink; // opened by the next paint

    // Promotion screen: the pack's configuration (entry 0).
    runtime::StaticRef<runtime::ObjectArray> promoLanguages;  // language codes
    runtime::StaticRef<runtime::ObjectArray> promoProducts;   // product identifiers, one page each
    runtime::StaticRef<runtime::ObjectArray> promoEntryLists; // the three entry lists' keys
    runtime::StaticRef<runtime::IntArray> promoSwitches;      // configuration switches, 1 = on
    runtime::jint promoPageCount;                             // products + 4, + 5 with switch 1
    runtime::jint promoLanguage;                              // language index of the open screen
    runtime::StaticRef<runtime::String> promoLoadingText;     // drawn while loading

    // Promotion screen: what the loading steps read.
    runtime::StaticRef<runtime::ObjectArray> promoImages;     // image table: shared images by slot
    runtime::StaticRef<runtime::ObjectArray> promoPageImages; // one image per page
    runtime::StaticRef<profile::Image> promoBadgeImage;       // the current language's badge
    runtime::StaticRef<profile::Image> promoExtraImage;       // the language's own fourth-page image
    runtime::StaticRef<runtime::ObjectArray> promoFontImages; // font: normal, accent, red
    runtime::StaticRef<runtime::ByteArray> promoGlyphTable;   // glyph records at their character's code
    runtime::jint promoGlyphCodes;                            // codes the glyph table covers
    runtime::jint promoLineHeight;                            // the font's line height
    runtime::StaticRef<runtime::String> promoFeaturedText;    // featured page text, lines split by '\n'
    runtime::StaticRef<runtime::ObjectArray> promoListIcons;  // per list page: icon per member
    runtime::StaticRef<runtime::ObjectArray> promoListTitles; // per list page: title image
    runtime::StaticRef<runtime::IntArray> promoLineWidths;    // text painter's line widths
    runtime::StaticRef<runtime::ObjectArray> promoCommands;   // left and right command

    // Promotion screen: the visited marker's answer, once asked.
    runtime::jboolean promoVisitKnown;
    runtime::jboolean promoVisited;

    // Promotion screen: geometry, the touch the pointer slots hand over, the painters' state.
    runtime::jboolean promoInitialized; // set up once
    runtime::jint promoHalfWidth;       // the screen's centre
    runtime::jint promoHalfHeight;
    runtime::jint promoTopMargin;          // 5% of the height
    runtime::jint promoBottomLine;         // 93% of the height
    runtime::jint promoTouchHeldCode;      // code under the held touch; 0 none
    runtime::jboolean promoTouchReleased;  // a release's code waits for the update
    runtime::jboolean promoKeepTouchCode;  // the next update keeps lastKeyCode
    runtime::jboolean promoLeftArrowFlash; // page arrows flashed after a step
    runtime::jboolean promoRightArrowFlash;
    runtime::jint promoFlashFrames;                       // frames a flashed arrow was shown
    runtime::jboolean promoMeasureOnly;                   // the text painter only measures
    runtime::jint promoTextWidth;                         // the last text's widest line
    runtime::jint promoTextHeight;                        // and its height
    runtime::jboolean promoPageHasButton;                 // the current page has a link button
    runtime::StaticRef<runtime::String> promoButtonLabel; // the link button's label
    runtime::jint promoListIndex;                         // list of the current list page
    runtime::StaticRef<runtime::String> promoDirectLink;  // the direct link, when one is configured
    runtime::StaticRef<runtime::javax_microedition_lcdui_Font> promoSystemFont; // the loading text's
    runtime::StaticRef<profile::Image> promoMenuImage; // blinks beside the main menu's entry
};

} // namespace game
