"""The title and game music, "BGM/Good_Evening_Sunset_Edit": a calm piece in F major written as a note
list, 48 bars at 92 beats a minute (just over two minutes), written out as a standard MIDI file.

Form: A (theme, sparse) - A' (drums come in, the theme resolves) - B (flute, higher and flowing) -
A'' (theme an octave up) - C (a bridge in D minor on guitar) - A''' (theme again, ending on C7, which
leads back to the first bar when the track loops).

Usage: python3 tools/music/evening.py OUT.mid (tools/music/render calls it).
"""
import random
import struct
import sys

TEMPO_BPM = 92
TICKS = 480  # per beat
BEATS_PER_BAR = 4

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C#5' -> MIDI note number (C4 = 60)."""
    letter, rest = name[0], name[1:]
    step = NOTE_NAMES[letter]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


# Chord tones as pitch classes from the root, and the roots.
CHORD_SHAPES = {
    "maj7": [0, 4, 7, 11], "m7": [0, 3, 7, 10], "7": [0, 4, 7, 10], "7sus": [0, 5, 7, 10],
    "6": [0, 4, 7, 9], "": [0, 4, 7], "m": [0, 3, 7],
}


def chord(name):
    root = name[0] + (name[1] if len(name) > 1 and name[1] in "#b" else "")
    shape = name[len(root):]
    return pitch(root + "2") % 12, CHORD_SHAPES[shape]


# One entry per bar: chord names with their beats ("Gm7:2 C7:2"), and the melody as NOTE:BEATS
# ('r' rests), four beats a bar.
THEME_CHORDS = ["Fmaj7", "Dm7", "Bbmaj7", "C7sus", "Am7", "Dm7", "Gm7", "C7"]
THEME = [
    "A4:1.5 G4:0.5 A4:1 C5:1",
    "D5:1.5 C5:0.5 A4:2",
    "Bb4:1 D5:1 F5:1 E5:0.5 D5:0.5",
    "C5:3 r:1",
    "E5:1.5 D5:0.5 C5:1 A4:1",
    "F5:1.5 E5:0.5 D5:1 C5:1",
    "Bb4:1 D5:1 C5:0.5 Bb4:0.5 A4:1",
    "G4:2 r:1 C5:1",
]
ANSWER_CHORDS = ["Fmaj7", "Dm7", "Bbmaj7", "C7sus", "Am7", "D7", "Gm7:2 C7:2", "F6"]
ANSWER = [
    "A4:1.5 G4:0.5 A4:1 C5:1",
    "D5:1 E5:0.5 F5:0.5 A4:2",
    "Bb4:1 D5:1 G5:1 F5:0.5 E5:0.5",
    "E5:1.5 D5:0.5 C5:2",
    "C5:1 E5:1 A5:1.5 G5:0.5",
    "F#5:1.5 E5:0.5 D5:1 C5:1",
    "Bb4:1 A4:0.5 G4:0.5 E4:1 G4:1",
    "F4:3 r:1",
]
FLOW_CHORDS = ["Bbmaj7", "C7", "Am7", "Dm7", "Gm7", "C7", "Fmaj7", "F7"]
FLOW = [
    "D5:0.5 F5:0.5 A5:2 G5:0.5 F5:0.5",
    "E5:0.5 G5:0.5 C6:2 Bb5:0.5 G5:0.5",
    "A5:1.5 G5:0.5 E5:1 C5:1",
    "D5:2 F5:1 E5:0.5 D5:0.5",
    "D5:1.5 Bb4:0.5 G4:1 Bb4:1",
    "C5:1 E5:1 G5:1 Bb5:1",
    "A5:1.5 G5:0.5 E5:1 C5:1",
    "Eb5:1 D5:0.5 C5:0.5 A4:2",
]
HIGH_THEME = THEME[:3] + ["C6:1.5 Bb5:0.5 A5:0.5 G5:0.5 F5:1"] + THEME[4:7] + ["G5:2 E5:1 r:1"]
BRIDGE_CHORDS = ["Dm", "Bbmaj7", "Gm7", "A7", "Dm", "Bbmaj7", "Gm7", "C7sus"]
BRIDGE = [
    "D5:1.5 E5:0.5 F5:1 A5:1",
    "G5:1.5 F5:0.5 D5:2",
    "Bb4:1 D5:1 F5:1 E5:0.5 D5:0.5",
    "C#5:3 r:1",
    "F5:1.5 E5:0.5 D5:1 A4:1",
    "D5:1.5 C5:0.5 Bb4:1 F4:1",
    "G4:1 Bb4:1 D5:1 F5:1",
    "E5:2 r:1 C5:1",
]
LAST_THEME = THEME[:7] + ["G4:2 E4:1 r:1"]

