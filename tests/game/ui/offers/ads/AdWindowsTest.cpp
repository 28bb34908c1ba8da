/*
 * Runs the three ad-flow windows, the countdown tip, the not-ready tip and the rest break, against
 * the real ads model and a local ad service whose loads can be scripted to fail. `AdFlow` builds
 * that world and gives the tests their verbs: show or hide through the model's window port, run
 * time, tap, and read nodes, gems, sounds and the loop's timer. The timing tests stop one frame
 * short of a deadline and then step just past it, which pins the moment to a frame or two. The
 * last fixture draws the same windows and probes the colours of their pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LocalAdMediationService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/WindowPort.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/DeviceViewComponent.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/offers/Registration.h"
#include "game/ui/offers/ads/UIAdInterstitialTip.h"
#include "game/ui/offers/ads/UIAdNotReady.h"
#include "game/ui/offers/ads/UIRest.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WidgetHost.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

using economy::WindowType;

// The classes of the offer windows, handed to the widget host so that it can open them.
framework::ClassList OfferWindows() {
    framework::ClassList classes;
    RegisterOfferWindowClasses(classes);
    return classes;
}

/// What the interstitial is like when a break ends.
enum class Interstitial { ReadyAndOn, NotReady, Removed };

// The shipped ad-flow windows over a new game with its ads model: the ad bundle on the local ad service (the
// interstitial loaded unless told otherwise), the interstitial feature on, the currency bar shown (where the
// flying gems land) and a view of the current world, whose money sound is counted by its haptic pulse. The frames
// are 10 ms, so that times read as they are written.
class AdFlow {
public:
    static constexpr int64_t kFrameMs = 10;

    explicit AdFlow(Interstitial interstitial = Interstitial::ReadyAndOn, bool rewardedLoads = true) {
        // The failures are scripted before the ads component is added and before any frame runs,
        // so they are in place when loading begins.
        for (int i = 0; i < 30; ++i) {
            if (interstitial == Interstitial::NotReady)
                bundle.ads->ScriptLoad(platform::AdFormat::Interstitial, platform::LocalLoadOutcome::Fails);
            if (!rewardedLoads) bundle.ads->ScriptLoad(platform::AdFormat::Rewarded, platform::LocalLoadOutcome::Fails);
        }
        ad = &host.Scene().AddOrGetComponent<offers::AdComponent>();
        static_cast<void>(offers::AdViewComponentSystem::AddStep(host.Scene()));
        // Fetched after the view step above has run on the scene.
        interstitials = ad->GetComponent<offers::AdInterstitialViewComponent>();
        offers::AdComponentSystem::GetAdInterstitial(*ad)->GetComponent<economy::WrapFeatureComponent>()->active = true;
        host.Scene().AddOrGetComponent<presentation::VibrationViewComponent>();
        // The world views' classes are not in this host, so the view gets its sound player by hand.
        auto& view = CurrentWorld().AddComponent<presentation::WorldView>();
        // The component and the view's reference to it are separate, so both are set.
        view.audioPlayerViewComponent = view.AddComponent<presentation::AudioPlayerViewComponent>();
        offers::ADSdkWrapper::OnInterstitialShownEvent([this] { ++interstitialsShown; });
        host.Show(UIWindowId::UICurrencyBar);
        Run(1000); // the ads load
        // Done after the loading second, so this state has the removal owned and not a failed
        // load, which is the `NotReady` state.
        if (interstitial == Interstitial::Removed) offers::AdComponentSystem::RemoveInterstitialAd(*ad);
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 0});
    }
    // The callback captures `this` and is held outside this object, so it must be cleared before
    // the object goes. For the same reason the class cannot be copied.
    ~AdFlow() { offers::ADSdkWrapper::OnInterstitialShownEvent(nullptr); }
    AdFlow(const AdFlow&) = delete;
    AdFlow& operator=(const AdFlow&) = delete;

    [[nodiscard]] production::World& CurrentWorld() const {
        return *production::WorldSystem::GetCurrentWorld(host.Scene());
    }
    // Whole frames only: 1750 ms is 175 frames, and a remainder below 10 ms is dropped.
    void Run(int64_t ms) { host.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }
    /// The model's window requests, as the ad road and the interstitial view component make them.
    void Show(WindowType type) { economy::Windows::Get().ShowWindow(type, nullptr).Forget(); }
    void Hide(WindowType type) { economy::Windows::Get().HideWindow(type); }
    [[nodiscard]] bool IsOpen(WindowType type) const { return economy::Windows::Get().IsWindowOpen(type); }

    // The window must have been shown at least once, as neither lookup is checked for null. A
    // window that has been hidden again can still be read, and several tests do so.
    [[nodiscard]] scene::SceneObject& Node(UIWindowId id, std::string_view path) const {
        return *UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(*host.windows, id)->UITransform(), path);
    }
    // 1 is a full bar and 0 an empty one.
    [[nodiscard]] float Fill() const {
        return Node(UIWindowId::UIAdInterstitialTip, "E_AdInterstitialTip/E_Progress")
            .GetComponent<uikit::Image>()
            ->FillAmount();
    }
    [[nodiscard]] std::string Countdown() const {
        return Node(UIWindowId::UIAdInterstitialTip, "E_AdInterstitialTip/E_Countdown")
            .GetComponent<uikit::Text>()
            ->GetText();
    }
    [[nodiscard]] UIRest* Rest() const { return UIComponentSystem::GetWindow<UIRest>(*host.windows); }
    // Taps the middle of a node of the rest window at its place on the screen, so a hidden button
    // does not react.
    void Tap(std::string_view path) {
        testsupport::TapAt(host.engine,
                           testsupport::ScreenPointIn(host.engine, Node(UIWindowId::UIRest, path), 0.5f, 0.5f));
    }
    [[nodiscard]] offers::AdInterstitialLoopComponent& Loop() const {
        return *offers::AdInterstitialComponentSystem::GetAdInterstitialLoop(
            *offers::AdComponentSystem::GetAdInterstitial(*ad));
    }
    // Counts the switched-on icons in the layer. Switched-off ones are skipped, so icons that are
    // not flying do not add to the number.
    [[nodiscard]] size_t GemsInTheAir() const {
        size_t icons = 0;
        const scene::SceneObject& layer = *host.windows->OtherRoot.Get();
        for (size_t i = 0; i < layer.ChildCount(); ++i)
            if (layer.Child(i).Name() == "UIFlyGem" && layer.Child(i).ActiveSelf()) ++icons;
        return icons;
    }
    // A running total, so tests take it before an action and compare the difference.
    [[nodiscard]] int64_t MoneySounds() { return host.engine.Device().GetHaptics().PulseCount(); }
    [[nodiscard]] static int32_t Gems() { return economy::NumericHelper::GetGem(); }
    [[nodiscard]] static framework::TimeScaleComponent& Clock() { return *framework::TimeScaleComponent::Instance; }

    // The order of these members matters: `bundle` keeps its preferences in `folder`, so the
    // folder is made first and removed after it.
    testsupport::WidgetHost host{MS_TEST_PATH(MS_STUDIO_CONTENT), {}, OfferWindows()};
    testsupport::TempFolder folder{"ad-windows"};
    testsupport::AdBundleRig bundle{testsupport::AdBundleRig::TestSettings(), folder.Path() / "prefs.txt"};
    // Neither pointer owns its component. Both are set in the constructor and belong to the scene
    // of `host`.
    offers::AdComponent* ad = nullptr;
    offers::AdInterstitialViewComponent* interstitials = nullptr;
    int interstitialsShown = 0;
};

class AdWindows : public ::testing::Test {
protected:
    AdFlow flow;
};

// The countdown tip

TEST_F(AdWindows, TheTipCountsWholeSecondsDownAndHidesAfterItsDurationOfUnpausedTime) {
    // Every time below is worked out from this duration, so a changed setting stops the test here
    // with a clear reason.
    ASSERT_EQ(flow.interstitials->uiTipDuration, 3500);
    struct Case {
        const char* what;
        int64_t pauseMs;
        int64_t hiddenAtMs;
    };
    // A pause pushes the hiding back by its own length: 3500 + 1000 = 4500 ms of frames.
    const Case cases[] = {{"running", 0, 3500}, {"paused for a second in between", 1000, 4500}};
    for (const Case& c : cases) {
        flow.Show(WindowType::UIAdInterstitialTip);
        flow.Run(AdFlow::kFrameMs);
        // The text drops the fraction. After one frame 3.49 s are left and it says 3, and at half
        // time 1.75 s are left and it says 1.
        EXPECT_EQ(flow.Countdown(), "3") << c.what;
        EXPECT_NEAR(flow.Fill(), 1.0f, 0.01f) << c.what;
        // Together with the first frame this makes 1750 ms, half of the duration.
        flow.Run(1750 - AdFlow::kFrameMs);
        EXPECT_NEAR(flow.Fill(), 0.5f, 0.01f) << c.what;
        EXPECT_EQ(flow.Countdown(), "1") << c.what;
        if (c.pauseMs) {
            framework::TimeScaleComponentSystem::Pause(AdFlow::Clock());
            flow.Run(c.pauseMs);
            EXPECT_NEAR(flow.Fill(), 0.5f, 0.01f) << c.what << ": the bar holds with the clock";
            framework::TimeScaleComponentSystem::Restart(AdFlow::Clock());
        }
        // Stops one frame before the hiding. Both rows run 1740 ms here: 3500 - 1750 - 0 - 10, and
        // 4500 - 1750 - 1000 - 10.
        flow.Run(c.hiddenAtMs - 1750 - c.pauseMs - AdFlow::kFrameMs);
        EXPECT_TRUE(flow.IsOpen(WindowType::UIAdInterstitialTip)) << c.what;
        EXPECT_EQ(flow.Countdown(), "0") << c.what;
        // The first of these frames reaches the deadline and the second is slack.
        flow.Run(2 * AdFlow::kFrameMs);
        EXPECT_FALSE(flow.IsOpen(WindowType::UIAdInterstitialTip)) << c.what;
        // Read from the hidden window, whose bar must have run out completely.
        EXPECT_FLOAT_EQ(flow.Fill(), 0.0f) << c.what;
    }
    EXPECT_THAT(flow.host.Errors(), ::testing::IsEmpty());
}

TEST_F(AdWindows, ATipHiddenEarlyAndShownAgainLivesItsFullDuration) {
    // On one time line: shown at 0, hidden at 1000, shown again at 2000 ms. The check at 4000 lies
    // past the first showing's end at 3500, yet 1.5 s of the second are left. It is still open at
    // 5490 and gone at 5510.
    flow.Show(WindowType::UIAdInterstitialTip);
    flow.Run(1000);
    flow.Hide(WindowType::UIAdInterstitialTip);
    flow.Run(1000);
    flow.Show(WindowType::UIAdInterstitialTip);
    flow.Run(2000);
    EXPECT_TRUE(flow.IsOpen(WindowType::UIAdInterstitialTip)) << "the first showing's wait ended at 3.5 s";
    EXPECT_EQ(flow.Countdown(), "1");
    flow.Run(1490);
    EXPECT_TRUE(flow.IsOpen(WindowType::UIAdInterstitialTip));
    flow.Run(20);
    EXPECT_FALSE(flow.IsOpen(WindowType::UIAdInterstitialTip)) << "hidden at 5.5 s";
}

// The ad-not-ready tip

TEST(NotReadyTip, HidesTwoSecondsAfterItAppearedWhateverTheRequestsMeanwhile) {
    // No rewarded ad loads in this flow, so each request ends in the not-ready tip and the reward
    // callback must not run.
    AdFlow flow(Interstitial::ReadyAndOn, false);
    int rewards = 0;
    const auto tapAnAdButton = [&] {
        static_cast<void>(offers::AdViewComponentSystem::ShowRewarded(
            *flow.ad->GetComponent<offers::AdViewComponent>(), "GetGemReward", [&] { ++rewards; }, {}, true, false));
    };
    tapAnAdButton();
    flow.Run(1000);
    // This request comes 1000 ms into the first showing and must not extend it: the tip is still
    // there at 1990 ms and gone at 2010.
    tapAnAdButton();
    flow.Run(990);
    EXPECT_TRUE(flow.IsOpen(WindowType::UIAdNotReady));
    flow.Run(20);
    EXPECT_FALSE(flow.IsOpen(WindowType::UIAdNotReady)) << "at 2000 ms of the first tap";

    tapAnAdButton();
    flow.Run(1990);
    EXPECT_TRUE(flow.IsOpen(WindowType::UIAdNotReady)) << "the next tap shows it for another 2000 ms";
    flow.Run(20);
    EXPECT_FALSE(flow.IsOpen(WindowType::UIAdNotReady));
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdWindows, APausedGameHoldsTheNotReadyTip) {
    flow.Show(WindowType::UIAdNotReady);
    // No frame runs between showing and pausing, so the full two seconds are still to come. The
    // 3000 ms of pause would outlast them if the wait ignored the clock.
    framework::TimeScaleComponentSystem::Pause(AdFlow::Clock());
    flow.Run(3000);
    EXPECT_TRUE(flow.IsOpen(WindowType::UIAdNotReady));
    framework::TimeScaleComponentSystem::Restart(AdFlow::Clock());
    flow.Run(1990);
    EXPECT_TRUE(flow.IsOpen(WindowType::UIAdNotReady));
    flow.Run(20);
    EXPECT_FALSE(flow.IsOpen(WindowType::UIAdNotReady));
}

TEST_F(AdWindows, TheNotReadyTipTellsThePlayerNoAdIsReady) {
    flow.Show(WindowType::UIAdNotReady);
    flow.Run(AdFlow::kFrameMs);
    EXPECT_EQ(flow.Node(UIWindowId::UIAdNotReady, "Bg/E_TextBg/E_TipText").GetComponent<uikit::Text>()->GetText(),
              "No ad is ready right now. Please try again later.");
}

// The break and its deferral, as the interstitial view component paces them

TEST_F(AdWindows, ACountedWindowCutsTheTipShortAndTheBreakOpensWhenItHides) {
    // Publishing the event starts the break at its tip directly, without waiting for the loop to
    // come round.
    framework::EntityEventSystem::Instance()->Publish(flow.host.Scene(), offers::AdInterstitialShowEvent{});
    flow.Run(AdFlow::kFrameMs);
    ASSERT_TRUE(flow.IsOpen(WindowType::UIAdInterstitialTip));
    flow.Run(1000);
    // The next check follows with no frame in between, so the tip has to be hidden within this
    // call.
    flow.Show(WindowType::UIAdNotReady);
    EXPECT_FALSE(flow.IsOpen(WindowType::UIAdInterstitialTip)) << "hidden at once";
    // The not-ready tip lives 2000 ms. The break must still be closed at 1990 and open at 2010, in
    // the same step that hides the tip.
    flow.Run(1990);
    EXPECT_FALSE(flow.IsOpen(WindowType::UIRest));
    flow.Run(20);
    EXPECT_FALSE(flow.IsOpen(WindowType::UIAdNotReady));
    EXPECT_TRUE(flow.IsOpen(WindowType::UIRest)) << "when the not-ready tip hides";
    EXPECT_FALSE(flow.IsOpen(WindowType::UIAdInterstitialTip)) << "no second tip";
    // By now about 6 s have passed since the event, well beyond the 3.5 s of the tip that was cut
    // short. The break has used about 3 s of its own 5 s countdown, so it must still be open.
    flow.Run(3000);
    EXPECT_TRUE(flow.IsOpen(WindowType::UIRest)) << "the first tip's wait hides nothing of the break";
}

TEST_F(AdWindows, InterstitialsRemovedWhileABreakIsDueOpenNoBreak) {
    framework::EntityEventSystem::Instance()->Publish(flow.host.Scene(), offers::AdInterstitialShowEvent{});
    flow.Run(1000);
    flow.Show(WindowType::UIAdNotReady);
    // The removal arrives while the break waits for the not-ready tip to hide, so the condition
    // has to be checked again when the break falls due.
    offers::AdComponentSystem::RemoveInterstitialAd(*flow.ad);
    // Longer than the not-ready tip's 2 s and the countdown tip's 3.5 s, so neither wait is left
    // to open anything later.
    flow.Run(5000);
    EXPECT_FALSE(flow.IsOpen(WindowType::UIRest));
    EXPECT_FALSE(flow.IsOpen(WindowType::UIAdInterstitialTip));
}

// The rest break's ways out

TEST(RestBreak, EveryWayOutPaysOnceAndRestartsTheLoop) {
    // The three ways a break can end: the get button, the button that asks for an ad, and the
    // countdown running out.
    enum class Way { Get, OpenAd, CountdownEnd };
    struct Case {
        Way way;
        Interstitial interstitial;
    };
    // All nine pairs of a way out and a state of the interstitial.
    const Case cases[] = {{Way::Get, Interstitial::ReadyAndOn},
                          {Way::Get, Interstitial::NotReady},
                          {Way::Get, Interstitial::Removed},
                          {Way::OpenAd, Interstitial::ReadyAndOn},
                          {Way::OpenAd, Interstitial::NotReady},
                          {Way::OpenAd, Interstitial::Removed},
                          {Way::CountdownEnd, Interstitial::ReadyAndOn},
                          {Way::CountdownEnd, Interstitial::NotReady},
                          {Way::CountdownEnd, Interstitial::Removed}};
    for (const Case& c : cases) {
        const std::string what = "way " + std::to_string(static_cast<int>(c.way)) + ", interstitial " +
                                 std::to_string(static_cast<int>(c.interstitial));
        AdFlow flow(c.interstitial);
        // An ad can be shown in one of the three states only: loaded and not removed. The ad
        // button's visibility and the number of ads shown both follow from this.
        const bool canShow = c.interstitial == Interstitial::ReadyAndOn;
        // Started by hand so that its timer is running beforehand. Otherwise the check that the
        // opening stops it would prove nothing.
        offers::AdInterstitialLoopComponentSystem::Start(flow.Loop());
        const int32_t gems = AdFlow::Gems();
        const int64_t sounds = flow.MoneySounds();

        flow.Show(WindowType::UIRest);
        flow.Run(AdFlow::kFrameMs);
        ASSERT_TRUE(flow.IsOpen(WindowType::UIRest)) << what;
        EXPECT_FALSE(flow.Loop().spawnTimer->hasTimer) << what << ": stopped at the opening";
        EXPECT_EQ(flow.Node(UIWindowId::UIRest, "Panel/E_OpenAdBtn").ActiveSelf(), canShow) << what;
        EXPECT_FLOAT_EQ(flow.Rest()->duration, 5.0f) << what;

        switch (c.way) {
        case Way::Get:
            flow.Tap("Panel/ES_GetBtn/E_GetButton");
            break;
        case Way::OpenAd:
            // A hidden button takes no tap: its press stands for an ad that went away after the opening.
            if (canShow)
                flow.Tap("Panel/E_OpenAdBtn");
            else
                UIRestSystem::OnOpenAd(*flow.Rest());
            break;
        case Way::CountdownEnd:
            // With the first frame this is 4910 ms of the 5000 ms countdown, so nothing may be
            // paid or closed yet.
            flow.Run(4900);
            EXPECT_TRUE(flow.IsOpen(WindowType::UIRest)) << what;
            EXPECT_EQ(AdFlow::Gems(), gems) << what;
            // Steps singly for at most 200 ms and stops at the frame that closes the window, so
            // the flying gems and the sound are checked at the moment of paying.
            for (int frame = 0; frame < 20 && flow.IsOpen(WindowType::UIRest); ++frame)
                flow.Run(AdFlow::kFrameMs);
            EXPECT_FALSE(flow.Node(UIWindowId::UIRest, "Panel/E_OpenAdBtn").ActiveSelf()) << what;
            break;
        }
        EXPECT_FALSE(flow.IsOpen(WindowType::UIRest)) << what;
        EXPECT_FALSE(flow.Rest()->isStart) << what;
        EXPECT_EQ(AdFlow::Gems(), gems + 5) << what;
        // One icon flies for each of the five gems.
        EXPECT_EQ(flow.GemsInTheAir(), 5u) << what;
        EXPECT_EQ(flow.MoneySounds(), sounds + 1) << what;
        // The ad on screen holds the loop until it ends.
        EXPECT_TRUE(flow.Loop().spawnTimer->hasTimer || flow.bundle.ads->Playback().showing)
            << what << ": restarted at the close";
        // Ten seconds let an ad on screen end and the loop restart. They also outlast the 5 s
        // countdown, so a break closed early by a button would show a second payment here.
        flow.Run(10'000);
        EXPECT_TRUE(flow.Loop().spawnTimer->hasTimer) << what;
        EXPECT_EQ(AdFlow::Gems(), gems + 5) << what << ": once";
        // Both the ad button and the countdown's end lead to an ad when one can be shown. The get
        // button leads to none.
        EXPECT_EQ(flow.interstitialsShown, canShow && c.way != Way::Get ? 1 : 0) << what;
    }
}

TEST_F(AdWindows, AGetPressAndTheCountdownsEndInOneFramePayOnce) {
    const int32_t gems = AdFlow::Gems();
    flow.Show(WindowType::UIRest);
    flow.Run(AdFlow::kFrameMs);
    UIRest& rest = *flow.Rest();
    // Puts the countdown at its end, so the next frame would finish the break. The tap comes
    // before that frame, and if closing left the countdown running the gems would be paid twice.
    rest.countTime = rest.duration;
    flow.Tap("Panel/ES_GetBtn/E_GetButton");
    flow.Run(AdFlow::kFrameMs);
    EXPECT_EQ(AdFlow::Gems(), gems + 5);
    EXPECT_EQ(flow.interstitialsShown, 0) << "the get button never asks for an ad";
}

TEST_F(AdWindows, AnEarlyCloseGivesTheNextBreakItsFullCountdown) {
    flow.Show(WindowType::UIRest);
    // Two of the five seconds are used up before the get button closes the break.
    flow.Run(2000);
    flow.Tap("Panel/ES_GetBtn/E_GetButton");
    flow.Show(WindowType::UIRest);
    flow.Run(AdFlow::kFrameMs);
    EXPECT_TRUE(flow.Rest()->isStart);
    // One frame into the second showing the count is about 0.01 s, so it began again from zero.
    EXPECT_LT(flow.Rest()->countTime, 0.1f);
    // At 4910 ms the second break is still open. With the earlier 2 s carried over it would have
    // ended after about 3 s.
    flow.Run(4900);
    EXPECT_TRUE(flow.IsOpen(WindowType::UIRest));
}

TEST_F(AdWindows, WithoutAWorldViewTheBreakStillPaysAndSkipsTheSound) {
    // Takes away the view that plays the money sound. The payment must not depend on it, and its
    // absence must not be logged as an error.
    flow.CurrentWorld().RemoveComponent<presentation::WorldView>();
    const int32_t gems = AdFlow::Gems();
    const int64_t sounds = flow.MoneySounds();
    flow.Show(WindowType::UIRest);
    flow.Run(AdFlow::kFrameMs);
    flow.Tap("Panel/ES_GetBtn/E_GetButton");
    EXPECT_EQ(AdFlow::Gems(), gems + 5);
    EXPECT_EQ(flow.MoneySounds(), sounds);
    EXPECT_THAT(flow.host.Errors(), ::testing::IsEmpty());
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// The windows drawn by the window's renderer, probed at their nodes. With MS_SCREENSHOT_DIR set, each
// picture is also written there as a PNG for a person to look at.
class AdWindowsOnScreen : public ::testing::Test {
protected:
    // `flow` is declared before `window`, so the engine exists when the capture starts on it and
    // is still there when the capture is destroyed.
    AdWindowsOnScreen() { window.Start(flow.host.engine); }

    // Tests call this before their first `At`, so that the probes see the state they have just set
    // up.
    void Draw(const char* name) {
        window.Step();
        window.Capture(name);
    }
    // `fx` and `fy` are fractions of the node's size, so 0.5 and 0.5 is its centre and the probes
    // follow the node if the layout moves it.
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx = 0.5f, float fy = 0.5f) {
        return window.At(testsupport::ScreenPointIn(flow.host.engine, flow.Node(id, path), fx, fy));
    }

    AdFlow flow;
    testsupport::WindowCapture window;
};

TEST_F(AdWindowsOnScreen, TheTipsBarEmptiesFromTheRight) {
    flow.Show(WindowType::UIAdInterstitialTip);
    // Half of the 3500 ms, so the bar ends in the middle: the probe at a quarter of the width is
    // filled and the one at three quarters is empty.
    flow.Run(1750);
    Draw("UI_AdInterstitialTip.png");
    const testsupport::Rgba teal = testsupport::Rgba::Of("#22B5A8");
    EXPECT_TRUE(At(UIWindowId::UIAdInterstitialTip, "E_AdInterstitialTip/E_Progress", 0.25f, 0.6f).Near(teal, 12))
        << At(UIWindowId::UIAdInterstitialTip, "E_AdInterstitialTip/E_Progress", 0.25f, 0.6f);
    // The wider tolerance makes this check stricter, since the colour has to be clearly different
    // from teal and not just slightly off.
    EXPECT_FALSE(At(UIWindowId::UIAdInterstitialTip, "E_AdInterstitialTip/E_Progress", 0.75f, 0.6f).Near(teal, 40))
        << "emptied past the half";
}

TEST_F(AdWindowsOnScreen, TheNotReadyTipIsADarkToastOverTheScreen) {
    flow.Show(WindowType::UIAdNotReady);
    flow.Run(AdFlow::kFrameMs);
    Draw("UI_AdNotReady.png");
    // Close to the right edge, to meet the toast's plain background.
    const testsupport::Rgba toast = At(UIWindowId::UIAdNotReady, "Bg/E_TextBg", 0.97f, 0.5f);
    EXPECT_TRUE(toast.Near(testsupport::Rgba::Of("#2B1D2F"), 24)) << toast;
    const testsupport::Rgba screen = At(UIWindowId::UIAdNotReady, "Bg/E_TextBg", 0.14f, 0.5f);
    EXPECT_TRUE(screen.Near(testsupport::Rgba::Of("#137F76"), 24)) << "the sleeping ad screen: " << screen;
}

TEST_F(AdWindowsOnScreen, TheBreakShowsItsCatAndBothButtons) {
    flow.Show(WindowType::UIRest);
    flow.Run(AdFlow::kFrameMs);
    Draw("UI_Rest.png");
    // The panel's own colour is the reference for the two last checks: a gem or a cat that was not
    // drawn would leave this colour at its place.
    const testsupport::Rgba panel = At(UIWindowId::UIRest, "Panel/Bg/E_Bg2", 0.5f, 0.45f);
    EXPECT_TRUE(
        At(UIWindowId::UIRest, "Panel/ES_GetBtn/E_GetButton", 0.08f, 0.5f).Near(testsupport::Rgba::Of("#4CC77A"), 12))
        << At(UIWindowId::UIRest, "Panel/ES_GetBtn/E_GetButton", 0.08f, 0.5f);
    // Probed away from the button's centre, where the plate itself is expected.
    EXPECT_TRUE(At(UIWindowId::UIRest, "Panel/E_OpenAdBtn", 0.5f, 0.82f).Near(testsupport::Rgba::Of("#FFC43D"), 12))
        << "the gold plate: " << At(UIWindowId::UIRest, "Panel/E_OpenAdBtn", 0.5f, 0.82f);
    EXPECT_FALSE(At(UIWindowId::UIRest, "Panel/E_RewardIcon").Near(panel)) << "the gem";
    EXPECT_FALSE(At(UIWindowId::UIRest, "Cat", 0.5f, 0.6f).Near(panel)) << "the cat";
}

} // namespace
} // namespace ui
