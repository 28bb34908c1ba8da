/*
 * Stateless helpers for the pop-ups of a flying bonus: its picture, the text node of the clock, a
 * formatted duration, and two calls back into the model. Those two look up the component from the
 * bonus and do nothing when there is none.
 */
#include "game/ui/offers/timed/FlyingObjectPopups.h"

#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui::FlyingObjectPopups {

async::Task<std::shared_ptr<const assets::Sprite>> LoadPicture(const framework::Entity& owner,
                                                               const offers::FlyingObject& bonus) {
    return TimedOffer::LoadPicture(owner, bonus.DocData().SpritePath);
}

uikit::Text* ClockText(FlyingObjectPopupView& view) {
    // Either nested widget may be absent; the null is then passed down to the result instead of
    // being dereferenced.
    ESTimeImg* clock = view.ES_TimeImg();
    ESTimeText* text = clock ? clock->View()->ES_TimeText() : nullptr;
    return text ? text->View()->E_TimeText() : nullptr;
}

std::string StyleSix(double seconds) {
    // When Translate gives no value the caller still gets a string, an empty one.
    return TimeFormat::Translate(ETimeFormatType::Six, seconds).value_or("");
}

void BackToPool(const offers::FlyingObject& bonus) {
    if (offers::FlyingObjectComponent* component = offers::FlyingObjectSystem::GetComponent(bonus))
        offers::FlyingObjectComponentSystem::AddTemp(*component, bonus);
}

void StartReappear(const offers::FlyingObject& bonus) {
    if (offers::FlyingObjectComponent* component = offers::FlyingObjectSystem::GetComponent(bonus))
        offers::FlyingObjectComponentSystem::StartReappear(*component);
}

} // namespace ui::FlyingObjectPopups
