#pragma once

// The shipped main window with the live-stream and backpack windows over a new game, for their tests:
// windows shown by id, their nodes found by path, taps on them as a player's finger lands.

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/live/Registration.h"
#include "game/ui/main/UIMain.h"
#include "tests/game/ui/main/MainHostFixture.h"
#include "tests/support/ScreenProbes.h"

namespace ui::testing {

inline framework::ClassList LiveWindowClasses(const framework::ClassList& extra = {}) {
    framework::ClassList classes = ShippedMainClasses();
    RegisterLiveClasses(classes);
    classes.Append(extra);
    return classes;
}

class LiveWindowsHost {
public:
    explicit LiveWindowsHost(const testsupport::FeatureConfig& config = {}, const framework::ClassList& extra = {})
        : host(MS_TEST_PATH(MS_STUDIO_CONTENT), config, LiveWindowClasses(extra)) {}

    [[nodiscard]] framework::EntityScene& Scene() const { return host.Scene(); }
    template <class T> [[nodiscard]] T& Component() const {
        T* component = Scene().GetComponent<T>();
        if (!component) throw std::logic_error("the root scene lacks a component the test needs");
        return *component;
    }

    UIWindow* Show(UIWindowId id, framework::Entity* context = nullptr) { return host.Show(id, context); }
    UIMain& ShowMain() { return *Show(UIWindowId::UIMain)->GetComponent<UIMain>(); }
    void Hide(UIWindowId id) {
        UIComponentSystem::HideWindow(*host.windows, id);
        host.Frames(1);
    }
    template <class T> [[nodiscard]] T* Window() const { return UIComponentSystem::GetWindow<T>(*host.windows); }
    [[nodiscard]] bool IsShown(UIWindowId id) const { return UIComponentSystem::IsWindowInVisible(*host.windows, id); }

    /// The node at `path` under the window's root; throws std::invalid_argument when there is none.
    [[nodiscard]] scene::SceneObject& Node(UIWindowId id, std::string_view path) const {
        const UIWindow* window = UIComponentSystem::GetWindow(*host.windows, id);
        scene::SceneObject* node = window ? UIFindHelper::FindDeepChild(*window->UITransform(), path) : nullptr;
        if (!node) throw std::invalid_argument("no node " + std::string(path));
        return *node;
    }
    [[nodiscard]] bool Active(UIWindowId id, std::string_view path) const { return Node(id, path).ActiveInHierarchy(); }
    [[nodiscard]] std::string Text(UIWindowId id, std::string_view path) const {
        const auto* text = Node(id, path).GetComponent<uikit::Text>();
        return text ? std::string(text->GetText()) : std::string();
    }
    /// A finger down and up on the node's centre, then a frame.
    void Tap(UIWindowId id, std::string_view path) {
        testsupport::TapAt(host.engine, testsupport::ScreenPointIn(host.engine, Node(id, path), 0.5f, 0.5f));
        host.Frames(1);
    }

    void SetGems(int32_t gems) {
        economy::PlayerInfoComponentSystem::SetGem(Component<economy::PlayerInfoComponent>(), gems);
    }

    testsupport::WidgetHost host;
};

} // namespace ui::testing
