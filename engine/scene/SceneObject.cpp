/*
 * Keeps a scene's tree consistent while objects are moved, reordered, switched on and off and
 * given components. Each parent owns its children, and childrenVersion_ counts changes to that
 * list, which both outdates cached sibling indexes and tells an activation walk that a hook has
 * disturbed it. Activity flows downwards: SetActive and SetParent end in RefreshActiveInHierarchy,
 * which passes behaviours to the scene's Activate or Deactivate. Hooks may call back into this
 * code from there, so links, lists and flags are updated before a behaviour is switched.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace scene {
namespace {

// Shared by the objects of every scene and incremented without a lock, so two threads must not
// create objects at the same time.
int64_t nextInstanceId = 1;

} // namespace

SceneObject::SceneObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : scene_(&scene), transform_(transform ? std::move(transform) : std::make_unique<Transform>()),
      name_(std::move(name)), instanceId_(nextInstanceId++), handle_(detail::AcquireHandle(this)) {
    transform_->owner_ = this;
}

SceneObject::~SceneObject() {
    // The body runs before the members are destroyed, so a Ref to this object already reads null
    // while its components and children are freed.
    detail::ReleaseHandle(handle_);
}

std::string SceneObject::PathInScene() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o && !scene_->IsSceneRoot(*o); o = o->parent_)
        chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name_;
    }
    return path;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (parent_) RefreshActiveInHierarchy(parent_->activeInHierarchy_);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool active = parentActive && activeSelf_;
    // An unchanged result ends the walk, since the objects below depend only on this value and
    // their own flags. Switching on a child of an inactive object yields false again and runs no
    // hook.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Indexes, not iterators: hooks may add components and children while we walk. The state is read
    // afresh each time, as a hook may have switched this object again.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.IsBehaviour()) continue;
        auto& behaviour = static_cast<Behaviour&>(component);
        if (activeInHierarchy_) {
            scene_->Activate(behaviour);
        } else {
            scene_->Deactivate(behaviour);
        }
    }
    // A hook that moves children would make an index skip one: after any change the walk starts over,
    // and the children already in step return at once.
    size_t i = 0;
    while (i < children_.size()) {
        const uint32_t version = childrenVersion_;
        children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
        // With children [A, B, C], suppose a hook of B at index 1 moves A away. The list is now
        // [B, C], and going on to index 2 would miss C; from 0, B returns at once and C is
        // reached.
        i = childrenVersion_ == version ? i + 1 : 0;
    }
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    // A new parent may sit at the address of a freed one and have the same version, so a cached
    // index must not survive the move.
    child->indexedIn_ = nullptr;
    children_.push_back(std::move(child));
    ++childrenVersion_;
}

SceneObject* SceneObject::Parent() const {
    return parent_ && !scene_->IsSceneRoot(*parent_) ? parent_ : nullptr;
}

size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    // The index found last holds until the parent's children change.
    if (indexedIn_ == parent_ && indexedAt_ == parent_->childrenVersion_) return siblingIndex_;
    const auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    siblingIndex_ = static_cast<size_t>(it - siblings.begin());
    indexedIn_ = parent_;
    indexedAt_ = parent_->childrenVersion_;
    return siblingIndex_;
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    // The list holds at least this object, so size() - 1 cannot wrap; an index past the end means
    // the last place.
    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from < to) {
        // In [A, B, C, D], moving B to 3 gives [A, C, D, B]; in the other branch, moving D to 1
        // gives [A, D, B, C].
        std::rotate(from, from + 1, to + 1);
    } else if (to < from) {
        std::rotate(to, from, from + 1);
    }
    ++parent_->childrenVersion_;
}

void SceneObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

bool SceneObject::IsSelfOrAncestorOf(const SceneObject& other) const {
    for (const SceneObject* o = &other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

// Needs a parent. The caller gets sole ownership, so dropping the result destroys the subtree.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = parent_->children_;
    const auto it = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    ++parent_->childrenVersion_;
    parent_ = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    SceneObject& target = parent ? *parent : scene_->SceneRoot();
    // Both checks precede any change, so a throw leaves the tree as it was. The second prevents a
    // cycle in which an object would own itself.
    if (target.scene_ != scene_)
        throw std::invalid_argument("cannot move '" + name_ + "' into the scene '" + target.scene_->Name() + "'");
    if (IsSelfOrAncestorOf(target))
        throw std::invalid_argument("cannot move '" + name_ + "' below itself ('" + target.name_ + "')");
    if (&target == parent_) return;

    // World values must be read while the old chain of parents is still in place.
    const Vec3 worldPosition = keepWorld ? transform_->Position() : Vec3{};
    const Quat worldRotation = keepWorld ? transform_->Rotation() : Quat{};
    const Vec3 worldScale = keepWorld ? transform_->LossyScale() : Vec3{};

    target.AdoptChild(DetachFromParent());
    transform_->OnParentChanged();

    if (keepWorld) {
        transform_->SetPosition(worldPosition);
        transform_->SetRotation(worldRotation);
        const Transform* p = transform_->ParentTransform();
        const Vec3 parentScale = p ? p->LossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5. Under a zero parent
        // scale no quotient exists, so the world value is used as the local one.
        const auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_->SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                   divide(worldScale.z, parentScale.z)});
    }
    // Comes last so that hooks see the object at its final place and scale.
    RefreshActiveInHierarchy(target.activeInHierarchy_);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    SceneObject* found = nullptr;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view step = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // Catches "", "/a", "a//b" and "a/"; in the last, start equals the path's length, which
        // substr accepts.
        if (step.empty()) return nullptr;
        const auto& children = node->children_;
        const auto it =
            std::find_if(children.begin(), children.end(), [step](const auto& c) { return c->name_ == step; });
        // There is no backtracking: if the first "a" has no "b", "a/b" fails even when a later
        // sibling "a" has one.
        if (it == children.end()) return nullptr;
        found = it->get();
        node = found;
        if (slash == std::string_view::npos) return found;
        start = slash + 1;
    }
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("cannot add a null component to '" + name_ + "'");
    if (component->owner_) throw std::invalid_argument("the component is attached to another object already");
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    // The component is already owned and listed, so its hooks can use Owner and find it there.
    if (added.IsBehaviour() && activeInHierarchy_) scene_->Activate(static_cast<Behaviour&>(added));
    return added;
}

Component* SceneObject::FindComponent(ComponentType type) const {
    for (const auto& c : components_)
        if (c->Type() == type) return c.get();
    return nullptr;
}

Component* SceneObject::FindComponentInChildren(ComponentType type) const {
    if (Component* found = FindComponent(type)) return found;
    for (const auto& child : children_) {
        // Tests the child's own flag, not its state in the hierarchy, so a search that starts
        // inside an inactive subtree still finds components.
        if (!child->activeSelf_) continue;
        if (Component* found = child->FindComponentInChildren(type)) return found;
    }
    return nullptr;
}

} // namespace scene
