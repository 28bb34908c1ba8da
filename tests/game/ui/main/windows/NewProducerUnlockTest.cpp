// A new game started by taps: the world's start button unlocks its first line and producer and presents the
// producer, whose get button puts it to work; and the pop-up's acknowledgements over repeated, empty and
// crowded hides.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/config/L10NHelper.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/ui/main/windows/ShowOrQueue.h"
#include "game/ui/main/windows/UINewProducerUnlock.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

using production::ProducerManualAvailableEvent;
using testing::BootedScreen;

// Plays the unlock of a producer through a booted game and checks what the taps did to the
// economy, the window and the recorded events. The start button or a direct show call puts a
// producer into the window's data, and a tap on the get button hides the window and publishes
// ProducerManualAvailableEvent for it. The fixture records that event, so the number of records is
// the number of acknowledgements. Window, scene and world are reached through static calls on
// BootedScreen, which rely on the fixture's screen member being alive.
constexpr UIWindowId kPopup = UIWindowId::UINewProducerUnlock;
constexpr const char* kStartButton = "ES_UnlockFirstChild/E_UnlockBtn";
constexpr const char* kGetButton = "Panel/ES_GetBtn/E_GetButton";

class NewProducerPopup : public ::testing::Test {
protected:
    // The screen member is constructed before this body runs, since members are initialised ahead
    // of the constructor's body.
    NewProducerPopup() { BootedScreen::RecordAlso<ProducerManualAvailableEvent>(); }
    // The records are reached through static calls and do not belong to the fixture, so they are
    // emptied here to let the next test count from zero.
    ~NewProducerPopup() override { testsupport::RecordsOf<ProducerManualAvailableEvent>::Clear(); }

    // Finds a line by its zero-based place in the order ForEachLine visits them. The index must be
    // below the number of lines, because the result is dereferenced without a check.
    [[nodiscard]] static production::ProductionLine& Line(production::World& world, int index) {
        auto& lines = *world.GetComponent<production::ProductionLineComponent>();
        production::ProductionLine* found = nullptr;
        int at = 0;
        production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
            // The counter is compared before it is raised: for index 1 the first visit compares 0
            // and the second compares 1 and keeps the line. The walk goes on to the end, but later
            // visits can no longer match.
            if (at++ == index) found = &line;
        });
        return *found;
    }
    [[nodiscard]] static production::Producer& FirstProducer(production::World& world, int line = 0) {
        return *production::ProducerComponentSystem::GetFirstChild(
            production::ProductionLineSystem::GetProducerComponent(Line(world, line)));
    }
    // Looks the window up by type, and works after a hide too: the tests read its data once the
    // pop-up is gone from the screen.
    [[nodiscard]] static UINewProducerUnlock& Popup() {
        return *UIComponentSystem::GetWindow<UINewProducerUnlock>(BootedScreen::Windows());
    }
    [[nodiscard]] static std::string Text(std::string_view path) {
        return BootedScreen::WindowNode(kPopup, path).GetComponent<uikit::Text>()->GetText();
    }
    // A key with no text gives an empty string here, so the comparison would then expect an empty
    // label.
    [[nodiscard]] static std::string Localised(std::string_view key) {
        return std::string(config::L10NHelper::GetTextByLanguage(key).value_or(""));
    }
    [[nodiscard]] static size_t Acknowledged() { return testsupport::Recorded<ProducerManualAvailableEvent>().size(); }

    BootedScreen screen{"new-producer"};
};

