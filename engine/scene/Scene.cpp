/*
 * Runs the lifecycle of behaviours over a tree whose hidden root holds the top-level objects.
 * Attaching an object refreshes its activity, which leads to Activate: OnCreate, listing, then
 * OnEnable. The frame steps walk the lists by index; unlisting leaves a null so that positions
 * hold during a walk, and Sweep closes the gaps. Since hooks may change the tree, destruction
 * asked for inside one is queued, and FlushDestroyed frees the queued objects later.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace scene {
template <class F> void Scene::CallHook(const Behaviour& behaviour, const char* hookName, F&& hook) {
    // A count rather than a flag, because hooks nest: an OnUpdate that activates an object runs
    // its OnEnable inside, and returning from that must not permit immediate destruction yet.
    ++hookDepth_;
    try {
        hook();
    } catch (const std::exception& failure) {
        platform::Log(platform::LogLevel::Error, std::string(hookName) + " of '" + behaviour.Owner().PathInScene() +
                                                     "' failed: " + failure.what());
    }
    --hookDepth_;
}

Scene::Scene(std::string name, Kind kind)
    : name_(std::move(name)), kind_(kind), root_(new SceneObject(*this, std::string(), nullptr)) {
    // The root has no parent to inherit activity from; left inactive, it would keep everything
    // attached below it inactive.
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() {
    // Done in the body, while the lists and queues that teardown uses still exist. The count is
    // read again each time, as a hook may create further root objects.
    while (root_->ChildCount() > 0)
        DestroyImmediate(root_->Child(root_->ChildCount() - 1));
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return CreateObject(std::move(name), nullptr, parent);
}

SceneObject& Scene::CreateObject(std::string name, std::unique_ptr<Transform> transform, SceneObject* parent) {
    return Attach(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), std::move(transform))), parent);
}

SceneObject& Scene::Clone(const SceneObject& source, SceneObject* parent) {
    // The copy is complete before it is attached, so the parent may be the source itself or lie
    // below it.
    return Attach(CloneTree(source), parent);
}

std::unique_ptr<SceneObject> Scene::CloneTree(const SceneObject& source) {
    std::unique_ptr<SceneObject> copy(new SceneObject(*this, source.name_, source.transform_->Clone()));
    // Set directly, without SetActive: no hook runs while the copy is being built, and Attach
    // later activates it with its components and children in place.
    copy->activeSelf_ = source.activeSelf_;
    copy->components_.reserve(source.components_.size());
    for (const auto& component : source.components_) {
        std::unique_ptr<Component> clone = component->Clone();
        clone->owner_ = copy.get();
        copy->components_.push_back(std::move(clone));
    }
    copy->children_.reserve(source.children_.size());
    for (const auto& child : source.children_) {
        copy->AdoptChild(CloneTree(*child));
    }
    return copy;
}

SceneObject& Scene::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& target = parent ? *parent : *root_;
    if (target.scene_ != this)
        throw std::invalid_argument("cannot place '" + object->name_ + "' under an object of the scene '" +
                                    target.scene_->name_ + "'");
    SceneObject& attached = *object;
    // The hooks come last, so they see the new parent. The reference stays valid after them, since
    // DestroyImmediate inside a hook only queues.
    target.AdoptChild(std::move(object));
    attached.transform_->OnParentChanged();
    attached.RefreshActiveInHierarchy(target.activeInHierarchy_);
    return attached;
}

void Scene::Destroy(SceneObject& object) {
    if (object.scene_ != this)
        throw std::invalid_argument("'" + object.name_ + "' is not in the scene '" + name_ + "'");
    if (object.destroyPending_ || IsSceneRoot(object)) return;
    object.destroyPending_ = true;
    // The queue holds weak handles, so an entry reads as null if an ancestor's destruction frees
    // the object first.
    destroyQueue_.emplace_back(&object);
}

void Scene::DestroyImmediate(SceneObject& object) {
    if (IsSceneRoot(object)) return;
    if (object.scene_ != this)
        throw std::invalid_argument("'" + object.name_ + "' is not in the scene '" + name_ + "'");
    // Inside a hook the scene may be walking the very objects to be freed: they go at the end of the frame.
    if (hookDepth_ > 0) {
        Destroy(object);
        return;
    }
    TearDown(object);
    // Dropping the returned owner frees the subtree. It comes after teardown so that hooks still
    // find the object at its place in the tree.
    object.DetachFromParent();
}

void Scene::TearDown(SceneObject& object) {
    object.destroyPending_ = true;
    // Set before the hooks run, so that a hook which enables a behaviour here is refused by
    // Activate.
    object.tearingDown_ = true;
    if (IsRunning()) {
        for (size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (!component.IsBehaviour()) continue;
            auto& behaviour = static_cast<Behaviour&>(component);
            Deactivate(behaviour);
            if (behaviour.created_) {
                behaviour.created_ = false;
                CallHook(behaviour, "OnDestroy", [&] { behaviour.OnDestroy(); });
            }
        }
    }
    // As in activation: a hook that moves children restarts the walk; torn-down children are skipped.
    size_t i = 0;
    while (i < object.children_.size()) {
        const uint32_t version = object.childrenVersion_;
        SceneObject& child = *object.children_[i];
        if (!child.tearingDown_) TearDown(child);
        i = object.childrenVersion_ == version ? i + 1 : 0;
    }
}

void Scene::Activate(Behaviour& behaviour) {
    // Nothing comes to life on an object that is being torn down: it is about to be freed.
    if (!IsRunning() || behaviour.Owner().tearingDown_) return;
    if (!behaviour.created_) {
        // Set before the call, so that OnCreate switching its own object off and on does not run
        // OnCreate twice. A disabled behaviour on an active object is created too, but gets no
        // OnEnable.
        behaviour.created_ = true;
        CallHook(behaviour, "OnCreate", [&] { behaviour.OnCreate(); });
    }
    // OnCreate may have switched the behaviour or its object off again.
    if (!behaviour.enabled_ || behaviour.IsLive() || !behaviour.Owner().ActiveInHierarchy()) return;
    for (const Behaviour::List list : {Behaviour::kLive, Behaviour::kUpdate, Behaviour::kLateUpdate})
        if (behaviour.wants_[list]) List(behaviour, list);
    // Disabling and enabling before the first start queues the behaviour twice; RunPendingStarts
    // skips the second entry by its started_ flag.
    if (!behaviour.started_) pendingStart_.emplace_back(&behaviour);
    CallHook(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
}

void Scene::Deactivate(Behaviour& behaviour) {
    if (!behaviour.IsLive()) return;
    // Unlisting comes before the hook, so a walk in progress finds null at this position and
    // passes over it.
    UnlistEverywhere(behaviour);
    CallHook(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void Scene::List(Behaviour& behaviour, Behaviour::List list) {
    std::vector<Behaviour*>& entries = lists_[list].entries;
    behaviour.slots_[list] = static_cast<uint32_t>(entries.size());
    entries.push_back(&behaviour);
}

void Scene::UnlistEverywhere(Behaviour& behaviour) {
    for (const Behaviour::List list : {Behaviour::kLive, Behaviour::kUpdate, Behaviour::kLateUpdate})
        Unlist(behaviour, list);
}

void Scene::Unlist(Behaviour& behaviour, Behaviour::List list) {
    uint32_t& slot = behaviour.slots_[list];
    if (slot == Behaviour::kNotListed) return;
    // Erasing here would shift the later entries under a running walk. Unlisting B from [A, B, C]
    // gives [A, null, C] and C keeps slot 2; Sweep then makes it [A, C] with C in slot 1.
    lists_[list].entries[slot] = nullptr;
    ++lists_[list].vacant;
    slot = Behaviour::kNotListed;
}

template <class Hook> void Scene::ForEach(Behaviour::List list, const char* hookName, Hook&& hook) {
    HookList& hooks = lists_[list];
    // Behaviours listed during the pass wait for the next frame.
    const size_t count = hooks.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = hooks.entries[i];
        if (!behaviour) continue;
        CallHook(*behaviour, hookName, [&] { hook(*behaviour); });
        // The flag is read after the hook, so a behaviour that has lost interest leaves this list
        // alone. The pointer is still good, as destruction inside hooks waits.
        if (!behaviour->wants_[list]) Unlist(*behaviour, list);
    }
    Sweep(list);
}

void Scene::Sweep(Behaviour::List list) {
    HookList& hooks = lists_[list];
    if (hooks.vacant == 0) return;
    std::erase(hooks.entries, nullptr);
    for (size_t i = 0; i < hooks.entries.size(); ++i)
        hooks.entries[i]->slots_[list] = static_cast<uint32_t>(i);
    hooks.vacant = 0;
}

void Scene::RunPendingStarts() {
    // The size is read afresh, so behaviours activated by an OnStart are started in this pass too.
    // One that is not live is dropped here and queued again by Activate when next enabled.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* behaviour = pendingStart_[i].Get();
        if (!behaviour || behaviour->started_ || !behaviour->IsLive()) continue;
        behaviour->started_ = true;
        CallHook(*behaviour, "OnStart", [&] { behaviour->OnStart(); });
    }
    pendingStart_.clear();
}

void Scene::Update() {
    // Starts come first, so a behaviour listed by an OnStart is already counted when the update
    // walk begins.
    RunPendingStarts();
    ForEach(Behaviour::kUpdate, "OnUpdate", [](Behaviour& b) { b.OnUpdate(); });
}

void Scene::LateUpdate() {
    ForEach(Behaviour::kLateUpdate, "OnLateUpdate", [](Behaviour& b) { b.OnLateUpdate(); });
}

void Scene::Focus(bool hasFocus) {
    ForEach(Behaviour::kLive, "OnFocus", [hasFocus](Behaviour& b) { b.OnFocus(hasFocus); });
}

void Scene::Pause(bool paused) {
    ForEach(Behaviour::kLive, "OnPause", [paused](Behaviour& b) { b.OnPause(paused); });
}

void Scene::FlushDestroyed() {
    // Teardown hooks may queue more objects. Swapping keeps the vector being walked unchanged, and
    // the loop goes on until no new entries appear.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectRef> queue;
        queue.swap(destroyQueue_);
        for (const ObjectRef& ref : queue)
            if (SceneObject* object = ref.Get()) DestroyImmediate(*object);
    }
    for (const Behaviour::List list : {Behaviour::kLive, Behaviour::kUpdate, Behaviour::kLateUpdate})
        Sweep(list);
}

} // namespace scene
