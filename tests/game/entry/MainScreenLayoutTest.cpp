// The main screen tested whole: each world at a new game, with two lines and fully built, with everything the
// main window can show at once switched on and the seats on (MainScreenStates.h). Every tappable widget and
// world-space panel on the screen takes a tap at its centre itself, no text runs past its plate or is set too
// small to read, and no tutorial finger covers another widget or another finger.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectConversions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/entry/MainScreenStates.h"
#include "tests/support/GameBoot.h"
#include "tests/support/ScreenProbes.h"

namespace entry {
namespace {

using testsupport::WorldStage;

constexpr int64_t kFrameMs = 50;
// The smallest text a player reads on a phone, in pixels of the 1080 x 1920 screen.
constexpr float kLeastTextPixels = 24.0f;

struct Stage {
    int32_t world;
    WorldStage stage;
    const char* name;
};
constexpr Stage kStages[] = {
    {1, WorldStage::NewGame, "world 1 at a new game"},
    {1, WorldStage::TwoLines, "world 1 with two lines"},
    {1, WorldStage::Built, "world 1 built"},
    {2, WorldStage::NewGame, "world 2 at a new game"},
    {2, WorldStage::TwoLines, "world 2 with two lines"},
    {2, WorldStage::Built, "world 2 built"},
    {3, WorldStage::NewGame, "world 3 at a new game"},
    {3, WorldStage::TwoLines, "world 3 with two lines"},
    {3, WorldStage::Built, "world 3 built"},
};

/// A box on the screen, in pixels from its bottom left.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;

