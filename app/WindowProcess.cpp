// The window as music-studio runs it: music-studio links no window, so that a headless run, --help and a
// command line it refuses load none of SDL's libraries (dozens of shared objects, some with set-up work of
// their own). Asked for the window, it becomes music-studio-window, the same game with the SDL backend,
// which the build puts beside it: the same process, with the same command line.

#include "app/Run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/RunSession.h"
#include "engine/platform/DataFolder.h"

namespace app {
namespace {

// The command line this process was started with, word by word, as the kernel keeps it.
std::vector<std::string> OwnCommandLine() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> words;
    for (size_t at = 0; at < all.size();) {
        const size_t end = all.find('\0', at);
        words.push_back(all.substr(at, end - at));
        at = end == std::string::npos ? all.size() : end + 1;
    }
    return words;
}

} // namespace

int RunWindow(const LaunchOptions&, engine::GameEntry*, std::function<bool()>) {
    const std::string window = (platform::ExecutableFolder() / "music-studio-window").string();
    std::vector<std::string> words = OwnCommandLine();
    if (words.empty()) words.emplace_back();
    words.front() = window;
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    execv(window.c_str(), argv.data());
    LogError(window + " cannot run: " + std::strerror(errno) + "; music-studio --headless runs without it");
    return kNoDisplayExitStatus;
}

} // namespace app
