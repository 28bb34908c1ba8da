"""The main screen's zones, written once: the top bar (the currency bar and the row of buttons under it), the
left column (the side bar's entries and tips), the right column (the likes, the top gifters, the side-bar
boosts and the auto-like machine), the gift lane between the columns under the top bar, the shelf along the
foot (the lower row of buttons over the shelf's own), and between them the scene's safe area, where the
cameras keep the lines, the conductor, the seats and the world's panels (world.py).

A zone is a rectangle in pixels of the 1080 x 1920 screen, measured from its top left corner. The main window
places every widget it hosts in its zone (windows.py); the safe area is a node of its layout too, "SafeArea",
which content-check reads to hold the cameras to it.
"""

from layout import at, inset

WIDTH, HEIGHT = 1080, 1920


class Zone:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def place(self, x, y, width, height):
        """A width x height box `x`, `y` from the zone's top left corner, placed in a parent that fills the
        screen."""
        return at("topleft", self.x + x, -(self.y + y), width, height)

    def fill(self):
        """The zone itself, in a parent that fills the screen."""
        return inset(self.x, HEIGHT - self.bottom, WIDTH - self.right, self.y)


TOP_BAR = Zone(0, 0, WIDTH, 350)
LEFT_COLUMN = Zone(0, TOP_BAR.bottom, 280, 1100)
RIGHT_COLUMN = Zone(890, TOP_BAR.bottom, WIDTH - 890, LEFT_COLUMN.height)
GIFT_LANE = Zone(LEFT_COLUMN.right, TOP_BAR.bottom, RIGHT_COLUMN.x - LEFT_COLUMN.right, 140)
SHELF = Zone(0, LEFT_COLUMN.bottom, WIDTH, HEIGHT - LEFT_COLUMN.bottom)
SAFE_AREA = Zone(GIFT_LANE.x, GIFT_LANE.bottom, GIFT_LANE.width, SHELF.y - GIFT_LANE.bottom)

# While the upgrade window's sheet covers the screen from its foot, the scene shows in the strip of the safe area
# above the sheet's ribbon.
UPGRADE_SHEET = (1040, 1200)
UPGRADE_SHEET_FOOT = 20
UPGRADE_RIBBON = 56
UPGRADE_STRIP = Zone(SAFE_AREA.x, SAFE_AREA.y, SAFE_AREA.width,
                     HEIGHT - UPGRADE_SHEET_FOOT - UPGRADE_SHEET[1] - UPGRADE_RIBBON - SAFE_AREA.y)

# The buttons of the top bar and the shelf's lower row, and the cells of the left column: a finger's tap.
HUD_BUTTON = 128
LEFT_CELL = 120
# The shelf's own buttons either side of the till, the upgrade button larger; the lower row's call to open the
# newest line takes what its five buttons leave.
SHELF_BUTTON = 140
UPGRADE_BUTTON = 190
ROW_GAP = 16
NEW_LINE_BUTTON = (WIDTH - 5 * HUD_BUTTON - 7 * ROW_GAP, HUD_BUTTON)
