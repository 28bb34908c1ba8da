/*
 * Builds lookup tables from a class list and uses them to run behaviour on entities. Lifecycle
 * calls pass through one type-erased function that looks systems up by entity class and system
 * interface, while the per-frame passes drain queues of instance ids and resolve each id through
 * Root. The tables hold raw pointers into the owning vectors, so both are rebuilt together. Until
 * AddTypes has run, lookups find nothing and entities are not queued.
 */
#include "game/framework/EntityEventSystem.h"

#include <stdexcept>
#include <string>

#include "game/framework/LogPrinter.h"
#include "game/framework/Root.h"

namespace framework {
namespace {

// The cast is unchecked: Interface must be the type whose TypeOf was used for the lookup, as
// Destroy and Deserialize do.
template <class Interface> void RunPlain(ISystemType& system, Entity& entity, const void*) {
    static_cast<Interface&>(system).Run(entity);
}

// Out of line, so that the far more common entity without such systems pays only for the lookup.
[[gnu::noinline]] void RunEach(const std::vector<ISystemType*>& systems, Entity& entity, detail::SystemCall call,
                               const void* args) {
    // A system may dispose the entity and so drop its last owner; the others still run on it.
    const std::shared_ptr<Entity> keep = entity.weak_from_this().lock();
    // The guard wraps one call rather than the loop, so what it catches in one system leaves the
    // rest to run.
    for (ISystemType* system : systems) {
        Guarded([&] { call(*system, entity, args); });
    }
}

} // namespace

// Does nothing when no event system exists or the class has no such system. For awake calls, args
// points to a tuple on RunAwake's stack, so it is valid only until this returns.
void detail::RunSystems(Entity& entity, const TypeInfo& systemType, SystemCall call, const void* args) {
    EntityEventSystem* events = EntityEventSystem::Instance();
    if (!events) return;
    if (const std::vector<ISystemType*>* systems = events->SystemsOf(entity.Type(), systemType))
        RunEach(*systems, entity, call, args);
}

EntityEventSystem::EntityEventSystem() = default;
EntityEventSystem::~EntityEventSystem() = default;

// Must not be called from a running system, because it destroys the systems that RunEach and
// RunQueue are iterating over. The id queues are kept, and the next pass checks their entries
// against the new tables.
void EntityEventSystem::AddTypes(const ClassList& classes) {
    classes_ = classes;
    systems_.clear();
    typeSystems_.clear();
    for (const auto& create : classes.Systems()) {
        std::unique_ptr<ISystemType> system = create();
        const uint32_t index = system->Type().Index();
        // Slots are sparse: index 7 on a table of 3 grows it to 8 and leaves 3 to 6 null, which is
        // why lookups test both the size and the pointer.
        if (typeSystems_.size() <= index) typeSystems_.resize(index + 1);
        if (!typeSystems_[index]) typeSystems_[index] = std::make_unique<OneTypeSystems>();
        OneTypeSystems& one = *typeSystems_[index];
        one.Map.Add(&system->SystemType(), system.get());
        const InstanceQueueIndex queue = system->GetInstanceQueueIndex();
        // None and Max are not queues and must not index Queued; such systems are reachable only
        // through Map.
        if (queue != InstanceQueueIndex::None && queue != InstanceQueueIndex::Max) {
            one.Queued[static_cast<size_t>(queue)].push_back(system.get());
        }
        systems_.push_back(std::move(system));
    }

    eventHandlers_.clear();
    allEvents_.clear();
    for (const auto& create : classes.Events()) {
        std::unique_ptr<IEvent> handler = create();
        const uint32_t index = handler->Type().Index();
        if (allEvents_.size() <= index) allEvents_.resize(index + 1);
        allEvents_[index].push_back(handler.get());
        eventHandlers_.push_back(std::move(handler));
    }

    invokeHandlers_.clear();
    allInvokes_.clear();
    for (const ClassList::InvokeEntry& entry : classes.Invokes()) {
        std::unique_ptr<IInvoke> handler = entry.create();
        const TypeInfo& argumentType = handler->Type();
        // Keys are unique per argument type, so two argument types may both use key 0.
        if (!allInvokes_[&argumentType].try_emplace(entry.key, handler.get()).second) {
            throw std::runtime_error("action type duplicate: " + std::string(argumentType.ShortName()) + " " +
                                     std::to_string(entry.key));
        }
        invokeHandlers_.push_back(std::move(handler));
    }
}

// Pairs handlers with their classes by position, which relies on the class list giving Events and
// EventHandlers in the same order.
std::vector<const TypeInfo*> EntityEventSystem::HandlerTypesOf(const TypeInfo& eventType) const {
    std::vector<const TypeInfo*> handlers;
    const std::vector<const TypeInfo*>& classes = classes_.EventHandlers();
    for (size_t i = 0; i < eventHandlers_.size() && i < classes.size(); ++i) {
        if (&eventHandlers_[i]->Type() == &eventType) handlers.push_back(classes[i]);
    }
    return handlers;
}

const std::vector<ISystemType*>* EntityEventSystem::SystemsOf(const TypeInfo& entityType,
                                                              const TypeInfo& systemType) const {
    const uint32_t index = entityType.Index();
    if (index >= typeSystems_.size() || !typeSystems_[index]) return nullptr;
    return typeSystems_[index]->Map[&systemType];
}

// Stores the id, not a pointer, so a queue never keeps an entity alive. The instance id must
// already be assigned, and a second call would make each pass serve the entity twice.
void EntityEventSystem::RegisterSystem(const Entity& entity) {
    const uint32_t index = entity.Type().Index();
    if (index >= typeSystems_.size() || !typeSystems_[index]) return;
    const OneTypeSystems& one = *typeSystems_[index];
    for (size_t queue = 0; queue < queues_.size(); ++queue) {
        if (!one.Queued[queue].empty()) queues_[queue].push_back(entity.InstanceId());
    }
}

void EntityEventSystem::Destroy(Entity& entity) {
    detail::RunSystems(entity, TypeOf<IDestroySystem>(), &RunPlain<IDestroySystem>, nullptr);
}

void EntityEventSystem::Deserialize(Entity& entity) {
    detail::RunSystems(entity, TypeOf<IDeserializeSystem>(), &RunPlain<IDeserializeSystem>, nullptr);
}

void EntityEventSystem::Update() {
    RunQueue<IUpdateSystem>(InstanceQueueIndex::Update);
}
void EntityEventSystem::LateUpdate() {
    RunQueue<ILateUpdateSystem>(InstanceQueueIndex::LateUpdate);
}
// Served entities are queued again, so a later call reaches them too.
void EntityEventSystem::Load() {
    RunQueue<ILoadSystem>(InstanceQueueIndex::Load);
}

// Rotates the queue once: with 5, 6, 7 queued, 6 disposed and 8 registered while 5 runs, three
// steps leave 5, 8, 7. Systems may append during the pass, so it counts steps instead of holding
// iterators.
template <class Interface> void EntityEventSystem::RunQueue(InstanceQueueIndex index) {
    const auto queueIndex = static_cast<size_t>(index);
    std::deque<int64_t>& queue = queues_[queueIndex];
    const Root* root = Root::Instance();
    // Only the ids queued before the pass: an entity created by a system is first served next frame.
    for (size_t remaining = queue.size(); remaining > 0; --remaining) {
        const int64_t instanceId = queue.front();
        queue.pop_front();
        Entity* entity = root ? root->Get(instanceId) : nullptr;
        // Skipping before the push below is what removes dead ids from the queue.
        if (!entity || entity->IsDisposed()) continue;
        const uint32_t type = entity->Type().Index();
        if (type >= typeSystems_.size() || !typeSystems_[type]) continue;
        const std::vector<ISystemType*>& systems = typeSystems_[type]->Queued[queueIndex];
        if (systems.empty()) continue;
        // Queued again before its systems run, so an entity that they dispose keeps its id here
        // until the next pass drops it.
        queue.push_back(instanceId);
        // A system may dispose its entity and go on using it: the pass holds it until its systems are done,
        // and a disposed entity gets no further systems.
        const std::shared_ptr<Entity> keep = entity->shared_from_this();
        for (size_t i = 0; i < systems.size(); ++i) {
            // The first system needs no test, as disposal was checked above.
            if (i > 0 && entity->IsDisposed()) break;
            Guarded([&] { static_cast<Interface&>(*systems[i]).Run(*entity); });
        }
    }
}

// With only keys 0 and 1 bound for a type, asking for 2 reports type and key; an argument type
// without handlers reports the type alone.
IInvoke& EntityEventSystem::FindInvoke(const TypeInfo& argumentType, int32_t type) const {
    const auto handlers = allInvokes_.find(&argumentType);
    if (handlers == allInvokes_.end())
        throw std::runtime_error("Invoke error: " + std::string(argumentType.ShortName()));
    const auto handler = handlers->second.find(type);
    if (handler == handlers->second.end()) {
        throw std::runtime_error("Invoke error: " + std::string(argumentType.ShortName()) + " " + std::to_string(type));
    }
    return *handler->second;
}

} // namespace framework
