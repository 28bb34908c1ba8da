/*
 * Keeps parked clones of one template on a stack of references. Fetch takes from its end, or
 * clones the template when no live clone is left, and Recycle puts clones back. The mark on each
 * clone carries the state both rely on.
 */
#include "game/scene/assets/SceneObjectPool.h"

#include "engine/scene/Scene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/StringFormat.h"

namespace presentation {

void SceneObjectPool::Init(scene::SceneObject* root, const scene::SceneObject* templateObj) {
    if (isInit_) return;
    isInit_ = true;
    rootTransform_ = root;
    poolPrefab_ = templateObj;
}

SceneObjectPoolMark* SceneObjectPool::Fetch(scene::SceneObject* parentTrans) {
    const scene::SceneObject* prefab = poolPrefab_.Get();
    // Once the template is gone, parked clones are not handed out either.
    if (!prefab) return nullptr;
    SceneObjectPoolMark* mark = nullptr;
    // A parked clone destroyed with the scene's objects is passed over.
    while (!mark && !objectStack_.empty()) {
        mark = objectStack_.back().Get();
        objectStack_.pop_back();
    }
    if (mark) {
        mark->Owner().SetParent(parentTrans, false);
    } else {
        mark = &prefab->GetScene().Clone(*prefab, parentTrans).AddComponent<SceneObjectPoolMark>();
    }
    // Clearing the flag is what lets Recycle accept this clone again; left set, the clone would be
    // reported as parked already.
    mark->IsPooled = false;
    mark->Key = prefab->Name();
    mark->Owner().SetActive(true);
    return mark;
}

void SceneObjectPool::Recycle(scene::SceneObject* obj) {
    const scene::SceneObject* prefab = poolPrefab_.Get();
    if (!prefab || !obj) return;
    auto* mark = obj->GetComponent<SceneObjectPoolMark>();
    if (!mark) {
        framework::LogPrinter::Error(
            framework::StringFormat::Format("{0}不是一个{1}对象", obj->Name(), SceneObjectPoolMark::kTypeName));
        return;
    }
    // The key is the template's name as set by Fetch, so a clone marked with another name is left
    // where it is, without a log entry.
    if (mark->Key != prefab->Name()) return;
    if (mark->IsPooled) {
        framework::LogPrinter::Error(framework::StringFormat::Format("{0} is parked already", obj->Name()));
        return;
    }
    objectStack_.emplace_back(mark);
    obj->SetActive(false);
    obj->SetParent(rootTransform_.Get(), false);
    mark->IsPooled = true;
}

} // namespace presentation
