// The extended tracker module format (XM, version 1.04) as the generator writes it: one
// sample per instrument, 16-bit delta-coded samples, packed patterns, linear frequencies.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace xm {

// The note value that releases the note playing on a channel.
inline constexpr std::uint8_t KeyOff = 97;
// Effect commands the generator uses.
inline constexpr std::uint8_t EffectPanning = 0x08;
inline constexpr std::uint8_t EffectPositionJump = 0x0B;

struct Sample {
    std::vector<std::int16_t> pcm;
    std::size_t loopStart = 0;   // in samples
    std::size_t loopLength = 0;  // in samples; 0 plays the sample once
    int volume = 64;             // 0 .. 64
    int panning = 128;           // 0 (left) .. 255 (right)
    int relativeNote = 0;        // semitones added to the note played
    int finetune = 0;            // 1/128 semitone, -128 .. 127
};

// A volume envelope: points of (tick, level 0 .. 64); `sustain` is the point held while the
// key is down (-1 for none). No points: no envelope, a key-off silences the note at once.
struct Envelope {
    std::vector<std::pair<int, int>> points;
    int sustain = -1;
};

struct Instrument {
    std::string name;
    Sample sample;
    Envelope volume;
    int fadeout = 0;  // volume lost per tick after key-off, of 65536
    int vibratoType = 0, vibratoSweep = 0, vibratoDepth = 0, vibratoRate = 0;
};

// One cell of a pattern; 0 in a field leaves it empty. `note` is 1 (C-0) .. 96 or KeyOff;
// `volume` is the volume column byte (0x10 + level for "set volume").
struct Cell {
    std::uint8_t note = 0, instrument = 0, volume = 0, effect = 0, parameter = 0;
    bool operator==(const Cell&) const = default;
};

struct Pattern {
    int rows = 64;
    std::vector<Cell> cells;  // rows x channels, row by row
    bool operator==(const Pattern&) const = default;
};

struct Module {
    std::string name;
    int channels = 8;
    int speed = 6;    // ticks per row
    int tempo = 125;  // a tick lasts 2.5 / tempo seconds
    int restart = 0;
    std::vector<int> order;  // pattern numbers in play order
    std::vector<Pattern> patterns;
    std::vector<Instrument> instruments;
};

// Sets relativeNote and finetune so that MIDI note `midiNote` (middle C = 60, A 440 Hz = 69)
// sounds at its equal-tempered pitch, for a sample recorded at `rate` whose pitch is `hertz`.
void Tune(Sample& sample, double rate, double hertz, int midiNote);

// The XM note number of a MIDI note (middle C, 60, is C-4, 49).
std::uint8_t NoteOf(int midiNote);

// The file's bytes. Throws std::invalid_argument when the module breaks the format's limits.
std::vector<std::uint8_t> Write(const Module& module);

}  // namespace xm
