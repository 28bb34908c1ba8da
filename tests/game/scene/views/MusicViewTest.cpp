/*
 * Checks that the music of a world plays as one piece: each working producer and the unlocked
 * conductor has a looping layer of its own, which joins at the sample position of the first
 * producer's layer. MusicWorld puts world 1 on screen, and its helpers walk from model entities to
 * the views on them and on to the audio sources. Changes are made by model calls, direct view
 * calls or published events; the tests then compare clip names, sample positions and mute flags.
 * The first producer is put to work before the others because their positions are measured against
 * it.
 */
#include "game/scene/views/MusicView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/SettingComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/SettingMusicEvent.h"
#include "game/scene/effects/SkeletonViewComponent.h"
#include "game/scene/views/ConductorView.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/ProducerView.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/SceneHost.h"
#include "tests/support/WorldProducers.h"

namespace presentation {
namespace {

using production::Producer;
namespace ProducerSystem = production::ProducerSystem;

constexpr int32_t kFirstProducer = 1;
constexpr int32_t kSecondProducer = 2;

// A new game's world 1 on screen, with the music setting as given when its views are built.
struct MusicWorld {
    explicit MusicWorld(bool musicOn = true) {
        host.NewGame();
        // Must come after NewGame and before the worlds are entered: layers take their mute state
        // from the setting when they load, and no event is published here to correct them later.
        host.Scene().GetComponent<economy::SettingComponent>()->musicOn = musicOn;
        const auto entered = host.Run(host.EnterWorlds());
        EXPECT_TRUE(entered.done);
        EXPECT_EQ(entered.failure, "");
    }

    // The id must belong to a producer of world 1; for another id nothing is found and the null
    // pointer is dereferenced.
    [[nodiscard]] Producer& ProducerOf(int32_t id) const {
        Producer* found = nullptr;
        testsupport::ForEachProducer(host.WorldOf(1), [&](Producer& producer) {
            if (producer.DocData().Id == id) found = &producer;
        });
        return *found;
    }
    // The layer hangs two views deep: the producer's view is a component of the producer, and the
    // music component sits on that view. It exists once the world has been entered, whether or not
    // the producer works yet.
    [[nodiscard]] audio::AudioSource& LayerOf(int32_t id) const {
        return *ProducerOf(id).GetComponent<ProducerView>()->GetComponent<MusicViewComponent>()->audioSource.Get();
    }
    [[nodiscard]] production::ProductionLineConductor& Conductor() const {
        return *host.WorldOf(1).GetComponent<production::ProductionLineConductor>();
    }
    [[nodiscard]] ProductionLineConductorView& ConductorView() const {
        return *Conductor().GetComponent<ProductionLineConductorView>();
    }
    [[nodiscard]] audio::AudioSource& ConductorLayer() const {
        return *ConductorView().GetComponent<MusicViewComponent>()->audioSource.Get();
    }

    void Work(int32_t id) const {
        // The first producer is opened through the world and needs no money. Any other is given
        // exactly its unlock cost first, so that Unlock can succeed.
        if (id == kFirstProducer) production::WorldSystem::UnlockFirstChild(host.WorldOf(1));
        Producer& producer = ProducerOf(id);
        if (id != kFirstProducer) {
            economy::NumericHelper::AddCurrency(ProducerSystem::GetUnlockCost(producer));
            ASSERT_TRUE(ProducerSystem::Unlock(producer, *producer.GetParent<production::ProducerComponent>()));
        }
        // Unlocking alone is not the end: these two steps take the producer on to the state in
        // which the tests expect its layer to play.
        ProducerSystem::OnAdAvailable(producer);
        ProducerSystem::ManualAvailable(producer);
    }
    void SetCats(int32_t id, int32_t cats) const {
        // Writes the count straight into the model instead of buying cats, so the view has to be
        // told to reload before it changes clip.
        ProducerOf(id).GetComponent<production::ProducerPeopleComponent>()->count = cats;
        ProducerViewProductionProcessSystem::ReloadOperator(*ProducerOf(id).GetComponent<ProducerView>());
    }
    void SwitchMusic(bool on) const {
        host.Scene().GetComponent<economy::SettingComponent>()->musicOn = on;
        // The event carries the opposite of the setting: true when music goes off. The setting is
        // written first, so that a handler reading it sees the new value.
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), SettingMusicEvent{!on});
    }

    // Declared before the host, so both recorders exist while it is built and are destroyed after
    // it.
    testsupport::RecordingPanels panels;
    testsupport::RecordingPorts ports;
    testsupport::SceneHost host{MS_STUDIO_CONTENT};
};

