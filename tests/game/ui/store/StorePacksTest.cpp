/*
 * Drives the store's real-money packs from the tap on the price button to the grant, against a
 * scripted purchase service in a booted headless game. The fixture lets the service confirm at
 * once; tests that need a purchase to stay pending clear that answer and give one later by hand.
 * What a purchase did is read in several places: the wallet or the pack's own flag or counter, the
 * record the reward popup opened with, and the pack's labels. Features that decide whether a pack
 * is offered are switched on in the model first, after which the store is refreshed or shown
 * again.
 */
#include "game/ui/store/StorePacks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/World.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/store/adremove/AdRemoveOffers.h"
#include "tests/game/ui/store/StoreBoot.h"
#include "tests/support/EntityCount.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace ui {
namespace {

using platform::PurchaseOutcome;
using testing::StoreBoot;

// Gives the live component, so a test must copy the balance into a variable before a purchase to
// compare it afterwards.
economy::PlayerInfoComponent& Wallet() {
    return *StoreBoot::Scene().GetComponent<economy::PlayerInfoComponent>();
}

// The cast is unchecked: W must be the widget class of that list, and k is the pack's place in it.
template <class W> W& Pack(UIInGameStore& store, StoreList list, size_t k = 0) {
    return static_cast<W&>(*store.lists[static_cast<size_t>(list)].at(k).Get());
}

/// A tap on the pack's button; the popup of an earlier grant is closed first, as the player would.
template <class W> void Tap(StoreBoot& host, W& pack) {
    // A grant made while a reward popup is up waits for its dismissal, so an open popup would hide
    // the result of this tap.
    if (StoreBoot::Visible(UIWindowId::UIReward)) {
        UIComponentSystem::HideWindow(StoreBoot::Windows(), UIWindowId::UIReward);
        host.boot.Frames(1, StoreBoot::kFrameMs);
    }
    // With an answer set in advance, the purchase, its grant and its popup are all done after the
    // one frame. Without one, the purchase has merely been asked for and waits for Answer.
    pack.View()->ES_RealCurrencyBtn()->View()->E_RealCurrencyButton()->Press();
    host.boot.Frames(1, StoreBoot::kFrameMs);
}

/// Whether a node, a view's node or a widget's node is switched on (its page may be another tab).
template <class T> bool Shown(T* shown) {
    if (!shown) return false;
    // A widget is recognised by its View() and judged by that view; what is neither view nor
    // widget, such as a text, is judged by its owner node. A null pointer or a view without a node
    // counts as switched off.
    if constexpr (std::is_base_of_v<UIView, T>)
        return shown->UITransform() && shown->UITransform()->ActiveSelf();
    else if constexpr (requires { shown->View(); })
        return Shown(shown->View());
    else
        return shown->Owner().ActiveSelf();
}

std::string TextOf(const uikit::Text* text) {
    return text ? text->GetText() : "<none>";
}

/// The context the last reward popup opened with.
const UIRewardImportData* PopupData() {
    // Null when the popup was never opened or holds another kind of context. The record goes away
    // when the popup is dismissed, so the pointer must not be kept past that.
    auto* popup = UIComponentSystem::GetWindow<testsupport::TestWindow<UIWindowId::UIReward>>(StoreBoot::Windows());
    return popup ? dynamic_cast<const UIRewardImportData*>(popup->context) : nullptr;
}

/// What the popup lists, as "count type" with doubled counts doubled.
std::vector<std::string> PopupList() {
    // The record keeps single counts beside a flag, so the doubling is done here: a reward of 50
    // with IsDouble set gives a row starting with 100. No popup and a popup without rewards both
    // give an empty list; a test that must tell them apart checks PopupData first.
    std::vector<std::string> rows;
    if (const UIRewardImportData* data = PopupData())
        for (const config::DocReward& reward : data->RewardList)
            rows.push_back(std::to_string(data->IsDouble ? 2 * reward.Count : reward.Count) + " " +
                           std::to_string(static_cast<int>(reward.Type)));
    return rows;
}

// Must format a row exactly as PopupList does, since the two are compared as strings.
std::string Row(int32_t count, config::ERewardType type) {
    return std::to_string(count) + " " + std::to_string(static_cast<int>(type));
}

/// The live stream's gifts unlocked in the current world, as the player's progress brings them: the store
/// shows its gift packages from then on.
void UnlockLiveGifts() {
    // Packs already on screen are not touched here; callers hide and show the store afterwards.
    production::LiveComponent* live = production::LiveComponentSystem::OfCurrentWorld(StoreBoot::Scene());
    production::LiveGiftComponentSystem::Unlock(*live->GetComponent<production::LiveGiftComponent>());
}

/// The battle pass running in the model: the store shows its musical-coin packs only then.
void RunBattlePass() {
    // The flag is written straight into the model, so callers refresh or reopen the store for the
    // packs' section to follow it.
    StoreBoot::Scene()
        .GetComponent<offers::BattlePassComponent>()
        ->GetComponent<economy::WrapFeatureComponent>()
        ->active = true;
}

/// The current world's conductor unlocked, as its research does: the store offers its special line.
production::ProductionLineConductor& UnlockConductor() {
    // The conductor is returned so that a test can read its multiplier before and after a
    // purchase.
    production::World& world = *production::WorldSystem::GetCurrentWorld(StoreBoot::Scene());
    auto& conductor = *world.GetComponent<production::ProductionLineConductor>();
    production::ProductionLineConductorSystem::Unlock(conductor);
    return conductor;
}

// The service is declared after the host, so it is set up once the game has booted and is taken
// down before the game is.
struct StorePacks : ::testing::Test {
    StoreBoot host;
    testsupport::ScopedPurchaseService service;
    UIInGameStore* store = nullptr;

