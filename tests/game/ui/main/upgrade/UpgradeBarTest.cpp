// The level-up bar of a working producer's row and the conductor card, in a booted game: the buttons of
// each producer state, the paid level-up with its effects, the five free levels, the cat-ad offer over the
// bar and the station, the reset stages past the tables' rows; the card's multiplier and its colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/AdConfig.h"
#include "game/config/ProducerConfig.h"
#include "game/economy/AnalyticsPort.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/scene/views/ProducerView.h"
#include "game/ui/main/upgrade/ESConductorInfo.h"
#include "game/ui/main/upgrade/ESUpgradeBar.h"
#include "game/ui/main/upgrade/UIUpgrade.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

using economy::GameStatsType;
using production::Producer;
using testing::BootedScreen;

// Drives the level-up bar and the conductor card in a booted game and compares nodes, levels,
// timers, analytics events and haptic pulses before and after each step. The plain tests cover the
// mappings from state to buttons and from numbers to text, which need no game. Each fixture test
// begins with Start, which opens the upgrade window on a working producer with a chosen wallet.
// Producer fields are then often set by hand, and a Refresh or a tap brings the bar up to date
// before its nodes are read.
constexpr UIWindowId kWindow = UIWindowId::UIUpgrade;
constexpr const char* kStartButton = "ES_UnlockFirstChild/E_UnlockBtn";
constexpr const char* kPopupGet = "Panel/ES_GetBtn/E_GetButton";
constexpr const char* kUpgradeButton = "Panel/Bottom/ES_UpgradeBtn/E_UpgradeBtn";
// From here down the paths start at the bar's own node, while the three above start at a canvas or
// a window.
constexpr const char* kMoney = "RightBtnArea/ES_MoneyBtn/E_MoneyButton";
constexpr const char* kMoneyGray = "RightBtnArea/ES_MoneyGrayBtn/E_MoneyGrayButton";
constexpr const char* kAd = "RightBtnArea/ES_AdBtn/E_AdButton";
constexpr const char* kReset = "RightBtnArea/ES_ResetBtn/E_RestButton";
constexpr const char* kMax = "RightBtnArea/ES_MaxBtn/E_MaxButton";
constexpr const char* kCondition = "RightBtnArea/ES_ResetCondition";
constexpr const char* kGem = "MiddleArea/E_Gem";
constexpr const char* kCatAd = "ES_CatAdBtn/E_CatADBtn";

/// The analytics events the game sends, in order.
class RecordedAnalytics final : public economy::AnalyticsPort {
public:
    // Keeps a reference, so the list must outlive this port.
    explicit RecordedAnalytics(std::vector<std::string>& into) : events_(into) {}
    // Copies the text into a string of its own, so the record stays valid after the caller's text
    // is gone.
    void TrackDesignEvent(std::string_view eventId) override { events_.emplace_back(eventId); }
    // Ad displays and attribution events are dropped, so the list holds design events only.
    void TrackAdDisplay(std::string_view) override {}
    void TrackAttributionEvent(std::string_view) override {}

private:
    std::vector<std::string>& events_;
};

class UpgradeBar : public ::testing::Test {
protected:
    // Install hands back the port that was in place, and the fixture keeps it for the destructor.
    UpgradeBar() : previous_(economy::Analytics::Install(std::make_unique<RecordedAnalytics>(events))) {}
    // Runs before the members are destroyed, so the recorder is taken out while the list it writes
    // to still exists.
    ~UpgradeBar() override { economy::Analytics::Install(std::move(previous_)); }

