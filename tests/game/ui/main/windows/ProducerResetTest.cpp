// The producer reset window in a booted game: the one pay button it offers by producer, stage, ad state and
// gems; its stage texts and multipliers; the three payments and the close button; an ad reset that comes
// after the producer's last reset; and the stage shown for content with fewer stages than the producer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/L10NHelper.h"
#include "game/config/ProducerConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/framework/StringFormat.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/ui/main/windows/UIProducerReset.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/support/LogCapture.h"

namespace ui {
namespace {

namespace ProducerSystem = production::ProducerSystem;
using testing::BootedScreen;

// These name nodes inside the reset window. The get, ad, gem and gray gem buttons are four
// separate nodes sharing one place, so a test finds out which payment is offered by asking which
// node is active.
constexpr UIWindowId kReset = UIWindowId::UIProducerReset;
constexpr const char* kGet = "Panel/DownBarArea/ES_GetBtn/E_GetButton";
constexpr const char* kAd = "Panel/DownBarArea/ES_AdBtn/E_AdButton";
constexpr const char* kGem = "Panel/DownBarArea/ES_GemBtn/E_GemButton";
constexpr const char* kGemGray = "Panel/DownBarArea/ES_GemGrayBtn/E_GemGrayButton";
constexpr const char* kClose = "Panel/ES_CloseBtn/E_CloseButton";
// Long enough for a rewarded ad of the local ad service to play and pay.
constexpr int kAdFrames = 160;

// Each test puts a producer's model into a chosen state with Maxed, opens the window on it, then
// taps real nodes and compares both the nodes and the model. Ads and gems are set before Open when
// the test depends on which button comes up.
class ProducerResetWindow : public ::testing::Test {
protected:
    // The whole of world 1 is built first, so that Producer can find producers a new game would
    // not have yet. The member screen has already booted the game by the time this body runs.
    ProducerResetWindow() {
        BootedScreen::BuildEverything(BootedScreen::World(1));
        BootedScreen::RecordAlso<production::ProducerResetEvent>();
    }
    // The records are static and outlive the fixture, so without this the event counts of one test
    // would include resets from the test before it.
    ~ProducerResetWindow() override { testsupport::RecordsOf<production::ProducerResetEvent>::Clear(); }

    // Walks every line and every producer of world 1 and keeps the match. The id must belong to a
    // producer of that world, since the result is dereferenced after the walk.
    [[nodiscard]] static production::Producer& Producer(int32_t id) {
        production::Producer* found = nullptr;
        auto& lines = *BootedScreen::World(1).GetComponent<production::ProductionLineComponent>();
        production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
            production::ProducerComponentSystem::ForEachProducer(
                production::ProductionLineSystem::GetProducerComponent(line), [&](production::Producer& producer) {
                    if (producer.DocData().Id == id) found = &producer;
                });
        });
        return *found;
    }
    /// The producer at its maximum level after `resets` resets.
    static production::Producer& Maxed(int32_t id, int32_t resets) {
        production::Producer& producer = Producer(id);
        // The count is written straight into the component instead of going through a reset, so
        // the events counted by the tests are those of resets made through the window.
        producer.GetComponent<economy::WrapResetComponent>()->reset = resets;
        auto& level = *producer.GetComponent<economy::WrapLevelComponent>();
        level.level = level.maxLevel;
        return producer;
    }
    // The producer travels as the window's context. The show is a task that nobody waits for here,
    // so one frame is run before the test looks at the nodes. Calling this on a window that is
    // already open shows it again.
    void Open(production::Producer& producer) {
        UIComponentSystem::ShowWindow(BootedScreen::Windows(), kReset, &producer).Forget();
        screen.boot.Frames(1, BootedScreen::kFrameMs);
    }
    // A button counts as shown only if its parents are active too, so hiding the whole ES_ group
    // is enough to hide the button in it.
    [[nodiscard]] static bool Shown(const char* path) {
        return BootedScreen::WindowNode(kReset, path).ActiveInHierarchy();
    }
    [[nodiscard]] static std::string Text(std::string_view path) {
        return BootedScreen::WindowNode(kReset, path).GetComponent<uikit::Text>()->GetText();
    }
    // Builds the expected text from the language table with the value filled in, so the checks
    // depend on the key and the number and not on the wording.
    [[nodiscard]] static std::string Localised(std::string_view key, std::string_view value) {
        return framework::StringFormat::Format(config::L10NHelper::GetTextByLanguage(key).value_or(""), value);
    }
    [[nodiscard]] static int32_t Resets(const production::Producer& producer) {
        return ProducerSystem::GetReset(producer);
    }

