/*
 * Owns the registered singletons and runs their frame steps. Add takes ownership, calls Register
 * and Awake, then enlists the object for the steps it implements; Update and LateUpdate walk those
 * lists in order of enlistment. Close destroys and frees everything, leaving the registry empty.
 * The step lists only borrow pointers, so their entries must go before the objects do.
 */
#include "game/framework/Singleton.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "game/framework/LogPrinter.h"

namespace framework::Game {
namespace {

// Two views of one object: the first answers whether it is disposed, the second is the interface
// to call.
template <class Step> struct Enlisted {
    ISingleton* singleton;
    Step* step;
};

struct Registry {
    std::unordered_set<const TypeInfo*> singletonTypes;
    std::vector<std::unique_ptr<ISingleton>> singletons; // a stack: the last registered is destroyed first
    std::vector<Enlisted<ISingletonUpdate>> updates;
    std::vector<Enlisted<ISingletonLateUpdate>> lateUpdates;
};

Registry& State() {
    static Registry registry;
    return registry;
}

template <class Step, class Call> void RunAll(const std::vector<Enlisted<Step>>& steps, Call call) {
    // By index: a step may register another singleton, which appends.
    for (size_t i = 0; i < steps.size(); ++i) {
        // Copied because an append during the call may reallocate the vector and leave a reference
        // dangling. The size is read again each round, so a step added now still runs in this
        // pass.
        const Enlisted<Step> entry = steps[i];
        // Disposed singletons keep their entries until Close, so they are skipped here.
        if (entry.singleton->IsDisposed()) continue;
        Guarded([&] { call(*entry.step); });
    }
}

} // namespace

void detail::Add(std::unique_ptr<ISingleton> singleton, const TypeInfo& type, ISingletonAwake* awake,
                 ISingletonUpdate* update, ISingletonLateUpdate* lateUpdate) {
    Registry& state = State();
    if (state.singletonTypes.contains(&type)) {
        throw std::runtime_error("already exist singleton: " + std::string(type.ShortName()));
    }
    ISingleton& object = *singleton;
    // Recorded before Register and Awake run, so a nested attempt to add the same type is refused.
    // Another singleton added inside Awake lands later on the stack but is enlisted for its steps
    // earlier.
    state.singletonTypes.insert(&type);
    state.singletons.push_back(std::move(singleton));
    object.Register();
    if (awake) awake->Awake();
    if (update) state.updates.push_back({&object, update});
    if (lateUpdate) state.lateUpdates.push_back({&object, lateUpdate});
}

void Update() {
    RunAll(State().updates, [](ISingletonUpdate& step) { step.Update(); });
}

void LateUpdate() {
    RunAll(State().lateUpdates, [](ISingletonLateUpdate& step) { step.LateUpdate(); });
}

void Close() {
    Registry& state = State();
    // Every singleton is destroyed before any is freed: Root's last save still reaches the others.
    for (auto it = state.singletons.rbegin(); it != state.singletons.rend(); ++it)
        (*it)->Destroy();
    state.updates.clear();
    state.lateUpdates.clear();
    // Popping one by one fixes the order of freeing, last registered first, which clear() does not
    // promise.
    while (!state.singletons.empty())
        state.singletons.pop_back();
    state.singletonTypes.clear();
}

} // namespace framework::Game
