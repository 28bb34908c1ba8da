#pragma once

// A small saved world for the save tests: a top-level Studio with Room children that carry a Lamp
// component (the only kinds each holds), registered once per test process beside the framework's own saved classes.

#include "game/framework/ClassList.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SaveRegistration.h"

#include <string>
#include <vector>

namespace framework::testing {

inline std::vector<std::string>& DeserializeJournal() {
    static std::vector<std::string> journal;
    return journal;
}

struct Studio final : Entity {
    static constexpr uint16_t kSaveTag = 40001;
    std::string name;
    int32_t level = 0;
    std::optional<OrderedMap<int32_t, bool>> flags;
};

struct Room final : Entity, ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 40002;
    double money = 0;
};

struct Lamp final : Entity, ISerializeToEntity {
    static constexpr uint16_t kSaveTag = 40003;
    bool on = false;
};

/// Holds one of its lamps by its exact class as well: written in place, without a tag.
struct Desk final : Entity {
    static constexpr uint16_t kSaveTag = 40004;
    std::shared_ptr<Lamp> lamp;
};

template <class T> struct JournalDeserialize final : DeserializeSystem<T> {
    void Deserialize(T& self) override {
        DeserializeJournal().push_back(std::string(self.Type().ShortName()) + " " + std::to_string(self.Id()));
    }
};

} // namespace framework::testing

namespace framework {

template <> struct SaveLayout<testing::Studio> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &testing::Studio::name,  EntityMember::childrenDB,
                   EntityMember::Id,           &testing::Studio::level, &testing::Studio::flags};
};

template <> struct SaveLayout<testing::Room> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id, &testing::Room::money};
};

template <> struct SaveLayout<testing::Lamp> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &testing::Lamp::on, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct SaveLayout<testing::Desk> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id, &testing::Desk::lamp};
};

} // namespace framework

namespace framework::testing {

/// The class list of the save tests; the saved classes enter the game's tag table on first use.
inline const ClassList& SaveTestClassList() {
    static const ClassList classes = [] {
        ClassList list;
        AddSaveClasses(list, SavedClasses());
        list.AddSystem<JournalDeserialize<Room>>();
        list.AddSystem<JournalDeserialize<Lamp>>();
        list.AddSystem<JournalDeserialize<Studio>>();
        AddSavedClass<Studio>(list, SavedClasses(), SavedComponents<>{}, SavedChildren<Room>{});
        AddSavedClass<Room>(list, SavedClasses(), SavedComponents<Lamp>{});
        AddSavedClass<Lamp>(list, SavedClasses());
        AddSavedClass<Desk>(list, SavedClasses());
        SavedClasses().AddTopLevel(TypeOf<Studio>());
        return list;
    }();
    return classes;
}

} // namespace framework::testing
