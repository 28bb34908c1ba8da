/*
 * Writes one fixed log line for each request and ignores the entity, so the tap on a gift card
 * changes nothing on screen.
 */
#include "game/ui/main/CollectionStoreJump.h"

#include "game/framework/LogPrinter.h"

namespace ui {

void NullCollectionStoreJumpPort::ToHuaHuan(framework::Entity&) {
    framework::LogPrinter::Info("the in-game store is not in this build: its props cannot be shown");
}

void NullCollectionStoreJumpPort::ToTeShuXiaoHao(framework::Entity&) {
    framework::LogPrinter::Info("the in-game store is not in this build: its goods cannot be shown");
}

} // namespace ui
