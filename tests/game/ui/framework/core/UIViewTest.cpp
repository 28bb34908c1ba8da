/*
 * Checks how views find scene nodes by path, how long they keep them, and how widgets nest in
 * views or borrow nodes. The lookup is first tested on a bare scene; the remaining tests have the
 * window manager show a small probe window and work on its view. Node fields search on first read
 * and cache the result, while nested widget fields also create a child entity, so disposal and
 * rebinding have to undo both. The last group uses coroutines that lend a node to a widget and
 * record when it is handed back.
 */
#include "game/ui/framework/core/UIView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/core/IAUIEventHandler.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWidgetHelper.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestLayouts.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- child lookup ----------------------------------------------------------------------------------------

TEST(UIFindHelper, DirectPathFirstThenTheFirstSubtreeInSiblingOrder) {
    // A bare scene is enough here, since the search reads nothing but names and sibling order. The
    // tree repeats T and Path/Leaf on purpose, so that different search orders would give
    // different answers.
    scene::Scene scene("Lookup");
    scene::SceneObject& root = scene.CreateObject("Root");
    const auto add = [&](scene::SceneObject& parent, const char* name) -> scene::SceneObject& {
        return scene.CreateObject(name, &parent);
    };
    // Root/P/Q/T, Root/P/Path/Leaf, Root/R/T, Root/Path/Leaf
    scene::SceneObject& p = add(root, "P");
    // T sits two levels below P and one below R. Searching P's whole subtree before R finds this
    // one, where a level by level search would find R's.
    add(add(p, "Q"), "T");
    add(add(p, "Path"), "Leaf");
    add(add(root, "R"), "T");
    add(add(root, "Path"), "Leaf");

    struct Case {
        const char* path;
        const char* found; // its path in the scene; null for none
    };
    // A path is tried directly under the node first, then the same is done in each child in order.
    // For "Q/T", Root has no child Q, so P is tried, where the path fits directly.
    const Case cases[] = {
        {"Path/Leaf", "Root/Path/Leaf"}, // direct, though P holds it earlier in sibling order
        {"T", "Root/P/Q/T"},             // the first subtree, though R holds it shallower
        {"Q/T", "Root/P/Q/T"},
        {"Leaf", "Root/P/Path/Leaf"},
        {"Nope", nullptr},
        {"P/Nope", nullptr},
    };
    for (const Case& c : cases) {
        const scene::SceneObject* found = UIFindHelper::FindDeepChild(root, c.path);
        if (c.found) {
            ASSERT_NE(found, nullptr) << c.path;
            EXPECT_EQ(found->PathInScene(), c.found) << c.path;
        } else {
            EXPECT_EQ(found, nullptr) << c.path;
        }
    }
    // The node T is found but has no Image, and the typed lookup then gives null.
    EXPECT_EQ(UIFindHelper::FindDeepChild<uikit::Image>(root, "T"), nullptr) << "a node without the component";
}

// ---- views -----------------------------------------------------------------------------------------------

class ProbeLabelView final : public UIView {
public:
    // The field registers itself with its view by path, which lets NodesOf list it without a
    // scene.
    ENode<uikit::Text> E_Label{this, "E_Label"};
};
class ProbeLabel final : public UIWidget<ProbeLabelView> {};

// The field order matters: NodesOf reports plain nodes and nested widgets in the order they are
// declared, and a test below compares that order.
class ProbeView final : public UIView {
public:
    ENode<uikit::Image> E_Icon{this, "E_Icon"};
    ENode<uikit::RectTransform> EG_Group{this, "EG_Group"};
    ESNode<ProbeLabel> ES_Probe{this, "ES_Probe"};
    ENode<uikit::Button> E_Button{this, "E_Button"};
    // Not in the layout.
    ENode<uikit::Image> E_Later{this, "E_Later"};
    ESNode<ProbeLabel> ES_Absent{this, "ES_Absent"};
};

// A window id of the real table, borrowed to reach the manager. The fixture stores the probe
// layout under this id's key.
constexpr UIWindowId kProbe = UIWindowId::UIGetStars;
// The instance carries the layout's own name, UI_ViewProbe, not the key it was loaded by.
constexpr const char* kPanel = "Global/UIRoot/NormalRoot/UI_ViewProbe/Panel";

class ProbeWindow final : public framework::Entity {
public:
    static constexpr UIWindowId kWindowId = kProbe;
};

