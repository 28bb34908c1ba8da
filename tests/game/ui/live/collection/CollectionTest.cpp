/*
 * Checks the collection book, its cards and its button on the main window against the state of the
 * live gifts. Tests put gifts into a state through the gift system, open the book, and read back
 * each card as a short string or as single texts. Some taps are made by calling the card's handler
 * directly, others go through the main window's nodes. The fixture gives each test a new host,
 * while the last tests build their own with other conditions or other rows. Cards are looked up by
 * gift id after each change, because reopening the book replaces them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/config/L10NHelper.h"
#include "game/config/ProducerConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/StringFormat.h"
#include "game/ui/live/collection/ESIllustratedBtn.h"
#include "game/ui/main/CollectionStoreJump.h"
#include "game/ui/main/UIMain.h"
#include "tests/game/ui/live/collection/CollectionHost.h"

namespace ui {
namespace {

using production::LiveGift;
using testing::CollectionHost;
namespace Gift = production::LiveGiftSystem;

// The get button lies below the unlocked group, and the limit, gem and gray nodes below the lock
// group. They can therefore show only while their group does.
constexpr std::string_view kUnlocked = "Panel/MiddleArea/EG_Unlock";
constexpr std::string_view kLock = "Panel/EG_Lock";
constexpr std::string_view kLimit = "Panel/EG_Lock/UnlockBtnArea/E_LimitUnlock";
constexpr std::string_view kLimitText = "Panel/EG_Lock/UnlockBtnArea/E_LimitUnlock/E_LimitUnlockText";
constexpr std::string_view kGem = "Panel/EG_Lock/UnlockBtnArea/ES_GemBtn/E_GemButton";
constexpr std::string_view kGray = "Panel/EG_Lock/UnlockBtnArea/ES_GemGrayBtn/E_GemGrayButton";
constexpr std::string_view kGet = "Panel/MiddleArea/EG_Unlock/ES_GetBtn/E_GetButton";
constexpr std::string_view kLevel = "Panel/MiddleArea/EG_Unlock/E_LevelText";
constexpr std::string_view kExp = "Panel/MiddleArea/EG_Unlock/E_ExpText";
constexpr std::string_view kPrice = "Panel/MiddleArea/E_GiftPriceBg/E_GiftPriceText";
constexpr std::string_view kStars = "Panel/E_StarContent";
constexpr std::string_view kButton = "Panel/EG_DownBarAd/ES_IllustratedBtn";

// A key without a text gives an empty string.
std::string L10N(std::string_view key) {
    return std::string(config::L10NHelper::GetTextByLanguage(key).value_or(""));
}

// The producer's row holds a text key, so it is looked up in the current language like the other
// texts.
std::string ProducerTitle(int32_t id) {
    return L10N(economy::LoadedTables().Get<config::TbProducer>().Get(id).Title.View());
}

// What a card shows of its state, in the order of the groups: "unlocked get", "lock gray", "lock limit".
std::string State(const ESIllustratedItem& card) {
    // The names are joined with single spaces and only the first goes without one. A locked gift
    // that can be paid for therefore reads "lock gem".
    std::string shown;
    const auto add = [&](std::string_view path, const char* name) {
        if (CollectionHost::Shows(card, path)) shown += shown.empty() ? name : std::string(" ") + name;
    };
    add(kUnlocked, "unlocked");
    add(kGet, "get");
    add(kLock, "lock");
    add(kLimit, "limit");
    add(kGem, "gem");
    add(kGray, "gray");
    return shown;
}

// The gift has to carry a level component, as the pointer is used without a check.
int32_t Level(const LiveGift& gift) {
    return gift.GetComponent<economy::WrapLevelComponent>()->level;
}

class Collection : public ::testing::Test {
protected:
    void SetGems(int32_t gems) { host.live.SetGems(gems); }
    [[nodiscard]] int32_t Gems() const { return economy::NumericHelper::GetGem(); }

    CollectionHost host;
};

TEST_F(Collection, EachCardShowsWhatItsGiftStateOffers) {
    struct Case {
        const char* what;
        int32_t gift;
        int32_t gems;
        // A plain function pointer, so the lambdas below cannot capture the host. They reach the
        // list of gifts through the gift's parent instead.
        void (*before)(LiveGift&);
        const char* state;
    };
    const auto none = [](LiveGift&) {};
    const auto unlock = [](LiveGift& gift) { Gift::Unlock(gift, *gift.GetParent<production::LiveGiftComponent>()); };
    const auto present = [](LiveGift& gift) {
        Gift::Unlock(gift, *gift.GetParent<production::LiveGiftComponent>());
        Gift::ManualAvailable(gift);
    };
    // Gift 7 costs 50 gems, so 50 offers the gem button and 49 the gray one. The limit cases have
    // 1000 gems to show that gems do not help there. The cases share one host, so those that
    // change a gift each use one of their own.
    const Case cases[] = {
        {"high level, affordable", 7, 50, none, "lock gem"},
        {"high level, one gem short", 7, 49, none, "lock gray"},
        {"normal, locked", 2, 1000, none, "lock limit"},
        {"precious", 9, 1000, none, "lock limit"},
        {"special", 10, 1000, none, "lock limit"},
        {"unlocked, not presented", 3, 0, unlock, "unlocked get"},
        {"presented", 4, 0, present, "unlocked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetGems(c.gems);
        // The gift is changed before the book opens, so the card is built from the finished state
        // and does not depend on a refresh.
        c.before(host.Gift(c.gift));
        host.OpenBook();
        EXPECT_EQ(State(host.Card(c.gift)), c.state);
        // Presenting a gift can bring up the new gift window, so it is hidden along with the book
        // before the next case.
        host.live.Hide(CollectionHost::kNewGift);
        host.live.Hide(CollectionHost::kBook);
    }
}

TEST_F(Collection, ListsOneCardPerGiftInChainOrderWithItsStarsAndLimitNote) {
    UIIllustrated& book = host.OpenBook();
    std::vector<int32_t> ids;
    for (const auto& card : book.list)
        ids.push_back(card.Get()->data.Get()->DocData().Id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    struct Stars {
        int32_t gift;
        size_t count;
        bool red;
    };
    // Gifts 1 and 5 have one and three yellow stars, gifts 7 and 10 have four and five red ones.
    for (const Stars c : {Stars{1, 1, false}, Stars{5, 3, false}, Stars{7, 4, true}, Stars{10, 5, true}}) {
        const scene::SceneObject& content = CollectionHost::NodeOf(host.Card(c.gift), kStars);
        ASSERT_EQ(content.ChildCount(), c.count) << c.gift;
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            // Each star object holds both colours, and exactly one of them may be active.
            EXPECT_EQ(content.Child(i).Find("E_StarRed")->ActiveSelf(), c.red) << c.gift;
            EXPECT_EQ(content.Child(i).Find("E_StarYellow")->ActiveSelf(), !c.red) << c.gift;
        }
    }

    // Gift 2 comes with its producer at level 5; the store's gifts say where they are sold.
    EXPECT_EQ(CollectionHost::TextOf(host.Card(2), kLimitText),
              framework::StringFormat::Format(L10N("图鉴界面/条件限制"), ProducerTitle(2), "5"));
    // Gift 9 is sold in the store, so its note is a fixed text without a producer or level to fill
    // in.
    EXPECT_EQ(CollectionHost::TextOf(host.Card(9), kLimitText), L10N("图鉴界面/内购解锁说明"));
    EXPECT_EQ(CollectionHost::TextOf(host.Card(1), kPrice),
              economy::NumberUnitConversion::ToUnit(Gift::GetPrice(host.Gift(1)), 1000, 3));
}

TEST_F(Collection, UnlockingWithGemsPresentsTheGiftAndRefreshesEveryCardAtOnce) {
    // Gift 7 costs 50 and gift 8 costs 150, so 180 gems can pay for either one but not for both.
    // After gift 7 there are 130 left, and the card of gift 8 has to turn gray without the book
    // being reopened.
    SetGems(180);
    host.OpenBook();
    ASSERT_EQ(State(host.Card(8)), "lock gem");
    ESIllustratedItemSystem::OnGem(host.Card(7));
    EXPECT_EQ(Gems(), 130);
    EXPECT_EQ(State(host.Card(7)), "unlocked");
    // Unlocking from the card also presents the gift, which is why the card reads "unlocked" with
    // no get button.
    EXPECT_TRUE(Gift::IsManualAvailable(host.Gift(7)));
    EXPECT_EQ(State(host.Card(8)), "lock gray") << "150 gems are no longer there";
    EXPECT_TRUE(host.live.IsShown(CollectionHost::kNewGift));
    EXPECT_EQ(host.live.Window<UINewGift>()->data.Get(), &host.Gift(7));

    // Short of gems, nothing is paid and the card stays as it was.
    ESIllustratedItemSystem::OnGem(host.Card(8));
    // The handler was called although only the gray button shows, so the refusal has to come from
    // the handler's own check of the price.
    EXPECT_EQ(Gems(), 130);
    EXPECT_EQ(State(host.Card(8)), "lock gray");
}

TEST_F(Collection, GiftsReceivedWhileOpenUpdateLevelExperienceAndPrice) {
    host.OpenBook();
    LiveGift& gift = host.Gift(1);
    // The price is taken at level 1, before the gift gains anything, as the base for the
    // comparison at the end.
    const double price = Gift::GetPrice(gift);
    Gift::SetValue(gift, 3);
    // The value was set directly on the gift, so the test publishes the event itself to let the
    // open card refresh.
    framework::EntityEventSystem::Instance()->Publish(host.live.Scene(), production::SendLiveGiftEvent{gift, 3});
    EXPECT_EQ(CollectionHost::TextOf(host.Card(1), kExp), "3");
    // Sets the experience to the total the next level asks for, which takes the gift from level 1
    // to 2.
    Gift::SetValue(gift, Gift::GetLevelUpTotalExp(gift));
    ASSERT_EQ(Level(gift), 2);
    // A different event from the one above, and the card has to follow this one as well.
    framework::EntityEventSystem::Instance()->Publish(host.live.Scene(), production::NumberOneSendLiveGiftEvent{gift});
    EXPECT_EQ(CollectionHost::TextOf(host.Card(1), kLevel),
              framework::StringFormat::Format(L10N("图鉴界面/等级"), "2"));
    // Level 2 is worth twice the level 1 price.
    EXPECT_EQ(CollectionHost::TextOf(host.Card(1), kPrice), economy::NumberUnitConversion::ToUnit(price * 2, 1000, 3));
}

TEST_F(Collection, HidingHandsCardsAndStarsBackAndReopensReuseThem) {
    UIIllustrated& book = host.OpenBook();
    host.OpenBook();
    ASSERT_EQ(book.list.size(), 10u) << "a second show of the shown window lists each gift once";
    // Keeps the addresses of the cards' scene objects, so the loop can tell reused objects from
    // newly made ones.
    std::vector<const scene::SceneObject*> first;
    for (const auto& card : book.list)
        first.push_back(card.Get()->View()->UITransform());
    for (int reopen = 0; reopen < 3; ++reopen) {
        host.live.Hide(CollectionHost::kBook);
        EXPECT_TRUE(book.list.empty());
        EXPECT_EQ(book.dic.Size(), 0u);
        // The card entities are gone after the hide, but their scene objects are kept for the next
        // show.
        EXPECT_EQ(book.Children().Size(), 0u) << "every card entity is disposed";
        host.OpenBook();
        ASSERT_EQ(book.list.size(), 10u);
        // Counts the scene objects themselves, so a card left behind by an earlier show would be
        // noticed even if the list is right.
        const scene::SceneObject& content = *UIFindHelper::FindDeepChild(
            *book.GetComponent<UIIllustratedViewComponent>()->UITransform(), "Panel/E_ScrollView/Viewport/E_Content");
        EXPECT_EQ(content.ChildCount(), 10u);
        // The order is left open: a reopened card may take any of the ten first objects, but no
        // new one.
        for (const auto& card : book.list)
            EXPECT_NE(std::find(first.begin(), first.end(), card.Get()->View()->UITransform()), first.end());
    }
    // Five stars after three reopens shows that stars are handed back too and do not pile up on a
    // reused card.
    EXPECT_EQ(CollectionHost::NodeOf(host.Card(10), kStars).ChildCount(), 5u);
}

// Records the store jumps the limit notes ask for.
class RecordingStoreJump final : public CollectionStoreJumpPort {
public:
    // Keeps only a reference, so the vector has to outlive the installed recorder.
    explicit RecordingStoreJump(std::vector<std::string>& jumps) : jumps_(jumps) {}
    void ToHuaHuan(framework::Entity&) override { jumps_.emplace_back("flowers"); }
    void ToTeShuXiaoHao(framework::Entity&) override { jumps_.emplace_back("special"); }

private:
    std::vector<std::string>& jumps_;
};

TEST_F(Collection, TheLimitNotesOfTheStoresGiftsJumpToTheStore) {
    std::vector<std::string> jumps;
    // Install returns the port that was in place, and it is kept to be put back at the end.
    std::unique_ptr<CollectionStoreJumpPort> before =
        CollectionStoreJump::Install(std::make_unique<RecordingStoreJump>(jumps));
    host.OpenBook();
    // Gift 9 asks for the special items and gift 10 for the flowers. Gifts 2 and 1 are not sold in
    // the store, so their notes must add no entry.
    for (const int32_t gift : {9, 10, 2, 1})
        ESIllustratedItemSystem::OnLimitBtn(host.Card(gift));
    // Puts the earlier port back while the vector still exists. The recorder refers to that vector
    // and must not stay installed after the test.
    CollectionStoreJump::Install(std::move(before));
    EXPECT_EQ(jumps, (std::vector<std::string>{"special", "flowers"}));
}

TEST_F(Collection, TheButtonShowsWithTheGiftsAndTheBookAndPointsUntilTheFirstTap) {
    UIMain& main = host.live.ShowMain();
    // The cast is unchecked, so the slot has to host exactly this type of widget.
    auto& button =
        *static_cast<ESIllustratedBtn*>(main.GetComponent<UIMainViewComponent>()->Hosted(MainSlot::IllustratedBtn));
    EXPECT_TRUE(host.live.Active(UIWindowId::UIMain, kButton));
    EXPECT_EQ(button.beginnerGuideFingerView.state, GuideFinger::State::Shown);

    host.live.Tap(UIWindowId::UIMain, std::string(kButton) + "/E_IllustratedBtn");
    EXPECT_TRUE(host.live.IsShown(CollectionHost::kBook));
    // The first tap retires the finger and also stores that the button was clicked in the game
    // stats.
    EXPECT_EQ(button.beginnerGuideFingerView.state, GuideFinger::State::Retired);
    EXPECT_TRUE(economy::GameStatsComponentSystem::GetBool(host.live.Component<economy::GameStatsComponent>(),
                                                           economy::GameStatsType::HasClickIllustratedBtn));

    host.World()
        .GetComponent<production::IllustratedComponent>()
        ->GetComponent<economy::WrapFeatureComponent>()
        ->active = false;
    // Changing the flag does not go through an event here, so the button is refreshed by hand
    // before it is checked.
    UIMainSystem::RefreshIllustratedBtn(main);
    EXPECT_FALSE(host.live.Active(UIWindowId::UIMain, kButton));
}

TEST(CollectionButton, StaysHiddenWhileTheGiftsAreNotAcknowledged) {
    // Uses the plain host because CollectionHost would acknowledge the gifts. With the collection
    // active and the gifts not acknowledged, the button has to stay hidden, so it needs both.
    testing::LiveWindowsHost live;
    production::World& world = *production::WorldSystem::GetCurrentWorld(live.Scene());
    world.GetComponent<production::IllustratedComponent>()->GetComponent<economy::WrapFeatureComponent>()->active =
        true;
    live.ShowMain();
    EXPECT_FALSE(live.Active(UIWindowId::UIMain, kButton));
}

// The shipped gifts, the first without stars and the second naming a producer the table lacks.
testsupport::FeatureConfig OddGifts() {
    std::vector<config::DocLiveGift> gifts = testsupport::ShippedRows<config::TbLiveGift>();
    gifts.at(0).StarLevel = 0;
    // The list holds the producer and its level, so gift 2 now asks for producer 99 at level 5.
    gifts.at(1).FeatureList = config::ConfigList<int32_t>{99, 5};
    testsupport::FeatureConfig config;
    config.Rows<config::TbLiveGift>(gifts);
    return config;
}

TEST(CollectionConfiguration, AGiftWithoutStarsShowsNoneAndAMissingProducerIsNamedByItsId) {
    CollectionHost host(OddGifts());
    host.OpenBook();
    EXPECT_EQ(CollectionHost::NodeOf(host.Card(1), kStars).ChildCount(), 0u);
    // With no row for producer 99 there is no title, so the id itself fills the producer's place
    // in the note.
    EXPECT_EQ(CollectionHost::TextOf(host.Card(2), kLimitText),
              framework::StringFormat::Format(L10N("图鉴界面/条件限制"), "99", "5"));
    // Refreshes the cards a second time, so the count below shows that the missing producer is
    // logged once and not at each refresh.
    UIIllustratedSystem::Refresh(*host.live.Window<UIIllustrated>());
    const auto& warnings = host.live.host.model.feature.economy.host.log->warnings;
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("producer 99") != std::string::npos; }),
              1);
}

} // namespace
} // namespace ui
