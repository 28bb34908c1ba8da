"""Writes the default content: the configuration sources, content/configs/<file name>.json, one per table,
and the asset graph (assets.py: sprites, layouts, templates, scenes, the reference map), and the layouts the
framework's tests show (test_layouts.py, under tests/).

Run: python3 tools/content-gen/generate.py (from any folder). The output depends on nothing but this
folder, so running it twice gives the same files.
"""

import json
import os
import sys

import assets
import auditorium
import economy as eco
import emoji
import music as layers
import offers_scene
import stations
import test_layouts
import texts
import windows_store_items
import windows_worlds
import world

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "configs")

WORLDS = range(1, eco.WORLD_COUNT + 1)
L10N = texts.Catalogue()


# Asset keys (see content/README.md for the scheme).
def prefab(kind, name):
    return f"Prefab_{kind}_{name}"


def sprite(kind, name):
    return f"T_{kind}_{name}"


def skeleton(kind, name):
    return f"Skel_{kind}_{name}"


def music(kind, name):
    return f"Music_{kind}_{name}"


def clip(kind, name):
    return f"Clip_{kind}_{name}"


def two(n):
    return f"{n:02d}"


# Reward records.
def reward(kind, count, ident=0, image=None):
    return {"Id": ident, "Type": kind, "Image": image or sprite("Reward", kind), "Count": count, "Param": 0}


def reward_set(image, desc_key, rewards):
    return {"ImagePath": image, "Desc": desc_key, "RewardList": rewards}


AD_TICKET_ID = 201
ALARM_SMALL_ID = 202
ALARM_LARGE_ID = 203

# Feature switches in the order the progression reaches them: (name, producer id, producer level).
# Row 21 is the collection book, whose id the game fixes. The side-bar boosts keep their early ids but open
# with producers 6 and 8: doubling income and speed together from producer 4 on made a player who takes
# every ad leave world 1 more than twice as fast as the greedy curve of content/README.md.
FEATURES = [
    ("Backpack", 1, 1),
    ("Sit", 1, 3),
    ("Research", 2, 2),
    ("ProducerRareItem", 2, 5),
    ("Achievement", 3, 1),
    ("Store", 3, 5),
    ("UIMainAdGem", 3, 10),
    ("SideBarAdDoubleIncome", 6, 1),
    ("SideBarAdDoubleSpeed", 8, 1),
    ("FlyingFreeMoney", 4, 10),
    ("CatAd", 5, 1),
    ("GetStars", 5, 5),
    ("RewardInEnvironment", 5, 10),
    ("FlyingSpeedUp", 6, 1),
    ("SelectiveDoubleIncome", 6, 5),
    ("SideBarInformation", 6, 10),
    ("Rate", 7, 1),
    ("AdInterstitial", 7, 10),
    ("FlyingAutoCollectNote", 8, 1),
    ("ResearchAddOption", 8, 5),
    ("Illustrated", 8, 10),
    ("Turntable", 9, 1),
    ("SpecialAd", 9, 3),
    ("SelectiveReduceTimes", 9, 5),
    ("FlyingAutoCollection", 9, 10),
    ("UIMainNoAd", 10, 1),
    ("PiggyBank", 10, 3),
    ("WorldProgress", 10, 4),
    ("SecondWorldUnlock", eco.producer_id(1, eco.NEXT_WORLD_SWITCH[1][0]), eco.NEXT_WORLD_SWITCH[1][1]),
    ("BattlePass", 12, 5),
    ("Rank", 15, 5),
    ("ThirdWorldUnlock", eco.producer_id(2, eco.NEXT_WORLD_SWITCH[2][0]), eco.NEXT_WORLD_SWITCH[2][1]),
]
FEATURE = {name: index + 1 for index, (name, _, _) in enumerate(FEATURES)}
assert FEATURE["Illustrated"] == 21


def tb_feature():
    return [{"Id": FEATURE[name], "ActiveId": producer, "ActiveValue": level} for name, producer, level in FEATURES]


# Timed availability: (id, wait ms, gem price to skip, price reduction per waited minute).
AVAILABLE = [(1, 0, 0, 0), (2, 10000, 1, 0), (3, 30000, 2, 1), (4, 60000, 4, 2), (5, 120000, 6, 2),
             (6, 300000, 10, 2)]
PRODUCER_AVAILABLE = {1: 2, 2: 3, 3: 4}
LINE_AVAILABLE = {1: 3, 2: 5, 3: 6}


def tb_available():
    return [{"Id": i, "CostTime": ms, "CostType": "Gem", "Cost": cost, "CostReduce": reduce}
            for i, ms, cost, reduce in AVAILABLE]


def tb_number_unit():
    """K, M, B, T, then aa .. dz: 108 groups of a thousand, more than the largest double needs (102)."""
    symbols = ["K", "M", "B", "T"]
    letters = "abcdefghijklmnopqrstuvwxyz"
    symbols += [a + b for a in letters[:4] for b in letters]
    return [{"Id": i, "Symbol": s} for i, s in enumerate(symbols)]


# ---- worlds, lines, producers -------------------------------------------------------------------

def line_id(world_id, line_index):
    return len(eco.LINE_SIZES) * (world_id - 1) + line_index + 1


def seat_id(world_id, k):
    return SEATS_PER_WORLD * (world_id - 1) + k


def chain_id(world_id, k):
    """Ids of per-world chains: world w owns 100 w + 1, 100 w + 2, ..."""
    return 100 * world_id + k


def chain_links(ids):
    """(PreId, NextId) for each id of a chain, ending on 0."""
    return [(ids[i - 1] if i > 0 else 0, ids[i + 1] if i + 1 < len(ids) else 0) for i in range(len(ids))]


SEATS_PER_WORLD = 6
PRODUCER_CATS = 4


def producer_cats(world_id):
    return [PRODUCER_CATS * (world_id - 1) + k for k in range(1, PRODUCER_CATS + 1)]


def conductor_cat(world_id):
    return 20 + world_id


AUDIENCE_CATS = [31, 32, 33, 34, 35, 36]
MAX_RESET = 3
# Skin r of a producer or cat is shown after r resets.
SKINS = [two(k) for k in range(1, MAX_RESET + 2)]
RESET_STARS = {1: [5, 10, 20], 2: [8, 16, 30], 3: [10, 20, 40]}


def producers_of_line(world_id, line_index):
    first = eco.first_of_line(line_index)
    return [eco.producer_id(world_id, n) for n in range(first, first + eco.LINE_SIZES[line_index])]


def tb_production_line():
    rows = []
    for w in WORLDS:
        ids = [line_id(w, i) for i in range(len(eco.LINE_SIZES))]
        for i, (pre, nxt) in enumerate(chain_links(ids)):
            mantissa, power = eco.line_price(w, i)
            rows.append({
                "Id": ids[i], "PreId": pre, "NextId": nxt, "WorldId": w,
                "FirstChildId": producers_of_line(w, i)[0],
                "UnlockCost": mantissa, "UnlockCostUnit": power,
                "AvailableId": 1 if i == 0 else LINE_AVAILABLE[w],
                "PrefabPath": prefab("Line", two(ids[i])),
                "ProductionBaseTime": 1.0,
                "CameraPos": [float(v) for v in world.camera_position(i, len(ids))],
                "CameraSize": float(world.camera_size(i, len(ids))),
                "CameraOffsetMinRange": [float(v) for v in world.camera_drag(i, len(ids))],
                "UIUpgradeOffset": world.upgrade_offset(i, len(ids)),
                "ItemAniLengthMul": 1.0,
            })
    return rows


