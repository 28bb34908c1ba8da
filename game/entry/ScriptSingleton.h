#pragma once

// Base of an engine-side script that exists once in the process: the first copy to wake becomes the
// instance and runs OnAwake; any later copy stays inert, so a duplicated object never starts anything twice.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace entry {

template <class T> class ScriptSingleton : public scene::ComponentOf<T, scene::Behaviour> {
public:
    /// The live instance, or null before the first wakes and once its object is destroyed.
    [[nodiscard]] static T* Instance() { return instance_.Get(); }

    [[nodiscard]] scene::Transform& SelfTransform() const { return this->Owner().GetTransform(); }

protected:
    ScriptSingleton() = default;
    ScriptSingleton(const ScriptSingleton&) = default;

    virtual void OnAwake() {}

private:
    void OnCreate() final {
        if (instance_.Get()) return;
        instance_ = static_cast<T*>(this);
        OnAwake();
    }

    static inline scene::Ref<T> instance_;
};

} // namespace entry