# General MIDI programs.
ELECTRIC_PIANO, NYLON_GUITAR, FINGERED_BASS, STRINGS, HARP, FLUTE, WARM_PAD = 4, 24, 33, 49, 46, 73, 89

# (name, chords, melody, melody program, octave shift, arpeggio in eighths, drums, bass style, pad volume)
SECTIONS = [
    ("A", THEME_CHORDS, THEME, ELECTRIC_PIANO, 0, False, "none", "whole", 40),
    ("A'", ANSWER_CHORDS, ANSWER, ELECTRIC_PIANO, 0, True, "soft", "half", 46),
    ("B", FLOW_CHORDS, FLOW, FLUTE, 0, True, "full", "walking", 54),
    ("A''", THEME_CHORDS, HIGH_THEME, FLUTE, 0, True, "full", "walking", 54),
    ("C", BRIDGE_CHORDS, BRIDGE, NYLON_GUITAR, 0, True, "ride", "half", 50),
    ("A'''", THEME_CHORDS, LAST_THEME, ELECTRIC_PIANO, 0, False, "soft", "half", 44),
]

KICK, SIDE_STICK, CLOSED_HAT, PEDAL_HAT, RIDE, SHAKER = 36, 37, 42, 44, 51, 70


class Track:
    def __init__(self, channel):
        self.channel = channel
        self.events = []  # (tick, order, bytes)

    def note(self, start, beats, note, velocity):
        on, off = round(start * TICKS), round((start + beats) * TICKS)
        velocity = max(1, min(127, velocity))
        self.events.append((on, 1, bytes([0x90 | self.channel, note, velocity])))
        self.events.append((max(on + 1, off - 8), 0, bytes([0x80 | self.channel, note, 0])))

    def program(self, start, program):
        self.events.append((round(start * TICKS), 0, bytes([0xC0 | self.channel, program])))

    def control(self, start, number, value):
        self.events.append((round(start * TICKS), 0, bytes([0xB0 | self.channel, number, value])))

    def chunk(self, end_tick):
        data = bytearray()
        last = 0
        for tick, _, message in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += variable_length(tick - last) + message
            last = tick
        data += variable_length(max(0, end_tick - last)) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def parse_bar(text, bar_number):
    notes, beats = [], 0.0
    for token in text.split():
        name, length = token.split(":")
        notes.append((None if name == "r" else pitch(name), beats, float(length)))
        beats += float(length)
    if abs(beats - BEATS_PER_BAR) > 1e-9:
        sys.exit(f"bar {bar_number}: {beats} beats in '{text}'")
    return notes


def parse_chords(text):
    out, beats = [], 0.0
    for token in text.split():
        name, _, length = token.partition(":")
        length = float(length) if length else BEATS_PER_BAR - beats
        out.append((chord(name), beats, length))
        beats += length
    return out


def voice(root, shape, low, high):
    """The chord tones placed between two MIDI notes, lowest first."""
    notes = []
    for interval in shape:
        n = low + (root + interval - low) % 12
        notes.append(n if n <= high else n - 12)
    return sorted(notes)