def tb_producer():
    rows = []
    for w in WORLDS:
        for i in range(len(eco.LINE_SIZES)):
            ids = producers_of_line(w, i)
            for pid, (pre, nxt) in zip(ids, chain_links(ids)):
                number = pid - eco.PRODUCERS_PER_WORLD * (w - 1)
                instrument = texts.INSTRUMENTS[pid - 1]
                rows.append({
                    "Id": pid, "PreId": pre, "NextId": nxt, "WorldId": w, "ProductionLineId": line_id(w, i),
                    "Floor": eco.floor_of(w, number),
                    "MaxLevel": eco.MAX_LEVEL[w],
                    "MaxReset": MAX_RESET,
                    "ItemIdList": [pid],
                    "RareItemIdList": [100 + pid],
                    "ResetStarList": RESET_STARS[w],
                    "SkinList": SKINS,
                    "AvailableId": 1 if number == 1 else PRODUCER_AVAILABLE[w],
                    "PrefabPath": prefab("Producer", two(pid)),
                    "SkeletonDataPath": skeleton("Producer", two(pid)),
                    "Title": L10N.add(f"生产者/名称_{pid}", f"{instrument[0]}猫", f"{instrument[1]} Cat"),
                    "Desc": L10N.add(f"生产者/描述_{pid}", f"演奏{instrument[0]}，制作{instrument[0]}音符。",
                                     f"Plays the {instrument[1].lower()} and makes "
                                     f"{instrument[1].lower()} notes."),
                    "StarPeopleCount": {str(k): v for k, v in sorted(eco.STAR_PEOPLE_COUNT.items())},
                    "PeopleIdList": producer_cats(w),
                    "ProductionAnimName": "Performance",
                    "ProductionActionCount": eco.ACTION_COUNT[w],
                    "MusicPrefabPath": music("Producer", two(pid)),
                    "MusicClipList": [clip("Producer", f"{two(pid)}_{k}") for k in range(1, PRODUCER_CATS + 1)],
                })
    return sorted(rows, key=lambda r: r["Id"])


def tb_producer_speed():
    top = max(eco.MAX_LEVEL.values())
    return [{"Id": level, "Speed": eco.speed(level)} for level in range(1, top + 1)]


def tb_producer_star():
    top = eco.max_star(max(eco.MAX_LEVEL.values()))
    return [{"Star": s, "StarInterval": eco.star_interval(s)} for s in range(0, top + 2)]


def tb_producer_reset():
    return [{"Id": k, "ResetCost": 50,
             "ResetIconPathMap": {"1": sprite("Reset", two(k))},
             "NextResetIconPathMap": {"1": sprite("Reset", two(k + 1))},
             "ResetIconPath": sprite("Reset", two(k)),
             "NextResetIconPath": sprite("Reset", two(k + 1))}
            for k in range(1, MAX_RESET + 2)]


def tb_producer_config():
    return {
        "ProducerStarInterval": eco.star_interval(0),
        "ProducerRareItemFeatureId": FEATURE["ProducerRareItem"],
        "ProducerItemStackMaxLayerCountBase": 3,
        "ProducerItemStackALayerMaxCountBase": 5,
        "ProducerChooseItemPriceIncreaseList": [0.1, 0.2, 0.3],
        "RareItemRandom": 0.05,
        "ReplaceItemAddValue": 0.2,
        "WaitReplaceTime": 10.0,
        "SpeedUpMulValue": 2.0,
        "ProductionSpeedUpDuration": 30.0,
        "ProgressMulValue": 1.0,
        "QueueCount": 5,
        "CoolDownDuration": 10000,
        "ItemSortLayer": 5,
        "ResetGemCount": 50,
        "StarGemReward": 2,
        "ItemSpeed": 1.0,
        "RareItemSpeedMul": 0.8,
        "FiveUpgradeAdTimerDuration": 300000,
        "CatAdTimerDuration": 60000,
        "RareItemPriceMul": 10,
        "CanAdUpgradeLevel": 5,
        "PopUpCatAdPerLevel": 10,
        "CatAdFeatureId": FEATURE["CatAd"],
        "ProduceExtraItemId": [3, 13, 23],
        "ProduceExtraItemLevel": [10, 20, 30],
        "ExtraRareItemSpawnDuration": 2,
    }


def tb_item():
    rows = []
    for pid in range(1, eco.PRODUCERS_PER_WORLD * eco.WORLD_COUNT + 1):
        cn, en = texts.INSTRUMENTS[pid - 1]
        rows.append(item_row(pid, "Note", f"{cn}音符", f"{en} Note",
                             f"{cn}猫演奏出的音符，传送带送到终点就能卖钱。",
                             f"A note played by the {en.lower()} cat; it sells at the end of the belt."))
    for pid in range(1, eco.PRODUCERS_PER_WORLD * eco.WORLD_COUNT + 1):
        cn, en = texts.INSTRUMENTS[pid - 1]
        rows.append(item_row(100 + pid, "RareNote", f"闪光{cn}音符", f"Shiny {en} Note",
                             "稀有的闪光音符，点击它可以获得大笔收入。",
                             "A rare shiny note: tap it for a big payout."))
    rows.append(item_row(AD_TICKET_ID, "AdTicket", "广告票", "Ad Ticket",
                         "使用一张广告票可以跳过一次广告并直接获得奖励。",
                         "Use a ticket to skip an ad and take its reward at once."))
    rows.append(item_row(ALARM_SMALL_ID, "AlarmClock", "小闹钟", "Small Alarm Clock",
                         "立即获得10分钟的收入。", "Collect 10 minutes of income at once."))
    rows.append(item_row(ALARM_LARGE_ID, "AlarmClockLarge", "大闹钟", "Large Alarm Clock",
                         "立即获得1小时的收入。", "Collect 1 hour of income at once."))
    return rows


def item_row(ident, kind, name_cn, name_en, desc_cn, desc_en):
    return {
        "Id": ident,
        "PrefabPath": prefab("Item", f"{kind}{ident:03d}"),
        "SpritePath": sprite("Item", f"{kind}{ident:03d}"),
        "MaskSpritePath": sprite("ItemMask", f"{kind}{ident:03d}"),
        "ItemName": L10N.add(f"物品/名称_{ident}", name_cn, name_en),
        "ItemDesc": L10N.add(f"物品/描述_{ident}", desc_cn, desc_en),
        "DialogueIdList": [],
    }


def tb_people():
    rows = []
    for w in WORLDS:
        rows += [{"Id": p, "PrefabPath": prefab("People", f"Cat{two(p)}"), "SkinList": SKINS} for p in producer_cats(w)]
    rows += [{"Id": conductor_cat(w), "PrefabPath": prefab("People", f"Cat{two(conductor_cat(w))}"),
              "SkinList": SKINS} for w in WORLDS]
    rows += [{"Id": p, "PrefabPath": prefab("People", f"Cat{two(p)}"), "SkinList": SKINS} for p in AUDIENCE_CATS]
    return rows


def tb_people_config():
    return {"ItemStackCount": 3, "FrontSkeletonDataAsset": skeleton("People", "Front"),
            "BackSkeletonDataAsset": skeleton("People", "Back"), "Leave": "Leave", "Walk": "Walk", "Idle": "Idle",
            "Appear": "Appear", "Listen": "Listen", "Performance": "Performance", "PeopleSortingOrder": 10}


def tb_conductor():
    return [{
        "Id": w, "PreId": w - 1 if w > 1 else 0, "NextId": w + 1 if w < eco.WORLD_COUNT else 0, "WorldId": w,
        "MaxLevel": 20,
        "PrefabPath": prefab("Conductor", str(w)),
        "SkeletonDataPath": skeleton("Conductor", str(w)),
        "Title": L10N.add(f"指挥/名称_{w}", texts.CONDUCTORS[w - 1][0], texts.CONDUCTORS[w - 1][1]),
        "Desc": L10N.add(f"指挥/描述_{w}", "指挥让这个世界所有音符更值钱。",
                         "The conductor makes every note of this world worth more."),
        "PeopleId": conductor_cat(w),
        "SkinList": ["01", "02", "03"],
        "MusicPrefabPath": music("Conductor", str(w)),
        "MusicClipList": [clip("Conductor", str(w))],
    } for w in WORLDS]


def tb_special_production_line():
    return [{"Id": w, "WorldId": w, "OfferDataId": 300 + w,
             "RewardSet": reward_set(sprite("Store", f"SpecialLine{w}"),
                                     L10N.add(f"商店/特殊生产线_{w}", "高级指挥：指挥加成永久提升。",
                                              "Senior conductor: a lasting boost to the conductor."),
                                     [reward("Gem", 100)])} for w in WORLDS]


def tb_sit():
    rows = []
    for w in WORLDS:
        ids = [seat_id(w, k) for k in range(1, SEATS_PER_WORLD + 1)]
        for k, (sid, (pre, nxt)) in enumerate(zip(ids, chain_links(ids)), start=1):
            if k == 1:
                cost_type, mantissa, power = "None", 0, 0
            elif k <= 4:
                cost_type = "Money"
                mantissa, power = eco.two_digits(eco.unlock_cost(w, eco.floor_of(w, 2 * k - 1)))
            else:
                cost_type, mantissa, power = "Gem", 2 + 3 * (k - 5), 1
            rows.append({
                "Id": sid, "PreId": pre, "NextId": nxt, "WorldId": w, "FirstChildId": 0,
                "IsNormal": True, "CostType": cost_type,
                "UnlockCost": mantissa, "UnlockCostUnit": power,
                # A template per place in the row, so that the seats stand side by side.
                "SitPrefabPath": prefab("Sit", "Vip" if k == SEATS_PER_WORLD else f"Normal_{k}"),
                "PeopleIdList": AUDIENCE_CATS,
            })
    return rows


