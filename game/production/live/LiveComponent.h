#pragma once

// A world's live stream and its two parts. LiveComponent (a component of its World) gathers an audience
// and holds the like container (LiveLikeComponent, one LiveLike child per like level of the world's chain)
// and the gift container (LiveGiftComponent, one LiveGift child per gift kind, plus the state of the
// number-one action). Data only: the operations are LiveComponentSystem's, LiveLikeComponentSystem's,
// LiveLikeSystem's, LiveGiftComponentSystem's and LiveGiftSystem's.
//
// Sections: the live stream; likes; gifts; lifecycle systems; save layouts.

#include <cstdint>

#include "game/config/LiveConfig.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace production {

// -- The live stream --------------------------------------------------------------------------------------

/// Components, in this order: LiveLikeComponent, LiveGiftComponent, ManualAvailableComponent.
class LiveComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7005;

    bool isUnlock = false;
    int32_t liveAudienceCount = 1;
    int32_t extraAddLimitCount = 0; // raised by audience-limit rewards
};

// -- Likes ------------------------------------------------------------------------------------------------

/// Components, in this order: ManualAvailableComponent, a WrapLevelComponent that stays at level 1, and
/// the ConfigIdChildDictComponent of the LiveLike children with its unlock index.
class LiveLikeComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7006;

    bool isUnlock = false;
};

/// One like level. Components: ConfigIdComponent, WrapUnlockComponent.
class LiveLike final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7007;

    int32_t likeCount = 0;
    bool hasGetReward = false;

    /// The level's TbLiveLike row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocLiveLike& DocData() const;
};

// -- Gifts ------------------------------------------------------------------------------------------------

/// Components: ManualAvailableComponent, and the ConfigIdChildDictComponent of the LiveGift children with
/// its unlock index. Children: the gift kinds, then the number-one action's timers.
class LiveGiftComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7008;

    bool isUnlock = false;

    // The number-one action.
    framework::EntityRef<economy::WrapRepeatedRestTimer> actionTimer; // a saved child: the run's countdown
    double no1SendMoney = 0;                                          // the value sent during the run
    bool alreadyExtendTime = false;
    bool firstTimeFreeAction = false; // the free first run has been used
    // Children made again after every load.
    framework::EntityRef<economy::WrapRepeatedTimer> numberOneSendGiftTimer;
    framework::EntityRef<economy::WrapRepeatedTimer> numberOneCoolDown;
};

/// One gift kind. Components: ConfigIdComponent, WrapLevelComponent, WrapUnlockComponent,
/// ManualAvailableComponent.
class LiveGift final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 7009;

    double collectMoney = 0; // the collected value not yet claimed
    double totalCount = 0;   // gifts ever received
    double count = 0;        // gifts received since the last claim
    /// The sender on the gift's bubble, chosen by the bubble widget; not saved.
    const config::DocGiftSender* senderData = nullptr;

    /// The kind's TbLiveGift row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocLiveGift& DocData() const;
};

// -- Lifecycle ----------------------------------------------------------------------------------------------

/// Created with the first ids of the world's like and gift chains (DocWorld.LiveLikeId, LiveGiftId).
class LiveComponentAwakeSystem final : public framework::AwakeSystem<LiveComponent, int32_t, int32_t> {
protected:
    void Awake(LiveComponent& self, const int32_t& liveLikeId, const int32_t& liveGiftId) override;
};

/// Created with the first id of the like chain.
class LiveLikeComponentAwakeSystem final : public framework::AwakeSystem<LiveLikeComponent, int32_t> {
protected:
    void Awake(LiveLikeComponent& self, const int32_t& firstConfigId) override;
};

/// Builds the unlock index again from the restored levels.
class LiveLikeComponentDeserializeSystem final : public framework::DeserializeSystem<LiveLikeComponent> {
protected:
    void Deserialize(LiveLikeComponent& self) override;
};

/// Created with its TbLiveLike row id.
class LiveLikeAwakeSystem final : public framework::AwakeSystem<LiveLike, int32_t> {
protected:
    void Awake(LiveLike& self, const int32_t& configId) override;
};

/// Created with the first id of the gift chain.
class LiveGiftComponentAwakeSystem final : public framework::AwakeSystem<LiveGiftComponent, int32_t> {
protected:
    void Awake(LiveGiftComponent& self, const int32_t& firstConfigId) override;
};

/// Builds the unlock index again, binds the action countdown to its child, makes the two action timers
/// and resumes a run that was going on when the game was saved.
class LiveGiftComponentDeserializeSystem final : public framework::DeserializeSystem<LiveGiftComponent> {
protected:
    void Deserialize(LiveGiftComponent& self) override;
};

/// Created with its TbLiveGift row id; a kind whose row says so is unlocked at once, silently.
class LiveGiftAwakeSystem final : public framework::AwakeSystem<LiveGift, int32_t> {
protected:
    void Awake(LiveGift& self, const int32_t& configId) override;
};

/// Sets the level limits from the row again and repeats the automatic unlock.
class LiveGiftDeserializeSystem final : public framework::DeserializeSystem<LiveGift> {
protected:
    void Deserialize(LiveGift& self) override;
};

} // namespace production

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<production::LiveComponent> {
    using L = production::LiveComponent;
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &L::isUnlock,          EntityMember::childrenDB,
                   EntityMember::Id,           &L::liveAudienceCount, &L::extraAddLimitCount};
};

template <> struct framework::SaveLayout<production::LiveLikeComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &production::LiveLikeComponent::isUnlock,
                                               EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::LiveLike> {
    using L = production::LiveLike;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &L::likeCount, EntityMember::childrenDB,
                                               EntityMember::Id, &L::hasGetReward};
};

template <> struct framework::SaveLayout<production::LiveGiftComponent> {
    using G = production::LiveGiftComponent;
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               &G::isUnlock,
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               economy::SavedChildRef<&G::actionTimer>{},
                                               &G::no1SendMoney,
                                               &G::alreadyExtendTime,
                                               &G::firstTimeFreeAction};
};

template <> struct framework::SaveLayout<production::LiveGift> {
    using G = production::LiveGift;
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &G::collectMoney, EntityMember::childrenDB,
                                               EntityMember::Id,           &G::totalCount,   &G::count};
};
