/*
 * Starts the whole game through test::Boot, on the shipped content or a changed copy, and checks
 * what comes up, what is saved and when, and which damage stops the start. Game time moves by
 * Boot::Frames(count, milliseconds), and the login time found in the save file tells which moment
 * the last save was made at. The game lives in process-wide singletons, so a test that needs two
 * starts closes the first Boot in its own block before it makes the second. What must hold after
 * shutdown is likewise checked once that block has ended.
 */
#include "game/entry/Launcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AdMediationService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveDataStore.h"
#include "engine/platform/SaveFileWriter.h"
#include "game/config/TableConfigComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/RoleComponent.h"
#include "game/entry/CodeLoadCompleteLoading.h"
#include "game/entry/CodeLoader.h"
#include "game/entry/Global.h"
#include "game/entry/GlobalComponent.h"
#include "game/entry/StartupProgress.h"
#include "game/framework/DBComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/IdGenerator.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/ObjectWait.h"
#include "game/framework/Root.h"
#include "game/framework/Save.h"
#include "game/framework/SaveIOComponent.h"
#include "game/framework/TimeInfo.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/ads/PublisherBundle.h"
#include "game/scene/device/AudioViewComponent.h"
#include "tests/game/entry/GameBoot.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace entry {
namespace {
namespace fs = std::filesystem;
using test::Boot;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A whole number of seconds, so kStartUtcMs / 1000 loses nothing when tests compare it with the
// seconds kept in the save.
constexpr int64_t kStartUtcMs = 1'705'320'000'000; // 2024-01-15 12:00:00 UTC

/// The singletons that are alive, in start-up order.
std::vector<std::string> LiveSingletons() {
    // The names follow the order of these checks, so a singleton added to the start-up needs its
    // line here and its name at the same place in the lists the tests expect.
    std::vector<std::string> live;
    if (framework::TimeInfo::Instance()) live.emplace_back("TimeInfo");
    if (framework::ObjectPool::Instance()) live.emplace_back("ObjectPool");
    if (framework::IdGenerator::Instance()) live.emplace_back("IdGenerator");
    if (framework::EntityEventSystem::Instance()) live.emplace_back("EntityEventSystem");
    if (framework::TimerComponent::Instance()) live.emplace_back("TimerComponent");
    if (CodeLoader::Instance()) live.emplace_back("CodeLoader");
    if (offers::publisher::PublisherBundle::Instance()) live.emplace_back("PublisherBundle");
    if (framework::Root::Instance()) live.emplace_back("Root");
    return live;
}

/// The time of the role record (tag 2001, four members, the UTC seconds of the save last), or -1.
int64_t SavedLoginTime(const fs::path& save) {
    // The bytes are searched directly and not loaded through the game's own save code, so a test
    // can read the file while the game is running or after it has closed.
    std::ifstream file(save, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The role record (tag 2001, four members, no saved sets), its Id, then the time.
    const std::vector<uint8_t> role = {0xFA, 0xD1, 0x07, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto found = std::search(bytes.begin(), bytes.end(), role.begin(), role.end());
    // A file that is missing reads as no bytes at all and ends here too. The exception fails the
    // running test, so a lost save cannot pass for an old one.
    if (found == bytes.end()) throw std::runtime_error("the save holds no role record");
    // The pattern is followed by the eight bytes of the Id. A record found at offset 100 has its
    // 12 pattern bytes at 100 to 111, its Id at 112 to 119 and its time from 120.
    const auto at = static_cast<size_t>(found - bytes.begin()) + role.size() + 8;
    // Built from the lowest byte up, whatever the byte order of the machine: 0x10, 0x27 and six
    // zeros give 0x10 + (0x27 << 8) = 10000. The checked at() throws if the file ends inside the
    // number.
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i)
        value |= static_cast<uint64_t>(bytes.at(at + i)) << (8 * i);
    return static_cast<int64_t>(value);
}

// Gives each test a temporary folder with its own data folder, and records the log from before the
// game starts. Google Test makes a new fixture for each test, so no save or log message carries
// over from one to the next.
class Startup : public ::testing::Test {
protected:
    // Must come before any Boot, because the start reads and writes its save in the installed
    // folder.
    void SetUp() override { platform::InstallDataFolder(base_ / "data"); }
    // Runs after the test body has ended and its Boot is gone, so a save made while the game
    // closes still lands in this test's folder.
    void TearDown() override { platform::InstallDataFolder({}); }

    /// A copy of the shipped content whose scene "Game" is `scene`.
    fs::path ContentWithScene(const std::string& scene) {
        // Call it once in a test: the copy does not allow overwriting, so a second call would
        // throw on the files already there.
        const fs::path content = base_ / "content";
        fs::copy(MS_TEST_PATH(MS_STUDIO_CONTENT), content, fs::copy_options::recursive);
        // The stream is a temporary that closes at the end of the statement, so the scene is
        // completely written before the path is returned.
        std::ofstream(content / "scenes" / "Game.json", std::ios::trunc) << scene;
        return content;
    }

    // Lies in the folder that SetUp installs; the two must change together.
    [[nodiscard]] fs::path SavePath() const { return base_ / "data" / "SaveFile1.data"; }

    [[nodiscard]] std::vector<std::string> Errors() const { return log_.Messages(platform::LogLevel::Error); }

    // Declared before base_, which is initialized from it. Members are built in the order of their
    // declaration and destroyed in reverse, so the folder also outlives the rest.
    testsupport::TempFolder folder_{"startup"};
    const fs::path base_ = folder_.Path();
    testsupport::LogCapture log_;
};

TEST_F(Startup, TheSingletonsComeUpAndTheRootSceneHasItsComponentsInOrder) {
    Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
    ASSERT_TRUE(boot.Launcher().StartedUp()) << ::testing::PrintToString(Errors());
    EXPECT_THAT(LiveSingletons(), ElementsAre("TimeInfo", "ObjectPool", "IdGenerator", "EntityEventSystem",
                                              "TimerComponent", "CodeLoader", "PublisherBundle", "Root"));
    std::vector<std::string> components;
    for (const auto& entry : Boot::Scene().Components())
        components.emplace_back(entry.key->ShortName());
    // ElementsAre checks the number and the order as well as the names, so a component added to
    // the root scene must be listed here at the place where the start-up adds it.
    EXPECT_THAT(components,
                ElementsAre("GlobalComponent", "ResourcesComponent", "ObjectWait", "SceneObjectPoolContainer",
                            "SaveIOComponent", "TableConfigComponent", "UIComponent", "TimeScaleComponent",
                            "DeviceViewComponent", "VibrationViewComponent", "ParticleViewComponent",
                            "InputViewComponent", "AudioViewComponent", "CameraViewComponent", "CanvasViewComponent",
                            "SaveComponent", "DBComponent", "RoleComponent", "SettingComponent", "CurrencyComponent",
                            "PlayerInfoComponent", "GameStatsComponent", "AdComponent", "SideBarAdComponent",
                            "SideBarInformationComponent", "InGameStoreComponent", "WorldComponent",
                            "TimeCycleComponent", "RateComponent", "FlyingObjectComponent", "TurntableComponent",
                            "PiggyBankComponent", "DiamondBankComponent", "BattlePassComponent",
                            "BattlePassTaskComponent", "BattlePassStoreComponent", "BackpackComponent",
                            "AutoLikeComponent", "NumericalCalculationComponent", "OfflineRevenueComponent",
                            "AudioPlayerViewComponent"));
    EXPECT_THAT(log_.Messages(platform::LogLevel::Info),
                ::testing::Not(::testing::Contains(HasSubstr("start-up steps not in this build"))));
    const GlobalComponent* global = GlobalComponent::Instance.Get();
    ASSERT_NE(global, nullptr);
    // The component's link and the static instance must be the same object, not two that look
    // alike.
    EXPECT_EQ(global->Global.Get(), Global::Instance());
    EXPECT_EQ(global->Global->GameShortenedName(), "ms");
    EXPECT_NE(global->Global->uiPopupRoot.Get(), nullptr);
    EXPECT_NE(global->Global->mainCam.Get(), nullptr);
    EXPECT_NE(global->Global->uiCam.Get(), nullptr);
    EXPECT_TRUE(framework::SaveIOComponentSystem::HasSaveTimer(*framework::SaveIOComponent::Instance.Get()));
    // No frame has run yet, so this file was written by the start itself.
    EXPECT_TRUE(fs::exists(SavePath()));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(Startup, TheAdBundleRunsBesideTheGameAndKeepsItsPreferencesInTheDataFolder) {
    {
        Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
        ASSERT_TRUE(boot.Launcher().StartedUp());
        const auto* ad = Boot::Scene().GetComponent<offers::AdComponent>();
        ASSERT_NE(ad, nullptr);
        EXPECT_NE(ad->GetComponent<offers::AdViewComponent>(), nullptr);
        EXPECT_NE(ad->GetComponent<offers::AdInterstitialViewComponent>(), nullptr);
        // One second of game time, in ten frames, for the ads to become ready before they are
        // asked for.
        boot.Frames(10, 100);
        const offers::publisher::PublisherBundle* bundle = offers::publisher::PublisherBundle::Instance();
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->Settings().androidRewardAdUnitID, "local-rewarded");
        EXPECT_EQ(platform::AdMediation(), &bundle->Ads());
        EXPECT_TRUE(offers::ADSdkWrapper::IsRewardADReady());
        // Logged with the game's short name in front and the values joined by colons, as the last
        // check shows: ms_world_reset:1:2.
        offers::ADSdkWrapper::TrackCustomEvent("world_reset", {1, 2});
    }
    // The block has closed the game, and the bundle must have taken its ad service away with it,
    // or callers would be left with a pointer to a destroyed object.
    EXPECT_EQ(platform::AdMediation(), nullptr);
    // A new object reading the file, so the check sees what reached the disk and not what the
    // closed game held in memory.
    const platform::FileDevicePreferences preferences(base_ / "data" / platform::FileDevicePreferences::kFileName);
    // The default is 1, so a 0 can come only from a stored value; a missing file or key would fail
    // the check.
    EXPECT_EQ(preferences.GetInt("AD_IS_FIRST_OPEN", 1), 0);
    const std::vector<std::string> infos = log_.Messages(platform::LogLevel::Info);
    EXPECT_THAT(infos, ::testing::Contains("analytics: design event ad_aa_Total_Event:ad_Total_Reward_Loaded"));
    EXPECT_THAT(infos, ::testing::Contains("analytics: design event ms_world_reset:1:2"));
}

TEST_F(Startup, TheCodeLoaderListsEverySubsystemInOrder) {
    framework::SaveTagTable tags;
    // Needs no running game: the lists are built by a static call, which fills the tag table on
    // the way.
    const framework::ClassList classes = CodeLoader::GetAssemblyTypes(tags);

    std::vector<std::string> saved;
    for (const framework::TypeInfo* type : classes.SavedClasses())
        saved.emplace_back(type->ShortName());
    // The complete list in order. A new saved class must be added here at the place where its
    // subsystem registers it.
    EXPECT_THAT(
        saved,
        ElementsAre(
            "Save", "DBComponent", "DBCollection", "RoleComponent", "CurrencyComponent", "PlayerInfoComponent",
            "GameStatsComponent", "TimeCycleComponent", "DailyMidnightCycleComponent", "SettingComponent",
            "RateComponent", "ConfigIdComponent", "ConfigIdChildDictComponent", "WrapFeatureComponent",
            "WrapUnlockComponent", "AvailableComponent", "ManualAvailableComponent", "WrapLevelComponent",
            "WrapResetComponent", "WrapRepeatedRestTimer", "WrapDailyTimes", "WrapProgressComponent",
            "WrapStarComponent", "BackpackComponent", "Pocket", "TimeWrapComponent", "TimeWrapPurchaseItem",
            "WorldComponent", "World", "ProductionLineConductor", "ProductionLineComponent", "ProductionLine",
            "ProducerComponent", "Producer", "ProductionListComponent", "ProducerPeopleComponent", "SitComponent",
            "Sit", "ResearchComponent", "ResearchItem", "ResearchPage", "LiveComponent", "LiveLikeComponent",
            "LiveLike", "LiveGiftComponent", "LiveGift", "AutoLikeComponent", "AchievementComponent", "Achievement",
            "IllustratedComponent", "Illustrated", "AdComponent", "AdInterstitialComponent", "RemoveAdComponent",
            "RemoveAllAdsPermanentlyComponent", "RemoveInterstitialAdComponent", "RemoveRewardAdComponent",
            "SideBarAdComponent", "SideBarAd", "SpecialAdComponent", "SpecialAd", "SideBarSelectiveFeatureComponent",
            "SideBarSelectiveFeature", "EntityInfo", "SideBarInformationComponent", "FlyingObjectComponent",
            "FlyingObject", "RewardInEnvironmentComponent", "TurntableComponent", "LuckyTurntable", "RedoubleTurntable",
            "PiggyBankComponent", "DiamondBankComponent", "InGameStoreComponent", "GemTradeAdItem", "GemTradeComponent",
            "GemTradePurchaseItem", "ProfitBoostComponent", "ProfitBoostPurchaseItem", "SpecialProductionLineComponent",
            "SpecialProductionLineItem", "GiftPackageComponent", "GiftPackageItem", "AdTicketPackageComponent",
            "AdTicketPackageItem", "NewbiePackageComponent", "FirstChargePackageComponent", "MusicalCoinTradeComponent",
            "MusicalCoinTradeAdItem", "MusicalCoinTradePurchaseItem", "AlarmClockTradeComponent",
            "AlarmClockTradePurchaseItem", "PropTradeComponent", "PropTradePurchaseItem", "RandomGiftComponent",
            "BattlePassComponent", "BattlePass", "BattlePassPurchase", "BattlePassTaskComponent", "BattlePassTask",
            "BattlePassStoreComponent", "BattlePassPointPurchase", "BattlePassPointAdItem",
            "BattlePassMusicalCoinTradeAdItem", "BattlePassCurrencyPackComponent",
            "BattlePassCurrencyPackPurchaseItem"));
    // One tag for each saved class: a class without a tag, or a tag without a class, makes the two
    // numbers differ.
    EXPECT_EQ(tags.Size(), saved.size());

    // Where each subsystem's systems begin: the framework's timers and save, the entry, the configuration,
    // the economy, the offers.
    std::vector<std::string> owners;
    // The list holds functions that create systems, so each system is made for a moment just to
    // ask which component type it serves.
    for (const auto& create : classes.Systems())
        owners.emplace_back(create()->Type().ShortName());
    // Gives the position of the first system of a component, or owners.size() when there is none.
    const auto first = [&owners](const char* name) {
        return std::find(owners.begin(), owners.end(), name) - owners.begin();
    };
    EXPECT_LT(first("TimeScaleComponent"), first("SaveIOComponent"));
    EXPECT_LT(first("SaveIOComponent"), first("GlobalComponent"));
    EXPECT_LT(first("GlobalComponent"), first("TableConfigComponent"));
    EXPECT_LT(first("TableConfigComponent"), first("RoleComponent"));
    EXPECT_LT(first("RoleComponent"), first("AdComponent"));
    EXPECT_LT(first("AdComponent"), first("InGameStoreComponent"));
    EXPECT_LT(first("InGameStoreComponent"), first("BattlePassComponent"));
    // Closes the chain: each position above is less than the next and the last is less than the
    // size, so none of the names can be missing from the list.
    EXPECT_LT(first("BattlePassComponent"), static_cast<std::ptrdiff_t>(owners.size()));

    int loadHandlers = 0;
    // Types are compared by the address of their TypeInfo, not by name. Exactly one handler may
    // answer the event, or the step after code loading would not run, or would run twice.
    for (const auto& create : classes.Events())
        loadHandlers += &create()->Type() == &framework::TypeOf<CodeLoadCompleteEvent>() ? 1 : 0;
    EXPECT_EQ(loadHandlers, 1);
}

TEST_F(Startup, QuitSavesWhileEveryOtherSingletonIsAliveThenClosesThemAll) {
    // Static because the hook below captures nothing and can reach the list only this way. It
    // outlives the test, so it is cleared first in case the test is repeated in one process.
    static std::vector<std::string> aliveAtSave;
    aliveAtSave.clear();
    {
        Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
        ASSERT_TRUE(boot.Launcher().StartedUp());
        // 60 frames of 50 ms are 3 seconds, the 3 that the last check adds to the start time.
        boot.Frames(60, 50);
        // Assigning the hook replaces the one in place, so this one refreshes the role record
        // itself before the save is written.
        framework::SaveIOComponent::Instance->beforeSave = [](framework::EntityScene& scene) {
            aliveAtSave = LiveSingletons();
            economy::RoleComponentSystem::RefreshBeforeSave(scene);
        };
        boot.Quit();
        // Checked inside the block, so it is the explicit quit that closed everything and not the
        // destruction of Boot.
        EXPECT_TRUE(LiveSingletons().empty());
        EXPECT_EQ(framework::SavedClasses().Size(), 0u);
    }
    EXPECT_THAT(aliveAtSave, ElementsAre("TimeInfo", "ObjectPool", "IdGenerator", "EntityEventSystem", "TimerComponent",
                                         "CodeLoader", "PublisherBundle", "Root"));
    // The file holds the time of the quit and not that of the save made at the start, which would
    // be 3 seconds less.
    EXPECT_EQ(SavedLoginTime(SavePath()), kStartUtcMs / 1000 + 3);
}

TEST_F(Startup, QuitLeavesNoParkedObjectAndNoSoundObjectInTheScene) {
    Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    auto& sounds = *Boot::Scene().GetComponent<presentation::AudioPlayerViewComponent>();
    presentation::AudioPlayerViewComponentSystem::PlayUpgradeSound(sounds);
    boot.Frames(60);
    presentation::AudioPlayerViewComponentSystem::PlayMoneySound(sounds);
    scene::Scene& scene = boot.Engine().GetScene();
    // Both roots must exist before the quit, or the checks that they are gone would prove nothing.
    ASSERT_NE(scene.Find("SceneObjectPoolRoot"), nullptr);
    ASSERT_NE(scene.Find("AudioRoot"), nullptr);
    // The game's own quit, before the engine takes its scene down.
    boot.Launcher().Quit();
    // Takes out the objects already marked for destruction, so that the searches below find only
    // what the quit really left behind.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.Find("SceneObjectPoolRoot"), nullptr);
    EXPECT_EQ(scene.Find("AudioRoot"), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(Startup, ALoadedSaveKeepsItsStateAndRunsNoAwakeSystems) {
    int64_t saveId = 0;
    {
        // In its own block, so that this game is closed and its save is on disk before the second
        // start reads it.
        Boot first(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
        saveId =
            framework::SaveComponentSystem::GetCurrent(*Boot::Scene().GetComponent<framework::SaveComponent>())->Id();
    }
    // A day later, so a login time stamped by the second start would be 86400 seconds higher than
    // the one expected below.
    Boot second(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs + 86'400'000);
    ASSERT_TRUE(second.Launcher().StartedUp());
    // The same Id shows that the save was loaded and not created anew.
    EXPECT_EQ(framework::SaveComponentSystem::GetCurrent(*Boot::Scene().GetComponent<framework::SaveComponent>())->Id(),
              saveId);
    // The role record's awake would have stamped the new start's time.
    EXPECT_EQ(Boot::Scene().GetComponent<economy::RoleComponent>()->lastLoginTime, kStartUtcMs / 1000);
}

TEST_F(Startup, ASaveFromBeforeMostComponentsExistedGetsTheMissingOnesInOrder) {
    // Looked up again on each call, because the two starts have different scenes and a pointer
    // kept from the first would dangle in the second.
    const auto current = [] {
        return framework::SaveComponentSystem::GetCurrent(*Boot::Scene().GetComponent<framework::SaveComponent>());
    };
    const auto listed = [](const framework::Save& save) {
        std::vector<std::string> names;
        for (const auto& entry : *save.entities)
            names.emplace_back(entry.value->Type().ShortName());
        return names;
    };
    {
        // What a build that had only the database and the role record wrote.
        Boot old(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
        ASSERT_TRUE(old.Launcher().StartedUp());
        framework::Save& save = *current();
        // The entities to drop are collected first and erased afterwards, because erasing from the
        // container while looping over it would disturb the loop.
        std::vector<const framework::Entity*> later;
        for (const auto& entry : *save.entities) {
            const std::string_view name = entry.value->Type().ShortName();
            if (name != "DBComponent" && name != "RoleComponent") later.push_back(entry.key);
        }
        for (const framework::Entity* entity : later)
            save.entities->Erase(entity);
        // Makes sure the old save is really reduced to two entries; otherwise the second start
        // would have nothing to add and the test would pass for no reason.
        ASSERT_THAT(listed(save), ElementsAre("DBComponent", "RoleComponent"));
        // Left out of the file, so the next start creates the wallet afresh.
        Boot::Scene().GetComponent<economy::PlayerInfoComponent>()->gem = 77;
    }
    Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs + 86'400'000);
    ASSERT_TRUE(boot.Launcher().StartedUp()) << ::testing::PrintToString(Errors());
    // The two entries from the file stay in front and the twenty missing ones follow in the same
    // order as in a new game's root scene.
    EXPECT_THAT(listed(*current()),
                ElementsAre("DBComponent", "RoleComponent", "SettingComponent", "CurrencyComponent",
                            "PlayerInfoComponent", "GameStatsComponent", "AdComponent", "SideBarAdComponent",
                            "SideBarInformationComponent", "InGameStoreComponent", "WorldComponent",
                            "TimeCycleComponent", "RateComponent", "FlyingObjectComponent", "TurntableComponent",
                            "PiggyBankComponent", "DiamondBankComponent", "BattlePassComponent",
                            "BattlePassTaskComponent", "BattlePassStoreComponent", "BackpackComponent",
                            "AutoLikeComponent"));
    // The role record came from the file: its awake would have stamped the second start's time.
    EXPECT_EQ(Boot::Scene().GetComponent<economy::RoleComponent>()->lastLoginTime, kStartUtcMs / 1000);
    // A wallet read from the file would hold the 77 gems set above; 0 shows that it was created by
    // this start.
    EXPECT_EQ(Boot::Scene().GetComponent<economy::PlayerInfoComponent>()->gem, 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(Startup, ThePeriodicSaveComesAMinuteOfGameTimeAfterTheStart) {
    Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
    ASSERT_EQ(SavedLoginTime(SavePath()), kStartUtcMs / 1000);
    // 59 seconds, one short of the minute, so the file must still hold the time of the start. The
    // single frame after the check completes the 60 seconds.
    boot.Frames(59, 1000);
    EXPECT_EQ(SavedLoginTime(SavePath()), kStartUtcMs / 1000);
    boot.Frames(1, 1000);
    // Written off the main thread: on disk once the writer is done.
    (void)framework::SaveIOComponentSystem::FinishWrites(*framework::SaveIOComponent::Instance.Get());
    EXPECT_EQ(SavedLoginTime(SavePath()), kStartUtcMs / 1000 + 60);
}

TEST_F(Startup, ASaveWhoseDiskTakesASecondHoldsNoFrameAndTheQuitSaveLands) {
    using Clock = std::chrono::steady_clock;
    Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    framework::SaveIOComponent& io = *framework::SaveIOComponent::Instance.Get();
    // Swapped in after the start, so the start's own save is not slowed. It sleeps and then really
    // writes, so the file can still be checked at the end.
    io.writer = std::make_unique<platform::SaveFileWriter>([](const fs::path& path, std::span<const uint8_t> bytes) {
        std::this_thread::sleep_for(std::chrono::seconds(1)); // a sync as slow as one seen on a real disk
        return platform::SaveDataStore::WriteAllBytesUnlogged(path, bytes);
    });
    boot.Frames(59, 1000);
    // The frame that makes the periodic save serializes the whole game; the disk then takes its second.
    const auto before = Clock::now();
    boot.Frames(1, 1000);
    const std::chrono::duration<double, std::milli> savingFrame = Clock::now() - before;
    // The write must still be going on here. If the saving frame had waited for it, or no save had
    // begun, the frames measured below would say nothing.
    ASSERT_TRUE(io.writer->Busy());
    // The second the disk takes, in frames of a millisecond of game time, so that no other periodic save
    // comes in it.
    std::chrono::duration<double, std::milli> longest{0};
    int frames = 0;
    // The time runs from before the saving frame, and the writer's sleep begins later and lasts a
    // full second, so each measured frame begins while the write is still under way.
    while (Clock::now() - before < std::chrono::seconds(1)) {
        const auto began = Clock::now();
        boot.Frames(1, 1);
        // The type is spelled out because the clock's difference has a duration type of its own,
        // and std::max takes two arguments of one type.
        longest = std::max<std::chrono::duration<double, std::milli>>(longest, Clock::now() - began);
        ++frames;
    }
    std::printf("the frame that saves: %.3f ms; the longest of %d frames while the save syncs for a second: %.3f ms\n",
                savingFrame.count(), frames, longest.count());
    // A frame that waited for the disk would take most of its second; the bounds leave room for a loaded
    // machine (the figure printed above is the measure).
    EXPECT_GT(frames, 10);
    EXPECT_LT(longest.count(), 500.0) << "a frame waited for the disk";

    boot.Quit();
    EXPECT_GT(SavedLoginTime(SavePath()), kStartUtcMs / 1000 + 60) << "the quit save waited and landed";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(Startup, LosingFocusOrPausingSavesAtOnceAndComingBackDoesNot) {
    struct Case {
        const char* what;
        // A plain function pointer; the lambdas in the table convert to it because they capture
        // nothing.
        void (*notice)(engine::Engine&);
        bool saves;
    };
    const Case cases[] = {
        {"focus lost", [](engine::Engine& e) { e.Focus(false); }, true},
        {"focus gained", [](engine::Engine& e) { e.Focus(true); }, false},
        {"paused", [](engine::Engine& e) { e.Pause(true); }, true},
        {"resumed", [](engine::Engine& e) { e.Pause(false); }, false},
    };
    Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    int64_t saved = SavedLoginTime(SavePath());
    int64_t seconds = kStartUtcMs / 1000;
    for (const Case& c : cases) {
        // Five seconds before each notice, so a new save can be told from the last one. The four
        // cases take 20 seconds in all, so the periodic save, due after a minute, does not
        // interfere.
        boot.Frames(5, 1000);
        seconds += 5;
        c.notice(boot.Engine());
        // In seconds after the start, the notices come at 5, 10, 15 and 20, and the file must then
        // hold 5, 5, 15 and 15. It is read at once, without waiting for a writer, so the save must
        // be on disk when the notice returns.
        EXPECT_EQ(SavedLoginTime(SavePath()), c.saves ? seconds : saved) << c.what;
        saved = SavedLoginTime(SavePath());
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(Startup, GoingToTheBackgroundWritesTheSaveOnceForTheFocusLossAndOnceForThePause) {
    static int saves = 0;
    saves = 0;
    Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    // Set after the start, so the save made there is not counted. Each count is one save about to
    // be written.
    framework::SaveIOComponent::Instance->beforeSave = [](framework::EntityScene& scene) {
        ++saves;
        economy::RoleComponentSystem::RefreshBeforeSave(scene);
    };
    // Focus is lost before the pause and regained after the resume; each of the two ways out must
    // save by itself, without relying on the other.
    boot.Engine().Focus(false);
    EXPECT_EQ(saves, 1);
    boot.Engine().Pause(true);
    EXPECT_EQ(saves, 2);
    boot.Engine().Pause(false);
    boot.Engine().Focus(true);
    EXPECT_EQ(saves, 2) << "coming back writes nothing";
}

TEST_F(Startup, MissingRichTextSettingsStopTheStartUpNamingTheirKey) {
    struct Case {
        const char* what;
        void (*breakContent)(const fs::path& content);
        const char* error;
    };
    const Case cases[] = {
        {"no key",
         [](const fs::path& content) { testsupport::ContentCopy::RemoveReference(content, "RichTextSettings"); },
         "no asset key 'RichTextSettings' in references.json"},
        {"no file", [](const fs::path& content) { fs::remove(content / "settings" / "RichTextSettings.json"); },
         "the rich-text settings 'RichTextSettings' have no file"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so the damage of one does not reach the next and the shipped
        // content stays whole.
        testsupport::ContentCopy content("rich-text");
        c.breakContent(content.Path());
        // The log belongs to the whole test, so without this an error of the first case could
        // satisfy the check of the second.
        log_.Clear();
        {
            Boot boot(content.Path(), kStartUtcMs);
            EXPECT_FALSE(boot.Launcher().StartedUp()) << c.what;
            EXPECT_TRUE(boot.Engine().QuitRequested()) << c.what;
        }
        EXPECT_THAT(Errors(), ::testing::Contains(HasSubstr(c.error))) << c.what;
    }
}

// The windows the start-up shows stop it, as a damaged template does, when their layouts cannot be loaded:
// the game would otherwise run without them and nothing on screen would say why.
TEST_F(Startup, AStartUpWindowWhoseLayoutCannotBeLoadedStopsTheStartUpNamingItAndLeavesTheSave) {
    {
        // An ordinary start first, so that there is a good save for the failing starts to leave
        // alone.
        Boot first(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
        ASSERT_TRUE(first.Launcher().StartedUp());
    }
    const auto bytes = [this] {
        std::ifstream file(SavePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string saved = bytes();
    const char* const layouts[] = {"ui/UI_Loading.json", "ui/UI_Main.json"};
    // Each case puts something other than a usable layout at the path. The pipe must be recognized
    // before it is opened for reading, since opening one waits for a writer and the start would
    // hang.
    const struct {
        const char* what;
        void (*make)(const fs::path& layout);
        const char* logged;
    } cases[] = {
        {"invalid", [](const fs::path& layout) { std::ofstream(layout) << R"({"name": )"; }, "not valid JSON"},
        {"empty", [](const fs::path& layout) { std::ofstream(layout).close(); }, "not valid JSON"},
        {"named pipe", [](const fs::path& layout) { ::mkfifo(layout.c_str(), 0600); }, "is a named pipe"},
        {"folder", [](const fs::path& layout) { fs::create_directories(layout); }, "is a folder"},
        {"link", [](const fs::path& layout) { fs::create_symlink("UI_Setting.json", layout); }, "is a link"},
        // Sparse, so it takes no disk.
        {"three gigabytes",
         [](const fs::path& layout) {
             std::ofstream(layout).close();
             // The cast makes the shift 64 bits wide, as 3 << 30 does not fit a 32-bit int. The
             // result is the 3221225472 that the message must name.
             fs::resize_file(layout, uintmax_t{3} << 30);
         },
         "holds 3221225472 bytes"},
    };
    for (const char* layout : layouts) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(layout) + ": " + c.what);
            testsupport::ContentCopy content("startup-window");
            // The path must be free, because a pipe, a folder or a link cannot be made where a
            // file already stands.
            fs::remove(content.Path() / layout);
            c.make(content.Path() / layout);
            log_.Clear();
            {
                Boot boot(content.Path(), kStartUtcMs);
                EXPECT_FALSE(boot.Launcher().StartedUp());
                EXPECT_TRUE(boot.Engine().QuitRequested());
            }
            // The first error is what the window's stop notice shows.
            ASSERT_FALSE(Errors().empty());
            EXPECT_THAT(Errors().front(), HasSubstr(layout));
            EXPECT_THAT(Errors().front(), HasSubstr(c.logged));
            // Compared after the failed game is gone, so neither the start nor the shutdown may
            // have touched the save.
            EXPECT_EQ(bytes(), saved);
        }
    }
}

TEST_F(Startup, AnUnreadableSaveStopsTheEntryAndNoLaterSaveWritesOverIt) {
    // Opening a stream creates no folders, and no game has run yet that could have made this one.
    fs::create_directories(SavePath().parent_path());
    // The escape ends at the g, which is no hex digit, so the file holds the byte 5 and the seven
    // letters after it.
    std::ofstream(SavePath(), std::ios::binary) << "\x05garbage";
    {
        Boot boot(MS_TEST_PATH(MS_STUDIO_CONTENT), kStartUtcMs);
        EXPECT_EQ(StartupProgress::Current(), StartupStage::Failed);
        EXPECT_FALSE(boot.Launcher().StartedUp());
        EXPECT_TRUE(boot.Engine().QuitRequested());
        ASSERT_FALSE(Errors().empty());
    }
    // Read only once Boot is destroyed, so a save made on the way out would show up here as well.
    std::ifstream file(SavePath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "\x05garbage");
}

TEST_F(Startup, TheSceneSetsTheLanguageAndTheShortName) {
    // Sets the language but leaves out gameShortenedName, so one scene serves both checks: a value
    // taken from the scene and one that is not there.
    const fs::path content = ContentWithScene(R"({"name": "Game", "children": [
        {"name": "Global", "components": [{"type": "Global", "values": {"languageType": 1}},
                                          {"type": "InputControl"}, {"type": "DeviceControl"}]}]})");
    Boot boot(content, kStartUtcMs);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    EXPECT_EQ(config::TableConfigComponent::Instance()->CurrentLanguageType, config::LanguageType::Cn);
    // Drops what the start logged, so that the check below sees only the error caused by asking
    // for the name.
    log_.Clear();
    // A missing name does not stop the start; asking for it returns an empty string and logs
    // exactly one error.
    EXPECT_EQ(Global::Instance()->GameShortenedName(), "");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("游戏缩写名没有配置，Global配置正式缩写名")));
}

TEST_F(Startup, ASecondGlobalObjectDoesNothing) {
    // Both objects are complete and differ only in the short name, which therefore tells whose
    // values were kept.
    const fs::path content = ContentWithScene(R"({"name": "Game", "children": [
        {"name": "Global", "components": [{"type": "Global", "values": {"gameShortenedName": "first"}},
                                          {"type": "InputControl"}, {"type": "DeviceControl"}]},
        {"name": "Global", "components": [{"type": "Global", "values": {"gameShortenedName": "second"}},
                                          {"type": "InputControl"}, {"type": "DeviceControl"}]}]})");
    Boot boot(content, kStartUtcMs);
    ASSERT_TRUE(boot.Launcher().StartedUp());
    // Reads the field itself and not GameShortenedName(). The first object in the scene wins, and
    // the second is passed over without an error.
    EXPECT_EQ(Global::Instance()->gameShortenedName, "first");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(Startup, ASceneWithoutTheGlobalScriptDoesNotStart) {
    // The object has the right name but no components, so the start must look for the script and
    // not settle for the name.
    const fs::path content = ContentWithScene(R"({"name": "Game", "children": [{"name": "Global"}]})");
    Boot boot(content, kStartUtcMs);
    EXPECT_FALSE(boot.Launcher().StartedUp());
    // Checked while Boot still exists: the failed start itself must leave no singleton behind,
    // without help from the shutdown.
    EXPECT_TRUE(LiveSingletons().empty());
    // Exactly one error, so the missing script is reported once and sets off no further failures.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("has no object with the Global script")));
}

} // namespace
} // namespace entry
