#pragma once

// What an ad puts on the screen. On a phone the ad network covers the game while it plays an ad; on the
// desktop and headless there is no network, so the local ad service reports here what it shows, and a
// window backend draws a plain full-screen placeholder with the seconds left (headless nothing is drawn).
// Main thread only.

#include <optional>

namespace platform::AdScreen {

/// An ad covers the screen with `secondsLeft` to go; called again as the seconds run down.
void Show(int secondsLeft);
/// The ad has ended.
void Hide();
/// The seconds the ad on screen has left; none while no ad shows.
[[nodiscard]] std::optional<int> SecondsLeft();

} // namespace platform::AdScreen
