#pragma once

// The scripts the device side finds on the scene's global object, and a component's subscription to one:
// the listener it hands the script, taken back when the component goes.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Handle.h"
#include "game/scene/assets/SceneGlobal.h"

namespace presentation {

/// The script T on the global object; throws std::runtime_error naming it when the object has none.
template <class T> [[nodiscard]] T& GlobalScript() {
    const SceneGlobal* global = SceneGlobal::Instance();
    scene::SceneObject* object = global ? global->object.Get() : nullptr;
    T* script = object ? object->GetComponent<T>() : nullptr;
    if (!script) throw std::runtime_error(std::string("the global object has no ") + T::kTypeName);
    return *script;
}

template <class Script, class Listener> class GlobalScriptSubscription {
public:
    /// Hands `listener` to the global object's Script; throws as GlobalScript does.
    void Subscribe(std::unique_ptr<Listener> listener) {
        Script& script = GlobalScript<Script>();
        script_ = &script;
        listener_ = std::move(listener);
        script.Subscribe(*listener_);
    }
    /// Takes the listener back from the script, when the script is still there.
    void Unsubscribe() {
        if (Script* script = script_.Get(); script && listener_) script->Unsubscribe(*listener_);
        listener_.reset();
    }
    /// The script, or null before the subscription and once the script is gone.
    [[nodiscard]] Script* Get() const { return script_.Get(); }

private:
    scene::Ref<Script> script_;
    std::unique_ptr<Listener> listener_;
};

} // namespace presentation
