#pragma once

// A scene object: a named node of a scene's tree with a transform, components in the order they were
// added, and children in sibling order. Parents own their children and components; everyone else holds
// an ObjectRef. Objects are made, cloned and destroyed through their Scene.
//
// Sections: identity - activation - tree - components.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace scene {

class SceneObject {
public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Identity
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Unique for the run; never reused.
    [[nodiscard]] int64_t InstanceId() const { return instanceId_; }
    [[nodiscard]] Scene& GetScene() const { return *scene_; }
    [[nodiscard]] detail::HandleId Handle() const { return handle_; }
    /// The names from the scene root down to this object, joined by '/' (for messages).
    [[nodiscard]] std::string PathInScene() const;
    /// Destroy was called; the object goes at the end of the frame.
    [[nodiscard]] bool IsDestroyPending() const { return destroyPending_; }

    // Activation
    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Enables or disables the behaviours below when the state in the hierarchy changes; setting the
    /// state the object already has does nothing.
    void SetActive(bool active);

    // Tree
    [[nodiscard]] Transform& GetTransform() const { return *transform_; }
    /// The transform when it is exactly of type T, else null.
    template <class T> [[nodiscard]] T* GetTransformAs() const {
        return transform_->Type() == TypeOf<T>() ? static_cast<T*>(transform_.get()) : nullptr;
    }
    /// Null for a root object of the scene.
    [[nodiscard]] SceneObject* Parent() const;
    [[nodiscard]] size_t ChildCount() const { return children_.size(); }
    [[nodiscard]] SceneObject& Child(size_t index) const { return *children_.at(index); }
    [[nodiscard]] size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Moves the object under `parent` (null: the scene root) as its last child. With `keepWorld` the
    /// world position, rotation and scale stay as they were; without it the local values do.
    /// Throws std::invalid_argument for a parent in another scene or below the object itself.
    void SetParent(SceneObject* parent, bool keepWorld);
    /// The object at a relative path "a/b/c" below this one: each name picks the first child of that name
    /// in sibling order, active or not. Null when a step has no match or the path has an empty step.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    /// True for this object and every object below it.
    [[nodiscard]] bool IsSelfOrAncestorOf(const SceneObject& other) const;

    // Components
    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    /// Attaches a component; on an active object of a running scene its behaviour is created and enabled.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    [[nodiscard]] Component* FindComponent(ComponentType type) const;
    /// This object first, then the descendants depth first in sibling order, skipping every inactive one
    /// and what lies below it.
    [[nodiscard]] Component* FindComponentInChildren(ComponentType type) const;

    /// The first component of exactly type T on this object, or null.
    template <class T> [[nodiscard]] T* GetComponent() const { return static_cast<T*>(FindComponent(TypeOf<T>())); }
    template <class T> [[nodiscard]] T* GetComponentInChildren() const {
        return static_cast<T*>(FindComponentInChildren(TypeOf<T>()));
    }
    /// Appends every component of exactly type T on this object.
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (c->Type() == TypeOf<T>()) out.push_back(static_cast<T*>(c.get()));
    }
    /// Appends every component of exactly type T in the subtree, in the order of FindComponentInChildren;
    /// with `includeInactive` inactive objects are searched too.
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        GetComponents(out);
        for (const auto& child : children_)
            if (includeInactive || child->activeSelf_) child->GetComponentsInChildren(out, includeInactive);
    }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);

    void RefreshActiveInHierarchy(bool parentActive);
    void AdoptChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> DetachFromParent();

    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    int64_t instanceId_;
    detail::HandleId handle_;
    uint32_t childrenVersion_ = 0; // counts changes to children_, for walks that hooks may disturb
    // The sibling index as last found, in which parent and at which of its versions.
    mutable size_t siblingIndex_ = 0;
    mutable const SceneObject* indexedIn_ = nullptr;
    mutable uint32_t indexedAt_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool tearingDown_ = false;
};

} // namespace scene
