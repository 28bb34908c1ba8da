#pragma once

// The economy curve of content/README.md, as the real model plays it: PlayEconomyCurve plays a new game with
// the greedy player (GreedyPlayer.h) in one session, in frames of the game's own clock, and notes when
// each world's milestones were reached; CurveTables writes what it noted as the README's two tables, and
// ReadmeCurve / WithCurveTables read and replace them between the README's curve markers.
//
// Sections: the curve of a world; playing it; the tables; the README.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/GameBoot.h"
#include "tests/support/GreedyPlayer.h"

namespace testsupport {

// -- The curve of a world -----------------------------------------------------------------------------------

/// When one world's milestones were reached, in seconds from the start of a new game, and what the player
/// found and left there.
struct WorldCurve {
    enum Milestone : uint8_t { Line2, Line3, Line4, LastProducer, NextWorldOffered, NextWorldUnlocked, kCount };
    /// The milestones' names, as the play-through tests print them.
    static constexpr std::array<const char*, kCount> kNames{"line 2",        "line 3",       "line 4",
                                                            "last producer", "next offered", "next unlocked"};

    int32_t world = 0;
    std::array<std::optional<int>, kCount> reachedAt;
    int enteredAt = 0;
    std::optional<int> leftAt;
    double incomeWhenLeaving = 0;
    // Its first and last producer at level 1, when the world was entered: unlock price and money per second.
    double firstPrice = 0;
    double firstIncome = 0;
    double lastPrice = 0;
    double lastIncome = 0;
};

namespace curve {

/// The second to fourth lines and the first and last producer of a world, in line order; null for what it
/// lacks.
struct WorldParts {
    std::array<const production::ProductionLine*, 3> laterLines{};
    const production::Producer* first = nullptr;
    const production::Producer* last = nullptr;
};

inline WorldParts PartsOf(const production::World& world) {
    WorldParts parts;
    size_t index = 0;
    production::ProductionLineComponentSystem::ForEachLine(
        *world.GetComponent<production::ProductionLineComponent>(), [&](production::ProductionLine& line) {
            if (index >= 1 && index <= parts.laterLines.size()) parts.laterLines[index - 1] = &line;
            ++index;
            production::ProducerComponentSystem::ForEachProducer(
                production::ProductionLineSystem::GetProducerComponent(line), [&](production::Producer& producer) {
                    if (!parts.first) parts.first = &producer;
                    parts.last = &producer;
                });
        });
    return parts;
}

/// Which of `world`'s milestones hold now.
inline std::array<bool, WorldCurve::kCount> Reached(const production::WorldComponent& worlds,
                                                    const production::World& world) {
    std::array<bool, WorldCurve::kCount> reached{};
    const WorldParts parts = PartsOf(world);
    for (size_t i = 0; i < parts.laterLines.size(); ++i)
        reached[i] = parts.laterLines[i] && production::ProductionLineSystem::IsUnlock(*parts.laterLines[i]);
    reached[WorldCurve::LastProducer] = parts.last && production::ProducerSystem::IsUnlock(*parts.last);
    const production::World* next =
        production::WorldComponentSystem::GetChild(worlds, production::WorldSystem::GetConfigId(world) + 1);
    if (next) {
        reached[WorldCurve::NextWorldOffered] = production::WorldComponentSystem::IsWorldUnlockFeatureActivate(
            worlds, production::WorldSystem::GetConfigId(*next));
        reached[WorldCurve::NextWorldUnlocked] = production::WorldSystem::IsUnlock(*next);
    }
    return reached;
}

inline double TotalIncomeInSecond() {
    return economy::NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(
        economy::NumericalCalculationComponent::Required());
}

} // namespace curve

// -- Playing it ---------------------------------------------------------------------------------------------

/// Plays a new game on `sandbox` with the greedy player, in frames of `frameMs`, until the last producer of
/// the last world is unlocked or `limitSeconds` have passed; the curve of every world it entered.
inline std::vector<WorldCurve> PlayEconomyCurve(GameSandbox& sandbox, int limitSeconds, int64_t frameMs = 250) {
    GameBoot boot(sandbox);
    std::vector<WorldCurve> curves;
    if (!boot.Launcher().StartedUp()) return curves;
    framework::RandomGenerator::Seed(1); // the same curve every run
    framework::EntityScene& scene = GameBoot::Scene();
    GreedyPlayer player(scene);
    production::WorldComponent& worlds = *production::WorldSystem::GetWorldComponent(scene);
    const auto enter = [&](production::World& world, int second) {
        const curve::WorldParts parts = curve::PartsOf(world);
        WorldCurve entered;
        entered.world = production::WorldSystem::GetConfigId(world);
        entered.enteredAt = second;
        entered.firstPrice = production::ProducerSystem::GetUnlockCost(*parts.first).doubleValue;
        entered.firstIncome = player.IncomeInSecond(*parts.first, 1, 1);
        entered.lastPrice = production::ProducerSystem::GetUnlockCost(*parts.last).doubleValue;
        entered.lastIncome = player.IncomeInSecond(*parts.last, 1, 1);
        curves.push_back(entered);
    };
    enter(*production::WorldComponentSystem::GetCurrent(worlds), 0);
    const int64_t limitMs = int64_t{limitSeconds} * 1000;
    for (int64_t ms = frameMs; ms <= limitMs; ms += frameMs) {
        boot.Frames(1, frameMs);
        const double income = curve::TotalIncomeInSecond();
        player.Look();
        const int second = static_cast<int>((ms + 999) / 1000);
        WorldCurve& now = curves.back();
        const production::World& world = *production::WorldComponentSystem::GetChild(worlds, now.world);
        const std::array<bool, WorldCurve::kCount> reached = curve::Reached(worlds, world);
        for (size_t i = 0; i < reached.size(); ++i) {
            if (reached[i] && !now.reachedAt[i]) now.reachedAt[i] = second;
        }
        production::World* next = production::WorldComponentSystem::GetChild(worlds, now.world + 1);
        if (next ? production::WorldSystem::IsUnlock(*next) : reached[WorldCurve::LastProducer]) {
            now.leftAt = second;
            now.incomeWhenLeaving = income;
            if (!next) break;
            enter(*next, second);
        }
    }
    return curves;
}

// -- The tables ------------------------------------------------------------------------------------------

namespace curve {

/// An amount in two significant digits: "59", "5.9 × 10^4".
inline std::string Amount(double value) {
    char text[32];
    if (value < 1000) {
        std::snprintf(text, sizeof text, "%.2g", value);
        return text;
    }
    const int power = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = value / std::pow(10.0, power);
    std::snprintf(text, sizeof text, "%.2g", mantissa);
    // 9.96 reads as "10": one power more.
    if (std::string_view(text) == "10") return "1 × 10^" + std::to_string(power + 1);
    return std::string(text) + " × 10^" + std::to_string(power);
}

inline std::string Duration(int seconds) {
    char text[32];
    if (seconds < 3600) {
        std::snprintf(text, sizeof text, "%.0f min", seconds / 60.0);
    } else {
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600.0);
    }
    return text;
}

inline std::string Price(double price) {
    return price <= 0 ? "free" : Amount(price);
}

} // namespace curve

