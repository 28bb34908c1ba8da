#pragma once

// The logging front end. Every caught failure of the program goes through LogPrinter::Error; the output
// behind it is the engine's log unless something else is set up (tests record what is written).

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class ILogOutput {
public:
    virtual ~ILogOutput() = default;
    virtual void Info(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
};

/// Writes to the engine's log at the levels information, warning and error.
class EngineLogOutput final : public ILogOutput {
public:
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
};

namespace LogPrinter {

/// Installs `output`, or a new EngineLogOutput when it is null.
void Setup(std::unique_ptr<ILogOutput> output);
/// The current output, set up with the engine's log on first use.
ILogOutput& LogOutput();

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// Writes a caught failure with its message.
void Error(const std::exception& failure);

/// While one lives, what is written through Error is kept in it instead of reaching the output: for a step
/// that fails as a whole when any part of it failed, even a part whose guard only logged its failure, and
/// that reports the failure once itself. The latest one made takes the errors.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& Errors() const { return errors_; }

private:
    friend void Error(std::string_view message);

    ErrorCapture* outer_;
    std::vector<std::string> errors_;
};

} // namespace LogPrinter

/// Runs `body`, writing any failure it throws with LogPrinter::Error; the guard every system, handler and
/// singleton update runs in.
template <class F> void Guarded(F&& body) noexcept {
    try {
        body();
    } catch (const std::exception& failure) {
        LogPrinter::Error(failure);
    } catch (...) {
        LogPrinter::Error("unknown failure");
    }
}

} // namespace framework
