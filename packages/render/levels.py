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
    # The halls of the sun keep the ochre of their flat rooms. Each object as what its close-up
    # shows: niches and alcoves, urns, statues, altars and stands on the floor, racks and tables
    # as shelves, the lock altar a chest that opens. The rooms lead on through their objects
    # (room 1's symbol door into room 3, room 3's lock door on, the gates past the corridor):
    # only these stand as doorways, the corridor's way on its trap's own door.
    4: dict(setting="ochre",
            props={"zoom2": "niche", "zoom10": "shelf", "zoom13": "pedestal", "zoom14": "niche", "zoom18": "pedestal",
                   "zoom21": "pedestal", "zoom22": "niche", "zoom38": "shelf", "zoom40": "chest", "zoom41": "seal",
                   "zoom42": "seal", "zoom44": "niche", "zoom45": "pedestal", "zoom47": "pedestal", "zoom49": "chest",
                   "zoom50": "pedestal", "zoom52": "shelf", "zoom53": "pedestal", "zoom58": "niche", "zoom59": "niche",
                   "zoom65": "pedestal", "zoom66": "pedestal"},
            ways={"main1": [("main2", "on")], "main2": [("main1", "back")],
                  "main3": [("main1", "back"), ("main2", "on")], "main4": [("main3", "back")],
                  "main5": [("main4", "back")], "main6": [("main5", "back")],
                  "main7": [("main6", "back"), ("main8", "on")], "main8": [("main7", "back")],
                  "main9": [("main8", "back")]}),
    1: dict(setting="sandstone",
            props={"zoom1": "niche", "zoom2": "pedestal", "zoom3": "niche", "zoom8": "door", "zoom9": "niche",
                   "zoom10": "seal", "zoom16": "niche", "zoom18": "niche", "zoom22": "winch", "zoom24": "niche",
                   "zoom25": "shelf", "zoom26": "niche", "zoom27": "niche", "zoom28": "niche", "zoom31": "niche",
                   "zoom32": "shelf", "zoom37": "niche", "zoom39": "chest", "zoom42": "door", "zoom43": "niche",
                   "zoom44": "chest", "zoom45": "chest", "zoom46": "seal", "zoom47": "seal", "zoom48": "chest",
                   "zoom52": "chest", "zoom53": "chest", "zoom56": "seal", "zoom57": "niche", "zoom58": "shelf",
                   "zoom60": "seal", "zoom62": "pedestal"},
            ways={"main1": [("main2", "on")], "main2": [("main1", "back"), ("main3", "on")],
                  "main3": [("main2", "back"), ("main4", "on")], "main4": [("main3", "back")],
                  "main5": [("main4", "back")], "main6": [("main5", "back")], "main7": [("main6", "back")],
                  "main8": [("main7", "back")], "main9": [("main8", "back")]},
            doors={"main2": [("zoom8", "on2")], "main5": [("md1", "on")], "main7": [("zoom42", "on")],
                   "main9": [("mz9", "on")]}),
}
