/*
 * Checks the store window in a booted game: which slots its lists fill, which page, tab mark and
 * offer groups show, where a jump leaves the scroll, and when the currency bar is lifted. Tests
 * act by calling the window's systems, by changing the model and refreshing, or by tapping the
 * screen, and then read scene nodes, toggles and the journal. Jumps and taps take effect over
 * later frames, so frames are run before looking. Table cases share one host, and what a case
 * changes stays changed for the next.
 */
#include "game/ui/store/UIInGameStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/NumericHelper.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/production/live/LiveComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/windows/UICurrencyBar.h"
#include "game/ui/main/CollectionStoreJump.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/store/UIInGameStoreSystemHelper.h"
#include "game/ui/store/offer/CurrencyLift.h"
#include "tests/game/ui/store/StoreBoot.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using testing::StoreJournal;

constexpr auto kStore = UIWindowId::UIInGameStore;
constexpr const char* kPackages = "Panel/E_ScrollView/Viewport/EG_Content/EG_PackagesPage";
constexpr const char* kDiamond = "Panel/E_ScrollView/Viewport/EG_Content/EG_DiamondPage";
constexpr const char* kProps = "Panel/E_ScrollView/Viewport/EG_Content/EG_YueQiBiMaiDaoJu";

// Returns the journal lines that begin with the prefix, in order. Searching backwards from
// position 0 can match only at the start of a line, so the same words further in do not count.
std::vector<std::string> Matching(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : StoreJournal())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// Hands out the model's own dictionary, not a copy: tests erase or insert entries before the first
// show to decide how many packs the window finds.
economy::ConfigIdChildDictComponent& GemPacks() {
    return offers::GemTradeComponentSystem::GetChildDict(
        *offers::InGameStoreComponentSystem::GetFamily<offers::GemTradeComponent>(testing::StoreBoot::Scene()));
}

// The scene is taken as const, yet the component comes back changeable, which the cases below use
// to set its flags.
offers::FirstChargePackageComponent& FirstCharge(const framework::EntityScene& scene) {
    return *offers::InGameStoreComponentSystem::GetFamily<offers::FirstChargePackageComponent>(scene);
}

/// Which of the three pages show, and which marks.
std::vector<bool> Pages(const testing::StoreBoot& host) {
    // The order is packages, diamond, props, first for the pages and then for the marks: {false,
    // true, false, false, true, false} is the diamond page with its mark. The entry-point test
    // compares the last three with the toggles, so the order must stay.
    return {host.Shown(kStore, kPackages),
            host.Shown(kStore, kDiamond),
            host.Shown(kStore, kProps),
            host.Shown(kStore, "Panel/标签/Package/E_SelectPackage"),
            host.Shown(kStore, "Panel/标签/Diamond/E_SelectDiamond"),
            host.Shown(kStore, "Panel/标签/PropStore/E_SelectPropStore")};
}

// Each test gets a host of its own whose store has not been shown, so model changes made before
// ShowStore decide what the window is first filled from.
class StoreWindow : public ::testing::Test {
protected:
    // The gem packs' and the props' lists stand for any list the window fills.
    testing::StoreBoot host{{StoreList::GemTrade, StoreList::PropTrade}};
};

TEST_F(StoreWindow, ListWidgetsTakeTheirSlotsByPositionOnceAndShowAtEveryShow) {
    economy::ConfigIdChildDictComponent& packs = GemPacks();
    // The ids are copied out first so that the dictionary is not changed while it is being walked.
    std::vector<int32_t> ids;
    for (const auto& [id, item] : packs.dict)
        ids.push_back(id);
    // Starting at 2 keeps the first two packs in dictionary order, so only the first two slots
    // should get a widget.
    for (size_t i = 2; i < ids.size(); ++i)
        packs.dict.Erase(ids[i]);
    host.ShowStore();
    EXPECT_THAT(Matching("register ESGemTradePurchaseItem"),
                ElementsAre("register ESGemTradePurchaseItem ES_GemTradePurchaseItem1",
                            "register ESGemTradePurchaseItem ES_GemTradePurchaseItem2"));
    EXPECT_THAT(Matching("register ESPropTradePurchaseItem"),
                ElementsAre("register ESPropTradePurchaseItem ES_PropTradePurchaseItem",
                            "register ESPropTradePurchaseItem ES_PropTradePurchaseItem_1",
                            "register ESPropTradePurchaseItem ES_PropTradePurchaseItem_2"));
    host.HideStore();
    // Drops the lines of the first show. The second must register nothing, since the widgets are
    // kept, but must show both gem widgets again.
    StoreJournal().clear();
    host.ShowStore();
    EXPECT_THAT(Matching("register"), ElementsAre());
    EXPECT_THAT(Matching("show ESGemTradePurchaseItem"),
                ElementsAre("show ESGemTradePurchaseItem ES_GemTradePurchaseItem1",
                            "show ESGemTradePurchaseItem ES_GemTradePurchaseItem2"));
}

