"""The music of both games, played from the scores beside this file, and the race's effects."""

from pathlib import Path

from baker.sound import (BRASS, CHIME, METAL, REED, WOOD, Fader, after, at_peak, every, mix, mp3,
                         noise, notes, ogg, overdrive, render_loop, tone)

SCORES = Path(__file__).parent / "scores"

TRACKS = {
    "music/Music_Back.mp3": "treetop_morning.abc",
    "music/Game_Back.ogg": "pop_and_drop.abc",
    "Sound/menumusic1.mp3": "on_the_jetty.abc",
    "Sound/bgmusic.mp3": "white_water.abc",
    "Sound/bgmusic1.mp3": "sandbar_sprint.abc",
    "Sound/bgmusic2.mp3": "night_regatta.abc",
}

FADERS = {
    "melody": Fader(0, reverb=0.25),
    "counter": Fader(-9, pan=0.5, reverb=0.4),
    "harmony": Fader(-7, pan=-0.5, reverb=0.2),
    "bass": Fader(-2),
    "drums": Fader(-4, reverb=0.08),
}

# In dB from full scale. The music's peak and the loudest effect's add up to less than 1.
MUSIC_RMS = -24
MUSIC_PEAK = -11


def click():
    """A small wooden tap."""
    return mix(tone(760, 0.07, WOOD, to=1000, fall=35), 0.3 * noise(3000, 0.015))


def coin():
    """A soft, round ping that is over before the next coin of a row."""
    return mix(tone("E6", 0.095, CHIME, fall=22), 0.5 * tone("A5", 0.03, to="E6", fall=10))


def purchase():
    """Coins drop into a till, and its bell rings."""
    coins = notes("D7 B6 E7 C7", 0.035, 0.08, METAL)
    bell = notes("G6 D7", 0.06, 0.5, CHIME)
    return mix(0.7 * tone(240, 0.08, WOOD), 0.6 * coins, after(0.15, bell))


def refusal():
    """Two low buzzes, the second lower."""
    return notes("D#4 A3", 0.14, 0.13, REED, fall=6)


def boat_chosen():
    """Two toots of a boat's horn."""
    short = notes("F4 A4", 0, 0.1, BRASS, attack=0.015, fall=3)
    long = notes("F4 A4 C5", 0, 0.3, BRASS, attack=0.015, fall=10)
    return every(0.13, [short, 0.8 * long])


def race_start():
    """An engine blips, then revs away through the spray."""
    blip = tone(70, 0.22, BRASS, to=130, attack=0.02, fall=6)
    rev = mix(*(tone(pitch, 0.75, BRASS, to=3.4 * pitch, attack=0.08, fall=16) for pitch in (80, 83)))
    spray = noise(700, 0.75, to=3000, attack=0.4, fall=22)
    return mix(overdrive(every(0.19, [1.5 * blip, rev]), 3), after(0.2, spray))


def item():
    """A quick, bright climb with an echo."""
    climb = notes("D5 A5 D6 F#6 A6", 0.045, 0.22, CHIME, fall=30)
    return every(0.14, [climb, 0.25 * climb])


def weapon_ready():
    """The guns charge up and lock."""
    charge = tone(180, 0.38, REED, to=1300, attack=0.1, fall=3)
    rush = noise(400, 0.4, to=4000, width=0.5, attack=0.3, fall=3)
    return mix(0.6 * charge, 0.5 * rush, after(0.34, 0.6 * notes("E5 B5 E6", 0, 0.35, CHIME)))


def gunfire():
    """One second of shots: it is played once a second, so the bursts join up."""
    shots = [mix(tone(pitch, 0.11, REED, to=160, fall=22), 0.7 * noise(2 * pitch, 0.05))
             for pitch in (1100, 950, 1030, 900)]
    return every(1 / 8, shots * 2)


def splash():
    """A knock and a slap of water, to suit both a rock that is hit and a gate that is passed."""
    knock = tone(260, 0.16, WOOD, to=120, fall=30)
    water = noise(2600, 0.4, to=900, attack=0.025, fall=30)
    drops = every(0.06, [tone(pitch, 0.06, to=1.7 * pitch, fall=20) for pitch in (520, 780, 640)])
    return mix(knock, 0.9 * water, after(0.08, 0.3 * drops))


def scrape(pitch):
    """A grain of hull on hull. One starts on every frame of contact, and they blend."""
    grit = noise(2 * pitch, 0.07, width=0.5, attack=0.012, fall=8)
    return mix(grit, 0.35 * tone(pitch, 0.07, METAL, to=0.9 * pitch, attack=0.012, fall=8))


def explosion(seconds, depth):
    """A crack, a thump that starts at `depth` Hz, and a roar that darkens as it dies."""
    crack = noise(2500, 0.08, width=1.4)
    thump = tone(depth, seconds / 2, to=38, fall=30)
    roar = noise(9 * depth, seconds, to=110, width=1.4, fall=42)
    return overdrive(mix(0.6 * crack, 0.7 * thump, 1.3 * roar), 2.5)


def race_over():
    """A short closing fanfare while the curtains meet."""
    call = notes("A5 F5 D5 E5", 0.14, 0.16, BRASS, attack=0.012, fall=10)
    chord = notes("F3 C4 A4 F5", 0, 0.9, BRASS, attack=0.02, fall=30)
    sparkle = notes("F6 A6 C7", 0.07, 0.5, CHIME)
    return mix(call, after(0.58, mix(0.55 * chord, 0.25 * sparkle)))


def effects():
    """Each effect with its peak in dB. Those that pile up leave room for it."""
    return {
        "MouseClick": (click(), -6),
        "Gold": (coin(), -13),  # Always played twice at once.
        "buy": (purchase(), -5),
        "err": (refusal(), -11),
        "carsure1": (boat_chosen(), -5),
        "carsure2": (race_start(), -10),
        "daoju": (item(), -7),
        "skill": (weapon_ready(), -5),
        "fire": (gunfire(), -8),
        "stone": (splash(), -5),
        "jisha0": (scrape(900), -14),
        "jisha1": (scrape(1170), -14),
        "baozha0": (explosion(0.7, 170), -7),  # A rival.
        "baozha1": (explosion(1.4, 120), -6),  # The player.
        "jishu": (race_over(), -5),
    }


def bake(out):
    for path, score in TRACKS.items():
        loop = render_loop((SCORES / score).read_text(), FADERS, rms=MUSIC_RMS, peak=MUSIC_PEAK)
        out.write(path, mp3(loop) if path.endswith(".mp3") else ogg(loop))
    for name, (signal, peak) in effects().items():
        out.write(f"Sound/{name}.ogg", ogg(at_peak(signal, peak), quality=6))