    // Constructed before the fixture's constructor body, which already needs the booted game.
    BootedScreen screen{"producer-reset"};
};

// The rows pin down an order of choice. Producer 1's first reset is free whatever the ads and gems
// are; otherwise the ad wins while ads are on, even with 500 gems in hand; with ads off, the gems
// decide between the gem button and its gray twin.
TEST_F(ProducerResetWindow, OffersExactlyOneWayToPayByProducerStageAdsAndGems) {
    enum class Pay { Get, Ad, Gem, GemGray };
    struct Case {
        const char* what;
        int32_t producer;
        int32_t resets;
        bool ads;
        int32_t gems;
        Pay shown;
    };
    // The price is 50 gems and the exact amount is enough: 50 gives the gem button, while 49 gives
    // the gray one.
    const Case cases[] = {
        {"producer 1's first reset is free, ads on", 1, 0, true, 0, Pay::Get},
        {"producer 1's first reset is free, ads off", 1, 0, false, 0, Pay::Get},
        {"producer 1's second reset, ads on", 1, 1, true, 500, Pay::Ad},
        {"producer 1's second reset, ads off, gems enough", 1, 1, false, 500, Pay::Gem},
        {"producer 1's second reset, ads off, gems short", 1, 1, false, 49, Pay::GemGray},
        {"another producer's first reset, ads on", 2, 0, true, 0, Pay::Ad},
        {"another producer's first reset, ads off, gems enough", 2, 0, false, 50, Pay::Gem},
        {"another producer's first reset, ads off, gems short", 2, 0, false, 0, Pay::GemGray},
    };
    // All rows share one booted game, so each one sets the ads, the gems and the reset count anew
    // before it opens the window.
    for (const Case& c : cases) {
        BootedScreen::SetRewardAds(c.ads);
        BootedScreen::SetGems(c.gems);
        Open(Maxed(c.producer, c.resets));
        // All four buttons are checked in every row, so a second button left active fails the test
        // as surely as a missing one.
        EXPECT_EQ(Shown(kGet), c.shown == Pay::Get) << c.what;
        EXPECT_EQ(Shown(kAd), c.shown == Pay::Ad) << c.what;
        EXPECT_EQ(Shown(kGem), c.shown == Pay::Gem) << c.what;
        EXPECT_EQ(Shown(kGemGray), c.shown == Pay::GemGray) << c.what;
        if (c.shown == Pay::Gem) {
            EXPECT_EQ(Text(std::string(kGem) + "/E_GemValue"), "<sprite name=T_钻石> 50 ") << c.what;
        } else if (c.shown == Pay::GemGray) {
            EXPECT_EQ(Text(std::string(kGemGray) + "/E_GemGrayValue"), "<sprite name=T_钻石> 50 ") << c.what;
        }
        // Closing here makes the next row start from a closed window and not from a repeated show.
        screen.TapWindow(kReset, kClose);
        EXPECT_FALSE(BootedScreen::Visible(kReset)) << c.what;
    }
}

TEST_F(ProducerResetWindow, ShowsTheCurrentAndTheNextStageWithTheirIncomeMultipliers) {
    struct Case {
        int32_t resets;
        const char* stage;
        const char* next;
        const char* multiplier;
        const char* nextMultiplier;
    };
    // The shipped content doubles the income at every reset.
    for (const Case c : {Case{0, "0", "1", "100", "200"}, Case{2, "2", "3", "400", "800"}}) {
        // The multiplier starts at 100 and doubles with each reset: no resets give 100 now and 200
        // next, and two resets give 100 x 2 x 2 = 400 now and 800 next.
        Open(Maxed(2, c.resets));
        EXPECT_EQ(Text("Panel/MiddleArea/E_Stage/E_StageText"), Localised("生产者重置/当前重置等级", c.stage));
        EXPECT_EQ(Text("Panel/MiddleArea/E_NextStage/E_NextStageText"), Localised("生产者重置/下个重置等级", c.next));
        EXPECT_EQ(Text("Panel/MiddleArea/E_Stage/E_StageEffectText"), Localised("生产者重置/收益倍数", c.multiplier));
        EXPECT_EQ(Text("Panel/MiddleArea/E_NextStage/E_NextStageEffectText"),
                  Localised("生产者重置/收益倍数", c.nextMultiplier));
        // The picture is numbered by the stage to come: a producer with 0 resets shows T_Reset_01,
        // one with 2 resets shows T_Reset_03.
        EXPECT_EQ(BootedScreen::WindowNode(kReset, "Panel/E_ResetImage").GetComponent<uikit::Image>()->SpriteKey(),
                  "T_Reset_0" + std::to_string(c.resets + 1))
            << "the next stage's badge";
        screen.TapWindow(kReset, kClose);
    }
}

