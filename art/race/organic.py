"""Outlines that look grown rather than drawn with a ruler."""

from kit import polar


def rounded(points):
    """Path data of a closed curve that rounds off the polygon `points`."""
    points = list(points)
    pairs = list(zip(points, points[1:] + points[:1]))
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in pairs]
    curves = (f"Q{x:.1f} {y:.1f} {mx:.1f} {my:.1f}" for (x, y), (mx, my) in zip(points, middles))
    return f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f}{''.join(curves)}Z"


def lump(x, y, radius, dice, corners=7):
    """The corners of an uneven disc."""
    turn = dice.uniform(0, 360)
    return [polar(x, y, radius * dice.uniform(0.82, 1.12), turn + 360 * corner / corners)
            for corner in range(corners)]


def scalloped(x, y, radius, dice, lobes=9):
    """Path data of a disc with a puffy edge: foliage or smoke."""
    points = lump(x, y, radius * 0.84, dice, lobes)
    bulge = radius * 2.7 / lobes
    arcs = (f"A{bulge:.1f} {bulge:.1f} 0 0 1 {px:.1f} {py:.1f}" for px, py in points)
    return f"M{points[-1][0]:.1f} {points[-1][1]:.1f}{''.join(arcs)}Z"
