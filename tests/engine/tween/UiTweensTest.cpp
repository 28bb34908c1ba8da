/*
 * Checks the tweens that drive UI components: alpha, image fill, scroll position and a counting
 * text. Each test starts tweens on the fixture's own Tweens and steps time by hand through Frame,
 * so the expected values follow from the seconds passed. One test runs a table of properties
 * through getter, setter and tween; the other watches a text as it counts.
 */
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tween::Ease;

class UiTweens : public ui_test::UiFixture {
protected:
    tween::Tweens tweens;
    scene::SceneObject& canvas = ScreenCanvas("Canvas");

    // Tweens run before the UI update, so the UI pass of a frame already sees the values they
    // wrote in it.
    void Frame(float seconds) {
        tweens.Update(seconds, seconds);
        ui.Update(seconds);
    }
};

TEST_F(UiTweens, EachReadyPropertyReadsWritesAndTweensItsValue) {
    auto& image = Node("E_Progress", &canvas, ui_test::At({}, {400, 40})).AddComponent<uikit::Image>();
    auto& group = canvas.AddComponent<uikit::CanvasGroup>();
    // A reward track: 400 wide over a strip of 2000, and a list 600 high over rows 2000 high.
    scene::SceneObject& view = Node("E_ScrollView", &canvas, ui_test::At({}, {400, 600}));
    scene::SceneObject& content = Node("Content", &view, {{0, 1}, {0, 1}, {2000, 2000}, {}, {0, 1}});
    auto& scroll = view.AddComponent<uikit::ScrollRect>();
    scroll.SetContent(&RectOf(content));
    ui.Refresh();
    struct Case {
        const char* name;
        scene::Component& component;
        const tween::FloatProperty& property;
        std::function<tween::Tween(float end)> play;
        float start;
        float end;
    };
    const Case cases[] = {
        {"graphic alpha", image, tween::kGraphicAlpha, [&](float end) { return tween::Fade(tweens, image, end, 0.5f); },
         1.0f, 0.2f},
        {"canvas group alpha", group, tween::kCanvasGroupAlpha,
         [&](float end) { return tween::Fade(tweens, group, end, 0.5f); }, 1.0f, 0.0f},
        {"fill amount", image, tween::kFillAmount,
         [&](float end) { return tween::FillAmount(tweens, image, end, 0.5f); }, 1.0f, 0.35f},
        {"vertical position", scroll, tween::kVerticalNormalizedPosition,
         [&](float end) { return tween::VerticalNormalizedPosition(tweens, scroll, end, 0.5f); }, 1.0f, 0.0f},
        {"horizontal position", scroll, tween::kHorizontalNormalizedPosition,
         [&](float end) { return tween::HorizontalNormalizedPosition(tweens, scroll, end, 0.5f); }, 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.property.get(c.component), c.start, 1e-4f) << c.name;
        c.property.set(c.component, 0.75f);
        EXPECT_NEAR(c.property.get(c.component), 0.75f, 1e-4f) << c.name;
        // The tween is given just an end value and begins from what the property holds, so the
        // start value goes back first.
        c.property.set(c.component, c.start);
        c.play(c.end).SetEase(Ease::Linear);
        // A frame of no length lets the tween begin, then two of 0.25 s make up its 0.5 s. Linear
        // easing puts half way at the mean: 1 to 0.2 gives 0.6.
        Frame(0.0f);
        Frame(0.25f);
        EXPECT_NEAR(c.property.get(c.component), (c.start + c.end) / 2, 1e-3f) << c.name << " half way";
        Frame(0.25f);
        EXPECT_NEAR(c.property.get(c.component), c.end, 1e-4f) << c.name;
    }
    // The last two rows leave this scroll rect at 0 vertically and 0.5 horizontally. Hidden are
    // 2000 - 400 = 1600 across and 2000 - 600 = 1400 down.
    EXPECT_NEAR(RectOf(content).AnchoredPosition().x, -800.0f, 0.01f) << "half the hidden 1600 to the left";
    EXPECT_NEAR(RectOf(content).AnchoredPosition().y, 1400.0f, 0.01f) << "the bottom end";
}

TEST_F(UiTweens, ACounterShowsEachWholeNumberOnceWithItsSeparators) {
    auto& text = Node("E_Countdown", &canvas, ui_test::At({}, {200, 60})).AddComponent<uikit::Text>();
    // The interstitial tip of 3500 ms: 3 down to 0 over 3.5 s, linear, each whole second shown once and
    // taken at the nearest whole number (3 - 3 t / 3.5 is 2.5 at 0.58 s and 0.5 at 2.92 s).
    tween::Counter(tweens, text, 3, 0, 3.5f).SetEase(Ease::Linear);
    std::vector<std::string> shown;
    int changes = 0;
    std::string last;
    // Frame 0 takes no time and each later one 0.01 s, so frame n stands at n / 100 s and frame
    // 350 at the end.
    for (int frame = 0; frame <= 350; ++frame) {
        Frame(frame == 0 ? 0.0f : 0.01f);
        if (text.GetText() != last) {
            last = text.GetText();
            ++changes;
        }
        // Samples around the switches: 0.5 s is 2.57, shown as 3, and 0.7 s is 2.4, shown as 2;
        // 2.9 s is 0.51, still 1, and 3.0 s is 0.43, already 0.
        if (frame == 50 || frame == 70 || frame == 200 || frame == 290 || frame == 300 || frame == 350)
            shown.push_back(text.GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "1", "0", "0"}));
    EXPECT_EQ(changes, 4) << "3, 2, 1, 0";

    struct Case {
        int64_t value;
        bool thousands;
        const char* text;
    };
    // Separators split groups of three digits counted from the right. The sign is no digit, so
    // -100 gets none.
    const Case cases[] = {
        {0, true, "0"},          {999, true, "999"},          {1000, true, "1,000"}, {1234567, true, "1,234,567"},
        {-1234, true, "-1,234"}, {1234567, false, "1234567"}, {-100, true, "-100"}};
    for (const Case& c : cases)
        EXPECT_EQ(tween::WholeNumberText(c.value, c.thousands), c.text) << c.value;
    tween::Counter(tweens, text, 0, 12500, 1.0f).SetEase(Ease::Linear);
    Frame(0.0f);
    Frame(1.0f);
    EXPECT_EQ(text.GetText(), "12,500");
}

} // namespace
