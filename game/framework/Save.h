#pragma once

// The in-memory save: SaveComponent (on the root scene) holds one Save per slot; a Save lists the saved
// top-level components of the root scene, which reach every other saved entity through their saved sets.
// The file holds the Save record alone.

#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SystemTypes.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace framework {

class Save final : public Entity {
public:
    static constexpr uint16_t kSaveTag = 1;

    [[nodiscard]] int32_t Index() const { return index; }

    int32_t index = 0;
    /// The saved top-level components of the root scene, which owns them; the set only lists them.
    std::optional<EntitySet> entities{std::in_place};
};

template <> struct SaveLayout<Save> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &Save::index, EntityMember::childrenDB,
                                               EntityMember::Id, &Save::entities};
};

class SaveComponent final : public Entity, public IDestroy {
public:
    int32_t currentIndex = 0;
    /// The Save of each slot; the Saves are this component's children.
    OrderedMap<int32_t, EntityRef<Save>> saveFiles;
};

namespace SaveSystem {

/// Lists `entity` (a top-level component of the root scene) in the save.
void AddEntity(Save& save, Entity& entity);

/// Fails with SaveFormatError when a Save read from a file holds what the tree refuses to take (a top-level
/// class listed twice, a component class twice on one entity, a child Id twice under one parent) or what
/// the game never builds: a component or child of a class its owner's class does not hold, a top-level
/// component of a class `tags` does not list as one. A flipped value cannot be told from a true one, but a
/// flipped class can. Run before any of it enters the tree, so such a file counts as unreadable, like one
/// that does not decode.
void CheckTree(const SaveTagTable& tags, const Save& save);

} // namespace SaveSystem

namespace SaveComponentSystem {

/// A new Save child (new persistent Id) for slot `index`, recorded in `saveFiles`.
Save& CreateSave(SaveComponent& self, int32_t index);
/// Puts a Save read from the file into the tree: it becomes a child of `self`, and every entity it lists
/// becomes a component of the root scene (running the deserialize systems of the loaded subtrees).
/// A second Save of one slot fails, and so does a class already present on the root scene.
void Load(SaveComponent& self, const std::shared_ptr<Save>& save);
[[nodiscard]] Save* Get(const SaveComponent& self, int32_t index);
[[nodiscard]] Save* GetCurrent(const SaveComponent& self);

} // namespace SaveComponentSystem

class SaveAwakeSystem final : public AwakeSystem<Save, int32_t> {
protected:
    void Awake(Save& self, const int32_t& index) override { self.index = index; }
};

class SaveComponentAwakeSystem final : public AwakeSystem<SaveComponent> {
protected:
    void Awake(SaveComponent& self) override { self.currentIndex = 1; }
};

class SaveComponentDestroySystem final : public DestroySystem<SaveComponent> {
protected:
    void Destroy(SaveComponent& self) override;
};

} // namespace framework
