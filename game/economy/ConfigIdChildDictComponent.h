#pragma once

// Config-driven children. An owner turns the rows of a table into one child per row, by walking a chain of
// rows (each names its successor in NextId) or by taking every row in file order, and finds them by row id
// through its ConfigIdChildDictComponent. The children belong to the owner; the dictionaries only find
// them.
//
// Sections: the unlock test; ConfigIdChildDictComponent (saved; its index is rebuilt after a load);
// ConfigIdUnlockChildDictComponent (the unlocked children, rebuilt at every start);
// ConfigIdChildDictNotSerializeComponent (a dictionary of children built anew at every start).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/ConfigIdComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SlotTable.h"
#include "game/framework/SystemTypes.h"

namespace economy {

// -- The unlock test --------------------------------------------------------------------------------------

/// Whether a child is unlocked. The unlock stage owns that flag and fills the one slot of this table from
/// its registration file; the unlock index asks it.
using UnlockTest = bool (*)(const framework::Entity& child);

enum class UnlockTestSlot : uint8_t { IsUnlock };

struct UnlockTestNames {
    static constexpr std::array<std::string_view, 1> kSlots{"IsUnlock"};
};

using UnlockTests = framework::SlotTable<UnlockTestSlot, UnlockTest, UnlockTestNames>;

// -- ConfigIdChildDictComponent ---------------------------------------------------------------------------

/// The owner's index of its children by row id, with a current child the owner chooses.
class ConfigIdChildDictComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 1004;

    int32_t firstConfigId = 0;
    // Not saved: rebuilt from the owner's children after a load.
    framework::OrderedMap<int32_t, framework::EntityRef<framework::Entity>> dict;
    framework::EntityRef<framework::Entity> current;
};

namespace ConfigIdChildDictComponentSystem {

// Registering a row id twice (a chain whose NextId comes back, two rows of one id) fails with the map's
// duplicate-key error, before any child is made for it.

/// Adds a new `T` under `parent` (normally the owner) with `configId` as its creation argument, gives it a
/// ConfigIdComponent with `configId` when its creation did not, and registers it.
template <class T> T& AddToDict(ConfigIdChildDictComponent& self, framework::Entity& parent, int32_t configId);
/// Registers an existing child under its ConfigIdComponent's id; a child without one is skipped.
void AddToDict(ConfigIdChildDictComponent& self, framework::Entity& child);

/// One `T` under `parent` per row of the chain from the dictionary's `firstConfigId`, up to the first id that
/// names no row.
template <class T, class Table>
void AddChain(ConfigIdChildDictComponent& self, framework::Entity& parent, const Table& table);
/// One `T` under `parent` per row of `table`, in file order.
template <class T, class Table>
void AddEveryRow(ConfigIdChildDictComponent& self, framework::Entity& parent, const Table& table);

/// Unregisters `configId` and disposes its child; nothing when it is not registered.
void Remove(ConfigIdChildDictComponent& self, int32_t configId);

[[nodiscard]] framework::Entity* Get(const ConfigIdChildDictComponent& self, int32_t configId);
/// The child registered under the predecessor (successor) id of the child of `configId`; null when either
/// is not registered.
[[nodiscard]] framework::Entity* GetPre(const ConfigIdChildDictComponent& self, int32_t configId);
[[nodiscard]] framework::Entity* GetNext(const ConfigIdChildDictComponent& self, int32_t configId);

void SetCurrent(ConfigIdChildDictComponent& self, framework::Entity* entity);
[[nodiscard]] framework::Entity* GetCurrent(const ConfigIdChildDictComponent& self);
/// The neighbours of the current child; null without a current child.
[[nodiscard]] framework::Entity* GetCurrentPre(const ConfigIdChildDictComponent& self);
[[nodiscard]] framework::Entity* GetCurrentNext(const ConfigIdChildDictComponent& self);
/// Makes the current child's predecessor (successor) current; false, and the current child stays, when
/// there is none.
bool SetPreAsCurrent(ConfigIdChildDictComponent& self);
bool SetNextAsCurrent(ConfigIdChildDictComponent& self);

[[nodiscard]] int32_t GetValueCount(const ConfigIdChildDictComponent& self);
void SetFirstConfigId(ConfigIdChildDictComponent& self, int32_t configId);
/// The child of `firstConfigId`; null when that id is not registered.
[[nodiscard]] framework::Entity* GetFirst(const ConfigIdChildDictComponent& self);

namespace detail {
/// Fails with the duplicate-key error when `configId` is registered.
void CheckNotRegistered(const ConfigIdChildDictComponent& self, int32_t configId);
} // namespace detail

} // namespace ConfigIdChildDictComponentSystem

/// Registers the owner's children again, in their restored (creation) order.
class ConfigIdChildDictComponentDeserializeSystem final
    : public framework::DeserializeSystem<ConfigIdChildDictComponent> {
protected:
    void Deserialize(ConfigIdChildDictComponent& self) override;
};

// -- ConfigIdUnlockChildDictComponent ---------------------------------------------------------------------

