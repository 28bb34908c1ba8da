// The seats' unlock panels in a booted game: hidden until the seats feature is on and for every seat after
// a locked one; the money seat's pay button or gray twin as the wallet crosses the price; the other seats for
// an ad while rewarded ads are on, else for their whole gem price; the ad ticket's caption; and a seat bought
// by a tap, which brings up the next seat's panel in the same pass.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/config/L10NHelper.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/seat/SitSystem.h"
#include "game/scene/views/SitView.h"
#include "game/ui/main/panels/ESSitUnlockInfo.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

namespace SitSystem = production::SitSystem;
using testing::BootedScreen;

// Paths start at the panel's own node. The same constants serve to see which button is active, to
// tap it, and, for the gem buttons, to reach the text below it.
constexpr const char* kMoney = "ES_MoneyBtn/E_MoneyButton";
constexpr const char* kMoneyGray = "ES_MoneyGrayBtn/E_MoneyGrayButton";
constexpr const char* kGem = "ES_GemBtn/E_GemButton";
constexpr const char* kGemGray = "ES_GemGrayBtn/E_GemGrayButton";
constexpr const char* kAd = "ES_AdBtn/E_AdButton";
// The shipped first world's seats: 1 free (not money), 2 to 4 for money, 5 and 6 for gems.
constexpr int32_t kFreeSeat = 1;
// The first seat for money, so unlocking up to it takes only seat 1.
constexpr int32_t kMoneySeat = 2;
// The first seat for gems, so seats 1 to 4 have to be unlocked before its panel can show.
constexpr int32_t kGemSeat = 5;

// None stands for a hidden panel, and also for a shown panel on which none of the five buttons is
// active.
enum class Pay { None, Money, MoneyGray, Gem, GemGray, Ad };

class SeatPanels : public ::testing::Test {
protected:
    [[nodiscard]] static production::SitComponent& Seats() {
        return *BootedScreen::World(1).GetComponent<production::SitComponent>();
    }
    [[nodiscard]] static production::Sit& Seat(int32_t id) {
        return *production::SitComponentSystem::GetChild(Seats(), id);
    }
    [[nodiscard]] static scene::SceneObject& PanelNode(int32_t id, std::string_view path = {}) {
        const auto* view = Seat(id).GetComponent<presentation::SitView>();
        // The results of Find are dereferenced unchecked, so the seat's model must contain the
        // panel and `path` must exist below it. An empty path gives the panel itself.
        scene::SceneObject* panel = view->templateObjTransform->Find("3DCanvas/ES_SitUnlockInfo");
        return path.empty() ? *panel : *panel->Find(path);
    }
    [[nodiscard]] static bool PanelShown(int32_t id) { return PanelNode(id).ActiveInHierarchy(); }
    /// The one pay button the seat's panel shows, None while it hides.
    [[nodiscard]] static Pay Shown(int32_t id) {
        if (!PanelShown(id)) return Pay::None;
        const std::pair<const char*, Pay> buttons[] = {{kMoney, Pay::Money},
                                                       {kMoneyGray, Pay::MoneyGray},
                                                       {kGem, Pay::Gem},
                                                       {kGemGray, Pay::GemGray},
                                                       {kAd, Pay::Ad}};
        // All five buttons are looked at instead of stopping at the first active one, so that two
        // shown together are reported. In that case the later one in the table is returned.
        Pay shown = Pay::None;
        for (const auto& [path, pay] : buttons) {
            // Activity in the hierarchy is what counts, since each button sits under a parent node
            // that may be the one switched off.
            if (!PanelNode(id, path).ActiveInHierarchy()) continue;
            EXPECT_EQ(shown, Pay::None) << "seat " << id << " shows two ways to pay";
            shown = pay;
        }
        return shown;
    }
    [[nodiscard]] static std::string Text(int32_t id, std::string_view path) {
        return PanelNode(id, path).GetComponent<uikit::Text>()->GetText();
    }
    static void SwitchSeatsOn() {
        // The flag is set before the event goes out, so a handler that reads it already finds the
        // feature on.
        Seats().wrapFeatureComponent->active = true;
        framework::EntityEventSystem::Instance()->Publish(
            BootedScreen::Scene(), production::SitFeatureActiveEvent{framework::EntityRef(Seats())});
    }
    /// Unlocks the seats before `id` for free.
    static void UnlockUpTo(int32_t id) {
        // Goes upwards from seat 1 and stops short of `id`: UnlockUpTo(5) unlocks 1, 2, 3 and 4.
        // Seats already open are passed over, and no price is taken from the wallet.
        for (int32_t before = kFreeSeat; before < id; ++before)
            if (!SitSystem::IsUnlock(Seat(before))) SitSystem::AdUnlock(Seat(before), Seats());
    }
    void Frame() { screen.boot.Frames(1, BootedScreen::kFrameMs); }

