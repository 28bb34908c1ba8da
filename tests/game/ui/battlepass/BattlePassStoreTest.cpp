/*
 * Plays the battle-pass store as a user would, tapping nodes by path in a running game, then
 * compares the window's texts and covers with the purse, the model items, the reward popup and the
 * flying icons. The path helpers turn a pack slot or an ad item into a node path, which the text
 * and visibility helpers look up in the store window. Fixture tests start with the store already
 * open, while the others boot their own game because they need a different starting state or
 * content. The last part boots from a content copy with an altered pack table. Effects that take
 * time, such as an ad or a flight of icons, are checked only after the host has run some frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/BackpackComponent.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/ObjectWait.h"
#include "game/offers/ads/AdComponent.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/ui/battlepass/UIBattlePassStore.h"
#include "game/ui/framework/windows/UIReward.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/store/offer/CurrencyLift.h"
#include "tests/game/ui/battlepass/OffersBoot.h"
#include "tests/support/ConfigTables.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/EntityCount.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using testing::OffersBoot;

// Indexed by slot, in the same order as the pack rows: slot 0 is the pack with Id 1, slot 2 the
// one with Id 3. The names are node names used as they stand in lookups, so their spelling must
// match the layout.
constexpr std::array<std::string_view, 3> kSlots{"ES_BattlePassCurrencyPackMiNi", "ES_BattlePassCurrencyPackGreat",
                                                 "ES_BattlePassCurrencyPackLuxury"};
// Play time given to a tapped ad; by its end the claim is expected to have landed.
constexpr int64_t kAdMs = 6000;

// A slot beyond 2 throws from `at` instead of reading past the array. PackPath(1, "E_NumText")
// gives the packs' root, then "/ES_BattlePassCurrencyPackGreat/E_NumText".
std::string PackPath(size_t slot, std::string_view below) {
    return std::string(testing::kPacks) + "/" + std::string(kSlots.at(slot)) + "/" + std::string(below);
}
std::string ItemPath(std::string_view item, std::string_view below) {
    return std::string(item) + "/" + std::string(below);
}

bool StoreShows(const std::string& path) {
    return OffersBoot::Shown(UIWindowId::UIBattlePassStore, path);
}
std::string StoreText(const std::string& path) {
    return OffersBoot::TextAt(UIWindowId::UIBattlePassStore, path);
}

// Gives the live model object, so a test can set its state directly as well as read it. The lookup
// is dereferenced unchecked, so a booted game holding such an item is a precondition.
template <class Item> Item& ModelItem() {
    return *offers::BattlePassStoreComponentSystem::GetItem<Item>(OffersBoot::Scene());
}

// Valid only once the store window has been opened in the current game.
UIBattlePassStore& Store() {
    return *UIComponentSystem::GetWindow<UIBattlePassStore>(OffersBoot::Windows());
}

// Publishes the daily event itself, so no test has to run the clock up to midnight.
void Midnight() {
    framework::EntityEventSystem::Instance()->Publish(OffersBoot::Scene(), economy::DailyMidnightCycleEvent{});
}

// With the store already open, run a frame after this before using the get buttons; called before
// the store opens, it needs none.
void RemoveRewardAds() {
    offers::AdComponentSystem::RemoveRewardAd(*OffersBoot::Scene().GetComponent<offers::AdComponent>());
}

// The note outlives the test body: the wait may end as the game quits.
async::Task<> NoteRewardHide(framework::ObjectWait& waits, std::shared_ptr<bool> answered) {
    // The pointer is taken by value, so the coroutine's frame holds its own share of the flag and
    // a late resume still writes to live memory. The flag stays false until this wait completes.
    co_await framework::ObjectWaitSystem::Wait<Wait_UIRewardHide>(waits);
    *answered = true;
}

// gtest builds a new fixture for each test, so purchases, claims and removed ads don't carry over
// from one test to the next.
class BattlePassStore : public ::testing::Test {
protected:
    BattlePassStore() { host.OpenStore(); }
    void TapStore(const std::string& path) { host.Tap(UIWindowId::UIBattlePassStore, path); }
    void TapPack(size_t slot) { TapStore(PackPath(slot, "ES_RealCurrencyBtn/E_RealCurrencyButton")); }
    // Hides the popup through the window system rather than by a tap, then runs a frame so that
    // per-frame work has its turn before the next tap or check.
    void CloseReward() {
        UIComponentSystem::HideWindow(OffersBoot::Windows(), UIWindowId::UIReward);
        host.Frames(1);
    }

    OffersBoot host;
};

TEST_F(BattlePassStore, TheShopButtonOpensTheStoreOverTheBattlePassWithThePacksInTableOrder) {
    EXPECT_TRUE(OffersBoot::Visible(UIWindowId::UIBattlePassStore));
    EXPECT_TRUE(OffersBoot::Visible(UIWindowId::UIBattlePass));
    const char* counts[] = {"(1/1)", "(2/2)", "(3/3)"};
    for (size_t slot = 0; slot < kSlots.size(); ++slot) {
        EXPECT_EQ(StoreText(PackPath(slot, "E_NumText")), counts[slot]);
        EXPECT_FALSE(StoreShows(PackPath(slot, "EG_SoldOut"))) << slot;
    }
    // Stops the test here on a wrong size, since the loop below indexes three entries.
    ASSERT_EQ(Store().esBattlePassCurrencyPackList.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Store().esBattlePassCurrencyPackList[i].Get()->data.Get()->DocData().Id, static_cast<int32_t>(i + 1));
}

TEST_F(BattlePassStore, AGrantCountsDownToTheCoverAndASoldOutPackAsksNothing) {
    // Must be in place before the tap, as it records the purchases asked for and decides their
    // answer.
    testsupport::ScopedPurchaseService store;
    // With the answer given inside the request, the grant can be checked straight after the tap,
    // with no frames run between.
    store.service.answerAtOnce = platform::PurchaseOutcome::Confirmed;
    const int32_t gems = OffersBoot::Purse().gem;
    TapPack(0);
    EXPECT_EQ(OffersBoot::Purse().gem, gems + 100);
    EXPECT_EQ(StoreText(PackPath(0, "E_NumText")), "(0/1)");
    EXPECT_TRUE(StoreShows(PackPath(0, "EG_SoldOut")));
    EXPECT_THAT(OffersBoot::Popup().counts, ElementsAre(100));
    CloseReward();

    // Started after the first purchase, so the empty log at the end speaks for the tap on the
    // sold-out pack alone.
    const testsupport::LogCapture logs;
    host.Tap(UIWindowId::UIBattlePassStore, PackPath(0, "ES_RealCurrencyBtn/E_RealCurrencyButton"));
    // Still the one request from the first tap: the second never reached the purchase service.
    EXPECT_EQ(store.service.asked.size(), 1u);
    EXPECT_EQ(OffersBoot::Purse().gem, gems + 100);
    EXPECT_FALSE(OffersBoot::Visible(UIWindowId::UIReward));
    EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(BattlePassStore, TheGemsAndCoinsPackFliesFiveOfEachAndThePopupListsBoth) {
    TapPack(2);
    // The icons are counted in mid-flight. Five fly for each currency whatever the amount, here
    // 300 and 500.
    host.Frames(12);
    EXPECT_EQ(OffersBoot::Flying(presentation::ResourcesPathWrap::UIFlyGem()), 5u);
    EXPECT_EQ(OffersBoot::Flying(presentation::ResourcesPathWrap::UIFlyYueQiBi()), 5u);
    EXPECT_THAT(OffersBoot::Popup().counts, ElementsAre(300, 500));
    EXPECT_FALSE(OffersBoot::Popup().doubled);
    EXPECT_EQ(StoreText(PackPath(2, "E_NumText")), "(2/3)");
}

TEST_F(BattlePassStore, AGrantsPopupRecordGoesWhenThePopupIsDismissed) {
    struct Case {
        const char* name;
        std::function<void()> grant;
    };
    // The cases share one game and run in order. The one that removes rewarded ads comes last, so
    // the purchase runs with ads still on.
    const Case cases[] = {
        {"a pack bought", [this] { TapPack(1); }},
        {"an ad item claimed at once",
         [this] {
             RemoveRewardAds();
             host.Frames(1);
             TapStore(ItemPath(testing::kPointAd, "ES_GetBtn/E_GetButton"));
         }},
    };
    for (const Case& c : cases) {
        c.grant();
        // Without a popup on screen, the zero count below would prove nothing about dismissal.
        ASSERT_TRUE(OffersBoot::Visible(UIWindowId::UIReward)) << c.name;
        CloseReward();
        EXPECT_EQ(testsupport::CountInTree<UIRewardImportData>(OffersBoot::Scene()), 0u) << c.name;
    }
}

// What each ad item shows for the claims left and whether rewarded ads are on.
TEST(BattlePassAdItems, TheButtonsAndTheCoverFollowTheClaimsLeftAndTheAds) {
    struct Case {
        bool claimLeft;
        bool adsOn;
        bool ad, get, cover;
    };
    // With no claim left the cover shows and both buttons go, whatever the ads' state. With a
    // claim left, the ads' state picks between the ad button and the get button.
    const Case cases[] = {
        {true, true, true, false, false},
        {true, false, false, true, false},
        {false, true, false, false, true},
        {false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimLeft) + std::to_string(c.adsOn));
        // A new game for each row, with ads and claims set before the store opens, so the row
        // tests what opening the window shows.
        OffersBoot host;
        if (!c.adsOn) RemoveRewardAds();
        // Despite its name the field holds the claims left, not those used: 5 shows as "5/5", 0 as
        // "0/5", and one claim takes it from 5 to 4.
        ModelItem<offers::BattlePassPointAdItem>().claimedRewardTimes = c.claimLeft ? 5 : 0;
        ModelItem<offers::BattlePassMusicalCoinTradeAdItem>().claimedRewardTimes = c.claimLeft ? 5 : 0;
        host.OpenStore();
        for (std::string_view item : {testing::kPointAd, testing::kCoinAd}) {
            EXPECT_EQ(StoreShows(ItemPath(item, "ES_AdBtn/E_AdButton")), c.ad) << item;
            EXPECT_EQ(StoreShows(ItemPath(item, "ES_GetBtn/E_GetButton")), c.get) << item;
            EXPECT_EQ(StoreShows(ItemPath(item, "EG_SoldOut")), c.cover) << item;
            EXPECT_EQ(StoreText(ItemPath(item, "E_FrequencyBg/E_Count")), c.claimLeft ? "5/5" : "0/5") << item;
        }
        // The amounts on the icons stay the same in all four rows, even under the cover.
        EXPECT_EQ(StoreText(ItemPath(testing::kPointAd, "GiftIcon/E_Image/E_BpDotsNumber")), "x50");
        EXPECT_EQ(StoreText(ItemPath(testing::kCoinAd, "GiftIcon/E_Image/E_BpDotsNumber")), "x20");
    }
}

TEST_F(BattlePassStore, AWatchedAdClaimsOnceAndThePopupShowsWhatItGranted) {
    const int32_t coins = OffersBoot::Purse().musicalCoin;
    TapStore(ItemPath(testing::kCoinAd, "ES_AdBtn/E_AdButton"));
    // The claim follows the ad, so the purse and the count are read only after this run.
    host.Run(kAdMs);
    EXPECT_EQ(OffersBoot::Purse().musicalCoin, coins + 20);
    EXPECT_EQ(StoreText(ItemPath(testing::kCoinAd, "E_FrequencyBg/E_Count")), "4/5");
    EXPECT_THAT(OffersBoot::Popup().counts, ElementsAre(20));
    EXPECT_EQ(StoreText(ItemPath(testing::kPointAd, "E_FrequencyBg/E_Count")), "5/5") << "the twin is untouched";
}

// While an ad ticket can be used both ad buttons say so; a tap spends the ticket instead of an ad and the
// captions go back to the ad's.
TEST_F(BattlePassStore, AnAdTicketTakesTheAdsPlaceInTheCaptionAndPaysForTheClaimAtOnce) {
    const std::string kAdCaption = "<sprite name=T_广告> Claim";
    const std::string kTicketCaption = "<sprite name=T_广告票> Use ticket";
    const std::string coinCaption = ItemPath(testing::kCoinAd, "ES_AdBtn/E_AdButton/E_AdText");
    const std::string pointCaption = ItemPath(testing::kPointAd, "ES_AdBtn/E_AdButton/E_AdText");
    EXPECT_EQ(StoreText(coinCaption), kAdCaption);
    economy::Pocket& tickets = *economy::BackpackComponentSystem::GetChildByType(
        *OffersBoot::Scene().GetComponent<economy::BackpackComponent>(), config::ERewardType::AdTicket);
    economy::PocketSystem::Add(tickets, 1);
    // The ticket went straight into the pocket, so the store is closed and reopened before the
    // captions are read; this checks the caption chosen on opening.
    TapStore(std::string(testing::kClose));
    host.Tap(UIWindowId::UIBattlePass, testing::kShop);
    EXPECT_EQ(StoreText(coinCaption), kTicketCaption);
    EXPECT_EQ(StoreText(pointCaption), kTicketCaption);

    TapStore(ItemPath(testing::kCoinAd, "ES_AdBtn/E_AdButton"));
    // One frame instead of an ad's length: the claim has to come from the ticket. The only ticket
    // is then gone, so both items must fall back to the ad caption without a reopen, including the
    // one not tapped.
    host.Frames(1);
    EXPECT_EQ(StoreText(ItemPath(testing::kCoinAd, "E_FrequencyBg/E_Count")), "4/5");
    EXPECT_EQ(StoreText(coinCaption), kAdCaption);
    EXPECT_EQ(StoreText(pointCaption), kAdCaption);
}

TEST_F(BattlePassStore, WithRewardedAdsRemovedTheGetButtonClaimsAtOnce) {
    RemoveRewardAds();
    host.Frames(1);
    EXPECT_TRUE(StoreShows(ItemPath(testing::kPointAd, "ES_GetBtn/E_GetButton")));
    // Progress is only compared for growth; the exact grant of 50 is checked through the popup.
    const float exp = offers::BattlePassComponentSystem::GetProgress(host.Pass());
    TapStore(ItemPath(testing::kPointAd, "ES_GetBtn/E_GetButton"));
    EXPECT_GT(offers::BattlePassComponentSystem::GetProgress(host.Pass()), exp);
    EXPECT_EQ(StoreText(ItemPath(testing::kPointAd, "E_FrequencyBg/E_Count")), "4/5");
    EXPECT_THAT(OffersBoot::Popup().counts, ElementsAre(50));
}

TEST_F(BattlePassStore, AClaimWhoseAdEndsAfterTheStoreWasHiddenStillLandsAndRefreshesTheHiddenItem) {
    TapStore(ItemPath(testing::kCoinAd, "ES_AdBtn/E_AdButton"));
    // Closed before any play time is run, so the ad is still going when the store disappears.
    TapStore(std::string(testing::kClose));
    ASSERT_FALSE(OffersBoot::Visible(UIWindowId::UIBattlePassStore));
    host.Run(kAdMs);
    EXPECT_EQ(ModelItem<offers::BattlePassMusicalCoinTradeAdItem>().claimedRewardTimes, 4);
    EXPECT_TRUE(OffersBoot::Visible(UIWindowId::UIReward));
    // Read from the hidden window without reopening it, so the text must have been refreshed when
    // the claim landed.
    EXPECT_EQ(StoreText(ItemPath(testing::kCoinAd, "E_FrequencyBg/E_Count")), "4/5");
}

TEST_F(BattlePassStore, MidnightWhileShownGivesThePacksAndBothAdItemsTheirFullCounts) {
    RemoveRewardAds();
    host.Frames(1);
    TapPack(1);
    CloseReward();
    TapStore(ItemPath(testing::kPointAd, "ES_GetBtn/E_GetButton"));
    CloseReward();
    TapStore(ItemPath(testing::kCoinAd, "ES_GetBtn/E_GetButton"));
    CloseReward();
    // Proves that something was spent before midnight; otherwise the full counts below would hold
    // even with no reset.
    ASSERT_EQ(StoreText(PackPath(1, "E_NumText")), "(1/2)");
    Midnight();
    host.Frames(1);
    EXPECT_EQ(StoreText(PackPath(1, "E_NumText")), "(2/2)");
    EXPECT_EQ(StoreText(ItemPath(testing::kPointAd, "E_FrequencyBg/E_Count")), "5/5");
    EXPECT_EQ(StoreText(ItemPath(testing::kCoinAd, "E_FrequencyBg/E_Count")), "5/5");
}

TEST_F(BattlePassStore, CloseAndReopenBuildsTheCellsOnceAndTheHideAnswersNoRewardWait) {
    // Counts the reward cells under a pack. The third pack grants two rewards and so has two
    // cells; the others have one.
    const auto cells = [](size_t slot) {
        return OffersBoot::Node(UIWindowId::UIBattlePassStore, PackPath(slot, "EG_RewardGroup")).ChildCount();
    };
    host.Frames(2);
    const std::vector<size_t> first{cells(0), cells(1), cells(2)};
    EXPECT_EQ(first, (std::vector<size_t>{1, 1, 2}));
    auto& waits = *OffersBoot::Scene().GetComponent<framework::ObjectWait>();
    const auto answered = std::make_shared<bool>(false);
    // The wait has to be pending before the store closes, or the close would have nothing to
    // answer. Forget lets it run on without the test awaiting it.
    NoteRewardHide(waits, answered).Forget();
    TapStore(std::string(testing::kClose));
    EXPECT_FALSE(*answered);
    host.Tap(UIWindowId::UIBattlePass, testing::kShop);
    host.Frames(2);
    // Cells added again on reopening would show here, for example as 2, 2 and 4.
    EXPECT_EQ((std::vector<size_t>{cells(0), cells(1), cells(2)}), first);
    EXPECT_FALSE(*answered);
}

// The headless tap-through: the HUD's button, the battle pass, its shop, a pack, the popup; closing both
// windows lowers the currency bar.
TEST(BattlePassTapThrough, FromTheHudButtonToAPacksRewardAndBackLowersTheBar) {
    // Boots without the fixture, because here the store must be reached through the HUD and not be
    // open beforehand.
    OffersBoot host;
    UIMainSystem::RefreshBattlePassBtn(*UIComponentSystem::GetWindow<UIMain>(OffersBoot::Windows()));
    host.Tap(UIWindowId::UIMain, "Panel/EG_RightUpperBar/ES_BattlePassBtn/E_BattlePassButton");
    ASSERT_TRUE(OffersBoot::Visible(UIWindowId::UIBattlePass));
    host.Tap(UIWindowId::UIBattlePass, testing::kShop);
    ASSERT_TRUE(OffersBoot::Visible(UIWindowId::UIBattlePassStore));
    host.Tap(UIWindowId::UIBattlePassStore, PackPath(1, "ES_RealCurrencyBtn/E_RealCurrencyButton"));
    EXPECT_THAT(OffersBoot::Popup().counts, ElementsAre(300));
    UIComponentSystem::HideWindow(OffersBoot::Windows(), UIWindowId::UIReward);
    host.Frames(1);
    // The store lies over the battle pass, so it is closed first; the lift list is checked only
    // once both are gone.
    host.Tap(UIWindowId::UIBattlePassStore, testing::kClose);
    host.Tap(UIWindowId::UIBattlePass, testing::kClose);
    EXPECT_FALSE(OffersBoot::Visible(UIWindowId::UIBattlePassStore));
    EXPECT_FALSE(OffersBoot::Visible(UIWindowId::UIBattlePass));
    EXPECT_TRUE(OffersBoot::Scene().GetComponent<CurrencyLiftComponent>()->lifting.empty());
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// The shipped packs with a fourth row the layout has no slot for, and an ad ticket in the first pack.
std::filesystem::path FixtureContent() {
    // Both statics are set up once per process, the copy first because the tables are written into
    // it. Later calls return the same folder without writing again.
    static const testsupport::ContentCopy copy("battlepass-store-fixture");
    static const bool written = [] {
        testsupport::ConfigSources sources;
        testsupport::Json packs = testsupport::ShippedConfigSources().at("tbbattlepasscurrency");
        // Cloning a shipped row keeps every column filled in; only the two ids are changed, so the
        // row counts as a fourth pack.
        testsupport::Json extra = packs[2];
        extra["Id"] = 4;
        extra["OfferDataId"] = 204;
        packs.push_back(extra);
        // Cloned from the pack's first reward and appended after it, so the popup lists the 100
        // gems first and then the 2 tickets.
        testsupport::Json ticket = packs[0]["RewardSet"]["RewardList"][0];
        ticket["Type"] = "AdTicket";
        ticket["Image"] = "T_Reward_AdTicket";
        ticket["Count"] = 2;
        packs[0]["RewardSet"]["RewardList"].push_back(ticket);
        sources["tbbattlepasscurrency"] = packs;
        testsupport::WriteConfigAssets(copy.Path(), sources);
        return true;
    }();
    EXPECT_TRUE(written);
    return copy.Path();
}

TEST(BattlePassStoreFixture, ExtraRowsAreLoggedOnceAndAPackWithAnAdTicketStillFliesItsGemsAndRefreshes) {
    // Capturing starts before the boot, so warnings from loading and from the first opening are
    // included.
    const testsupport::LogCapture logs;
    OffersBoot host(FixtureContent());
    host.OpenStore();
    host.Tap(UIWindowId::UIBattlePass, testing::kClose);
    // The store is asked to open a second time, so the single warning expected below shows that it
    // is not repeated.
    host.OpenStore();
    EXPECT_EQ(Store().esBattlePassCurrencyPackList.size(), 3u);
    EXPECT_THAT(logs.Messages(platform::LogLevel::Warning),
                ElementsAre("the battle-pass store has 3 pack slots for 4 packs; the rest are left out"));

    host.Tap(UIWindowId::UIBattlePassStore, PackPath(0, "ES_RealCurrencyBtn/E_RealCurrencyButton"));
    host.Frames(12);
    // The added ticket must not disturb the gems' flight: still five icons, and no error logged.
    EXPECT_EQ(OffersBoot::Flying(presentation::ResourcesPathWrap::UIFlyGem()), 5u);
    EXPECT_EQ(StoreText(PackPath(0, "E_NumText")), "(0/1)");
    EXPECT_THAT(OffersBoot::Popup().counts, ElementsAre(100, 2));
    EXPECT_TRUE(logs.Messages(platform::LogLevel::Error).empty());
}

} // namespace
} // namespace ui
