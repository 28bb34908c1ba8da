// The UI of a 500-node window, each case beside a baseline of the same run:
//   a full layout rebuild (a list of 100 rows, each row a horizontal group of an image, a text and a
//   button with its label), against a plain loop that places as many rectangles in arrays (the floor of
//   the arithmetic); a hit test at a row's button, against a plain loop that tests the point against as
//   many screen rectangles from the top; the draw list of the window, against a plain copy of as many
//   rectangles; and an idle frame of the UI (nothing changed), against an empty loop over the groups.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineReporter.h"
#include "engine/camera/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kRows = 100;
constexpr int kNodes = kRows * 5;

benchmark::Counter PerNode() {
    return benchmark::Counter(kNodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

scene::SceneObject& Node(scene::Scene& scene, const std::string& name, scene::SceneObject* parent, uikit::Vec2 size) {
    auto rect = std::make_unique<uikit::RectTransform>();
    rect->SetSizeDelta(size);
    return scene.CreateObject(name, std::move(rect), parent);
}

// A screen canvas holding a window whose content lists kRows rows of five nodes.
struct Window {
    camera::Screen screen{{1080, 1920}};
    scene::Scene scene{"Bench"};
    uikit::UiSystem ui{scene, screen};
    scene::SceneObject* content = nullptr;

    Window() {
        scene::SceneObject& canvas = Node(scene, "Canvas", nullptr, {});
        canvas.AddComponent<uikit::Canvas>();
        content = &Node(scene, "Content", &canvas, {1000, 0});
        auto& list = content->AddComponent<uikit::VerticalLayoutGroup>();
        list.SetSpacing(4);
        list.SetFit(false, true);
        for (int i = 0; i < kRows; ++i) {
            scene::SceneObject& row = Node(scene, "Row_" + std::to_string(i), content, {1000, 16});
            row.AddComponent<uikit::Image>();
            row.AddComponent<uikit::HorizontalLayoutGroup>().SetSpacing(10);
            Node(scene, "E_Icon", &row, {16, 16}).AddComponent<uikit::Image>();
            Node(scene, "E_Name", &row, {600, 16}).AddComponent<uikit::Text>().SetText("Row " + std::to_string(i));
            scene::SceneObject& button = Node(scene, "E_Button", &row, {200, 16});
            button.AddComponent<uikit::Image>();
            button.AddComponent<uikit::Button>();
            Node(scene, "E_Text", &button, {180, 16}).AddComponent<uikit::Text>().SetText("<sprite name=T_钱> 250");
        }
        ui.Refresh();
    }
};

void FullLayoutRebuild(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        uikit::ForceRebuildLayoutImmediate(*window.content);
        benchmark::ClobberMemory();
    }
    state.counters["per_node"] = PerNode();
}
BENCHMARK(FullLayoutRebuild);

void BaselinePlacingRectangles(benchmark::State& state) {
    std::vector<float> x(kNodes), y(kNodes), w(kNodes, 100.0f), h(kNodes, 16.0f);
    for (auto _ : state) {
        float top = 0.0f;
        for (int row = 0; row < kRows; ++row) {
            float left = 0.0f;
            for (int child = 0; child < 5; ++child) {
                const auto i = static_cast<size_t>(row * 5 + child);
                x[i] = left + w[i] * 0.5f;
                y[i] = -(top + h[i] * 0.5f);
                left += w[i] + 10.0f;
            }
            top += 20.0f;
        }
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(y.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_node"] = PerNode();
}
BENCHMARK(BaselinePlacingRectangles);

void HitTest(benchmark::State& state) {
    Window window;
    // The button of a row in the middle of the list.
    uikit::Quad quad;
    (void)window.ui.ScreenQuadOf(*window.content->Find("Row_50/E_Button"), quad);
    const uikit::Vec2 point = (quad.corners[0] + quad.corners[2]) * 0.5f;
    for (auto _ : state)
        benchmark::DoNotOptimize(window.ui.HitTest(point));
    state.counters["per_node"] = PerNode();
}
BENCHMARK(HitTest);

void BaselineTestingRectangles(benchmark::State& state) {
    std::vector<uikit::Rect> rects;
    for (int i = 0; i < kNodes; ++i)
        rects.push_back({40.0f, 1900.0f - 4.0f * static_cast<float>(i), 200.0f, 16.0f});
    const uikit::Vec2 point{140.0f, 1900.0f - 4.0f * 250.0f + 8.0f};
    for (auto _ : state) {
        int hit = -1;
        for (int i = kNodes - 1; i >= 0 && hit < 0; --i)
            if (rects[static_cast<size_t>(i)].Contains(point)) hit = i;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["per_node"] = PerNode();
}
BENCHMARK(BaselineTestingRectangles);

void DrawList(benchmark::State& state) {
    Window window;
    for (auto _ : state)
        benchmark::DoNotOptimize(window.ui.BuildDrawList().items.data());
    state.counters["per_node"] = PerNode();
}
BENCHMARK(DrawList);

void BaselineCopyingRectangles(benchmark::State& state) {
    std::vector<uikit::Rect> rects(kNodes, uikit::Rect{1, 2, 3, 4});
    std::vector<uikit::Rect> out;
    for (auto _ : state) {
        out.clear();
        out.insert(out.end(), rects.begin(), rects.end());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["per_node"] = PerNode();
}
BENCHMARK(BaselineCopyingRectangles);

void IdleUiFrame(benchmark::State& state) {
    Window window;
    for (auto _ : state)
        window.ui.Update(1.0f / 60.0f);
    state.counters["per_node"] = PerNode();
}
BENCHMARK(IdleUiFrame);

void BaselineVisitingGroups(benchmark::State& state) {
    std::vector<std::unique_ptr<int>> groups;
    for (int i = 0; i <= kRows; ++i)
        groups.push_back(std::make_unique<int>(i));
    for (auto _ : state) {
        int sum = 0;
        for (const auto& group : groups)
            sum += *group;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_node"] = PerNode();
}
BENCHMARK(BaselineVisitingGroups);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithGoals(argc, argv,
                               {bench::Microseconds("FullLayoutRebuild", bench::AtMost(200)),
                                bench::TimeOver("FullLayoutRebuild", "BaselinePlacingRectangles", bench::AtMost(150)),
                                bench::TimeOver("HitTest", "BaselineTestingRectangles", bench::AtMost(200)),
                                bench::TimeOver("DrawList", "BaselineCopyingRectangles", bench::AtMost(2000)),
                                bench::TimeOver("IdleUiFrame", "BaselineVisitingGroups", bench::AtMost(400))});
}