// Ties the window entity to its view. The show step returns at once, so nothing delays the window
// the fixture asks for.
class ProbeHandler final : public AUIEventHandler<ProbeWindow, ProbeView> {
public:
    async::Task<> OnShowWindowAsync(UIWindow&, framework::Entity*) override { co_return; }
};

framework::ClassList ProbeClasses() {
    framework::ClassList classes;
    // The nested widget's view needs its own entry beside the window's, because ES_Probe creates
    // it at run time.
    AddView<ProbeView>(classes);
    AddView<ProbeLabelView>(classes);
    // The slot pairs the handler's factory with the view's node list, the same list MissingNodes
    // is given below.
    classes.Slots<WindowHandlers>().Fill(kProbe, {&NewHandler<ProbeHandler>, &NodesOf<ProbeView>});
    return classes;
}

// The probe window, shown by the window manager on the test layout: a panel with an icon, a group, a nested
// label widget and a button.
class SubWidgets : public ::testing::Test {
protected:
    SubWidgets() {
        // The returned task is dropped on purpose; the frame that follows lets the show and the
        // layout finish before the view is fetched.
        static_cast<void>(UIComponentSystem::ShowWindow(windows, kProbe));
        host.Frames();
        window = UIComponentSystem::GetWindow(windows, kProbe);
        // The view hangs two levels down: the window holds the ProbeWindow, and that holds the
        // view.
        view = window->GetComponent<ProbeWindow>()->GetComponent<ProbeView>();
    }

    // An empty path means the panel itself; "E_Icon" becomes the panel's path followed by
    // "/E_Icon". The lookup runs on each call, so it sees renames and new nodes.
    [[nodiscard]] scene::SceneObject& Node(const std::string& path) const {
        return testsupport::NodeAt(host.engine, std::string(kPanel) + (path.empty() ? "" : "/" + path));
    }
    [[nodiscard]] size_t Errors() const { return host.Log().errors.size(); }

    struct Content : testsupport::ContentCopy {
        Content() : ContentCopy("views") { testsupport::AddTestLayout(*this, LayoutKey(kProbe), "UI_ViewProbe"); }
    };

    // Declared before the host, which reads its path while being built; the window manager in turn
    // needs the host.
    Content content;
    // Mutable so that the const helpers above can search the scene and read the log.
    mutable testsupport::PresentationHost host{content.Path(), ProbeClasses()};
    UIComponent& windows = host.AddWindowManager();
    UIWindow* window = nullptr;
    ProbeView* view = nullptr;
};

TEST_F(SubWidgets, AWindowsViewTakesItsNodeFromItsWindow) {
    // No test code binds the view, so the equal transforms show that showing the window did it.
    EXPECT_EQ(view->UITransform(), window->UITransform());
    EXPECT_EQ(view->E_Icon(), Node("E_Icon").GetComponent<uikit::Image>());
    EXPECT_EQ(view->EG_Group(), Node("EG_Group").GetTransformAs<uikit::RectTransform>());
    EXPECT_EQ(view->E_Button(), Node("E_Button").GetComponent<uikit::Button>());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SubWidgets, AViewWithoutItsNodeLogsEveryReadAndGivesNull) {
    // Added straight to the scene, with no window and no Bind, so it has no node to search under.
    auto& unbound = host.Scene().AddChild<ProbeView>();
    EXPECT_EQ(unbound.E_Icon(), nullptr);
    EXPECT_EQ(unbound.EG_Group(), nullptr);
    EXPECT_EQ(unbound.ES_Probe(), nullptr);
    EXPECT_EQ(unbound.E_Icon(), nullptr);
    // Four reads, four messages: the second read of E_Icon logs again, so a null result is not
    // remembered.
    EXPECT_THAT(host.Log().errors, ElementsAre("uiTransform is null.", "uiTransform is null.", "uiTransform is null.",
                                               "uiTransform is null."));
    EXPECT_TRUE(unbound.Children().Empty()) << "no widget without a node to search";
}

