#pragma once

// The windows the model opens, hides, asks about and refreshes, and the window manager's notices of every
// window shown or hidden.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "game/economy/Port.h"
#include "game/framework/Entity.h"
#include "game/framework/LogPrinter.h"

namespace economy {

/// The windows the model names.
enum class WindowType : int32_t {
    UIMain,
    UICurrencyBar,
    UIInGameStore,
    UIAdNotReady,
    UIAdInterstitialTip,
    UIRest,
    UIAdRemove,
    UIUnlockConductor,
    UINewProducerUnlock,
    UILiveInstruction,
    UIOfflineRevenue,
};

[[nodiscard]] constexpr std::string_view WindowName(WindowType type) {
    constexpr std::array<std::string_view, 11> names{
        "UIMain",     "UICurrencyBar",     "UIInGameStore",       "UIAdNotReady",      "UIAdInterstitialTip", "UIRest",
        "UIAdRemove", "UIUnlockConductor", "UINewProducerUnlock", "UILiveInstruction", "UIOfflineRevenue",
    };
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : std::string_view("(no such window)");
}

/// Published on the root scene by the window manager whenever any window is shown or hidden, with the
/// window's type name ("UIInGameStore"; WindowName gives the names of the windows above).
struct ShowWindowEvent {
    std::string windowName;
};
struct HideWindowEvent {
    std::string windowName;
};

class WindowPort {
public:
    virtual ~WindowPort() = default;

    /// Shows the window with its context entity (or none), loading its layout the first time; completes
    /// once the window is shown. Most callers do not wait for it.
    virtual async::Task<> ShowWindow(WindowType type, framework::Entity* context) = 0;
    /// Hides the open window of that type.
    virtual void HideWindow(WindowType type) = 0;
    [[nodiscard]] virtual bool IsWindowOpen(WindowType type) const = 0;
    /// Refreshes the window when it is open, and does nothing otherwise.
    virtual void RefreshWindow(WindowType type) = 0;
};

/// No window manager: no window is ever open.
class NullWindowPort final : public WindowPort {
public:
    async::Task<> ShowWindow(WindowType type, framework::Entity*) override {
        framework::LogPrinter::Info("no window manager: ShowWindow " + std::string(WindowName(type)));
        co_return;
    }
    void HideWindow(WindowType type) override {
        framework::LogPrinter::Info("no window manager: HideWindow " + std::string(WindowName(type)));
    }
    [[nodiscard]] bool IsWindowOpen(WindowType) const override { return false; }
    void RefreshWindow(WindowType) override {}
};

using Windows = Port<WindowPort, NullWindowPort>;

} // namespace economy