    [[nodiscard]] bool Meets(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    [[nodiscard]] input::ScreenPoint Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// What a stage shows: its controls, its texts and its fingers, each with its box on the screen.
class ShownScreen {
public:
    explicit ShownScreen(engine::Engine& engine) : engine_(engine) {
        engine.Ui().Refresh();
        const uikit::Vec2 size = engine.Ui().ScreenSize();
        screen_ = {0, 0, size.x, size.y};
        scene::Scene& scene = engine.GetScene();
        for (size_t i = 0; i < scene.RootCount(); ++i)
            Collect(scene.Root(i));
    }

    /// A tap at the centre of every control lands on that control.
    void ExpectEveryTapLandsOnItsControl(const char* stage) {
        for (const Shown& control : controls_) {
            const input::ScreenPoint centre = control.box.Centre();
            const bool onScreen = Inside(centre);
            if (!onScreen && control.inWorld) continue; // the drag brings it in
            EXPECT_TRUE(onScreen) << stage << ": " << Path(*control.node) << " stands off the screen";
            if (!onScreen) continue;
            const uikit::UiSystem::Hit hit = engine_.Ui().HitTest({centre.x, centre.y});
            EXPECT_EQ(hit.clickTarget, control.node)
                << stage << ": a tap on " << Path(*control.node) << " at (" << centre.x << ", " << centre.y
                << ") lands on " << (hit.graphic ? Path(hit.graphic->Owner()) : std::string("nothing"));
        }
    }

    /// Every text on the screen fits its plate at a size a player reads.
    void ExpectEveryTextFitsAndReads(const char* stage) const {
        for (const Shown& shown : texts_) {
            if (!Inside(shown.box.Centre())) continue;
            const auto& text = *shown.node->GetComponent<uikit::Text>();
            EXPECT_FALSE(text.Layout().overflows)
                << stage << ": \"" << text.GetText() << "\" runs past its plate " << Path(*shown.node);
            const float pixels = FontPixels(*shown.node, text.Layout().fontSize);
            EXPECT_GE(pixels, kLeastTextPixels) << stage << ": \"" << text.GetText() << "\" of " << Path(*shown.node)
                                                << " is set in " << pixels << " pixels";
        }
    }

    /// No finger covers a control or a text of another widget, or another finger.
    void ExpectNoFingerCoversAnotherWidget(const char* stage) const {
        for (size_t i = 0; i < fingers_.size(); ++i) {
            const Shown& finger = fingers_[i];
            for (const std::vector<Shown>* others : {&controls_, &texts_})
                for (const Shown& other : *others)
                    EXPECT_FALSE(finger.box.Meets(other.box) && Holder(*other.node) != Holder(*finger.node))
                        << stage << ": the finger of " << Path(*Holder(*finger.node)) << " covers "
                        << Path(*other.node);
            for (size_t j = i + 1; j < fingers_.size(); ++j)
                EXPECT_FALSE(finger.box.Meets(fingers_[j].box))
                    << stage << ": the fingers of " << Path(*Holder(*finger.node)) << " and "
                    << Path(*Holder(*fingers_[j].node)) << " stand on one another";
        }
    }

private:
    struct Shown {
        const scene::SceneObject* node;
        Box box;
        bool inWorld;
    };

    void Collect(const scene::SceneObject& node) {
        if (!node.ActiveSelf()) return;
        if (node.Name() == "GuideUI") {
            Box box;
            if (BoxOf(node, box)) fingers_.push_back({&node, box, false});
            return;
        }
        const uikit::Selectable* control = node.GetComponent<uikit::Button>();
        if (!control) control = node.GetComponent<uikit::Toggle>();
        // A control whose picture lets touches through is no place to tap: a normal gift's bubble.
        if (control && (!control->TargetGraphic() || !control->TargetGraphic()->RaycastTarget())) control = nullptr;
        // A note's button rides its belt: where it stands is the moment's, not the layout's.
        if (control && node.Name() != "E_ItemBtn") Add(node, controls_);
        if (const auto* text = node.GetComponent<uikit::Text>(); text && text->Enabled() && !text->GetText().empty())
            Add(node, texts_);
        for (size_t i = 0; i < node.ChildCount(); ++i)
            Collect(node.Child(i));
    }

    void Add(const scene::SceneObject& node, std::vector<Shown>& into) {
        uikit::Quad quad;
        if (!engine_.Ui().ScreenQuadOf(node, quad)) return;
        const auto* rect = node.GetTransformAs<uikit::RectTransform>();
        into.push_back({&node, BoxOfQuad(quad), uikit::CameraFor(*rect) != nullptr});
    }

    [[nodiscard]] bool BoxOf(const scene::SceneObject& finger, Box& box) const {
        bool any = false;
        for (size_t i = 0; i < finger.ChildCount(); ++i) {
            uikit::Quad quad;
            if (!engine_.Ui().ScreenQuadOf(finger.Child(i), quad)) continue;
            const Box part = BoxOfQuad(quad);
            box = any ? Box{std::min(box.left, part.left), std::min(box.bottom, part.bottom),
                            std::max(box.right, part.right), std::max(box.top, part.top)}
                      : part;
            any = true;
        }
        return any;
    }

    [[nodiscard]] static Box BoxOfQuad(const uikit::Quad& quad) {
        const uikit::Rect bounds = quad.Bounds();
        return {bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height};
    }

    [[nodiscard]] bool Inside(input::ScreenPoint point) const {
        return point.x >= screen_.left && point.x <= screen_.right && point.y >= screen_.bottom &&
               point.y <= screen_.top;
    }

    /// How high a text set in `fontSize` of its own units stands on the screen.
    [[nodiscard]] static float FontPixels(const scene::SceneObject& node, float fontSize) {
        const auto& rect = *node.GetTransformAs<uikit::RectTransform>();
        const camera::Camera* camera = uikit::CameraFor(rect);
        const uikit::Vec2 foot = uikit::WorldToScreenPoint(camera, rect.TransformPoint({0, 0, 0}));
        const uikit::Vec2 head = uikit::WorldToScreenPoint(camera, rect.TransformPoint({0, fontSize, 0}));
        return std::hypot(head.x - foot.x, head.y - foot.y);
    }

    /// The widget a node belongs to: its nearest ES_ node.
    [[nodiscard]] static const scene::SceneObject* Holder(const scene::SceneObject& node) {
        for (const scene::SceneObject* at = &node; at; at = at->Parent())
            if (std::string_view(at->Name()).starts_with("ES_")) return at;
        return nullptr;
    }

    [[nodiscard]] static std::string Path(const scene::SceneObject& node) { return node.PathInScene(); }

    engine::Engine& engine_;
    Box screen_;
    std::vector<Shown> controls_;
    std::vector<Shown> texts_;
    std::vector<Shown> fingers_;
};

TEST(MainScreenLayout, EveryTapLandsOnItsWidgetAndEveryTextReadsInEveryWorldAndStage) {
    for (const Stage& stage : kStages) {
        testsupport::GameSandbox sandbox("main-layout");
        testsupport::GameBoot boot(sandbox);
        boot.Frames(40, kFrameMs);
        ASSERT_TRUE(boot.Launcher().StartedUp()) << stage.name;
        testsupport::MainScreenStates states(testsupport::GameBoot::Scene(),
                                             [&](int frames) { boot.Frames(frames, kFrameMs); });
        states.Reach(stage.world, stage.stage);
        ShownScreen shown(boot.Engine());
        shown.ExpectEveryTapLandsOnItsControl(stage.name);
        shown.ExpectEveryTextFitsAndReads(stage.name);
        shown.ExpectNoFingerCoversAnotherWidget(stage.name);
    }
}

} // namespace
} // namespace entry