TEST_F(ProducerResetWindow, TheGetAndGemButtonsResetAndCloseWhileTheCloseButtonKeepsTheProducer) {
    production::Producer& first = Maxed(1, 0);
    Open(first);
    screen.TapWindow(kReset, kClose);
    // The same window object is used for the rest of the test, across several closes and opens, so
    // its data can be read while it is hidden.
    auto& window = *UIComponentSystem::GetWindow<UIProducerReset>(BootedScreen::Windows());
    EXPECT_EQ(window.data.Get(), &first) << "a close keeps the producer";
    EXPECT_EQ(Resets(first), 0);

    Open(first);
    screen.TapWindow(kReset, kGet);
    EXPECT_FALSE(BootedScreen::Visible(kReset));
    EXPECT_EQ(Resets(first), 1) << "the free reset";
    // A reset puts the producer back to level 1, so it has to reach its maximum again before the
    // next one.
    EXPECT_EQ(first.GetComponent<economy::WrapLevelComponent>()->level, 1);
    // Unlike the close button, a completed reset lets go of the producer.
    EXPECT_EQ(window.data.Get(), nullptr);

    // With ads on, producer 2 would be offered the ad, and the gem button tapped further down
    // would not be active.
    BootedScreen::SetRewardAds(false);
    BootedScreen::SetGems(60);
    production::Producer& second = Maxed(2, 0);
    Open(second);
    // The gems run short between the refresh and the tap (the gray twin would have taken the button's place
    // at the next gem refresh): the model refuses, and the window still closes.
    economy::NumericHelper::CostCurrency({config::CurrencyType::Gem, 0, 50});
    // Called directly, in place of a tap, so that no frame runs between the loss of the gems and
    // the payment.
    UIProducerResetSystem::OnGem(window);
    EXPECT_FALSE(BootedScreen::Visible(kReset));
    EXPECT_EQ(Resets(second), 0);
    // The 10 gems are what the cost above left of 60. The refused payment took nothing, as 10
    // cannot cover 50.
    EXPECT_EQ(economy::NumericHelper::GetGem(), 10);

    BootedScreen::SetGems(60);
    Open(second);
    screen.TapWindow(kReset, kGem);
    EXPECT_EQ(Resets(second), 1);
    // The balance is 10 again, but this time the reset itself took 50 of the 60 gems.
    EXPECT_EQ(economy::NumericHelper::GetGem(), 10);
    // The free reset and the paid gem reset make two; the refused one in between published no
    // event.
    EXPECT_EQ(testsupport::Recorded<production::ProducerResetEvent>().size(), 2u);
}

TEST_F(ProducerResetWindow, AGemChangeWhileShownSwapsTheGemButtonAndItsTwin) {
    // The gem buttons are offered only with ads off, so this comes before the window opens.
    BootedScreen::SetRewardAds(false);
    BootedScreen::SetGems(0);
    Open(Maxed(2, 0));
    ASSERT_TRUE(Shown(kGemGray));
    // The window is not opened again: the new balance and a single frame have to be enough for the
    // swap.
    BootedScreen::SetGems(50);
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    EXPECT_TRUE(Shown(kGem));
    EXPECT_FALSE(Shown(kGemGray));
}

