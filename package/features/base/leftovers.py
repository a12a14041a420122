"""Files that the catalogue names and the game never opens."""

import plistlib

from kit.data import placeholder

placeholder("Info.plist", plistlib.dumps({"CFBundleName": "Varnhollow"}))
placeholder("image/ui_shop_zeus.plist", plistlib.dumps({"frames": {}}))