    void SetUp() override {
        service.service.answerAtOnce = PurchaseOutcome::Confirmed;
        store = &host.ShowStore();
    }
};

// Follows one pack over two purchases. With a set of 80 gems the label first promises 160 beside
// the original 80; the first tap grants 160, the second 80, and from the first grant on the label
// shows the plain 80.
TEST_F(StorePacks, AGemPackDoublesItsFirstGrantOnlyAndSaysSoBeforeAndAfter) {
    UIInGameStoreSystem::ShowTab(*store, StoreTab::Diamond);
    auto& pack = Pack<ESGemTradePurchaseItem>(*store, StoreList::GemTrade);
    const int32_t count = pack.data.Get()->DocData().RewardSet.GetFirstReward().Count;
    auto* view = pack.View();
    EXPECT_TRUE(Shown(view->ES_DiscountDoubleText()));
    EXPECT_FALSE(Shown(view->E_Reward()));
    EXPECT_EQ(TextOf(view->ES_DiscountDoubleText()->View()->E_DoubleText()), std::to_string(2 * count));
    EXPECT_EQ(TextOf(view->ES_DiscountDoubleText()->View()->E_OriginText()), std::to_string(count));

    struct Step {
        int32_t gained;
        bool doubled;
    };
    // The labels are checked after both steps because the change must last: the doubled label
    // stays off and the plain count stays on after the second purchase too.
    for (const Step step : {Step{2 * count, true}, Step{count, false}}) {
        const int32_t before = Wallet().gem;
        Tap(host, pack);
        EXPECT_EQ(Wallet().gem - before, step.gained);
        ASSERT_NE(PopupData(), nullptr);
        EXPECT_EQ(PopupData()->IsDouble, step.doubled);
        EXPECT_FALSE(Shown(view->ES_DiscountDoubleText()));
        EXPECT_TRUE(Shown(view->E_Reward()));
        EXPECT_EQ(TextOf(view->E_Reward()), std::to_string(count));
    }
    EXPECT_EQ(host.RewardPopups(), 2);
}

TEST_F(StorePacks, AMusicalCoinPackDoublesItsFirstGrantOnly) {
    // The coin packs' section shows while a battle pass runs; the first grant activates the first-charge
    // package, which refreshes the whole store, so the pass must run in the model, not only on screen.
    RunBattlePass();
    UIInGameStoreSystem::Refresh(*store);
    UIInGameStoreSystem::ShowTab(*store, StoreTab::Diamond);
    auto& pack = Pack<ESMusicalCoinTradePurchaseItem>(*store, StoreList::MusicalCoinTrade, 1);
    const int32_t count = pack.data.Get()->DocData().RewardSet.GetFirstReward().Count;
    // The wallet and the popup are checked against the same number, so a grant doubled in just one
    // of them fails. For a set of 100 coins both must say 200 and then 100.
    for (const int32_t gained : {2 * count, count}) {
        const int32_t before = Wallet().musicalCoin;
        Tap(host, pack);
        EXPECT_EQ(Wallet().musicalCoin - before, gained);
        EXPECT_THAT(PopupList(), ::testing::ElementsAre(Row(gained, config::ERewardType::MusicalCoin)));
    }
    EXPECT_EQ(TextOf(pack.View()->E_Reward()), std::to_string(count));
}

TEST_F(StorePacks, AnAdTicketPackageCountsDownToItsCoverAndAskedAtTheLimitOnlyRefreshes) {
    auto& pack = Pack<ESAdTicketPurchaseItem>(*store, StoreList::AdTicket);
    offers::AdTicketPackageItem& item = *pack.data.Get();
    // The labels below are written out as fixed strings such as 1/2, which hold for a limit of
    // two; another limit in the content stops the test here.
    const int32_t limit = item.GetComponent<economy::WrapDailyTimes>()->maxTimes;
    ASSERT_EQ(limit, 2) << "the shipped limit";
    const int32_t tickets = offers::AdTicketPackageItemSystem::GetRewardOneAmount(item);
    auto* view = pack.View();
    EXPECT_EQ(TextOf(view->E_PurchaseTimes()), "2/2");
    EXPECT_EQ(TextOf(view->E_AdTicketCount()), "x" + std::to_string(tickets));
    for (const char* left : {"1/2", "0/2"}) {
        const int32_t gems = Wallet().gem;
        Tap(host, pack);
        EXPECT_EQ(TextOf(view->E_PurchaseTimes()), left);
        // The grant adds the first reward's count as gems on top of the set, and the popup says so.
        EXPECT_THAT(PopupList(), ::testing::ElementsAre(Row(tickets, config::ERewardType::AdTicket),
                                                        Row(tickets, config::ERewardType::Gem)));
        EXPECT_EQ(Wallet().gem - gems, tickets);
    }
    EXPECT_TRUE(Shown(view->EG_SoldOut()));
    EXPECT_FALSE(Shown(view->E_ZheKou()));

    // The capture starts after the two good purchases, so the error check covers the tap at the
    // limit alone.
    testsupport::LogCapture log;
    // Tap dismisses the second purchase's popup first; the count staying at 2 shows that no third
    // one opened.
    Tap(host, pack);
    EXPECT_EQ(service.service.asked.size(), 2u) << "the service is not asked at the limit";
    EXPECT_EQ(host.RewardPopups(), 2);
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());

