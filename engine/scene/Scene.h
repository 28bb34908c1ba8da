#pragma once

// A scene: the tree of scene objects and the runner of their behaviours. The engine loop owns the
// running scene and calls Update, LateUpdate and FlushDestroyed once per frame. A storage scene holds
// objects that never run (the content library's templates): no hook of theirs is ever called, and their
// clones in a running scene start their own lifecycle.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace scene {

class Scene {
public:
    enum class Kind { Running, Storage };

    explicit Scene(std::string name, Kind kind = Kind::Running);
    /// Destroys every object at once (their behaviours are disabled and destroyed).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] bool IsRunning() const { return kind_ == Kind::Running; }

    /// A new empty object, active, at the origin, as the last child of `parent` (null: a root object).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// The same with a specialised transform.
    SceneObject& CreateObject(std::string name, std::unique_ptr<Transform> transform, SceneObject* parent);
    /// A copy of `source` and everything below it (names, activity, local transforms, components with their
    /// values) as the last child of `parent` (null: a root object). `source` may live in another scene.
    SceneObject& Clone(const SceneObject& source, SceneObject* parent = nullptr);

    /// Destroys the object and its subtree at the end of the frame; until then it stays usable. Throws
    /// std::invalid_argument for an object of another scene.
    void Destroy(SceneObject& object);
    /// Destroys at once: disables and destroys the behaviours below, then frees the subtree. For the
    /// engine's own use; called while a hook of this scene runs, it waits for the end of the frame.
    void DestroyImmediate(SceneObject& object);

    [[nodiscard]] size_t RootCount() const { return root_->ChildCount(); }
    [[nodiscard]] SceneObject& Root(size_t index) const { return root_->Child(index); }
    /// The object at a path "a/b/c" whose first step names a root object.
    [[nodiscard]] SceneObject* Find(std::string_view path) const { return root_->Find(path); }

    /// The number of behaviours enabled on active objects.
    [[nodiscard]] size_t LiveBehaviourCount() const { return lists_[Behaviour::kLive].Count(); }

    // Frame steps, called by the engine loop.
    void Update();
    void LateUpdate();
    void Focus(bool hasFocus);
    void Pause(bool paused);
    void FlushDestroyed();

private:
    friend class SceneObject;
    friend class Behaviour;

    [[nodiscard]] bool IsSceneRoot(const SceneObject& object) const { return &object == root_.get(); }
    [[nodiscard]] SceneObject& SceneRoot() const { return *root_; }
    std::unique_ptr<SceneObject> CloneTree(const SceneObject& source);
    SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);

    // Lifecycle of one behaviour, from SceneObject's activation and Behaviour::SetEnabled.
    void Activate(Behaviour& behaviour);
    void Deactivate(Behaviour& behaviour);
    void TearDown(SceneObject& object);
    void RunPendingStarts();
    void List(Behaviour& behaviour, Behaviour::List list);
    void Unlist(Behaviour& behaviour, Behaviour::List list);
    void UnlistEverywhere(Behaviour& behaviour);
    void Sweep(Behaviour::List list);
    template <class Hook> void ForEach(Behaviour::List list, const char* hookName, Hook&& hook);
    /// Runs one hook; a failure is logged and the caller goes on.
    template <class F> void CallHook(const Behaviour& behaviour, const char* hookName, F&& hook);

    std::string name_;
    Kind kind_;
    std::unique_ptr<SceneObject> root_;
    // Behaviours in the order they were listed; a removal leaves a null, swept after the pass.
    struct HookList {
        std::vector<Behaviour*> entries;
        size_t vacant = 0;
        [[nodiscard]] size_t Count() const { return entries.size() - vacant; }
    };
    HookList lists_[Behaviour::kListCount];
    int hookDepth_ = 0;
    std::vector<Ref<Behaviour>> pendingStart_;
    std::vector<ObjectRef> destroyQueue_;
};

} // namespace scene