def tb_sit_config():
    return {"FeatureId": FEATURE["Sit"], "AudienceSpeed": 3.0}


def tb_world():
    rows = []
    for w, (pre, nxt) in zip(WORLDS, chain_links(list(WORLDS))):
        mantissa, power = eco.WORLD_COST[w]
        rows.append({
            "Id": w, "PreId": pre, "NextId": nxt, "UnlockCost": mantissa, "UnlockCostUnit": power,
            "PrefabPath": prefab("World", str(w)),
            "ProductionLineId": line_id(w, 0),
            "ConductorId": w,
            "SitId": seat_id(w, 1),
            "ResearchId": w,
            "LiveLikeId": chain_id(w, 1),
            "LiveGiftId": 1,
            "AchievementId": chain_id(w, 1),
            "FirstRewardEnvironmentId": chain_id(w, 1),
            "FirstSelectId": 1,
            "FirstSpecialAdId": chain_id(w, 1),
            "NextProgress": 100,
            "ProgressRewardIdList": [chain_id(w, k) for k in range(1, 4)],
            "RandomPosition": [[-4.0, -2.0, 0.0], [0.0, -3.0, 0.0], [4.0, -2.0, 0.0]],
            "ESIcon": sprite("World", str(w)),
            "UIBigImage": sprite("WorldBig", str(w)),
            "UITitle": L10N.add(f"世界/名称_{w}", texts.WORLDS[w - 1][0], texts.WORLDS[w - 1][1]),
            "UIDesc": L10N.add(f"世界/描述_{w}", texts.WORLDS[w - 1][2], texts.WORLDS[w - 1][3]),
            "UnlockUIIndex": w - 1,
        })
    return rows


def tb_world_progress_reward():
    return [{"Id": chain_id(w, k), "Progress": p, "Reward": reward("Gem", 10 * k)}
            for w in WORLDS for k, p in enumerate([30, 60, 100], start=1)]


def tb_world_config():
    return {
        "WorldBaseMul": eco.WORLD_BASE_MUL, "WorldIdMul": eco.WORLD_ID_MUL, "WorldResetMul": eco.WORLD_RESET_MUL,
        "WorldResetBaseMul": 1, "WorldResetIdMul": 5, "WorldResetTimesMul": 4,
        "WorldProgressFeatureId": FEATURE["WorldProgress"],
        "SecondWorldUnlockFeatureId": FEATURE["SecondWorldUnlock"],
        "ThirdWorldUnlockFeatureId": FEATURE["ThirdWorldUnlock"],
        "ProducerPeopleCount": PRODUCER_CATS,
        "CustomerCountPercentage": 0.5,
        "PedestrianMaxCount": 5,
        "PedestrianPositionOffset": [0.0, 0.5, 0.0],
        "IllustratedGemReward": 5,
        "MaxRareItem": 5,
        "GetStarsFeatureId": FEATURE["GetStars"],
        "GetStarsRewardCount": eco.GET_STARS_REWARD,
        "AudienceInterval": 5000,
        "GetStarsReapearDuration": 300000,
    }


# ---- research, achievements, backpack, offline ------------------------------------------------

# The research page of every world, cheapest first: (type, condition line index or None, size).
RESEARCH = [
    ("ThePriceOfAllTheItems", None, 0.1),
    ("UnlockLive", None, 0.0),
    ("ProductionLinePrice", 0, 0.2),
    ("SpecialConductor", None, 0.0),
    ("TheProductionSpeedOfAllItems", None, 0.1),
    ("TheProbabilityOfAnItemFlashing", None, 0.02),
    ("ProductionLineSpeed", 1, 0.2),
    ("AddTicketValue", None, 0.5),
    ("AudiencesListensMoreTimes", None, 1.0),
    ("AddAudiencesSpeed", None, 0.2),
    ("ProductionLinePrice", 2, 0.3),
    ("ProductionLineSpeed", 3, 0.3),
]


def research_cost(world_id, k):
    """Money price before the world multiplier: a little more than the producer of the same rank."""
    number = min(k, eco.PRODUCERS_PER_WORLD)
    extra = 2 ** max(0, k - eco.PRODUCERS_PER_WORLD)
    value = 1.5 * extra * eco.unlock_cost(world_id, eco.floor_of(world_id, number)) / eco.world_mul(world_id)
    mantissa, power = eco.two_digits(value)
    return float(mantissa * 10 ** power)


def tb_research():
    return [{"Id": w, "Page1Id": w, "Page2Id": 0} for w in WORLDS]


def tb_research_page():
    return [{"Id": w, "Type": "One", "ItemStartId": chain_id(w, 1), "ItemEndId": chain_id(w, len(RESEARCH))}
            for w in WORLDS]


def tb_research_item():
    rows = []
    for w in WORLDS:
        for k, (kind, line_index, size) in enumerate(RESEARCH, start=1):
            ident = chain_id(w, k)
            condition = line_id(w, line_index) if line_index is not None else 0
            title, desc = texts.research_text(kind, size, line_index)
            rows.append({
                "Id": ident,
                "Title": L10N.add(f"研究/标题_{ident}", *title),
                "Desc": L10N.add(f"研究/描述_{ident}", *desc),
                "Type": kind, "CostType": "Money", "Cost": research_cost(w, k),
                "CostGem": 5 * k, "Condition": condition, "AddValue": size,
                "IconPath": sprite("Research", kind),
            })
    return rows


def tb_research_config():
    return {"ResearchFeatureId": FEATURE["Research"], "ResearchAddOptionFeatureId": FEATURE["ResearchAddOption"]}


# A world's achievements: money milestones spread over its economy, each twenty times the one before, the
# last at half of what the world's last purchase costs (the next world, or the last world's last producer),
# so that the player reaches them all before moving on. The achievement window lists a world's four lowest
# targets, claimed ones kept in place, so a world has no more than four (content-check holds it to that).
ACHIEVEMENT_SHARES = [1 / 8000, 1 / 400, 1 / 20, 1 / 2]


def last_purchase(world_id):
    if world_id < eco.WORLD_COUNT:
        mantissa, power = eco.WORLD_COST[world_id + 1]
        return mantissa * 10 ** power
    return eco.unlock_cost(world_id, eco.floor_of(world_id, eco.PRODUCERS_PER_WORLD))


def tb_achievement():
    rows = []
    for w in WORLDS:
        ids = [chain_id(w, k) for k in range(1, len(ACHIEVEMENT_SHARES) + 1)]
        for k, (ident, (pre, nxt)) in enumerate(zip(ids, chain_links(ids))):
            mantissa, power = eco.two_digits(last_purchase(w) * ACHIEVEMENT_SHARES[k])
            amount = texts.short_number(mantissa * 10 ** power)
            cn, en = texts.ACHIEVEMENTS[k]
            rows.append({
                "Id": ident, "PreId": pre, "NextId": nxt, "Type": "ThePriceOfAllTheItems",
                "Title": L10N.add(f"成就/标题_{ident}", cn, en),
                "Desc": L10N.add(f"成就/描述_{ident}", f"在{texts.WORLDS[w - 1][0]}累计收取{amount}金钱",
                                 f"Collect {amount} money in the {texts.WORLDS[w - 1][1]}"),
                "AchievementPoint": mantissa, "AchievementPointUnit": power, "Condition": 0,
                "RewardValue": round(0.05 * (k + 1), 2),
            })
    return rows


def tb_achievement_config():
    return {"AchievementFeatureId": FEATURE["Achievement"]}


def tb_backpack():
    return [
        {"Id": AD_TICKET_ID, "Type": "AdTicket", "ValueType": "Gem", "RewardValue": 0, "CanUse": True},
        {"Id": ALARM_SMALL_ID, "Type": "AlarmClock", "ValueType": "Money", "RewardValue": 600, "CanUse": True},
        {"Id": ALARM_LARGE_ID, "Type": "AlarmClock", "ValueType": "Money", "RewardValue": 3600, "CanUse": True},
    ]


def tb_backpack_config():
    return {"BackpackFeatureId": FEATURE["Backpack"]}