def compose():
    rng = random.Random(22)
    melody, pad, arpeggio, bass, drums = Track(0), Track(1), Track(2), Track(3), Track(9)
    pad.program(0, STRINGS)
    arpeggio.program(0, HARP)
    bass.program(0, FINGERED_BASS)
    for track, volume, pan in [(melody, 100, 64), (pad, 90, 40), (arpeggio, 80, 88), (bass, 96, 64),
                               (drums, 70, 64)]:
        track.control(0, 7, volume)
        track.control(0, 10, pan)
        track.control(0, 91, 50)  # reverb
    bar = 0
    for name, chords, tune, program, shift, eighths, drum_style, bass_style, pad_velocity in SECTIONS:
        melody.program(bar * BEATS_PER_BAR, program)
        for i in range(8):
            start = (bar + i) * BEATS_PER_BAR
            for note, at, beats in parse_bar(tune[i], bar + i + 1):
                if note is not None:
                    accent = 8 if at in (0.0, 2.0) else 0
                    melody.note(start + at, beats * 0.95, note + shift, 78 + accent + rng.randint(-5, 5))
            for (root, shape), at, beats in parse_chords(chords[i]):
                for n in voice(root, shape, 53, 65):
                    pad.note(start + at, beats, n, pad_velocity + rng.randint(-3, 3))
                tones = voice(root, shape, 60, 71)
                pattern = [tones[0] - 12, tones[2 % len(tones)] - 12, tones[0], tones[1], tones[2 % len(tones)],
                           tones[1], tones[-1], tones[2 % len(tones)] - 12]
                step = 0.5 if eighths else 1.0
                for k in range(int(beats / step)):
                    n = pattern[(k * (1 if eighths else 2)) % len(pattern)]
                    arpeggio.note(start + at + k * step, step * 1.8, n, 48 + (6 if k % 4 == 0 else 0)
                                  + rng.randint(-4, 4))
                low = 36 + (root - 36) % 12
                fifth = low + 7 if low + 7 <= 50 else low - 5
                if bass_style == "whole":
                    bass.note(start + at, beats, low, 72)
                elif bass_style == "half" or beats < 4:
                    bass.note(start + at, min(2, beats), low, 74)
                    if beats > 2:
                        bass.note(start + at + 2, beats - 2, fifth, 66)
                else:
                    for k, (n, length) in enumerate([(low, 1.5), (low, 0.5), (fifth, 1.0), (low + 12, 1.0)]):
                        offset = [0, 1.5, 2, 3][k]
                        bass.note(start + at + offset, length * 0.9, n, 74 if k == 0 else 62)
            for k in range(8):
                t = start + k * 0.5
                soft = rng.randint(-4, 4)
                if drum_style in ("soft", "full"):
                    drums.note(t, 0.25, SHAKER, (40 if k % 2 == 0 else 30) + soft)
                    if k in (2, 6):
                        drums.note(t, 0.25, SIDE_STICK, 46 + soft)
                if drum_style == "full":
                    if k in (0, 5):
                        drums.note(t, 0.25, KICK, 56 + soft)
                    drums.note(t, 0.25, CLOSED_HAT, 34 + soft)
                if drum_style == "ride" and k % 2 == 0:
                    drums.note(t, 0.5, RIDE, 36 + soft)
                    if k == 4:
                        drums.note(t, 0.25, PEDAL_HAT, 30 + soft)
        bar += 8
    return [melody, pad, arpeggio, bass, drums], bar


def loop_seconds():
    return sum(8 for _ in SECTIONS) * BEATS_PER_BAR * 60.0 / TEMPO_BPM


def write(path, tail_seconds=6.0):
    tracks, bars = compose()
    end_tick = round((bars * BEATS_PER_BAR + tail_seconds * TEMPO_BPM / 60.0) * TICKS)
    tempo = bytearray(b"\x00\xff\x51\x03" + (round(60_000_000 / TEMPO_BPM)).to_bytes(3, "big"))
    tempo += b"\x00\xff\x58\x04\x04\x02\x18\x08" + variable_length(end_tick) + b"\xff\x2f\x00"
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks) + 1, TICKS))
        f.write(b"MTrk" + struct.pack(">I", len(tempo)) + bytes(tempo))
        for track in tracks:
            f.write(track.chunk(end_tick))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write(sys.argv[1])
    print(f"{sys.argv[1]}: {loop_seconds():.1f} s loop")