TEST_F(ProducerResetWindow, AnAdResetGoesThroughOnlyWhileTheProducerStillWaitsForAReset) {
    production::Producer& producer = Maxed(2, 0);
    Open(producer);
    ASSERT_TRUE(Shown(kAd));
    screen.TapWindow(kReset, kAd);
    // The tap only starts the ad. The reset comes when the ad pays out, so the frames must run
    // before the count is read.
    screen.boot.Frames(kAdFrames, BootedScreen::kFrameMs);
    EXPECT_EQ(Resets(producer), 1) << "the ad reset costs no gems";
    EXPECT_FALSE(BootedScreen::Visible(kReset));

    // A window left open on a producer that meanwhile used up its last reset resets nothing more.
    Maxed(2, 2);
    Open(producer);
    // The limit is reached after the window has already offered the ad, so the button can still be
    // tapped and the limit has to hold at the moment the ad pays out.
    producer.GetComponent<economy::WrapResetComponent>()->reset = producer.DocData().MaxReset;
    screen.TapWindow(kReset, kAd);
    screen.boot.Frames(kAdFrames, BootedScreen::kFrameMs);
    EXPECT_EQ(Resets(producer), producer.DocData().MaxReset) << "never past the limit";
    EXPECT_FALSE(BootedScreen::Visible(kReset));
    // The one event belongs to the first ad reset; the ad watched at the limit published none.
    EXPECT_EQ(testsupport::Recorded<production::ProducerResetEvent>().size(), 1u);
}

TEST_F(ProducerResetWindow, AnAdLeftEarlyLeavesTheWindowOpenAndTheProducerAsItWas) {
    // The outcome is scripted before the tap, because the show that the tap starts is the one
    // meant to end early.
    BootedScreen::Ads().ScriptShow(platform::AdFormat::Rewarded, platform::LocalShowOutcome::ClosedEarly);
    production::Producer& producer = Maxed(2, 0);
    Open(producer);
    screen.TapWindow(kReset, kAd);
    // The wait is as long as for an ad that pays, so an unchanged count means that no reset
    // happened and not that the test looked too soon.
    screen.boot.Frames(kAdFrames, BootedScreen::kFrameMs);
    EXPECT_TRUE(BootedScreen::Visible(kReset));
    EXPECT_EQ(Resets(producer), 0);
}

TEST_F(ProducerResetWindow, AnotherProducerOpenedAfterACloseIsTheOneShown) {
    Open(Maxed(1, 0));
    ASSERT_TRUE(Shown(kGet));
    screen.TapWindow(kReset, kClose);
    // The two producers differ in every checked respect: producer 1 gets the free button, while
    // producer 3 with one reset gets the ad button and stage 1. Anything kept from the first show
    // would fail one of the checks.
    production::Producer& other = Maxed(3, 1);
    Open(other);
    EXPECT_EQ(UIComponentSystem::GetWindow<UIProducerReset>(BootedScreen::Windows())->data.Get(), &other);
    EXPECT_TRUE(Shown(kAd));
    EXPECT_EQ(Text("Panel/MiddleArea/E_Stage/E_StageText"), Localised("生产者重置/当前重置等级", "1"));
}

TEST_F(ProducerResetWindow, AStageBeyondTheContentsRowsAndSkinsShowsTheLastOnesAndSaysSoOnce) {
    // The capture has to exist before the first Open, which may already write the message counted
    // at the end.
    testsupport::LogCapture log;
    production::Producer& producer = Maxed(2, 7);
    Open(producer);
    // The second show meets the same missing stage again, which is what proves that the message is
    // not repeated.
    Open(producer);
    EXPECT_TRUE(BootedScreen::Visible(kReset));
    // The text keeps the producer's true count of 7. Only the badge and the skin fall back to the
    // last entries of their lists.
    EXPECT_EQ(Text("Panel/MiddleArea/E_Stage/E_StageText"), Localised("生产者重置/当前重置等级", "7"));
    const auto& rows = economy::LoadedTables().Get<config::TbProducerReset>().DataList();
    EXPECT_EQ(BootedScreen::WindowNode(kReset, "Panel/E_ResetImage").GetComponent<uikit::Image>()->SpriteKey(),
              rows.back().ResetIconPath.Str());
    const std::string skin = producer.DocData().SkinList[producer.DocData().SkinList.size() - 1].Str();
    EXPECT_EQ(BootedScreen::WindowNode(kReset, "Panel/MiddleArea/E_Stage/EG_StageIcon")
                  .GetComponent<anim::SkeletonGraphic>()
                  ->Track()
                  .Skin(),
              skin);
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    // Messages are picked by the window's name, so errors from other parts of the booted game do
    // not disturb the count.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& m) { return m.find("producer reset window") != std::string::npos; }),
              1);
}

} // namespace
} // namespace ui
