#pragma once

// The shipped main window over a new game, for the window's tests: the widget host with the main window's
// classes and, in every hosted slot, a recorder that journals each call ("register ES_SaleBtn",
// "show ES_SideBarAdDoubleSpeed SideBarAd", "refresh ES_StoreBtn", "setActive ES_SlewingBtn 1") and passes
// it on to the widget the build fills the slot with, when there is one. With the bindings (BoundMainClasses)
// the left column's slots make recording tips ("create ESLiveLikeTipBtn LiveLikeComponent", "dispose
// ESLiveLikeTipBtn"), each a node under the left group while it lives, and the currency bar's refreshes are
// journaled too ("bar Refresh", "bar RefreshPerSecondTotalIncome").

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
#include "game/ui/main/MainBindings.h"
#include "game/ui/main/MainTipWidgets.h"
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
    recorder.refreshPart = [&journal, name, real](framework::Entity& w) {
        journal.calls.push_back("refreshPart " + name);
        if (real.refreshPart) real.refreshPart(w);
    };
    return recorder;
}

/// A tip or entry of the left column: a node of its own under the left group while it lives.
class RecordedTip final : public framework::Entity, public framework::IDestroy {
public:
    Journal* journal = nullptr;
    std::string name;
    scene::ObjectRef node;
};

class RecordedTipDestroySystem final : public framework::DestroySystem<RecordedTip> {
protected:
    void Destroy(RecordedTip& self) override {
        self.journal->calls.push_back("dispose " + self.name);
        if (scene::SceneObject* node = self.node.Get()) node->GetScene().Destroy(*node);
    }
};

inline TipWidget TipRecorder(MainTip tip, Journal& journal) {
    const std::string name(MainTipWidgets::Name(tip));
    return {.create = [&journal, name](framework::Entity& main, framework::Entity* data,
                                       scene::SceneObject* leftGroup) -> framework::Entity* {
        journal.calls.push_back("create " + name + " " +
                                (data ? std::string(data->Type().ShortName()) : std::string("none")));
        auto& made = main.AddChild<RecordedTip>();
        made.journal = &journal;
        made.name = name;
        if (leftGroup) made.node = &leftGroup->GetScene().CreateObject(name, leftGroup);
        return &made;
    }};
}

/// The currency bar's refreshes as the bindings ask for them, journaled and then made.
class RecordedCurrencyBar final : public CurrencyBarRefreshes {
public:
    explicit RecordedCurrencyBar(Journal& journal) : journal_(journal) {}
    void Refresh(UICurrencyBar& bar) override {
        journal_.calls.emplace_back("bar Refresh");
        CurrencyBarRefreshes::Refresh(bar);
    }
    void RefreshPerSecondTotalIncome(UICurrencyBar& bar) override {
        journal_.calls.emplace_back("bar RefreshPerSecondTotalIncome");
        CurrencyBarRefreshes::RefreshPerSecondTotalIncome(bar);
    }

private:
    Journal& journal_;
};

/// Journals the currency bar's refreshes while it lives.
class CurrencyBarRecording {
public:
    explicit CurrencyBarRecording(Journal& journal) {
        MainCurrencyBar::Install(std::make_unique<RecordedCurrencyBar>(journal));
    }
    ~CurrencyBarRecording() { MainCurrencyBar::Install(nullptr); }
    CurrencyBarRecording(const CurrencyBarRecording&) = delete;
    CurrencyBarRecording& operator=(const CurrencyBarRecording&) = delete;
};

/// What UIMainSystem::Refresh calls, in order, on a new game (its turntable locked).
inline const std::vector<std::string>& RefreshCalls() {
    static const std::vector<std::string> calls = {"refresh ES_SaleBtn",
                                                   "refresh ES_ResearchBtn",
                                                   "refresh ES_PreWorldBtn",
                                                   "refresh ES_NextWorldBtn",
                                                   "refresh ES_NewProductionLineUnlockInfo",
                                                   "refresh ES_NextNewWorldBtn",
                                                   "refresh ES_StoreBtn",
                                                   "refresh ES_StoreAdGem",
                                                   "refresh ES_NoAdBtn",
                                                   "refresh ES_AchievementBtn",
                                                   "refresh ES_SideBarSelectFeatureReduce",
                                                   "refresh ES_SideBarSelectFeatureCrazy",
                                                   "refresh ES_IllustratedBtn",
                                                   "refresh ES_Live",
                                                   "refresh ES_NumberOneBtn",
                                                   "refresh ES_LiveLike",
                                                   "refresh ES_LiveGift",
                                                   "refresh ES_LiveGiftRank",
                                                   "setActive ES_SlewingBtn 0",
                                                   "refresh ES_SlewingBtn",
                                                   "refresh ES_UpgradeBtn",
                                                   "refresh ES_TurnTableTipBtn",
                                                   "refresh ES_ResearchTipBtn",
                                                   "refresh ES_PiggyBankBtn",
                                                   "refresh ES_DiamondPigBtn",
                                                   "refresh ES_BattlePassBtn",
                                                   "refresh ES_BackpackBtn",
                                                   "refresh ES_AutoLikeMachine",
                                                   "refresh ES_AutoLikeMachineBtn"};
    return calls;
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

/// RecordedMainClasses with the window's bindings and recording tips in the left column's slots.
inline framework::ClassList BoundMainClasses(Journal& journal) {
    framework::ClassList classes = RecordedMainClasses(journal);
    RegisterMainBindings(classes);
    classes.AddSystem<RecordedTipDestroySystem>();
    auto& tips = classes.Slots<MainTipWidgets>();
    for (size_t i = 0; i < MainTipWidgets::kSize; ++i)
        tips.Fill(MainTipWidgets::SlotAt(i), TipRecorder(MainTipWidgets::SlotAt(i), journal));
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