def tb_offline_revenue_config():
    return {"OfflineRevenueCalDuration": 60, "OfflineRevenueMaxDuration": 8 * 3600,
            "OfflineRevenueMul": 30, "OfflineRevenueAdMul": 2}


def tb_rate_config():
    return {"RateFeatureId": FEATURE["Rate"]}


def tb_random_gift():
    return [{"Id": 1, "Price": 30, "MaxTimes": 5,
             "RewardSet": reward_set(sprite("Store", "RandomGift"),
                                     L10N.add("商店/随机礼物", "随机送出10份直播礼物。", "Ten of a random live gift."),
                                     [reward("Gift", 10)])}]


# ---- live stream --------------------------------------------------------------------------------

def tb_live_config():
    return {
        "LivePeopleMul": 1.2, "LiveTimeMul": 60, "LivePerSecondGetPeople": 5,
        "LiveLikeUnlock": 50, "LiveGiftUnlock": 200, "AverageLiveLikeSecond": 10,
        "LiveGiftSenderList": [s["Id"] for s in tb_gift_sender()],
        "LiveGiftMul": 0.05, "LiveGiftMinInterval": 3000,
        "ExtraGiftRewardLastLevelCount": 5, "ExtraGiftRewardCurrentLevelCount": 5, "ExtraGiftRewardGemCount": 10,
        "RareGiftPossibility": 0.05, "ESGiftItemDuration": 8.0,
        "LiveGiftMaxCount": 4, "PerLiveGiftMaxCount": 5,
        "NumberOneTimerDuration": 60000, "NumberOneExtendDuration": 30000,
        "NumberOneSendGiftInterval": 2000, "NumberOneSendGiftCount": 1, "NumberOneCoolDownDuration": 300000,
        "HighGiftGemReward": 10, "BaseAudienceCountLimit": 1000,
    }


# Like levels of every world: (likes needed, likes per minute added, gems when claimed).
LIKE_LEVELS = [(10, 6, 5), (50, 12, 10), (200, 24, 15), (600, 36, 20), (1500, 60, 30), (4000, 90, 50)]


def tb_live_like():
    rows = []
    for w in WORLDS:
        ids = [chain_id(w, k) for k in range(1, len(LIKE_LEVELS) + 1)]
        for ident, (pre, nxt), (need, add, gems) in zip(ids, chain_links(ids), LIKE_LEVELS):
            rows.append({"Id": ident, "PreId": pre, "NextId": nxt, "RewardType": "Gem", "RewardValue": gems,
                         "AddLikeValue": add, "NeedLikeUnlock": need})
    return rows


def tb_gift_sender():
    return [{"Id": i, "SenderName": name, "SenderIconPath": sprite("Avatar", two(i))}
            for i, name in enumerate(texts.SENDERS, start=1)]


# The gift chain every world shares: (type, name, description, producer number and level or None,
# base price, star colour, star level, gem price, weight). Gifts 9 and 10 come from store offers.
GIFTS = [
    ("Normal", "Fish Snack", "A crunchy treat for the band.", (1, 1), 100, "Yellow", 1, 0, 40),
    ("Normal", "Ball of Yarn", "Something to play with between songs.", (2, 5), 250, "Yellow", 1, 0, 30),
    ("Normal", "Catnip Bouquet", "The sweetest smell on stage.", (4, 5), 600, "Yellow", 2, 0, 25),
    ("Normal", "Music Box", "It plays your band's first hit.", (6, 5), 1500, "Yellow", 2, 0, 20),
    ("Normal", "Golden Bell", "Ring it for an encore.", (8, 5), 4000, "Yellow", 3, 0, 15),
    ("Normal", "Silver Microphone", "For the lead singer.", (10, 5), 10000, "Yellow", 3, 0, 10),
    ("HighLevel", "Crystal Guitar", "A guitar that sparkles in the lights.", None, 50000, "Red", 4, 50, 10),
    ("HighLevel", "Diamond Piano", "The grandest gift of the stream.", None, 200000, "Red", 5, 150, 5),
    ("Precious", "Star Trophy", "For the band of the year.", None, 250000, "Red", 5, 0, 0),
    ("Special", "Rainbow Stage", "A stage of light for the whole band.", None, 300000, "Red", 5, 0, 0),
]
GIFT_MAX_LEVEL = 10
GIFT_LEVEL_EXP = [5, 10, 20, 35, 55, 80, 110, 150, 200, 260]
GIFT_FROM_PACKAGE = 9
GIFT_FROM_PROP_SHOP = 10
GIFT_FROM_NEWBIE_PACK = 7


def tb_live_gift():
    ids = list(range(1, len(GIFTS) + 1))
    rows = []
    for ident, (pre, nxt), g in zip(ids, chain_links(ids), GIFTS):
        kind, name, desc, unlock, price, colour, stars, gems, weight = g
        rows.append({
            "Id": ident, "PreId": pre, "NextId": nxt,
            "FeatureList": list(unlock) if unlock else [],
            "MaxLevel": GIFT_MAX_LEVEL, "BasePrice": price, "StarType": colour, "StarLevel": stars,
            "CurrencyType": "Money", "CostGem": gems, "Type": kind, "AutoUnlock": ident == 1,
            "Name": name, "Desc": desc, "SpritePath": sprite("Gift", two(ident)), "GiftPossibility": weight,
        })
    return rows


def tb_live_gift_level_exp():
    return [{"Id": level, "Exp": float(exp)} for level, exp in enumerate(GIFT_LEVEL_EXP, start=1)]


def tb_emoji():
    return [{"Id": i, "Emoji": prefab("Emoji", name), "FlyEmoji": prefab("FlyEmoji", name)}
            for i, name in enumerate(["Heart", "Star", "Note", "Paw"], start=1)]


def tb_rank():
    ids = list(range(1, 6))
    return [{"Id": i, "PreId": pre, "NextId": nxt} for i, (pre, nxt) in zip(ids, chain_links(ids))]


def tb_rank_config():
    return {"FeatureId": FEATURE["Rank"], "LikeMul": 1.0, "ProducerMul": 100.0, "GiftMul": 10.0,
            "AudienceMul": 1.0, "CatMul": 50.0, "SitMul": 20.0, "ResetMul": 500.0}


# ---- ad offers --------------------------------------------------------------------------------

def tb_gem_ad():
    return [{"Id": 1, "MaxTimes": 5,
             "RewardSet": reward_set(sprite("Store", "GemAd"),
                                     L10N.add("商店/广告宝石", "看广告领宝石。", "Gems for watching an ad."),
                                     [reward("Gem", 10)])}]


def tb_musical_coin_ad():
    return [{"Id": 1, "MaxTimes": 5,
             "RewardSet": reward_set(sprite("Store", "MusicalCoinAd"),
                                     L10N.add("商店/广告乐器币", "看广告领乐器币。", "Musical coins for watching an ad."),
                                     [reward("MusicalCoin", 20)])}]


SPECIAL_ADS = [("SuperAdvertise", 2.0), ("EasyLike", 3.0), ("HotLive", 2.0), ("SeniorConductor", 0.5)]


def tb_special_ad():
    rows = []
    for w in WORLDS:
        ids = [chain_id(w, k) for k in range(1, len(SPECIAL_ADS) + 1)]
        for ident, (pre, nxt), (kind, value) in zip(ids, chain_links(ids), SPECIAL_ADS):
            title, desc, extend = texts.SPECIAL_AD[kind]
            rows.append({
                "Id": ident, "PreId": pre, "NextId": nxt, "Type": kind,
                "FeatureId": FEATURE["SpecialAd"],
                "CoolDownDuration": 600, "RewardDuration": 300, "ExtendDuration": 120, "RewardValue": value,
                "GemCost": 20,
                "Title": L10N.add(f"特殊广告/标题_{kind}", *title),
                "Desc": L10N.add(f"特殊广告/描述_{kind}", *desc),
                "UIExtendDesc": L10N.add(f"特殊广告/续时描述_{kind}", *extend),
                "SpritePath": sprite("SpecialAd", kind),
            })
    return rows


def tb_side_bar_ad():
    return [{"Id": 1, "Type": "DoubleIncome", "FeatureId": FEATURE["SideBarAdDoubleIncome"],
             "CoolDownDuration": 300, "RewardDuration": 240, "RewardValue": 2.0, "GemCost": 10,
             "UIInfoSwitcherIndex": 0},
            {"Id": 2, "Type": "DoubleSpeed", "FeatureId": FEATURE["SideBarAdDoubleSpeed"],
             "CoolDownDuration": 300, "RewardDuration": 240, "RewardValue": 2.0, "GemCost": 10,
             "UIInfoSwitcherIndex": 1}]


