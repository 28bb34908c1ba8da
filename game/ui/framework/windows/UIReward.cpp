/*
 * Fills and empties the two reward pop-ups and feeds UIReward one granted set at a time.
 * ShowGranted appends to a queue kept on the window manager, ShowNext moves the front record into
 * `shown` and starts ShowRecord, and the hide event disposes that record and calls ShowNext again.
 * A live `shown` marks the pop-up as taken, so it must be cleared before the next set can move up.
 * The event handlers at the end of each part only find the pop-up on its window and pass the call
 * to its system.
 */
#include "game/ui/framework/windows/UIReward.h"

#include "game/framework/EntityScene.h"
#include "game/framework/ObjectWait.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/ui/framework/core/TapHold.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

// The two overloads let the close-button templates below serve both pop-ups.
UIRewardViewComponent* ViewOf(const UIReward& self) {
    return self.GetComponent<UIRewardViewComponent>();
}
UIRandomGiftRewardViewComponent* ViewOf(const UIRandomGiftReward& self) {
    return self.GetComponent<UIRandomGiftRewardViewComponent>();
}

// Binds the close button to the window the pop-up is a component of.
template <class Window> void BindClose(Window& self) {
    ESCloseBtn2* close = ViewOf(self)->ES_CloseBtn2();
    if (close) ESCloseBtn2System::ShowWindow(*close, self.Parent());
}

// Only the listener is attached here; the window it hides is handed over by BindClose on each
// show.
template <class Window> void RegisterClose(Window& self) {
    if (ESCloseBtn2* close = ViewOf(self)->ES_CloseBtn2()) ESCloseBtn2System::RegisterUIEvent(*close);
}

// The close button takes taps or not; a tap while the pop-up is still filling would otherwise be kept by
// the window manager and close the pop-up the moment its last cell arrived.
void SetCloseTakesTaps(UIReward& self, bool takes) {
    ESCloseBtn2* close = ViewOf(self)->ES_CloseBtn2();
    if (uikit::Button* button = close ? close->View()->E_CloseButton() : nullptr) button->SetInteractable(takes);
}

// Works on an empty reference and on one whose entity has already gone, and leaves the reference
// empty either way.
template <class T> void Dispose(framework::EntityRef<T>& entity) {
    if (T* live = entity.Get()) live->Dispose();
    entity = {};
}

// A window still loading or being shown counts as up too, so a set granted in that interval waits
// for the hide event instead of starting a second show.
bool IsUp(const UIComponent& windows) {
    if (UIComponentSystem::IsWindowInVisible(windows, UIWindowId::UIReward)) return true;
    const UIWindow* window = UIComponentSystem::GetWindow(windows, UIWindowId::UIReward);
    return window && (window->IsLoading || window->IsShowing);
}

// Declared ahead because ShowRecord and ShowNext call each other.
void ShowNext(UIComponent& windows, UIRewardQueue& queue);

// A pop-up that cannot be shown (its layout does not load) takes no record: this one goes, the next is tried.
async::Task<> ShowRecord(framework::EntityRef<UIComponent> windows, framework::EntityRef<UIRewardQueue> queue,
                         framework::EntityRef<UIRewardImportData> record) {
    const framework::EntityRef<UIWindow> window =
        co_await UIComponentSystem::ShowWindow(*windows, UIWindowId::UIReward, record.Get());
    // The await may outlast the manager, the queue or this record's turn. If `shown` has moved on
    // to another set, a late failure here must not dispose that set.
    if (window || !windows || !queue || queue->shown != record) co_return;
    Dispose(queue->shown);
    ShowNext(*windows, *queue);
    // The next set comes up under the finger that closed this one.
    if (queue->shown) HoldTaps(*windows, UIWindowId::UIReward).Forget();
}

// Callers make sure `shown` is empty first; a live one would skip the loop and be shown again. A
// reference to a disposed record tests false, so the loop passes over it: with a gone A, then B
// and C waiting, A is taken and dropped, B becomes `shown` and C stays queued.
void ShowNext(UIComponent& windows, UIRewardQueue& queue) {
    while (!queue.waiting.empty() && !queue.shown) {
        queue.shown = queue.waiting.front();
        queue.waiting.pop_front();
    }
    if (queue.shown)
        ShowRecord(framework::EntityRef<UIComponent>(windows), framework::EntityRef<UIRewardQueue>(queue), queue.shown)
            .Forget();
}

} // namespace

void NotifyRewardHide(framework::Entity& window) {
    framework::EntityScene* scene = window.Domain();
    if (auto* waits = scene ? scene->GetComponent<framework::ObjectWait>() : nullptr)
        framework::ObjectWaitSystem::Notify(*waits, Wait_UIRewardHide{.Error = 0});
}

// UIReward

void UIRewardSystem::RegisterUIEvent(UIReward& self) {
    RegisterClose(self);
}