TEST_F(StoreWindow, AKindWithMoreItemsThanSlotsFillsTheSlots) {
    economy::ConfigIdChildDictComponent& packs = GemPacks();
    auto& family = *offers::InGameStoreComponentSystem::GetFamily<offers::GemTradeComponent>(host.Scene());
    auto& extra = family.AddChild<offers::GemTradePurchaseItem>(1);
    // The dictionary holds only a reference to the child made above, and it is this entry that
    // makes the window count one more pack.
    packs.dict.Insert(9999, framework::EntityRef<framework::Entity>(extra));
    host.ShowStore();
    // Filling must stop at the sixth slot, with the item beyond it left without a widget.
    EXPECT_EQ(Matching("register ESGemTradePurchaseItem").size(), 6u);
    EXPECT_EQ(Matching("register ESGemTradePurchaseItem").back(),
              "register ESGemTradePurchaseItem ES_GemTradePurchaseItem6");
}

// Leaves the store on the diamond page and opens it again. The window reference taken at the first
// show is still used after the second, so the test relies on hiding not destroying the window.
TEST_F(StoreWindow, EveryShowOpensThePackagesPageWithItsToggleOn) {
    UIInGameStore& store = host.ShowStore();
    UIInGameStoreSystem::ShowTab(store, StoreTab::Diamond);
    host.HideStore();
    host.ShowStore();
    EXPECT_EQ(Pages(host), (std::vector{true, false, false, true, false, false}));
    EXPECT_TRUE(store.View()->E_PackageToggle()->IsOn());
    EXPECT_FALSE(store.View()->E_DiamondToggle()->IsOn());
}

TEST_F(StoreWindow, TabHandlersSetThePagesAndMarks) {
    UIInGameStore& store = host.ShowStore();
    // Called directly with false, the handler hides the packages page and its mark and shows the
    // other two pages without a mark. This is a state between two tabs, which the next call with
    // true settles.
    UIInGameStoreSystem::PackageToggleValueChanged(store, false);
    EXPECT_EQ(Pages(host), (std::vector{false, true, true, false, false, false}));
    UIInGameStoreSystem::DiamondToggleValueChanged(store, true);
    EXPECT_EQ(Pages(host), (std::vector{false, true, false, false, true, false}));
    // Called on its own, this handler leaves the diamond page and mark as they were.
    UIInGameStoreSystem::DecorateToggleValueChanged(store, true);
    EXPECT_EQ(Pages(host), (std::vector{false, true, false, false, true, false}));
    // A tap on the props tab: the group switches the diamond tab off first, then the props tab on.
    store.View()->E_PropStoreToggle()->Press();
    EXPECT_EQ(Pages(host), (std::vector{false, false, true, false, false, true}));
}

