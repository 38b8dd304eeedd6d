"""Synthesis for effects, rendering of ABC scores into loops, and the two encoders.

A signal is a NumPy array at RATE with full scale at 1: one row a sample, and for music
one column a channel. Noise is seeded and nothing is dithered, so every bake is the same.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path

import numpy as np

from .errors import BakeError

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"


def _run(*command, feed=None):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode:
        said = (done.stdout + done.stderr).decode(errors="replace")
        raise BakeError(f"{command[0]} failed: {said.strip()}")
    return done.stdout


def _gain(decibels):
    return 10 ** (decibels / 20)


def _at_rms(signal, decibels):
    return signal * _gain(decibels) / np.sqrt(np.mean(signal**2))


# Synthesis

# Timbres: the strength of each partial, by its multiple of the pitch.
SINE = {1: 1}
CHIME = {1: 1, 2: 0.25, 3: 0.08}
WOOD = {1: 1, 2.6: 0.3, 4.1: 0.1}
METAL = {1: 1, 1.47: 0.7, 2.09: 0.5, 2.83: 0.3}
REED = {n: 1 / n for n in (1, 3, 5, 7)}
BRASS = {n: 1 / n for n in range(1, 11)}

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_CLICKLESS_ATTACK = 0.002
_CLICKLESS_RELEASE = 0.008


def hertz(pitch):
    """The frequency of a note such as "A4" or "F#5"; a number is a frequency already."""
    if not isinstance(pitch, str):
        return pitch
    semitone = _SEMITONES[pitch[0]] + pitch.count("#") + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _envelope(seconds, attack, fall):
    """Rises for `attack` seconds, loses `fall` dB over its length, and ends on silence."""
    time = _clock(seconds)
    edges = np.minimum(time / attack, (time[-1] - time) / _CLICKLESS_RELEASE)
    return np.minimum(edges, 1) * _gain(-fall * time / seconds)


def _glide(start, end, count):
    return np.geomspace(hertz(start), hertz(end or start), count)


def tone(pitch, seconds, timbre=SINE, *, to=None, attack=_CLICKLESS_ATTACK, fall=40):
    """A note that dies away by `fall` dB, gliding to the pitch `to` if there is one."""
    envelope = _envelope(seconds, attack, fall)
    phase = 2 * np.pi * np.cumsum(_glide(pitch, to, len(envelope))) / RATE
    wave = sum(strength * np.sin(multiple * phase) for multiple, strength in timbre.items())
    return wave / np.abs(wave).max() * envelope


def noise(centre, seconds, *, to=None, width=1.0, attack=_CLICKLESS_ATTACK, fall=40):
    """Like `tone`, but a band of noise: a `width` of 0.1 whistles and one of 1.5 roars."""
    envelope = _envelope(seconds, attack, fall)
    white = np.random.RandomState(round(hertz(centre))).standard_normal(len(envelope))
    steps = 2 * np.sin(np.pi * _glide(centre, to, len(envelope)) / RATE)
    wave = np.empty_like(white)
    low = band = smooth = 0.0
    for index, (sample, step) in enumerate(zip(white, steps)):
        low += step * band
        band += step * (sample - low - width * band)
        smooth += min(1.0, 2 * step) * (band - smooth)
        wave[index] = smooth
    return wave / np.abs(wave).max() * envelope


def after(seconds, signal):
    """The signal, starting late."""
    return np.pad(signal, (round(seconds * RATE), 0))


def mix(*signals):
    """The signals all at once."""
    length = max(map(len, signals))
    return sum(np.pad(signal, (0, length - len(signal))) for signal in signals)


def every(seconds, signals):
    """The signals started one after another, each ringing on under the next."""
    return mix(*(after(index * seconds, signal) for index, signal in enumerate(signals)))


def notes(names, step, seconds, timbre, **shape):
    """A run such as "C5 E5 G5", one note every `step` seconds; a step of 0 makes a chord."""
    return every(step, [tone(name, seconds, timbre, **shape) for name in names.split()])


def overdrive(signal, amount):
    """Rounds the peaks off, which makes a signal denser and rougher."""
    return np.tanh(amount * signal / np.abs(signal).max())


def at_peak(signal, decibels):
    """The signal with its highest sample that far from full scale."""
    return signal * _gain(decibels) / np.abs(signal).max()


# Scores


@dataclass(frozen=True)
class Fader:
    """A voice's place in the mix: RMS level in dB, pan from -1 to 1, share of reverb."""

    level: float
    pan: float = 0
    reverb: float = 0


# The notes of the voice named "drums", and the General MIDI drums that they strike.
DRUM_KIT = {
    "F": 36,  # kick
    "c": 38,  # snare
    "B": 37,  # side stick
    "e": 39,  # clap
    "d": 48,  # high tom
    "A": 45,  # low tom
    "E": 64,  # low conga
    "G": 63,  # high conga
    "f": 70,  # shaker
    "g": 42,  # closed hi-hat
    "a": 46,  # open hi-hat
    "b": 49,  # crash
}
_DRUM_SET_UP = "K:C\n%%MIDI channel 10\n" + "".join(
    f"%%MIDI drummap {note} {key}\n" for note, key in DRUM_KIT.items()
)
_REVERB_SECONDS = 1.4
_LIMITER_SECONDS = 0.01


