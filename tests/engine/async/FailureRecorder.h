#pragma once

#include <string>
#include <vector>

#include "engine/async/FailureHook.h"

// Installs a failure hook that keeps the messages for the test, and takes it away again.
class FailureRecorder {
public:
    FailureRecorder() {
        async::SetFailureHook(
            [this](std::exception_ptr failure) { messages_.push_back(async::DescribeFailure(failure)); });
    }
    FailureRecorder(const FailureRecorder&) = delete;
    FailureRecorder& operator=(const FailureRecorder&) = delete;
    ~FailureRecorder() { async::SetFailureHook(nullptr); }

    [[nodiscard]] const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};