TEST_F(StoreWindow, GroupsShowOnlyWhatTheModelOffers) {
    auto& removals = *offers::InGameStoreComponentSystem::GetFamily<offers::RemoveAdComponent>(host.Scene());
    // The first three are purchase flags written into the model; shown is whether the remove-ads
    // group must then be visible.
    struct Case {
        bool all, interstitial, reward, shown;
    };
    // The group stays as long as something in it is left to buy. With one of the two single
    // removals bought it shows; with both bought, or the removal of all ads, it is hidden.
    const Case cases[] = {{true, false, false, false},
                          {false, true, false, true},
                          {false, true, true, false},
                          {false, false, true, true}};
    UIInGameStore& store = host.ShowStore();
    for (const Case& c : cases) {
        // All three flags are written in each pass, so no case inherits a purchase from the one
        // before.
        removals.GetComponent<offers::RemoveAllAdsPermanentlyComponent>()->hasPurchased = c.all;
        removals.GetComponent<offers::RemoveInterstitialAdComponent>()->hasPurchased = c.interstitial;
        removals.GetComponent<offers::RemoveRewardAdComponent>()->hasPurchased = c.reward;
        // The flags were set without going through a purchase, so the window is refreshed by hand.
        UIInGameStoreSystem::Refresh(store);
        EXPECT_EQ(host.Node(kStore, std::string(kPackages) + "/EG_RemoveAds").ActiveSelf(), c.shown)
            << c.all << c.interstitial << c.reward;
    }
    EXPECT_FALSE(host.Node(kStore, std::string(kDiamond) + "/EG_YueQiBiBoost").ActiveSelf()) << "no battle pass yet";
}

// The cases run on one scene and nothing is undone between them, so the open offer must come
// before the claimed one, and the locked gifts before the unlocked ones.
TEST_F(StoreWindow, GroupsOfOneTimeOffersFollowTheirModel) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can capture nothing and must reach
        // the model through the scene they are given.
        void (*set)(framework::EntityScene&);
        const char* group;
        bool shown;
    };
    // The table keeps only pointers into these two strings, so they have to outlive it.
    const std::string other = std::string(kPackages) + "/EG_OtherPack/EG_Other";
    const std::string gifts = std::string(kPackages) + "/EG_GiftPack";
    const Case cases[] = {
        {"first charge open", [](framework::EntityScene&) {}, other.c_str(), true},
        {"first charge claimed", [](framework::EntityScene& scene) { FirstCharge(scene).getReward = true; },
         other.c_str(), false},
        {"first charge timed out", [](framework::EntityScene& scene) { FirstCharge(scene).isTimeOut = true; },
         other.c_str(), false},
        {"live gifts locked everywhere", [](framework::EntityScene&) {}, gifts.c_str(), false},
        {"live gifts unlocked in an unlocked world",
         [](framework::EntityScene& scene) {
             production::WorldComponentSystem::ForEachWorld(
                 *scene.GetComponent<production::WorldComponent>(), [](production::World& world) {
                     // A world may have no live component, so the pointer is tested before use.
                     // Locked worlds are skipped, so the group's appearance rests on unlocked
                     // worlds alone.
                     auto* live = production::LiveComponentSystem::Of(world);
                     if (production::WorldSystem::IsUnlock(world) && live)
                         live->GetComponent<production::LiveGiftComponent>()->isUnlock = true;
                 });
         },
         gifts.c_str(), true},
    };
    UIInGameStore& store = host.ShowStore();
    for (const Case& c : cases) {
        c.set(host.Scene());
        UIInGameStoreSystem::Refresh(store);
        EXPECT_EQ(host.Node(kStore, c.group).ActiveSelf(), c.shown) << c.name;
    }
}

