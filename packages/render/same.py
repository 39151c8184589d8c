"""What each picture of a level is rendered from, as Blender holds it once built: every object
(its kind, parent, place, the mesh its modifiers make, its materials' node trees, a light's or a
camera's settings), hashed. `blender -b -P same.py -- KIT_PARENT DESCRIPTION.json JOB.json` builds
every picture of the job's level with the kit found in KIT_PARENT/render (its own plan, rooms,
cameras) and prints one line "scene NAME SHA" per picture, rendering nothing: two kits whose
lines agree build the same scenes, and the renderer turns the same scene into the same bytes.
`./run art --same-as` reads them to carry a level's pictures over a kit change that leaves them
as they were, where a render again would take the machine for half an hour. With
VELLORAN_SAME_DUMP=FILE each scene's whole account is written there too, to see what differs."""
import hashlib
import json
import os
import sys

import bpy


def _value(v):
    if isinstance(v, float):
        return round(v, 6)
    if hasattr(v, "__len__") and not isinstance(v, str):
        try:
            return [_value(x) for x in v]
        except TypeError:
            return str(v)
    if hasattr(v, "name") and hasattr(v, "bl_rna"):
        return v.name
    return v


def _rna(thing):
    """Every plain property (numbers, flags, words, choices) of a Blender data block or node."""
    out = {}
    for p in thing.bl_rna.properties:
        if p.identifier in ("rna_type", "session_uid", "is_evaluated", "original", "users", "tag", "is_runtime_data"):
            continue
        if p.type in ("BOOLEAN", "INT", "FLOAT", "STRING", "ENUM") or (p.type == "POINTER" and p.identifier == "parent"):
            try:
                out[p.identifier] = _value(getattr(thing, p.identifier))
            except (AttributeError, RuntimeError, TypeError):
                pass
    return out


def _tree(tree):
    if tree is None:
        return None
    nodes = []
    for n in sorted(tree.nodes, key=lambda n: n.name):
        inputs = [(s.identifier, _value(s.default_value)) for s in n.inputs if hasattr(s, "default_value")]
        nodes.append((n.bl_idname, n.name, _rna(n), inputs))
    links = sorted((l.from_node.name, l.from_socket.identifier, l.to_node.name, l.to_socket.identifier)
                   for l in tree.links)
    return nodes, links


def fingerprint():
    deps = bpy.context.evaluated_depsgraph_get()
    what = dict(objects=[], materials=[], worlds=[], camera=bpy.context.scene.camera.name if bpy.context.scene.camera
                else None, render=_rna(bpy.context.scene.render), eevee=_rna(bpy.context.scene.eevee))
    for o in sorted(bpy.data.objects, key=lambda o: o.name):
        entry = dict(rna=_rna(o), matrix=_value([list(r) for r in o.matrix_world]),
                     materials=[s.material.name if s.material else None for s in o.material_slots],
                     modifiers=[_rna(m) for m in o.modifiers])
        if o.type == "MESH":
            mesh = o.evaluated_get(deps).to_mesh()
            # A primitive's faces come in no fixed order from one build to the next (a sphere's
            # are made in parallel): each face by its corners' places, from the least round its
            # winding, and the faces sorted.
            co = [tuple(_value(list(v.co))) for v in mesh.vertices]
            faces = []
            for p in mesh.polygons:
                corners = [co[i] for i in p.vertices]
                k = corners.index(min(corners))
                faces.append((corners[k:] + corners[:k], p.use_smooth, p.material_index))
            entry["mesh"] = hashlib.sha256(json.dumps([sorted(co), sorted(faces)]).encode()).hexdigest()
            o.evaluated_get(deps).to_mesh_clear()
        elif o.data is not None:
            entry["data"] = _rna(o.data)
        what["objects"].append(entry)
    for m in sorted(bpy.data.materials, key=lambda m: m.name):
        what["materials"].append((m.name, _rna(m), _tree(m.node_tree if m.use_nodes else None)))
    for w in sorted(bpy.data.worlds, key=lambda w: w.name):
        what["worlds"].append((w.name, _rna(w), _tree(w.node_tree if w.use_nodes else None)))
    text = json.dumps(what, sort_keys=True, default=str, indent=0)
    if os.environ.get("VELLORAN_SAME_DUMP"):
        with open(os.environ["VELLORAN_SAME_DUMP"], "a", encoding="utf-8") as f:
            f.write(text + "\n")
    return hashlib.sha256(text.encode("utf-8")).hexdigest()


def main():
    kit_parent, description, job_path = sys.argv[sys.argv.index("--") + 1:]
    sys.path.insert(0, kit_parent)
    from render import cameras, plan, render, rooms
    with open(job_path, encoding="utf-8") as f:
        job = json.load(f)
    d = plan.load(description)
    want = plan.pictures(d)
    rooms_of = {r["name"]: r for r in plan.level_plan(d)}
    size = tuple(job["size"])
    for name in job["names"]:
        picture = want[name]
        room = rooms_of[picture["room"]]
        bpy.ops.wm.read_factory_settings(use_empty=True)
        render.settings(size, job["threads"], job["samples"])
        roots, _ = rooms.build(room, job["look"], picture["state"], job["setting"])
        bpy.context.view_layer.update()
        if picture["view"] == room["name"]:
            cameras.scene_camera(room)
        else:
            kind = {o["name"]: o["prop"] for o in room["objects"]}[picture["view"]]
            cameras.closeup_camera_on(render.nominal(roots[picture["view"]], kind), size[0] / size[1])
        bpy.context.view_layer.update()
        print(f"scene {name} {fingerprint()}", flush=True)


if __name__ == "__main__":
    main()
