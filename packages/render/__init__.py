"""The rendered-room kit: each level's rooms, close-ups and object states rendered in Blender from
the level's description. `plan` and `manifest` are plain Python (the stale check runs without
Blender); the modules that build the scene (materials, props, rooms, lights, cameras, layers,
render) run inside Blender and import bpy."""

# Raised when a change to the kit should re-render every picture although no file of it changed
# in a way the hash sees (a new Blender setting, say).
KIT_VERSION = 1
# The Blender release the renders come from (Debian's package): a render by another release is
# another picture, so it counts among every picture's inputs.
BLENDER_VERSION = "3.4.1"
# Every file of the kit a picture depends on, hashed into each picture's inputs. levels.py is not
# among them: each level's own row of it is an input of that level's pictures alone, so a level
# added to the kit leaves the others' pictures fresh.
KIT_FILES = ["__init__.py", "plan.py", "materials.py", "props.py", "rooms.py", "lights.py",
             "cameras.py", "layers.py", "render.py"]
