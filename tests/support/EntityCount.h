#pragma once

// Counts the entities of a class in a subtree, to tell whether something a show or a grant made of them is
// left behind.
//
//     EXPECT_EQ(testsupport::CountInTree<ui::UIRewardImportData>(host.Scene()), 0u);

#include <cstddef>

#include "game/framework/Entity.h"

namespace testsupport {

/// The entities of exactly class T in the subtree of `root` (its components and children, `root` too).
template <class T> [[nodiscard]] size_t CountInTree(const framework::Entity& root) {
    size_t count = framework::IsA<T>(root) ? 1 : 0;
    for (const auto& component : root.Components())
        count += CountInTree<T>(*component.value);
    for (const auto& child : root.Children())
        count += CountInTree<T>(*child.value);
    return count;
}

} // namespace testsupport
