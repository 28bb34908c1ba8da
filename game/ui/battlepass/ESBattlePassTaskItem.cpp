/*
 * Fills one task row and its reward cells, and carries a tap on the claim button through to the
 * model. Binding stores the task, starts one pooled load per reward of the present level and then
 * paints the texts, bar and buttons. The loads finish later and on their own, so the row's version
 * counter decides whether an arriving cell still belongs to it. Painting doesn't touch the cells:
 * a change of level has to reload them as well, as a successful claim does.
 */
#include "game/ui/battlepass/ESBattlePassTaskItem.h"

#include <array>
#include <charconv>

#include "game/economy/feature/WrapLevelComponent.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/ui/battlepass/BattlePassSupport.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIUtil.h"

namespace ui {
namespace {

using offers::BattlePassTask;
using offers::BattlePassTaskSystem::CanLevelUpByExp;
using offers::BattlePassTaskSystem::IsMax;

// Icons in one coin flight; the same for every claim, whatever the reward's count.
constexpr int32_t kCoinIcons = 5;

std::string Shortest(float value) {
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} ? std::string(digits.data(), end) : std::string("0");
}

// The reward is taken by value because the coroutine can outlive the caller's loop and the
// configuration it reads. The row is held through an EntityRef for the same reason: after the
// wait, only `live` may be used.
async::Task<> LoadItem(ESBattlePassTaskItem& row, scene::SceneObject* parent, config::DocReward reward) {
    const framework::EntityRef<ESBattlePassTaskItem> self(row);
    const int32_t version = row.cellsVersion;
    ESBattlePassTaskRewardItem* cell = co_await BattlePassSupport::FetchWidget<ESBattlePassTaskRewardItem>(
        row, presentation::ResourcesPathWrap::ESBattlePassTaskRewardItem(), parent);
    if (!cell) co_return;
    ESBattlePassTaskItem* live = self.Get();
    // A load started at version 4 finds 5 here if the cells were reloaded meanwhile; its cell is
    // disposed instead of joining the new level's cells.
    if (!live || live->cellsVersion != version) {
        cell->Dispose();
        co_return;
    }
    cell->data = std::move(reward);
    ESBattlePassTaskRewardItemSystem::Refresh(*cell);
    live->itemList.emplace_back(*cell);
}

} // namespace

void ESBattlePassTaskRewardItemSystem::Refresh(ESBattlePassTaskRewardItem& self) {
    auto* view = self.View();
    if (uikit::Image* icon = view->E_RewardIcon()) {
        BattlePassSupport::SetSprite(self, icon, self.data.Image.Str());
        icon->SetNativeSize();
    }
    if (uikit::Text* number = view->E_RewardNumber()) number->SetText(std::to_string(self.data.Count));
}

void ESBattlePassTaskItemSystem::RegisterUIEvent(ESBattlePassTaskItem& self) {
    if (ESGetBtn* get = self.View()->ES_GetBtn())
        ESGetBtnSystem::AddListener(*get, [row = framework::EntityRef<ESBattlePassTaskItem>(self)] {
            if (ESBattlePassTaskItem* live = row.Get()) OnGet(*live);
        });
}

void ESBattlePassTaskItemSystem::ShowWindow(ESBattlePassTaskItem& self, framework::Entity* contextData) {
    if (!contextData || !framework::IsA<BattlePassTask>(*contextData)) return;
    self.data = static_cast<BattlePassTask&>(*contextData);
    LoadRewardItem(self);
    Refresh(self);
}

// Hide comes before the checks, so a row without a task or a reward group ends up with no cells
// rather than stale ones.
void ESBattlePassTaskItemSystem::LoadRewardItem(ESBattlePassTaskItem& self) {
    Hide(self);
    const BattlePassTask* task = self.data.Get();
    uikit::RectTransform* group = self.View()->EG_RewardGroup();
    if (!task || !group) return;
    for (const config::DocReward& reward : offers::BattlePassTaskSystem::GetLevelReward(*task))
        LoadItem(self, &group->Owner(), reward).Forget();
}

