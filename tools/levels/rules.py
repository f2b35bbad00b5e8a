"""The game's rules that the level tools need, read from the game's own table (src/rules.json, the
one home of each), so that a rule changed there reaches the tools too."""
import json
import pathlib

TABLE_FILE = pathlib.Path(__file__).resolve().parents[2] / "src" / "rules.json"
_TABLE = json.loads(TABLE_FILE.read_text())

PER_MAP = _TABLE["niveles"]["porMapa"]           # levels to a map
SEA_LEVEL = _TABLE["niveles"]["nivelMar"]        # the sea's surface along the bottom of every level
CAMERA_OFFSET = _TABLE["camara"]["desdeHonda"]   # the opening view's centre, right of the slingshot
VIEW_BOTTOM = _TABLE["camara"]["bordeInferior"]  # the view's bottom edge, at every zoom
ZOOM_MIN = _TABLE["camara"]["zoomMinimo"]        # the camera's sizes (half the view's height)
ZOOM_MAX = _TABLE["camara"]["zoomMaximo"]