def tb_side_bar_selective_feature():
    rows = []
    kinds = [("DoubleIncome", FEATURE["SelectiveDoubleIncome"], 2.0),
             ("ReduceTimes", FEATURE["SelectiveReduceTimes"], 0.5)]
    ids = [1, 2]
    for ident, (pre, nxt), (kind, feature, value) in zip(ids, chain_links(ids), kinds):
        title, desc, extend = texts.SELECTIVE[kind]
        rows.append({
            "Id": ident, "PreId": pre, "NextId": nxt, "Type": kind, "FeatureId": feature,
            "CoolDownDuration": 600, "RewardDuration": 300, "ExtendDuration": 120, "RewardValue": value,
            "GemCost": 20, "UIInfoSwitcherIndex": ident - 1,
            "UITitle": L10N.add(f"侧边选择/标题_{kind}", *title),
            "UIDesc": L10N.add(f"侧边选择/描述_{kind}", *desc),
            "UIExtendDesc": L10N.add(f"侧边选择/续时描述_{kind}", *extend),
            "SpritePath": sprite("Selective", kind),
            "PrefabPath": prefab("Selective", kind),
        })
    return rows


INFORMATION = [("ApplauseAndCheers", 60), ("AdvancedProgram", 120), ("SpecialGuest", 180),
               ("MasterConductor", 300)]


def information_row(ident, world_id, kind, seconds):
    title, desc = texts.INFORMATION[kind]
    return {"Id": ident, "WorldId": world_id, "Type": kind, "AdType": "Reward", "Value": seconds,
            "RewardValue": 3,
            "Title": L10N.add(f"讯息/标题_{kind}", *title),
            "Desc": L10N.add(f"讯息/描述_{kind}", *desc),
            "EsPrefabPath": prefab("SideBarInformation", kind),
            "SpritePath": sprite("Information", kind)}


def tb_side_bar_information():
    rows = [information_row(1, 0, "Common", 90)]
    for w in WORLDS:
        rows += [information_row(chain_id(w, k), w, kind, seconds)
                 for k, (kind, seconds) in enumerate(INFORMATION, start=1)]
    return rows


def tb_side_bar_information_config():
    return {"SideBarInformationFeatureId": FEATURE["SideBarInformation"], "SideBarInformationMaxCount": 2,
            "SideBarInformationInterval": 90, "CommonSideBarInformationInterval": 180}


# ---- store --------------------------------------------------------------------------------------

def store_set(name, cn, en, rewards):
    return reward_set(sprite("Store", name), L10N.add(f"商店/{name}", cn, en), rewards)


def offer_rows(rows, first_offer):
    return [{"Id": i, "OfferDataId": first_offer + i, "RewardSet": s} for i, s in enumerate(rows, start=1)]


def tb_store_config():
    return {
        "StoreFeatureId": FEATURE["Store"], "UIMainNoAdFeatureId": FEATURE["UIMainNoAd"],
        "UIMainAdGemFeatureId": FEATURE["UIMainAdGem"],
        "RemoveAllAdsPermanentlyId": 1, "RemoveInterstitialAdId": 2, "RemoveRewardAdId": 3,
        "RemoveAllAdsForDaysId": 4, "NewbiePackId": 1, "FirstPurchasePackageId": 2,
        "SpecialProductionLineMul": 0.5, "GiftPackageMaxTime": 1, "AdTicketMaxTime": 2,
        "FirstChargePackageDuration": 3 * 24 * 3600, "RandomGiftId": 1,
    }


def tb_gem_purchase():
    packs = [60, 300, 680, 1280, 3280, 6480]
    return offer_rows([store_set(f"GemPack{i}", f"{n}宝石", f"{n} gems", [reward("Gem", n)])
                       for i, n in enumerate(packs, start=1)], 100)


def tb_musical_coin_purchase():
    packs = [100, 500, 1200]
    return offer_rows([store_set(f"MusicalCoinPack{i}", f"{n}乐器币", f"{n} musical coins",
                                 [reward("MusicalCoin", n)]) for i, n in enumerate(packs, start=1)], 110)


def tb_musical_coin_shop():
    items = [(50, 3, store_set("PropAdTicket", "3张广告票", "3 ad tickets", [reward("AdTicket", 3, AD_TICKET_ID)])),
             (200, 1, store_set("PropGems", "50宝石", "50 gems", [reward("Gem", 50)])),
             (500, 1, store_set("PropRainbowStage", "解锁礼物：彩虹舞台", "Unlock the Rainbow Stage gift",
                                [reward("UnlockGift", 1, GIFT_FROM_PROP_SHOP)]))]
    return [{"Id": i, "Price": p, "MaxTimes": m, "RewardSet": s} for i, (p, m, s) in enumerate(items, start=1)]


def tb_alarm_clock_purchase():
    items = [(30, 5, store_set("AlarmSmall", "小闹钟", "Small alarm clock",
                               [reward("AlarmClock", 1, ALARM_SMALL_ID)])),
             (150, 3, store_set("AlarmLarge", "大闹钟", "Large alarm clock",
                                [reward("AlarmClock", 1, ALARM_LARGE_ID)])),
             (400, 1, store_set("AlarmBundle", "3个大闹钟", "3 large alarm clocks",
                                [reward("AlarmClock", 3, ALARM_LARGE_ID)]))]
    return [{"Id": i, "Price": p, "MaxTimes": m, "RewardSet": s} for i, (p, m, s) in enumerate(items, start=1)]


def tb_gift_package():
    return offer_rows([
        store_set("GiftPackage1", "小礼包", "Small bundle", [reward("Gem", 50), reward("AdTicket", 2, AD_TICKET_ID)]),
        store_set("GiftPackage2", "中礼包", "Medium bundle",
                  [reward("Gem", 120), reward("AlarmClock", 1, ALARM_SMALL_ID)]),
        store_set("GiftPackage3", "星光礼包", "Star bundle",
                  [reward("Gem", 200), reward("UnlockGift", 1, GIFT_FROM_PACKAGE)]),
    ], 120)


def tb_ad_ticket_package():
    return offer_rows([store_set(f"AdTicketPack{i}", f"{n}张广告票", f"{n} ad tickets",
                                 [reward("AdTicket", n, AD_TICKET_ID)])
                       for i, n in enumerate([5, 15, 40], start=1)], 130)


def tb_other_package():
    return offer_rows([
        store_set("NewbiePack", "新手礼包", "Starter pack",
                  [reward("Gem", 300), reward("AdTicket", 5, AD_TICKET_ID),
                   reward("UnlockGift", 1, GIFT_FROM_NEWBIE_PACK)]),
        # The store's card draws the first two rewards.
        store_set("FirstChargePack", "首充礼包", "First purchase pack",
                  [reward(kind, count) for kind, count in windows_store_items.FIRST_CHARGE_SHOWN] +
                  [reward("AlarmClock", 2, ALARM_LARGE_ID)]),
    ], 140)


def tb_remove_ad():
    return offer_rows([
        store_set("RemoveAllAds", "永久去除所有广告", "Remove all ads for good", [reward("Gem", 500)]),
        store_set("RemoveInterstitialAds", "去除插屏广告", "Remove interstitial ads", []),
        store_set("RemoveRewardAds", "免广告领取奖励", "Rewards without ads", [reward("Gem", 300)]),
        store_set("RemoveAdsForDays", "7天免广告", "No ads for 7 days", [reward("Gem", 100)]),
    ], 150)


def tb_profit_boost():
    return [{"Id": i, "Price": price,
             "RewardSet": store_set(f"ProfitBoost{i}", f"{minutes}分钟双倍收益", f"Double income for {minutes} min",
                                    [reward("Money", minutes * 60)])}
            for i, (price, minutes) in enumerate([(30, 30), (80, 120)], start=1)]


def tb_time_wrap():
    return [{"Id": i, "Price": price,
             "RewardSet": store_set(f"TimeWarp{i}", f"立即获得{hours}小时收入", f"{hours} h of income at once",
                                    [reward("Money", hours * 3600)])}
            for i, (price, hours) in enumerate([(20, 1), (100, 8)], start=1)]


# ---- battle pass -------------------------------------------------------------------------------

def bp_set(name, cn, en, rewards):
    return reward_set(sprite("BattlePass", name), L10N.add(f"通行证/{name}", cn, en), rewards)