    // The store refreshes its packages on the midnight reset.
    offers::AdTicketPackageItemSystem::DailyTimesReset(item);
    ESAdTicketPurchaseItemSystem::Refresh(pack);
    EXPECT_EQ(TextOf(view->E_PurchaseTimes()), "2/2");
    EXPECT_FALSE(Shown(view->EG_SoldOut()));
    EXPECT_FALSE(Shown(view->E_ZheKou())) << "the badge never comes back";
}

// The cells are built when the store is shown, and SetUp has shown it once already. The second
// show must therefore replace cells and not add to them: three rewards give three cells, not six.
TEST_F(StorePacks, AGiftPackageBuildsOneCellPerRewardAtEachShowAndAtItsLimitATapDoesNothing) {
    UnlockLiveGifts();
    auto& pack = Pack<ESGiftPackageItem>(*store, StoreList::GiftPackage);
    const size_t rewards = pack.data.Get()->DocData().RewardSet.RewardList.size();
    host.HideStore();
    host.ShowStore();
    // A button that cannot be pressed would also buy nothing, and the limit check below would then
    // pass for the wrong reason.
    ASSERT_TRUE(pack.View()->ES_RealCurrencyBtn()->View()->E_RealCurrencyButton()->IsInteractable())
        << "the tap reaches the pack";
    EXPECT_EQ(pack.esRewardItemList.size(), rewards);
    // The widget list and the child nodes are counted separately, so a cell dropped from the list
    // but left in the scene is noticed.
    EXPECT_EQ(pack.View()->EG_RewardGroup()->Owner().ChildCount(), rewards);

    offers::GiftPackageItem& item = *pack.data.Get();
    auto& daily = *item.GetComponent<economy::WrapDailyTimes>();
    // This counter holds the purchases made, so setting it to the maximum puts the pack at its
    // limit without buying anything.
    daily.times = daily.maxTimes;
    const int32_t gems = Wallet().gem;
    Tap(host, pack);
    EXPECT_TRUE(service.service.asked.empty());
    EXPECT_EQ(Wallet().gem, gems);
    EXPECT_EQ(host.RewardPopups(), 0);
}

