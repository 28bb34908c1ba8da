#include "tests/e2e/SaveFileBytes.h"

#include "game/entry/CodeLoader.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Save.h"

namespace e2e {
namespace {

// The saved classes as the game registers them, to read and write a save as the game does.
const framework::SaveTagTable& GameTags() {
    static const framework::SaveTagTable tags = [] {
        framework::SaveTagTable table;
        (void)entry::CodeLoader::GetAssemblyTypes(table);
        return table;
    }();
    return tags;
}

// The first entity at or below `entity` whose saved children number two or more.
framework::EntitySet* FirstWithTwoChildren(framework::Entity& entity) {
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

} // namespace

Bytes WithTwoChildrenOfOneId(const Bytes& save) {
    const auto decoded = framework::BinaryPackHelper::Deserialize<framework::Save>(GameTags(), save);
    for (const auto& topLevel : *decoded->entities) {
        if (framework::EntitySet* children = FirstWithTwoChildren(*topLevel.value)) {
            auto child = children->begin();
            const int64_t id = child->value->Id();
            (++child)->value->SetId(id);
            return framework::BinaryPackHelper::Serialize(GameTags(), *decoded);
        }
    }
    throw std::runtime_error("the save holds no entity with two children");
}

} // namespace e2e
