/*
 * Turns three signals into one process-wide flag: the handler only sets it, and the program polls
 * it and clears it from normal code.
 */
#include "engine/platform/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

std::atomic<bool> quitSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler may only touch a lock-free flag");

extern "C" void OnQuitSignal(int) {
    // Relaxed order is enough, since the flag publishes no other data.
    quitSignalled.store(true, std::memory_order_relaxed);
}

} // namespace

void InstallQuitSignals() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGHUP, OnQuitSignal);
}

bool QuitSignalled() {
    return quitSignalled.load(std::memory_order_relaxed);
}

void ClearQuitSignal() {
    quitSignalled.store(false, std::memory_order_relaxed);
}

} // namespace platform