/// The unlocked children of the dictionary it is a component of, in the order they were registered.
class ConfigIdUnlockChildDictComponent final : public framework::Entity {
public:
    std::vector<framework::EntityRef<framework::Entity>> list;
    framework::OrderedMap<int32_t, framework::EntityRef<framework::Entity>> dict;
    int32_t latestUnlockConfigId = 0; // of the child registered last; 0 while none is
};

namespace ConfigIdUnlockChildDictComponentSystem {

/// Registers `child` when it is unlocked (UnlockTests), making it the latest; a locked child is ignored.
void AddToDict(ConfigIdUnlockChildDictComponent& self, framework::Entity& child);
[[nodiscard]] framework::Entity* GetChild(const ConfigIdUnlockChildDictComponent& self, int32_t configId);
[[nodiscard]] framework::Entity* GetLastUnlockChild(const ConfigIdUnlockChildDictComponent& self);
/// True when the child of `configId` has no predecessor in the owning dictionary, or that one is unlocked.
[[nodiscard]] bool IsPreUnlock(const ConfigIdUnlockChildDictComponent& self, int32_t configId);
/// The owning dictionary's child after the latest unlocked one; null when none is unlocked or the chain
/// ends there.
[[nodiscard]] framework::Entity* GetNextUnlockChild(const ConfigIdUnlockChildDictComponent& self);
/// True when every child of the owning dictionary is unlocked (also for none).
[[nodiscard]] bool IsAllUnlock(const ConfigIdUnlockChildDictComponent& self);

} // namespace ConfigIdUnlockChildDictComponentSystem

/// Registers the unlocked children of the owning dictionary, in its order.
class ConfigIdUnlockChildDictComponentAwakeSystem final
    : public framework::AwakeSystem<ConfigIdUnlockChildDictComponent> {
protected:
    void Awake(ConfigIdUnlockChildDictComponent& self) override;
};

// -- ConfigIdChildDictNotSerializeComponent ---------------------------------------------------------------

/// A dictionary that is never saved, for children the owner builds again at every start.
class ConfigIdChildDictNotSerializeComponent final : public framework::Entity {
public:
    framework::EntityRef<ConfigIdChildDictComponent> configIdChildDictComponent; // its own child
};

namespace ConfigIdChildDictNotSerializeComponentSystem {

template <class T>
T& AddToDict(ConfigIdChildDictNotSerializeComponent& self, framework::Entity& parent, int32_t configId);
void Remove(ConfigIdChildDictNotSerializeComponent& self, int32_t configId);
[[nodiscard]] framework::Entity* Get(const ConfigIdChildDictNotSerializeComponent& self, int32_t configId);
[[nodiscard]] int32_t GetValueCount(const ConfigIdChildDictNotSerializeComponent& self);
[[nodiscard]] bool ContainsKey(const ConfigIdChildDictNotSerializeComponent& self, int32_t configId);
/// The inner dictionary; fails with std::logic_error once it is gone.
[[nodiscard]] ConfigIdChildDictComponent& Inner(const ConfigIdChildDictNotSerializeComponent& self);

} // namespace ConfigIdChildDictNotSerializeComponentSystem

namespace ConfigIdChildDictNotSerializeComponentFactory {

/// Adds a wrapper to `parent`.
ConfigIdChildDictNotSerializeComponent& NewComponent(framework::Entity& parent);

} // namespace ConfigIdChildDictNotSerializeComponentFactory

class ConfigIdChildDictNotSerializeComponentAwakeSystem final
    : public framework::AwakeSystem<ConfigIdChildDictNotSerializeComponent> {
protected:
    void Awake(ConfigIdChildDictNotSerializeComponent& self) override;
};

// -- Templates --------------------------------------------------------------------------------------------

template <class T>
T& ConfigIdChildDictComponentSystem::AddToDict(ConfigIdChildDictComponent& self, framework::Entity& parent,
                                               int32_t configId) {
    detail::CheckNotRegistered(self, configId);
    T& child = parent.AddChild<T>(configId);
    if (!child.template GetComponent<ConfigIdComponent>()) child.template AddComponent<ConfigIdComponent>(configId);
    AddToDict(self, child);
    return child;
}

template <class T, class Table>
void ConfigIdChildDictComponentSystem::AddChain(ConfigIdChildDictComponent& self, framework::Entity& parent,
                                                const Table& table) {
    for (const auto* row = table.GetOrDefault(self.firstConfigId); row; row = table.GetOrDefault(row->NextId))
        AddToDict<T>(self, parent, row->Id);
}

template <class T, class Table>
void ConfigIdChildDictComponentSystem::AddEveryRow(ConfigIdChildDictComponent& self, framework::Entity& parent,
                                                   const Table& table) {
    for (const auto& row : table.DataList())
        AddToDict<T>(self, parent, row.Id);
}

template <class T>
T& ConfigIdChildDictNotSerializeComponentSystem::AddToDict(ConfigIdChildDictNotSerializeComponent& self,
                                                           framework::Entity& parent, int32_t configId) {
    return ConfigIdChildDictComponentSystem::AddToDict<T>(Inner(self), parent, configId);
}

} // namespace economy

template <> struct framework::SaveLayout<economy::ConfigIdChildDictComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &economy::ConfigIdChildDictComponent::firstConfigId,
                   EntityMember::childrenDB, EntityMember::Id};
};