def _count_bars(voice):
    music = "".join(line for line in voice.splitlines() if not line.startswith("%"))
    played = re.sub(r"\|:(.*?):\|", r"|\1|\1|", music)
    return sum(1 for bar in played.split("|") if re.search("[A-Ga-gz]", bar))


def _bar_seconds(header):
    metre = Fraction(re.search(r"^M:(.+)", header, re.M)[1])
    beat, per_minute = re.search(r"^Q:(.+)=(\d+)", header, re.M).groups()
    return metre / Fraction(beat) * 60 / int(per_minute)


def _perform(title, name, header, voice):
    """One voice played alone, dry and in mono, with its last notes ringing out."""
    set_up = _DRUM_SET_UP if name == "drums" else ""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, f"voice.{kind}") for kind in ("abc", "mid", "raw"))
        abc.write_text(f"{header}V:1\n{set_up}{voice.strip()}\n")
        said = _run("abc2midi", abc, "-o", midi).decode()
        if re.search("warning|error", said, re.I):
            raise BakeError(f"{title}, {name}: {said.strip()}")
        _run("fluidsynth", "-niq", "-f", "/dev/null", "-R0", "-C0", "-r", RATE,
             "-T", "raw", "-O", "float", "-E", "little", "-F", raw, SOUND_FONT, midi)
        return np.fromfile(raw, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)


def _wrap(signal, length):
    """Folds whatever rings on past `length` back onto the start."""
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def _convolve_loop(loop, response):
    return np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(response, len(loop)), len(loop))


def _reverb(loop):
    """A stereo room whose tail runs over the end of the loop into its start."""
    # The centre seeds the noise, so one hertz apart gives each ear its own echoes.
    rooms = (noise(centre, _REVERB_SECONDS, width=1.5, attack=0.03, fall=60)
             for centre in (1400, 1401))
    return np.column_stack([_convolve_loop(loop, room / np.linalg.norm(room)) for room in rooms])


def _limit(loop, decibels):
    """Ducks smoothly round each peak that would pass the ceiling."""
    reach = round(_LIMITER_SECONDS * RATE)
    excess = np.maximum(np.abs(loop).max(axis=1) / _gain(decibels), 1)
    around = np.lib.stride_tricks.sliding_window_view(np.pad(excess, reach, "wrap"), 2 * reach + 1)
    window = np.hanning(2 * reach + 1)
    held = np.pad(1 / around.max(axis=1), reach, "wrap")
    return loop * np.convolve(held, window / window.sum(), "valid")[:, None]


def render_loop(score, faders, *, rms, peak):
    """An ABC score as a stereo signal whose end runs straight into its start.

    Each voice is written in one piece under its `V:name` line, with plain `|: :|` repeats
    only, and is mixed by the fader of that name. Raises BakeError for a bar of the wrong
    length or voices that differ in length.
    """
    header, *rest = re.split(r"^V:(\w+)\n", score, flags=re.M)
    title = re.search(r"^T:(.*)", header, re.M)[1]
    voices = dict(zip(rest[::2], rest[1::2]))
    bars = {name: _count_bars(voice) for name, voice in voices.items()}
    if len(set(bars.values())) != 1:
        raise BakeError(f"{title}: the voices differ in their number of bars: {bars}")
    length = round(max(bars.values()) * _bar_seconds(header) * RATE)

    dry, send = np.zeros((length, 2)), np.zeros(length)
    for name, voice in voices.items():
        fader = faders[name]
        stem = _wrap(_perform(title, name, header, voice), length)
        stem = _at_rms(stem - stem.mean(), fader.level)
        dry += np.outer(stem, np.sqrt([1 - fader.pan, 1 + fader.pan]))
        send += stem * fader.reverb
    return _limit(_at_rms(dry + _reverb(send), rms), peak)


# Encoding


def _pcm(signal):
    if not np.abs(signal).max() < 1:
        raise BakeError("the signal clips")
    return np.round(signal * 32767).astype("<i2").tobytes()


def ogg(signal, quality=4):
    """The bytes of an Ogg Vorbis file, mono or stereo like the signal."""
    return _run("oggenc", "--quiet", "--raw", "--raw-chan", signal.ndim, "--raw-rate", RATE,
                "--serial", 1, "--quality", quality, "-", feed=_pcm(signal))


def mp3(loop):
    """The bytes of a stereo MP3 file that decodes to exactly the length of the loop."""
    with tempfile.TemporaryDirectory() as folder:
        # Only in a real file can the encoder go back and note its delay and padding.
        path = Path(folder, "loop.mp3")
        _run("lame", "--quiet", "-r", "-s", RATE / 1000, "--resample", RATE / 1000,
             "--noreplaygain", "-V", 6, "-", path, feed=_pcm(loop))
        return path.read_bytes()
