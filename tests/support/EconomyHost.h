#pragma once

// A test host for the model: the framework's singletons on a virtual clock (FrameworkHost) with the
// configuration and economy classes registered as the code loader lists them, the test's own classes after
// them, and the shipped tables (or a changed copy, PackAssets) loaded on the root scene.

#include <cstdint>

#include "game/config/Registration.h"
#include "game/economy/Registration.h"
#include "game/framework/ClassList.h"
#include "game/framework/SaveRegistration.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/support/ConfigTables.h"

namespace testsupport {

/// The save machinery's, the configuration's and the economy's classes, their saved classes entered once
/// per test binary in framework::SavedClasses.
inline const framework::ClassList& EconomyClasses() {
    static const framework::ClassList classes = [] {
        framework::ClassList list;
        framework::AddSaveClasses(list, framework::SavedClasses());
        config::RegisterConfigClasses(list);
        economy::RegisterClasses(list, framework::SavedClasses());
        return list;
    }();
    return classes;
}

inline framework::ClassList EconomyClassesAnd(const framework::ClassList& extra) {
    framework::ClassList classes = EconomyClasses();
    classes.Append(extra);
    return classes;
}

class EconomyHost {
public:
    explicit EconomyHost(const framework::ClassList& extra = {},
                         const std::vector<config::ByteAsset>& configs = ShippedConfigAssets(),
                         int64_t startUtcMs = framework::testing::FrameworkHost::kDefaultStartUtcMs)
        : host(EconomyClassesAnd(extra), startUtcMs) {
        InstallTables(Scene(), configs);
    }

    [[nodiscard]] framework::EntityScene& Scene() const { return host.Scene(); }

    framework::testing::FrameworkHost host;
};

} // namespace testsupport
