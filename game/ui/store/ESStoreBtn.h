#pragma once

// The main screen's way into the store: a button shown once the store feature is active (it stays active
// for good), which opens the store.

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "game/framework/Entity.h"
#include "game/ui/framework/core/UIView.h"

namespace ui {

class ESStoreBtnViewComponent final : public UIView {
public:
    ENode<uikit::Button> E_StoreButton{this, "E_StoreButton"};
    ENode<uikit::Image> E_StoreButtonImage{this, "E_StoreButton"};
};
class ESStoreBtn final : public UIWidget<ESStoreBtnViewComponent> {};

namespace ESStoreBtnSystem {

void RegisterUIEvent(ESStoreBtn& self);
/// Refreshes; the context is not used.
void ShowWindow(ESStoreBtn& self, framework::Entity* contextData);
/// The button shows exactly while the store feature is active; the widget's own node is left alone.
void Refresh(ESStoreBtn& self);
/// Opens the store, without waiting for it.
void OnStore(ESStoreBtn& self);

} // namespace ESStoreBtnSystem
} // namespace ui