TEST_F(SubWidgets, ANodeIsKeptWhileItLivesAndSearchedAgainOnceItIsGone) {
    uikit::Image* icon = view->E_Icon();
    // After the rename a new search for "E_Icon" would find nothing, so getting the same pointer
    // proves that it came from the cache.
    Node("E_Icon").SetName("Renamed");
    EXPECT_EQ(view->E_Icon(), icon) << "found once, then kept";

    host.engine.GetScene().Destroy(Node("Renamed"));
    // Gives the destruction a frame to finish before a new node takes the old name.
    host.Frames();
    scene::SceneObject& again = host.engine.GetScene().CreateObject("E_Icon", &Node(""));
    auto& fresh = again.AddComponent<uikit::Image>();
    EXPECT_EQ(view->E_Icon(), &fresh) << "destroyed: searched again";

    EXPECT_EQ(view->E_Later(), nullptr);
    EXPECT_EQ(Errors(), 0u) << "a path that matches nothing is not logged";
    // Placed inside EG_Group and not directly under the panel, so this also needs the search
    // through subtrees.
    auto& later = host.engine.GetScene().CreateObject("E_Later", &Node("EG_Group")).AddComponent<uikit::Image>();
    EXPECT_EQ(view->E_Later(), &later) << "not found: searched again next time";
}

TEST_F(SubWidgets, ANestedWidgetIsMadeOnceOnItsNodeAndAMissingNodeStillGivesOne) {
    ProbeLabel* label = view->ES_Probe();
    ASSERT_NE(label, nullptr);
    // The second read must not create another widget; identity is compared, not content.
    EXPECT_EQ(view->ES_Probe(), label);
    EXPECT_EQ(label->Parent(), view) << "a child of the view that found it";
    EXPECT_EQ(label->View()->UITransform(), &Node("ES_Probe"));
    ASSERT_NE(label->View()->E_Label(), nullptr);
    EXPECT_EQ(label->View()->E_Label()->GetText(), "Probe");

    // Unlike a plain node field, this one never gives null on a bound view: the widget is made
    // without a node, so callers need no check, and the complaint comes when its own fields are
    // read.
    ProbeLabel* absent = view->ES_Absent();
    ASSERT_NE(absent, nullptr);
    EXPECT_EQ(Errors(), 0u);
    EXPECT_EQ(absent->View()->E_Label(), nullptr);
    EXPECT_THAT(host.Log().errors, ElementsAre("uiTransform is null.")) << "the widget's own reads log";
}

TEST_F(SubWidgets, DisposingTheWindowDisposesEveryNestedWidgetAndEmptiesTheView) {
    const framework::EntityRef<ProbeLabel> label(view->ES_Probe());
    const framework::EntityRef<ProbeLabel> absent(view->ES_Absent());
    // Fills the cache before the disposal; otherwise the null further down would not show that the
    // cached icon was dropped.
    static_cast<void>(view->E_Icon());
    // Holds the object's memory past its disposal, so that the reads below are valid on a view
    // that is already disposed.
    const std::shared_ptr<ProbeView> kept = framework::EntityRef<ProbeView>(view).Lock();

    window->Dispose();
    EXPECT_FALSE(label);
    EXPECT_FALSE(absent);
    EXPECT_EQ(kept->UITransform(), nullptr);
    EXPECT_EQ(kept->E_Icon(), nullptr);
    EXPECT_EQ(kept->ES_Probe(), nullptr);
    // Two messages for three reads: E_Icon and ES_Probe search for a node and log, while
    // UITransform just returns null.
    EXPECT_THAT(host.Log().errors, ElementsAre("uiTransform is null.", "uiTransform is null."));
}

