// What the screen shows of the gains made in the scene of a new game in the window: a sold note's price
// floating over its belt, a tapped rare note's coins flying to the currency bar with its burst, a paid
// round's amount. With MS_SCREENSHOT_DIR set, the floating price is also written there as a PNG.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/views/AudienceView.h"
#include "game/scene/views/ItemView.h"
#include "game/ui/framework/RichTextHelper.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

using testing::BootedScreen;
using ::testing::IsEmpty;

// How many objects whose name starts with `prefix` are active below `root`, the root itself included.
size_t ShownBelow(const scene::SceneObject& root, std::string_view prefix) {
    size_t shown = root.Name().starts_with(prefix) && root.ActiveInHierarchy() ? 1 : 0;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        shown += ShownBelow(root.Child(i), prefix);
    return shown;
}

class SceneGains : public ::testing::Test {
protected:
    SceneGains() { boot.Frames(90); }

    [[nodiscard]] size_t Shown(std::string_view prefix) {
        size_t shown = 0;
        const scene::Scene& scene = boot.Engine().GetScene();
        for (size_t i = 0; i < scene.RootCount(); ++i)
            shown += ShownBelow(scene.Root(i), prefix);
        return shown;
    }
    // The text of the floating amount that shows; empty when none does.
    [[nodiscard]] std::string FloatingAmount() const {
        const scene::SceneObject& parked =
            *BootedScreen::Scene().GetComponent<presentation::SceneObjectPoolContainer>()->poolRoot.Get();
        for (size_t i = 0; i < parked.ChildCount(); ++i)
            if (const scene::SceneObject& text = parked.Child(i);
                text.Name().starts_with("ItemPriceText") && text.ActiveSelf())
                return text.GetComponentInChildren<uikit::Text>()->GetText();
        return {};
    }
    [[nodiscard]] static size_t FloatingAmounts() {
        const scene::SceneObject& parked =
            *BootedScreen::Scene().GetComponent<presentation::SceneObjectPoolContainer>()->poolRoot.Get();
        size_t shown = 0;
        for (size_t i = 0; i < parked.ChildCount(); ++i)
            if (const scene::SceneObject& text = parked.Child(i);
                text.Name().starts_with("ItemPriceText") && text.ActiveSelf())
                ++shown;
        return shown;
    }
    [[nodiscard]] scene::SceneObject& FirstLineNode() const {
        return *BootedScreen::Current()->GetComponent<presentation::WorldView>()->templateObjTransform.Get();
    }

    testsupport::LogCapture logs;
    testsupport::GameSandbox sandbox{"scene-gains"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(SceneGains, ASoldNoteFloatsItsPriceOverTheScene) {
    BootedScreen::BuildEverything(*BootedScreen::Current());
    for (int frame = 0; frame < 1800 && FloatingAmount().empty(); ++frame)
        boot.Frames(1);
    boot.Frames(20);
    boot.Window().Capture("scene_gains.png");
    const std::string plus = RichTextHelper::GetMoneyFormat("+");
    EXPECT_THAT(FloatingAmount(), ::testing::StartsWith(plus.substr(0, plus.find('+') + 1)));
    EXPECT_THAT(logs.Messages(platform::LogLevel::Error), IsEmpty());
}

TEST_F(SceneGains, ATappedRareNoteFliesFiveCoinsFromTheMoneyPlateWithItsBurst) {
    presentation::NoteEffects::Get().RareNoteTapped(FirstLineNode());
    boot.Frames(20);
    EXPECT_EQ(Shown("UIFlyMoney"), 5u);
    EXPECT_EQ(Shown("ItemClickParticle"), 1u);
    EXPECT_THAT(logs.Messages(platform::LogLevel::Error), IsEmpty());
}

// A full line sells at its speaker many times a second: a few amounts stand there at most. And the amounts
// over a world go with it when it is hidden, rather than hang over the next one.
TEST_F(SceneGains, AFewAmountsAtMostStandAtOnePlaceAndAWorldsAmountsGoWithIt) {
    scene::SceneObject& speaker = FirstLineNode();
    for (int sale = 0; sale < 12; ++sale)
        presentation::NoteEffects::Get().MoneyText(100, speaker);
    boot.Frames(1);
    EXPECT_EQ(FloatingAmounts(), 3u);
    scene::SceneObject& seat = boot.Engine().GetScene().CreateObject("seat");
    seat.GetTransform().SetPosition(speaker.GetTransform().Position() + scene::Vec3{5, 0, 0});
    presentation::AudienceEffects::Get().CurrencyText(config::CurrencyType::Money, 10, seat);
    boot.Frames(1);
    EXPECT_EQ(FloatingAmounts(), 4u) << "another place has room";

    auto& view = *BootedScreen::Current()->GetComponent<presentation::WorldView>();
    presentation::WorldViewSystem::Hide(view).Forget();
    boot.Frames(1);
    EXPECT_EQ(FloatingAmounts(), 0u);
    EXPECT_THAT(logs.Messages(platform::LogLevel::Error), IsEmpty());
}

TEST_F(SceneGains, APaidRoundFloatsItsAmountInItsCurrency) {
    struct Case {
        config::CurrencyType type;
        double amount;
        std::string text;
    };
    const Case cases[] = {{config::CurrencyType::Money, 1500, RichTextHelper::GetMoneyFormat("+1.5K")},
                          {config::CurrencyType::Gem, 3, RichTextHelper::GetGemFormat("+3")}};
    for (const Case& c : cases) {
        presentation::AudienceEffects::Get().CurrencyText(c.type, c.amount, FirstLineNode());
        boot.Frames(1);
        EXPECT_EQ(FloatingAmount(), c.text);
        boot.Frames(150); // the amount floats for 2 s, then goes back to the pool
        EXPECT_EQ(FloatingAmount(), "");
    }
    EXPECT_THAT(logs.Messages(platform::LogLevel::Error), IsEmpty());
}

} // namespace
} // namespace ui