TEST_F(StorePacks, TheNewbiePackHidesForGoodOnceTaken) {
    auto& pack = static_cast<ESNewbiePack&>(*UIInGameStoreSystem::FixedWidget(*store, StoreFixed::NewbiePack));
    EXPECT_TRUE(Shown(pack.View()));
    Tap(host, pack);
    EXPECT_FALSE(Shown(pack.View()));
    EXPECT_EQ(host.RewardPopups(), 1);
    // The hidden pack's button is pressed directly, and the service must still have been asked
    // just once.
    Tap(host, pack);
    EXPECT_EQ(service.service.asked.size(), 1u);

    // The flag is saved: the next start of the game keeps the pack hidden.
    host.boot.Quit();
    // The second game boots from the first one's sandbox and so loads its save. The first must
    // have quit by then, and from here on frames are stepped through this boot.
    testsupport::GameBoot again(host.sandbox);
    again.Frames(40, StoreBoot::kFrameMs);
    // The host's ShowStore would step the game that has quit, so the window is opened by hand.
    UIComponentSystem::ShowWindow(StoreBoot::Windows(), UIWindowId::UIInGameStore).Forget();
    again.Frames(1, StoreBoot::kFrameMs);
    ASSERT_NE(StoreBoot::Store(), nullptr);
    // The pack is looked up again in the new store, as the earlier reference belongs to the game
    // that quit.
    EXPECT_FALSE(
        Shown(static_cast<ESNewbiePack&>(*UIInGameStoreSystem::FixedWidget(*StoreBoot::Store(), StoreFixed::NewbiePack))
                  .View()));
}

TEST_F(StorePacks, AProductionLineShowsOnlyWhileItsConductorCanBeUpgradedAndItsPopupHasNoCells) {
    const auto& lines = store->lists[static_cast<size_t>(StoreList::ProductionLine)];
    // Finds the line by the world in its data, since its place in the list need not match the
    // world's id. A missing line throws and so fails the test.
    const auto lineOf = [&lines](int32_t world) -> ESProductionLinePurchaseItem& {
        for (const auto& line : lines)
            if (auto& pack = static_cast<ESProductionLinePurchaseItem&>(*line.Get());
                pack.data.Get()->DocData().WorldId == world)
                return pack;
        throw std::invalid_argument("no line of world " + std::to_string(world));
    };
    const int32_t worldId = production::WorldSystem::GetCurrentWorld(StoreBoot::Scene())->DocData().Id;
    for (const auto& line : lines)
        EXPECT_FALSE(Shown(static_cast<ESProductionLinePurchaseItem&>(*line.Get()).View()))
            << "a new game's conductors are locked";

    // The store refreshes at its next show.
    production::ProductionLineConductor& conductor = UnlockConductor();
    host.HideStore();
    host.ShowStore();
    ESProductionLinePurchaseItem& pack = lineOf(worldId);
    ASSERT_TRUE(Shown(pack.View()));
    // The multiplier is taken before the purchase because the bonus is added to it: a multiplier
    // of 1 with a configured bonus of 2 must end at 3.
    const float before = production::ProductionLineConductorSystem::GetAdditionalConductMultiplier(conductor);

    Tap(host, pack);
    EXPECT_FALSE(Shown(pack.View()));
    EXPECT_FLOAT_EQ(production::ProductionLineConductorSystem::GetAdditionalConductMultiplier(conductor) - before,
                    economy::LoadedTables().Get<config::TbStoreConfig>()->SpecialProductionLineMul);
    // PopupData is checked for null first, so that an empty reward list means a popup without
    // cells and not a missing popup.
    ASSERT_NE(PopupData(), nullptr);
    EXPECT_TRUE(PopupData()->RewardList.empty()) << "the grant credits none of the set";
    EXPECT_FALSE(PopupData()->MainImage.empty());
}

