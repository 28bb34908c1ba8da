#pragma once

// The logging front end. Every caught failure of the program goes through LogPrinter::Error; the output
// behind it is the engine's log unless something else is set up (tests record what is written).

#include <exception>
#include <memory>
#include <string_view>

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
