#pragma once

// After-images: a trail (SpriteGhostTail) on a moving object leaves a fading copy of it behind every
// `spawnDuration` seconds while it is active; each copy (SpriteGhost, on the after-image template) shows
// for as long as the tween animations of its whole object tree take one after the other, then goes back to
// the root scene's pool. Every after-image of every trail hangs under one "GhostRoot".
//
// Authored values of SpriteGhostTail: "spawnDuration" (seconds, default 1), "ghostPrefabPath" (the asset
// key of the after-image template), "isActive", "isRotateYDirection" (after-images turned half round about
// the vertical axis).

#include <string>
#include <vector>

#include "engine/app/FrameTime.h"
#include "engine/assets/AuthoredValues.h"
#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace presentation {

class SpriteGhost final : public scene::ComponentOf<SpriteGhost, scene::Behaviour> {
public:
    static constexpr const char* kTypeName = "SpriteGhost";

    /// `time` (the engine's) must outlive the script.
    explicit SpriteGhost(const engine::FrameTime& time) : time_(&time) {}
    SpriteGhost(const SpriteGhost& other) : ComponentOf(other), time_(other.time_) {}

    /// Shows the after-image from its start.
    void ShowGhost() {
        currentTime = 0;
        isShow = true;
    }

    /// Seconds: the sum of delay plus duration over the tween animations of the object and its descendants.
    float fadeDuration = 0;
    /// Seconds shown so far.
    float currentTime = 0;
    bool isShow = false;

protected:
    void OnCreate() override;
    /// Counts the frame time while showing; past the fade the object goes back to the pool.
    void OnUpdate() override;

private:
    const engine::FrameTime* time_;
};

class SpriteGhostTail final : public scene::ComponentOf<SpriteGhostTail, scene::Behaviour> {
public:
    static constexpr const char* kTypeName = "SpriteGhostTail";
    static constexpr const char* kGhostRootName = "GhostRoot";

    /// `time` (the engine's) must outlive the script.
    SpriteGhostTail(const engine::FrameTime& time, const assets::AuthoredValues& values);
    SpriteGhostTail(const SpriteGhostTail& other);

    void SetPrefab(std::string path) { ghostPrefabPath = std::move(path); }

    /// The object every after-image hangs under, shared by all trails.
    [[nodiscard]] static scene::SceneObject* GhostRoot() { return ghostRoot_.Get(); }

    /// Seconds left until the next after-image.
    float spawnTime = 0;
    float spawnDuration = 1;
    std::string ghostPrefabPath;
    bool isActive = false;
    bool isRotateYDirection = false;

protected:
    /// Makes "GhostRoot" when there is none.
    void OnCreate() override;
    /// While inactive the next after-image is due at once, so the first comes on the first frame after
    /// activation; while active one comes on the first frame that begins with none left to wait.
    void OnUpdate() override;

private:
    /// Fetches an after-image from the pool (fire and forget) and starts it where the trail stands.
    void Spawn();
    static async::Task<> SpawnAsync(scene::Ref<SpriteGhostTail> self, std::string path);

    const engine::FrameTime* time_;
    static inline scene::ObjectRef ghostRoot_;
};

} // namespace presentation