    BootedScreen screen{"seat-panels"};
};

TEST_F(SeatPanels, OnlyTheFirstLockedSeatShowsItsPanelOnceTheSeatsAreOn) {
    // Taken before the switch, so that the panel seen afterwards is known to come from turning the
    // seats on.
    for (int32_t id = kFreeSeat; id <= kGemSeat; ++id)
        EXPECT_FALSE(PanelShown(id)) << "seat " << id << " before the seats are on";
    SwitchSeatsOn();
    Frame();
    EXPECT_EQ(Shown(kFreeSeat), Pay::Ad) << "the first seat, with no seat before it";
    EXPECT_EQ(Text(kFreeSeat, "ES_AdBtn/E_AdButton/E_AdText"),
              config::L10NHelper::GetTextByLanguage("通用/带图标免费").value_or("?"));
    for (int32_t id = kMoneySeat; id <= kGemSeat; ++id)
        EXPECT_EQ(Shown(id), Pay::None) << "seat " << id << " waits for the one before";
}

TEST_F(SeatPanels, AMoneySeatSwapsItsGrayTwinForThePayButtonAsTheWalletCrossesThePrice) {
    SwitchSeatsOn();
    UnlockUpTo(kMoneySeat);
    const double price = SitSystem::GetUnlockCost(Seat(kMoneySeat)).doubleValue;
    struct Case {
        const char* what;
        double money;
        Pay shown;
    };
    // The price itself is enough, one less is not. The last case goes back below it, which shows
    // that the swap works in both directions.
    for (const Case& c : {Case{"a coin short", price - 1, Pay::MoneyGray}, Case{"the price", price, Pay::Money},
                          Case{"short again", 0, Pay::MoneyGray}}) {
        BootedScreen::SetMoney(c.money);
        Frame();
        EXPECT_EQ(Shown(kMoneySeat), c.shown) << c.what;
    }
    // Both captions are read although only the gray button shows at this point. They must agree,
    // and the check after this one rules out that they agree by both being empty.
    EXPECT_EQ(Text(kMoneySeat, "ES_MoneyBtn/E_MoneyButton/E_MoneyValue"),
              Text(kMoneySeat, "ES_MoneyGrayBtn/E_MoneyGrayButton/E_MoneyGrayValue"));
    EXPECT_FALSE(Text(kMoneySeat, "ES_MoneyGrayBtn/E_MoneyGrayButton/E_MoneyGrayValue").empty());
}

