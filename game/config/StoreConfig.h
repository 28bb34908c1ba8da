/*
 * Declares the row types of the store's tables and binds each, in the aliases at the end, to a
 * file name and, except for the settings, to `Id` as its key. The offer rows come in two shapes:
 * most carry an `OfferDataId`, while the two with a price carry `Price` and `MaxTimes` instead.
 * Each type lists its own fields through `Fields`, so generic code can walk a row without knowing
 * its type. `ConfigTableList` reads the ad-removal table first of these and the settings last, so
 * a bad offer file is met before a bad settings file.
 */
#pragma once

// The in-game store: its settings (which also name the rows of the single packages and the ad-removal
// offers) and one table per kind of offer. The store makes its items from these rows once, for a new game,
// and keeps each row's `Id`; `OfferDataId` is read with every offer row and used by no rule.

#include "game/config/ConfigTable.h"
#include "game/config/SharedRecords.h"

#include <cstdint>
#include <string_view>

namespace config {

// The settings have no `Id` because their table is a `SingleRowTable`: there is one row and
// nothing to look it up by. Every number starts at zero, so a record made without reading a file
// holds zeros and not usable settings.
struct DocStoreConfig : ConfigRecordBase<DocStoreConfig> {
    std::int32_t StoreFeatureId = 0;
    std::int32_t UIMainNoAdFeatureId = 0;
    std::int32_t UIMainAdGemFeatureId = 0;
    // These four ids name rows of `DocRemoveAd`. They are plain integers, so neither the compiler
    // nor this record notices an id that has no row; a changed id has to be matched by hand in the
    // other table.
    std::int32_t RemoveAllAdsPermanentlyId = 0;
    std::int32_t RemoveInterstitialAdId = 0;
    std::int32_t RemoveRewardAdId = 0;
    std::int32_t RemoveAllAdsForDaysId = 0;
    std::int32_t NewbiePackId = 0;
    std::int32_t FirstPurchasePackageId = 0;
    // The one fractional setting. The visitor receives a typed member pointer, so changing this to
    // an integer would also change the kind of value that a walker of `Fields` sees.
    float SpecialProductionLineMul = 0;
    // Neither this limit nor the two after it records its unit, so code using them has to agree on
    // the unit with whoever fills the table.
    std::int32_t GiftPackageMaxTime = 0;
    std::int32_t AdTicketMaxTime = 0;
    std::int32_t FirstChargePackageDuration = 0;
    std::int32_t RandomGiftId = 0;

    static constexpr std::string_view TypeName = "DocStoreConfig";
    // Calls the visitor once per field with the field's name and member pointer, in declaration
    // order. No instance is needed, and the visitor is called as an lvalue, so one visitor can
    // gather state across all the calls. A member added above without a line here is skipped by
    // every walk and keeps its initial value; the quoted name does not follow a rename of the
    // member either.
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("StoreFeatureId", &DocStoreConfig::StoreFeatureId);
        visit("UIMainNoAdFeatureId", &DocStoreConfig::UIMainNoAdFeatureId);
        visit("UIMainAdGemFeatureId", &DocStoreConfig::UIMainAdGemFeatureId);
        visit("RemoveAllAdsPermanentlyId", &DocStoreConfig::RemoveAllAdsPermanentlyId);
        visit("RemoveInterstitialAdId", &DocStoreConfig::RemoveInterstitialAdId);
        visit("RemoveRewardAdId", &DocStoreConfig::RemoveRewardAdId);
        visit("RemoveAllAdsForDaysId", &DocStoreConfig::RemoveAllAdsForDaysId);
        visit("NewbiePackId", &DocStoreConfig::NewbiePackId);
        visit("FirstPurchasePackageId", &DocStoreConfig::FirstPurchasePackageId);
        visit("SpecialProductionLineMul", &DocStoreConfig::SpecialProductionLineMul);
        visit("GiftPackageMaxTime", &DocStoreConfig::GiftPackageMaxTime);
        visit("AdTicketMaxTime", &DocStoreConfig::AdTicketMaxTime);
        visit("FirstChargePackageDuration", &DocStoreConfig::FirstChargePackageDuration);
        visit("RandomGiftId", &DocStoreConfig::RandomGiftId);
    }
};

// The plain offer shape: a key, an offer id and the rewards. Several types below repeat it, yet
// each stays a separate type, so a row of one table cannot be passed by mistake where a row of
// another is expected.
struct DocGemPurchase : ConfigRecordBase<DocGemPurchase> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    // Held by value, so the rewards live exactly as long as the row, and a reference to them must
    // not outlive the table.
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocGemPurchase";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocGemPurchase::Id);
        visit("OfferDataId", &DocGemPurchase::OfferDataId);
        // The nested record is visited as one field; the visitor has to descend into it by itself.
        visit("RewardSet", &DocGemPurchase::RewardSet);
    }
};