TEST_F(SubWidgets, BoundToAnotherNodeAViewForgetsWhatItFoundUnderTheOld) {
    const framework::EntityRef<ProbeLabel> label(view->ES_Probe());
    static_cast<void>(view->E_Icon());
    // The copy hangs inside the panel it was made from, so both sets of nodes are alive at once. A
    // stale cache would return a valid but wrong node, which the comparisons with the copy's
    // children catch.
    scene::SceneObject& other = host.engine.GetScene().Clone(Node(""), &Node(""));
    view->Bind(&other);
    EXPECT_FALSE(label) << "the nested widget of the old node is disposed";
    EXPECT_EQ(view->E_Icon(), other.Find("E_Icon")->GetComponent<uikit::Image>());
    // Reading the field after Bind makes a second widget on the copy's node, replacing the one
    // that was just disposed.
    EXPECT_EQ(view->ES_Probe()->View()->UITransform(), other.Find("ES_Probe"));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SubWidgets, TheViewClassNamesTheNodesItBindsForTheContentCheck) {
    const ViewNodes& nodes = NodesOf<ProbeView>();
    std::vector<std::string> own;
    for (const ViewNodes::Node& node : nodes.nodes)
        own.push_back(std::string(node.path) + " " + std::string(node.typeName));
    // Plain nodes alone; the nested widgets are held in a separate list. E_Later appears although
    // the layout lacks it, since the list is made from the class and not from a scene.
    EXPECT_THAT(own, ElementsAre("E_Icon Image", "EG_Group RectTransform", "E_Button Button", "E_Later Image"));
    ASSERT_EQ(nodes.widgets.size(), 2u);
    EXPECT_EQ(nodes.widgets[0].path, "ES_Probe");
    // A nested widget carries a function that returns its own view's list, which lets the check
    // descend to any depth.
    EXPECT_EQ(nodes.widgets[0].nodes().nodes.at(0).path, "E_Label");

    // A missing widget is reported once, by its own path: ES_Absent's E_Label is not listed, as
    // there is no node to look under.
    EXPECT_THAT(MissingNodes(Node(""), nodes),
                ElementsAre("has no node 'E_Later' with a Image", "has no node 'ES_Absent'"));
    // With the label gone, the message names the way to it, widget first. The check stays in
    // declaration order, plain nodes before widgets.
    host.engine.GetScene().Destroy(Node("ES_Probe/E_Label"));
    host.Frames();
    EXPECT_THAT(MissingNodes(Node(""), nodes),
                ElementsAre("has no node 'E_Later' with a Image", "has no node 'ES_Probe' > 'E_Label' with a Text",
                            "has no node 'ES_Absent'"));
}

// ---- the click utility -----------------------------------------------------------------------------------

TEST_F(SubWidgets, AnAsyncListenerIsTheButtonsOnlyOneAndEachTapStartsItAgain) {
    const std::string button = std::string(kPanel) + "/E_Button";
    int first = 0;
    std::vector<async::CompletionSource<>> runs;
    // Added first and then replaced; its counter has to stay 0 through both taps.
    UIWidgetHelper::AddListenerAsync(view->E_Button(), [&]() -> async::Task<> {
        ++first;
        co_return;
    });
    UIWidgetHelper::AddListenerAsync(view->E_Button(),
                                     [&]() -> async::Task<> { co_await runs.emplace_back().GetTask(); });
    // Two calls leave one listener, so adding replaces and does not append.
    EXPECT_EQ(view->E_Button()->OnClick().Count(), 1u);

    testsupport::Tap(host.engine, button);
    testsupport::Tap(host.engine, button);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(runs.size(), 2u) << "the second tap starts it while the first run still waits";
    // Completes both waiting runs, so none is left suspended on the locals captured by reference.
    for (async::CompletionSource<>& run : runs)
        run.SetResult();

    UIWidgetHelper::AddListenerAsync(view->E_Button(), []() -> async::Task<> {
        throw std::runtime_error("the action failed");
        // Never reached, but its presence makes the lambda a coroutine. The exception is then held
        // by the task instead of being thrown at the place that calls the action.
        co_return;
    });
    testsupport::Tap(host.engine, button);
    EXPECT_THAT(host.Log().errors, ElementsAre("the action failed")) << "through the failure hook";
    // A null button must be accepted quietly; the call passes by returning.
    UIWidgetHelper::AddListenerAsync(nullptr, []() -> async::Task<> { co_return; });
}

TEST_F(SubWidgets, AWaitingRunKeepsItsCapturesWhenItsListenerIsReplaced) {
    const std::string button = std::string(kPanel) + "/E_Button";
    async::CompletionSource<> gate;
    const auto captured = std::make_shared<int>(7);
    int read = 0;
    // A lambda coroutine reads its captures through the closure object, so the closure has to
    // outlive the wait even after the button has dropped it.
    UIWidgetHelper::AddListenerAsync(view->E_Button(), [captured, &gate, &read]() -> async::Task<> {
        co_await gate.GetTask();
        read = *captured;
    });
    testsupport::Tap(host.engine, button);
    UIWidgetHelper::AddListenerAsync(view->E_Button(), []() -> async::Task<> { co_return; });
    // One count is the test's own pointer, the other belongs to the suspended run. When the run
    // ends, the second goes and the count falls to 1.
    EXPECT_EQ(captured.use_count(), 2) << "the run holds its own copy of the replaced listener";
    gate.SetResult();
    // Checked with no frame in between: completing the gate resumes the run inside SetResult.
    EXPECT_EQ(read, 7);
    EXPECT_EQ(captured.use_count(), 1);
}

// ---- widgets on pooled nodes -----------------------------------------------------------------------------

