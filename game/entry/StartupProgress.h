#pragma once

// How far the start-up came, for whoever hosts the process: the headless runner ends with a failure
// status when the game never reached the end of its start-up. A failure is final for the process.

namespace entry {

enum class StartupStage {
    NotStarted,    // no global script has woken yet
    LoadingConfig, // the code loader published CodeLoadCompleteEvent
    EnteringGame,  // loading or creating the save
    Running,       // the start-up ran to its end
    Failed,        // a step failed; its reason was logged at error level
};

namespace StartupProgress {

[[nodiscard]] StartupStage Current();
/// Moves to `stage`; once Failed, the stage stays Failed.
void Reach(StartupStage stage);
/// Back to NotStarted, for a new start of the game in the same process.
void Reset();

} // namespace StartupProgress
} // namespace entry
