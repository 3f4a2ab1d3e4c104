// The promotion screen's life cycle and input (see PromotionScreen.h).
#include "game/promotion/PromotionScreen.h"

#include "game/core/GameStatics.h"
#include "game/core/ObjectSetUp.h"
#include "game/promotion/IGP.h"
#include "game/promotion/PromotionPack.h"
#include "game/promotion/PromotionPainters.h"
#include "profile/Graphics.h"
#include "profile/Host.h"
#include "profile/Image.h"
#include "profile/PlatformRequest.h"
#include "profile/Thread.h"
#include "runtime/ConstantPool.h"
#include "runtime/Font.h"
#include "runtime/Log.h"
#include "runtime/MIDlet.h"
#include "runtime/ObjectManager.h"
#include "runtime/StringBuffer.h"
#include "runtime/System.h"

namespace game::promotion {

namespace {

using runtime::getConstantString;
using runtime::ObjectArray;

// Indexes handed to getConstantString for the texts, markers, suffix and property names used
// below; only the indexes appear here.
constexpr jint kEmptyText = 1;
constexpr jint kPlaceholder = 17;
constexpr jint kNumberedSuffix = 20;
constexpr jint kListLinkProperty = 21;
constexpr jint kDirectLanguage = 44;
constexpr jint kLanguageMarker = 45;
constexpr jint kDirectLinkProperty = 46;
constexpr jint kLinkLanguageMarker = 51;

// Percentages of the screen height, e.g. a 320-pixel screen gives a top margin of 320*5/100 = 16
// and a bottom line at 320*93/100 = 297.
constexpr jint kTopMarginPercent = 5;
constexpr jint kBottomLinePercent = 93;
// Size of promoLineWidths, one entry per text line; the text painter draws at most kMaxTextLines,
// which is also 10.
constexpr jint kLineWidthEntries = 10;
constexpr jint kSmallFontSize = 8;
// Pause after handing a link to the platform and before quitting.
constexpr jint kLinkSleepMs = 200;
// The link button shows when the clock's milliseconds modulo 1000 exceed 500, so it is visible for
// about the second half of each second.
constexpr jint kBlinkMs = 1000;
constexpr jint kBlinkShownAfterMs = 500;
// The menu entry's image toggles once more than 800 ms have passed since its last toggle.
constexpr jint kMenuImageFlipMs = 800;
constexpr jint kLoadingTextLift = 5;
constexpr jint kBufferCapacity = 16;
constexpr jint kLanguageCodeLength = 2;
// The menu image is a 28-pixel square with a 2-pixel frame and 4-pixel cross bars.
constexpr jint kMenuImageSize = 28;
constexpr jint kMenuImageBorder = 2;
constexpr jint kMenuImageBar = 4;

GameStatics* s() {
    return statics();
}

// An application property; a missing one is null.
String* property(const jint nameConstant) {
    return promotionProperty(nameConstant);
}

// Null when there is no language array or language is out of its range.
String* languageCode(const jint language) {
    ObjectArray* const languages = s()->promoLanguages;
    return languages != nullptr && languages->inBounds(language)
               ? static_cast<String*>((*languages)[language])
               : nullptr;
}

// The page count is the length of the availability bytes, 0 before they exist.
jint pageCount() {
    runtime::ByteArray* const available = s()->promoEntryAvailable;
    return available != nullptr ? available->length : 0;
}

bool pageEnabled(const jint page) {
    runtime::ByteArray* const available = s()->promoEntryAvailable;
    return available != nullptr && available->inBounds(page) && (*available)[page] != 0;
}

// -1 when no page is enabled; open stores this value in currentPage as it is.
jint firstEnabledPage() {
    for (jint page = 0; page < pageCount(); ++page) {
        if (pageEnabled(page)) {
            return page;
        }
    }
    return -1;
}

// Steps the page by direction over the disabled pages, wrapping at both ends.
void stepPage(const jint direction) {
    GameStatics* const block = s();
    const jint count = pageCount();
    if (count == 0) {
        return;
    }
    jint page = block->currentPage;
    for (jint k = 0; k < count; ++k) {
        page = (page + direction + count) % count;
        if (pageEnabled(page)) {
            break;
        }
    }
    block->currentPage = page;
    if (direction < 0) {
        block->promoLeftArrowFlash = 1;
    } else {
        block->promoRightArrowFlash = 1;
    }
    block->promoFlashFrames = 0;
    block->promoListFirstVisible = 0;
    block->promoListSelected = 0;
    preparePage();
}

// The list keeps its selection inside the visible window, e.g. 3 visible rows, first visible 0,
// selected 2: down gives selected 3, and 3-0 >= 3 scrolls first visible to 1. Page steps need at
// least two entries. Select and open-link only switch the state; update resolves the link on the
// next frame.
void updatePages() {
    GameStatics* const block = s();
    switch (block->lastKeyCode) {
    case kActionListUp:
        if (block->promoListMode != 0 && block->promoListSelected >= 1) {
            block->promoListSelected -= 1;
            if (block->promoListSelected < block->promoListFirstVisible) {
                block->promoListFirstVisible -= 1;
            }
        }
        break;
    case kActionListDown:
        if (block->promoListMode != 0 && block->promoListSelected < block->promoListRowCount - 1) {
            block->promoListSelected += 1;
            if (block->promoListSelected - block->promoListFirstVisible >= block->promoListVisibleRows) {
                block->promoListFirstVisible += 1;
            }
        }
        break;
    case kActionPreviousPage:
    case kActionNextPage:
        if (countPromotionEntries() >= 2) {
            stepPage(block->lastKeyCode == kActionPreviousPage ? -1 : 1);
        }
        break;
    case kActionSelect:
    case kActionOpenLink:
        block->promotionState = kStateOpenLink;
        break;
    case kActionBack:
        block->promotionState = kStateFinished;
        break;
    default:
        break;
    }
}

bool isEmpty(String* const text) {
    return text == nullptr || text->length() == 0;
}

// The direct link's text, or null.
String* directLink() {
    GameStatics* const block = s();
    ObjectArray* const languages = block->promoLanguages;
    bool directLanguage = false;
    for (jint l = 0; languages != nullptr && l < languages->length; ++l) {
        auto* const code = static_cast<String*>((*languages)[l]);
        if (code != nullptr && code->equals(getConstantString(kDirectLanguage)) != 0) {
            directLanguage = true;
        }
    }
    if (!directLanguage) {
        String* const value = property(kDirectLinkProperty);
        return value != nullptr && testTrimmedText(value, kTextAllChecks) ? value->trim() : nullptr;
    }
    // The list property must carry the language marker; the link is the shared one.
    String* const lists = property(kListLinkProperty);
    if (lists == nullptr || lists->indexOf(getConstantString(kLanguageMarker)) < 0) {
        return nullptr;
    }
    String* link = block->promoSharedLink;
    if (link != nullptr && block->promoTemplateNumbered != 0) {
        runtime::StringBuffer* const joined = runtime::newStringBuffer(kBufferCapacity);
        joined->append(link);
        joined->append(getConstantString(kNumberedSuffix));
        String* const withSuffix = joined->toString();
        String* const placeholder = getConstantString(kPlaceholder);
        const jint at = withSuffix->indexOf(placeholder);
        if (at >= 0) {
            runtime::StringBuffer* const replaced = runtime::newStringBuffer(kBufferCapacity);
            replaced->append(withSuffix->substring(0, at));
            replaced->append(getConstantString(kLanguageMarker));
            replaced->append(withSuffix->substring(at + placeholder->length()));
            link = replaced->toString();
        } else {
            link = withSuffix;
        }
    }
    return isEmpty(link) ? nullptr : link;
}

// Opens the pending link: the browser gets it and the game ends.
void openPendingLink() {
    GameStatics* const block = s();
    String* const link = block->pendingLink;
    block->pendingLink = nullptr;
    if (isEmpty(link)) {
        block->promotionState = block->linkMode != 0 ? kStateFinished : kStatePages;
        return;
    }
    profile::platformRequest(block->promoMidlet, link);
    profile::Thread::sleep(kLinkSleepMs);
    block->promotionState = block->linkMode != 0 ? kStateFinished : kStatePages;
    // Opening a link ends the game.
    profile::Host::quit();
}

// The bar sits at half height and is three quarters of the width wide, e.g. 240 pixels give 180.
// The text is bottom-anchored 5 pixels above that line and skipped when it equals the empty-text
// constant. The previous font is restored afterwards.
void paintLoading(profile::Graphics* const g) {
    GameStatics* const block = s();
    g->setColor(kBlack);
    g->fillRect(0, 0, block->promoScreenWidth, block->promoScreenHeight);
    paintLoadingBar(g, block->promoHalfHeight, block->promoScreenWidth * 3 / 4, block->loadStep,
                    block->loadStepCount);
    String* const text = block->promoLoadingText;
    if (text != nullptr && text->equals(getConstantString(kEmptyText)) == 0) {
        g->setColor(kWhite);
        runtime::javax_microedition_lcdui_Font* const previous = g->getFont();
        g->setFont(block->promoSystemFont != nullptr
                       ? block->promoSystemFont.get()
                       : runtime::javax_microedition_lcdui_Font::getFont(0, 0, kSmallFontSize));
        g->drawString(text, block->promoHalfWidth, block->promoHalfHeight - kLoadingTextLift,
                      kAnchorHCenter | kAnchorBottom);
        g->setFont(previous);
    }
}

// The main menu's entry image: an accent square with a white frame and a white cross.
profile::Image* makeMenuImage() {
    profile::Image* const image = core::createMutableImage(kMenuImageSize, kMenuImageSize);
    if (image == nullptr) {
        return nullptr;
    }
    profile::Graphics* const g = image->getGraphics();
    g->setColor(kWhite);
    g->fillRect(0, 0, kMenuImageSize, kMenuImageSize);
    g->setColor(kAccent);
    g->fillRect(kMenuImageBorder, kMenuImageBorder, kMenuImageSize - 2 * kMenuImageBorder,
                kMenuImageSize - 2 * kMenuImageBorder);
    g->setColor(kWhite);
    const jint middle = (kMenuImageSize - kMenuImageBar) / 2;
    g->fillRect(middle, 2 * kMenuImageBorder + 2, kMenuImageBar, kMenuImageSize - 4 * kMenuImageBorder - 4);
    g->fillRect(2 * kMenuImageBorder + 2, middle, kMenuImageSize - 4 * kMenuImageBorder - 4, kMenuImageBar);
    return image;
}

} // namespace

// The geometry is refreshed on every call; everything else runs only on the first call made with a
// canvas. The menu image is made only when the configuration loads and promotion is available.
void initialize(const jint width, const jint height) {
    GameStatics* const block = s();
    block->promoScreenWidth = width;
    block->promoScreenHeight = height;
    block->promoHalfWidth = width / 2;
    block->promoHalfHeight = height / 2;
    block->promoTopMargin = height * kTopMarginPercent / 100;
    block->promoBottomLine = height * kBottomLinePercent / 100;
    if (block->promoInitialized != 0 || block->canvas == nullptr) {
        return;
    }
    block->promoInitialized = 1;
    // The start-up gives no command listener: the screen draws its own soft keys.
    block->useCommands = 0;
    block->promoMidlet = block->midlet.get();
    if (loadConfiguration() != 0 && block->promotionAvailable != 0) {
        block->promoMenuImage = makeMenuImage();
    }
}

// The link found is kept in promoDirectLink so that enter can use it as the pending link.
jboolean isLinkAvailable() {
    GameStatics* const block = s();
    String* const link = directLink();
    block->promoDirectLink = link;
    block->linkAvailable = link != nullptr ? 1 : 0;
    return block->linkAvailable;
}

// linkMode is set even without a link; update then reports finished at once because linkAvailable
// is 0.
void enter() {
    GameStatics* const block = s();
    block->linkMode = 1;
    if (isLinkAvailable() != 0) {
        block->pendingLink = block->promoDirectLink;
        block->promotionState = kStateLinkMode;
    }
}

// promoKeepTouchCode=1 makes the first update ignore its key argument and keep lastKeyCode at 0.
// loadStepCount is set after reset, from the page count it leaves.
void open(String* const loadingText, const jint language) {
    GameStatics* const block = s();
    block->promoTouchHeldCode = 0;
    block->promoTouchReleased = 0;
    block->lastKeyCode = 0;
    block->promoLeftSoftKeyTouched = 0;
    block->promoKeepTouchCode = 1;
    block->linkMode = 0;
    reset(loadingText, language);
    block->loadStepCount = block->promoPageCount + 4;
    markVisited();
    block->currentPage = firstEnabledPage();
}

// Out-of-range languages leave every field unchanged. loadStep starts at -1, so with loadStepCount
// 7 update calls loadStep with -1 through 6 and switches to the pages on the ninth frame.
void reset(String* const loadingText, const jint language) {
    GameStatics* const block = s();
    ObjectArray* const languages = block->promoLanguages;
    if (language < 0 || languages == nullptr || language >= languages->length) {
        return;
    }
    block->loadStep = -1;
    block->promoLanguage = language;
    block->promoLoadingText = loadingText;
    block->promotionState = kStateLoading;
    block->currentPage = 0;
    block->promoListFirstVisible = 0;
    block->promoListSelected = 0;
    block->promoLineWidths = runtime::newIntArray(kLineWidthEntries);
    block->promoTouchReady = 1;
    block->promoSystemFont = runtime::javax_microedition_lcdui_Font::getFont(0, 0, kSmallFontSize);
}

// After a touch release, the touch's code in lastKeyCode stands in for keyCode for one frame. In
// the open-link state, setting pendingLink hands the opening to paint; the state stays until
// openPendingLink changes it.
jboolean update(const jint keyCode) {
    GameStatics* const block = s();
    if (block->linkMode != 0) {
        return block->linkAvailable == 0 || block->promotionState == kStateFinished ? 1 : 0;
    }
    if (block->promotionAvailable == 0) {
        return 1;
    }
    if (block->promoKeepTouchCode != 0) {
        block->promoKeepTouchCode = 0;
        block->promoTouchReleased = 0;
    } else {
        block->lastKeyCode = keyCode;
    }
    switch (block->promotionState) {
    case kStateLoading:
        if (block->loadStep >= block->loadStepCount) {
            block->promotionState = kStatePages;
            preparePage();
        } else {
            loadStep(block->loadStep);
        }
        block->loadStep += 1;
        return 0;
    case kStatePages:
        updatePages();
        return 0;
    case kStateFinished:
        releasePageData(1);
        block->promoCommands = nullptr;
        block->promoTouchReady = 0;
        return 1;
    case kStateOpenLink: {
        String* const link = currentLink();
        if (isEmpty(link)) {
            // A page or row without a link does nothing.
            block->promotionState = kStatePages;
            return 0;
        }
        block->pendingLink = link;
        return 0;
    }
    default:
        return 0;
    }
}

// A list page takes the selected row's link from the current list's links, any other page its own
// link; an out-of-range index yields null. The language is put in only for a numbered template.
String* currentLink() {
    GameStatics* const block = s();
    String* link = nullptr;
    if (block->promoListMode != 0) {
        ObjectArray* const lists = block->promoListLinks;
        auto* const links = lists != nullptr && lists->inBounds(block->promoListIndex)
                                ? static_cast<ObjectArray*>((*lists)[block->promoListIndex])
                                : nullptr;
        if (links != nullptr && links->inBounds(block->promoListSelected)) {
            link = static_cast<String*>((*links)[block->promoListSelected]);
        }
    } else {
        ObjectArray* const links = block->promoLinks;
        if (links != nullptr && links->inBounds(block->currentPage)) {
            link = static_cast<String*>((*links)[block->currentPage]);
        }
    }
    if (isEmpty(link) || block->promoTemplateNumbered == 0) {
        return link;
    }
    return insertLanguage(link, languageCode(block->promoLanguage));
}

// With the marker found, up to two characters after it are replaced by code. E.g. length 20,
// marker at 10 with length 3: after is 13, rest 15, giving link[0,13) + code + link[15,). A marker
// at 16 gives after 19; 21 is not below 20, so rest is 20. A null code drops those characters
// without adding any.
String* insertLanguage(String* const link, String* const code) {
    String* const marker = getConstantString(kLinkLanguageMarker);
    runtime::StringBuffer* const out = runtime::newStringBuffer(kBufferCapacity);
    const jint at = link->indexOf(marker);
    if (at < 0) {
        out->append(link);
        out->append(marker);
        if (code != nullptr) {
            out->append(code);
        }
        return out->toString();
    }
    // The (at most) two characters after the marker become the language code.
    const jint after = at + marker->length();
    const jint rest =
        after + kLanguageCodeLength < link->length() ? after + kLanguageCodeLength : link->length();
    out->append(link->substring(0, after));
    if (code != nullptr) {
        out->append(code);
    }
    out->append(link->substring(rest));
    return out->toString();
}

// The pending link is checked before the link-mode return, so a paint in link mode still opens it.
// The link button also shows while a finger holds it and has not been released.
void paint(profile::Graphics* const g) {
    GameStatics* const block = s();
    if (block->promotionAvailable == 0 && block->linkMode == 0) {
        return;
    }
    if (block->pendingLink != nullptr) {
        openPendingLink();
        return;
    }
    if (block->linkMode != 0 || g == nullptr) {
        return;
    }
    g->setClip(0, 0, block->promoScreenWidth, block->promoScreenHeight);
    switch (block->promotionState) {
    case kStateLoading:
        paintLoading(g);
        return;
    case kStatePages: {
        paintPage(g);
        const bool shown = runtime::System::currentTimeMillis() % kBlinkMs > kBlinkShownAfterMs;
        const bool touched = block->promoTouchHeldCode == kActionOpenLink && block->promoTouchReleased == 0;
        if (shown || touched) {
            paintLinkButton(g);
        }
        return;
    }
    default:
        return;
    }
}

// Command 0 maps to select and any other command to back; update's finished result is not used
// here.
void commandAction(const jint command) {
    if (s()->useCommands == 0) {
        return;
    }
    update(command == 0 ? kActionSelect : kActionBack);
}

// Nothing is drawn once the screen has been visited. The on and off phases each last more than 800
// ms, and only paints move them on.
void drawImage(profile::Graphics* const g, profile::Image* const image, const jint x, const jint y,
               const jint anchor) {
    GameStatics* const block = s();
    if (wasVisited() != 0 || block->promotionAvailable == 0 || image == nullptr || g == nullptr) {
        return;
    }
    const runtime::jlong now = runtime::System::currentTimeMillis();
    if (now - block->promoBlinkTime > kMenuImageFlipMs) {
        block->promoBlinkOn = block->promoBlinkOn != 0 ? 0 : 1;
        block->promoBlinkTime = now;
    }
    if (block->promoBlinkOn != 0) {
        g->drawImage(image, x, y, anchor);
    }
}

// The held code lets paint show the link button while it is pressed.
void pointerPressed(const jint x, const jint y) {
    s()->promoTouchHeldCode = promotionActionAt(x, y);
}

void pointerDragged(const jint x, const jint y) {
    s()->promoTouchHeldCode = promotionActionAt(x, y);
}

// The released position's code goes into lastKeyCode, and promoKeepTouchCode makes the next update
// keep it rather than take its key argument.
void pointerReleased(const jint x, const jint y) {
    GameStatics* const block = s();
    block->lastKeyCode = promotionActionAt(x, y);
    block->promoKeepTouchCode = 1;
    block->promoTouchReleased = 1;
    block->promoTouchHeldCode = 0;
    block->promoLeftSoftKeyTouched = 0;
}

} // namespace game::promotion
