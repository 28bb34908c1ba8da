// The main window's bindings in the whole game's class list: they run after the model's handlers of the same
// events and in the order the main window relies on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/entry/CodeLoader.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/world/WorldEvents.h"

namespace entry {
namespace {

using ::testing::ElementsAreArray;

template <class T> std::vector<std::string> HandlersOf(const framework::EntityEventSystem& events) {
    std::vector<std::string> names;
    for (const framework::TypeInfo* handler : events.HandlerTypesOf(framework::TypeOf<T>()))
        names.emplace_back(handler->ShortName());
    return names;
}

class GameHandlers : public ::testing::Test {
protected:
    GameHandlers() {
        framework::SaveTagTable tags;
        events.AddTypes(CodeLoader::GetAssemblyTypes(tags));
    }

    framework::EntityEventSystem events;
};

TEST_F(GameHandlers, AWorldsShowBindsItsEntriesFeaturesAndAdsBeforeTheRefreshAfterTheModel) {
    EXPECT_THAT(HandlersOf<production::ShowWorldEvent>(events),
                ElementsAreArray({"ShowWorldEventLiveComponentStart", "ShowWorldEventCheckChildView",
                                  "ShowWorldEventViewRefresh", "ShowWorldEventProducerViewPlayAnim",
                                  "ShowWorldEventConductorViewPlayAnim", "ShowWorldEventUIMainSidebarInformation",
                                  "ShowWorldEventSideBarSelectiveFeature", "ShowWorldEventSpecialAd",
                                  "ShowWorldEventUIMainRefresh"}));
}

TEST_F(GameHandlers, AWorldsHideClearsTheLeftColumnAfterTheModelStopsItsLiveStream) {
    EXPECT_THAT(HandlersOf<production::HideWorldEvent>(events),
                ElementsAreArray(
                    {"HideWorldEventLiveComponentStop", "HideWorldEventViewRefresh", "HideWorldEventUIMainClear"}));
}

// The gift's bubble on the live panel comes after the button, with the live panel's family.
TEST_F(GameHandlers, ASentGiftRefreshesTheBackpackButtonFirst) {
    EXPECT_THAT(HandlersOf<production::SendLiveGiftEvent>(events),
                ElementsAreArray({"SendLiveGiftEventUIMainBackpackBtnRefresh", "SendLiveGiftEventUIMainRefresh",
                                  "SendLiveGiftEventUIIllustratedRefresh"}));
}

} // namespace
} // namespace entry