    /// World 1 started by taps, its first producer at work, the window open on it.
    void Start(double money) {
        screen.TapCanvas(1, kStartButton);
        screen.TapWindow(UIWindowId::UINewProducerUnlock, kPopupGet);
        UIComponentSystem::HideWindow(BootedScreen::Windows(), UIWindowId::UIRate);
        // The flag is set by hand because the tests here never tap the sale button.
        economy::GameStatsComponentSystem::SetBool(*BootedScreen::Scene().GetComponent<economy::GameStatsComponent>(),
                                                   GameStatsType::HasClickSaleBtn);
        BootedScreen::GiveMoney(1e30); // the upgrade button shows while the first producer can level
        screen.boot.Frames(1, BootedScreen::kFrameMs);
        screen.TapWindow(UIWindowId::UIMain, kUpgradeButton);
        // If this fails, only Start is left; the calling test runs on with the window closed.
        ASSERT_TRUE(BootedScreen::Visible(kWindow));
        // Only now can the wallet drop to the asked amount, because the tap on the upgrade button
        // needed a rich one.
        SetMoney(money);
        screen.boot.Frames(2, BootedScreen::kFrameMs);
    }
    /// The wallet set to `money` in one step: an empty wallet on the way would refresh the window with it.
    static void SetMoney(double money) {
        // Going down to 0 costs the whole balance in one call. When the balance already matches,
        // neither branch runs and the wallet sends nothing, so tests call Refresh themselves.
        const double now = economy::NumericHelper::GetMoney();
        if (money > now) economy::NumericHelper::AddCurrency({config::CurrencyType::Money, money - now, 0});
        if (money < now) {
            ASSERT_TRUE(economy::NumericHelper::CostCurrency({config::CurrencyType::Money, now - money, 0}));
        }
    }
    // The first producer of the first line, which Start has put to work.
    [[nodiscard]] static Producer& First() {
        auto& lines = *BootedScreen::World(1).GetComponent<production::ProductionLineComponent>();
        return *production::ProducerComponentSystem::GetFirstChild(
            production::ProductionLineSystem::GetProducerComponent(
                *production::ProductionLineComponentSystem::GetFirstChild(lines)));
    }
    // Searches by the producer a row holds and passes over rows that are gone. Closing and
    // reopening the window brings new bars, so callers ask again each time instead of keeping the
    // reference.
    [[nodiscard]] static ESUpgradeBar& Bar(const Producer& producer) {
        for (const auto& row : UIComponentSystem::GetWindow<UIUpgrade>(BootedScreen::Windows())->itemList)
            if (ESUpgradeItem* live = row.Get(); live && live->data.Get() == &producer)
                return static_cast<ESUpgradeBar&>(*live->upgradeBar.Get());
        throw std::invalid_argument("no row");
    }
    // A path that matches nothing throws with its name, so a renamed node fails the test clearly
    // instead of through a null pointer.
    [[nodiscard]] static scene::SceneObject& Node(const Producer& producer, std::string_view path) {
        scene::SceneObject* node = UIFindHelper::FindDeepChild(*Bar(producer).View()->UITransform(), path);
        if (!node) throw std::invalid_argument("no bar node " + std::string(path));
        return *node;
    }
    // False also when a parent is hidden, so a closed window shows nothing.
    [[nodiscard]] static bool Shown(const Producer& producer, std::string_view path) {
        return Node(producer, path).ActiveInHierarchy();
    }
    [[nodiscard]] static economy::WrapLevelComponent& Level(Producer& producer) {
        return *producer.GetComponent<economy::WrapLevelComponent>();
    }
    // Needed after a field is written by hand, since such a write does not tell the bar by itself.
    static void Refresh(Producer& producer) { ESUpgradeBarSystem::Refresh(Bar(producer)); }
    // Thresholds are read from the game's tables, so the tests follow a changed table without
    // being edited.
    [[nodiscard]] static const config::DocProducerConfig& Config() {
        return *economy::LoadedTables().Get<config::TbProducerConfig>();
    }
    [[nodiscard]] static const config::DocDesignEventConfig& DesignEvents() {
        return *economy::LoadedTables().Get<config::TbDesignEventConfig>();
    }
    // The switch sits on the component that holds the producer, so it is shared with the other
    // producers held there.
    static void SetCatAdFeature(Producer& producer, bool active) {
        production::ProducerSystem::GetProducerComponent(producer)->producerCatAdFeatureComponent.Get()->active =
            active;
    }
    // With no room for another cat, the offer does not start, however many levels are counted.
    static void FillCats(Producer& producer) {
        auto& cats = *producer.GetComponent<production::ProducerPeopleComponent>();
        cats.count = cats.maxPeople;
    }
    // Acts on the whole scene: the five-level button goes away at the next Refresh, and an ad's
    // reward is given without an ad. Nothing here puts the ads back; the next test boots a new
    // screen.
    static void RemoveRewardAds() {
        offers::AdComponentSystem::RemoveRewardAd(*BootedScreen::Scene().GetComponent<offers::AdComponent>());
    }
    // Looks only at direct children of the two layers. An icon whose flight is over may stay there
    // switched off, so inactive ones are left out.
    [[nodiscard]] size_t FlyingIcons() const {
        size_t icons = 0;
        for (const scene::ObjectRef& root : {BootedScreen::Windows().NormalRoot, BootedScreen::Windows().OtherRoot}) {
            const scene::SceneObject& layer = *root.Get();
            for (size_t i = 0; i < layer.ChildCount(); ++i)
                if (layer.Child(i).Name().starts_with("UIFly") && layer.Child(i).ActiveSelf()) ++icons;
        }
        return icons;
    }
    // A running total, so tests compare it with a value taken before the step.
    [[nodiscard]] int64_t Pulses() { return screen.boot.Engine().Device().GetHaptics().PulseCount(); }
    [[nodiscard]] static bool Flag(GameStatsType type) {
        return economy::GameStatsComponentSystem::GetBool(
            *BootedScreen::Scene().GetComponent<economy::GameStatsComponent>(), type);
    }

