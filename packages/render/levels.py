"""What the description does not say of a level's rooms: its setting, where the default by kind
is not what a hot-spot opens, the prop it is drawn as, and, where its rooms are not walked in
order (back to the one before, on to the one after), the ways each room has: {room: [(the way's
name, "back" or "on": the doorway at the back wall's left or right end)]}; and, for a level of
many close-ups, the JPEG quality of its backgrounds (`quality`, the kit's 88 by default).
Everything else (which rooms, which objects stand in each, their states) comes from the level's
description."""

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
    # The frozen crypt keeps the frost of its flat rooms. Its boxes and chests open; its heaps of
    # snow, cracks and niches hang as niches, and so do the bottle and the wood pieces of rooms 3
    # and 6, whose floors their chests fill; what else lies to be taken (a stick, a scroll, stones)
    # stands on a pedestal. The rooms lead on through their doors, each in a doorway of its own
    # (room 3's the nailed door, room 5's the trap's): only the ways back, and the ways between
    # rooms 6 to 9, stand as doorways. Its 104 backgrounds at JPEG quality 80: at the kit's 88 its
    # package would pass 6 MB.
    8: dict(setting="frost", quality=80,
            props={"zoom1": "chest", "zoom3": "pedestal", "zoom4": "niche", "zoom5": "chest", "zoom8": "niche",
                   "zoom9": "pedestal", "zoom10": "niche", "zoom11": "niche", "zoom13": "chest", "zoom14": "chest",
                   "zoom18": "pedestal", "zoom19": "chest", "zoom20": "chest", "zoom22": "niche",
                   "zoom23": "chest", "zoom26": "door", "zoom28": "niche", "zoom29": "chest", "zoom33": "pedestal",
                   "zoom34": "chest", "zoom40": "niche", "zoom41": "niche", "zoom46": "pedestal",
                   "zoom54": "chest", "zoom57": "pedestal", "zoom60": "niche", "zoom70": "pedestal",
                   "zoom71": "pedestal", "zoom87": "niche"},
            ways={"main2": [("bmain1", "back")], "main3": [("main2", "back")], "main4": [("main3", "back")],
                  "main5": [("main4", "back")], "main6": [("main7", "on")], "main7": [("main6", "back")],
                  "main8": [("main6", "back"), ("main9", "on")], "main9": [("main8", "back")]},
            doors={"main1": [("doorbg1", "on")], "main2": [("doorbg2", "on")], "main3": [("zoom26", "on")],
                   "main4": [("doorbg4", "on")], "main5": [("doorbg5", "on")], "main6": [("doorbg6", "back")],
                   "main9": [("doorbg9", "on")]}),
}
