#pragma once

// The economy's test host (EconomyHost) with what the feature machinery runs on: the time scale and its
// game clocks, the real-time timers and the save component. The configuration is the shipped one, with
// whole tables replaced by rows a test writes out (FeatureConfig). Frames move the virtual clock and the
// game clocks together; a round trip saves a top-level component, removes it and loads it back, running
// the deserialize systems as the game's load does.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/config/ConfigArena.h"
#include "game/config/ConfigByteWriter.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/Save.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerComponent.h"
#include "tests/game/framework/HexBytes.h"
#include "tests/support/EconomyHost.h"
#include "tests/support/SaveRoundTrip.h"

namespace testsupport {

/// A saved top-level component that holds whatever a test hangs under it.
struct Holder final : framework::Entity {
    static constexpr uint16_t kSaveTag = 41001;
};

} // namespace testsupport

template <> struct framework::SaveLayout<testsupport::Holder> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

namespace testsupport {

/// Where the rows a test builds or reads keep their texts: for the whole run, like a loaded table's.
inline config::ConfigArena& TestTexts() {
    static config::ConfigArena texts;
    return texts;
}

/// The shipped configuration with some tables replaced by the rows a test gives.
class FeatureConfig {
public:
    FeatureConfig() {
        for (const config::ByteAsset& asset : ShippedConfigAssets())
            files_[asset.name] = asset.bytes;
    }

    template <class Table> FeatureConfig& Rows(std::vector<typename Table::RowType> rows) {
        config::ConfigByteWriter writer;
        config::WriteTable<Table>(writer, rows);
        files_[std::string(Table::FileName)] = writer.TakeBytes();
        return *this;
    }
    template <class Table> FeatureConfig& Row(typename Table::RowType row) { return Rows<Table>({std::move(row)}); }

    [[nodiscard]] std::vector<config::ByteAsset> Assets() const {
        std::vector<config::ByteAsset> assets;
        for (const auto& [name, bytes] : files_)
            assets.push_back({name, bytes});
        return assets;
    }

private:
    std::map<std::string, std::vector<uint8_t>, std::less<>> files_;
};

/// The record of a saved class as the save writes it in place, in hexadecimal ("07 FF FF ...").
template <class T> [[nodiscard]] std::string RecordHex(const T& record) {
    return framework::test::ToHex(framework::BinaryPackHelper::Serialize(framework::SavedClasses(), record));
}

class FeatureHost {
public:
    explicit FeatureHost(const FeatureConfig& config = {}, const framework::ClassList& extra = {},
                         int64_t startUtcMs = framework::testing::FrameworkHost::kDefaultStartUtcMs)
        : economy(extra, config.Assets(), startUtcMs) {
        static const bool registered = (framework::SavedClasses().Register<Holder>(), true);
        static_cast<void>(registered);
        framework::Game::AddSingleton<framework::TimerComponent>();
        framework::EngineFrame::InstallDeltaTimeSource([this] { return frameSeconds_; });
        scale = &Scene().AddComponent<framework::TimeScaleComponent>();
        saves = &Scene().AddComponent<framework::SaveComponent>();
    }
    ~FeatureHost() { framework::EngineFrame::InstallDeltaTimeSource(nullptr); }

    FeatureHost(const FeatureHost&) = delete;
    FeatureHost& operator=(const FeatureHost&) = delete;

    [[nodiscard]] framework::EntityScene& Scene() const { return economy.Scene(); }
    [[nodiscard]] const std::vector<std::string>& Errors() const { return economy.host.log->errors; }
    [[nodiscard]] platform::VirtualClock& Clock() { return economy.host.clock; }

    /// One frame of `ms`: the real clock, the frame time and both game clocks move by it.
    void Frame(int64_t ms) {
        frameSeconds_ = static_cast<float>(ms) / 1000.0f;
        economy.host.Frame(ms);
    }
    void Frames(int count, int64_t ms) {
        for (int i = 0; i < count; ++i)
            Frame(ms);
    }
    /// `ms` of play in frames of `frameMs`.
    void Run(int64_t ms, int64_t frameMs = 250) {
        for (int64_t done = 0; done < ms; done += frameMs)
            Frame(frameMs);
    }

    /// Loads save bytes into the root scene as the game loads its file; each load is a save of its own.
    void Load(std::span<const uint8_t> bytes) {
        const auto save = framework::BinaryPackHelper::Deserialize<framework::Save>(framework::SavedClasses(), bytes);
        save->index = ++loads_;
        save->SetId(framework::IdGenerator::Instance()->GenerateId());
        framework::SaveComponentSystem::Load(*saves, save);
    }

    /// Saves the root-scene component `T`, removes it and loads it back; returns the loaded one.
    template <class T> T& RoundTrip() {
        const std::vector<uint8_t> bytes = SaveFileBytes({Scene().GetComponent<T>()});
        Scene().RemoveComponent<T>();
        Load(bytes);
        return *Scene().GetComponent<T>();
    }

    EconomyHost economy;
    framework::TimeScaleComponent* scale = nullptr;
    framework::SaveComponent* saves = nullptr;

private:
    float frameSeconds_ = 0;
    int32_t loads_ = 0;
};

} // namespace testsupport