TEST_F(SeatPanels, AGemSeatGoesForAnAdWhileAdsAreOnElseForItsWholeGemPrice) {
    SwitchSeatsOn();
    UnlockUpTo(kGemSeat);
    const int32_t price = SitSystem::GetUnlockCost(Seat(kGemSeat)).value;
    // The sprite tag comes first and a space follows the number: a price of 10 gives "<sprite
    // name=T_钻石> 10 ".
    const std::string priceText = "<sprite name=T_钻石> " + std::to_string(price) + " ";
    struct Case {
        const char* what;
        bool ads;
        int32_t gems;
        Pay shown;
    };
    // While ads are on, the gems make no difference. With ads removed the wallet decides, and the
    // exact price is again enough.
    const Case cases[] = {
        {"ads on, gems enough", true, price, Pay::Ad},
        {"ads on, no gems", true, 0, Pay::Ad},
        {"ads removed, gems enough", false, price, Pay::Gem},
        {"ads removed, gems short", false, price - 1, Pay::GemGray},
    };
    for (const Case& c : cases) {
        BootedScreen::SetRewardAds(c.ads);
        BootedScreen::SetGems(c.gems);
        Frame();
        EXPECT_EQ(Shown(kGemSeat), c.shown) << c.what;
        // The gem caption is compared only where a gem button shows; the ad cases have no price to
        // read.
        if (c.shown == Pay::Gem) {
            EXPECT_EQ(Text(kGemSeat, std::string(kGem) + "/E_GemValue"), priceText) << c.what;
        } else if (c.shown == Pay::GemGray) {
            EXPECT_EQ(Text(kGemSeat, std::string(kGemGray) + "/E_GemGrayValue"), priceText) << c.what;
        }
    }
}

TEST_F(SeatPanels, WithAUsableAdTicketTheAdButtonSaysSo) {
    SwitchSeatsOn();
    // The panel is brought up without a ticket first, so the ticket added below has to change the
    // caption of a panel already on the screen.
    Frame();
    economy::Pocket& tickets = *economy::BackpackComponentSystem::GetChildByType(
        *BootedScreen::Scene().GetComponent<economy::BackpackComponent>(), config::ERewardType::AdTicket);
    economy::PocketSystem::Add(tickets, 1);
    Frame();
    EXPECT_EQ(Text(kFreeSeat, "ES_AdBtn/E_AdButton/E_AdText"),
              config::L10NHelper::GetTextByLanguage(kAdTicketCaptionKey).value_or("?"));
}

TEST_F(SeatPanels, ASeatBoughtByATapHidesItsPanelAndShowsTheNextSeatsInTheSamePass) {
    SwitchSeatsOn();
    UnlockUpTo(kMoneySeat);
    // Exactly the price, so the purchase leaves the wallet at 0 and the next seat must come up
    // with its gray button.
    BootedScreen::SetMoney(SitSystem::GetUnlockCost(Seat(kMoneySeat)).doubleValue);
    Frame();
    ASSERT_EQ(Shown(kMoneySeat), Pay::Money);
    // Makes sure that the next panel was hidden before the tap, as otherwise its showing later
    // would prove nothing.
    ASSERT_EQ(Shown(kMoneySeat + 1), Pay::None);
    screen.Tap(PanelNode(kMoneySeat, kMoney));
    EXPECT_TRUE(SitSystem::IsUnlock(Seat(kMoneySeat)));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), 0);
    // The test runs no frame of its own after the tap, so both panels must have changed by the
    // time Tap returns.
    EXPECT_EQ(Shown(kMoneySeat), Pay::None);
    EXPECT_EQ(Shown(kMoneySeat + 1), Pay::MoneyGray) << "the next seat, which the wallet cannot pay yet";
}

TEST_F(SeatPanels, AnAdUnlocksTheFirstSeatForFree) {
    SwitchSeatsOn();
    BootedScreen::SetGems(0);
    Frame();
    screen.Tap(PanelNode(kFreeSeat, kAd));
    // Long enough for the ad to run to its end; the seat is unlocked some frames after the tap.
    screen.boot.Frames(160, BootedScreen::kFrameMs);
    EXPECT_TRUE(SitSystem::IsUnlock(Seat(kFreeSeat)));
    EXPECT_EQ(Shown(kFreeSeat), Pay::None);
    // Any way to pay will do, because this test does not set the money in the wallet.
    EXPECT_NE(Shown(kMoneySeat), Pay::None);
}

} // namespace
} // namespace ui
