/*
 * Shows the shipped loading window and checks that its bar grows with engine time, restarts at
 * each show and puts a picture on screen. The fixture counts presenter calls, shows the window
 * once and keeps pointers to the window and its progress image. Tests advance time with Run and
 * compare the window's own fillAmount with what the image shows.
 */
#include "game/ui/framework/windows/UILoading.h"

#include <gtest/gtest.h>

#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/TestPaths.h"

namespace ui {
namespace {

// The shipped loading window, shown by the window manager on a headless engine.
class LoadingWindow : public ::testing::Test {
protected:
    LoadingWindow() {
        // Set before the first Show(), so that show is counted and tests begin with presented at
        // 1.
        host.engine.SetPresenter([this] { ++presented; });
        Show();
        window = UIComponentSystem::GetWindow<UILoading>(windows);
        bar = window->GetComponent<UILoadingViewComponent>()->E_Progress();
    }

    void Show() { static_cast<void>(UIComponentSystem::ShowWindow(windows, UIWindowId::UILoading)); }
    /// Seconds of engine time in frames of 20 ms.
    void Run(float seconds) { host.Frames(static_cast<int>(seconds * 50.0f + 0.5f), 20); }

    testsupport::PresentationHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    // Must stay below host, whose method initialises it.
    UIComponent& windows = host.AddWindowManager();
    int presented = 0;
    UILoading* window = nullptr;
    uikit::Image* bar = nullptr;
};

TEST_F(LoadingWindow, ItsViewBindsEveryImageOfTheLayout) {
    auto* view = window->GetComponent<UILoadingViewComponent>();
    EXPECT_EQ(view->UITransform(), UIComponentSystem::GetWindow(windows, UIWindowId::UILoading)->UITransform());
    for (uikit::Image* image : {view->E_RedBg(), view->E_RedBg_1(), view->E_Light(), view->E_Icon(), view->E_Progress(),
                                view->E_WhiteLight()})
        EXPECT_NE(image, nullptr);
    EXPECT_TRUE(host.Log().errors.empty());
    EXPECT_EQ(UIComponentSystem::GetWindow(windows, UIWindowId::UILoading)->WindowType, UIWindowType::Normal);
}

TEST_F(LoadingWindow, TheBarFillsAtPointFourOfItsLengthASecondOfEngineTime) {
    struct Case {
        float seconds; // since the show
        float fillAmount;
        float shown;
    };
    // At 0.4 a second the bar is full after 2.5 s. After 10 s fillAmount has run on to 4.0 while
    // the image stops at 1.0.
    const Case cases[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.4f, 0.4f}, {2.5f, 1.0f, 1.0f}, {10.0f, 4.0f, 1.0f}};
    float elapsed = 0.0f;
    for (const Case& c : cases) {
        Run(c.seconds - elapsed);
        elapsed = c.seconds;
        EXPECT_NEAR(window->fillAmount, c.fillAmount, 1e-4f) << c.seconds << " s";
        EXPECT_NEAR(bar->FillAmount(), c.shown, 1e-4f) << c.seconds << " s";
    }
}

TEST_F(LoadingWindow, EachShowStartsTheBarFromEmptyAndPutsThePictureOnScreen) {
    EXPECT_EQ(presented, 1);
    Run(1.0f);
    UIComponentSystem::HideWindow(windows, UIWindowId::UILoading);
    Run(1.0f);
    EXPECT_NEAR(window->fillAmount, 0.4f, 1e-4f) << "hidden, the bar stands still";
    Show();
    // No frame is run after Show(), so the reset has to happen within the show itself.
    EXPECT_EQ(window->fillAmount, 0.0f);
    EXPECT_EQ(bar->FillAmount(), 0.0f) << "the picture put on screen shows it empty";
    EXPECT_EQ(presented, 2);
}

TEST_F(LoadingWindow, AFrameWithoutEngineTimeLeavesTheBarWhereItIs) {
    Run(1.0f);
    // Frames still run at scale zero but bring no engine time, so the bar keeps its 0.4.
    host.engine.SetTimeScale(0.0f);
    Run(1.0f);
    EXPECT_NEAR(window->fillAmount, 0.4f, 1e-4f);
}

} // namespace
} // namespace ui
