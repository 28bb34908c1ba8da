#include "game/framework/LogPrinter.h"

#include <utility>

#include "engine/platform/Log.h"

namespace framework {
namespace {

std::unique_ptr<ILogOutput> logOutput;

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
    LogOutput().Error(message);
}
void Error(const std::exception& failure) {
    LogOutput().Error(failure.what());
}

} // namespace LogPrinter
} // namespace framework