TEST_F(StorePacks, ACancelledOrFailedPurchaseGrantsNothingAndOpensNothingAndAPendingOneEndsOnTheHiddenStore) {
    // Purchases now stay pending until Answer is called, which leaves room to close the store in
    // between.
    service.service.answerAtOnce.reset();
    struct Case {
        const char* name;
        PurchaseOutcome outcome;
        bool closeFirst;
        int popups;
    };
    // The confirmed case comes last because it uses up the first purchase; the two before it must
    // leave that untouched.
    const Case cases[] = {
        {"cancelled", PurchaseOutcome::Cancelled, false, 0},
        {"failed", PurchaseOutcome::Failed, false, 0},
        {"confirmed after the store closed", PurchaseOutcome::Confirmed, true, 1},
    };
    UIInGameStoreSystem::ShowTab(*store, StoreTab::Diamond);
    auto& pack = Pack<ESGemTradePurchaseItem>(*store, StoreList::GemTrade, 2);
    for (const Case& c : cases) {
        const int32_t gems = Wallet().gem;
        const bool first = pack.data.Get()->isFirstPurchase;
        const int popups = host.RewardPopups();
        Tap(host, pack);
        // The store is hidden between the request and its answer, so the grant and the popup have
        // to work without an open store.
        if (c.closeFirst) host.HideStore();
        service.service.Answer(c.outcome);
        host.boot.Frames(1, StoreBoot::kFrameMs);
        EXPECT_EQ(host.RewardPopups() - popups, c.popups) << c.name;
        EXPECT_EQ(Wallet().gem > gems, c.popups == 1) << c.name;
        // The first-purchase flag may change only with a grant. The plain count label must then be
        // on exactly when the flag is off, which is checked on the hidden store too, since Shown
        // reads the node's own switch.
        EXPECT_EQ(pack.data.Get()->isFirstPurchase, first && c.popups == 0) << c.name;
        EXPECT_EQ(Shown(pack.View()->E_Reward()), !pack.data.Get()->isFirstPurchase) << c.name;
    }
}

