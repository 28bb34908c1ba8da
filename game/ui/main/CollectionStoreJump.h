#pragma once

// The collection book's way into the store: the cards of the two live gifts sold there open the store on
// their goods. The store's windows install the jump; until they do, a request is only logged.
//
//     CollectionStoreJump::Get().ToHuaHuan(card);   // the card of live gift 10
//     CollectionStoreJump::Get().ToTeShuXiaoHao(card); // the card of live gift 9

#include "game/economy/Port.h"
#include "game/framework/Entity.h"

namespace ui {

class CollectionStoreJumpPort {
public:
    virtual ~CollectionStoreJumpPort() = default;
    /// Fire and forget; `entity` is any entity of the scene.
    virtual void ToHuaHuan(framework::Entity& entity) = 0;
    virtual void ToTeShuXiaoHao(framework::Entity& entity) = 0;
};

/// Until the store is there: logs each request at information level.
class NullCollectionStoreJumpPort final : public CollectionStoreJumpPort {
public:
    void ToHuaHuan(framework::Entity& entity) override;
    void ToTeShuXiaoHao(framework::Entity& entity) override;
};

using CollectionStoreJump = economy::Port<CollectionStoreJumpPort, NullCollectionStoreJumpPort>;

} // namespace ui