TEST_F(StoreWindow, EntryPointsOpenTheirPageAndLeaveTheSheetWhereTheirScrollEnds) {
    struct Case {
        const char* name;
        void (*go)(framework::Entity&);
        // Whether the store is already open when the jump is made: ToGem is tried on an open
        // store, the others on a hidden one.
        bool visibleBefore;
        std::vector<bool> pages;
        // The vertical scroll position expected at the end, where 1 is the top of the sheet and 0
        // the bottom.
        float position;
    };
    const Case cases[] = {
        {"ToGem", &UIInGameStoreSystemHelper::ToGem, true, {false, true, false, false, true, false}, 1.0f},
        {"ToMusicalCoin",
         &UIInGameStoreSystemHelper::ToMusicalCoin,
         false,
         {false, true, false, false, true, false},
         0.0f},
        {"ToTeShuXiaoHao",
         &UIInGameStoreSystemHelper::ToTeShuXiaoHao,
         false,
         {true, false, false, true, false, false},
         0.0f},
        {"ToHuaHuan", &UIInGameStoreSystemHelper::ToHuaHuan, false, {false, false, true, false, false, true}, 1.0f},
    };
    for (const Case& c : cases) {
        if (c.visibleBefore)
            host.ShowStore();
        else if (host.Store())
            host.HideStore();
        c.go(host.Scene());
        // The sheet is still moving in the first frames after a jump; reading the position earlier
        // could catch it on its way.
        host.boot.Frames(22, testing::StoreBoot::kFrameMs); // 1.1 s
        // Stops the test here on failure, because the next line dereferences the window.
        ASSERT_TRUE(host.Visible(kStore)) << c.name;
        UIInGameStore& store = *host.Store();
        EXPECT_EQ(Pages(host), c.pages) << c.name;
        EXPECT_NEAR(store.View()->E_ScrollView()->VerticalNormalizedPosition(), c.position, 0.01f) << c.name;
        const std::vector<bool> toggles{store.View()->E_PackageToggle()->IsOn(),
                                        store.View()->E_DiamondToggle()->IsOn(),
                                        store.View()->E_PropStoreToggle()->IsOn()};
        // The marks start at index 3, so for ToGem the toggles must read {false, true, false}.
        EXPECT_EQ(toggles, std::vector(c.pages.begin() + 3, c.pages.end())) << c.name << ": the toggles match the page";
        // The sheet is long enough to scroll on every page, or the position would say nothing.
        store.View()->E_ScrollView()->SetVerticalNormalizedPosition(0.5f);
        EXPECT_NEAR(store.View()->E_ScrollView()->VerticalNormalizedPosition(), 0.5f, 0.01f) << c.name;
    }
}

TEST_F(StoreWindow, TheCollectionBookJumpsIntoTheStoreThroughItsSeam) {
    struct Case {
        const char* name;
        // A pointer to a member of the port, called on the object that CollectionStoreJump::Get
        // returns, so the jump takes the same way as the collection book's.
        void (CollectionStoreJumpPort::*jump)(framework::Entity&);
        std::vector<bool> pages;
        float position;
    };
    // The pages and positions are those that ToHuaHuan and ToTeShuXiaoHao give when called
    // directly in the test above.
    const Case cases[] = {
        {"props", &CollectionStoreJumpPort::ToHuaHuan, {false, false, true, false, false, true}, 1.0f},
        {"goods", &CollectionStoreJumpPort::ToTeShuXiaoHao, {true, false, false, true, false, false}, 0.0f},
    };
    for (const Case& c : cases) {
        // Each jump starts without a visible store: not yet created in the first pass, hidden in
        // the second.
        if (host.Store()) host.HideStore();
        (CollectionStoreJump::Get().*c.jump)(host.Scene());
        host.boot.Frames(22, testing::StoreBoot::kFrameMs);
        ASSERT_TRUE(host.Visible(kStore)) << c.name;
        EXPECT_EQ(Pages(host), c.pages) << c.name;
        EXPECT_NEAR(host.Store()->View()->E_ScrollView()->VerticalNormalizedPosition(), c.position, 0.01f) << c.name;
    }
}

// Two windows raise the bar and lower it one after the other. It must come down only with the last
// of them, so hiding the store alone is not enough.
TEST_F(StoreWindow, TheBarStaysLiftedWhileAnyLiftingWindowShows) {
    // Looks the bar up again at each call, so each check reads the flag as it stands at that
    // moment.
    const auto lifted = [] {
        return UIComponentSystem::GetWindow<UICurrencyBar>(testing::StoreBoot::Windows())->isOtherRoot;
    };
    host.ShowStore();
    EXPECT_TRUE(lifted());
    // The battle pass window itself is not opened; raising in its name is enough to hold the bar
    // up.
    CurrencyLift::Raise(host.Scene(), UIWindowId::UIBattlePass); // a window that lifts the bar too
    host.HideStore();
    EXPECT_TRUE(lifted()) << "the other window still shows";
    CurrencyLift::Lower(host.Scene(), UIWindowId::UIBattlePass);
    host.boot.Frames(1, testing::StoreBoot::kFrameMs);
    EXPECT_FALSE(lifted());
}