// Follows the two steps a producer goes through: the start button unlocks it, and only the get
// button makes it available. The checks between the taps show that presenting it is not yet an
// acknowledgement.
TEST_F(NewProducerPopup, TheStartButtonPresentsTheFirstProducerWhoseGetButtonPutsItToWork) {
    production::World& world = *BootedScreen::Current();
    // The taps and node lookups below name canvas 1, so the test stops early unless the current
    // world has config id 1.
    ASSERT_EQ(production::WorldSystem::GetConfigId(world), 1);
    production::Producer& producer = FirstProducer(world);
    ASSERT_FALSE(production::ProducerSystem::IsUnlock(producer));

    screen.TapCanvas(1, kStartButton);
    EXPECT_TRUE(economy::FeatureGroup::IsManualAvailable(Line(world, 0)));
    EXPECT_TRUE(production::ProducerSystem::IsUnlock(producer));
    ASSERT_TRUE(BootedScreen::Visible(kPopup));
    const UIWindow& window = *UIComponentSystem::GetWindow(BootedScreen::Windows(), kPopup);
    EXPECT_EQ(window.WindowType, UIWindowType::Fixed);
    // The declared type alone does not prove the placement, so the actual parent in the hierarchy
    // is compared as well.
    EXPECT_EQ(window.UITransform()->Parent(), BootedScreen::Windows().FixedRoot.Get());
    EXPECT_EQ(Text("Panel/Bg/E_TitleBg/E_Title"), Localised(producer.DocData().Title));
    EXPECT_EQ(Text("Panel/E_DescBg/E_Desc"), Localised(producer.DocData().Desc));
    EXPECT_FALSE(production::ProducerSystem::IsManualAvailable(producer));
    EXPECT_EQ(Acknowledged(), 0u);

    screen.TapWindow(kPopup, kGetButton);
    EXPECT_FALSE(BootedScreen::Visible(kPopup));
    EXPECT_TRUE(production::ProducerSystem::IsManualAvailable(producer));
    EXPECT_EQ(Acknowledged(), 1u);
    const auto& camera = *BootedScreen::Scene().GetComponent<presentation::CameraViewComponent>();
    EXPECT_FALSE(camera.mainCameraRootCameraMove->CanMove) << "dragging waits for the great-tap flag";
    EXPECT_FALSE(BootedScreen::CanvasNode(1, "ES_UnlockFirstChild").ActiveSelf()) << "the world has started";

    // Gives the producer 400 frames to produce and sell. Only a pot above zero is expected, so the
    // test does not depend on the exact price.
    screen.boot.Frames(400, BootedScreen::kFrameMs);
    EXPECT_GT(world.saleMoney, 0) << "the producer's notes sold into the pot";
}

// The rows share one game and run in order: the first uses up the producer's single
// acknowledgement, and the rest must add none.
TEST_F(NewProducerPopup, EachHideAcknowledgesTheProducerShownAtMostOnce) {
    production::World& world = *BootedScreen::Current();
    screen.TapCanvas(1, kStartButton);
    production::Producer& producer = FirstProducer(world);
    struct Case {
        const char* what;
        // Unused in the first row, whose pop-up is already up from the start button; in the third
        // row null really is passed to the show.
        framework::Entity* shownWith;
        // A running total since the start of the test, not a count per row: 1 in every row means
        // one event from the first hide and none from the other three.
        size_t acknowledgedAfter;
    };
    // The get button hides the pop-up it showed; the rows after it show it again with what they name.
    const Case cases[] = {
        {"the first hide", nullptr, 1},
        {"a second hide for the same producer", &producer, 1},
        {"a hide of a pop-up shown with no producer", nullptr, 1},
        {"a hide of a pop-up shown with another kind of entity", &world, 1},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            // The show is not waited for, so a frame is run before visibility is checked.
            // ShowWindow is called directly because the rows pass null and a world as well as a
            // producer.
            UIComponentSystem::ShowWindow(BootedScreen::Windows(), kPopup, c.shownWith).Forget();
            screen.boot.Frames(1, BootedScreen::kFrameMs);
            ASSERT_TRUE(BootedScreen::Visible(kPopup)) << c.what;
        }
        first = false;
        screen.TapWindow(kPopup, kGetButton);
        EXPECT_FALSE(BootedScreen::Visible(kPopup)) << c.what;
        EXPECT_EQ(Acknowledged(), c.acknowledgedAfter) << c.what;
        EXPECT_EQ(Popup().data.Get(), nullptr) << c.what << ": nothing is left to acknowledge";
    }
}

