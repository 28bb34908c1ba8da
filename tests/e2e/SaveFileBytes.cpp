/*
 * Makes damaged saves by decoding a good one with the game's own serializer, changing one value in
 * the entity tree and encoding the tree again. The change is thus made by class and member, with
 * no need to know where its bytes lie. Both entry points search depth first from the save's
 * top-level entities, return new bytes and leave the caller's as they were. A save without the
 * thing sought ends in a runtime_error, so a test cannot go on with an undamaged save.
 */
#include "tests/e2e/SaveFileBytes.h"

#include <string>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/entry/CodeLoader.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Save.h"
#include "game/offers/store/CoinTrades.h"
#include "game/production/producer/Producer.h"
#include "game/production/producer/ProductionLine.h"

namespace e2e {
namespace {

// The saved classes as the game registers them, to read and write a save as the game does.
const framework::SaveTagTable& GameTags() {
    // Filled on the first call and shared by later ones, for decoding and encoding alike.
    static const framework::SaveTagTable tags = [] {
        framework::SaveTagTable table;
        (void)entry::CodeLoader::GetAssemblyTypes(table);
        return table;
    }();
    return tags;
}

// The first entity at or below `entity` whose saved children number two or more.
framework::EntitySet* FirstWithTwoChildren(framework::Entity& entity) {
    // The set is looked at read-only first, so EnsureChildrenDB is called only on an entity that
    // already has children.
    if (const framework::EntitySet* children = entity.ChildrenDB(); children && children->Size() >= 2)
        return &entity.EnsureChildrenDB();
    for (const framework::EntitySet* set : {entity.ComponentsDB(), entity.ChildrenDB()}) {
        if (!set) continue;
        for (const auto& member : *set) {
            if (framework::EntitySet* found = FirstWithTwoChildren(*member.value)) return found;
        }
    }
    return nullptr;
}

// The first entity of class T at or below `entity` in the saved sets.
template <class T> framework::Entity* FirstOf(framework::Entity& entity) {
    // The entity itself counts, so a search can return the one it began at.
    if (framework::IsA<T>(entity)) return &entity;
    for (const framework::EntitySet* set : {entity.ComponentsDB(), entity.ChildrenDB()}) {
        if (!set) continue;
        for (const auto& member : *set) {
            if (framework::Entity* found = FirstOf<T>(*member.value)) return found;
        }
    }
    return nullptr;
}

// The result points into `save` and lives no longer than it. Only the first Owner under each
// top-level entity is tried: if that one has no T, the search moves on to the next top-level
// entity.
template <class T, class Owner> T& SavedComponentOf(framework::Save& save) {
    for (const auto& topLevel : *save.entities) {
        framework::Entity* owner = FirstOf<Owner>(*topLevel.value);
        if (!owner) continue;
        if (auto* found = static_cast<T*>(FirstOf<T>(*owner))) return *found;
    }
    throw std::runtime_error("the save holds no " + std::string(framework::TypeOf<Owner>().ShortName()) + " with a " +
                             std::string(framework::TypeOf<T>().ShortName()));
}

} // namespace

Bytes WithSavedRowId(const Bytes& save, SavedRowId which, int32_t id) {
    const auto decoded = framework::BinaryPackHelper::Deserialize<framework::Save>(GameTags(), save);
    switch (which) {
    case SavedRowId::ProducerLevel:
        // A producer's row is chosen by its level, not by a config id.
        SavedComponentOf<economy::WrapLevelComponent, production::Producer>(*decoded).level = id;
        break;
    case SavedRowId::ProductionLine:
        SavedComponentOf<economy::ConfigIdComponent, production::ProductionLine>(*decoded).configId = id;
        break;
    case SavedRowId::AlarmClock:
        SavedComponentOf<economy::ConfigIdComponent, offers::AlarmClockTradePurchaseItem>(*decoded).configId = id;
        break;
    }
    return framework::BinaryPackHelper::Serialize(GameTags(), *decoded);
}

Bytes WithTwoChildrenOfOneId(const Bytes& save) {
    const auto decoded = framework::BinaryPackHelper::Deserialize<framework::Save>(GameTags(), save);
    for (const auto& topLevel : *decoded->entities) {
        if (framework::EntitySet* children = FirstWithTwoChildren(*topLevel.value)) {
            // The set holds at least two children, so the step to the second stays in range.
            auto child = children->begin();
            const int64_t id = child->value->Id();
            (++child)->value->SetId(id);
            return framework::BinaryPackHelper::Serialize(GameTags(), *decoded);
        }
    }
    throw std::runtime_error("the save holds no entity with two children");
}

} // namespace e2e
