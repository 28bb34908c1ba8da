/*
 * Draws the store with the window's renderer and compares single points of the picture with
 * expected colours. Each test brings the store into a state through its systems, runs a few
 * frames, draws, and only then probes. Points are given as fractions of a node's rectangle, so the
 * tests follow the layout and not fixed screen positions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/store/StorePacks.h"
#include "game/ui/store/UIInGameStore.h"
#include "tests/game/ui/store/StoreCapture.h"

namespace ui {
namespace {

using testing::StoreBoot;
using testing::StoreCapture;

// The store's pages drawn by the window's renderer, probed at their nodes.
class StoreOnScreen : public ::testing::Test {
protected:
    // fx and fy are fractions of the node's rectangle: 0.5, 0.5 is its centre, and 0.1, 0.5 lies a
    // tenth of the width in at half height. A path that matches no node throws.
    [[nodiscard]] testsupport::Rgba At(std::string_view path, float fx = 0.5f, float fy = 0.5f) {
        return screen.At(StoreBoot::Node(UIWindowId::UIInGameStore, path), fx, fy);
    }

    StoreCapture screen;
};

TEST_F(StoreOnScreen, EachPageShowsItsTabChosenWithItsMark) {
    struct Case {
        StoreTab tab;
        const char* name;
    };
    UIInGameStore& store = screen.host.ShowStore();
    for (const Case& c : {Case{StoreTab::Package, "Package"}, Case{StoreTab::Diamond, "Diamond"},
                          Case{StoreTab::PropStore, "PropStore"}}) {
        UIInGameStoreSystem::ShowTab(store, c.tab);
        screen.host.boot.Frames(8, StoreBoot::kFrameMs);
        screen.Draw(std::string("UI_InGameStore_") + c.name + ".png");
        // The name is part of three node names: for Package the path ends in
        // "Package/E_SelectPackage/MarkPackage".
        const std::string mark = std::string("Panel/标签/") + c.name + "/E_Select" + c.name + "/Mark" + c.name;
        EXPECT_TRUE(At(mark).Near(testsupport::Rgba::Of("#FFFFFF"), 30)) << c.name << ": the mark's star " << At(mark);
        EXPECT_TRUE(At(mark, 0.1f, 0.5f).Near(testsupport::Rgba::Of("#FFC43D"), 30))
            << c.name << ": the mark's gold bar " << At(mark, 0.1f, 0.5f);
    }
}

// Every pack the packages page shows, scrolled into view, shows its green action button uncovered.
TEST_F(StoreOnScreen, ThePackagesPagesPacksShowTheirButtons) {
    // Unlocked before the first show, so the store already offers the conductor's line when it
    // opens.
    production::World& world = *production::WorldSystem::GetCurrentWorld(StoreBoot::Scene());
    production::ProductionLineConductorSystem::Unlock(*world.GetComponent<production::ProductionLineConductor>());
    UIInGameStore& store = screen.host.ShowStore();
    // Gives null for a pack that is not active or has no button, which lets the loop below pass
    // over it. The list must match the widget, as it picks the class of an unchecked cast.
    const auto buttonOf = [](framework::Entity& widget, StoreList list) -> const scene::SceneObject* {
        const auto node = [](auto* view) -> const scene::SceneObject* {
            ESRealCurrencyBtn* button = view->ES_RealCurrencyBtn();
            uikit::Button* control = button ? button->View()->E_RealCurrencyButton() : nullptr;
            return control && view->UITransform()->ActiveInHierarchy() ? &control->Owner() : nullptr;
        };
        switch (list) {
        case StoreList::ProductionLine:
            return node(static_cast<ESProductionLinePurchaseItem&>(widget).View());
        case StoreList::GiftPackage:
            return node(static_cast<ESGiftPackageItem&>(widget).View());
        case StoreList::AdTicket:
            return node(static_cast<ESAdTicketPurchaseItem&>(widget).View());
        default:
            return nullptr;
        }
    };
    const scene::SceneObject& viewport = StoreBoot::Node(UIWindowId::UIInGameStore, "Panel/E_ScrollView/Viewport");
    // Tests the very point that is probed later, not the whole button, so a button partly cut off
    // still counts while that point is inside. Points on the viewport's edge are left out.
    const auto inView = [&](const scene::SceneObject& node) {
        const input::ScreenPoint at = testsupport::ScreenPointIn(screen.host.boot.Engine(), node, 0.1f, 0.5f);
        const input::ScreenPoint low = testsupport::ScreenPointIn(screen.host.boot.Engine(), viewport, 0, 0);
        const input::ScreenPoint high = testsupport::ScreenPointIn(screen.host.boot.Engine(), viewport, 1, 1);
        return at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y;
    };
    // Keyed by node, so a button in view at two scroll positions counts once.
    std::set<const scene::SceneObject*> probed;
    for (const float scrolled : {1.0f, 0.5f, 0.0f}) {
        UIInGameStoreSystem::ScrollTo(store, scrolled, 0);
        screen.host.boot.Frames(2, StoreBoot::kFrameMs);
        screen.Draw("UI_InGameStore_Package_" + std::to_string(static_cast<int>(scrolled * 100)) + ".png");
        for (const StoreList list : {StoreList::ProductionLine, StoreList::GiftPackage, StoreList::AdTicket})
            for (const auto& widget : store.lists[static_cast<size_t>(list)]) {
                const scene::SceneObject* button = buttonOf(*widget.Get(), list);
                // Out of view is no failure here; the count at the end catches a button that never
                // came into view.
                if (!button || !inView(*button)) continue;
                probed.insert(button);
                EXPECT_TRUE(screen.At(*button, 0.1f, 0.5f).Near(testsupport::Rgba::Of("#4CC77A"), 30))
                    << StoreListWidgets::Name(list) << " " << button->PathInScene() << " at " << scrolled << ": "
                    << screen.At(*button, 0.1f, 0.5f);
            }
    }
    EXPECT_EQ(probed.size(), 4u) << "the conductor's line and the ad-ticket packages";
}

} // namespace
} // namespace ui