def tb_battle_pass_config():
    return {"FeatureId": FEATURE["BattlePass"], "AutoMachineMaxLevel": 10, "AutoMachineBaseUpgradeCost": 20,
            "AutoMachineLevelAddCost": 5, "AutoLikeMachineBaseInterval": 10.0,
            "AutoLikeMachineLevelBaseReduce": 0.5, "AutoLikeMachineMinInterval": 5.0,
            "AutoLikeMachinePerLikeCount": 5}


# Rewards of the tiers, cycled: (normal, premium).
TIER_REWARDS = [
    (("Gem", 20, 0), ("MusicalCoin", 100, 0)),
    (("MusicalCoin", 50, 0), ("Gem", 50, 0)),
    (("AdTicket", 1, AD_TICKET_ID), ("AlarmClock", 1, ALARM_SMALL_ID)),
    (("Star", 1, 0), ("Star", 3, 0)),
    (("AudieceLimit", 100, 0), ("Gem", 100, 0)),
]
TIER_COUNT = eco.BATTLE_PASS_TIERS


def tb_battle_pass():
    ids = list(range(1, TIER_COUNT + 1))
    rows = []
    for ident, (pre, nxt) in zip(ids, chain_links(ids)):
        normal, premium = TIER_REWARDS[(ident - 1) % len(TIER_REWARDS)]
        rows.append({"Id": ident, "PreId": pre, "NextId": nxt, "Exp": 100 + 20 * (ident - 1), "MaxLevel": 2,
                     "RewardSet": bp_set(f"Tier{two(ident)}", f"第{ident}级奖励", f"Tier {ident} rewards",
                                         [reward(normal[0], normal[1], normal[2]),
                                          reward(premium[0], premium[1], premium[2])])})
    return rows


# Tasks, one per kind: the progress each level needs.
TASKS = [("CatGrowth", [10, 25, 50, 100, 200]), ("NumberOfMusicalCats", [2, 4, 8, 12, 20]),
         ("ClickBigNote", [5, 10, 20, 40, 80]), ("LikeCount", [100, 300, 1000, 3000, 10000]),
         ("GiftsReceived", [10, 30, 100, 300, 1000]), ("GainStars", [2, 5, 10, 20, 40])]


def tb_battle_pass_task():
    ids = list(range(1, len(TASKS) + 1))
    rows = []
    for ident, (pre, nxt), (kind, levels) in zip(ids, chain_links(ids), TASKS):
        title, desc = texts.TASKS[kind]
        rows.append({"Id": ident, "PreId": pre, "NextId": nxt,
                     "LevelStartId": 10 * ident + 1, "LevelEndId": 10 * ident + len(levels), "Type": kind,
                     "Title": L10N.add(f"通行证任务/标题_{kind}", *title),
                     "Desc": L10N.add(f"通行证任务/描述_{kind}", *desc),
                     "RewardIconPath": sprite("Reward", "PassPoints"), "MaxLevel": len(levels)})
    return rows


def tb_battle_pass_task_level():
    rows = []
    for ident, (kind, levels) in enumerate(TASKS, start=1):
        for level, exp in enumerate(levels, start=1):
            rows.append({"Id": 10 * ident + level, "Level": level, "Exp": exp,
                         "RewardSet": bp_set(f"Task{ident}Level{level}", "任务奖励", "Task reward",
                                             [reward("PassPoints", 20 * level), reward("MusicalCoin", 10 * level)])})
    return rows


def tb_battle_pass_currency():
    return [{"Id": 1, "OfferDataId": 201, "MaxTimes": 1,
             "RewardSet": bp_set("CurrencyGems", "100宝石", "100 gems", [reward("Gem", 100)])},
            {"Id": 2, "OfferDataId": 202, "MaxTimes": 2,
             "RewardSet": bp_set("CurrencyCoins", "300乐器币", "300 musical coins", [reward("MusicalCoin", 300)])},
            {"Id": 3, "OfferDataId": 203, "MaxTimes": 3,
             "RewardSet": bp_set("CurrencyBundle", "宝石和乐器币", "Gems and musical coins",
                                 [reward("Gem", 300), reward("MusicalCoin", 500)])}]


def tb_bp_point_purchase():
    return [{"Id": 1, "OfferDataId": 211, "MaxTimes": 3,
             "RewardSet": bp_set("PointPack", "200通行证积分", "200 pass points", [reward("PassPoints", 200)])}]


def tb_battle_pass_purchase():
    return [{"Id": 1, "OfferDataId": 221,
             "RewardSet": bp_set("Premium", "高级通行证", "Premium pass",
                                 [reward("MusicalCoin", 500), reward("Gem", 100), reward("AutoLikeMachine", 1)])}]


def tb_battle_pass_point_ad():
    return [{"Id": 1, "MaxTimes": 5,
             "RewardSet": bp_set("PointAd", "看广告领积分", "Pass points for an ad", [reward("PassPoints", 50)])}]


def tb_battle_pass_musical_coin_ad():
    return [{"Id": 1, "MaxTimes": 5,
             "RewardSet": bp_set("CoinAd", "看广告领乐器币", "Musical coins for an ad", [reward("MusicalCoin", 20)])}]


# ---- timed offers ------------------------------------------------------------------------------

FLYING = [("FreeMoney", "FlyingFreeMoney", 60.0, 120.0), ("SpeedUp", "FlyingSpeedUp", 60.0, 1.0),
          ("AutomaticCollectionNote", "FlyingAutoCollectNote", 90.0, 0.0),
          ("AutomaticCollection", "FlyingAutoCollection", 90.0, 0.0)]


def tb_flying_object():
    rows = []
    for ident, (kind, feature, duration, value) in enumerate(FLYING, start=1):
        desc, extend = texts.FLYING[kind]
        rows.append({"Id": ident, "PreId": 0, "NextId": 0, "FeatureId": FEATURE[feature], "Type": kind,
                     "RewardDuration": duration, "ExtendDuration": 60.0, "RewardValue": value,
                     "PrefabPath": prefab("FlyingObject", kind), "SpritePath": sprite("FlyingObject", kind),
                     "UIDesc": L10N.add(f"飞行物/描述_{kind}", *desc),
                     "UIExtendDesc": L10N.add(f"飞行物/续时描述_{kind}", *extend),
                     "UIInfoSwitcherIndex": ident - 1})
    return rows


def tb_flying_object_config():
    return {"FlyingObjectFeatureId": FEATURE["FlyingFreeMoney"], "FlyingObjectSpawnDuration": 60000,
            "FlyingObjectSpeedMul": 1.0, "FreeMoneyFirstTimeMul": 30}


SCENE_REWARDS = [("Money", 60, 3), ("Gem", 5, 2), ("Money", 120, 3)]


def tb_reward_in_environment():
    rows = []
    for w in WORLDS:
        ids = [chain_id(w, k) for k in range(1, len(SCENE_REWARDS) + 1)]
        for ident, (pre, nxt), (kind, value, mul) in zip(ids, chain_links(ids), SCENE_REWARDS):
            title, desc = texts.SCENE_REWARD[kind]
            rows.append({"Id": ident, "PreId": pre, "NextId": nxt, "Type": kind, "AdType": "Reward",
                         "Value": value, "RewardValue": mul,
                         "Title": L10N.add(f"环境奖励/标题_{kind}", *title),
                         "Desc": L10N.add(f"环境奖励/描述_{kind}", *desc),
                         "PrefabPath": prefab("RewardInEnvironment", ident),
                         "SpritePath": sprite("RewardInEnvironment", kind)})
    return rows


def tb_reward_in_environment_config():
    return {"RewardInEnvironmentFeatureId": FEATURE["RewardInEnvironment"], "RewardInEnvironmentInterval": 120}


def tb_turntable_config():
    return {"LuckyTurntableId": 1, "RedoubleTurntableId": 2, "DailyMaxTimes": 5, "DailyFreeTimes": 1,
            "FeatureId": FEATURE["Turntable"], "FlickerIntervalTime": 0.25, "FlickerCount": 3, "ExtraTurnCount": 5,
            "RotationMinTime": 3.0, "RotationMaxTime": 5.0}


def sector(kind, count, weight, ident):
    return {"Reward": {"Id": ident, "Type": kind, "SpritePath": sprite("Turntable", f"{kind}{two(ident)}"),
                       "Count": count, "Param": 0},
            "Weight": weight}


