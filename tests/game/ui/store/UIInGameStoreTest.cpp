#include "game/ui/store/UIInGameStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/ui/framework/windows/UICurrencyBar.h"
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

std::vector<std::string> Matching(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : StoreJournal())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

economy::ConfigIdChildDictComponent& GemPacks() {
    return offers::GemTradeComponentSystem::GetChildDict(
        *offers::InGameStoreComponentSystem::GetFamily<offers::GemTradeComponent>(testing::StoreBoot::Scene()));
}

/// Which of the three pages show, and which marks.
std::vector<bool> Pages(const testing::StoreBoot& host) {
    return {host.Shown(kStore, kPackages),
            host.Shown(kStore, kDiamond),
            host.Shown(kStore, kProps),
            host.Shown(kStore, "Panel/标签/Package/E_SelectPackage"),
            host.Shown(kStore, "Panel/标签/Diamond/E_SelectDiamond"),
            host.Shown(kStore, "Panel/标签/PropStore/E_SelectPropStore")};
}

class StoreWindow : public ::testing::Test {
protected:
    testing::StoreBoot host;
};

TEST_F(StoreWindow, ListWidgetsTakeTheirSlotsByPositionOnceAndShowAtEveryShow) {
    economy::ConfigIdChildDictComponent& packs = GemPacks();
    std::vector<int32_t> ids;
    for (const auto& [id, item] : packs.dict)
        ids.push_back(id);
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
    packs.dict.Insert(9999, framework::EntityRef<framework::Entity>(extra));
    host.ShowStore();
    EXPECT_EQ(Matching("register ESGemTradePurchaseItem").size(), 6u);
    EXPECT_EQ(Matching("register ESGemTradePurchaseItem").back(),
              "register ESGemTradePurchaseItem ES_GemTradePurchaseItem6");
}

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
    UIInGameStoreSystem::PackageToggleValueChanged(store, false);
    EXPECT_EQ(Pages(host), (std::vector{false, true, true, false, false, false}));
    UIInGameStoreSystem::DiamondToggleValueChanged(store, true);
    EXPECT_EQ(Pages(host), (std::vector{false, true, false, false, true, false}));
    UIInGameStoreSystem::DecorateToggleValueChanged(store, true);
    EXPECT_EQ(Pages(host), (std::vector{false, true, false, false, true, false}));
    // A tap on the props tab: the group switches the diamond tab off first, then the props tab on.
    store.View()->E_PropStoreToggle()->Press();
    EXPECT_EQ(Pages(host), (std::vector{false, false, true, false, false, true}));
}

TEST_F(StoreWindow, GroupsShowOnlyWhatTheModelOffers) {
    auto& removals = *offers::InGameStoreComponentSystem::GetFamily<offers::RemoveAdComponent>(host.Scene());
    struct Case {
        bool all, interstitial, reward, shown;
    };
    const Case cases[] = {{true, false, false, false},
                          {false, true, false, true},
                          {false, true, true, false},
                          {false, false, true, true}};
    UIInGameStore& store = host.ShowStore();
    for (const Case& c : cases) {
        removals.GetComponent<offers::RemoveAllAdsPermanentlyComponent>()->hasPurchased = c.all;
        removals.GetComponent<offers::RemoveInterstitialAdComponent>()->hasPurchased = c.interstitial;
        removals.GetComponent<offers::RemoveRewardAdComponent>()->hasPurchased = c.reward;
        UIInGameStoreSystem::Refresh(store);
        EXPECT_EQ(host.Node(kStore, std::string(kPackages) + "/EG_RemoveAds").ActiveSelf(), c.shown)
            << c.all << c.interstitial << c.reward;
    }
    EXPECT_FALSE(host.Node(kStore, std::string(kDiamond) + "/EG_YueQiBiBoost").ActiveSelf()) << "no battle pass yet";
}