// The gem pack's purchase road above, for one pack of every other kind: only a confirmed purchase grants and
// opens the popup, also when it comes after the store closed.
TEST_F(StorePacks, EveryKindOfPackIsGrantedOnlyByAConfirmedPurchase) {
    service.service.answerAtOnce.reset();
    // These three put the musical-coin packs, the gift packages and the special line on offer; the
    // remaining kinds need no such step.
    RunBattlePass();
    UnlockLiveGifts();
    UnlockConductor();
    // Each kind's round opens the store anew, which shows what the model now offers.
    host.HideStore();
    const auto fixed = [](UIInGameStore& s, StoreFixed slot) -> framework::Entity& {
        return *UIInGameStoreSystem::FixedWidget(s, slot);
    };
    const auto daily = [](const framework::Entity& item) -> int64_t {
        return item.GetComponent<economy::WrapDailyTimes>()->times;
    };
    // One row per kind of pack. Both functions take the store as an argument, because each round
    // opens it again.
    struct Kind {
        const char* name;
        StoreTab tab;
        std::function<void(StoreBoot&, UIInGameStore&)> tap;
        /// Grows by one with each grant.
        std::function<int64_t(UIInGameStore&)> grants;
    };
    const Kind kinds[] = {
        {"musical-coin pack", StoreTab::Diamond,
         [](StoreBoot& h, UIInGameStore& s) {
             Tap(h, Pack<ESMusicalCoinTradePurchaseItem>(s, StoreList::MusicalCoinTrade));
         },
         [](UIInGameStore& s) -> int64_t {
             // A flag serves as the counter here: it reads 0 before the purchase and 1 after it.
             // That is enough because each kind is confirmed once; the kinds with a daily limit
             // use their purchase counter.
             return !Pack<ESMusicalCoinTradePurchaseItem>(s, StoreList::MusicalCoinTrade).data.Get()->isFirstPurchase;
         }},
        {"ad-ticket package", StoreTab::Package,
         [](StoreBoot& h, UIInGameStore& s) { Tap(h, Pack<ESAdTicketPurchaseItem>(s, StoreList::AdTicket)); },
         [&](UIInGameStore& s) { return daily(*Pack<ESAdTicketPurchaseItem>(s, StoreList::AdTicket).data.Get()); }},
        {"gift package", StoreTab::Package,
         [](StoreBoot& h, UIInGameStore& s) { Tap(h, Pack<ESGiftPackageItem>(s, StoreList::GiftPackage)); },
         [&](UIInGameStore& s) { return daily(*Pack<ESGiftPackageItem>(s, StoreList::GiftPackage).data.Get()); }},
        {"newbie pack", StoreTab::Package,
         [&](StoreBoot& h, UIInGameStore& s) { Tap(h, static_cast<ESNewbiePack&>(fixed(s, StoreFixed::NewbiePack))); },
         [&](UIInGameStore& s) -> int64_t {
             return static_cast<ESNewbiePack&>(fixed(s, StoreFixed::NewbiePack)).data.Get()->hasPurchased;
         }},
        {"special production line", StoreTab::Package,
         [](StoreBoot& h, UIInGameStore& s) {
             Tap(h, Pack<ESProductionLinePurchaseItem>(s, StoreList::ProductionLine));
         },
         [](UIInGameStore& s) -> int64_t {
             return Pack<ESProductionLinePurchaseItem>(s, StoreList::ProductionLine).data.Get()->hasPurchased;
         }},
        {"all-ads removal", StoreTab::Package,
         [&](StoreBoot& h, UIInGameStore& s) {
             Tap(h, static_cast<ESPermanentlyAdRemove&>(fixed(s, StoreFixed::PermanentlyAdRemove)));
         },
         [&](UIInGameStore& s) -> int64_t {
             return static_cast<ESPermanentlyAdRemove&>(fixed(s, StoreFixed::PermanentlyAdRemove))
                 .data.Get()
                 ->hasPurchased;
         }},
    };
    struct Outcome {
        const char* name;
        PurchaseOutcome answer;
        bool closeFirst;
        int granted;
    };
    // The confirmed outcome is last, as it uses up one-time packs and closes the store. The next
    // kind's round opens the store again, and its first tap dismisses the popup left over.
    const Outcome outcomes[] = {
        {"cancelled", PurchaseOutcome::Cancelled, false, 0},
        {"failed", PurchaseOutcome::Failed, false, 0},
        {"confirmed after the store closed", PurchaseOutcome::Confirmed, true, 1},
    };
    testsupport::LogCapture log;
    for (const Kind& kind : kinds) {
        UIInGameStore& shown = host.ShowStore();
        UIInGameStoreSystem::ShowTab(shown, kind.tab);
        for (const Outcome& outcome : outcomes) {
            const int64_t grants = kind.grants(shown);
            const int popups = host.RewardPopups();
            const size_t asked = service.service.asked.size();
            kind.tap(host, shown);
            // Each tap must reach the service exactly once. Otherwise Answer would have no
            // purchase of this round to settle, and a round without a grant would prove nothing.
            ASSERT_EQ(service.service.asked.size(), asked + 1) << kind.name << " " << outcome.name;
            if (outcome.closeFirst) host.HideStore();
            service.service.Answer(outcome.answer);
            host.boot.Frames(1, StoreBoot::kFrameMs);
            EXPECT_EQ(kind.grants(shown) - grants, outcome.granted) << kind.name << " " << outcome.name;
            EXPECT_EQ(host.RewardPopups() - popups, outcome.granted) << kind.name << " " << outcome.name;
        }
    }
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());
    // The last kind's popup is still up, with no further tap to dismiss it, so it is closed here
    // before the records are counted.
    UIComponentSystem::HideWindow(StoreBoot::Windows(), UIWindowId::UIReward);
    host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_EQ(testsupport::CountInTree<UIRewardImportData>(StoreBoot::Scene()), 0u)
        << "each popup's record went with it, and a purchase that granted nothing kept none";
}

