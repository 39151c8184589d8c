"""What the description does not say of a level's rooms: its setting and, where the default by
kind is not what a hot-spot opens, the prop it is drawn as. Everything else (which rooms, which
objects stand in each, their states) comes from the level's description."""

LEVELS = {
    2: dict(setting="sunken",
            props={"zoom1": "niche", "zoom2": "panel", "zoom3": "lever", "zoom4": "shelf", "zoom6": "winch",
                   "zoom7": "seal"}),
}
