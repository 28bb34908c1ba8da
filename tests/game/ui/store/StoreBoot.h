#pragma once

// The whole game headless with the in-game store switched on, for the store's tests: the store's slot tables
// handed over again with a recorder in every slot the build leaves empty (journalling "register", "show",
// "refresh" and "hide" with the slot's name and the node the widget sits on, and showing that node as the
// family's widget would), and a stand-in reward popup that counts its openings.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/entry/CodeLoader.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntitySave.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/store/StoreWidgets.h"
#include "game/ui/store/UIInGameStore.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/GameBoot.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestWindows.h"

namespace ui::testing {

class RecordedStoreView final : public UIView {};
class RecordedStoreWidget final : public UIWidget<RecordedStoreView> {
public:
    using ItemType = framework::Entity;
    framework::EntityRef<framework::Entity> data;
};

inline std::vector<std::string>& StoreJournal() {
    static std::vector<std::string> journal;
    return journal;
}

inline std::string NodeName(framework::Entity& widget) {
    const scene::SceneObject* node = static_cast<RecordedStoreWidget&>(widget).View()->UITransform();
    return node ? node->Name() : std::string("none");
}

inline StoreWidget Recorder(std::string name) {
    StoreWidget entry = StoreListWidgetOf<RecordedStoreWidget>({});
    entry.registerUIEvent = [name](framework::Entity& w) {
        StoreJournal().push_back("register " + name + " " + NodeName(w));
    };
    // Shown, it fills its slot as the family's widget would, so that the pages have the height they scroll by.
    entry.showWindow = [name](framework::Entity& w, framework::Entity* context) {
        StoreJournal().push_back("show " + name + " " + NodeName(w) + (context ? " window" : ""));
        if (scene::SceneObject* node = static_cast<RecordedStoreWidget&>(w).View()->UITransform())
            node->SetActive(true);
    };
    entry.refresh = [name](framework::Entity& w) { StoreJournal().push_back("refresh " + name + " " + NodeName(w)); };
    entry.hideWindow = [name](framework::Entity& w) { StoreJournal().push_back("hide " + name + " " + NodeName(w)); };
    return entry;
}

/// The shipped content with a reward popup's layout for the stand-in.
inline const std::filesystem::path& StoreContent() {
    static const testsupport::ContentCopy content("store-content");
    static const bool added = [] {
        content.Add("UI_Reward", "ui/UI_Reward.json", testsupport::TestLayout("UI_Reward", "#30C0C0"));
        return true;
    }();
    static_cast<void>(added);
    return content.Path();
}

class StoreBoot {
public:
    static constexpr int64_t kFrameMs = 50;

    /// `recordedLists`: lists whose families' widgets a recorder stands in for too, for the window's own tests;
    /// `recordFixed`: the same for every fixed widget.
    explicit StoreBoot(std::initializer_list<StoreList> recordedLists = {}, bool recordFixed = false) {
        StoreJournal().clear();
        testsupport::TestWindows::Reset();
        boot.Frames(40, kFrameMs);
        framework::SaveTagTable tags;
        framework::ClassList classes = entry::CodeLoader::GetAssemblyTypes(tags);
        AddView<RecordedStoreView>(classes);
        auto& lists = classes.Slots<StoreListWidgets>();
        StoreListWidgets recorded;
        for (size_t i = 0; i < StoreListWidgets::kSize; ++i) {
            const StoreList slot = StoreListWidgets::SlotAt(i);
            const StoreWidget* family = lists.Find(slot);
            const bool standsIn = !family || std::ranges::find(recordedLists, slot) != recordedLists.end();
            recorded.Fill(slot, standsIn ? Recorder(std::string(StoreListWidgets::Name(slot))) : *family);
        }
        lists = recorded;
        auto& fixed = classes.Slots<StoreFixedWidgets>();
        StoreFixedWidgets recordedFixed;
        for (size_t i = 0; i < StoreFixedWidgets::kSize; ++i) {
            const StoreFixed slot = StoreFixedWidgets::SlotAt(i);
            const StoreWidget* family = fixed.Find(slot);
            const std::string_view path = StoreFixedWidgets::Name(slot);
            recordedFixed.Fill(slot, recordFixed || !family ? Recorder(std::string(path.substr(path.rfind('/') + 1)))
                                                            : *family);
        }
        fixed = recordedFixed;
        framework::EntityEventSystem::Instance()->AddTypes(classes);
        constexpr auto reward = static_cast<size_t>(UIWindowId::UIReward);
        Windows().uiEventHandlers[reward] = std::make_shared<testsupport::TestWindowHandler<UIWindowId::UIReward>>();
        Windows().windowIdPaths[reward] = "UI_Reward";
        auto& store = *Scene().GetComponent<offers::InGameStoreComponent>();
        store.GetComponent<economy::WrapFeatureComponent>()->active = true;
    }

    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static UIInGameStore* Store() { return UIComponentSystem::GetWindow<UIInGameStore>(Windows()); }
    [[nodiscard]] static bool Visible(UIWindowId id) { return UIComponentSystem::IsWindowInVisible(Windows(), id); }
    [[nodiscard]] static int RewardPopups() {
        auto* popup = UIComponentSystem::GetWindow<testsupport::TestWindow<UIWindowId::UIReward>>(Windows());
        return popup ? popup->shows : 0;
    }
    UIInGameStore& ShowStore() {
        UIComponentSystem::ShowWindow(Windows(), UIWindowId::UIInGameStore).Forget();
        boot.Frames(1, kFrameMs);
        return *Store();
    }
    void HideStore() {
        UIComponentSystem::HideWindow(Windows(), UIWindowId::UIInGameStore);
        boot.Frames(1, kFrameMs);
    }
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        scene::SceneObject* node =
            UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
        if (!node) throw std::invalid_argument("no node " + std::string(path));
        return *node;
    }
    [[nodiscard]] static bool Shown(UIWindowId id, std::string_view path) { return Node(id, path).ActiveInHierarchy(); }

    testsupport::GameSandbox sandbox{"store", StoreContent()};
    testsupport::GameBoot boot{sandbox};
};

} // namespace ui::testing
