#pragma once

// The save file as the end-to-end tests look at it from outside: whole files of bytes, and where the role
// record keeps the time of the last save, the one member that differs between two saves of one game; saves
// damaged on purpose, as disks and editors damage them. Also what a run of the real game leaves in a case's
// data folder, and its exit status.

#include <sys/wait.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace e2e {

using Bytes = std::vector<uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The save file the game keeps in the data folder `data`.
inline std::filesystem::path SaveFileIn(const std::filesystem::path& data) {
    return data / "SaveFile1.data";
}

/// The log the game writes in the data folder `data`.
inline std::string LogIn(const std::filesystem::path& data) {
    std::ifstream file(data / "music-studio.log");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Runs `command` through the shell: its exit status, -1 when it did not exit by itself.
inline int ShellStatus(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Where the role record's last member, the UTC seconds of the save, begins: the record (tag 2001, four
/// members, no saved sets) is followed by its Id and then the time.
inline size_t LoginTimeAt(const Bytes& save) {
    const Bytes role = {0xFA, 0xD1, 0x07, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto found = std::search(save.begin(), save.end(), role.begin(), role.end());
    if (found == save.end()) throw std::runtime_error("the save holds no role record");
    return static_cast<size_t>(found - save.begin()) + role.size() + 8;
}

inline int64_t LastLoginTime(const Bytes& save) {
    const size_t at = LoginTimeAt(save);
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i)
        value |= static_cast<uint64_t>(save.at(at + i)) << (8 * i);
    return static_cast<int64_t>(value);
}

/// The save with the config id of its first ConfigIdComponent (tag 1010, six members, no saved components,
/// the id next) set to one that no table holds.
inline Bytes WithAConfigIdInNoTable(const Bytes& save) {
    const Bytes configId = {0xFA, 0xF2, 0x03, 0x06, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto found = std::search(save.begin(), save.end(), configId.begin(), configId.end());
    if (found == save.end()) throw std::runtime_error("the save holds no config id");
    Bytes damaged = save;
    const auto at = static_cast<size_t>(found - save.begin()) + configId.size();
    constexpr uint32_t kNoRow = 999'999;
    for (size_t i = 0; i < 4; ++i)
        damaged.at(at + i) = static_cast<uint8_t>(kNoRow >> (8 * i));
    return damaged;
}

/// The save with the class tag of its first research page (4003) flipped by one bit into the research
/// component's (4001), whose members read alike.
inline Bytes WithAResearchPageTurnedIntoAResearchComponent(const Bytes& save) {
    const Bytes page = {0xFA, 0xA3, 0x0F};
    const auto found = std::search(save.begin(), save.end(), page.begin(), page.end());
    if (found == save.end()) throw std::runtime_error("the save holds no research page");
    Bytes damaged = save;
    damaged.at(static_cast<size_t>(found - save.begin()) + 1) = 0xA1;
    return damaged;
}

/// The save with the second child of its first entity that has two saved children given the first one's Id.
Bytes WithTwoChildrenOfOneId(const Bytes& save);

/// A saved id of a row: the level of the first producer (a TbProducerSpeed row), the row id of the first
/// production line, or that of the first alarm clock of the store.
enum class SavedRowId { ProducerLevel, ProductionLine, AlarmClock };
/// The save with that id set to `id`.
Bytes WithSavedRowId(const Bytes& save, SavedRowId which, int32_t id);

/// Two saves of one game that differ at most in the time of the save.
inline bool SameGameSaved(const Bytes& first, const Bytes& second) {
    if (first.size() != second.size()) return false;
    const auto time = static_cast<std::ptrdiff_t>(LoginTimeAt(first));
    return std::equal(first.begin(), first.begin() + time, second.begin()) &&
           std::equal(first.begin() + time + 8, first.end(), second.begin() + time + 8);
}

} // namespace e2e
