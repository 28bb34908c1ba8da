#pragma once

// How the model reaches windows, views and the platform without depending on them. A port is a small
// interface the model declares, one header per family (WindowPort, ViewPort, AnalyticsPort,
// RatingPromptPort). The presentation installs its implementation at start-up; until it does, a port is
// its null implementation, which logs every request at information level and answers every query as if
// nothing were on screen, so a headless run goes on. Tests install recording fakes
// (tests/support/RecordingPorts.h).
//
//     Windows::Get().ShowWindow(WindowType::UIRest, nullptr);
//     Windows::Install(std::make_unique<UIWindows>());   // at start-up, by the window manager

#include <memory>
#include <utility>

namespace economy {

template <class Interface, class Null> class Port {
public:
    /// The installed implementation, or the null one.
    [[nodiscard]] static Interface& Get() { return installed_ ? *installed_ : NullPort(); }

    /// Whether an implementation is installed, rather than the null one answering.
    [[nodiscard]] static bool IsInstalled() { return installed_ != nullptr; }

    /// Installs `implementation` (null puts the null implementation back); returns the one it replaces.
    static std::unique_ptr<Interface> Install(std::unique_ptr<Interface> implementation) {
        std::swap(installed_, implementation);
        return implementation;
    }

private:
    static Interface& NullPort() {
        static Null null;
        return null;
    }

    inline static std::unique_ptr<Interface> installed_;
};

} // namespace economy
