/*
 * Finds an owner's children by row id and steps between neighbours by looking up the ids in their
 * ConfigIdComponent. The main dictionary is filled as children are made, or from the owner's
 * children after a load. The unlock index is a component of that dictionary and copies the
 * unlocked entries when it awakes, so the dictionary must be filled and the unlock test registered
 * before then. The unsaved wrapper passes its calls to an inner dictionary of its own. Lookups
 * answer null for a missing child, while broken wiring and duplicate ids throw.
 */
#include "game/economy/ConfigIdChildDictComponent.h"

#include <stdexcept>
#include <string>

#include "game/framework/EntityEventSystem.h"

namespace economy {
namespace {

using framework::Entity;
using ChildDict = framework::OrderedMap<int32_t, framework::EntityRef<Entity>>;

Entity* Find(const ChildDict& dict, int32_t configId) {
    const framework::EntityRef<Entity>* child = dict.Find(configId);
    // Null means either that the id is not registered or that its reference no longer resolves;
    // callers cannot tell the two apart.
    return child ? child->Get() : nullptr;
}

// Accepts null so that the result of a lookup can be passed straight in, which lets the neighbour
// methods chain without a test at each step.
const ConfigIdComponent* IdOf(const Entity* child) {
    return child ? child->GetComponent<ConfigIdComponent>() : nullptr;
}

bool IsUnlocked(const Entity& child) {
    const UnlockTest* test =
        framework::EntityEventSystem::Instance()->Slots<UnlockTests>().Find(UnlockTestSlot::IsUnlock);
    // Throws instead of answering false, since a missing registration would otherwise look like a
    // game in which everything is locked.
    if (!test)
        throw std::logic_error("no unlock test is registered: " +
                               std::string(UnlockTests::Name(UnlockTestSlot::IsUnlock)));
    return (*test)(child);
}

const ConfigIdChildDictComponent& Owning(const ConfigIdUnlockChildDictComponent& self) {
    const auto* owning = self.GetParent<ConfigIdChildDictComponent>();
    if (!owning) throw std::logic_error("an unlock index hangs under no ConfigIdChildDictComponent");
    return *owning;
}

} // namespace

// -- ConfigIdChildDictComponent ---------------------------------------------------------------------------

void ConfigIdChildDictComponentSystem::detail::CheckNotRegistered(const ConfigIdChildDictComponent& self,
                                                                  int32_t configId) {
    // This is also what ends a chain that loops: for 1, 2, 3 and back to 2, three children are
    // made and the second 2 throws, where AddChain would otherwise never finish.
    if (self.dict.Contains(configId)) framework::ThrowDuplicateKey(std::to_string(configId));
}

void ConfigIdChildDictComponentSystem::AddToDict(ConfigIdChildDictComponent& self, Entity& child) {
    const ConfigIdComponent* id = IdOf(&child);
    if (!id) return;
    // Insert reports a taken id by returning false. The check is needed here too, because the
    // reload calls this overload directly, without CheckNotRegistered.
    if (!self.dict.Insert(id->configId, framework::EntityRef<Entity>(child)))
        framework::ThrowDuplicateKey(std::to_string(id->configId));
}

void ConfigIdChildDictComponentSystem::Remove(ConfigIdChildDictComponent& self, int32_t configId) {
    framework::EntityRef<Entity>* registered = self.dict.Find(configId);
    if (!registered) return;
    // Copied because `registered` points into the map and is no longer valid once the entry is
    // erased.
    const framework::EntityRef<Entity> child = *registered;
    // Erased before the disposal, so code that runs during Dispose no longer finds the child by
    // its id. The neighbours are not relinked: with 1, 2, 3 and 2 removed, GetNext of 1 is null,
    // not 3.
    self.dict.Erase(configId);
    if (Entity* live = child.Get()) live->Dispose();
}

Entity* ConfigIdChildDictComponentSystem::Get(const ConfigIdChildDictComponent& self, int32_t configId) {
    return Find(self.dict, configId);
}

Entity* ConfigIdChildDictComponentSystem::GetPre(const ConfigIdChildDictComponent& self, int32_t configId) {
    const ConfigIdComponent* id = IdOf(Get(self, configId));
    // Two lookups: the child gives its predecessor's id, and that id must be registered as well.
    // For the first of a chain the second lookup finds nothing, which gives null.
    return id ? Get(self, id->preConfigId) : nullptr;
}

Entity* ConfigIdChildDictComponentSystem::GetNext(const ConfigIdChildDictComponent& self, int32_t configId) {
    const ConfigIdComponent* id = IdOf(Get(self, configId));
    return id ? Get(self, id->nextConfigId) : nullptr;
}

void ConfigIdChildDictComponentSystem::SetCurrent(ConfigIdChildDictComponent& self, Entity* entity) {
    // Null clears the current child. The entity is not checked against the dictionary, so choosing
    // a registered one is up to the caller.
    self.current = framework::EntityRef<Entity>(entity);
}

Entity* ConfigIdChildDictComponentSystem::GetCurrent(const ConfigIdChildDictComponent& self) {
    return self.current.Get();
}

Entity* ConfigIdChildDictComponentSystem::GetCurrentPre(const ConfigIdChildDictComponent& self) {
    const ConfigIdComponent* id = IdOf(GetCurrent(self));
    // Goes back through the dictionary by id, so a current child that is not registered there has
    // no neighbours, even if it is alive.
    return id ? GetPre(self, id->configId) : nullptr;
}

Entity* ConfigIdChildDictComponentSystem::GetCurrentNext(const ConfigIdChildDictComponent& self) {
    const ConfigIdComponent* id = IdOf(GetCurrent(self));
    return id ? GetNext(self, id->configId) : nullptr;
}

// A move past either end would leave no current child for the next lookup to stand on.
bool ConfigIdChildDictComponentSystem::SetPreAsCurrent(ConfigIdChildDictComponent& self) {
    Entity* pre = GetCurrentPre(self);
    if (!pre) return false;
    SetCurrent(self, pre);
    return true;
}

bool ConfigIdChildDictComponentSystem::SetNextAsCurrent(ConfigIdChildDictComponent& self) {
    Entity* next = GetCurrentNext(self);
    if (!next) return false;
    SetCurrent(self, next);
    return true;
}

int32_t ConfigIdChildDictComponentSystem::GetValueCount(const ConfigIdChildDictComponent& self) {
    // Counts entries, including those whose child no longer resolves.
    return static_cast<int32_t>(self.dict.Size());
}

void ConfigIdChildDictComponentSystem::SetFirstConfigId(ConfigIdChildDictComponent& self, int32_t configId) {
    // AddChain starts from this id, so set it before building a chain; setting it later changes
    // what GetFirst returns but makes no children.
    self.firstConfigId = configId;
}

Entity* ConfigIdChildDictComponentSystem::GetFirst(const ConfigIdChildDictComponent& self) {
    return Get(self, self.firstConfigId);
}

void ConfigIdChildDictComponentDeserializeSystem::Deserialize(ConfigIdChildDictComponent& self) {
    const Entity* owner = self.Parent();
    if (!owner) return;
    // Children without a ConfigIdComponent are skipped, so the owner may have others of its own.
    // The ids must be restored by now, and `dict` must still be empty or the first repeat throws.
    // `current` is not saved either, so the owner has to choose it again.
    for (const auto& child : owner->Children())
        ConfigIdChildDictComponentSystem::AddToDict(self, *child.value);
}

// -- ConfigIdUnlockChildDictComponent ---------------------------------------------------------------------

void ConfigIdUnlockChildDictComponentSystem::AddToDict(ConfigIdUnlockChildDictComponent& self, Entity& child) {
    const ConfigIdComponent* id = IdOf(&child);
    // A locked child leaves no trace here, so it has to be passed in again once it is unlocked.
    if (!id || !IsUnlocked(child)) return;
    if (!self.dict.Insert(id->configId, framework::EntityRef<Entity>(child)))
        framework::ThrowDuplicateKey(std::to_string(id->configId));
    self.list.emplace_back(child);
    // The latest is the one registered last, not the one with the highest id: after 3 and then 2
    // it is 2, and GetNextUnlockChild continues from there.
    self.latestUnlockConfigId = id->configId;
}

Entity* ConfigIdUnlockChildDictComponentSystem::GetChild(const ConfigIdUnlockChildDictComponent& self,
                                                         int32_t configId) {
    return Find(self.dict, configId);
}

Entity* ConfigIdUnlockChildDictComponentSystem::GetLastUnlockChild(const ConfigIdUnlockChildDictComponent& self) {
    return GetChild(self, self.latestUnlockConfigId);
}

bool ConfigIdUnlockChildDictComponentSystem::IsPreUnlock(const ConfigIdUnlockChildDictComponent& self,
                                                         int32_t configId) {
    const Entity* pre = ConfigIdChildDictComponentSystem::GetPre(Owning(self), configId);
    // Asks the unlock test, not this index, so a predecessor that is unlocked but not yet added
    // counts. An id the owning dictionary does not know has no predecessor and gives true as well.
    return !pre || IsUnlocked(*pre);
}

Entity* ConfigIdUnlockChildDictComponentSystem::GetNextUnlockChild(const ConfigIdUnlockChildDictComponent& self) {
    // Searches the owning dictionary because the next child is normally still locked and so absent
    // from this index.
    return ConfigIdChildDictComponentSystem::GetNext(Owning(self), self.latestUnlockConfigId);
}

bool ConfigIdUnlockChildDictComponentSystem::IsAllUnlock(const ConfigIdUnlockChildDictComponent& self) {
    // Compares sizes instead of testing each child: 3 registered of 5 is false, 5 of 5 is true,
    // and 0 of 0 is true.
    return static_cast<int32_t>(self.list.size()) == ConfigIdChildDictComponentSystem::GetValueCount(Owning(self));
}

void ConfigIdUnlockChildDictComponentAwakeSystem::Awake(ConfigIdUnlockChildDictComponent& self) {
    // Following the owning dictionary's order makes the last unlocked child in that order the
    // latest one. Children added to the dictionary afterwards are not picked up.
    for (const auto& child : Owning(self).dict) {
        if (Entity* live = child.value.Get()) ConfigIdUnlockChildDictComponentSystem::AddToDict(self, *live);
    }
}

// -- ConfigIdChildDictNotSerializeComponent ---------------------------------------------------------------

ConfigIdChildDictComponent&
ConfigIdChildDictNotSerializeComponentSystem::Inner(const ConfigIdChildDictNotSerializeComponent& self) {
    ConfigIdChildDictComponent* inner = self.configIdChildDictComponent.Get();
    // The wrapper's other operations pass through here, so a lost dictionary shows up as this
    // error and not as a null dereference.
    if (!inner) throw std::logic_error("the dictionary of a ConfigIdChildDictNotSerializeComponent is gone");
    return *inner;
}

void ConfigIdChildDictNotSerializeComponentSystem::Remove(ConfigIdChildDictNotSerializeComponent& self,
                                                          int32_t configId) {
    ConfigIdChildDictComponentSystem::Remove(Inner(self), configId);
}

Entity* ConfigIdChildDictNotSerializeComponentSystem::Get(const ConfigIdChildDictNotSerializeComponent& self,
                                                          int32_t configId) {
    return ConfigIdChildDictComponentSystem::Get(Inner(self), configId);
}

int32_t
ConfigIdChildDictNotSerializeComponentSystem::GetValueCount(const ConfigIdChildDictNotSerializeComponent& self) {
    return ConfigIdChildDictComponentSystem::GetValueCount(Inner(self));
}

bool ConfigIdChildDictNotSerializeComponentSystem::ContainsKey(const ConfigIdChildDictNotSerializeComponent& self,
                                                               int32_t configId) {
    // Tests for the entry only, so it can be true for an id whose child no longer resolves and for
    // which Get returns null.
    return Inner(self).dict.Contains(configId);
}

ConfigIdChildDictNotSerializeComponent& ConfigIdChildDictNotSerializeComponentFactory::NewComponent(Entity& parent) {
    return parent.AddComponent<ConfigIdChildDictNotSerializeComponent>();
}

void ConfigIdChildDictNotSerializeComponentAwakeSystem::Awake(ConfigIdChildDictNotSerializeComponent& self) {
    // The inner dictionary hangs under the wrapper, not under the owner of the children, and Inner
    // throws until this reference is set.
    self.configIdChildDictComponent = self.AddChild<ConfigIdChildDictComponent>();
}

} // namespace economy
