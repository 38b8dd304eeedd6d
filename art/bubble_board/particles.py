"""The particle effects. The game sets the duration and life of the first four again, to the same values."""

from kit import WHITE, blur, circle, drawing, halo, path, polar, radial, sparkle, star_data

from .shell import shell


def _emitter(count, duration, life, start, end, **settings):
    """`count` particles over `duration`, flying every way and changing colour from `start` to `end`."""
    return {"additive": True, "maxParticles": count, "duration": duration, "emissionRate": count / duration,
            "life": life, "angleVariance": 180, "startColor": start, "endColor": end, **settings}


# The file's name, its texture's and its settings.
_EFFECTS = (
    ("bubble_burst", "bubble_burst", _emitter(
        14, 0.05, 0.5, "0.8 0.95 1 1", "0.5 0.8 1 0", lifeVariance=0.15, speed=130, speedVariance=55,
        gravityY=-140, radialAcceleration=-130, spreadX=12, spreadY=12, startSize=19, startSizeVariance=8,
        endSize=7)),
    ("stars", "stars", _emitter(
        36, 0.5, 1.0, "1 0.85 0.3 1", "1 0.5 0.2 0", lifeVariance=0.25, speed=210, speedVariance=80,
        gravityY=-260, spreadX=16, spreadY=16, startSize=30, startSizeVariance=12, endSize=10,
        endSpinVariance=300)),
    ("ice_break", "ice_break", _emitter(
        16, 0.5, 1.0, "0.8 0.95 1 1", "0.4 0.7 1 0", emissionRate=90, lifeVariance=0.2, speed=120,
        speedVariance=50, gravityY=-420, spreadX=16, spreadY=16, startSize=22, startSizeVariance=8,
        endSize=12, startSpinVariance=180, endSpinVariance=400)),
    ("enter_game", "enter_game", _emitter(
        48, 0.5, 1.0, "0.9 1 0.6 1", "0.4 1 0.8 0", speed=200, speedVariance=70, tangentialAcceleration=220,
        startSize=36, startSizeVariance=14, endSize=8)),
    ("ExplodingRing", "fire", _emitter(
        48, 0.06, 0.55, "1 0.4 0 0.75", "1 0.45 0 0", lifeVariance=0.1, speed=290, speedVariance=60,
        radialAcceleration=-400, startSize=40, startSizeVariance=12, endSize=56, startSpinVariance=180,
        endSpinVariance=180)),
    ("starline", "starline", _emitter(
        70, 6.5, 0.8, "1 0.85 0.5 0.5", "0.3 0.4 1 0", emissionRate=45, lifeVariance=0.2, speed=9,
        speedVariance=8, startSize=28, startSizeVariance=6, endSize=4, endSpinVariance=120)),
    ("poisongas0", "poisongas", _emitter(
        10, 4, 1.3, "0.5 1 0.05 0.9", "0.3 0.7 0.1 0", emissionRate=7, lifeVariance=0.3, angle=90,
        angleVariance=40, speed=22, speedVariance=8, spreadX=16, spreadY=12, startSize=22,
        startSizeVariance=6, endSize=58, startSpinVariance=180, endSpinVariance=180)),
)


def _puff(size):
    lobes = [circle(*polar(50, 50, 17, angle), 14 + angle % 5, WHITE, opacity=0.55, filter=blur(5))
             for angle in range(0, 360, 72)]
    return drawing(100, 100, *lobes).place(halo(70)).fit(size)


def _textures():
    droplet = drawing(32, 32, circle(16, 16, 13, radial((WHITE, 0.1), (0.7, WHITE, 0.35), WHITE)),
                      circle(11.5, 11, 3.2, WHITE))
    shard = drawing(32, 32, path("M17 1L26 14L14 31L7 12Z", WHITE, opacity=0.65),
                    path("M17 1L16 14L14 31L7 12Z", WHITE))
    twinkle = halo(48).fade(0.5).draw(path(star_data(24, 25, 16, 8), WHITE, stroke=WHITE, stroke_width=3))
    glint = sparkle(48, WHITE)
    return {"bubble": shell(126).pad(1), "bubble_burst": droplet, "stars": twinkle, "ice_break": shard,
            "enter_game": glint, "fire": _puff(64), "starline": glint, "poisongas": _puff(48)}


def bake(out):
    for name, texture in _textures().items():
        out.picture(f"ParticleEffects/{name}.png", texture)
    for name, texture, settings in _EFFECTS:
        out.plist(f"ParticleEffects/{name}.plist", {"texture": f"{texture}.png", **settings})
