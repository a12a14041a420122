"""Lays rectangles out on a sheet."""

GAP = 2
SIDES = (64, 128, 256, 512, 1024, 2048)


def pack(sizes, pinned=None):
    """Returns the sheet's size and a position for each key of `sizes`, or None if they do not fit
    the largest texture that every phone takes. `pinned` fixes the position of some keys.
    """
    area = sum((width + GAP) * (height + GAP) for width, height in sizes.values())
    sheets = [(width, height) for width in SIDES for height in SIDES if width * height >= area]
    for sheet in sorted(sheets, key=lambda sheet: (sheet[0] * sheet[1], max(sheet))):
        if positions := _fill_shelves(sheet, sizes, pinned or {}):
            used_height = max(y + sizes[key][1] for key, (_, y) in positions.items()) + GAP
            return (sheet[0], used_height), positions
    return None


def _fill_shelves(sheet, sizes, pinned):
    obstacles = [(*position, *sizes[key]) for key, position in pinned.items()]
    positions = dict(pinned)
    x, y, shelf = GAP, GAP, 0

    for key in sorted(sizes.keys() - pinned.keys(), key=lambda key: (-sizes[key][1], key)):
        width, height = sizes[key]
        while True:
            if x + width + GAP > sheet[0]:
                x, y, shelf = GAP, y + shelf + GAP, 0
            if y + height + GAP > sheet[1]:
                return None
            blocker = next((o for o in obstacles if _touch(o, (x, y, width, height))), None)
            if not blocker:
                break
            x = blocker[0] + blocker[2] + GAP

        positions[key] = (x, y)
        x, shelf = x + width + GAP, max(shelf, height)

    inside = all(x + width <= sheet[0] and y + height <= sheet[1]
                 for key, (x, y) in positions.items() for width, height in [sizes[key]])
    return positions if inside else None


def _touch(a, b):
    return all(a[axis] < b[axis] + b[axis + 2] + GAP and b[axis] < a[axis] + a[axis + 2] + GAP
               for axis in (0, 1))