    /// Whether an event was sent whose text ends with `name` (the sender puts the game's prefix before it),
    /// then the parameters.
    [[nodiscard]] bool Sent(std::string_view name, int32_t id, int32_t level) const {
        // With id 3 and level 25 the text must end in the name followed by ":3:25". The colons
        // keep level 25 from matching 125.
        const std::string tail = std::string(name) + ":" + std::to_string(id) + ":" + std::to_string(level);
        return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.ends_with(tail); });
    }

    std::vector<std::string> events;
    BootedScreen screen{"upgrade-bar"};

private:
    // Declared last, so that at construction the list exists and the screen has booted before the
    // recorder goes in. Events sent while booting are therefore not recorded.
    std::unique_ptr<economy::AnalyticsPort> previous_;
};

// Works on the mapping alone, with plain flags in and out.
TEST(UpgradeBarButtons, EachProducerStateShowsItsOwnButtons) {
    struct Case {
        const char* state;
        UpgradeBarState in;
        UpgradeBarButtons out;
    };
    // Fields not named stay false, so the comparison also demands that no other button shows. In
    // the last case the stars are there as well, yet only the max button may appear.
    const Case cases[] = {
        {"below the maximum, affordable", {.canLevelUp = true}, {.money = true, .gem = true}},
        {"below the maximum, too dear", {}, {.moneyGray = true, .gem = true}},
        {"below the maximum, the ad on offer",
         {.fiveUpgradeOffered = true},
         {.moneyGray = true, .ad = true, .gem = true}},
        {"full, a reset left, the stars there",
         {.requiredReset = true, .canResetStar = true, .levelMax = true},
         {.reset = true}},
        {"full, a reset left, too few stars", {.requiredReset = true, .levelMax = true}, {.resetCondition = true}},
        {"full, the resets used up", {.isMax = true, .canResetStar = true, .levelMax = true}, {.max = true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeBarButtonsFor(c.in), c.out) << c.state;
}

TEST(UpgradeBarTexts, SecondsPerProductAreCutToOneDecimal) {
    // Rounding would give 2.8 here. A whole number loses its decimal, and 0.05 is cut down to
    // plain 0.
    EXPECT_EQ(SecondsPerProductText(2.79f), "2.7");
    EXPECT_EQ(SecondsPerProductText(3.0f), "3");
    EXPECT_EQ(SecondsPerProductText(0.05f), "0");
}

TEST(ConductorCard, TheMultiplierRoundsItsHalfHundredthsToEven) {
    // The bonus is added to one and written in hundredths, so 0.35 gives 135. Exact halves go to
    // the even neighbour: 112.5 becomes 112 and 113.5 becomes 114, where rounding half up would
    // give 113 and 114.
    EXPECT_EQ(ConductorMultiplierText(0.35f), "135");
    EXPECT_EQ(ConductorMultiplierText(0.125f), "112");
    EXPECT_EQ(ConductorMultiplierText(0.135f), "114");
    EXPECT_EQ(ConductorMultiplierText(0.0f), "100");
}

TEST_F(UpgradeBar, TheButtonsFollowTheProducerAndTheFiveLevelAdRule) {
    Start(0);
    Producer& producer = First();
    // The lowest level at which the ad is offered, as the cases at this level and one below it
    // show.
    const int32_t adLevel = Config().CanAdUpgradeLevel;
    struct Case {
        const char* state;
        int32_t level; // 0: the maximum
        double money;
        bool coolingDown;
        bool money_, gray, ad;
    };
    // Each case differs from the first in one thing: level, wallet or cooldown. The maximum comes
    // last on purpose, because the checks after the loop need the producer left at its full level.
    const Case cases[] = {
        {"at the ad's level, too dear", adLevel, 0, false, false, true, true},
        {"below the ad's level", adLevel - 1, 0, false, false, true, false},
        {"affordable", adLevel, 1e30, false, true, false, false},
        {"cooling down", adLevel, 0, true, false, true, false},
        {"at the maximum", 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The maximum is known only once the game runs, so the table carries 0 in its place.
        Level(producer).level = c.level == 0 ? Level(producer).maxLevel : c.level;
        SetMoney(c.money);
        if (c.coolingDown) production::ProducerSystem::StartFiveUpgradeReappear(producer);
        Refresh(producer);
        EXPECT_EQ(Shown(producer, kMoney), c.money_);
        EXPECT_EQ(Shown(producer, kMoneyGray), c.gray);
        EXPECT_EQ(Shown(producer, kAd), c.ad);
        EXPECT_EQ(Shown(producer, kGem), c.level != 0);
        // Ends the cooldown again, or it would keep the ad away in the cases that follow.
        if (c.coolingDown) production::ProducerSystem::FinishFiveUpgradeReappear(producer);
    }
    // Full with a reset left and too few stars: the condition, written as stars of stars needed; with the
    // stars there, the reset button instead.
    ASSERT_TRUE(production::ProducerSystem::IsRequiredReset(producer));
    // Both preconditions together select the condition text; with enough stars the reset button
    // would stand there instead.
    ASSERT_FALSE(production::ProducerSystem::CanResetStar(producer));
    Refresh(producer);
    EXPECT_TRUE(Shown(producer, kCondition));
    EXPECT_FALSE(Shown(producer, kReset));
    // Three stars held with ten needed would read "(3/10)".
    EXPECT_EQ(Node(producer, "RightBtnArea/ES_ResetCondition/E_Count").GetComponent<uikit::Text>()->GetText(),
              "(" + std::to_string(production::WorldSystem::GetStar(BootedScreen::World(1))) + "/" +
                  std::to_string(production::ProducerSystem::GetResetStar(producer)) + ")");
    EXPECT_FALSE(Shown(producer, kMax));

    // Back to the first case's level with the wallet still empty, where the ad did show, so only
    // the removal can explain its absence.
    Level(producer).level = adLevel;
    RemoveRewardAds();
    Refresh(producer);
    EXPECT_FALSE(Shown(producer, kAd)) << "never without rewarded ads";
}

TEST_F(UpgradeBar, ALevelUpPlaysItsEffectsAndFliesGemsOnlyForAStar) {
    Start(0);
    Producer& producer = First();
    const int64_t pulses = Pulses();
    const int32_t level = Level(producer).level;

    // Refused: the first tap's flag, nothing else.
    screen.Tap(Node(producer, kMoneyGray));
    EXPECT_FALSE(Flag(GameStatsType::HasClickUpgradeProducerBtn)) << "the gray twin does nothing";
    // Called directly, since the money button is hidden with an empty wallet. The flag is set even
    // though the level-up is then refused.
    ESUpgradeBarSystem::OnUpgrade(Bar(producer));
    EXPECT_TRUE(Flag(GameStatsType::HasClickUpgradeProducerBtn));
    EXPECT_EQ(Level(producer).level, level);
    EXPECT_EQ(Pulses(), pulses);
    EXPECT_EQ(FlyingIcons(), 0u);

    struct Case {
        const char* kind;
        bool star;
        size_t icons;
    };
    for (const Case& c : {Case{"ordinary", false, 0}, Case{"starred", true, 5}}) {
        SCOPED_TRACE(c.kind);
        auto& stars = *producer.GetComponent<economy::WrapStarComponent>();
        // One step short of the interval, so the next level completes a star: with an interval of
        // 10, progress 9 becomes 10. From 0 the next level is an ordinary one.
        stars.starProgress = c.star ? stars.interval - 1 : 0;
        const int32_t before = Level(producer).level;
        const int32_t starsBefore = stars.star;
        const int64_t pulsesBefore = Pulses();
        // Filled in each round, because the tap needs the money button on show and the wallet able
        // to pay.
        SetMoney(1e30);
        Refresh(producer);
        screen.Tap(Node(producer, kMoney));
        EXPECT_EQ(Level(producer).level, before + 1);
        EXPECT_EQ(stars.star, starsBefore + (c.star ? 1 : 0));
        EXPECT_EQ(Pulses(), pulsesBefore + 1) << "the upgrade sound's pulse";
        // Counted right after the tap, while the icons are still in the air.
        EXPECT_EQ(FlyingIcons(), c.icons);
        // Lets this round's effects run out, so they are not counted in the next.
        screen.boot.Frames(40, BootedScreen::kFrameMs);
    }
}

TEST_F(UpgradeBar, FiveFreeLevelsTwoBelowTheMaximumGiveTwoCountFiveAndCoolDown) {
    Start(0);
    Producer& producer = First();
    SetCatAdFeature(producer, true);
    FillCats(producer); // a full station keeps counting past the offer's threshold
    // Room for only two of the five levels: a maximum of 100 would start at 98 and end at 100.
    Level(producer).level = Level(producer).maxLevel - 2;
    const int32_t before = Level(producer).level;
    // Cleared, so the 5 expected below is the count of this one reward.
    producer.totalLevelUp = 0;
    RemoveRewardAds(); // the reward comes at once
    ESUpgradeBarSystem::OnAdFiveUpgrade(Bar(producer));
    EXPECT_EQ(Level(producer).level, before + 2);
    // All five levels count, although only two could be given.
    EXPECT_EQ(producer.totalLevelUp, 5);
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*producer.fiveUpgradeAdTimer.Get()));
    EXPECT_FALSE(economy::WrapRepeatedTimerSystem::HasTimer(*producer.catAdTimer.Get()));
    // The event carries the level from before the reward, not the one reached.
    EXPECT_TRUE(Sent(DesignEvents().FiveLevelUpgradeAd.View(), producer.DocData().Id, before));
    EXPECT_EQ(FlyingIcons(), 0u);
}

TEST_F(UpgradeBar, TheCatAdOfferOpensAtItsThresholdOnTheBarAndTheStation) {
    Start(1e30);
    Producer& producer = First();
    SetCatAdFeature(producer, true);
    auto& cats = *producer.GetComponent<production::ProducerPeopleComponent>();
    // A full station would never open the offer, so there must be room for a cat.
    ASSERT_LT(cats.count, cats.maxPeople);
    // With a threshold of 1 the loop below would not tap at all, and the checks for a hidden offer
    // would say nothing.
    ASSERT_GE(Config().PopUpCatAdPerLevel, 2);
    const auto* view = producer.GetComponent<presentation::ProducerView>();
    // A missing view, panel or button counts as not shown. The false checks alone would therefore
    // pass without a station, and the true one after the threshold proves that it is there.
    auto stationShown = [&] {
        auto* panel = view ? view->esCatAdBtn.Get() : nullptr;
        auto* button = panel ? static_cast<ESCatAdBtn&>(*panel).View()->E_CatADBtn() : nullptr;
        return button && button->Owner().ActiveInHierarchy();
    };
    // Starts at 1 to tap one time fewer than the threshold: for 5 it taps four times, and the tap
    // after the checks is the fifth.
    for (int32_t i = 1; i < Config().PopUpCatAdPerLevel; ++i)
        screen.Tap(Node(producer, kMoney));
    EXPECT_FALSE(Shown(producer, kCatAd));
    EXPECT_FALSE(stationShown());
    screen.Tap(Node(producer, kMoney));
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*producer.catAdTimer.Get()));
    EXPECT_TRUE(Shown(producer, kCatAd));
    EXPECT_TRUE(stationShown());

    // The offer's timer is running now, so this further level-up must not move the count.
    const int32_t counted = producer.totalLevelUp;
    screen.Tap(Node(producer, kMoney));
    EXPECT_EQ(producer.totalLevelUp, counted) << "no counting while the offer runs";

    // The ad watched from the bar: the offer ends, a cat comes, the reward is reported with today's level.
    const int32_t catsBefore = cats.count;
    // Done before the tap, so the reward arrives at once and can be checked without playing an ad.
    RemoveRewardAds();
    screen.Tap(Node(producer, kCatAd));
    EXPECT_EQ(cats.count, catsBefore + 1);
    // Counting starts over from zero, so the loop below needs the full threshold again to start
    // the timer.
    EXPECT_EQ(producer.totalLevelUp, 0);
    EXPECT_FALSE(Shown(producer, kCatAd));
    EXPECT_FALSE(stationShown());
    EXPECT_TRUE(Sent(DesignEvents().CatAddAd.View(), producer.DocData().Id, Level(producer).level));

    // Without rewarded ads the offer never shows, though its timer runs.
    for (int32_t i = 0; i < Config().PopUpCatAdPerLevel; ++i)
        screen.Tap(Node(producer, kMoney));
    // The timer is checked first, to show that the offer did start and that only the missing ads
    // keep it hidden.
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*producer.catAdTimer.Get()));
    EXPECT_FALSE(Shown(producer, kCatAd));
    EXPECT_FALSE(stationShown());
}

