#pragma once

// The root scene as the economy's model sees it, for one test: the framework, the configuration (every
// table empty or one default row, except the rows a test gives), the time scale with its game clocks, the
// real-time timers, and the economy's class list with the test's own classes after it. Frames move the
// virtual clock and the game clocks together; a save round trip writes a top-level component, removes it
// and loads it back, running the deserialize systems as a real load does.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/config/ConfigByteWriter.h"
#include "game/config/Registration.h"
#include "game/config/TableConfigComponent.h"
#include "game/economy/Registration.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/EntitySave.h"
#include "game/framework/Save.h"
#include "game/framework/SaveRegistration.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerComponent.h"
#include "tests/game/config/ConfigTestBytes.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/game/framework/HexBytes.h"

namespace economy::testing {

/// A saved top-level component that holds whatever a test hangs under it.
struct Holder final : framework::Entity {
    static constexpr uint16_t kSaveTag = 41001;
};

} // namespace economy::testing

template <> struct framework::SaveLayout<economy::testing::Holder> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

namespace economy::testing {

/// The configuration a test runs on: every file well formed, some with the test's rows.
class TestConfig {
public:
    TestConfig() : files_(config::testing::MinimalConfigFiles()) {}

    template <class Table> TestConfig& Rows(std::vector<typename Table::RowType> rows) {
        config::ConfigByteWriter writer;
        config::WriteTable<Table>(writer, rows);
        files_[std::string(Table::FileName)] = writer.TakeBytes();
        return *this;
    }
    template <class Table> TestConfig& Row(typename Table::RowType row) { return Rows<Table>({std::move(row)}); }

    [[nodiscard]] std::vector<config::ByteAsset> Assets() const {
        std::vector<config::ByteAsset> assets;
        for (const auto& [name, bytes] : files_)
            assets.push_back({name, bytes});
        return assets;
    }

private:
    config::testing::ConfigFiles files_;
};

/// The tag table of these tests (the game's own is left to the game's tests).
inline framework::SaveTagTable& TestTags() {
    static framework::SaveTagTable tags;
    return tags;
}

inline const framework::ClassList& EconomyClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        framework::AddSaveClasses(list, TestTags());
        config::RegisterConfigClasses(list);
        RegisterClasses(list, TestTags());
        framework::AddSavedClass<Holder>(list, TestTags());
        return list;
    }();
    return classes;
}

/// The record of a saved class, as the save writes it in place, in hexadecimal ("07 FF FF ...").
template <class T> [[nodiscard]] std::string RecordHex(const T& record) {
    return framework::test::ToHex(framework::BinaryPackHelper::Serialize(TestTags(), record));
}

inline framework::ClassList WithEconomy(const framework::ClassList& extra) {
    framework::ClassList all = EconomyClasses();
    all.Append(extra);
    return all;
}

class FeatureTestHost {
public:
    explicit FeatureTestHost(const TestConfig& config = {}, const framework::ClassList& extra = {},
                             int64_t startUtcMs = framework::testing::FrameworkHost::kDefaultStartUtcMs)
        : host(WithEconomy(extra), startUtcMs) {
        framework::Game::AddSingleton<framework::TimerComponent>();
        framework::EngineFrame::InstallDeltaTimeSource([this] { return frameSeconds_; });
        const std::vector<config::ByteAsset> assets = config.Assets();
        Scene().AddComponent<config::TableConfigComponent>().LoadText(assets);
        scale = &Scene().AddComponent<framework::TimeScaleComponent>();
        saves = &Scene().AddComponent<framework::SaveComponent>();
    }
    ~FeatureTestHost() { framework::EngineFrame::InstallDeltaTimeSource(nullptr); }

    FeatureTestHost(const FeatureTestHost&) = delete;
    FeatureTestHost& operator=(const FeatureTestHost&) = delete;

    [[nodiscard]] framework::EntityScene& Scene() const { return host.Scene(); }
    [[nodiscard]] const std::vector<std::string>& Errors() const { return host.log->errors; }

    /// One frame of `ms`: the real clock, the frame time and both game clocks move by it.
    void Frame(int64_t ms) {
        frameSeconds_ = static_cast<float>(ms) / 1000.0f;
        host.Frame(ms);
    }
    void Frames(int count, int64_t ms) {
        for (int i = 0; i < count; ++i)
            Frame(ms);
    }

    /// The save bytes of the top-level component `topLevel`, written as a Save that lists only it.
    [[nodiscard]] std::vector<uint8_t> SaveBytes(framework::Entity& topLevel) const {
        const auto save = framework::Entity::Create<framework::Save>();
        save->SetId(framework::IdGenerator::Instance()->GenerateId());
        framework::SaveSystem::AddEntity(*save, topLevel);
        return framework::BinaryPackHelper::Serialize(TestTags(), *save);
    }

    /// Loads save bytes into the root scene, as the game loads its save file.
    void Load(std::span<const uint8_t> bytes) {
        const auto save = framework::BinaryPackHelper::Deserialize<framework::Save>(TestTags(), bytes);
        save->index = ++loads_;
        framework::SaveComponentSystem::Load(*saves, save);
    }

    /// Saves the root-scene component `T`, removes it and loads it back; returns the loaded one.
    template <class T> T& RoundTrip() {
        const std::vector<uint8_t> bytes = SaveBytes(*Scene().GetComponent<T>());
        Scene().RemoveComponent<T>();
        Load(bytes);
        return *Scene().GetComponent<T>();
    }

    framework::testing::FrameworkHost host;
    framework::TimeScaleComponent* scale = nullptr;
    framework::SaveComponent* saves = nullptr;

private:
    float frameSeconds_ = 0;
    int32_t loads_ = 0;
};

} // namespace economy::testing