// Nothing in the game sets the great-tap flag yet, so the pop-up leaves dragging off until the upgrade window
// turns it on: the first producer's pop-up holds the camera on the first line.
TEST_F(NewProducerPopup, ItsGetButtonLetsTheCameraFollowDragsOnlyOnceTheGreatTapFlagIsSet) {
    auto& camera =
        *BootedScreen::Scene().GetComponent<presentation::CameraViewComponent>()->mainCameraRootCameraMove.Get();
    auto& stats = *BootedScreen::Scene().GetComponent<economy::GameStatsComponent>();
    production::Producer& producer = FirstProducer(*BootedScreen::Current());
    // The order matters: the flag is set in the second round and not cleared again, so the round
    // without it has to come first.
    for (const bool great : {false, true}) {
        if (great) economy::GameStatsComponentSystem::SetBool(stats, economy::GameStatsType::HasClickGreat);
        // Starts from the opposite of the expected value, so that an untouched CanMove fails:
        // without the flag it goes from true to false, with it from false to true.
        camera.CanMove = !great;
        ShowOrQueue(BootedScreen::Windows(), kPopup, &producer);
        screen.boot.Frames(1, BootedScreen::kFrameMs);
        screen.TapWindow(kPopup, kGetButton);
        EXPECT_EQ(camera.CanMove, great) << "great-tap flag " << great;
    }
}

// Asks for four presentations before any frame runs: first, second, second, first. The repeat of
// the waiting producer and the repeat of the one ahead of it must both be dropped, which leaves
// two pop-ups and two events.
TEST_F(NewProducerPopup, TwoProducersReadyAtOnceArePresentedInTurn) {
    production::World& world = *BootedScreen::Current();
    production::Producer& first = FirstProducer(world);
    production::Producer& second = FirstProducer(world, 1);
    ShowOrQueue(BootedScreen::Windows(), kPopup, &first);
    ShowOrQueue(BootedScreen::Windows(), kPopup, &second);
    ShowOrQueue(BootedScreen::Windows(), kPopup, &second);
    ShowOrQueue(BootedScreen::Windows(), kPopup, &first);
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    ASSERT_TRUE(BootedScreen::Visible(kPopup));
    EXPECT_EQ(Popup().data.Get(), &first);

    // Hiding the first pop-up brings up the waiting one within the tap itself; no further frames
    // are run before the check.
    screen.TapWindow(kPopup, kGetButton);
    ASSERT_TRUE(BootedScreen::Visible(kPopup)) << "the second waited and is shown now";
    EXPECT_EQ(Popup().data.Get(), &second);
    EXPECT_EQ(Text("Panel/Bg/E_TitleBg/E_Title"), Localised(second.DocData().Title));

    // The pop-up that came from the queue gets kQueuedHoldMs worth of frames before it is tapped,
    // while the first was tapped after one frame. The cast to int drops any fraction of a frame.
    screen.boot.Frames(static_cast<int>(kQueuedHoldMs / BootedScreen::kFrameMs), BootedScreen::kFrameMs);
    screen.TapWindow(kPopup, kGetButton);
    EXPECT_FALSE(BootedScreen::Visible(kPopup)) << "each producer was presented once";
    // An ASSERT, because the next two lines index the first and second record and must not run
    // with fewer.
    ASSERT_EQ(Acknowledged(), 2u);
    EXPECT_EQ(testsupport::Recorded<ProducerManualAvailableEvent>()[0].data.Get(), &first);
    EXPECT_EQ(testsupport::Recorded<ProducerManualAvailableEvent>()[1].data.Get(), &second);
}

} // namespace
} // namespace ui