TEST_F(UpgradeBar, AFullStationKeepsCountingAndTheTimersStopHidesTheStationsButton) {
    Start(1e30);
    Producer& producer = First();
    SetCatAdFeature(producer, true);
    FillCats(producer);
    for (int32_t i = 0; i < Config().PopUpCatAdPerLevel + 2; ++i)
        screen.Tap(Node(producer, kMoney));
    // Going two past the threshold shows that the count neither stops nor starts over at it while
    // the station is full.
    EXPECT_EQ(producer.totalLevelUp, Config().PopUpCatAdPerLevel + 2);
    EXPECT_FALSE(economy::WrapRepeatedTimerSystem::HasTimer(*producer.catAdTimer.Get()));

    auto& cats = *producer.GetComponent<production::ProducerPeopleComponent>();
    // Frees one place. The count is already past the threshold, so a single further tap is enough
    // to start the offer.
    --cats.count;
    screen.Tap(Node(producer, kMoney));
    ASSERT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*producer.catAdTimer.Get()));
    const auto* view = producer.GetComponent<presentation::ProducerView>();
    // Held across the end of the offer: the button is only hidden, and the panel itself stays.
    ESCatAdBtn& station = static_cast<ESCatAdBtn&>(*view->esCatAdBtn.Get());
    EXPECT_TRUE(station.View()->E_CatADBtn()->Owner().ActiveInHierarchy());
    // Ends the offer directly instead of waiting for its timer to run out; the frame after it lets
    // the station follow.
    production::ProducerSystem::FinishCatAdAction(producer);
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    EXPECT_FALSE(station.View()->E_CatADBtn()->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Shown(producer, kCatAd));
}