TEST_F(StoreWindow, TheStoreButtonOpensThePackagesPageAboveWhichTheBarStands) {
    // Brings the store button up to date, which is then asserted to be active, so that a missing
    // button fails there and not as a tap without effect.
    UIMainSystem::RefreshStore(*GetMainWindow(host.Scene()));
    host.boot.Frames(2, testing::StoreBoot::kFrameMs);
    const scene::SceneObject& button = host.Node(UIWindowId::UIMain, "Panel/Bottom/ES_StoreBtn/E_StoreButton");
    ASSERT_TRUE(button.ActiveInHierarchy());
    // The two fractions pick the middle of the button. The tap goes in through the engine's input
    // instead of calling the button's handler.
    testsupport::TapAt(host.boot.Engine(), testsupport::ScreenPointIn(host.boot.Engine(), button, 0.5f, 0.5f));
    host.boot.Frames(2, testing::StoreBoot::kFrameMs);
    ASSERT_TRUE(host.Visible(kStore));
    EXPECT_EQ(Pages(host), (std::vector{true, false, false, true, false, false}));
    EXPECT_TRUE(UIComponentSystem::GetWindow<UICurrencyBar>(host.Windows())->isOtherRoot);
    const scene::SceneObject& diamond = host.Node(kStore, "Panel/ToggleGroup/E_DiamondToggle");
    testsupport::TapAt(host.boot.Engine(), testsupport::ScreenPointIn(host.boot.Engine(), diamond, 0.5f, 0.5f));
    host.boot.Frames(2, testing::StoreBoot::kFrameMs);
    EXPECT_EQ(Pages(host), (std::vector{false, true, false, false, true, false}));
    // Closing by the window's own button must hide the store and lower the bar as well, not just
    // the first of the two.
    const scene::SceneObject& close = host.Node(kStore, "Panel/ES_CloseBtn/E_CloseButton");
    testsupport::TapAt(host.boot.Engine(), testsupport::ScreenPointIn(host.boot.Engine(), close, 0.5f, 0.5f));
    host.boot.Frames(2, testing::StoreBoot::kFrameMs);
    EXPECT_FALSE(host.Visible(kStore));
    EXPECT_FALSE(UIComponentSystem::GetWindow<UICurrencyBar>(host.Windows())->isOtherRoot);
}

TEST_F(StoreWindow, TheBarsGemButtonOpensTheDiamondPageAtTheTop) {
    economy::NumericHelper::AddCurrency({economy::CurrencyType::Gem, 0, 5}); // the bar shows gems once got
    host.ShowStore();
    host.HideStore(); // the lowered bar, gems shown
    // The tap is meant for the bar in its ordinary place, so the test makes sure that hiding the
    // store has lowered it.
    ASSERT_FALSE(UIComponentSystem::GetWindow<UICurrencyBar>(host.Windows())->isOtherRoot);
    const scene::SceneObject& gem = host.Node(UIWindowId::UICurrencyBar, "ES_CurrencyBar/E_GemBg/E_GemBtn");
    ASSERT_TRUE(gem.ActiveInHierarchy());
    testsupport::TapAt(host.boot.Engine(), testsupport::ScreenPointIn(host.boot.Engine(), gem, 0.5f, 0.5f));
    host.boot.Frames(22, testing::StoreBoot::kFrameMs); // 1.1 s
    ASSERT_TRUE(host.Visible(kStore));
    // The same page, marks and scroll position as ToGem gives, reached here by a tap on the bar
    // while the store is hidden.
    EXPECT_EQ(Pages(host), (std::vector{false, true, false, false, true, false}));
    EXPECT_NEAR(host.Store()->View()->E_ScrollView()->VerticalNormalizedPosition(), 1.0f, 0.01f);
    EXPECT_TRUE(UIComponentSystem::GetWindow<UICurrencyBar>(host.Windows())->isOtherRoot);
}

} // namespace
} // namespace ui
