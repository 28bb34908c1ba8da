#pragma once

// Forward declarations of the scene module, for headers that only pass these types around.

namespace scene {

class Scene;
class SceneObject;
class Transform;
class Component;
class Behaviour;
template <class T> class Ref;
using ObjectRef = Ref<SceneObject>;

} // namespace scene