std::string ClipOf(const audio::AudioSource& source) {
    // The placeholder lets a missing clip show up as a readable mismatch instead of a null
    // dereference.
    return source.Clip() ? source.Clip()->name : "(none)";
}

// -- Producers' layers --------------------------------------------------------------------------------------

TEST(MusicLayers, TheFirstLayerStartsAtZeroAndMoreCatsSwitchClipWhereThePieceStands) {
    MusicWorld test;
    test.Work(kFirstProducer);
    audio::AudioSource& first = test.LayerOf(kFirstProducer);
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_TRUE(first.Loop());
    EXPECT_EQ(ClipOf(first), "Clip_Producer_01_1");
    // No frame has passed since the producer began, so the position is still exactly 0.
    EXPECT_EQ(first.TimeSamples(), 0);

    // Moves the piece off 0; otherwise a clip that restarted could not be told from one that
    // carried on.
    test.host.Frames(30);
    const int64_t standing = first.TimeSamples();
    ASSERT_GT(standing, 0);
    test.SetCats(kFirstProducer, 2);
    EXPECT_EQ(ClipOf(first), "Clip_Producer_01_2");
    // No frame runs between the two readings, so the positions must match to the sample.
    EXPECT_EQ(first.TimeSamples(), standing);
    EXPECT_TRUE(first.IsPlaying());
}

TEST(MusicLayers, ALaterProducerJoinsAtTheFirstLayersPosition) {
    MusicWorld test;
    test.Work(kFirstProducer);
    // Puts the first layer well past 0, so a second layer starting from its own beginning would be
    // caught.
    test.host.Frames(45);
    test.Work(kSecondProducer);
    EXPECT_EQ(test.LayerOf(kSecondProducer).TimeSamples(), test.LayerOf(kFirstProducer).TimeSamples());
    EXPECT_EQ(ClipOf(test.LayerOf(kSecondProducer)), "Clip_Producer_02_1");
    // Checked again later, because layers that start together must also advance together.
    test.host.Frames(20);
    EXPECT_EQ(test.LayerOf(kSecondProducer).TimeSamples(), test.LayerOf(kFirstProducer).TimeSamples());
}

TEST(MusicLayers, FollowTheMusicSettingWithoutRestarting) {
    MusicWorld test(false);
    test.Work(kFirstProducer);
    audio::AudioSource& layer = test.LayerOf(kFirstProducer);
    EXPECT_TRUE(layer.Mute()) << "loaded with music off";
    test.host.Frames(10);
    // Changing the clip must not bring back the sound: the new clip keeps the layer's mute state.
    test.SetCats(kFirstProducer, 2);
    EXPECT_TRUE(layer.Mute()) << "after a change of clip";

    test.host.Frames(10);
    // Muting only silences a layer; it goes on playing. Turning music on therefore needs no
    // restart, and the position must be the same on both sides of the switch.
    const int64_t standing = layer.TimeSamples();
    test.SwitchMusic(true);
    EXPECT_FALSE(layer.Mute());
    EXPECT_TRUE(layer.IsPlaying());
    EXPECT_EQ(layer.TimeSamples(), standing);
    EXPECT_FALSE(test.LayerOf(kSecondProducer).Mute()) << "a layer not playing follows too";

    test.SwitchMusic(false);
    EXPECT_TRUE(layer.Mute());
}