// Has the same fields in the same order as `DocGemPurchase`, but its ids are keys of its own
// table: id 1 here and id 1 there are unrelated rows.
struct DocMusicalCoinPurchase : ConfigRecordBase<DocMusicalCoinPurchase> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocMusicalCoinPurchase";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocMusicalCoinPurchase::Id);
        visit("OfferDataId", &DocMusicalCoinPurchase::OfferDataId);
        visit("RewardSet", &DocMusicalCoinPurchase::RewardSet);
    }
};

// An offer priced in the row itself, so it needs no `OfferDataId`.
struct DocMusicalCoinShop : ConfigRecordBase<DocMusicalCoinShop> {
    std::int32_t Id = 0;
    // A bare amount: the row does not say in which currency, so that is up to the code that sells
    // the item.
    std::int32_t Price = 0;
    std::int32_t MaxTimes = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocMusicalCoinShop";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocMusicalCoinShop::Id);
        // `Price` and `MaxTimes` have the same type, so exchanging these two lines would still
        // compile. The order has to be kept by hand.
        visit("Price", &DocMusicalCoinShop::Price);
        visit("MaxTimes", &DocMusicalCoinShop::MaxTimes);
        visit("RewardSet", &DocMusicalCoinShop::RewardSet);
    }
};

// Shares the priced shape of `DocMusicalCoinShop`; a change to how price or count is laid out in
// one does not carry over to the other.
struct DocAlarmClockPurchase : ConfigRecordBase<DocAlarmClockPurchase> {
    std::int32_t Id = 0;
    std::int32_t Price = 0;
    std::int32_t MaxTimes = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocAlarmClockPurchase";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocAlarmClockPurchase::Id);
        visit("Price", &DocAlarmClockPurchase::Price);
        visit("MaxTimes", &DocAlarmClockPurchase::MaxTimes);
        visit("RewardSet", &DocAlarmClockPurchase::RewardSet);
    }
};

// Rows of this type are keyed by `Id` in `TbGiftPackage`, apart from the ad ticket and other
// packages, so a package id means something only together with its table.
struct DocGiftPackage : ConfigRecordBase<DocGiftPackage> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocGiftPackage";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocGiftPackage::Id);
        visit("OfferDataId", &DocGiftPackage::OfferDataId);
        visit("RewardSet", &DocGiftPackage::RewardSet);
    }
};

// Ad ticket packages have their own table although the layout equals that of `DocGiftPackage`,
// which lets `Tables::Get` select them by table type.
struct DocAdTicketPackage : ConfigRecordBase<DocAdTicketPackage> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocAdTicketPackage";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocAdTicketPackage::Id);
        visit("OfferDataId", &DocAdTicketPackage::OfferDataId);
        visit("RewardSet", &DocAdTicketPackage::RewardSet);
    }
};

// A new field for these packages needs both a member and a `visit` line, at the place it has in
// the data.
struct DocOtherPackage : ConfigRecordBase<DocOtherPackage> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocOtherPackage";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocOtherPackage::Id);
        visit("OfferDataId", &DocOtherPackage::OfferDataId);
        visit("RewardSet", &DocOtherPackage::RewardSet);
    }
};

// The target of the four ad-removal ids in `DocStoreConfig`. Renumbering a row here means changing
// the matching setting too.
struct DocRemoveAd : ConfigRecordBase<DocRemoveAd> {
    std::int32_t Id = 0;
    std::int32_t OfferDataId = 0;
    DocRewardSet RewardSet;

    static constexpr std::string_view TypeName = "DocRemoveAd";
    template <class Visit> static constexpr void Fields(Visit&& visit) {
        visit("Id", &DocRemoveAd::Id);
        visit("OfferDataId", &DocRemoveAd::OfferDataId);
        visit("RewardSet", &DocRemoveAd::RewardSet);
    }
};

using TbStoreConfig = SingleRowTable<"TbStoreConfig", DocStoreConfig>;
using TbGemPurchase = KeyedTable<"TbGemPurchase", DocGemPurchase, &DocGemPurchase::Id>;
using TbMusicalCoinPurchase = KeyedTable<"TbMusicalCoinPurchase", DocMusicalCoinPurchase, &DocMusicalCoinPurchase::Id>;
using TbMusicalCoinShop = KeyedTable<"TbMusicalCoinShop", DocMusicalCoinShop, &DocMusicalCoinShop::Id>;
using TbAlarmClockPurchase = KeyedTable<"TbAlarmClockPurchase", DocAlarmClockPurchase, &DocAlarmClockPurchase::Id>;
using TbGiftPackage = KeyedTable<"TbGiftPackage", DocGiftPackage, &DocGiftPackage::Id>;
using TbAdTicketPackage = KeyedTable<"TbAdTicketPackage", DocAdTicketPackage, &DocAdTicketPackage::Id>;
using TbOtherPackage = KeyedTable<"TbOtherPackage", DocOtherPackage, &DocOtherPackage::Id>;
using TbRemoveAd = KeyedTable<"TbRemoveAd", DocRemoveAd, &DocRemoveAd::Id>;

} // namespace config