/// The README's two tables of `curves`: each world's time, leaving income and first and last producer, and
/// the milestones in seconds from the start of a new game.
inline std::string CurveTables(const std::vector<WorldCurve>& curves) {
    std::ostringstream out;
    out << "\n| World | Time in it | Income when leaving | First producer | Last producer |\n|---|---|---|---|---|\n";
    for (const WorldCurve& c : curves) {
        out << "| " << c.world << (&c == &curves.back() ? " (to its last producer)" : "") << " | "
            << (c.leftAt ? curve::Duration(*c.leftAt - c.enteredAt) : "") << " | "
            << (c.leftAt ? curve::Amount(c.incomeWhenLeaving) + " /s" : "") << " | " << curve::Price(c.firstPrice)
            << ", " << curve::Amount(c.firstIncome) << " /s | " << curve::Price(c.lastPrice) << ", "
            << curve::Amount(c.lastIncome) << " /s |\n";
    }
    out << "\nIts milestones, in seconds from the start of a new game:\n\n"
           "| World | Line 2 | Line 3 | Line 4 | Last producer | Next world offered | Next world unlocked |\n"
           "|---|---|---|---|---|---|---|\n";
    for (const WorldCurve& c : curves) {
        out << "| " << c.world << " |";
        for (const std::optional<int>& at : c.reachedAt)
            out << (at ? " " + std::to_string(*at) + " |" : " |");
        out << "\n";
    }
    out << "\n";
    return out.str();
}

// -- The README -------------------------------------------------------------------------------------------

namespace curve {

inline constexpr std::string_view kBegin = "<!-- economy curve: begin -->\n";
inline constexpr std::string_view kEnd = "<!-- economy curve: end -->\n";

} // namespace curve

/// The whole text of the file at `path` (the README); empty when it cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The tables between the curve markers of `readme`; nothing without both markers.
inline std::optional<std::string> ReadmeCurveTables(std::string_view readme) {
    const size_t begin = readme.find(curve::kBegin);
    const size_t end = readme.find(curve::kEnd);
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin) return std::nullopt;
    const size_t from = begin + curve::kBegin.size();
    return std::string(readme.substr(from, end - from));
}

/// `readme` with `tables` between its curve markers; nothing without both markers.
inline std::optional<std::string> WithCurveTables(std::string_view readme, std::string_view tables) {
    const size_t begin = readme.find(curve::kBegin);
    const size_t end = readme.find(curve::kEnd);
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin) return std::nullopt;
    return std::string(readme.substr(0, begin + curve::kBegin.size())) + std::string(tables) +
           std::string(readme.substr(end));
}

/// The milestones of world `world` in the README's milestone table, "" cells as nothing; empty when the
/// table has no such row.
inline std::vector<std::optional<int>> ReadmeMilestones(std::string_view tables, int32_t world) {
    const std::string prefix = "| " + std::to_string(world) + " |";
    const size_t header = tables.find("| World | Line 2");
    size_t row = header == std::string_view::npos ? header : tables.find("\n" + prefix, header);
    std::vector<std::optional<int>> milestones;
    if (row == std::string_view::npos) return milestones;
    row += 1 + prefix.size();
    const size_t end = tables.find('\n', row);
    std::istringstream cells(std::string(tables.substr(row, end - row)));
    std::string cell;
    while (std::getline(cells, cell, '|')) {
        const size_t digit = cell.find_first_of("0123456789");
        milestones.push_back(digit == std::string::npos ? std::nullopt : std::optional(std::stoi(cell.substr(digit))));
    }
    return milestones;
}

} // namespace testsupport