TEST_F(UpgradeBar, TheFirstFingerLeavesWithTheMoneyForThatBarAndComesBackOnTheNextShowing) {
    Start(1e30);
    Producer& producer = First();
    // Relies on the next id belonging to a producer in the same list.
    Producer& second = *production::ProducerComponentSystem::GetChild(
        *production::ProducerSystem::GetProducerComponent(producer), producer.DocData().Id + 1);
    // The second producer is brought all the way to work, so the missing finger cannot be put down
    // to a locked producer.
    production::ProducerComponentSystem::UnlockChild(*production::ProducerSystem::GetProducerComponent(second),
                                                     second.DocData().Id);
    production::ProducerSystem::OnAdAvailable(second);
    production::ProducerSystem::ManualAvailable(second);
    Refresh(producer);
    Refresh(second);
    using State = GuideFinger::State;
    EXPECT_EQ(Bar(producer).beginnerGuideFingerView.state, State::Shown);
    EXPECT_EQ(Bar(second).beginnerGuideFingerView.state, State::None) << "only the tutorial producer";

    // An empty wallet retires the finger, since the level it points at can no longer be bought.
    SetMoney(0);
    Refresh(producer);
    EXPECT_EQ(Bar(producer).beginnerGuideFingerView.state, State::Retired);
    SetMoney(1e30);
    Refresh(producer);
    EXPECT_EQ(Bar(producer).beginnerGuideFingerView.state, State::Retired) << "not again on that bar";

    // Closing and opening again replaces the bar, and the finger's state lives on the bar, so it
    // starts afresh. The wallet is still full, which the upgrade button needs.
    screen.TapWindow(kWindow, "Panel/ES_CloseBtn/E_CloseButton");
    screen.boot.Frames(10, BootedScreen::kFrameMs);
    screen.TapWindow(UIWindowId::UIMain, kUpgradeButton);
    screen.boot.Frames(2, BootedScreen::kFrameMs);
    EXPECT_EQ(Bar(producer).beginnerGuideFingerView.state, State::Shown) << "a new bar at the next showing";
}