def tb_turntable_reward():
    lucky = [("Money", 60.0, 30), ("Diamond", 5.0, 25), ("Money", 300.0, 20), ("Diamond", 20.0, 12),
             ("Money", 1800.0, 8), ("Diamond", 100.0, 5)]
    redouble = [("Redouble", 2.0, 1), ("None", 0.0, 1)]
    return [{"Id": 1, "Rewards": [sector(k, c, wt, i) for i, (k, c, wt) in enumerate(lucky, start=1)]},
            {"Id": 2, "Rewards": [sector(k, c, wt, i) for i, (k, c, wt) in enumerate(redouble, start=1)]}]


def tb_piggy_bank_config():
    return {"PiggyBankFeatureId": FEATURE["PiggyBank"], "PiggyBankMaxCount": 10, "PiggyBankInterval": 60,
            "Value": 30, "RewardValue": 3,
            "Desc": L10N.add("金猪/描述", "金猪会慢慢存下你的收入。", "The piggy bank saves up part of your income."),
            "Path": prefab("PiggyBank", "Main"), "SpritePath": sprite("PiggyBank", "Main")}


# ---- ads and analytics ----------------------------------------------------------------------------

def tb_ad_config():
    return {"AdInterstitialFeatureId": FEATURE["AdInterstitial"], "AdInterstitialLoopSpawnDuration": 180000,
            "AdInterstitialLoopIdleSpeedUpDuration": 30000, "AdInterstitialUITipDuration": 3500,
            "SpeedUpMulValue": 3, "HaveARestDuration": 5000, "HaveARestRewardValue": eco.REST_REWARD_GEMS, "NoThanksCount": 3,
            "SpecialAdSpawnDuration": 120000, "SpecialAdMaxCount": 2, "GemAdSpawnDuration": 300,
            "RemoveAdCanWatchCount": 5, "AdTicketItemId": AD_TICKET_ID}


AD_PLACEMENTS = [
    "DoubleSpeedReward", "DoubleIncomeReward", "GetGemReward", "ResearchUpgradeReward", "OfflineRevenueReward",
    "ProducerResetReward", "GemTradeAdItemReward", "ESGemTradeAdItemReward", "ProductionLineAvailableAdSkipReward",
    "ProducerReChooseItemReward", "ProducerAvailableAdSkipReward", "InformationAdReward",
    "FlyingObjectFreeMoneyAdReward", "FlyingObjectSpeedUpAdReward", "FlyingObjectAutomaticCollectionAdReward",
    "FlyingObjectCollectionNoteAdReward", "ProducerUpgradeFiveLevelAdReward", "ReduceTimesAdReward",
    "ProducerManuelAvailableAdSkipReward", "SideBarSelectiveDoubleIncomeAdReward",
    "SideBarSelectiveReduceTimeAdReward", "RareItemReplace", "SidebarAdDoubleSpeedReward",
    "SidebarAdDoubleIncomeReward", "SidebarAdGemReward", "SitAdUnlock", "SpecialAdSuperAdvertise",
    "SpecialAdEasyLike", "SpecialAdHotLive", "SpecialAdSeniorConductor", "ConductorUpgradeReward",
    "TurntableAdReward", "LiveNumberOneAdReward", "LiveGiftUnlockAdReward", "HighGiftGemAdReward",
    "NewGiftAdReward", "CatAdReward", "GetStarAdReward", "PiggyBankAdReward", "SpecialAdSuperAdvertiseExtend",
    "SpecialAdEasyLikeExtend", "SpecialAdHotLiveExtend", "SpecialAdSeniorConductorExtend",
    "SideBarSelectiveDoubleIncomeAdRewardExtend", "SideBarSelectiveReduceTimeAdRewardExtend",
    "FlyingObjectFreeMoneyAdRewardExtend", "FlyingObjectSpeedUpAdRewardExtend",
    "FlyingObjectAutomaticCollectionAdRewardExtend", "FlyingObjectCollectionNoteAdRewardExtend",
    "LiveNumberOneAdRewardExtend", "RewardInEnvironmentMoneyAdReward", "RewardInEnvironmentGemAdReward",
    "MusicalCoinTradeAdItemReward", "ESBattlePassPointAdItem", "ESBattlePassMusicalCoinAdItem",
]

DESIGN_EVENTS = [
    "UseProp", "WorldReset", "StageComplete", "ProducerLevelUp", "ProducerReset", "ProducerUnlock",
    "ProducerAvailable", "ProducerManuelAvailable", "ProductionLineUnlock", "ProductionLineAvailable",
    "SideBarInformationAd", "FlyingObjectAd", "SideBarAd", "TwoLevelUpgradeAd", "ResearchAd", "PiggyBankAd",
    "FlyingObjectExtendAd", "SideBarSelectiveAd", "SideBarSelectiveExtendAd", "SpecialAd", "SpecialExtendAd",
    "NumberOneAd", "NumberOneExtendAd", "TurntableAd", "CatAddAd", "FiveLevelUpgradeAd", "RewardInEnvironmentAd",
]


def snake(name):
    """Placement and event names as the ad and analytics services receive them: lower snake case."""
    out = []
    for i, ch in enumerate(name):
        if ch.isupper() and i > 0 and (not name[i - 1].isupper() or (i + 1 < len(name) and name[i + 1].islower())):
            out.append("_")
        out.append(ch.lower())
    return "".join(out)


def tb_ad_event_config():
    return {name: snake(name) for name in AD_PLACEMENTS}


def tb_design_event_config():
    return {name: snake(name) for name in DESIGN_EVENTS}


# ---- common ---------------------------------------------------------------------------------------

def tb_common_config():
    c = eco.COMMON
    return {
        "FirstWorldId": 1, "OriginMoney": c["OriginMoney"],
        "BaseUnlockCost": c["BaseUnlockCost"], "BaseUnlockCostMul": c["BaseUnlockCostMul"],
        "FloorBalanceMul": c["FloorBalanceMul"], "BaseUpgradeCost": c["BaseUpgradeCost"],
        "BaseUpgradeCostMul": c["BaseUpgradeCostMul"], "BaseIncome": c["BaseIncome"],
        "LevelIncomeMul": c["LevelIncomeMul"], "BaseIncomeMul": c["BaseIncomeMul"], "FixIncome": c["FixIncome"],
        "UnitResetBottomNumber": c["UnitResetBottomNumber"],
        "GameShortenedName": "MusicStudio", "BGM": clip("Bgm", "Main"),
        "SaleBtnStateOne": 5, "SaleBtnStateTwo": 10, "SaleBtnStateThree": 20,
        "MoveSpeed": 1.0, "SpeedVolatility": 0.1, "ProductionOffset": 0.5,
        "FlyingObjectWaitTime": 3.0, "FlyingObjectMoveDuration": 4.0, "FlyingObjectTotalTime": 15.0,
        "GenerateLowerLimit": 1.0, "GenerateUpperLimit": 3.0, "TransportConveyorBaseSpeed": 1.0,
        "CustomerCount": 5, "CustomerSpeed": 2, "CustomerSpawnDuration": 5.0, "CustomerQueueInterval": 1.0,
        "CustomerWantItemCountRange": [1, 3],
        "RareItemHammerCountMul": 2, "RareItemHammerSpeedMul": 2, "HighNoteSpeed": 1.5, "SpecialNoteSpeed": 2.0,
        "AudienceBaseIncome": 20.0, "AudienceDiamond": 1, "AudienceGemPossibility": 0.05,
        "AudienceListenBaseTime": 8.0, "AudienceListenFloatMul": 0.25, "RareGiftPossibility": 0.1,
        "AudienceMoveSpeed": 2.0,
        "ConductorBaseMul": 0.05, "ConductorBaseCost": 10, "ConductorFixedUpCost": 5, "ConductorLevelUpMul": 0.1,
        "CameraLerpMul": 0.1,
        "ComboList": [10, 30, 50, 100, 150, 200], "ComboInterval": 1.5, "ComboArea": [0.2, 0.8],
        "FeatureFirstFreeTime": 30, "PopupSpecialAdMaxInterval": 15,
        "DiamondBankMaxCount": 10, "DiamondBankAddGem": 5, "DiamondBankInterval": 300,
        "AdInterstitialShowUICount": 3, "AdTicketGemValue": 10,
    }


# ---- tables the game loads and does not read ------------------------------------------------------

def tb_unit_config():
    return {"PlayerUnitId": 1}


