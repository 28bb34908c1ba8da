/*
 * One info line in the log is the prompt's whole effect.
 */
#include "engine/platform/RatingPrompt.h"

#include "engine/platform/Log.h"

namespace platform {
void LocalRatingPrompt::Show() {
    Log(LogLevel::Info, "rating prompt: the player was asked to rate the game");
}

} // namespace platform
