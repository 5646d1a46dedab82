#!/usr/bin/env python3
"""Synthesises the game's sound effects into ../files/audio/.

Each effect is a few lines of additive synthesis (tones with envelopes,
filtered noise). The files keep the names the client plays ("*.mp3") but hold
16-bit mono PCM WAV data, which SDL2_mixer recognises by its content.
Deterministic: running it again gives the same bytes.

    python3 native/resources/tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "files", "audio")


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(into, sound, at=0.0, gain=1.0):
    start = int(at * RATE)
    need = start + len(sound)
    if need > len(into):
        into.extend([0.0] * (need - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v * gain
    return into


def envelope(n, attack, release, curve=3.0):
    a = max(1, int(attack * RATE))
    out = []
    for i in range(n):
        rise = min(1.0, i / a)
        fall = (1.0 - i / n) ** curve if release else 1.0
        out.append(rise * fall)
    return out


def tone(freq, seconds, partials=((1, 1.0),), attack=0.005, curve=3.0, glide=0.0, vibrato=0.0):
    """A pitched note; `partials` are (multiple, weight); `glide` moves the pitch
    by that factor over the note; `vibrato` is its depth in semitones."""
    n = int(seconds * RATE)
    env = envelope(n, attack, True, curve)
    out = []
    phase = [0.0] * len(partials)
    for i in range(n):
        t = i / n
        f = freq * (1.0 + glide * t)
        if vibrato:
            f *= 2 ** (vibrato * math.sin(2 * math.pi * 6 * i / RATE) / 12)
        v = 0.0
        for k, (mult, weight) in enumerate(partials):
            phase[k] += 2 * math.pi * f * mult / RATE
            v += weight * math.sin(phase[k])
        out.append(v * env[i])
    return out


def noise(seconds, cutoff, rng, attack=0.002, curve=2.0, sweep=0.0):
    """Low-passed white noise; `sweep` moves the cutoff by that factor."""
    n = int(seconds * RATE)
    env = envelope(n, attack, True, curve)
    out, y = [], 0.0
    for i in range(n):
        c = cutoff * (1.0 + sweep * i / n)
        alpha = 1.0 - math.exp(-2 * math.pi * c / RATE)
        y += alpha * (rng.uniform(-1, 1) - y)
        out.append(y * env[i])
    return out


BELL = ((1, 1.0), (2.01, 0.45), (3.02, 0.2), (4.2, 0.1))
PLUCK = ((1, 1.0), (2, 0.35), (3, 0.15))
SOFT = ((1, 1.0), (2, 0.15))


def note(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def arpeggio(names, step, length, partials=BELL, gain=0.5):
    out = []
    for i, nm in enumerate(names):
        mix(out, tone(note(nm), length, partials), i * step, gain)
    return out


def finish(samples, peak=0.8, fade=0.01):
    n = len(samples)
    f = int(fade * RATE)
    for i in range(min(f, n)):
        samples[n - 1 - i] *= i / f
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def write(name, samples):
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def lake_sound(rng):
    """Eight seconds of calm lake that loop without a seam: lapping water
    (swelling low-passed noise), a soft pad and two bird calls. Half a second
    more is made and cross-faded into the start, so the end runs on into it."""
    seconds, overlap = 8.0, 0.5
    n, m = int(seconds * RATE), int(overlap * RATE)
    out = []
    y1 = y2 = 0.0
    for i in range(n + m):
        t = i / RATE
        swell = 0.55 + 0.45 * math.sin(2 * math.pi * t / 2.0) * math.sin(2 * math.pi * t / 8.0 + 1.0)
        y1 += 0.05 * (rng.uniform(-1, 1) - y1)
        y2 += 0.3 * (y1 - y2)
        pad = sum(math.sin(2 * math.pi * f * t) for f in (note("C3"), note("G3"), note("E4")))
        out.append(y2 * swell * 3.0 + 0.06 * pad * (0.6 + 0.4 * math.sin(2 * math.pi * t / 8.0)))
    for at in (1.3, 5.1):
        chirp = []
        for k in range(3):
            mix(chirp, tone(2600 + 300 * k, 0.09, SOFT, glide=0.25, curve=1.5), k * 0.12, 0.12)
        mix(out, chirp, at)
    looped = [out[i] * (i / m) + out[n + i] * (1 - i / m) for i in range(m)] + out[m:n]
    top = max(abs(v) for v in looped)
    return [v * 0.6 / top for v in looped]


def cannon_fire(rng):
    boom = noise(0.9, 300, rng, curve=3.0)
    mix(boom, tone(70, 0.7, SOFT, glide=-0.5, curve=2.0), 0, 1.2)
    mix(boom, noise(0.08, 4000, rng, curve=1.0), 0, 0.6)
    return boom


def splash(rng, seconds=0.7):
    s = noise(seconds, 2500, rng, attack=0.01, curve=2.5, sweep=-0.7)
    mix(s, tone(600, 0.15, SOFT, glide=-0.6), 0.02, 0.5)
    return s


def effects(rng):
    fx = {}
    fx["got_achievement.mp3"] = arpeggio(["C5", "E5", "G5", "C6"], 0.09, 0.7)
    fx["level_up.mp3"] = mix(mix(tone(note("C4"), 0.45, PLUCK, glide=1.0, curve=1.5), [], 0),
                             arpeggio(["C5", "E5", "G5"], 0.0, 0.9, BELL, 0.4), 0.35)
    fx["won_a_lottery.mp3"] = mix(arpeggio(["G4", "C5", "E5", "G5"], 0.1, 0.35, PLUCK),
                                  arpeggio(["C6", "E6"] * 4, 0.06, 0.25, BELL, 0.3), 0.45)
    fx["got_stock.mp3"] = mix(arpeggio(["E5", "B5"], 0.12, 0.5), noise(0.3, 6000, rng, curve=4.0), 0.24, 0.15)
    fx["tokens_received.mp3"] = arpeggio(["A5", "E6", "A6"], 0.08, 0.35, BELL, 0.5)
    fx["shop_payment.mp3"] = mix(arpeggio(["E6", "E6", "E6"], 0.06, 0.12, BELL, 0.4), tone(note("A5"), 0.5, BELL), 0.2)
    fx["market_sucess.mp3"] = arpeggio(["C5", "E5", "G5"], 0.0, 0.6, BELL, 0.4)
    fx["listing_closed.mp3"] = arpeggio(["G5", "C6"], 0.12, 0.45)
    fx["bidding_close.mp3"] = arpeggio(["E5", "A5"], 0.12, 0.45)
    fx["cancel_listing.mp3"] = arpeggio(["C5", "G4"], 0.13, 0.4, SOFT)
    fx["cancel_bid.mp3"] = arpeggio(["D#5", "C5"], 0.13, 0.4, SOFT)
    fx["notification.mp3"] = arpeggio(["A5", "D6"], 0.1, 0.4, BELL)
    fx["fish_it.mp3"] = mix(tone(900, 0.12, SOFT, glide=-0.5, curve=1.0), splash(rng, 0.5), 0.08)
    fx["recycle.mp3"] = mix(noise(0.5, 800, rng, attack=0.2, curve=1.5, sweep=4.0), tone(note("E5"), 0.3, BELL), 0.35, 0.5)
    fx["drop_asset.mp3"] = mix(tone(180, 0.35, SOFT, glide=-0.5, curve=3.0), noise(0.12, 900, rng), 0, 0.4)
    fx["meld_done.mp3"] = mix(noise(0.8, 3000, rng, attack=0.3, curve=1.0), arpeggio(["C6", "G5", "E6", "C6", "G6"], 0.08, 0.5, BELL, 0.35), 0, 0.15)
    build = []
    for k in range(3):
        mix(build, noise(0.08, 1500, rng, curve=2.0), k * 0.18, 0.7)
        mix(build, tone(140, 0.1, SOFT, curve=2.0), k * 0.18, 0.6)
    fx["facility_built.mp3"] = mix(build, arpeggio(["C5", "G5"], 0.0, 0.6, BELL, 0.5), 0.6)
    fx["cannon_fire.mp3"] = cannon_fire(rng)
    fx["cannon_hit.mp3"] = mix(mix(noise(0.5, 1800, rng, curve=2.5), tone(330, 0.6, ((1, 1), (2.7, 0.6), (5.1, 0.3)), curve=2.0), 0, 0.5), tone(80, 0.3, SOFT), 0, 0.6)
    fx["cannon_miss.mp3"] = mix(tone(1200, 0.25, SOFT, glide=-0.6, curve=1.0), splash(rng, 0.7), 0.18, 1.0)
    sink = tone(220, 1.6, PLUCK, glide=-0.6, curve=1.2, vibrato=0.4)
    for k in range(8):
        mix(sink, tone(rng.uniform(500, 900), 0.06, SOFT, glide=0.8, curve=1.0), 0.5 + 0.12 * k, 0.25)
    fx["sunk_ship.mp3"] = sink
    return fx


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(20261214)
    write("lake_sound.mp3", lake_sound(rng))
    for name, samples in effects(rng).items():
        write(name, finish(samples))


if __name__ == "__main__":
    main()
