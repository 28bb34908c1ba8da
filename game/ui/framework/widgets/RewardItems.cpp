/*
 * Turns configured rewards into records and shows those records in pooled cells. The factories
 * create each record as a child entity of the given parent and fill it; the Set and Load
 * operations then read a record, work out the count text and hand both to FillCell. FillCell does
 * the waiting: it fetches the node, checks that the cell still lives, and only then writes the
 * icon and the count.
 */
#include "game/ui/framework/widgets/RewardItems.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/assets/Sprite.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/scene/assets/AssetManagementHelper.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/assets/SceneObjectPoolContainer.h"
#include "game/ui/framework/core/UIWidgetHelper.h"

namespace ui {

ESRewardItemImportData& ESRewardItemImportDataFactory::New(framework::Entity& parent,
                                                           const config::DocReward& docReward) {
    auto& record = parent.AddChild<ESRewardItemImportData>();
    record.ImagePath = docReward.Image.Str();
    record.Value = docReward.Count;
    return record;
}

ESRewardItem1ImportData& ESRewardItem1ImportDataFactory::New(framework::Entity& parent,
                                                             const config::DocReward& docReward, bool isDouble) {
    auto& record = parent.AddChild<ESRewardItem1ImportData>();
    record.ImagePath = docReward.Image.Str();
    record.Value = docReward.Count;
    // The flag travels beside the plain count and Set applies it; doubling Value here as well
    // would show four times the reward.
    record.IsDouble = isDouble;
    return record;
}

UIRewardImportData& UIRewardImportDataFactory::New(framework::Entity& parent, const config::DocRewardSet& docRewardSet,
                                                   bool isDouble) {
    auto& record = parent.AddChild<UIRewardImportData>();
    record.MainImage = docRewardSet.ImagePath.Str();
    record.Desc = docRewardSet.Desc.Str();
    record.IsDouble = isDouble;
    // The list goes in with its configured counts, and IsDouble is only carried along, so whoever
    // shows the entries has to apply it.
    record.RewardList = docRewardSet.RewardList;
    return record;
}

UIRandomRewardImportData& UIRandomRewardImportDataFactory::New(framework::Entity& parent, std::string image,
                                                               int32_t v) {
    auto& record = parent.AddChild<UIRandomRewardImportData>();
    record.MainImage = std::move(image);
    record.Count = v;
    return record;
}

std::string RewardCountText(double amount) {
    return "x" + economy::NumberUnitConversion::ToUnit(amount, 1000, 3);
}

namespace {

// Fetches the cell's pooled node of `key` under `parent` and fills it: the icon `imagePath`, loaded for the
// cell, and `count` into the text `countNode` names. A cell disposed on the way hands the node back at once.
template <class Cell, class Node>
async::Task<> FillCell(Cell& cell, std::string_view key, scene::SceneObject* parent, std::string imagePath,
                       std::string count, Node countNode) {
    framework::EntityScene* scene = cell.Domain();
    auto* pool = scene ? scene->template GetComponent<presentation::SceneObjectPoolContainer>() : nullptr;
    if (!pool) throw std::logic_error("a reward cell needs the scene's object pool");
    // The cell and the pool can both be disposed while the node is being fetched, so after the
    // wait they are reached only through these references.
    const framework::EntityRef<Cell> self(cell);
    const framework::EntityRef<presentation::SceneObjectPoolContainer> owner(*pool);
    // Recycles into the pool the node came from, and does nothing once that pool is gone.
    NodeReturn giveBack = [owner](scene::SceneObject& node) {
        if (auto* container = owner.Get()) presentation::SceneObjectPoolContainerSystem::Recycle(*container, &node);
    };
    const bool loaded = co_await UIWidgetHelper::LoadOwnNodeAsync(
        cell, presentation::SceneObjectPoolContainerSystem::FetchAsync(*pool, std::string(key), parent),
        std::move(giveBack));
    // Covers both a fetch that gave the cell no node and a cell disposed meanwhile; neither leaves
    // anything to fill.
    if (!loaded || !self) co_return;
    self->itemObj = self->View()->UITransform();
    const std::shared_ptr<const assets::Sprite> sprite = presentation::ResourcesComponentSystem::LoadSprite(
        presentation::AssetManagementHelper::Road(*scene), imagePath);
    // The cell is looked up once more after the sprite load, so that one disposed during it is not
    // written to.
    Cell* live = self.Get();
    if (!live) co_return;
    if (uikit::Image* icon = live->View()->E_Icon()) icon->SetSprite(sprite);
    // The cell kinds keep their count in differently named texts, E_Count and E_RewardText, so the
    // caller passes the member to use. Icon and text are tested separately: a layout lacking one
    // still shows the other.
    if (uikit::Text* text = (live->View()->*countNode)()) text->SetText(count);
}

} // namespace

async::Task<> ESRewardItemSystem::Set(ESRewardItem& self, scene::SceneObject* parentTransform,
                                      ESRewardItemImportData& importData) {
    self.data = importData;
    // The image path and the finished count text are passed by value, so FillCell does not need
    // the record again after its wait.
    co_await FillCell(self, presentation::ResourcesPathWrap::ESRewardItem(), parentTransform, importData.ImagePath,
                      RewardCountText(importData.Value), &ESRewardItemViewComponent::E_Count);
}

async::Task<> ESRewardItem1System::Set(ESRewardItem1& self, scene::SceneObject* parentTransform,
                                       ESRewardItem1ImportData& importData) {
    self.data = importData;
    // A Value of 50 shows as 100 when IsDouble is set and as 50 otherwise; the record itself keeps
    // 50, so setting the cell again does not double twice.
    const double amount = importData.IsDouble ? 2.0 * importData.Value : importData.Value;
    co_await FillCell(self, presentation::ResourcesPathWrap::ESRewardItem1(), parentTransform, importData.ImagePath,
                      RewardCountText(amount), &ESRewardItem1ViewComponent::E_RewardText);
}

async::Task<> ESRewardItem1System::Load(ESRewardItem1& self, scene::SceneObject* parentTransform,
                                        const UIRandomRewardImportData& data) {
    // Unlike Set, this leaves the cell's `data` as it was and shows the count undoubled, since
    // this record carries no such flag.
    co_await FillCell(self, presentation::ResourcesPathWrap::ESRewardItem1(), parentTransform, data.MainImage,
                      RewardCountText(data.Count), &ESRewardItem1ViewComponent::E_RewardText);
}

} // namespace ui
