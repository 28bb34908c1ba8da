#include "game/offers/timed/Turntable.h"
