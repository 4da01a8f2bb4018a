// Writing music for a tracker module: notes and chords as short texts, accompaniment figures
// built from a chord progression, and parts laid out on channels and cut into patterns.
// Time is counted in rows from the start of the piece; a row is a sixteenth note.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Xm.h"

namespace musicgen {

// The MIDI pitch of a note name: letter, optional '#' or 'b', octave ("C4" = 60, "Bb3" = 58).
int PitchOf(std::string_view name);

struct Note {
    int row;
    int pitch;   // MIDI
    int length;  // rows; a part that releases its notes keys off after this many rows
    int volume;  // 0 .. 64
};

// A melody or line as text: tokens "name/length" ("E5/4", "F#4/2"), "r/length" for a rest,
// starting at `row`, all at `volume`. Bars may be separated by '|' for reading.
std::vector<Note> Line(std::string_view text, int row, int volume);

// A chord: pitch classes (0 = C) of its root and bass, and its tones as intervals from the root.
struct Chord {
    int root = 0;
    int bass = 0;
    std::vector<int> intervals;
    // The pitch classes of its tones.
    std::vector<int> PitchClasses() const;
};

// A chord symbol: root, quality ("", m, 7, maj7, m7, m9, maj9, 9, 6, m6, sus2, sus4, 7sus4,
// add9, dim) and an optional "/bass". Throws std::invalid_argument on anything else.
Chord ChordOf(std::string_view symbol);

// A chord held over `length` rows from `row`.
struct Span {
    int row;
    int length;
    Chord chord;
};

// Bars separated by '|', each holding one or more chord symbols that share the bar equally:
// "G | Em | Am7 D7 | G". Bars are `rowsPerBar` rows long, the first starts at `row`.
std::vector<Span> Progression(std::string_view text, int rowsPerBar, int row = 0);

// Broken chords: in each span, the figure's steps (indexes into the chord's tones counted
// upward from `low`) one every `step` rows, the figure repeating to the end of the span.
std::vector<Note> Arpeggio(const std::vector<Span>& spans, std::string_view figure, int step, int low, int volume,
                           int length);

// Struck chords: in each span, at every offset of `offsets` (rows from the span's start,
// "4 8"), the chord's tones `first` .. `first + count - 1` counted upward from `low`.
std::vector<Note> Stabs(const std::vector<Span>& spans, std::string_view offsets, int first, int count, int low,
                        int volume, int length);

// Held chords of `voices` tones between `low` and `high`, each led to the nearest tones of
// the next chord. A tone that stays from one chord to the next is held, not struck again.
std::vector<Note> Voicings(const std::vector<Span>& spans, int voices, int low, int high, int volume);

// A bass line: per span the figure "R/6 5/6" (R the chord's bass, 1 its root, 3, 5, 7 its
// third, fifth, seventh, 8 the root an octave up; '/' the length in rows; "r" a rest),
// repeated to fill the span. Pitches are the lowest at or above `low`.
std::vector<Note> Bass(const std::vector<Span>& spans, std::string_view figure, int low, int volume);

// A drum line: one character per row, 'X' strong, 'x' medium, '-' soft, '.' silent; the
// text repeats from `row` for `rows` rows, every hit on `pitch`.
std::vector<Note> Beat(std::string_view text, int row, int rows, int pitch, int strong, int medium, int soft);

// A second voice under a melody: for each note, the highest tone of the chord sounding at
// that row that lies at least `below` semitones under it.
std::vector<Note> Beneath(std::vector<Note> notes, const std::vector<Span>& spans, int below);

// Each note's volume moved by up to `amount` either way, the same way every run.
void Humanise(std::vector<Note>& notes, int amount, std::uint64_t seed);

// Notes moved by `rows` and `semitones`, their volume scaled by `gain`.
std::vector<Note> Moved(std::vector<Note> notes, int rows, int semitones = 0, double gain = 1.0);

// One instrument's notes, played on `voices` channels of their own. Each note takes the
// channel that has rested longest (a held sound's channel rests from its key-off, a ringing
// sound's from its start), so that a new note seldom cuts one still sounding and a held
// chord releases on its channels while the next rises on others.
struct Part {
    Part(int instrument_, int voices_, int panning_, bool release_ = false)
        : instrument(instrument_), voices(voices_), panning(panning_), release(release_) {}
    int instrument;  // 1-based
    int voices;
    int panning;   // 0 .. 255
    bool release;  // key off each note after its length (held sounds)
    std::vector<Note> notes;
    void Add(const std::vector<Note>& more) { notes.insert(notes.end(), more.begin(), more.end()); }
};

// A piece: its instruments and parts, laid out as a module that loops from its end to its
// start by a position jump on the last row.
struct Song {
    std::string name;
    int tempo = 125;
    int rowsPerBar = 16;
    int bars = 32;
    int rowsPerPattern = 64;
    double gain = 1.0;  // scales every note's volume: the piece's overall level
    std::vector<xm::Instrument> instruments;
    std::vector<Part> parts;

    // Throws std::invalid_argument when two notes meet in one cell or a note lies outside the piece.
    xm::Module Build() const;
};

}  // namespace musicgen
