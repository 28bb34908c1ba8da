#pragma once

// Windows for tests of the window manager: real window ids whose handlers record each step they run in one
// journal and do what the test scripts them to (fail to load, fail or hold their show step, ask for a layer
// of their own), with layouts of a coloured panel and a close button ("Panel/E_CloseButton") that hides the
// window. The window events the model hears are journalled too.
//
//     testsupport::TestWindows::Script(UIWindowId::UISetting).holdShow = true;
//     PresentationHost host(content.Path(), testsupport::TestWindowClasses<UIWindowId::UISetting>());
//     ... the first show journals "layer UISetting", "init UISetting", "register UISetting",
//         "ShowWindowEvent UISetting", "show UISetting"; Release("show", UIWindowId::UISetting) ends the step

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/ui/Controls.h"
#include "game/economy/WindowPort.h"
#include "game/framework/AEvent.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntityRef.h"
#include "game/scene/assets/NodePath.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIComponent.h"

namespace testsupport {

/// What a test window does; set before its first show.
struct WindowScript {
    bool failLoad = false; // its entities cannot be made
    bool failShow = false; // its show step fails
    bool holdLoad = false; // making its entities waits for Release("init")
    bool holdShow = false; // its show step waits for Release("show")
    int layer = -1;        // a layer of its own instead of the table's (-1)
};

class TestWindows {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    static WindowScript& Script(ui::UIWindowId id) { return Scripts()[id]; }
    /// Ends the held step ("init" or "show") of a window.
    static void Release(std::string_view step, ui::UIWindowId id) {
        auto held = Holds().find({std::string(step), id});
        if (held == Holds().end()) throw std::logic_error("no " + std::string(step) + " step is held");
        async::CompletionSource<> source = held->second;
        Holds().erase(held);
        source.SetResult();
    }
    /// Forgets the journal, the scripts and the held steps (a test's set-up).
    static void Reset() {
        Journal().clear();
        Scripts().clear();
        Holds().clear();
    }
    static void Note(std::string_view step, ui::UIWindowId id) {
        Journal().push_back(std::string(step) + " " + std::string(ui::WindowName(id)));
    }
    static async::Task<> Hold(std::string_view step, ui::UIWindowId id) {
        return Holds()[{std::string(step), id}].GetTask();
    }

private:
    static std::map<ui::UIWindowId, WindowScript>& Scripts() {
        static std::map<ui::UIWindowId, WindowScript> scripts;
        return scripts;
    }
    using HoldKey = std::pair<std::string, ui::UIWindowId>;
    static std::map<HoldKey, async::CompletionSource<>>& Holds() {
        static std::map<HoldKey, async::CompletionSource<>> holds;
        return holds;
    }
};

/// The window entity of a test window: how often it was shown, and the context of the last show.
template <ui::UIWindowId W> class TestWindow final : public framework::Entity {
public:
    static constexpr ui::UIWindowId kWindowId = W;
    int shows = 0;
    framework::Entity* context = nullptr;
};

template <ui::UIWindowId Id> class TestWindowHandler final : public ui::IAUIEventHandler {
public:
    void OnInitWindowData(ui::UIWindow& uiWindow) override {
        const int layer = TestWindows::Script(Id).layer;
        uiWindow.WindowType = layer < 0 ? ui::LayerOf(Id) : static_cast<ui::UIWindowType>(layer);
        TestWindows::Note("layer", Id);
    }
    async::Task<> OnInitComponentAsync(ui::UIWindow& uiWindow) override {
        if (TestWindows::Script(Id).failLoad) throw std::runtime_error("its entities cannot be made");
        if (TestWindows::Script(Id).holdLoad) co_await TestWindows::Hold("init", Id);
        uiWindow.AddComponent<TestWindow<Id>>();
        TestWindows::Note("init", Id);
        co_return;
    }
    void OnRegisterUIEvent(ui::UIWindow& uiWindow) override {
        scene::SceneObject* close = presentation::FindDeepChild(*uiWindow.UITransform(), "Panel/E_CloseButton");
        if (auto* button = close ? close->GetComponent<uikit::Button>() : nullptr) {
            const framework::EntityRef<ui::UIComponent> manager(uiWindow.GetParent<ui::UIComponent>());
            button->OnClick().Add([manager] {
                if (ui::UIComponent* windows = manager.Get()) ui::UIComponentSystem::HideWindow(*windows, Id);
            });
        }
        TestWindows::Note("register", Id);
    }
    async::Task<> OnShowWindowAsync(ui::UIWindow& uiWindow, framework::Entity* contextData) override {
        TestWindows::Note("show", Id);
        if (auto* window = uiWindow.GetComponent<TestWindow<Id>>()) {
            ++window->shows;
            window->context = contextData;
        }
        if (TestWindows::Script(Id).failShow) throw std::runtime_error("its show step fails");
        if (TestWindows::Script(Id).holdShow) co_await TestWindows::Hold("show", Id);
    }
    void OnHideWindow(ui::UIWindow&) override { TestWindows::Note("hide", Id); }
    void BeforeUnload(ui::UIWindow&) override { TestWindows::Note("unload", Id); }
    void OnRefreshWindow(ui::UIWindow&) override { TestWindows::Note("refresh", Id); }
};

class ShowWindowEventRecord final : public framework::AEvent<economy::ShowWindowEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, economy::ShowWindowEvent a) override {
        TestWindows::Journal().push_back("ShowWindowEvent " + a.windowName);
        co_return;
    }
};

class HideWindowEventRecord final : public framework::AEvent<economy::HideWindowEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, economy::HideWindowEvent a) override {
        TestWindows::Journal().push_back("HideWindowEvent " + a.windowName);
        co_return;
    }
};

/// The handlers of the test windows `Ids` in the window table, and the recorders of the window events.
template <ui::UIWindowId... Ids> framework::ClassList TestWindowClasses() {
    framework::ClassList classes;
    classes.AddEvent<ShowWindowEventRecord>();
    classes.AddEvent<HideWindowEventRecord>();
    auto& windows = classes.Slots<ui::WindowHandlers>();
    (windows.Fill(Ids, {&ui::NewHandler<TestWindowHandler<Ids>>, {}}), ...);
    return classes;
}

/// The layout of a test window: a panel of `colour` ("#RRGGBB") at (x, y) from the screen's centre, `size`
/// on a side, that takes the touches, with a close button in its top right corner.
inline std::string TestLayout(std::string_view key, std::string_view colour, int x = 0, int y = 0, int size = 600) {
    return R"({"name": ")" + std::string(key) + R"(",
  "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "children": [{"name": "Panel",
    "transform": {"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(size) + ", " +
           std::to_string(size) + R"(]},
    "components": [{"type": "Image", "values": {"color": ")" +
           std::string(colour) + R"("}}],
    "children": [{"name": "E_CloseButton",
      "transform": {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                    "sizeDelta": [120, 120]},
      "components": [{"type": "Image", "values": {"color": "#FFFFFF"}}, {"type": "Button"}]}]}]})";
}

} // namespace testsupport