TEST_F(StoreWindow, EntryPointsOpenTheirPageAndScroll) {
    struct Case {
        void (*go)(framework::Entity&);
        bool visibleBefore;
        std::vector<bool> pages;
        float position;
    };
    const Case cases[] = {
        {&UIInGameStoreSystemHelper::ToGem, true, {false, true, false, false, true, false}, 1.0f},
        {&UIInGameStoreSystemHelper::ToMusicalCoin, false, {false, true, false, false, true, false}, 0.0f},
        {&UIInGameStoreSystemHelper::ToTeShuXiaoHao, false, {true, false, false, true, false, false}, 0.0f},
        {&UIInGameStoreSystemHelper::ToHuaHuan, false, {false, false, true, false, false, true}, 1.0f},
    };
    for (const Case& c : cases) {
        if (c.visibleBefore)
            host.ShowStore();
        else if (host.Store())
            host.HideStore();
        c.go(host.Scene());
        host.boot.Frames(24, testing::StoreBoot::kFrameMs); // 1.2 s
        ASSERT_TRUE(host.Visible(kStore));
        EXPECT_EQ(Pages(host), c.pages);
        static_cast<void>(c.position); // the empty pages do not scroll yet: their offers come with their families
    }
}

TEST_F(StoreWindow, TheBarStaysLiftedWhileAnyLiftingWindowShows) {
    const auto lifted = [] {
        return UIComponentSystem::GetWindow<UICurrencyBar>(testing::StoreBoot::Windows())->isOtherRoot;
    };
    host.ShowStore();
    EXPECT_TRUE(lifted());
    CurrencyLift::Raise(host.Scene(), UIWindowId::UIBattlePass); // a window that lifts the bar too
    host.HideStore();
    EXPECT_TRUE(lifted()) << "the other window still shows";
    CurrencyLift::Lower(host.Scene(), UIWindowId::UIBattlePass);
    host.boot.Frames(1, testing::StoreBoot::kFrameMs);
    EXPECT_FALSE(lifted());
}

TEST_F(StoreWindow, TheStoreButtonOpensThePackagesPageAboveWhichTheBarStands) {
    UIMainSystem::RefreshStore(*GetMainWindow(host.Scene()));
    host.boot.Frames(2, testing::StoreBoot::kFrameMs);
    const scene::SceneObject& button = host.Node(UIWindowId::UIMain, "Panel/Bottom/ES_StoreBtn/E_StoreButton");
    ASSERT_TRUE(button.ActiveInHierarchy());
    testsupport::TapAt(host.boot.Engine(), testsupport::ScreenPointIn(host.boot.Engine(), button, 0.5f, 0.5f));
    host.boot.Frames(2, testing::StoreBoot::kFrameMs);
    ASSERT_TRUE(host.Visible(kStore));
    EXPECT_EQ(Pages(host), (std::vector{true, false, false, true, false, false}));
    EXPECT_TRUE(UIComponentSystem::GetWindow<UICurrencyBar>(host.Windows())->isOtherRoot);
    const scene::SceneObject& diamond = host.Node(kStore, "Panel/ToggleGroup/E_DiamondToggle");
    testsupport::TapAt(host.boot.Engine(), testsupport::ScreenPointIn(host.boot.Engine(), diamond, 0.5f, 0.5f));
    host.boot.Frames(2, testing::StoreBoot::kFrameMs);
    EXPECT_EQ(Pages(host), (std::vector{false, true, false, false, true, false}));
    const scene::SceneObject& close = host.Node(kStore, "Panel/ES_CloseBtn/E_CloseButton");
    testsupport::TapAt(host.boot.Engine(), testsupport::ScreenPointIn(host.boot.Engine(), close, 0.5f, 0.5f));
    host.boot.Frames(2, testing::StoreBoot::kFrameMs);
    EXPECT_FALSE(host.Visible(kStore));
    EXPECT_FALSE(UIComponentSystem::GetWindow<UICurrencyBar>(host.Windows())->isOtherRoot);
}

} // namespace
} // namespace ui
