#pragma once

// The platform's app-rating prompt. The local one of a desktop or headless build has no store to rate in
// and logs that it was asked.

namespace platform {

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    /// Opens the prompt; nothing comes back.
    virtual void Show() = 0;
};

class LocalRatingPrompt final : public RatingPrompt {
public:
    void Show() override;
};

} // namespace platform
