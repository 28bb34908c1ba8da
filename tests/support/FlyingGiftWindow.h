#pragma once

// The flying gift's window for tests, until the game has its own: the shipped content with a stand-in
// layout for the gift window, copied once per test binary, and the test window that stands in for its
// handler (TestWindows.h), which records the kind it was shown for.
//
//     testsupport::SceneHost host(testsupport::WithGiftWindow(), testsupport::GiftWindowClasses());
//     ... a tapped gift: testsupport::GiftWindowKind(*host.windows) is its kind

#include <filesystem>

#include "game/framework/ClassList.h"
#include "game/ui/framework/core/UIComponent.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/TestWindows.h"

namespace testsupport {

using GiftWindow = TestWindow<ui::UIWindowId::UIFlyingObjectGift>;

[[nodiscard]] inline const std::filesystem::path& WithGiftWindow() {
    static const ContentCopy copy("flying");
    static const bool added =
        (copy.Add("UI_FlyingObjectGift", "ui/UI_FlyingObjectGift.json", TestLayout("UI_FlyingObjectGift", "#557733")),
         true);
    static_cast<void>(added);
    return copy.Path();
}

[[nodiscard]] inline framework::ClassList GiftWindowClasses() {
    return TestWindowClasses<ui::UIWindowId::UIFlyingObjectGift>();
}

/// The kind the gift window was last shown for; null while it has not been shown.
[[nodiscard]] inline framework::Entity* GiftWindowKind(const ui::UIComponent& windows) {
    const auto* window = ui::UIComponentSystem::GetWindow<GiftWindow>(windows);
    return window ? window->context : nullptr;
}

} // namespace testsupport
