/*
 * Passes messages to one replaceable output, made on first use, and lets errors be diverted. Error
 * looks for a capture first and reaches the output only when there is none, while Info and Warning
 * go straight to it. Captures form a stack linked through outer_, so they must end in the reverse
 * order of their making.
 */
#include "game/framework/LogPrinter.h"

#include <utility>

#include "engine/platform/Log.h"

namespace framework {
namespace {

std::unique_ptr<ILogOutput> logOutput;
LogPrinter::ErrorCapture* capture = nullptr;

} // namespace

void EngineLogOutput::Info(std::string_view message) {
    platform::Log(platform::LogLevel::Info, message);
}
void EngineLogOutput::Warning(std::string_view message) {
    platform::Log(platform::LogLevel::Warning, message);
}
void EngineLogOutput::Error(std::string_view message) {
    platform::Log(platform::LogLevel::Error, message);
}

namespace LogPrinter {

void Setup(std::unique_ptr<ILogOutput> output) {
    logOutput = output ? std::move(output) : std::make_unique<EngineLogOutput>();
}

ILogOutput& LogOutput() {
    if (!logOutput) Setup(nullptr);
    return *logOutput;
}

void Info(std::string_view message) {
    LogOutput().Info(message);
}
void Warning(std::string_view message) {
    LogOutput().Warning(message);
}
void Error(std::string_view message) {
    // With captures A and then B alive, an error lands in B alone; once B ends, A takes the next.
    if (capture) {
        capture->errors_.emplace_back(message);
        return;
    }
    LogOutput().Error(message);
}
void Error(const std::exception& failure) {
    Error(std::string_view(failure.what()));
}

ErrorCapture::ErrorCapture() : outer_(capture) {
    capture = this;
}

ErrorCapture::~ErrorCapture() {
    capture = outer_;
}

} // namespace LogPrinter
} // namespace framework