async::Task<> UIRewardSystem::ShowWindowAsync(UIReward& window, framework::Entity* contextData) {
    // Bound before the context is checked, so that the empty frame can be dismissed as well.
    BindClose(window);
    if (!contextData || !framework::IsA<UIRewardImportData>(*contextData)) co_return;
    auto& importData = static_cast<UIRewardImportData&>(*contextData);
    window.importData = importData;
    UIRewardViewComponent* view = ViewOf(window);
    uikit::RectTransform* group = view->EG_RewardGroup();
    scene::SceneObject* groupNode = group ? &group->Owner() : nullptr;
    if (importData.RewardList.empty()) {
        framework::ScriptBehaviourExtension::SetActiveEx(scene::ObjectRef(groupNode), false);
        co_return;
    }
    framework::ScriptBehaviourExtension::SetActiveEx(scene::ObjectRef(groupNode), true);
    // Filling suspends at every cell, and the pop-up or the set may go meanwhile, so both are held
    // as references and tested on each pass. If the set goes while the second of three cells
    // loads, the loop ends at i = 2.
    const framework::EntityRef<UIReward> self(window);
    const framework::EntityRef<UIRewardImportData> source(importData);
    SetCloseTakesTaps(window, false);
    for (size_t i = 0; self && source && i < source->RewardList.size(); ++i) {
        auto& record = ESRewardItem1ImportDataFactory::New(*self, source->RewardList[i], source->IsDouble);
        // Record and cell are both listed before the await, so that HideWindow also reaches a cell
        // that is still loading.
        self->records.emplace_back(record);
        auto& cell = self->AddChild<ESRewardItem1>();
        self->esRewardItemList.emplace_back(cell);
        co_await ESRewardItem1System::Set(cell, groupNode, record);
    }
    // Reached after a full list and after one cut short, so the button takes taps again whenever
    // the pop-up still exists.
    if (UIReward* live = self.Get()) SetCloseTakesTaps(*live, true);
}

void UIRewardSystem::HideWindow(UIReward& self) {
    for (framework::EntityRef<ESRewardItem1>& cell : self.esRewardItemList)
        Dispose(cell);
    self.esRewardItemList.clear();
    for (framework::EntityRef<ESRewardItem1ImportData>& record : self.records)
        Dispose(record);
    self.records.clear();
    // The set's record belongs to the widget that granted it.
    self.importData = {};
    // Notified last, so the waiter is released after the show's cells and records are gone.
    NotifyRewardHide(self);
}

void UIRewardSystem::ShowGranted(UIComponent& windows, UIRewardImportData& record) {
    auto& queue = windows.AddOrGetComponent<UIRewardQueue>();
    // Queued even when nothing is up, so there is one path to the screen and grant order holds.
    // With A and B granted in a row, A moves to `shown` and B waits for A's hide.
    queue.waiting.emplace_back(record);
    if (!queue.shown && !IsUp(windows)) ShowNext(windows, queue);
}

async::Task<> HideWindowEventUIRewardShowNext::Run(framework::EntityScene& scene, economy::HideWindowEvent a) {
    UIComponent* windows = scene.GetComponent<UIComponent>();
    UIRewardQueue* queue = windows ? windows->GetComponent<UIRewardQueue>() : nullptr;
    // The event comes for other windows too, and the queue exists only after the first
    // ShowGranted.
    if (!queue || a.windowName != WindowName(UIWindowId::UIReward)) co_return;
    // Empties `shown` so that ShowNext can take the next set; it does nothing when UIReward was
    // opened without the queue.
    Dispose(queue->shown);
    ShowNext(*windows, *queue);
    // The next set comes up under the finger that closed this one.
    if (queue->shown) HoldTaps(*windows, UIWindowId::UIReward).Forget();
}

void UIRewardEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIReward* window = uiWindow.GetComponent<UIReward>()) UIRewardSystem::RegisterUIEvent(*window);
}

async::Task<> UIRewardEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIReward* window = uiWindow.GetComponent<UIReward>())
        co_await UIRewardSystem::ShowWindowAsync(*window, contextData);
}

void UIRewardEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (UIReward* window = uiWindow.GetComponent<UIReward>()) UIRewardSystem::HideWindow(*window);
}

// UIRandomGiftReward

void UIRandomGiftRewardSystem::RegisterUIEvent(UIRandomGiftReward& self) {
    RegisterClose(self);
}

async::Task<> UIRandomGiftRewardSystem::ShowWindowAsync(UIRandomGiftReward& self, framework::Entity* contextData) {
    BindClose(self);
    if (!contextData || !framework::IsA<UIRandomRewardImportData>(*contextData)) co_return;
    self.importData = static_cast<UIRandomRewardImportData&>(*contextData);
    Refresh(self);
}

// Each call adds a cell and keeps track of that one alone, so it runs once per show.
void UIRandomGiftRewardSystem::Refresh(UIRandomGiftReward& self) {
    const UIRandomRewardImportData* data = self.importData.Get();
    if (!data) return;
    uikit::RectTransform* group = ViewOf(self)->EG_RewardGroup();
    auto& cell = self.AddChild<ESRewardItem1>();
    self.esRewardItem1 = cell;
    ESRewardItem1System::Load(cell, group ? &group->Owner() : nullptr, *data).Forget();
}

void UIRandomGiftRewardSystem::HideWindow(UIRandomGiftReward& self) {
    Dispose(self.esRewardItem1);
    // Unlike UIReward, this pop-up disposes the record it was given, after the cell that was
    // filled from it.
    Dispose(self.importData);
    NotifyRewardHide(self);
}

void UIRandomGiftRewardEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIRandomGiftReward>()) UIRandomGiftRewardSystem::RegisterUIEvent(*window);
}

async::Task<> UIRandomGiftRewardEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UIRandomGiftReward>())
        co_await UIRandomGiftRewardSystem::ShowWindowAsync(*window, contextData);
}

void UIRandomGiftRewardEventHandler::OnHideWindow(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIRandomGiftReward>()) UIRandomGiftRewardSystem::HideWindow(*window);
}

} // namespace ui
