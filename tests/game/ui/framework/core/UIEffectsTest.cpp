/*
 * Plays the flying currency icons, the floating amount and the combo text over the shipped
 * content, and checks where they are at given times and that their objects return to their pools.
 * A test opens the currency bar where the effect needs a target, starts the effect, then calls
 * RunTo with times counted from the test's start and looks at layers and pools between the calls.
 * Effects checked for completion keep their Task, while flights are forgotten and judged by their
 * icons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/scene/effects/ShowIncomeText.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWindow.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WidgetHost.h"

namespace ui {
namespace {

using ::testing::IsEmpty;

// Measured in the plane of the screen: z is left out, so a difference in depth does not count as
// distance.
float Distance(scene::Vec3 a, scene::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The effects over the shipped content, with the currency bar shown (a new game's), in frames of 50 ms.
class UIEffects : public ::testing::Test {
protected:
    static constexpr int64_t kFrameMs = 50;
    static constexpr scene::Vec3 kStart{540, 400, 0};

    void OpenBar() { host.Show(UIWindowId::UICurrencyBar); }
    // The bar must have been opened first, since the window and the node found are dereferenced
    // without a check.
    [[nodiscard]] scene::SceneObject& BarNode(std::string_view path) const {
        const UIWindow* bar = UIComponentSystem::GetWindow(*host.windows, UIWindowId::UICurrencyBar);
        return *UIFindHelper::FindDeepChild(*bar->UITransform(), path);
    }
    /// The icons in the air on a layer.
    [[nodiscard]] std::vector<scene::SceneObject*> Icons(const scene::ObjectRef& layer) const {
        // Looks at the layer's direct children only and tells icons by the start of their name;
        // windows on the same layer are passed over.
        std::vector<scene::SceneObject*> icons;
        for (size_t i = 0; i < layer->ChildCount(); ++i)
            if (layer->Child(i).Name().starts_with("UIFly")) icons.push_back(&layer->Child(i));
        return icons;
    }
    [[nodiscard]] size_t Parked(const std::string& key) const {
        const auto& pools = host.Scene().GetComponent<presentation::SceneObjectPoolContainer>()->pools;
        const auto stack = pools.find(key);
        // Gives 0 both for a pool that was never made and for one whose objects are all in use.
        return stack == pools.end() ? 0 : stack->second.size();
    }
    /// Frames until `ms` after the start of the test's effect.
    void RunTo(int64_t ms) {
        // The time is absolute and elapsed_ carries over between calls: RunTo(450) runs 9 frames,
        // and RunTo(1150) after it runs 14 more. A time already reached runs none. Frames run
        // directly on the host are not counted.
        for (; elapsed_ < ms; elapsed_ += kFrameMs)
            host.Frames(1, kFrameMs);
    }

    testsupport::WidgetHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};

private:
    int64_t elapsed_ = 0;
};

TEST_F(UIEffects, EachCurrencyFliesItsIconOnItsLayerToItsPanel) {
    struct Case {
        config::CurrencyType type;
        const char* icon;
        bool normalLayer;
        const char* target;
    };
    // The last case passes a value outside the named types of this table: it gets the money icon
    // and target, but flies on the other layer.
    const Case cases[] = {
        {config::CurrencyType::Money, "T_UI_Icon_Money", true, "E_MoneyBg/E_MoneyFlyImage"},
        {config::CurrencyType::Gem, "T_UI_Icon_Gem", false, "E_GemBg/E_GemFlyImage"},
        {config::CurrencyType::MusicalCoin, "T_UI_Icon_MusicalCoin", false, "E_MusicalCoinBg/E_MusicalCoinFlyImage"},
        {static_cast<config::CurrencyType>(7), "T_UI_Icon_Money", false, "E_MoneyBg/E_MoneyFlyImage"},
    };
    OpenBar();
    // Each case takes 1300 ms on the shared clock, so the second is looked at near its target at
    // 1300 + 1150 = 2450.
    int64_t start = 0;
    for (const Case& c : cases) {
        UIUtil::FlyCurrency(host.Scene(), kStart, 1, c.type).Forget();
        const scene::ObjectRef& layer = c.normalLayer ? host.windows->NormalRoot : host.windows->OtherRoot;
        // No frame has run since the call, so the icon has to exist as soon as FlyCurrency
        // returns.
        ASSERT_EQ(Icons(layer).size(), 1u) << c.icon;
        scene::SceneObject& icon = *Icons(layer)[0];
        EXPECT_EQ(icon.GetComponent<uikit::Image>()->SpriteKey(), c.icon);
        // The icon is still in the air at 1150 and has to be gone at 1300, which brackets the
        // arrival.
        RunTo(start + 1150);
        EXPECT_LT(Distance(icon.GetTransform().Position(), BarNode(c.target).GetTransform().Position()), 80.0f)
            << c.icon << ": nearly there";
        RunTo(start + 1300);
        EXPECT_THAT(Icons(layer), IsEmpty()) << c.icon;
        start += 1300;
    }
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(UIEffects, TenMoneyIconsScatterThenAllFlyAtHalfASecondAndComeBackAfterTheirLeg) {
    OpenBar();
    UIUtil::FlyCurrency(host.Scene(), kStart, 10, config::CurrencyType::Money).Forget();
    // These pointers stay usable to the end of the flight because the icons go back to the pool
    // instead of being destroyed.
    const std::vector<scene::SceneObject*> icons = Icons(host.windows->NormalRoot);
    ASSERT_EQ(icons.size(), 10u) << "fetched one after another, at once";
    RunTo(450);
    for (const scene::SceneObject* icon : icons)
        EXPECT_LE(Distance(icon->GetTransform().Position(), kStart), 100.5f) << "scattered within a world unit";
    // Taken before the bar is moved, so the icons are later measured against the place the bar had
    // when the flight began.
    const scene::Vec3 target = BarNode("E_MoneyBg/E_MoneyFlyImage").GetTransform().Position();
    // Moving the bar once the flight started does not redirect it.
    BarNode("E_MoneyBg").GetTransform().SetPosition({100, 100, 0});
    RunTo(1150);
    EXPECT_EQ(Icons(host.windows->NormalRoot).size(), 10u);
    for (const scene::SceneObject* icon : icons)
        EXPECT_LT(Distance(icon->GetTransform().Position(), target), 120.0f) << "on its way to where the bar was";
    // None may be parked while all ten still fly; after the arrival the count must be exactly ten,
    // which would show an icon returned twice or lost.
    EXPECT_EQ(Parked("UIFlyMoney"), 0u);
    RunTo(1250);
    EXPECT_THAT(Icons(host.windows->NormalRoot), IsEmpty());
    EXPECT_EQ(Parked("UIFlyMoney"), 10u) << "each given back once";
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(UIEffects, NothingFliesForNoneOrBeforeTheBarExists) {
    // Without the bar there is no target to fly to; the call has to end quietly, with no icon and
    // no error.
    UIUtil::FlyCurrency(host.Scene(), kStart, 5, config::CurrencyType::Money).Forget();
    OpenBar();
    UIUtil::FlyCurrency(host.Scene(), kStart, 5, config::CurrencyType::None).Forget();
    EXPECT_THAT(Icons(host.windows->NormalRoot), IsEmpty());
    EXPECT_THAT(Icons(host.windows->OtherRoot), IsEmpty());
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(UIEffects, TheFloatingAmountIsWrittenByTypeAndHeldWhileTheGameIsPaused) {
    struct Case {
        int32_t type;
        std::string text;
    };
    // Type 3 has to come first: it leaves the text alone, and a text taken from the pool after
    // another case would still show that case's amount.
    const Case cases[] = {{3, ""}, // the template's own text, on a text fresh from its template
                          {1, RichTextHelper::GetMoneyFormat("+1.5K")},
                          {2, RichTextHelper::GetGemFormat("+1.5K")}};
    scene::SceneObject& note = host.engine.GetScene().CreateObject("Note");
    note.GetTransform().SetPosition({2, -5, 0});
    int64_t start = 0;
    for (const Case& c : cases) {
        async::Task<> floating = UIUtil::CreatMoneyText(host.Scene(), note.GetTransform(), c.type, 1500);
        // From the second case on, this shows that the text parked by the case before was taken
        // out again instead of a new one being made.
        ASSERT_EQ(Parked("ItemPriceText"), 0u);
        scene::SceneObject* text = nullptr;
        const scene::ObjectRef& root = host.Scene().GetComponent<presentation::SceneObjectPoolContainer>()->poolRoot;
        // Texts in use hang under the pool root, so an active one has to be picked by its name.
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i).Name().starts_with("ItemPriceText") && root->Child(i).ActiveSelf())
                text = &root->Child(i);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetComponentInChildren<uikit::Text>()->GetText(), c.text) << c.type;
        RunTo(start + 1000);
        // The note stands at -5 and the text rises by 1.5 to -3.5; after 1000 ms it must have
        // covered between 0.5 and 1.5.
        const float y = text->GetTransform().Position().y;
        EXPECT_TRUE(y > -4.5f && y < -3.5f) << y << ": on its way 1.5 up";
        // The pause lasts from 1000 to 3000, so at 4050 the text has run for only 2050 ms of game
        // time and must be done by then.
        framework::TimeScaleComponentSystem::Pause(*host.model.feature.scale);
        RunTo(start + 3000);
        EXPECT_FALSE(floating.IsCompleted()) << c.type << ": held while paused";
        framework::TimeScaleComponentSystem::Restart(*host.model.feature.scale);
        RunTo(start + 4050);
        EXPECT_TRUE(floating.IsCompleted()) << c.type;
        EXPECT_EQ(Parked("ItemPriceText"), 1u) << c.type;
        start += 4050;
    }
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(UIEffects, TheComboTextIsRedAtTheScreenPointForItsLength) {
    host.Frames(1); // the layers take the screen's size
    scene::SceneObject& normal = *host.windows->NormalRoot.Get();
    async::Task<> combo = UIUtil::PopupComboText(host.Scene(), normal, 12, {540, 960});
    scene::SceneObject* text = nullptr;
    // Told from the layer's other children by its component, not by its name.
    for (size_t i = 0; i < normal.ChildCount(); ++i)
        if (normal.Child(i).GetComponent<presentation::ShowIncomeText>()) text = &normal.Child(i);
    ASSERT_NE(text, nullptr);
    const auto* label = text->GetComponent<uikit::Text>();
    EXPECT_EQ(label->GetText(), "Combo ×12");
    EXPECT_EQ(label->GetColor().r, 1.0f);
    EXPECT_EQ(label->GetColor().g, 0.0f);
    EXPECT_EQ(text->GetTransformAs<uikit::RectTransform>()->AnchoredPosition().x, 0.0f) << "the screen's centre";
    // The length is read from the object, so the checks one frame before and one frame after it
    // still hold when the content changes.
    const int64_t length = text->GetComponent<presentation::ShowIncomeText>()->GetLDuration();
    RunTo(length - kFrameMs);
    EXPECT_FALSE(combo.IsCompleted());
    RunTo(length + kFrameMs);
    EXPECT_TRUE(combo.IsCompleted());
    // Once its task is complete, the text has to be back in its pool.
    EXPECT_EQ(Parked("点赞Combo信息"), 1u);
}

} // namespace
} // namespace ui
