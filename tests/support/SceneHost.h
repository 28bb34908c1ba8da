#pragma once

// The scene's views over the production model for one test: the production host (ProductionHost) with the
// presentation's, the windows' and the views' classes after the model's, and the test's own after those; an
// engine on the reference screen whose content is `content` (the shipped content or a changed copy,
// ContentCopy) with the scene "Game" loaded (OpenPresentation); the device views and the window manager as
// the start-up adds them. NewGame makes a new game's model; EnterWorlds then runs the game entry's step that
// loads the world views.
//
//     testsupport::SceneHost host;
//     host.NewGame();
//     host.EnterWorlds();
//     host.Frames(10);

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Engine.h"
#include "game/framework/ClassList.h"
#include "game/framework/EngineFrame.h"
#include "game/scene/device/AudioViewComponent.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/views/ItemView.h"
#include "game/scene/views/PeopleView.h"
#include "game/scene/views/ProducerView.h"
#include "game/scene/views/Registration.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WorldProducers.h"

namespace testsupport {

inline framework::ClassList SceneClasses(const framework::ClassList& extra) {
    framework::ClassList views;
    presentation::RegisterViewClasses(views);
    views.Append(extra);
    return PresentationClasses(views);
}

/// Every operator view of `world`'s producers, line by line.
template <class Visit> void ForEachOperator(const production::World& world, Visit&& visit) {
    ForEachProducer(world, [&](production::Producer& producer) {
        const auto* station = producer.GetComponent<presentation::ProducerView>();
        if (!station) return;
        for (const framework::EntityRef<production::People>& cat : station->operatorList) {
            if (production::People* people = cat.Get()) {
                if (auto* view = people->GetComponent<presentation::PeopleView>()) visit(*view);
            }
        }
    });
}

/// The notes of `world` still on the belt, in the order their operators made them.
[[nodiscard]] inline std::vector<economy::Item*> NotesOnTheBelt(const production::World& world) {
    std::vector<economy::Item*> notes;
    ForEachOperator(world, [&](const presentation::PeopleView& cat) {
        for (const framework::EntityRef<economy::Item>& note : cat.itemList) {
            if (economy::Item* item = note.Get()) notes.push_back(item);
        }
    });
    return notes;
}

/// The notes `world`'s operators made: those on the belt and those sold since the pot was last collected,
/// so long as no rare note has left the belt unsold.
[[nodiscard]] inline size_t NotesMade(const production::World& world) {
    return NotesOnTheBelt(world).size() + static_cast<size_t>(world.saleTimes);
}

/// Frames of `frameMs` that hold `note`'s whole ride and the frame its view loads in.
[[nodiscard]] inline int RideFrames(const economy::Item& note, int64_t frameMs) {
    const auto* view = note.GetComponent<presentation::ItemView>();
    const int64_t ride = view ? presentation::ItemViewSystem::GetAnimationTime(*view) : 0;
    return static_cast<int>((ride + frameMs - 1) / frameMs) + 1;
}

class SceneHost {
public:
    static constexpr engine::ScreenSize kScreen{1080, 1920};

    explicit SceneHost(const std::filesystem::path& content = MS_TEST_PATH(MS_STUDIO_CONTENT),
                       const framework::ClassList& extra = {}, const FeatureConfig& config = {})
        : production(config, SceneClasses(extra)) {
        OpenPresentation(engine, content, Scene());
        Scene().AddComponent<presentation::AudioViewComponent>();
        Scene().AddComponent<presentation::CameraViewComponent>();
        windows = &Scene().AddComponent<ui::UIComponent>();
    }
    ~SceneHost() { ClosePresentation(); }
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    [[nodiscard]] framework::EntityScene& Scene() const { return production.Scene(); }

    void NewGame() { production.NewGame(); }
    /// The game entry's step of the world views; completes when its task does, which a test may hold.
    async::Task<> EnterWorlds() { return presentation::LoadWorldViews(Scene()); }

    /// `count` frames of `ms` each: the engine's frame (its clocks, behaviours and UI), then the model's.
    void Frames(int count = 1, int64_t ms = 16) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(static_cast<double>(ms) / 1000.0);
            production.feature.Frame(ms);
        }
    }

    /// How a task ended: whether it did within the frames given, and its failure's message if it failed.
    struct Outcome {
        bool done = false;
        std::string failure;
    };
    /// Awaits `task`, running frames of 16 ms while it waits, at most `maxFrames` of them; its result is dropped.
    template <class T> Outcome Run(async::Task<T> task, int maxFrames = 600) {
        auto outcome = std::make_shared<Outcome>();
        Watch(std::move(task), outcome).Forget();
        for (int frame = 0; !outcome->done && frame < maxFrames; ++frame)
            Frames();
        return *outcome;
    }

    [[nodiscard]] production::World& WorldOf(int32_t configId) const { return production.WorldOf(configId); }
    [[nodiscard]] presentation::WorldView* ViewOf(int32_t configId) const {
        return WorldOf(configId).GetComponent<presentation::WorldView>();
    }

private:
    template <class T> static async::Task<> Watch(async::Task<T> task, std::shared_ptr<Outcome> outcome) {
        try {
            co_await std::move(task);
        } catch (const std::exception& failure) {
            outcome->failure = failure.what();
        }
        outcome->done = true;
    }

public:
    // The engine outlives the model, whose views release their instances as they go.
    engine::Engine engine{kScreen};
    ProductionHost production;
    ui::UIComponent* windows = nullptr;
};

} // namespace testsupport
