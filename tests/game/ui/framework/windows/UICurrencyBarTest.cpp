/*
 * Checks which currency panels the bar shows, what text they hold, where the bar hangs in the
 * window tree and what its buttons call. Tests build up state through NumericHelper and through
 * published show and hide events, then read the live scene nodes back by path. Store shortcuts go
 * to a recorder instead of a real store, so a tap is checked by the calls it leaves in a list. The
 * last test compares rendered pixels instead of node state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/framework/EntityEventSystem.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/windows/UICurrencyBar.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WidgetHost.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The store's shortcuts as the store will install them, recorded.
class RecordedStore final : public CurrencyBarStorePort {
public:
    // Keeps a reference, so the vector must outlive this object; the fixture owns both ends of
    // that arrangement.
    explicit RecordedStore(std::vector<std::string>& calls) : calls_(calls) {}
    void ToGem(framework::Entity&) override { calls_.emplace_back("ToGem"); }
    void ToMusicalCoin(framework::Entity&) override { calls_.emplace_back("ToMusicalCoin"); }

private:
    std::vector<std::string>& calls_;
};

// The shipped currency bar over a new game.
class CurrencyBar : public ::testing::Test {
protected:
    // Runs after the members are built, so storeCalls already exists when the recorder binds to
    // it. The port that was installed before is kept for the destructor.
    CurrencyBar() { replaced = CurrencyBarStore::Install(std::make_unique<RecordedStore>(storeCalls)); }
    // Puts the earlier port back while storeCalls is still alive, because members are destroyed
    // only after this body. Without it the recorder would stay installed into later tests, holding
    // a dangling reference.
    ~CurrencyBar() override { CurrencyBarStore::Install(std::move(replaced)); }

    UICurrencyBar& Open() {
        host.Show(UIWindowId::UICurrencyBar);
        return *UIComponentSystem::GetWindow<UICurrencyBar>(*host.windows);
    }
    // Needs the bar to be open and the path to exist, since both lookups are dereferenced
    // unchecked. It also finds inactive nodes, which the hidden-panel checks rely on.
    [[nodiscard]] scene::SceneObject& Node(std::string_view path) const {
        const UIWindow* window = UIComponentSystem::GetWindow(*host.windows, UIWindowId::UICurrencyBar);
        return *UIFindHelper::FindDeepChild(*window->UITransform(), path);
    }
    [[nodiscard]] bool Shown(std::string_view panel) const { return Node(panel).ActiveSelf(); }
    [[nodiscard]] std::string TextOf(std::string_view path) const {
        return Node(path).GetComponent<uikit::Text>()->GetText();
    }
    // Runs one frame after the event, so assertions see the bar as it stands after an update.
    template <class E> void Publish(E event) {
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), event);
        host.Frames(1);
    }
    /// Who holds the bar's layout now.
    [[nodiscard]] const scene::SceneObject* Parent() const {
        return UIComponentSystem::GetWindow(*host.windows, UIWindowId::UICurrencyBar)->UITransform()->Parent();
    }

    testsupport::WidgetHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    std::vector<std::string> storeCalls;
    std::unique_ptr<CurrencyBarStorePort> replaced;
};

TEST_F(CurrencyBar, APanelShowsOnlyOnceItsCurrencyWasEverHeld) {
    // A new game has held its starting money, never gems or musical coins.
    Open();
    EXPECT_TRUE(Shown("E_MoneyBg"));
    EXPECT_FALSE(Shown("E_GemBg"));
    EXPECT_FALSE(Shown("E_MusicalCoinBg"));

    Publish(ShowCurrencyEvent{});
    EXPECT_FALSE(Shown("E_MoneyBg")) << "over the store the bar shows no money";
    EXPECT_FALSE(Shown("E_GemBg"));
    EXPECT_FALSE(Shown("E_MusicalCoinBg"));
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(CurrencyBar, ValuesAreShortNumbersWithoutAPicture) {
    // Gems and musical coins are given in the third field, while money is given in the second.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 1500});
    UICurrencyBar& bar = Open();
    EXPECT_TRUE(Shown("E_GemBg"));
    const std::string gems = TextOf("E_GemValueText");
    EXPECT_EQ(gems, economy::NumberUnitConversion::ToUnit(1500, 1000, 3));
    // 1500 divided once by 1000 gives 1.5, which is three characters, so a longer text proves that
    // a unit follows.
    EXPECT_TRUE(gems.starts_with("1.5") && gems.size() > 3) << gems << ": 1.5 and the unit of one division";
    EXPECT_EQ(gems.find("sprite"), std::string::npos);

    economy::NumericHelper::AddCurrency({config::CurrencyType::MusicalCoin, 0, 40});
    // The bar is already open, so the new amount is pushed into its texts by hand.
    UICurrencyBarSystem::Refresh(bar);
    EXPECT_EQ(TextOf("E_MusicalCoinGemValueText"), "40") << "written while its panel is hidden";
    // Holding 40 coins is not enough: this panel also needs the bar to be lifted by a show event.
    EXPECT_FALSE(Shown("E_MusicalCoinBg"));
}

TEST_F(CurrencyBar, TheFirstLiftingWindowToHidePutsTheBarBackDownInPlace) {
    economy::NumericHelper::AddCurrency({config::CurrencyType::MusicalCoin, 0, 3});
    UICurrencyBar& bar = Open();
    // Taken before any lift, to prove that changing the parent leaves the panel at the same
    // position.
    const scene::Vec3 onScreen = Node("E_GemBg").GetTransform().Position();

    Publish(ShowCurrencyEvent{}); // the store
    Publish(ShowCurrencyEvent{}); // then the battle pass
    EXPECT_TRUE(bar.isOtherRoot);
    EXPECT_EQ(Parent(), host.windows->OtherRoot.Get());
    EXPECT_TRUE(Shown("E_MusicalCoinBg"));
    EXPECT_EQ(Node("E_GemBg").GetTransform().Position(), onScreen);

    // Two shows and a single hide bring the bar down, so lifting is a state and not a count. A
    // counter would still be at one here and keep the bar up.
    Publish(HideCurrencyEvent{}); // one of them closes
    EXPECT_FALSE(bar.isOtherRoot);
    EXPECT_EQ(Parent(), host.windows->UnderRoot.Get());
    EXPECT_FALSE(Shown("E_MusicalCoinBg"));
    EXPECT_TRUE(Shown("E_MoneyBg"));
    EXPECT_EQ(Node("E_GemBg").GetTransform().Position(), onScreen);
}

TEST_F(CurrencyBar, AMoneyChangeOverTheStoreUpdatesTheHiddenValue) {
    UICurrencyBar& bar = Open();
    Publish(ShowCurrencyEvent{});
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 5000, 0});
    UICurrencyBarSystem::Refresh(bar);
    EXPECT_FALSE(Shown("E_MoneyBg"));
    // The expected text is built from the current total, because the 5000 is added to the starting
    // money.
    EXPECT_EQ(TextOf("E_MoneyValueText"),
              economy::NumberUnitConversion::ToUnit(economy::NumericHelper::GetMoney(), 1000, 3));
    Publish(HideCurrencyEvent{});
    EXPECT_TRUE(Shown("E_MoneyBg"));
}

TEST_F(CurrencyBar, TheGemAndCoinButtonsOpenTheStoreAndTheMoneyButtonNothing) {
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 10});
    economy::NumericHelper::AddCurrency({config::CurrencyType::MusicalCoin, 0, 10});
    Open();
    testsupport::TapAt(host.engine, testsupport::ScreenPointIn(host.engine, Node("E_MoneyBg/E_MoneyBtn"), 0.5f, 0.5f));
    testsupport::TapAt(host.engine, testsupport::ScreenPointIn(host.engine, Node("E_GemBg/E_GemBtn"), 0.5f, 0.5f));
    // The coin panel shows only while the bar is lifted, so this must come after the gem tap and
    // before the coin tap.
    Publish(ShowCurrencyEvent{});
    testsupport::TapAt(host.engine,
                       testsupport::ScreenPointIn(host.engine, Node("E_MusicalCoinBg/E_MusicalCoinBtn"), 0.5f, 0.5f));
    host.Frames(1);
    // The match is exact in order and length, so a call caused by the money tap would show up as
    // an extra entry.
    EXPECT_THAT(storeCalls, ElementsAre("ToGem", "ToMusicalCoin"));
}

TEST_F(CurrencyBar, EventsBeforeTheBarExistsChangeNothing) {
    Publish(ShowCurrencyEvent{});
    Publish(HideCurrencyEvent{});
    // Asks for the window directly, as Node would dereference the null expected here.
    EXPECT_EQ(UIComponentSystem::GetWindow(*host.windows, UIWindowId::UICurrencyBar), nullptr);
    EXPECT_THAT(host.Errors(), IsEmpty());
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// The bar drawn by the window's renderer: the icon of each shown pill, where its flying icons land.
TEST_F(CurrencyBar, OnScreenEachShownPillCarriesItsCurrencysIcon) {
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 1500});
    testsupport::WindowCapture window;
    window.Start(host.engine);
    Open();
    window.Step();
    window.Capture();
    // Reads the colour at the centre of a node from the captured picture, so it is meaningful only
    // after Capture.
    const auto at = [&](std::string_view path) {
        return window.At(testsupport::ScreenPointIn(host.engine, Node(path), 0.5f, 0.5f));
    };
    // A reference pixel away from the pills; an icon counts as drawn when its centre differs from
    // this colour.
    const testsupport::Rgba backdrop = window.At({540, 960});
    EXPECT_FALSE(at("E_MoneyFlyImage").Near(backdrop)) << at("E_MoneyFlyImage");
    EXPECT_FALSE(at("E_GemFlyImage").Near(backdrop)) << at("E_GemFlyImage");
    // The coins' pill takes the money's place over the store and the battle pass: never held, it is not drawn
    // over the money's.
    EXPECT_TRUE(at("E_MusicalCoinFlyImage").Near(at("E_MoneyFlyImage"))) << "never held: not shown";
}

} // namespace
} // namespace ui
