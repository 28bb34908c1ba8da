"""Writes the game's asset graph: the SVG sources of the sprites (content/art/), the recipes of the sound
clips (content/audio/), the window layouts (content/ui/), the object templates (content/templates/), the
scenes (content/scenes/), the rich-text settings and the reference map (content/references.json) that names
every asset by its key.

The build rasterises the sprites, renders the clips and copies the rest into the content folder; nothing
binary is written here, and the output depends on nothing but this folder.
"""

import json
import os

import art
import art_ads
import art_scene
import art_live
import art_main
import art_battlepass
import art_store
import art_ui
import art_upgrade
import art_turntable
import art_boosts
import art_timed
import art_payout
import art_worlds
import art_progress
import emoji
import scenes
import sounds
import templates
import test_layouts
import windows
import windows_generic
import art_research
import art_collection

# The settings of the rich text: the inline pictures a text may name with <sprite name=...>.
RICH_TEXT_SETTINGS = "RichTextSettings"

# Every sprite: the windows' and the world scene's.
SPRITES = (art.SPRITES + art_scene.SPRITES + art_ui.SPRITES + art_main.SPRITES + art_ads.SPRITES + art_live.SPRITES +
           emoji.SPRITES + art_store.SPRITES +
           art_worlds.SPRITES)
SPRITES += art_research.SPRITES
SPRITES += windows_generic.SPRITES
SPRITES += art_turntable.SPRITES
SPRITES += art_timed.SPRITES
SPRITES += art_payout.SPRITES
SPRITES += art_boosts.SPRITES
SPRITES += art_battlepass.SPRITES
SPRITES += art_progress.SPRITES
SPRITES += art_collection.SPRITES
SPRITES += art_upgrade.SPRITES

# Assets kept by hand in the content folder, by key.
KEPT = {"PublisherSettings": "settings/PublisherSettings.txt"}

# The fonts, which the build copies from the machine's Debian packages into the content folder.
COPIED = {"Font": "fonts/Cjk.ttc", "Font_Latin": "fonts/Latin.ttf"}


WIDTH = 110


def _dumps(value, indent=0):
    """JSON with every value that fits the line written on one line, so that a layout reads node by node."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    nested = isinstance(value, dict) and "children" in value
    if not isinstance(value, (dict, list)) or (not nested and indent + len(flat) <= WIDTH):
        return flat
    inner = " " * (indent + 2)
    if isinstance(value, list):
        items = [inner + _dumps(item, indent + 2) for item in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [f"{inner}{json.dumps(key, ensure_ascii=False)}: {_dumps(item, indent + 2)}" for key, item in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def _write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(_dumps(data) + "\n")


def _write_sources(folder, wanted):
    """Writes the text sources `wanted` (path: text) and removes every other file under `folder`, so that an
    asset that is gone leaves no source behind."""
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            if path not in wanted:
                os.remove(path)
    for path, text in wanted.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def _write_art(content):
    folder = os.path.join(content, "art")
    _write_sources(folder, {os.path.join(folder, sprite.file + ".svg"): sprite.svg for sprite in SPRITES})


def _write_audio(content, clips):
    folder = os.path.join(content, "audio")
    _write_sources(folder, {os.path.join(folder, clip.file + ".json"): _dumps(clip.recipe) + "\n"
                            for clip in clips})


def write(content, row_templates, skeletons, row_clips=()):
    """Writes every asset under the content folder `content`, with the templates the configuration rows name
    (`row_templates`), the skeletons (key, data) their figures play and the clips they name (`row_clips`);
    returns the number of files."""
    clips = sounds.CLIPS + list(row_clips)
    references = KEPT | COPIED
    _write_art(content)
    references.update({sprite.key: sprite.png for sprite in SPRITES})
    _write_audio(content, clips)
    references.update({clip.key: clip.wav for clip in clips})
    for folder, trees in (("ui", windows.WINDOWS), ("templates", templates.TEMPLATES + row_templates),
                          ("scenes", scenes.SCENES)):
        for tree in trees:
            path = f"{folder}/{tree['name']}.json"
            _write_json(os.path.join(content, path), tree)
            references[tree["name"]] = path
    folder = os.path.join(content, "skeletons")
    _write_sources(folder, {os.path.join(folder, key + ".json"): _dumps(data) + "\n" for key, data in skeletons})
    references.update({key: f"skeletons/{key}.json" for key, _ in skeletons})
    settings = f"settings/{RICH_TEXT_SETTINGS}.json"
    _write_json(os.path.join(content, settings), {"sprites": [sprite.key for sprite in art.INLINE]})
    references[RICH_TEXT_SETTINGS] = settings
    _write_json(os.path.join(content, "references.json"), dict(sorted(references.items())))
    return (len(SPRITES) + len(clips) + len(windows.WINDOWS) + len(templates.TEMPLATES) + len(row_templates) +
            len(scenes.SCENES) + len(skeletons) + 2)


def write_test_layouts(root):
    """Writes the tests' layouts under the repository `root`, one file per layout named after it; returns
    their number. A layout that is gone leaves no file behind."""
    folder = os.path.join(root, test_layouts.FOLDER)
    wanted = {os.path.join(folder, tree["name"] + ".json"): tree for tree in test_layouts.LAYOUTS}
    if os.path.isdir(folder):
        for name in os.listdir(folder):
            if os.path.join(folder, name) not in wanted:
                os.remove(os.path.join(folder, name))
    for path, tree in wanted.items():
        _write_json(path, tree)
    return len(wanted)
