"""What the description does not say of a level's rooms: its setting, where the default by kind
is not what a hot-spot opens, the prop it is drawn as, and, where its rooms are not walked in
order (back to the one before, on to the one after), the ways each room has: {room: [(the way's
name, "back" or "on": the doorway at the back wall's left or right end)]}. Everything else (which
rooms, which objects stand in each, their states) comes from the level's description."""

LEVELS = {
    2: dict(setting="sunken",
            props={"zoom1": "niche", "zoom2": "panel", "zoom3": "lever", "zoom4": "shelf", "zoom6": "winch",
                   "zoom7": "seal"}),
    5: dict(setting="dusk",
            props={"zoom3": "pedestal", "zoom4": "niche", "zoom6": "niche", "zoom13": "pedestal", "zoom18": "niche",
                   "zoom19": "pedestal", "zoom27": "niche", "zoom34": "niche", "zoom36": "niche", "zoom37": "pedestal",
                   "zoom43": "niche", "zoom44": "pedestal", "zoom46": "niche", "zoom50": "pedestal", "zoom52": "niche",
                   "zoom60": "pedestal", "zoom61": "niche", "zoom62": "pedestal"},
            # The first room has no way out but its panel's, and the doors and stair of the iron
            # chamber lead on from it: only these stand as doorways.
            ways={"main2": [("bmain1", "back"), ("dmain3", "on")], "main3": [("main2", "back")],
                  "main4": [("main2", "back")], "main5": [("main4", "back")],
                  "main6": [("main5", "back"), ("main4", "on")], "main7": [("main4", "back")]}),
}
