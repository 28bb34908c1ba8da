#pragma once

// The shipped main window over a new game, for the window's tests: the widget host with the main window's
// classes and, in every hosted slot, a recorder that journals each call ("register ES_SaleBtn",
// "show ES_SideBarAdDoubleSpeed SideBarAd", "refresh ES_StoreBtn", "setActive ES_SlewingBtn 1") and passes
// it on to the widget the build fills the slot with, when there is one.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/EntitySave.h"
#include "game/offers/sidebar/Registration.h"
#include "game/offers/timed/Registration.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/Registration.h"
#include "game/ui/main/UIMain.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WidgetHost.h"

namespace ui::testing {

class RecordedWidgetView final : public UIView {};
class RecordedWidget final : public UIWidget<RecordedWidgetView> {};

struct Journal {
    std::vector<std::string> calls;
    std::map<MainSlot, framework::Entity*> contexts; // what each slot was last shown with
};

inline std::string ShortName(MainSlot slot) {
    const std::string_view path = MainHostedWidgets::Name(slot);
    return std::string(path.substr(path.rfind('/') + 1));
}

inline HostedWidget Recorder(MainSlot slot, const HostedWidget* filled, Journal& journal) {
    // The build's entry is copied: its table goes once the class list is made.
    const HostedWidget real = filled ? *filled : HostedWidget{};
    HostedWidget recorder;
    recorder.add = filled ? real.add : HostWidget<RecordedWidget>({}).add;
    recorder.nodes = filled ? real.nodes : &NodesOf<RecordedWidgetView>;
    const std::string name = ShortName(slot);
    recorder.registerUIEvent = [&journal, name, real](framework::Entity& w) {
        journal.calls.push_back("register " + name);
        if (real.registerUIEvent) real.registerUIEvent(w);
    };
    recorder.showWindow = [&journal, name, slot, real](framework::Entity& w, framework::Entity* context) {
        journal.calls.push_back("show " + name + " " +
                                (context ? std::string(context->Type().ShortName()) : std::string("none")));
        journal.contexts[slot] = context;
        if (real.showWindow) real.showWindow(w, context);
    };
    recorder.refresh = [&journal, name, real](framework::Entity& w) {
        journal.calls.push_back("refresh " + name);
        if (real.refresh) real.refresh(w);
    };
    recorder.setActive = [&journal, name, real](framework::Entity& w, bool active) {
        journal.calls.push_back("setActive " + name + (active ? " 1" : " 0"));
        if (real.setActive) real.setActive(w, active);
    };
    return recorder;
}

/// The side-bar and timed offers, whose entities the window binds; saved classes entered once per binary.
inline const framework::ClassList& BoundOfferClasses() {
    static const framework::ClassList list = [] {
        framework::ClassList classes;
        offers::RegisterSideBarClasses(classes, framework::SavedClasses());
        offers::RegisterTimedOfferClasses(classes, framework::SavedClasses());
        return classes;
    }();
    return list;
}

inline framework::ClassList RecordedMainClasses(Journal& journal) {
    framework::ClassList classes = BoundOfferClasses();
    RegisterMainWindowClasses(classes);
    AddView<RecordedWidgetView>(classes);
    MainHostedWidgets own;
    FillOwnHostedWidgets(own);
    auto& hosted = classes.Slots<MainHostedWidgets>();
    own.ForEach([&](MainSlot slot, const HostedWidget* real) { hosted.Fill(slot, Recorder(slot, real, journal)); });
    return classes;
}

/// The main window's classes as the game registers them (its own widgets only).
inline framework::ClassList ShippedMainClasses() {
    framework::ClassList classes = BoundOfferClasses();
    RegisterMainClasses(classes);
    return classes;
}

class MainHost {
public:
    explicit MainHost(const framework::ClassList& classes) : host(MS_TEST_PATH(MS_STUDIO_CONTENT), {}, classes) {}

    UIMain& Show() {
        host.Show(UIWindowId::UIMain);
        return *Main();
    }
    void Hide() {
        UIComponentSystem::HideWindow(*host.windows, UIWindowId::UIMain);
        host.Frames(1);
    }
    [[nodiscard]] UIMain* Main() const { return UIComponentSystem::GetWindow<UIMain>(*host.windows); }
    [[nodiscard]] scene::SceneObject& Node(std::string_view path) const {
        const UIWindow* window = UIComponentSystem::GetWindow(*host.windows, UIWindowId::UIMain);
        scene::SceneObject* node = UIFindHelper::FindDeepChild(*window->UITransform(), path);
        if (!node) throw std::invalid_argument("no node " + std::string(path));
        return *node;
    }

    testsupport::WidgetHost host;
};

} // namespace ui::testing
