/*
 * Drives the main window over a new game and checks which entries and tips its left column holds.
 * The tests act by publishing unlock events, spawning offers, hiding the window and switching
 * worlds. They then read the result from two places: the child nodes of the left group, and the
 * journal in which the recording widgets write their calls. A test that cares about one action
 * notes the journal's length first and compares only the calls after it, so the point where that
 * length is taken matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/ui/main/MainHostFixture.h"

namespace ui {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::Journal;
using testing::MainHost;
using ::testing::Not;
using Calls = std::vector<std::string>;

// The shown main window with its bindings over a new game; the left column's slots make recording tips.
class MainLeftColumn : public ::testing::Test {
protected:
    framework::EntityScene& Scene() const { return main.host.Scene(); }
    template <class T> void Publish(const T& event) const {
        framework::EntityEventSystem::Instance()->Publish(Scene(), event);
    }
    // Looked up again on each call, so after a world switch it gives the newly current world. A
    // reference kept from before the switch still means the old one.
    production::World& Current() const { return *production::WorldSystem::GetCurrentWorld(Scene()); }
    production::WorldComponent& Worlds() const { return *production::WorldSystem::GetWorldComponent(Scene()); }
    offers::SideBarInformationComponent& Spawner() const {
        return *Scene().GetComponent<offers::SideBarInformationComponent>();
    }
    /// The nodes `name` under the left group that are not on their way out.
    size_t Standing(const std::string& name) const {
        const scene::SceneObject& group = main.Node("Panel/E_LeftGroup");
        // A disposed node can still be a child of the group while its destruction is pending, so
        // counting by name alone would count it too. Only direct children are looked at.
        size_t count = 0;
        for (size_t i = 0; i < group.ChildCount(); ++i)
            if (group.Child(i).Name() == name && !group.Child(i).IsDestroyPending()) ++count;
        return count;
    }
    /// What the calls of the journal since `from` say of the left column and the widgets' shows.
    Calls Since(size_t from, std::initializer_list<const char*> prefixes) const {
        // Journal order is kept, so an ElementsAre on the result checks the order of the calls as
        // well as their number.
        Calls picked;
        for (size_t i = from; i < journal.calls.size(); ++i) {
            const std::string& call = journal.calls[i];
            if (std::ranges::any_of(prefixes, [&](const char* prefix) { return call.starts_with(prefix); }))
                picked.push_back(call);
        }
        return picked;
    }
    production::LiveComponent& Live() const { return *Current().GetComponent<production::LiveComponent>(); }

    // Declaration order matters: `bar` and `main` are given the journal, and `window` comes from
    // showing `main`. Destruction runs in reverse, so the journal outlives both.
    Journal journal;
    testing::CurrencyBarRecording bar{journal};
    MainHost main{testing::BoundMainClasses(journal)};
    UIMain& window = main.Show();
};

TEST_F(MainLeftColumn, TipsOfTheSameFeatureReplaceEachOtherSoOneStands) {
    auto& likes = production::LiveComponentSystem::GetLiveLikeComponent(Live());
    auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(Live());
    // Four events for two features: the second round must replace the tips of the first, leaving
    // one node of each name and not two.
    for (int i = 0; i < 2; ++i) {
        Publish(production::LiveLikeComponentUnlockEvent{&likes});
        Publish(production::LiveGiftComponentUnlockEvent{&gifts});
    }
    main.host.Frames(1);
    EXPECT_EQ(Standing("ESLiveLikeTipBtn"), 1u);
    EXPECT_EQ(Standing("ESLiveGiftTipBtn"), 1u);

    // A tip the player clicked is gone; the next unlock brings one back.
    window.esLiveLikeTipBtn->Dispose();
    Publish(production::LiveLikeComponentUnlockEvent{&likes});
    main.host.Frames(1);
    EXPECT_EQ(Standing("ESLiveLikeTipBtn"), 1u);
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

TEST_F(MainLeftColumn, OneNewGiftTipPerGiftAndAClickedOneIsNotDisposedAgain) {
    auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(Live());
    std::vector<production::LiveGift*> kinds;
    // The children are held as plain entities, so the type check has to come before the
    // static_cast.
    for (const auto& entry : gifts.Children())
        if (framework::IsA<production::LiveGift>(*entry.value))
            kinds.push_back(static_cast<production::LiveGift*>(entry.value.get()));
    // An ASSERT, since the loop below reads kinds[0] and kinds[1] and would run past the end of a
    // shorter list.
    ASSERT_GE(kinds.size(), 2u);
    // The first gift is unlocked twice and the second once, so three events must give two tips and
    // two list entries.
    for (production::LiveGift* gift : {kinds[0], kinds[0], kinds[1]})
        Publish(production::LiveGiftUnlockEvent{gift});
    main.host.Frames(1);
    EXPECT_EQ(Standing("ESNewGiftTipBtn"), 2u) << "one for each gift";
    ASSERT_EQ(window.esNewGiftTipBtnList.size(), 2u);

    window.esNewGiftTipBtnList.front().tip->Dispose(); // the player's click
    // Taken after the click, so that whatever the click itself recorded is left out and only the
    // clear's own calls are compared.
    const size_t from = journal.calls.size();
    UIMainSystem::ClearESNewGiftTipBtn(window);
    EXPECT_THAT(Since(from, {"dispose"}), ElementsAre("dispose ESNewGiftTipBtn")) << "only the one still shown";
    EXPECT_THAT(window.esNewGiftTipBtnList, IsEmpty());
}

TEST_F(MainLeftColumn, AClickedEntryLeavesTheListAndTheNextClearPassesItOver) {
    offers::SideBarInformationComponentSystem::Spawn(Spawner());
    offers::SideBarInformationComponentSystem::Spawn(Spawner());
    ASSERT_EQ(window.esSideBarInformationList.size(), 2u);
    // The entity is fetched before its entry is removed, because afterwards front() is the other
    // entry.
    framework::Entity& clicked = *window.esSideBarInformationList.front().Get();
    UIMainSystem::RemoveSideBarInformation(window, clicked);
    clicked.Dispose();
    // Of the two entries one has left the list, so the clear must record exactly one dispose. A
    // second one would mean that the clicked entry was disposed again.
    const size_t from = journal.calls.size();
    UIMainSystem::ClearSidebarInformation(window);
    EXPECT_THAT(Since(from, {"dispose"}), ElementsAre("dispose ESSideBarInformation"));
}

TEST_F(MainLeftColumn, HidingTheWindowClearsTheWorldsEntriesAndTipsButNotTheSceneWideOnes) {
    offers::SideBarInformationComponentSystem::Spawn(Spawner());
    offers::SideBarInformationComponentSystem::SpawnCommon(Spawner());
    Publish(production::LiveLikeComponentUnlockEvent{&production::LiveComponentSystem::GetLiveLikeComponent(Live())});
    main.host.Frames(1);
    ASSERT_EQ(Standing("ESSideBarInformation"), 2u);
    // No frame runs between the hide and the counts. Standing already skips nodes that wait for
    // destruction, so the result can be read at once.
    main.Hide();
    EXPECT_EQ(Standing("ESSideBarInformation"), 1u) << "the common entry stays";
    EXPECT_EQ(Standing("ESLiveLikeTipBtn"), 0u);
}

// Switching worlds as the world buttons do: the shown world is hidden, the next one made current and shown.
class WorldSwitch : public MainLeftColumn {
protected:
    // Current() is evaluated twice on purpose: Hide gets the old world, Show the one made current
    // in between. The helper has to return void, because a failed ASSERT_TRUE returns from it.
    void SwitchTo(bool next) {
        production::WorldSystem::Hide(Current());
        if (next) {
            ASSERT_TRUE(production::WorldComponentSystem::SetNextAsCurrent(Worlds()));
        } else {
            ASSERT_TRUE(production::WorldComponentSystem::SetPreAsCurrent(Worlds()));
        }
        production::WorldSystem::Show(Current());
        main.host.Frames(1);
    }
};

TEST_F(WorldSwitch, TheHiddenWorldsEntriesGoTheCommonStayAndTheShownWorldIsBoundBeforeItsRefresh) {
    // World 2 is unlocked before the switch to it, with exactly its cost added to the wallet for
    // the unlock to spend.
    economy::NumericHelper::AddCurrency(
        production::WorldSystem::GetUnlockCost(*production::WorldComponentSystem::GetChild(Worlds(), 2)));
    ASSERT_TRUE(production::WorldComponentSystem::UnlockChild(Worlds(), 2));
    offers::SideBarInformationComponentSystem::Spawn(Spawner());
    offers::SideBarInformationComponentSystem::SpawnCommon(Spawner());
    Publish(production::LiveLikeComponentUnlockEvent{&production::LiveComponentSystem::GetLiveLikeComponent(Live())});
    Publish(production::LiveGiftComponentUnlockEvent{&production::LiveComponentSystem::GetLiveGiftComponent(Live())});
    main.host.Frames(1);
    ASSERT_EQ(Standing("ESSideBarInformation"), 2u);

    size_t from = journal.calls.size();
    SwitchTo(true);
    EXPECT_EQ(Current().DocData().Id, 2);
    // The order is fixed too: the world's entry, then the gift tip, then the like tip, although
    // the like event was published first. The common entry would show up as a second
    // ESSideBarInformation.
    EXPECT_THAT(Since(from, {"dispose"}),
                ElementsAre("dispose ESSideBarInformation", "dispose ESLiveGiftTipBtn", "dispose ESLiveLikeTipBtn"));
    EXPECT_EQ(Standing("ESSideBarInformation"), 1u) << "the common entry stays";
    EXPECT_EQ(Standing("ESLiveLikeTipBtn") + Standing("ESLiveGiftTipBtn"), 0u);

    // The shown world's selective features and special ads are bound to its own offers, then refreshed.
    const Calls shown = Since(from, {"show", "refresh ES_SaleBtn"});
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(shown.empty());
    // The sale button's refresh comes last, so the shows checked next all ran before it.
    EXPECT_EQ(shown.back(), "refresh ES_SaleBtn");
    EXPECT_THAT(shown, Contains("show ES_SpecialAdEasyLike SpecialAd"));
    EXPECT_THAT(shown, Contains("show ES_SideBarSelectFeatureCrazy SideBarSelectiveFeature"));
    const auto& ads = *Current().GetComponent<offers::SpecialAdComponent>();
    // Compares pointers: the widget must hold the ad of the world that is current now. World 1's
    // ad of the same type would give the same journal text.
    EXPECT_EQ(journal.contexts[MainSlot::SpecialAdEasyLike],
              offers::SpecialAdComponentSystem::GetChildByType(ads, config::ESpecialAdType::EasyLike));

    // Back in world 1, its entry still waiting for the player is shown again.
    from = journal.calls.size();
    SwitchTo(false);
    // One create and no more: the common entry was never taken down, and the tips of world 1 do
    // not come back.
    EXPECT_THAT(Since(from, {"create"}), ElementsAre("create ESSideBarInformation SideBarInformation"));
    EXPECT_EQ(Standing("ESSideBarInformation"), 2u);
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

TEST_F(WorldSwitch, AnOfferRowOfUnknownTypeIsLoggedOnceAndTheWorldsOtherOffersAreStillBound) {
    const auto& ads = *Current().GetComponent<offers::SpecialAdComponent>();
    offers::SpecialAd& broken =
        *offers::SpecialAdComponentSystem::GetChildByType(ads, config::ESpecialAdType::SuperAdvertise);
    // content-check refuses such a row; a build with one must still bind the rest.
    auto& row = const_cast<config::DocSpecialAd&>(broken.DocData());
    // The real type is kept and put back right after the publish, so the changed row is seen by
    // that one event only.
    const config::ESpecialAdType type = row.Type;
    row.Type = static_cast<config::ESpecialAdType>(9);
    const size_t from = journal.calls.size();
    // Publishing the event directly runs the show bindings for the world already current, without
    // a hide or a switch around them.
    Publish(production::ShowWorldEvent{&Current()});
    row.Type = type;

    // ElementsAre with a single matcher means exactly one error, and that one must contain both
    // texts.
    EXPECT_THAT(main.host.Errors(),
                ElementsAre(AllOf(HasSubstr("ShowWorldEventSpecialAd"), HasSubstr("tbspecialad row"))));
    const Calls shown = Since(from, {"show ES_SpecialAd", "refresh ES_SaleBtn"});
    EXPECT_THAT(shown, Not(Contains(HasSubstr("SuperAdvertise"))));
    EXPECT_THAT(shown, Contains("show ES_SpecialAdEasyLike SpecialAd")) << "the next ad is bound";
    EXPECT_THAT(shown, Contains("refresh ES_SaleBtn")) << "the event's other bindings ran";
}

} // namespace
} // namespace ui