def tb_unit():
    return [{"Id": 1, "Name": "Cat", "IconPath": sprite("Unit", "Cat"), "PrefabPath": prefab("Unit", "Cat"),
             "AIId": 1, "Atk": 1, "MoveSpeed": 2, "LocalScale": [1.0, 1.0, 1.0], "DetectionRange": 5}]


def tb_unit_ai():
    return [{"Id": 1, "Configs": [{"Id": 1, "AIId": 1, "Name": "Idle", "Params": []}]}]


def tb_status_effect():
    return [{"Id": 1, "Icon": sprite("StatusEffect", "Happy"), "Type": "Happy", "Params": [1], "Params2": [],
             "Params3": []}]


def tb_skill():
    return [{"Id": 1, "Actions": [{"Id": 1, "Name": "Play", "InvokeTime": 0, "Position": [0.0, 0.0, 0.0],
                                   "Scale": [1.0, 1.0, 1.0], "Params": [], "Params2": [], "Params3": []}]}]


def tb_spawn():
    return [{"Id": 1, "SpawnUnitIdList": [1], "SpawnBaseInterval": 5000, "SpawnIntervalAccelerate": 0,
             "SpawnMaxInterval": 5000, "SpawnCoolDown": 0}]


def tb_spawn_grid():
    return [{"Id": 1, "FeatureId": FEATURE["Sit"],
             "UnlockCondition": {"PreUnlockId": 0, "IsSelfUnlock": False, "IsFree": True,
                                 "Cost": {"Type": "Money", "Value": 0, "ValuePower": 0},
                                 "AdBool": {"IsAd": False}, "Params": []}}]


def tb_pedestrian():
    return [{"Id": i, "PeopleId": p} for i, p in enumerate(AUDIENCE_CATS[:3], start=1)]


def tb_producer_work_station():
    return [{"Id": 1, "PathList": [prefab("WorkStation", "Desk")], "AnimName": "Performance"}]


def tb_dialogue():
    return [{"Id": 1, "Content": "Meow!"}, {"Id": 2, "Content": "One more song!"}]


def tb_prop():
    return [{"Id": 1, "Type": "Hammer", "Icon": sprite("Prop", "Hammer"), "Params": [2]}]


def tb_reward_reward_pack():
    return [{"Id": 1, "Name": "Welcome", "Rewards": [reward("Gem", 10)]}]


# ---- output -------------------------------------------------------------------------------------------

# Registry order; the localisation table comes last so that it holds every key named above.
TABLES = [
    ("tbachievement", tb_achievement), ("tbachievementconfig", tb_achievement_config),
    ("tbavailable", tb_available), ("tbbackpackconfig", tb_backpack_config), ("tbbackpack", tb_backpack),
    ("tbbattlepassconfig", tb_battle_pass_config), ("tbbattlepasspurchase", tb_battle_pass_purchase),
    ("tbbppointpurchase", tb_bp_point_purchase), ("tbbattlepasspointad", tb_battle_pass_point_ad),
    ("tbbattlepassmusicalcoinad", tb_battle_pass_musical_coin_ad),
    ("tbbattlepasscurrency", tb_battle_pass_currency), ("tbbattlepass", tb_battle_pass),
    ("tbbattlepasstask", tb_battle_pass_task), ("tbbattlepasstasklevel", tb_battle_pass_task_level),
    ("tbcommonconfig", tb_common_config), ("tbdesigneventconfig", tb_design_event_config),
    ("tbfeature", tb_feature), ("tbflyingobject", tb_flying_object),
    ("tbflyingobjectconfig", tb_flying_object_config), ("tbitem", tb_item), ("tbliveconfig", tb_live_config),
    ("tblivelike", tb_live_like), ("tbgiftsender", tb_gift_sender), ("tblivegift", tb_live_gift),
    ("tblivegiftlevelexp", tb_live_gift_level_exp), ("tbofflinerevenueconfig", tb_offline_revenue_config),
    ("tbpeopleconfig", tb_people_config), ("tbpeople", tb_people), ("tbpedestrian", tb_pedestrian),
    ("tbdialogue", tb_dialogue), ("tbemoji", tb_emoji), ("tbpiggybankconfig", tb_piggy_bank_config),
    ("tbprop", tb_prop), ("rankconfig_tbrank", tb_rank), ("rankconfig_tbrankconfig", tb_rank_config),
    ("tbrateconfig", tb_rate_config), ("tbresearch", tb_research), ("tbresearchpage", tb_research_page),
    ("tbresearchitem", tb_research_item), ("tbresearchconfig", tb_research_config),
    ("tbrewardrewardpack", tb_reward_reward_pack), ("tbsidebarinformation", tb_side_bar_information),
    ("tbsidebarinformationconfig", tb_side_bar_information_config),
    ("tbrewardinenvironment", tb_reward_in_environment),
    ("tbrewardinenvironmentconfig", tb_reward_in_environment_config), ("tbsit", tb_sit),
    ("tbsitconfig", tb_sit_config), ("tbremovead", tb_remove_ad),
    ("tbspecialproductionline", tb_special_production_line), ("tbgiftpackage", tb_gift_package),
    ("tbadticketpackage", tb_ad_ticket_package), ("tbotherpackage", tb_other_package), ("tbgemad", tb_gem_ad),
    ("tbgempurchase", tb_gem_purchase), ("tbmusicalcoinad", tb_musical_coin_ad),
    ("tbmusicalcoinpurchase", tb_musical_coin_purchase), ("tbalarmclockpurchase", tb_alarm_clock_purchase),
    ("tbmusicalcoinshop", tb_musical_coin_shop), ("tbrandomgift", tb_random_gift), ("tbtimewrap", tb_time_wrap),
    ("tbprofitboost", tb_profit_boost), ("tbstoreconfig", tb_store_config),
    ("tbturntableconfig", tb_turntable_config), ("tbturntablereward", tb_turntable_reward),
    ("tbunitconfig", tb_unit_config), ("tbunit", tb_unit), ("tbunitai", tb_unit_ai),
    ("tbstatuseffect", tb_status_effect), ("tbskill", tb_skill), ("tbspawn", tb_spawn),
    ("tbspawngrid", tb_spawn_grid), ("worldconfig_tbworld", tb_world),
    ("worldconfig_tbworldprogressreward", tb_world_progress_reward),
    ("worldconfig_tbworldconfig", tb_world_config), ("tbadconfig", tb_ad_config),
    ("tbadeventconfig", tb_ad_event_config), ("tbproducer", tb_producer), ("tbproducerconfig", tb_producer_config),
    ("tbproducerspeed", tb_producer_speed), ("tbproducerstar", tb_producer_star),
    ("tbproducerreset", tb_producer_reset), ("tbproducerworkstation", tb_producer_work_station),
    ("tbconductor", tb_conductor), ("tbproductionline", tb_production_line),
    ("tbsidebarselectivefeature", tb_side_bar_selective_feature), ("tbsidebarad", tb_side_bar_ad),
    ("tbspecialad", tb_special_ad), ("tbnumberunit", tb_number_unit),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for key, cn, en in texts.UI:
        L10N.add(key, cn, en)
    tables = [(name, build()) for name, build in TABLES]
    tables.append(("tbl10n", L10N.table()))
    for name, data in tables:
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=2)
            f.write("\n")
    print(f"wrote {len(tables)} tables to {os.path.relpath(OUT, ROOT)}", file=sys.stderr)
    built = dict(tables)
    station_templates, skeletons = stations.row_templates(built["tbproducer"], built["tbpeople"], built["tbitem"])
    music_rows = built["tbproducer"] + built["tbconductor"]
    files = assets.write(os.path.join(ROOT, "content"),
                         world.row_templates(built["worldconfig_tbworld"], built["tbproductionline"]) +
                         station_templates + auditorium.row_templates(built["tbconductor"], built["tbsit"]) +
                         layers.music_templates(music_rows) +
                         offers_scene.row_templates(built["tbflyingobject"], built["tbrewardinenvironment"],
                                                    built["worldconfig_tbworld"]) +
                         emoji.row_templates(built["tbemoji"]),
                         skeletons + windows_worlds.portrait_skeletons(built["tbproducer"], built["tbconductor"]),
                         layers.producer_clips(built["tbproducer"]) + layers.conductor_clips(built["tbconductor"]))
    print(f"wrote {files} asset files and the reference map to content", file=sys.stderr)
    files = assets.write_test_layouts(ROOT)
    print(f"wrote {files} test layouts to {test_layouts.FOLDER}", file=sys.stderr)


if __name__ == "__main__":
    main()
