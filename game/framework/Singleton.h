#pragma once

// Process-wide singletons and the frame loop that drives them. The engine calls the program at four moments
// only (wake, frame, late frame, quit); everything else runs from Game::Update and Game::LateUpdate.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "game/framework/TypeOf.h"

namespace framework {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void Register() = 0;
    virtual void Destroy() = 0;
    [[nodiscard]] virtual bool IsDisposed() const = 0;
};

class ISingletonAwake {
public:
    virtual void Awake() = 0;

protected:
    ~ISingletonAwake() = default;
};

class ISingletonUpdate {
public:
    virtual void Update() = 0;

protected:
    ~ISingletonUpdate() = default;
};

class ISingletonLateUpdate {
public:
    virtual void LateUpdate() = 0;

protected:
    ~ISingletonLateUpdate() = default;
};

/// Base of every process-wide singleton: one `T` registered at a time, reachable through Instance().
template <class T> class Singleton : public ISingleton {
public:
    /// The registered `T`, or null before registration and after destruction.
    [[nodiscard]] static T* Instance() { return instance_; }

    void Register() override {
        if (instance_) throw std::runtime_error("singleton register twice! " + std::string(TypeOf<T>().ShortName()));
        instance_ = static_cast<T*>(this);
    }

    void Destroy() override {
        if (isDisposed_) return;
        isDisposed_ = true;
        Dispose();
        if (instance_ == this) instance_ = nullptr;
    }

    [[nodiscard]] bool IsDisposed() const override { return isDisposed_; }

    virtual void Dispose() {}

private:
    static inline T* instance_ = nullptr;
    bool isDisposed_ = false;
};

namespace Game {

namespace detail {
void Add(std::unique_ptr<ISingleton> singleton, const TypeInfo& type, ISingletonAwake* awake, ISingletonUpdate* update,
         ISingletonLateUpdate* lateUpdate);
} // namespace detail

/// Registers `singleton`: fails with "already exist singleton: " when one of its class is registered, and
/// with "singleton register twice! " when its Instance is already set; then runs its awake step and
/// enlists its per-frame steps in registration order.
template <class T> T& AddSingleton(std::unique_ptr<T> singleton) {
    static_assert(std::is_base_of_v<ISingleton, T>);
    T& object = *singleton;
    ISingletonAwake* awake = nullptr;
    ISingletonUpdate* update = nullptr;
    ISingletonLateUpdate* lateUpdate = nullptr;
    if constexpr (std::is_base_of_v<ISingletonAwake, T>) awake = &object;
    if constexpr (std::is_base_of_v<ISingletonUpdate, T>) update = &object;
    if constexpr (std::is_base_of_v<ISingletonLateUpdate, T>) lateUpdate = &object;
    detail::Add(std::move(singleton), TypeOf<T>(), awake, update, lateUpdate);
    return object;
}

template <class T> T& AddSingleton() {
    return AddSingleton(std::make_unique<T>());
}

/// Runs the update step of every live singleton in registration order, each in its own guard.
void Update();
/// The same for the late-update steps.
void LateUpdate();
/// Destroys every singleton in reverse registration order and forgets them.
void Close();

} // namespace Game
} // namespace framework
