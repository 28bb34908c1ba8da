#pragma once

// The platform's app-rating prompt.

#include "game/economy/Port.h"
#include "game/framework/LogPrinter.h"

namespace economy {

class RatingPromptPort {
public:
    virtual ~RatingPromptPort() = default;

    /// Opens the platform's rating prompt; nothing comes back.
    virtual void ShowRate() = 0;
};

/// No rating prompt on this platform.
class NullRatingPromptPort final : public RatingPromptPort {
public:
    void ShowRate() override { framework::LogPrinter::Info("no rating prompt: ShowRate"); }
};

using RatingPrompt = Port<RatingPromptPort, NullRatingPromptPort>;

} // namespace economy
