"""The economy of the default content: the tuning constants and the formulas the generator writes into the
tables (producer floors, prices, speeds, stars, line and world prices).

The curve a player follows on them is not estimated here: the greedy player of tests/support plays the real
model, and its run writes the curve tables of content/README.md.
"""

import math

# The battle pass's tiers: the rows of TbBattlePass, one node each on the window's reward track.
BATTLE_PASS_TIERS = 20

COMMON = {
    "OriginMoney": 100,
    "BaseUnlockCost": 3.4,
    "BaseUnlockCostMul": 2.0,
    "FloorBalanceMul": 0.25,
    "BaseUpgradeCost": 3.0,
    "BaseUpgradeCostMul": 1.0,
    "BaseIncome": 3.0,
    "LevelIncomeMul": 0.6,
    "BaseIncomeMul": 1,
    "FixIncome": 0,
    "UnitResetBottomNumber": 2,
}

# The gems every rest break pays (TbAdConfig.HaveARestRewardValue); the break's layout shows the same number.
REST_REWARD_GEMS = 5

# The stars a get-stars claim gives (TbWorldConfig.GetStarsRewardCount); the window's layout shows the same
# number.
GET_STARS_REWARD = 3

WORLD_BASE_MUL = 1
WORLD_ID_MUL = 2
WORLD_RESET_MUL = 1

WORLD_COUNT = 3
PRODUCERS_PER_WORLD = 10
# Producers per line, in line order: four lines per world.
LINE_SIZES = [2, 2, 3, 3]
# Floors of a world's producers start here: later worlds rank their producers higher, and since
# BaseUnlockCost exceeds BaseIncome, a higher floor pays back more slowly.
FLOOR_START = {1: 1, 2: 6, 3: 13}
MAX_LEVEL = {1: 40, 2: 60, 3: 80}
ACTION_COUNT = {1: 1, 2: 2, 3: 3}
# A line after the first costs this many times the unlock price of its first producer (line 1 is
# free: a new world opens it at once).
LINE_COST_FACTOR = 2
# World unlock price (mantissa, power of ten); world 1 is free so a new game owns it at once.
WORLD_COST = {1: (0, 0), 2: (4, 7), 3: (2, 12)}
# The producer number (within its world) and level that switch on the next world's unlock.
NEXT_WORLD_SWITCH = {1: (10, 5), 2: (10, 10)}

STAR_PEOPLE_COUNT = {1: 2, 2: 3, 3: 4}


def star_interval(star):
    return 5 + 5 * star


def speed(level):
    return round(1.0 + 0.04 * (level - 1), 4)


def world_mul(world_id, reset=0):
    return 10.0 ** (WORLD_BASE_MUL * (WORLD_ID_MUL * (world_id - 1) + WORLD_RESET_MUL * reset))


def producer_id(world_id, number):
    return number + PRODUCERS_PER_WORLD * (world_id - 1)


def floor_of(world_id, number):
    return FLOOR_START[world_id] + number - 1

def unlock_cost(world_id, floor):
    c = COMMON
    m = c["BaseUnlockCostMul"] * (c["FloorBalanceMul"] * (floor - 1) + 1)
    return round(world_mul(world_id) * c["BaseUnlockCost"] ** (floor + 1) * m)

def max_star(max_level):
    star, progress = 0, 1
    for _ in range(max_level - 1):
        progress += 1
        if progress >= star_interval(star):
            star, progress = star + 1, 0
    return star

def first_of_line(line_index):
    return 1 + sum(LINE_SIZES[:line_index])


def two_digits(value):
    """(mantissa, power of ten) of value rounded to two significant digits."""
    if value <= 0:
        return 0, 0
    power = max(0, int(math.floor(math.log10(value))) - 1)
    return round(value / 10.0 ** power), power


def line_price(world_id, line_index):
    """(mantissa, power of ten) of a line's price before the world multiplier."""
    if line_index == 0:
        return 0, 0
    floor = floor_of(world_id, first_of_line(line_index))
    return two_digits(LINE_COST_FACTOR * unlock_cost(world_id, floor) / world_mul(world_id))
