#pragma once

// Holds the instantiations of chosen asset keys until the test lets them through, as a loader reading from
// storage would, so that a test can act while a widget's node is on its way. One at a time per test.
//
//     testsupport::HeldLoads held({"ES_RewardItem1"});
//     ... EXPECT_EQ(held.Count(), 1u); held.ReleaseNext();

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "game/scene/assets/AssetManagementHelper.h"

namespace testsupport {

class HeldLoads {
public:
    explicit HeldLoads(std::vector<std::string> keys) : keys_(std::move(keys)) {
        presentation::AssetManagementHelper::SetInstantiateGate([this](std::string_view path) { return Gate(path); });
    }
    /// Lets what is still held through, then takes the gate away.
    ~HeldLoads() {
        while (!held_.empty())
            ReleaseNext();
        presentation::AssetManagementHelper::SetInstantiateGate(nullptr);
    }
    HeldLoads(const HeldLoads&) = delete;
    HeldLoads& operator=(const HeldLoads&) = delete;

    /// The instantiations waiting.
    [[nodiscard]] size_t Count() const { return held_.size(); }
    /// Lets the oldest waiting instantiation through.
    void ReleaseNext() {
        if (held_.empty()) throw std::logic_error("no load is held");
        async::CompletionSource<> source = held_.front();
        held_.pop_front();
        source.SetResult();
    }

private:
    static async::Task<> AtOnce() { co_return; }
    async::Task<> Gate(std::string_view path) {
        if (std::ranges::find(keys_, path) == keys_.end()) return AtOnce();
        return held_.emplace_back().GetTask();
    }

    std::vector<std::string> keys_;
    std::deque<async::CompletionSource<>> held_;
};

} // namespace testsupport