// Both purchases are requested before either is answered, so the two grants fall into the same
// frame and their popups compete.
TEST_F(StorePacks, TwoPacksConfirmedWhileTheFirstPopupIsUpAreEachShownInTurn) {
    service.service.answerAtOnce.reset();
    UIInGameStoreSystem::ShowTab(*store, StoreTab::Diamond);
    auto& first = Pack<ESGemTradePurchaseItem>(*store, StoreList::GemTrade, 0);
    auto& second = Pack<ESGemTradePurchaseItem>(*store, StoreList::GemTrade, 1);
    // What a first grant's popup lists: the set, doubled.
    const auto listed = [](const ESGemTradePurchaseItem& pack) {
        // Builds the expected rows in PopupList's format. Doubling is right here because neither
        // pack has been bought yet in this game.
        std::vector<std::string> rows;
        for (const config::DocReward& reward : pack.data.Get()->DocData().RewardSet.RewardList)
            rows.push_back(Row(2 * reward.Count, reward.Type));
        return rows;
    };
    const std::vector<std::string> firstRows = listed(first), secondRows = listed(second);
    // With equal rows the test could not tell whose popup is showing.
    ASSERT_NE(firstRows, secondRows);
    const int32_t gems = Wallet().gem;
    Tap(host, first);
    Tap(host, second);
    service.service.Answer(PurchaseOutcome::Confirmed);
    service.service.Answer(PurchaseOutcome::Confirmed);
    host.boot.Frames(1, StoreBoot::kFrameMs);
    // Both grants are credited at once although one popup is up. Sets of 80 and 500 gems, each
    // doubled, add 1160.
    EXPECT_EQ(Wallet().gem - gems, 2 * (first.data.Get()->DocData().RewardSet.GetFirstReward().Count +
                                        second.data.Get()->DocData().RewardSet.GetFirstReward().Count));
    EXPECT_EQ(host.RewardPopups(), 1);
    EXPECT_EQ(PopupList(), firstRows);

    UIComponentSystem::HideWindow(StoreBoot::Windows(), UIWindowId::UIReward);
    host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_EQ(host.RewardPopups(), 2) << "the second grant is shown once the first is dismissed";
    EXPECT_EQ(PopupList(), secondRows);

    // After the second dismissal nothing waits any more: no popup is visible and the count stays
    // at 2.
    UIComponentSystem::HideWindow(StoreBoot::Windows(), UIWindowId::UIReward);
    host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_FALSE(StoreBoot::Visible(UIWindowId::UIReward));
    EXPECT_EQ(host.RewardPopups(), 2);
}

// Stands outside the fixture because the fixture's SetUp shows the store, while here the window
// must not exist yet.
TEST(StorePackGrants, AGrantBeforeTheStoreWasShownActsOnNothingAndFailsNothing) {
    StoreBoot host;
    testsupport::ScopedPurchaseService service;
    service.service.answerAtOnce = PurchaseOutcome::Confirmed;
    testsupport::LogCapture log;
    // With no widget to tap, the pack is taken from the model: the first entry of the gem family's
    // dictionary, bought through its own system.
    auto& gems = *offers::InGameStoreComponentSystem::GetFamily<offers::GemTradeComponent>(host.Scene());
    auto* item = offers::GemTradeComponentSystem::GetChildDict(gems).dict.begin()->value.Get();
    const int32_t before = Wallet().gem;
    offers::GemTradePurchaseItemSystem::Purchase(static_cast<offers::GemTradePurchaseItem&>(*item));
    host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_GT(Wallet().gem, before);
    EXPECT_EQ(host.Store(), nullptr);
    EXPECT_TRUE(log.Messages(platform::LogLevel::Error).empty());
}

// A grant looks for the widget that shows the bought item. Two widgets are made to show the same
// one, to see that the search stops at the first in the list.
TEST(StorePackGrants, TwoPacksOfOneRowOnlyTheFirstShowsTheGrant) {
    StoreBoot host;
    UIInGameStore& store = host.ShowStore();
    auto& list = store.lists[static_cast<size_t>(StoreList::GemTrade)];
    auto& first = static_cast<ESGemTradePurchaseItem&>(*list.at(0).Get());
    auto& twin = static_cast<ESGemTradePurchaseItem&>(*list.at(1).Get());
    // The twin now refers to the first pack's item, but its labels were drawn before this and are
    // not redrawn here.
    twin.data = first.data;
    auto& item = *first.data.Get();
    offers::GemTradePurchaseItemSystem::Purchase(item);
    host.boot.Frames(1, StoreBoot::kFrameMs);
    EXPECT_TRUE(Shown(first.View()->E_Reward())) << "refreshed by the grant";
    // The shared item has had its first purchase, so a refresh would have switched this label on.
    // Its staying off shows that the twin was not refreshed.
    EXPECT_FALSE(Shown(twin.View()->E_Reward())) << "left as it was";
}

} // namespace
} // namespace ui