class LentNodes : public SubWidgets {
public:
    /// A node fetched from the pool: at once, or once `pending` completes.
    async::Task<scene::SceneObject*> Fetch(async::CompletionSource<>* pending = nullptr) {
        // With a source the fetch stays suspended until the test completes it, which leaves time
        // to dispose the holder; without one it finishes in the same call.
        if (pending) co_await pending->GetTask();
        co_return &host.engine.GetScene().CreateObject("Item", &Node(""));
    }
    NodeReturn GiveBack() {
        // Stands in for the pool by noting the name. The node is not destroyed, so a second return
        // of it would add a second entry.
        return [this](scene::SceneObject& node) { givenBack.push_back(node.Name()); };
    }

    std::vector<std::string> givenBack;
};

TEST_F(LentNodes, AListItemHandsItsNodeBackWhenItIsDisposed) {
    // Tells two outcomes apart: no value while the coroutine is still waiting, and a null pointer
    // once it has ended without a widget.
    std::optional<ProbeLabel*> item;
    // Takes what it needs as parameters and captures nothing, because the closure is a temporary
    // that dies after this statement while the coroutine may still be suspended.
    [](LentNodes& self, ProbeView& holder, std::optional<ProbeLabel*>& out) -> async::Task<> {
        out = co_await UIWidgetHelper::AddPooledWidgetAsync<ProbeLabel>(holder, self.Fetch(), self.GiveBack());
    }(*this, *view, item)
                                                                                   .Forget();
    ASSERT_TRUE(item.has_value());
    ASSERT_NE(*item, nullptr);
    // The widget belongs to the holder passed in, so it would also go when the holder goes.
    EXPECT_EQ((*item)->Parent(), view);
    EXPECT_EQ((*item)->View()->UITransform()->Name(), "Item");
    EXPECT_THAT(givenBack, IsEmpty());
    (*item)->Dispose();
    EXPECT_THAT(givenBack, ElementsAre("Item")) << "once";
}

TEST_F(LentNodes, ANodeThatArrivesAfterItsHolderWentGoesBackAtOnce) {
    // A holder of its own, so that it can be disposed without taking the window along.
    auto& holder = host.Scene().AddChild<ProbeView>();
    async::CompletionSource<> pending;
    std::optional<ProbeLabel*> item;
    [](LentNodes& self, ProbeView& from, async::CompletionSource<>& wait,
       std::optional<ProbeLabel*>& out) -> async::Task<> {
        out = co_await UIWidgetHelper::AddPooledWidgetAsync<ProbeLabel>(from, self.Fetch(&wait), self.GiveBack());
    }(*this, holder, pending, item)
                                               .Forget();
    // Disposed while the fetch is waiting. When the node arrives there is nobody to own it, so the
    // result is null and the node must go straight back, or it would be lost to the pool.
    holder.Dispose();
    pending.SetResult();
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(*item, nullptr);
    EXPECT_THAT(givenBack, ElementsAre("Item"));
}

TEST_F(LentNodes, AWidgetThatLoadsItsOwnNodeHandsItBackWhenItGoes) {
    auto& loaded = host.Scene().AddChild<ProbeLabel>();
    auto& lost = host.Scene().AddChild<ProbeLabel>();
    async::CompletionSource<> pending;
    std::vector<bool> results;
    // Starts a load without waiting for it; results are added in the order the loads end, not the
    // order they begin.
    const auto load = [&](ProbeLabel& widget, async::CompletionSource<>* wait) {
        [](LentNodes& self, ProbeLabel& w, async::CompletionSource<>* p, std::vector<bool>& out) -> async::Task<> {
            out.push_back(co_await UIWidgetHelper::LoadOwnNodeAsync(w, self.Fetch(p), self.GiveBack()));
        }(*this, widget, wait, results)
                                                                                                        .Forget();
    };
    load(loaded, nullptr);
    load(lost, &pending);
    lost.Dispose();
    pending.SetResult();
    // The first load ended at once with true. The second ended after its widget was disposed and
    // reports false instead of touching the widget.
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_THAT(givenBack, ElementsAre("Item")) << "the one that arrived too late";
    EXPECT_EQ(loaded.View()->UITransform()->Name(), "Item");
    // A node that did arrive is returned at disposal, which makes the second entry.
    loaded.Dispose();
    EXPECT_THAT(givenBack, ElementsAre("Item", "Item"));
}

} // namespace
} // namespace ui
