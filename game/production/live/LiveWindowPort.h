#pragma once

// What the live stream asks of the windows beyond opening and refreshing them (economy::Windows): the
// main window's floating like effect and the reward window of the musical-coin random gift.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/economy/Port.h"
#include "game/framework/LogPrinter.h"

namespace production {

class LiveWindowPort {
public:
    virtual ~LiveWindowPort() = default;

    /// Plays the main window's floating like effect for `count` likes.
    virtual void CreateLiveLikeEffect(int32_t count) = 0;
    /// Shows the random-gift reward window: `count` gifts of the kind whose sprite is `spritePath`.
    virtual void ShowRandomGiftReward(std::string_view spritePath, int32_t count) = 0;
};

/// No window manager: nothing is shown.
class NullLiveWindowPort final : public LiveWindowPort {
public:
    void CreateLiveLikeEffect(int32_t count) override {
        framework::LogPrinter::Info("no window manager: CreateLiveLikeEffect " + std::to_string(count));
    }
    void ShowRandomGiftReward(std::string_view spritePath, int32_t count) override {
        framework::LogPrinter::Info("no window manager: ShowRandomGiftReward " + std::string(spritePath) + " x" +
                                    std::to_string(count));
    }
};

using LiveWindows = economy::Port<LiveWindowPort, NullLiveWindowPort>;

} // namespace production
