"""What the description does not say of a level's rooms: its setting, where the default by kind
is not what a hot-spot opens, the prop it is drawn as, and, where its rooms are not walked in
order (back to the one before, on to the one after), the ways each room has: {room: [(the way's
name, "back" or "on": the doorway at the back wall's left or right end)]}; and, for a level of
many close-ups, the JPEG quality of its backgrounds (`quality`, the kit's 88 by default); and the
prefix of its close-ups' own clips where it is not "puz" (`clip`); the scenes rendered as bare rooms
beside those the description's close-ups lead back to (`passages`: a maze's rooms).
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
    # The moss halls keep the green of their flat rooms. The doors that lead on stand in doorways
    # of their own (room 1's and room 5's close-up doors, the hit door of room 2, the sliding door
    # of room 3 inward of the way on to room 4, the wheel door of room 6); each room's way back
    # leads where its flat room's did, room 5's to room 3. Room 6 leads on through its robed man,
    # whom the engine draws: a third doorway there would shrink its chests below a hot-spot's size.
    3: dict(setting="moss",
            props={"zoom7": "door", "zoom21": "door", "zoom23": "door", "zoom31": "door", "zoom32": "door",
                   "zoom36": "door", "zoom46": "door", "zoom47": "door", "zoom10": "niche", "zoom11": "niche",
                   "zoom37": "niche", "zoom43": "niche", "zoom44": "niche", "zoom53": "niche", "zoom54": "niche"},
            doors={"main1": [("zoom7", "on")], "main2": [("door1", "on")], "main3": [("door2", "on2")],
                   "main5": [("zoom31", "on")], "main6": [("zoom46", "on")]},
            ways={"main2": [("main1", "back")], "main3": [("main2", "back"), ("main4", "on")],
                  "main4": [("main3", "back")], "main5": [("main3", "back")], "main6": [("main5", "back")],
                  "main7": [("main6", "back")]}),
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
    # The cave temple keeps the blue-grey rock of its flat rooms. Each object as what its close-up
    # shows: the clue and ball niches and the sealed niches whose copies hold their way in, the
    # shelves of wood and pots, the lever, the braziers of the torch hall and the statue and
    # diamond's stand on the floor, the key hole a chest that opens. The rooms lead on through
    # their objects (room 2's button stone into the first gap, its far door on to the cellars, the
    # fire down to the lower halls): only these stand as doorways. Main1's way down is the rope
    # dropped through the door of its shaft, the first gap's far door stands in a doorway of its
    # own; the fire's way back is its clip's.
    6: dict(setting="cave",
            props={"zoom1": "niche", "zoom2": "niche", "zoom4": "shelf", "zoom10": "shelf", "zoom12": "niche",
                   "zoom14": "panel", "zoom17": "niche", "zoom18": "chest", "zoom19": "door", "zoom20": "niche",
                   "zoom21": "niche", "zoom22": "niche", "zoom23": "niche", "zoom26": "niche", "zoom27": "shelf",
                   "zoom34": "shelf", "zoom35": "shelf", "zoom38": "pedestal", "zoom40": "pedestal",
                   "zoom41": "pedestal", "zoom43": "lever", "zoom44": "niche", "zoom50": "niche", "zoom51": "niche",
                   "zoom56": "panel", "zoom57": "niche", "zoom58": "niche", "zoom59": "niche", "zoom66": "pedestal",
                   "zoom68": "niche", "zoom69": "pedestal"},
            ways={"main2": [("bmain1", "back"), ("main3", "on")],
                  "main3": [("main2", "back"), ("main4", "on")], "main4": [("dmain3", "back")],
                  "main5": [("main2", "back")], "main6": [("main7", "on")],
                  "main7": [("main6", "back"), ("main8", "on")], "main8": [("main7", "back"), ("main9", "on")],
                  "main10": [("main11", "on")],
                  "main11": [("main10", "back"), ("main13", "on")], "main13": [("main11", "back")]},
            doors={"main1": [("rope", "on")], "main5": [("zoom19", "on")]}),
    # The sunken crypt keeps the wet stone of its flooded rooms. Each object as what its close-up
    # shows: carvings and stone buttons on panels, caskets and lock boxes as chests, slots and seal
    # stones as seals, the wheel axle a winch, statues, altars and floor stones on pedestals, the
    # gates and lever slots niches, shelves; the crypt, diamond and iron doors and the exit gate
    # each in a doorway of its own, which is the room's way on. Its boards stand in the rooms of
    # the close-ups they are entered from.
    7: dict(setting="flooded",
            props={"zoom1": "panel", "zoom3": "chest", "zoom8": "pedestal", "zoom10": "niche", "zoom11": "chest",
                   "zoom14": "niche", "zoom15": "winch", "zoom18": "pedestal", "zoom19": "pedestal",
                   "zoom22": "niche", "zoom23": "door", "zoom25": "pedestal", "zoom31": "shelf", "zoom36": "niche",
                   "zoom37": "pedestal", "zoom44": "seal", "zoom46": "chest", "zoom47": "door", "zoom48": "pedestal",
                   "zoom49": "pedestal", "zoom55": "niche", "zoom56": "door", "zoom57": "shelf", "zoom58": "door"},
            ways={"main4": [("bmain1", "back")], "main5": [("main4", "back"), ("main6", "on")],
                  "main6": [("main5", "back")], "main7": [("main5", "back")], "main8": [("main7", "back")]},
            doors={"main1": [("zoom58", "on")], "main4": [("zoom23", "on")], "main7": [("zoom47", "on")],
                   "main8": [("zoom56", "on")]},
            # The casket that holds a clue alone opens all the same.
            opens=["zoom11"]),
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
    # The winding caves keep the dark rock of their flat rooms. Each object as what its close-up
    # shows: the lock boxes and chests (the big lock and the cupboard too) chests that open, the
    # carvings, tablets, codes, pads and boards on panels, symbols, cracks, the soft ground and the
    # knife, loose coins, wood pieces and wheels in niches, the slots and the keyhole seals, the wheel
    # axles a winch, the statue, the urn and what else lies to be taken on pedestals. The rooms
    # lead on through their doors, each in a doorway of its own: the hall's wooden door, the stone
    # hall's sliding stone, the wheel machine's opening, the chest room's symbol slot; the caves,
    # whose boards the engine draws, have only their ways back.
    10: dict(setting="cavern", clip="puzz",
             props={"zoom1": "niche", "zoom2": "niche", "zoom3": "panel", "zoom6": "chest", "zoom8": "chest",
                    "zoom12": "niche", "zoom13": "chest", "zoom17": "seal", "zoom19": "niche", "zoom21": "niche",
                    "zoom24": "panel", "zoom26": "niche", "zoom29": "seal", "zoom30": "pedestal",
                    "zoom5": "panel", "zoom7": "panel", "zoom9": "niche", "zoom15": "chest", "zoom16": "pedestal",
                    "zoom20": "niche", "zoom22": "pedestal", "zoom25": "chest",
                    "zoom4": "chest", "zoom10": "niche", "zoom11": "niche", "zoom14": "panel", "zoom18": "chest",
                    "zoom23": "seal", "zoom27": "pedestal", "zoom28": "seal", "zoom31": "panel",
                    "zoom32": "panel", "zoom33": "chest", "zoom34": "panel", "zoom35": "chest", "zoom36": "chest",
                    "zoom37": "seal", "zoom38": "niche", "zoom39": "panel", "zoom40": "chest", "zoom41": "panel",
                    "zoom42": "chest", "zoom43": "seal", "zoom62": "panel",
                    "zoom44": "panel", "zoom45": "chest", "zoom46": "pedestal", "zoom47": "panel", "zoom48": "niche",
                    "zoom49": "chest", "zoom50": "niche", "zoom51": "niche", "zoom52": "niche", "zoom53": "niche",
                    "zoom54": "niche", "zoom55": "winch", "zoom56": "panel", "zoom57": "panel",
                    "zoom58": "chest", "zoom59": "panel", "zoom60": "niche", "zoom63": "panel", "zoom64": "panel",
                    "zoom65": "chest", "zoom66": "chest", "zoom67": "door",
                    "zoom68": "pedestal", "zoom69": "pedestal", "zoom70": "pedestal", "zoom71": "pedestal",
                    "zoom72": "seal", "zoom73": "panel"},
             ways={"main1": [("main2", "back"), ("main3", "back2")], "main2": [("main1", "back"), ("main3", "on")],
                   "main3": [("main1", "back"), ("main2", "on")], "main4": [("main1", "back")],
                   "main5": [("main1", "back")], "main6": [("main5", "back")], "main7": [("main6", "back")],
                   "main8": [("main7", "back")], "main9": [("main7", "back"), ("main10", "on")]},
             doors={"main1": [("main1_mc", "on")], "main5": [("main5_mc", "on")], "main6": [("main6_mc", "on")],
                    "main7": [("zoom67", "on")]},
             # The cupboard and the lock chest that hold a clue alone open all the same.
             opens=["zoom35", "zoom65"],
             # The maze's thirteen rooms, bare: the level draws their dark ways out along the back wall.
             passages=[f"main{s}" for s in range(10, 23)]),
    # The buried crypt keeps the dusty red-brown of its flat rooms. Each object as what its close-up
    # shows: the small finds of room 1 in niches (its bookcase's cubbies), those of room 4 on
    # pedestals, the others in niches; what opens at a press (the urns) and the code locks as
    # chests; where an item goes in, and the socket stones, as seals; the clue tablets and the
    # carvings on panels, the bug board a recess; room 7's cabinet a shelf and its nooks niches; the
    # gates' stones as niches; the plain views' statues and planters on pedestals, its windows,
    # racks and cracks niches, as many standing as lets each room's objects be large enough. The rooms lead on through their objects (room
    # 1's bug board, room 3's slab, room 2's and room 5's doors, room 7's door, the trap's door):
    # only the ways back, and room 5's way on to room 6, stand as doorways; the doors each stand in
    # a doorway of their own, the slab the door of room 3's way on.
    13: dict(setting="buried", quality=80,
             props={**{f"zoom{z}": "niche" for z in (1, 2, 3, 7, 8, 9, 11, 12, 13)},
                    **{f"zoom{z}": "pedestal" for z in (40, 45, 50, 38, 57, 59, 60, 72)},
                    **{f"zoom{z}": "chest" for z in (4, 5, 33)},
                    **{f"zoom{z}": "seal" for z in (10, 37, 51, 68, 71, 77, 83, 84)},
                    **{f"zoom{z}": "niche" for z in (18, 23, 24, 54, 21, 15, 34, 46, 47, 55, 85, 29, 39, 43, 48, 75,
                                                      79, 80)},
                    **{f"zoom{z}": "niche" for z in range(88, 96)},
                    **{f"zoom{z}": "shelf" for z in (78,)},
                    "zoom6": "niche", "zoom67": "lever", "zoom44": "door"},
             ways={"main2": [("bmain1", "back")], "main3": [("main2", "back")], "main4": [("main2", "back")],
                   "main5": [("main3", "back"), ("main6", "on")], "main6": [("main5", "back")],
                   "main7": [("main5", "back")], "main8": [("main7", "back")]},
             doors={"main2": [("doorbg2", "on"), ("maindoor2", "on2")], "main3": [("zoom44", "on")],
                    "main5": [("maindoor5", "on2")], "main7": [("door7", "on")], "main8": [("doorg", "on")]},
             # The slab the hammer breaks opens all the same.
             opens=["zoom44"]),
    # The grotto temple keeps the dark damp rock of its flat rooms, its dressing its own (drip pools,
    # flowstone curtains, mineral crust, a fallen column). Its clips are puzz<N>. Each object as what
    # its close-up shows: the code locks as chests before the back wall, and on wall panels where a
    # room's floor would shrink its chests below a hot-spot's size (room 1's last three, the lock of
    # twelve wheels); the lid boxes as chests that open (the two that hold a third of a code alone
    # open all the same); where an item goes in, and the socket stones, as seals; the carvings, the
    # press-in-order stones, the lamp mural, the lamp disc and the boards on panels; the gates' stones,
    # the windows and plain views niches, and those of room 5's things to take; the others to take
    # on pedestals. The rooms lead on through their doors, each in a doorway of its own: room 1's
    # diamond door, room 5's symbol door, the final door of room 10 and the door of the sticks in the
    # room past it. The ending's room and the quiet room past it, which no close-up leads back to,
    # are rooms of their own (`passages`). Its 95 backgrounds at JPEG quality 70, to keep its package
    # within 6 MB.
    18: dict(setting="grotto", clip="puzz", quality=70,
             props={**{f"zoom{z}": "panel" for z in (1, 7, 13, 15, 18, 22, 23, 31, 32, 34, 37, 40, 46, 68, 69, 71)},
                    **{f"zoom{z}": "chest" for z in (6, 54, 55, 56)},
                    **{f"zoom{z}": "seal" for z in (14, 20, 36, 38, 48, 52)},
                    **{f"zoom{z}": "niche" for z in (5, 25, 26, 43, 45, 51, 58, 60, 62, 76, 77, 78, 79, 80)},
                    **{f"zoom{z}": "pedestal" for z in (27, 28, 29, 49, 65, 73)},
                    "zoom75": "door"},
             ways={"main1": [("main2", "on")], "main2": [("bmain1", "back")],
                   "main3": [("bmain1", "back"), ("main4", "on")], "main4": [("main3", "back"), ("main5", "on")],
                   "main5": [("main4", "back"), ("main6", "on")], "main6": [("main5", "back")],
                   "main7": [("main5", "back"), ("main8", "on")], "main8": [("main7", "back")],
                   "main9": [("main7", "back")], "main11": [("main10", "back")]},
             doors={"main1": [("main1_mc", "back")], "main5": [("main5_mc", "on2")], "main10": [("zoom75", "on")],
                    "main11": [("main11_mc", "on")]},
             opens=["zoom54", "zoom55"],
             passages=["main11", "main12"]),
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
    # The sand temple keeps the sandstone of its flat rooms, its dressing its own (rippled drifts,
    # half-buried blocks, a toppled statue's head, a fallen lintel). Its clips are puzz<N>. Each
    # object as what its close-up shows: the urns, altars and the stone altar stand as pedestals,
    # the ball racks as shelves, the lock boxes and lock chests as chests, the alcoves, niches,
    # sealed niches, windows and the wood pile as niches, the slots as seals, the lever slot a
    # lever; tablets, murals, button stones, dials, switches and boards as panels. The lever opens
    # the hall of balls' wall on to the dial room in a doorway of its own, the ball door leads on to
    # the fire path from one too, and the fire path's gate on to the stone hall.
    9: dict(setting="sand", clip="puzz",
            props={"zoom1": "niche", "zoom2": "niche", "zoom3": "niche", "zoom7": "seal",
                   "zoom8": "niche", "zoom10": "chest", "zoom11": "chest", "zoom14": "chest", "zoom13": "panel",
                   "zoom17": "niche", "zoom19": "niche", "zoom20": "seal", "zoom21": "seal", "zoom22": "panel",
                   "zoom4": "pedestal", "zoom5": "pedestal", "zoom6": "pedestal", "zoom15": "chest",
                   "zoom16": "niche", "zoom18": "niche", "zoom24": "pedestal", "zoom38": "chest", "zoom40": "door",
                   "zoom41": "niche", "zoom42": "niche", "zoom25": "pedestal", "zoom26": "pedestal",
                   "zoom27": "shelf", "zoom29": "chest", "zoom34": "chest", "zoom35": "seal", "zoom39": "niche",
                   "zoom43": "niche", "zoom44": "niche", "zoom45": "seal", "zoom46": "niche", "zoom47": "seal",
                   "zoom48": "seal", "zoom49": "niche", "zoom50": "door", "zoom51": "niche", "zoom52": "niche",
                   "zoom53": "niche", "zoom54": "niche", "zoom56": "chest", "zoom57": "niche", "zoom60": "seal",
                   "zoom82": "niche", "zoom55": "seal", "zoom58": "chest", "zoom59": "niche", "zoom66": "chest",
                   "zoom68": "chest", "zoom70": "chest", "zoom74": "chest", "zoom77": "niche", "zoom78": "chest",
                   "zoom79": "seal", "zoom84": "niche"},
            ways={"main1": [("main2", "on")], "main2": [("main1", "back")],
                  "main3": [("main1", "back"), ("main4", "on")], "main4": [("main3", "back")],
                  "main5": [("main3", "back")], "main6": [("main5", "back"), ("main7", "on")],
                  "main7": [("main6", "back"), ("main8", "on")], "main8": [("main7", "back")],
                  "main9": [("main7", "back")]},
            doors={"main1": [("main1_mc", "back")], "main3": [("zoom40", "on2")], "main5": [("zoom50", "on")]}),
    # The island temple keeps the mossy green stone of its flat rooms, the jungle grown into it.
    # Each object as what its close-up shows: lock boxes, caskets and the chests the boards open
    # as chests that open (the caskets and the boards' chests open though they hold no code), the
    # sticks, skull, star, binocular and loose symbols on pedestals, the slots, holders, the
    # brazier, the wood pieces and three of the symbols in niches, the wheel axles as winches, the
    # wall codes, murals, carved symbols, stone buttons, dials and boards as panels, the star door
    # and the anchor, symbol and wheel slots as seals of their sockets. The six halls lead to one
    # another through their row of way stones, each marked with its hall's sign (five ways a
    # hall: more than a back wall holds doorways), so they stand in no doorway; the entrance's
    # door, main6's passage and main7's keyhole door to the island each stand in a doorway of
    # their own, and the island and the last hall lead back to main7 through one. Its 78
    # backgrounds at JPEG quality 80, as level 8's, to keep its package within 6 MB.
    11: dict(setting="jungle", quality=80,
             props={"zoom1": "pedestal", "zoom3": "niche", "zoom7": "niche", "zoom10": "chest", "zoom12": "panel",
                    "zoom20": "niche", "zoom37": "pedestal", "zoom40": "pedestal", "zoom2": "niche",
                    "zoom9": "pedestal", "zoom21": "pedestal", "zoom22": "pedestal", "zoom17": "winch",
                    "zoom23": "niche", "zoom25": "niche", "zoom29": "winch", "zoom36": "winch",
                    "zoom26": "niche", "zoom27": "chest", "zoom32": "niche", "zoom35": "chest", "zoom41": "niche",
                    "zoom47": "pedestal", "zoom33": "pedestal", "zoom42": "pedestal", "zoom43": "niche",
                    "zoom48": "chest", "zoom51": "door", "zoom53": "chest", "zoom56": "chest", "zoom58": "chest"},
             ways={"main8": [("main7", "back")], "main9": [("main7", "back")]},
             doors={"main1": [("bt1", "on")], "main6": [("m6", "on")], "main7": [("zoom51", "on")]},
             opens=["zoom10", "zoom27", "zoom35", "zoom48", "zoom53", "zoom58"]),
    # The sea temple keeps the blue-grey stone of its flat rooms. Each object as what its close-up
    # shows: the sealed niches whose copies hold their board's way in, the heaps of sand with what
    # lies in them as niches, the lock chests and shell boxes as chests that open, the diamond
    # plate and the three-slot stones as seals, carvings, murals, slots, slabs and shell buttons on
    # panels. The rooms lead on through their doors, each in a doorway of its own (room 3's in the
    # sling-shot trap's clip, room 6's the beach trap's, room 8's the wheel gate out): only the ways
    # back, and room 1's way on, stand as doorways. Room 4's horn, a scene clip that takes its two
    # horns, hangs as a seal of two hollows.
    12: dict(setting="sea",
             props={"zoom1": "niche", "zoom4": "niche", "zoom24": "niche", "zoom25": "niche", "zoom27": "niche",
                    "zoom37": "niche", "zoom38": "niche", "zoom44": "niche", "zoom45": "niche", "zoom46": "niche",
                    "zoom47": "niche", "zoom49": "chest", "zoom51": "niche", "zoom56": "chest", "zoom57": "niche"},
             ways={"main1": [("main2", "on")], "main2": [("bmain1", "back")], "main3": [("bmain2", "back")],
                   "main4": [("main3", "back")], "main5": [("main4", "back")], "main6": [("main5", "back")],
                   "main7": [("main6", "back")], "main8": [("main7", "back")]},
             doors={"main2": [("door1", "on")], "main3": [("door2", "on")], "main4": [("door3", "on")],
                    "main5": [("door4", "on")], "main6": [("door5", "on")], "main7": [("door6", "on")],
                    "main8": [("door7", "on")]},
             things={"main4": [("horn", "seal", 2)]},
             # The shell box that holds a clue alone opens all the same.
             opens=["zoom49"]),
    # The forest crypt keeps the moss-green stone of its flat rooms, the dark forest over it grown in
    # (its own setting: the cliff temple's is "moss", the island jungle's "jungle"). Each object as
    # what its close-up shows: the code locks and the lid of room 6 chests that open (in the crowded
    # fifth room two on wall panels), the carvings, the stone pads and the boards on panels, the socket
    # stones seals, the cracks and blocks an item goes into niches, the barred gates too, and the crack
    # that takes its script and lever, whose lever rises once both are in; what lies to be taken on
    # pedestals, or in the niches of the hub hall, whose five doorways leave no floor. Room 2 leads on
    # to room 8 through the passage of zoom71 in a doorway of its own; room 3, the hub, back to room 2
    # and on to rooms 4 to 7 (its third doorway at the right end inward of the second); rooms 4 to 7
    # lead back to it and room 8 to room 2. Room 2's socket stone and room 8's open their ways
    # themselves; the forest trap of room 9 stands over its bare room, the boards in the relay rooms
    # their close-ups lead back through. Backgrounds at JPEG quality 80, as level 8's, to keep its
    # package within 6 MB.
    16: dict(setting="forest", quality=80,
             props={**{f"zoom{z}": "niche" for z in (7, 9, 8, 15, 23, 32, 33, 48, 52, 53, 55, 57)},
                    **{f"zoom{z}": "pedestal" for z in (6, 11, 12, 13, 40, 45, 51, 64)},
                    **{f"zoom{z}": "niche" for z in (39, 46, 47)},
                    **{f"zoom{z}": "panel" for z in (61, 62)},
                    "zoom28": "chest", "zoom31": "niche", "zoom71": "doorway"},
             ways={"main1": [("main2", "on")], "main2": [("main1", "back")],
                   "main3": [("main2", "back"), ("main4", "back2"), ("main5", "on3"), ("main6", "on2"),
                             ("main7", "on")],
                   "main4": [("main3", "back")], "main5": [("main3", "back")], "main6": [("main3", "back")],
                   "main7": [("main3", "back")], "main8": [("main2", "back")]},
             doors={"main2": [("zoom71", "on")]}),
    # The clockwork crypt keeps the bronze of its flat rooms. Each object as what its close-up
    # shows: the code locks as chests standing before the back wall, and those of crowded room 4 on
    # wall panels, as are some of rooms 1 and 10's, so that none is too small to find; the click-open box a chest too; what lies to be taken in niches; the socket sets
    # (the balls', the diamonds', the symbols') as seals; the clue tablets, the press panels, the
    # key, ball and lever slots, the gates of the boards and the boards themselves on panels. Its
    # clips are puzz<N>. The rooms lead on through their doors, each in a doorway of its own (rooms
    # 1, 2 and 4's door clips, the final door of room 10); only the ways back, room 2's on to room 3,
    # room 4's on to rooms 5 and 6 and room 10's to room 8 stand as doorways. The trap's hall, room 9,
    # stands bare behind the trap. Its backgrounds at JPEG quality 80, as level 8's.
    21: dict(setting="bronze", clip="puzz", quality=80,
             props={**{f"zoom{z}": "niche" for z in (7, 8, 9, 18, 19, 50, 53, 57, 58)},
                    **{f"zoom{z}": "chest" for z in (2, 4, 6, 13, 15, 21, 32, 36, 43, 49, 51, 68, 70, 79)},
                    **{f"zoom{z}": "panel" for z in (5, 10, 27, 28, 31, 33, 35, 40, 74, 76)},
                    "zoom85": "door"},
             ways={"main2": [("bmain1", "back"), ("main3", "on")], "main3": [("main2", "back")],
                   "main4": [("main2", "back"), ("main5", "on"), ("main6", "on2")], "main5": [("main4", "back")],
                   "main6": [("main4", "back")], "main7": [("main4", "back")], "main8": [("main10", "back")],
                   "main10": [("main8", "on")]},
             doors={"main1": [("main1_mc", "on")], "main2": [("main2_mc", "on2")], "main4": [("main4_mc", "back2")],
                    "main10": [("zoom85", "back")]}),
    # The mountain temple keeps the granite of its flat rooms. Each object as what its close-up
    # shows: the chests of its code locks standing before the back wall, and those a dropped item
    # opens (room 7's, the key chest of room 9) or a press (room 3's clue box, room 5's box); the
    # locks of many wheels, or in rooms crowded with them, on wall panels; niches for its windows
    # and for what lies to be taken, a pedestal under a few; the handle's axle a winch. The plain
    # carvings no hot-spot names stand among the rest. The rooms lead on through their doors, each
    # in a doorway of its own: only the ways back, and on from rooms 2, 3 and 6, stand as doorways;
    # the mountain path of room 1 has none. Its backgrounds at JPEG quality 80, as level 8's.
    14: dict(setting="granite", quality=80,
             props={"zoom1": "chest", "zoom2": "niche", "zoom3": "niche", "zoom6": "niche", "zoom36": "niche",
                    "zoom9": "niche", "zoom11": "pedestal", "zoom17": "niche", "zoom22": "chest", "zoom52": "niche",
                    "zoom25": "niche", "zoom29": "panel", "zoom30": "panel", "zoom33": "niche", "zoom35": "panel",
                    "zoom39": "niche", "zoom43": "chest", "zoom46": "chest", "zoom47": "chest", "zoom49": "chest",
                    "zoom50": "niche", "zoom53": "winch", "zoom59": "pedestal", "zoom70": "chest", "zoom72": "niche",
                    "zoom76": "chest"},
             ways={"main2": [("main3", "on")], "main3": [("main2", "back"), ("main4", "on")],
                   "main4": [("main3", "back")], "main5": [("main3", "back")],
                   "main6": [("main5", "back"), ("main7", "on")], "main7": [("main6", "back")],
                   "main8": [("main6", "back")], "main9": [("main8", "back")]},
             doors={"main3": [("doorbg1", "on2")], "main5": [("doorbg5", "on")], "main6": [("bgdoor6", "on2")],
                    "main8": [("doorbg8", "on")], "main9": [("doorbg9", "on")]},
             # The clue box of room 3 holds its clue alone and opens all the same.
             opens=["zoom1"]),
    # The deep crypt keeps the dark umber slabs and bone-pale trim of its flat rooms. Its clips are
    # puzz<N>. Each object as what its close-up shows: the code locks as chests before the back wall
    # (in rooms crowded with them some on wall panels), the boxes a press opens and the one that
    # opens by itself chests too; the sealed gates in niches, and so the loose finds of the last
    # hall and the window; the urns, altars, blocks and statues, and what lies to be taken in the
    # first rooms, on pedestals; the rack a shelf; carvings, tablets, murals, cards, cracked panels,
    # pads and boards as panels; the socket stones seals. The rope hook of the first room lowers
    # its way down in a doorway of its own, and the doors of rooms 2, 4, 6 and 9 and the stair of
    # room 7's gate each stand in one: only the ways back, and on from rooms 3, 4 and 8, stand as
    # doorways. The cupboard of room 3, a scene clip that opens empty, hangs as a niche; the trap's
    # corridor is a bare room of its own. Its backgrounds at JPEG quality 80, as level 8's.
    15: dict(setting="crypt", clip="puzz", quality=80,
             props={**{f"zoom{z}": "pedestal" for z in (77, 7, 14, 16, 40, 42, 72, 73, 74)},
                    **{f"zoom{z}": "chest" for z in (4, 11, 41, 44)},
                    **{f"zoom{z}": "niche" for z in (15, 24, 25, 34, 45, 50, 52, 53, 60, 65, 68, 69, 76)},
                    **{f"zoom{z}": "panel" for z in (21, 29, 36)},
                    "zoom43": "shelf", "zoom46": "door"},
             ways={"main3": [("main2", "back"), ("main4", "on")], "main4": [("main3", "back"), ("main5", "on")],
                   "main5": [("main4", "back")], "main6": [("main4", "back")], "main7": [("main6", "back")],
                   "main8": [("main9", "on")], "main9": [("main8", "back")]},
             doors={"main1": [("main1_mc", "on")], "main2": [("main2_mc", "on")], "main4": [("main4_mc", "on2")],
                    "main6": [("main6_mc", "on")], "main7": [("zoom46", "on")], "main9": [("main9_mc", "on")]},
             things={"main3": [("main3_mc", "niche", 0)]},
             # The box of room 3 that shows a code alone opens all the same.
             opens=["zoom11"],
             passages=["main10"]),
    # The cistern keeps the wet blue-grey stone of its flooded vaults, the water standing on its
    # floors. Each object as what its close-up shows: the code locks of few wheels and the boxes
    # items open or fill as chests, the locks of many wheels and those of the crowded ball gallery
    # (whose nineteen objects all hang, up its back wall), the pads, carvings, clue stones, gates and
    # boards on panels, the lever switch a lever, the chain's axle a winch, what lies to be taken and
    # what takes a dropped item in niches, a pedestal under a few, the gem and star sockets as seals;
    # the side passage's three objects niches, which its row keeps clear of its way back. The gate
    # door of room 1, the doors of rooms 2, 3 and 5, the ending's door of room 7 and the last
    # vault's door each stand in a doorway of its own, the room's way on. The boards its gates send
    # the player to stand in their rooms. Backgrounds at JPEG quality 80, as level 8's.
    19: dict(setting="cistern", quality=80,
             props={**{f"zoom{z}": "chest" for z in (2, 7, 15, 21, 22, 44, 51, 53, 56, 69)},
                    **{f"zoom{z}": "niche" for z in (14, 16, 17, 25, 26, 28, 33, 35, 36, 38, 43, 49, 55, 59, 60,
                                                      63, 64, 65, 66, 67, 71, 73, 74, 75)},
                    **{f"zoom{z}": "pedestal" for z in (6, 9, 37)},
                    **{f"zoom{z}": "door" for z in (5, 11, 23, 48, 62, 70)},
                    **{f"zoom{z}": "panel" for z in (3, 27, 31, 32, 34, 40, 41, 42, 45, 47)},
                    **{f"zoom{z}": "seal" for z in (30, 57)}, "zoom8": "lever", "zoom19": "winch"},
             ways={"main2": [("main1", "back")], "main3": [("main2", "back"), ("main4", "on")],
                   "main4": [("main3", "back")], "main5": [("main3", "back"), ("main4", "back2")],
                   "main6": [("main5", "back")], "main7": [("main9", "on")],
                   "main9": [("main7", "back"), ("main10", "on")], "main10": [("main9", "back")]},
             doors={"main1": [("zoom5", "on")], "main2": [("zoom11", "on")], "main3": [("zoom23", "on2")],
                    "main5": [("zoom48", "on")], "main7": [("zoom62", "on2")], "main10": [("zoom70", "on")]},
             # The chest that shows a clue alone opens all the same.
             opens=["zoom44"]),
    # The forest crypt keeps the mossy dark stone of its flat rooms, the forest's roots grown
    # through it. Each object as what its close-up shows: the code locks' chests standing before
    # the back wall, with the wood piece's chest that a dropped item opens; the slot sets, the
    # conches' urn and the two-socket disc as seals of their hollows; the hand that takes the wheel
    # a winch; what lies to be taken in niches and on pedestals; the
    # clue views, stone buttons, boards, murals, tablets and carvings on panels; the plain views'
    # windows, cracks and one statue in niches (room 7's floor holds no more than four standing),
    # their planters and other statues on pedestals, two of their shelves standing. The rooms lead on through their doors, each in a doorway of its own (room 2's, room
    # 4's, room 5's to the forest trap), and room 1 over its bridge: only the ways back, and on from
    # rooms 1, 3, 5, 6 and 9, stand as doorways; none leads back over the trap. The trap's stream
    # and the quiet end of the grove are bare rooms. Its backgrounds at JPEG quality 80, as level 8's.
    17: dict(setting="grove", quality=80,
             props={**{f"zoom{z}": "niche" for z in (2, 3, 14, 15, 26, 27, 43, 58, 60, 56, 72, 76, 81, 85, 89, 90, 92,
                                                      94)},
                    **{f"zoom{z}": "pedestal" for z in (4, 5, 16, 17, 18, 28, 29, 44, 59, 74, 82, 83, 91)},
                    **{f"zoom{z}": "shelf" for z in (68, 80)},
                    "zoom7": "winch", "zoom31": "chest"},
             ways={"main1": [("main2", "on")], "main2": [("bmain1", "back")],
                   "main3": [("main2", "back"), ("main4", "on")], "main4": [("main3", "back")],
                   "main5": [("main4", "back"), ("main6", "on")], "main6": [("main5", "back"), ("main7", "on")],
                   "main7": [("main6", "back")], "main8": [("main5", "back")], "main9": [("main10", "on")],
                   "main10": [("main9", "back")]},
             doors={"main2": [("doorbg2", "on")], "main4": [("doorbg4", "on")], "main5": [("doorbg5", "on2")]},
             passages=["main12"]),
    # The vault of the diamond slots keeps the slate-blue blocks and pale ice trim of its flat rooms,
    # cut in dark slate. Each object as what its close-up shows: the code locks of four wheels as
    # chests before the back wall, those of six and eight wheels on wall panels; what lies to be
    # taken and what takes a dropped item in niches, a pedestal under a few; the socket sets and the
    # rack's disc as seals; the carvings, pads, gates and boards on panels. The rooms lead on through
    # their doors, each in a doorway of its own: room 1's sealed passage the bones open, the lever
    # box of room 2, the symbol sockets of room 4, the bow and arrow block of room 5 and the gate
    # of room 9. Scene clips the level's own code drives stand as things of their rooms: the bone
    # places of room 1, the five diamond slots of room 8 (seals of their hollows), the turning dials
    # of rooms 7 and 9 on seals of their own. Room 8 leaves the floor before its slots to the
    # stepping figure the engine draws; the ending story's room is bare. Backgrounds at JPEG
    # quality 80, as level 8's.
    23: dict(setting="slate", quality=80,
             props={**{f"zoom{z}": "niche" for z in (1, 2, 15, 17, 22, 24, 25, 37, 46, 51, 54)},
                    **{f"zoom{z}": "pedestal" for z in (8, 21, 26)},
                    **{f"zoom{z}": "panel" for z in (16, 28, 36)},
                    **{f"zoom{z}": "door" for z in (11, 20)},
                    "zoom50": "seal"},
             ways={"main2": [("main1", "back")], "main3": [("main2", "back"), ("main4", "on")],
                   "main4": [("main3", "back")], "main5": [("main4", "back"), ("main6", "on")],
                   "main6": [("main5", "back")], "main7": [("main5", "back"), ("main8", "on")],
                   "main8": [("main7", "back"), ("main9", "on")], "main9": [("main8", "back")],
                   "main10": [("main9", "back")]},
             doors={"main1": [("mz1", "on")], "main2": [("zoom11", "on")], "main4": [("zoom20", "on")],
                    "main5": [("mn5", "on2")], "main9": [("m9", "on")]},
             things={"main1": [("m1", "seal", 2)], "main8": [("m8", "seal", 5)],
                     "main7": [("m7", "seal", 0), ("m71", "seal", 0), ("m72", "seal", 0), ("mt8", "seal", 0)],
                     "main9": [("mn9", "seal", 0), ("dg9", "seal", 0)]},
             passages=["main11"]),
    # The starlit sanctum keeps the violet-blue stone of its flat rooms. Each object as what its
    # close-up shows: the code locks of few wheels and the boxes a drop or a press opens as chests
    # standing before the back wall; the locks of many wheels, the press panels, carvings, murals,
    # tablets, pads, the boards and their gates on panels; the socket sets as seals of their
    # hollows; what lies to be taken on altars and tables (pedestals) or in niches, and so the
    # blocks and hollows a dropped item goes into. Each board stands in the room its way back leads
    # to through the close-up that passes the player on (`relayed`; zoom70 to zoom74, empty
    # alcoves there); the closing (zoom75) stands in room 8 as an alcove too. The rooms lead on
    # through their doors, each in a doorway of its own (room 1's and room 4's doors, the passages
    # of rooms 8 and 9); only the ways back, and room 2's and room 3's ways on, stand as doorways.
    # The antechamber (room 6) and the passage of room 9 hold no close-up; the finale and the
    # leaving scene are bare rooms behind what the engine draws. Backgrounds at JPEG quality 80,
    # as level 8's.
    25: dict(setting="sanctum", quality=80,
             props={**{f"zoom{z}": "pedestal" for z in (1, 7, 20, 56, 58, 60)},
                    **{f"zoom{z}": "niche" for z in (2, 8, 13, 25, 35, 43, 48, 57, 59, 61, 62, 64, 75,
                                                      70, 71, 72, 73, 74)},
                    **{f"zoom{z}": "chest" for z in (30, 37, 38, 39)},
                    **{f"zoom{z}": "panel" for z in (5, 22, 27, 33)}},
             ways={"main2": [("main1", "back"), ("main3", "on")], "main3": [("main2", "back"), ("main6", "on")],
                   "main4": [("main2", "back")], "main5": [("main4", "back")], "main6": [("main3", "back")],
                   "main7": [("main9", "back")], "main8": [("main5", "back")], "main9": [("main8", "back")]},
             doors={"main1": [("d1", "on")], "main4": [("d2", "on")], "main8": [("m8", "on")],
                    "main9": [("mn9", "on")]},
             relayed={"zoom65": "main1", "zoom66": "main3", "zoom67": "main4", "zoom68": "main8", "zoom69": "main5"},
             passages=["main9", "main10", "main11"]),
    # The crypt of statues, in a paler, greyer limestone than the entrance halls' sandstone. Each
    # object as what its close-up shows: the code locks as chests standing before the back wall,
    # those of main2, whose four doorways leave its floor no room, on wall panels; what lies to be
    # taken, the plain views, the niche main6's door opens and the niche of main9's statues in niches,
    # main9's plain view on a pedestal (narrower than a panel or niche, its row of three keeps clear
    # of the room's doorways so, the cornice of its panel by the way back too); the socket sets, the
    # sticks' way out of main1 and the statues' stand of main7 as seals; the casket of main10 a
    # chest that opens; the clue tablets, press panels, drop slots, murals, gates and boards on
    # panels. Each room's ways stand as doorways: main2's back to main1 and on to main3, main4 and
    # the trap's hall; main1's door (zoom11) and main6's (zoom50, which the stone opens, the
    # level's own cover `door` over it until the Lever is in) each in a doorway of its own beside
    # the way on. The ending's hall is bare. Backgrounds at JPEG quality 80, as level 8's.
    24: dict(setting="statues", quality=80,
             props={**{f"zoom{z}": "niche" for z in (1, 2, 3, 12, 32, 33, 38, 42, 43, 44, 45, 46, 49, 53, 55, 59, 60,
                                                      64, 65, 66, 67, 73)},
                    **{f"zoom{z}": "panel" for z in (14, 17, 24, 25)},
                    "zoom11": "door", "zoom50": "door", "zoom72": "chest", "zoom71": "pedestal"},
             ways={"main1": [("main2", "on")], "main2": [("bmain1", "back"), ("main3", "on"), ("main4", "on2"),
                                                         ("main5", "on3")],
                   "main3": [("main2", "back")], "main4": [("main2", "back")],
                   "main5": [("main2", "back"), ("main6", "on")], "main6": [("main5", "back"), ("main7", "on")],
                   "main7": [("main6", "back"), ("main9", "on")], "main9": [("main7", "back"), ("main10", "on")],
                   "main10": [("main9", "back")]},
             doors={"main1": [("zoom11", "on2")], "main6": [("zoom50", "on2")]},
             # The casket of main10 holds nothing and opens all the same.
             opens=["zoom72"]),
    # The chain halls keep the iron grey of their flat rooms, chains, rings and rusted grates about
    # them. Each object as what its close-up shows: the code locks as chests standing before the
    # back wall, with the boxes a dropped item opens (rooms 3, 8 and 9); what lies to be taken, and
    # room 9's hollow for its stone, in niches; the socket sets as seals; the clue stones, press
    # panels, switches, gates and boards on panels; the ladder's slab of room 10 a pedestal. The
    # ways a clip's end opens stand as doors in doorways of their own (room 1's to room 2, room 2's
    # down to the chain trap, room 5's to room 7, room 7's to room 9), as do the two doors barring
    # room 1, which its code takes away, and the final door's two leaves in room 11. The trap's
    # hall keeps its ways back and on, the rings' board it shows once crossed a panel on its wall.
    # Its backgrounds at JPEG quality 80, as level 8's.
    22: dict(setting="iron", quality=80,
             props={**{f"zoom{z}": "niche" for z in (1, 2, 3, 4, 22, 24, 29, 30, 31, 36, 41, 49, 50, 60, 61, 63, 64)},
                    **{f"zoom{z}": "chest" for z in (23, 57, 66)},
                    **{f"zoom{z}": "door" for z in (9, 26, 43, 59, 76, 77)}, "zoom67": "pedestal"},
             ways={"main2": [("main1", "back"), ("main3", "on")], "main3": [("main2", "back")],
                   "main4": [("main2", "back"), ("main5", "on")], "main5": [("main4", "back"), ("main6", "on")],
                   "main6": [("main5", "back")], "main7": [("main6", "back"), ("main8", "on")],
                   "main8": [("main7", "back")], "main9": [("main7", "back"), ("main10", "on")],
                   "main10": [("main9", "back")], "main11": [("main10", "back")]},
             doors={"main1": [("zoom9", "on"), ("door1", "back"), ("door2", "back2")], "main2": [("zoom26", "on2")],
                    "main5": [("zoom43", "on2")], "main7": [("zoom59", "on2")],
                    "main11": [("zoom76", "on2"), ("zoom77", "on")]},
             things={"main4": [("zoom93", "panel", 0)]}),
    # The vault gate, level 20's one room, in the iron and rust of the chain halls, whose chains,
    # rings and grates suit a vault's gate as the cistern's water and the bronze works of its
    # neighbours on the map do not. Its exit door stands in a doorway of its own at the back wall's
    # right end: laid on the wall as its only object, it would stand under the torch the kit hangs
    # between a row's objects.
    20: dict(setting="iron", props={}, doors={"main1": [("exitBtn", "on")]}),
}
