#pragma once

// A saved member that refers to one of the entity's own saved children and is written in place with that
// child's record (the child is also in childrenDB, with the same values). The restored child is the live
// one: reading skips the copy in place, and the owner's deserialize step binds the member to its child.
//
//     template <> struct SaveLayout<RateComponent> {
//         static constexpr auto members = std::tuple{EntityMember::componentsDB,
//             SavedChildRef<&RateComponent::featureComponent>{}, EntityMember::childrenDB, EntityMember::Id};
//     };

#include <memory>

#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"

namespace economy {

namespace detail {
template <class M> struct RefMemberTraits;
template <class Owner, class T> struct RefMemberTraits<framework::EntityRef<T> Owner::*> { using Entity = T; };
} // namespace detail

template <auto Member> struct SavedChildRef {
    using T = typename detail::RefMemberTraits<decltype(Member)>::Entity;

    template <class Owner> void Write(framework::SaveWriter& writer, const Owner& owner) const {
        const T* child = (owner.*Member).Get();
        if (!child) {
            writer.WriteNone();
            return;
        }
        writer.WriteRecordHeader(static_cast<uint8_t>(framework::kSaveMemberCount<T>));
        framework::WriteSaveMembers(writer, *child);
    }
    template <class Owner> void Read(framework::SaveReader& reader, Owner& owner) const {
        std::shared_ptr<T> copy;
        framework::SaveCodec<std::shared_ptr<T>>::Read(reader, copy);
        owner.*Member = {};
    }
    template <class Owner> void Reset(Owner& owner) const { owner.*Member = {}; }
};

/// The last child of `parent` that is a `T`, or null: where a loaded owner finds its saved child again.
template <class T> [[nodiscard]] T* LastChildOf(const framework::Entity& parent) {
    T* found = nullptr;
    for (const auto& entry : parent.Children()) {
        if (framework::IsA<T>(*entry.value)) found = static_cast<T*>(entry.value.get());
    }
    return found;
}

} // namespace economy
