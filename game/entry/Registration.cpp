/*
 * Enters the entry's awake system, its event handler and its step functions in the class list. The
 * steps are only stored here: the loading steps run when CodeLoadCompleteEvent is handled, and the
 * last of them starts the game-entry steps.
 */
#include "game/entry/Registration.h"

#include "game/entry/CodeLoadCompleteLoading.h"
#include "game/entry/GlobalComponent.h"
#include "game/entry/LoginHelper.h"
#include "game/framework/StartupSteps.h"

namespace entry {

void RegisterEntryClasses(framework::ClassList& classes) {
    // Without this system GlobalComponent would be added with its Global reference unset, and
    // AddRootComponents dereferences it immediately.
    classes.AddSystem<GlobalComponentAwakeSystem>();

    classes.AddEvent<CodeLoadCompleteLoading>();

    // Each function is tied to a named step, so a new step needs its own slot value as well as a
    // line here.
    auto& loading = classes.Slots<framework::LoadingSteps>();
    loading.Fill(framework::LoadingStep::LoadConfiguration, &CodeLoadCompleteLoading::LoadConfiguration);
    loading.Fill(framework::LoadingStep::LoadRichTextSettings, &CodeLoadCompleteLoading::LoadRichTextSettings);
    loading.Fill(framework::LoadingStep::SwitchLanguage, &CodeLoadCompleteLoading::SwitchLanguage);
    loading.Fill(framework::LoadingStep::ShowLoadingWindow, &CodeLoadCompleteLoading::ShowLoadingWindow);
    loading.Fill(framework::LoadingStep::AddDeviceViews, &CodeLoadCompleteLoading::AddDeviceViews);
    loading.Fill(framework::LoadingStep::LoadCanvas, &CodeLoadCompleteLoading::LoadCanvas);
    loading.Fill(framework::LoadingStep::EnterGame, &CodeLoadCompleteLoading::EnterGame);

    auto& enterGame = classes.Slots<framework::EnterGameSteps>();
    enterGame.Fill(framework::EnterGameStep::LinkSave, &LoginHelper::LinkSave);
    // LoadDataStep stands in for LoadData, which returns void and does not fit the slot's task
    // type.
    enterGame.Fill(framework::EnterGameStep::LoadData, &LoginHelper::LoadDataStep);
    enterGame.Fill(framework::EnterGameStep::HideLoadingWindow, &LoginHelper::HideLoadingWindow);
    enterGame.Fill(framework::EnterGameStep::ShowMainWindow, &LoginHelper::ShowMainWindow);
    enterGame.Fill(framework::EnterGameStep::AddAudioPlayer, &LoginHelper::AddAudioPlayer);
}

} // namespace entry
