/*
 * Runs a lambda coroutine through async::Call, holds it at a gate and counts the owners of its
 * capture before and after it ends.
 */
#include "engine/async/Call.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/async/CompletionSource.h"
#include "tests/engine/async/TaskTesting.h"

namespace {

using async::CompletionSource;
using async::Task;

TEST(Call, ALambdaKeepsItsCapturesUntilItsRunEnds) {
    CompletionSource<> gate;
    const auto captured = std::make_shared<int>(42);
    Task<int> run = async::Call([captured, &gate]() -> Task<int> {
        co_await gate.GetTask();
        co_return *captured;
    });
    // One owner is the local variable, the other the capture the run keeps.
    EXPECT_EQ(captured.use_count(), 2) << "the waiting run holds the captures of a closure already gone";
    gate.SetResult();
    EXPECT_EQ(ResultOf(std::move(run)), 42);
    EXPECT_EQ(captured.use_count(), 1) << "and lets go of them with its frame";
}

} // namespace