TEST(MusicLayers, ALayerWithoutTemplateDoesNothingAndSaysNothing) {
    MusicWorld test;
    // Starts after the host is built and before Load, so it holds only what the calls on this
    // layer write to the log.
    testsupport::LogCapture log;
    auto& layer = test.host.WorldOf(1).AddComponent<MusicViewComponent>();
    EXPECT_TRUE(test.host.Run(MusicViewComponentSystem::Load(layer, "", nullptr)).done);
    EXPECT_FALSE(layer.hasMusic);
    MusicViewComponentSystem::SetMusicMute(layer);
    MusicViewComponentSystem::PlayMusicByTime(layer, nullptr);
    EXPECT_FALSE(layer.templateObjTransform);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(MusicLayers, HidingTheWorldSilencesItsLayersAndShowingItStartsThemAgain) {
    MusicWorld test;
    test.Work(kFirstProducer);
    test.host.Frames(10);
    WorldView& view = *test.host.ViewOf(1);
    EXPECT_TRUE(test.host.Run(WorldViewSystem::Hide(view)).done);
    // Hiding stops playback, which is different from the mute flag that follows the music setting.
    EXPECT_FALSE(test.LayerOf(kFirstProducer).IsPlaying());
    EXPECT_TRUE(test.host.Run(WorldViewSystem::Show(view)).done);
    EXPECT_TRUE(test.LayerOf(kFirstProducer).IsPlaying());
}

// -- The conductor ----------------------------------------------------------------------------------------

std::string SkinOf(const ProductionLineConductorView& view) {
    const production::People* cat = view.people.Get();
    // Each step from the cat to its skeleton can be missing, so a conductor without a cat gives a
    // text that reads well in a failed comparison.
    const auto* skeleton = cat ? cat->GetComponent<PeopleView>()->GetComponent<SkeletonViewComponent>() : nullptr;
    return skeleton ? skeleton->skeletonAnimation->Skin() : "(no cat)";
}

TEST(ConductorView, ALockedConductorHasNoCatAndNoSound) {
    MusicWorld test;
    test.Work(kFirstProducer);
    ProductionLineConductorView& view = test.ConductorView();
    EXPECT_TRUE(view.templateObjTransform);
    // The layer is loaded along with the world even for a locked conductor; only the cat and the
    // start of playback wait for the unlock.
    EXPECT_TRUE(view.GetComponent<MusicViewComponent>()->hasMusic);
    EXPECT_FALSE(view.people);
    EXPECT_FALSE(test.ConductorLayer().IsPlaying());
    // Asks for the music directly, as the layer is loaded and could play: the lock itself must
    // hold it back.
    ProductionLineConductorViewSystem::PlayMusicByTime(view);
    EXPECT_FALSE(test.ConductorLayer().IsPlaying());
}

TEST(ConductorView, UnlockingPlacesOneCatInItsFirstSkinAndStartsTheMusicInTime) {
    MusicWorld test;
    test.Work(kFirstProducer);
    // Lets the first layer run on, so that the conductor has a position other than 0 to join at.
    test.host.Frames(25);
    production::ProductionLineConductorSystem::Unlock(test.Conductor());
    ProductionLineConductorView& view = test.ConductorView();
    ASSERT_TRUE(view.people);
    EXPECT_EQ(view.people->configId, test.Conductor().DocData().PeopleId);
    EXPECT_EQ(SkinOf(view), test.Conductor().DocData().SkinList.front().Str());
    EXPECT_TRUE(test.ConductorLayer().IsPlaying());
    EXPECT_EQ(ClipOf(test.ConductorLayer()), test.Conductor().DocData().MusicClipList.front().Str());
    EXPECT_EQ(test.ConductorLayer().TimeSamples(), test.LayerOf(kFirstProducer).TimeSamples());

    const production::People* cat = view.people.Get();
    // The same unlock announced a second time. The cat must remain the same object and the view
    // must still have one child, so repeated events do not pile up cats.
    framework::EntityEventSystem::Instance()->Publish(test.host.Scene(),
                                                      production::ConductorUnlockEvent{test.Conductor()});
    EXPECT_EQ(view.people.Get(), cat);
    EXPECT_EQ(view.Children().Size(), 1u) << "the cat is the view's only child";
}

TEST(ConductorView, EveryLevelUpFiresTheStarOnce) {
    MusicWorld test;
    ProductionLineConductorView& view = test.ConductorView();
    anim::Animator& star = *view.upgradeStarAnimator.Get();
    // The second round shows that the star can fire again after it has returned to Idle.
    for (int level = 1; level <= 2; ++level) {
        framework::EntityEventSystem::Instance()->Publish(test.host.Scene(),
                                                          production::ConductorLevelUpEvent{test.Conductor()});
        // One frame lets the animator leave Idle for Star; the 60 below are enough for the star to
        // finish.
        test.host.Frames();
        EXPECT_EQ(star.CurrentStateName(), "Star") << level;
        test.host.Frames(60);
        EXPECT_EQ(star.CurrentStateName(), "Idle") << level;
    }
}

TEST(ConductorView, MusicOffMutesEveryBuiltConductorOfHiddenWorldsToo) {
    MusicWorld test;
    production::ProductionLineConductorSystem::Unlock(test.Conductor());
    WorldView& view = *test.host.ViewOf(1);
    // The world is hidden first, so its layer is stopped when the setting changes. It must follow
    // all the same, or it would come back with the old mute state when shown.
    EXPECT_TRUE(test.host.Run(WorldViewSystem::Hide(view)).done);
    test.SwitchMusic(false);
    EXPECT_TRUE(test.ConductorLayer().Mute());
    test.SwitchMusic(true);
    EXPECT_FALSE(test.ConductorLayer().Mute());
}

} // namespace
} // namespace presentation
