// The promotion screen in the game booted on the promotion-on sample archive: the main menu
// offers its entry with the blinking image, a touch opens the screen, which loads, pages by touch
// and goes back to the main menu; the frames on the way are compared with golden images.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameStatics.h"
#include "game/framework/MenuStates.h"
#include "game/promotion/IGP.h"
#include "game/promotion/PromotionPack.h"
#include "game/promotion/PromotionScreen.h"
#include "headless/FrontEndScript.h"
#include "platform/ProcessLauncher.h"
#include "profile/Host.h"
#include "profile/PlatformRequest.h"
#include "runtime/System.h"
#include "tests/game/support/BackBufferGolden.h"
#include "tests/game/support/PromotionTouches.h"
#include "tests/game/support/SampleGameHarness.h"

namespace game::testing {

namespace {

constexpr int kMainMenu = 32;
namespace promotionTouch = promotion_touches;
constexpr int kFrameLimit = 200;

class PromotionGameTest : public SampleGameHarness {
protected:
    void SetUp() override {
        sampleArchive = "data-promo.bar";
        SampleGameHarness::SetUp();
    }
    void frames(const int n) { harness.runFrames(static_cast<std::uint64_t>(n)); }
    void tap(const int x, const int y) {
        harness.tap(harness.framesRun(), x, y);
        frames(1);
    }
    // Runs frames until the blinking parts are in their shown phase: the link button shows in
    // the second half of each second, the menu image in its visible phase.
    void runToShownPhase() {
        for (int k = 0; k < 40 && runtime::System::currentTimeMillis() % 1000 <= 600; ++k) {
            frames(1);
        }
    }
    bool runToMainMenu() {
        if (!game::headless::runToQuestionOrTitle(harness, harness.framesRun() + 200)) {
            return false;
        }
        FrontEndScript script(harness);
        return script.runToMainMenu();
    }
    // From the main menu into the promotion screen by a touch on its entry, up to its first page.
    bool openPromotionScreen() {
        tap(promotionTouch::kRowCentreX, promotionTouch::kPromotionRowY);
        for (int k = 0; k < kFrameLimit && statics()->menuState != promotionTouch::kPromotionMenu; ++k) {
            frames(1);
        }
        return statics()->menuState == promotionTouch::kPromotionMenu;
    }
    bool runToPages() {
        for (int k = 0; k < kFrameLimit && statics()->promotionState != promotion::kStatePages; ++k) {
            frames(1);
        }
        return statics()->promotionState == promotion::kStatePages;
    }
    // A tap on the next-page arrow, then the arrow's flash shown out and the button's phase.
    void nextPage() {
        tap(promotionTouch::kNextArrowX, promotionTouch::kArrowY);
        frames(6);
        runToShownPhase();
    }
};

TEST_F(PromotionGameTest, TheMainMenuOpensTheScreenWhichPagesAndGoesBack) {
    ASSERT_TRUE(runToMainMenu());
    GameStatics* s = statics();
    EXPECT_TRUE(s->promotionAvailable);
    EXPECT_TRUE(s->promotionEntriesOffered);
    EXPECT_TRUE(s->promotionReady) << "the direct link is configured";
    frames(2);
    // The menu image in its visible phase: the first flip comes 800 ms after the clock's start.
    for (int k = 0; k < 40 && s->promoBlinkOn == 0; ++k) {
        frames(1);
    }
    expectBackBufferGolden("promotion/main_menu_promo.png");

    ASSERT_TRUE(openPromotionScreen());
    EXPECT_TRUE(promotion::wasVisited());
    for (int k = 0; k < kFrameLimit && s->loadStep < s->loadStepCount / 2; ++k) {
        frames(1);
    }
    expectBackBufferGolden("promotion/promo_loading.png");
    ASSERT_TRUE(runToPages());
    frames(2);
    runToShownPhase();
    EXPECT_EQ(s->currentPage, 0);
    expectBackBufferGolden("promotion/promo_product.png");

    // A press held on the link button.
    harness.press(harness.framesRun(), s->promoTextAreaX + s->promoTextAreaWidth / 2,
                  s->promoTextAreaY + s->promoTextAreaHeight / 2);
    frames(1);
    EXPECT_EQ(s->promoTouchHeldCode, promotion::kActionOpenLink);
    expectBackBufferGolden("promotion/promo_link_touched.png");
    harness.release(harness.framesRun(), 5, 5);
    frames(2);
    EXPECT_EQ(s->promotionState, promotion::kStatePages) << "a release elsewhere opens nothing";

    const struct {
        int page;
        const char* golden;
    } pages[] = {
        {1, "promotion/promo_featured.png"}, {2, "promotion/promo_list.png"},    {3, nullptr},
        {4, "promotion/promo_fourth.png"},   {5, "promotion/promo_closing.png"},
    };
    for (const auto& page : pages) {
        nextPage();
        ASSERT_EQ(s->currentPage, page.page);
        if (page.golden != nullptr) {
            expectBackBufferGolden(page.golden);
        }
    }
    nextPage();
    EXPECT_EQ(s->currentPage, 0) << "the row wraps";

    tap(promotionTouch::kBackX, promotionTouch::kBackY);
    for (int k = 0; k < kFrameLimit && s->menuState != kMainMenu; ++k) {
        frames(1);
    }
    EXPECT_EQ(s->menuState, kMainMenu);
    EXPECT_EQ(s->promoImages.get(), nullptr) << "the screen's data is released";
}

// A tap on the link button hands the page's link to the browser, and the game ends.
TEST_F(PromotionGameTest, ATapOnTheLinkButtonOpensTheLinkAndEndsTheGame) {
    platform::ScriptedProcessLauncher launcher;
    platform::ProcessLauncher* const previous = platform::installProcessLauncher(&launcher);
    int endings = 0;
    profile::setGameEndHook([&endings] { ++endings; });
    ASSERT_TRUE(runToMainMenu());
    ASSERT_TRUE(openPromotionScreen());
    ASSERT_TRUE(runToPages());
    frames(2);
    runToShownPhase();
    GameStatics* s = statics();
    tap(s->promoTextAreaX + s->promoTextAreaWidth / 2, s->promoTextAreaY + s->promoTextAreaHeight / 2);
    frames(2);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0][1], "http://example.invalid/?g=http://example.invalid/p1");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(harness.host().isRunning()) << "the game ends after the request";
    profile::setGameEndHook(nullptr);
    platform::installProcessLauncher(previous);
}

// After a visit, the menu image stays away, also in a fresh run over the same folder.
TEST_F(PromotionGameTest, AVisitStopsTheMenuImageAlsoAfterARestart) {
    ASSERT_TRUE(runToMainMenu());
    ASSERT_TRUE(openPromotionScreen());
    ASSERT_TRUE(runToPages());
    tap(promotionTouch::kBackX, promotionTouch::kBackY);
    for (int k = 0; k < kFrameLimit && statics()->menuState != kMainMenu; ++k) {
        frames(1);
    }
    ASSERT_EQ(statics()->menuState, kMainMenu);
    EXPECT_TRUE(promotion::wasVisited());

    // A new run over the same programs folder.
    harness.host().closeApplication();
    runtime::Application::setStaticSetUp({});
    ASSERT_TRUE(startOnLinkedSample(harness, root->path(), TARNWICK_SAMPLE_ROOT, sampleArchive));
    ASSERT_TRUE(runToMainMenu());
    EXPECT_FALSE(statics()->promoVisitKnown && !statics()->promoVisited);
    EXPECT_TRUE(promotion::wasVisited());
}

} // namespace
} // namespace game::testing