TEST_F(UpgradeBar, AProducerPastTheLastResetRowShowsTheLastSkinAndIcon) {
    Start(0);
    Producer& producer = First();
    // Gives the avatar time to load before its skin is read below.
    screen.boot.Frames(5, BootedScreen::kFrameMs);
    // Set past the last row of the reset table, where a plain lookup by stage would find nothing.
    producer.GetComponent<economy::WrapResetComponent>()->reset = 40;
    Refresh(producer);
    const auto rows = economy::LoadedTables().Get<config::TbProducerReset>().DataList();
    EXPECT_EQ(Node(producer, "LeftArea/重置加成底/E_ResetIcon").GetComponent<uikit::Image>()->SpriteKey(),
              rows.back().ResetIconPath.View());
    const anim::SkeletonGraphic* avatar = Bar(producer).skeletonGraphic.Get();
    ASSERT_NE(avatar, nullptr) << "the avatar loaded";
    // The skin list ends on its own as well, so its last entry is expected, just as the icon comes
    // from the last reset row.
    EXPECT_EQ(avatar->Track().Skin(), producer.DocData().SkinList.back().View());
}

TEST_F(UpgradeBar, APurchasedConductorIsRedInItsSkinAndTheCardsNodeIsItsOwnColourAgainAfter) {
    Start(0);
    production::ProductionLineConductor& conductor =
        *BootedScreen::World(1).GetComponent<production::ProductionLineConductor>();
    production::ProductionLineConductorSystem::Unlock(conductor);
    UIUpgrade& window = *UIComponentSystem::GetWindow<UIUpgrade>(BootedScreen::Windows());
    // Fetched on each use, because the next showing builds another card. The window object itself
    // is kept through closing and reopening.
    auto card = [&]() -> ESConductorInfo& { return static_cast<ESConductorInfo&>(*window.esConductorInfo.Get()); };
    auto multiplier = [&]() -> uikit::Text& { return *card().View()->ES_MoneyText()->View()->E_MoneyValueText(); };
    ESConductorInfoSystem::Refresh(card());
    screen.boot.Frames(5, BootedScreen::kFrameMs);
    // Read before the purchase, as the measure for the colour after reopening.
    const uikit::Color authored = multiplier().GetColor();
    // If the authored colour had no green, the check for red below could pass without any change.
    ASSERT_NE(authored.g, 0.0f);
    EXPECT_TRUE(card().View()->UITransform()->ActiveInHierarchy());
    EXPECT_FALSE(card().View()->ES_AdBtn()->View()->E_AdButton()->Owner().ActiveInHierarchy());

    // Gems level it up with the upgrade sound; a refusal changes and plays nothing.
    const int32_t level = production::ProductionLineConductorSystem::GetLevel(conductor);
    const int64_t pulses = Pulses();
    const int32_t gems = economy::NumericHelper::GetGem();
    // Empties the gems so that the next call must be refused; there is nothing to pay when there
    // are none.
    if (gems > 0) {
        ASSERT_TRUE(economy::NumericHelper::CostCurrency({config::CurrencyType::Gem, 0, gems}));
    }
    // Called directly, as only the gray twin is on show without gems.
    ESConductorInfoSystem::OnGem(card());
    EXPECT_EQ(production::ProductionLineConductorSystem::GetLevel(conductor), level);
    EXPECT_EQ(Pulses(), pulses);
    EXPECT_TRUE(card().View()->ES_GemGrayBtn()->View()->E_GemGrayButton()->Owner().ActiveInHierarchy());
    // Adds exactly the price of one level to an empty gem purse, so the tap also checks that the
    // bare price is enough.
    economy::NumericHelper::AddCurrency(production::ProductionLineConductorSystem::GetLevelUpCost(conductor));
    ESConductorInfoSystem::Refresh(card());
    screen.Tap(card().View()->ES_GemBtn()->View()->E_GemButton()->Owner());
    EXPECT_EQ(production::ProductionLineConductorSystem::GetLevel(conductor), level + 1);
    EXPECT_EQ(Pulses(), pulses + 1);

    auto* lines =
        offers::InGameStoreComponentSystem::GetFamily<offers::SpecialProductionLineComponent>(BootedScreen::Scene());
    ASSERT_NE(lines, nullptr);
    // The purchasable line is looked up by the conductor's own id.
    offers::SpecialProductionLineItem& line =
        *offers::SpecialProductionLineComponentSystem::GetChild(*lines, conductor.DocData().Id);
    // Marked as bought directly, without going through the store; the card learns of it only at
    // the Refresh below.
    line.hasPurchased = true;
    ESConductorInfoSystem::Refresh(card());
    EXPECT_EQ(multiplier().GetColor().r, 1.0f);
    EXPECT_EQ(multiplier().GetColor().g, 0.0f);
    ASSERT_NE(card().skeletonGraphic.Get(), nullptr) << "the avatar loaded";
    // A bought conductor wears the third entry of its skin list.
    EXPECT_EQ(card().skeletonGraphic.Get()->Track().Skin(), conductor.DocData().SkinList[2].View());

    // The next showing draws a new card on the same pooled node, for a conductor not bought.
    line.hasPurchased = false;
    screen.TapWindow(kWindow, "Panel/ES_CloseBtn/E_CloseButton");
    screen.boot.Frames(10, BootedScreen::kFrameMs);
    screen.TapWindow(UIWindowId::UIMain, kUpgradeButton);
    screen.boot.Frames(2, BootedScreen::kFrameMs);
    ASSERT_NE(window.esConductorInfo.Get(), nullptr);
    // The red was written to a node that is used again, so the new card has to put the authored
    // colour back.
    EXPECT_EQ(multiplier().GetColor().r, authored.r);
    EXPECT_EQ(multiplier().GetColor().g, authored.g);
}

} // namespace
} // namespace ui
