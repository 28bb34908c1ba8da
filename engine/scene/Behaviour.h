#pragma once

// A behaviour is a component with lifecycle hooks. The scene calls them:
//   OnCreate   once, when the behaviour first sits on an object that is active in the hierarchy
//   OnEnable   each time it becomes enabled on an active object (right after OnCreate the first time)
//   OnStart    once, before its first OnUpdate
//   OnUpdate / OnLateUpdate   each frame while enabled on an active object
//   OnDisable  each time it stops being enabled on an active object (also before destruction)
//   OnDestroy  when its object is destroyed, if OnCreate ran
//   OnFocus / OnPause   when the application gains or loses focus, or is paused or resumed
// A hook that throws is logged at error level and the frame goes on.
//
// The per-frame path stays lean: a behaviour that does not override OnUpdate or OnLateUpdate reaches the
// empty default once, which takes it off that hook's list for as long as it stays live.

#include <cstdint>

#include "engine/scene/Component.h"

namespace scene {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy of a running scene.
    [[nodiscard]] bool IsLive() const { return slots_[kLive] != kNotListed; }

protected:
    explicit Behaviour(ComponentType type) : Component(type, true) {}
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnUpdate() { wants_[kUpdate] = false; }
    virtual void OnLateUpdate() { wants_[kLateUpdate] = false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class Scene;
    static constexpr uint32_t kNotListed = UINT32_MAX;
    // The scene's lists: every live behaviour, and those that take each per-frame hook.
    enum List { kLive, kUpdate, kLateUpdate, kListCount };

    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool wants_[kListCount] = {true, true, true};
    uint32_t slots_[kListCount] = {kNotListed, kNotListed, kNotListed};
};

} // namespace scene