void ESBattlePassTaskItemSystem::Refresh(ESBattlePassTaskItem& self) {
    const BattlePassTask* task = self.data.Get();
    if (!task) return;
    auto* view = self.View();
    // Clearing shownProgress makes the next comparison fail, so a newly bound task gets its
    // progress text written even when its numbers equal the previous task's.
    if (self.shownTask.Get() != task) {
        const config::DocBattlePassTask& row = task->DocData();
        RichTextHelper::SetTextL10N(view->E_Title(), row.Title.Str());
        RichTextHelper::SetTextL10N(view->E_Desc(), row.Desc.Str());
        BattlePassSupport::SetSprite(self, view->E_Icon(), row.RewardIconPath.Str());
        self.shownTask = self.data;
        self.shownProgress.reset();
    }
    if (ESProgressBar* bar = view->ES_ProgressBar())
        ESProgressBarSystem::SetFillAmount(*bar, offers::BattlePassTaskSystem::GetProgress(*task));
    if (const auto* level = task->GetComponent<economy::WrapLevelComponent>()) {
        const std::pair<float, float> progress{level->exp, level->totalExp};
        uikit::Text* text = view->E_ProgressText();
        // An empty optional differs from any pair, and the requirement is compared too: going from
        // 3/10 to 3/20 rewrites the text.
        if (text && self.shownProgress != progress) {
            text->SetText(ProgressText(progress.first, progress.second));
            self.shownProgress = progress;
        }
    }
    const bool max = IsMax(*task);
    // `ready` excludes `max`, so exactly one of the three conditions below holds; with both false,
    // it is the gray button's.
    const bool ready = !max && CanLevelUpByExp(*task);
    if (ESMaxBtn* button = view->ES_MaxBtn()) ESMaxBtnSystem::SetActive(*button, max);
    if (ESGetBtn* button = view->ES_GetBtn()) ESGetBtnSystem::SetActive(*button, ready);
    if (ESGrayGetBtn* button = view->ES_GrayGetBtn()) ESGrayGetBtnSystem::SetActive(*button, !max && !ready);
}

void ESBattlePassTaskItemSystem::OnGet(ESBattlePassTaskItem& self) {
    BattlePassTask* task = self.data.Get();
    const framework::EntityRef<ESBattlePassTaskItem> row(self);
    // A refused claim ends here, with no flight and no reload.
    if (!task || !offers::BattlePassTaskSystem::Claim(*task)) return;
    framework::EntityScene* scene = self.Domain();
    auto* view = self.View();
    if (scene)
        UIUtil::FlyCurrency(*scene, BattlePassSupport::WorldPosition(view->EG_RewardGroup()), kCoinIcons,
                            config::CurrencyType::MusicalCoin)
            .Forget();
    const UIComponent* windows = BattlePassSupport::Windows(self);
    if (UIBattlePass* window = windows ? UIComponentSystem::GetWindow<UIBattlePass>(*windows) : nullptr) {
        const ESGetBtn* get = view->ES_GetBtn();
        UIBattlePassSystem::FlyBattlePassPoint(
            *window, BattlePassSupport::WorldPosition(get ? get->View()->UITransform() : nullptr));
    }
    // The row is looked up again through its reference, and the cells are reloaded because the
    // claim moved the task to another level.
    if (ESBattlePassTaskItem* live = row.Get()) {
        LoadRewardItem(*live);
        Refresh(*live);
    }
}

void ESBattlePassTaskItemSystem::Hide(ESBattlePassTaskItem& self) {
    // Disposal reaches only cells already in the list; the raised version turns away those still
    // loading.
    ++self.cellsVersion;
    BattlePassSupport::DisposeAll(self.itemList);
}

std::string ESBattlePassTaskItemSystem::ProgressText(float exp, float totalExp) {
    return Shortest(exp) + "/" + Shortest(totalExp);
}

} // namespace ui
