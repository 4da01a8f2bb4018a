/*
 * Text in, XM module out. Note text becomes Notes through Line, and chord text becomes Spans, one
 * or more per bar, through Progression. Helpers then derive arpeggios, stabs, voice-led chords and
 * bass lines from those spans, or write drum patterns and shift, harmonise and vary existing note
 * lists. Song::Build lays every part's notes on one rows-by-channels grid, picks channels with the
 * loop in mind, adds key-offs and the jump back to the start, and cuts the grid into patterns.
 * Malformed text throws std::invalid_argument.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Dsp.h"

namespace musicgen {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::invalid_argument(what); }

// The semitone of a note's letter and accidental above the C of its octave (-1 for Cb,
// 12 for B#); `used` is set to the characters read.
int SemitoneOf(std::string_view name, std::size_t& used) {
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') Fail("note name: " + std::string(name));
    int semitone = letters[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        semitone += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return semitone;
}

int PitchClassOf(std::string_view name, std::size_t& used) { return (SemitoneOf(name, used) + 12) % 12; }

// Splits on whitespace and drops tokens that are a lone '|', so a '|' written against a note stays
// part of that token.
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::istringstream in{std::string(text)};
    for (std::string token; in >> token;)
        if (token != "|") tokens.push_back(token);
    return tokens;
}

std::pair<std::string, int> NameAndLength(const std::string& token) {
    const std::size_t slash = token.find('/');
    if (slash == std::string::npos) Fail("a length is missing: " + token);
    const int length = std::atoi(token.c_str() + slash + 1);
    if (length <= 0) Fail("a length is not positive: " + token);
    return {token.substr(0, slash), length};
}

// The lowest pitch of pitch class `pc` at or above `low`.
int AtOrAbove(int pc, int low) {
    // Start at the C at or below `low` (the double modulo also holds for a negative `low`), add
    // the class, then climb octaves: pc 7 with low 47 gives 47 - 11 + 7 = 43, raised to 55.
    int pitch = low - ((low % 12) + 12) % 12 + pc;
    while (pitch < low) pitch += 12;
    return pitch;
}

// The chord's tones counted upward from `low`, bass note first.
std::vector<int> TonesFrom(const Chord& chord, int low, std::size_t count) {
    std::vector<int> pcs = chord.PitchClasses();
    std::vector<int> tones{AtOrAbove(chord.bass, low)};
    // Climbs a semitone at a time from just above the bass; a slash bass outside the chord is
    // still tone 0. C with low 47 and count 4 gives 48, 52, 55, 60.
    for (int pitch = tones[0] + 1; tones.size() < count; ++pitch)
        if (std::find(pcs.begin(), pcs.end(), pitch % 12) != pcs.end()) tones.push_back(pitch);
    return tones;
}

}  // namespace

int PitchOf(std::string_view name) {
    std::size_t used = 0;
    const int semitone = SemitoneOf(name, used);
    const std::string octave(name.substr(used));
    if (octave.empty() || octave.find_first_not_of("0123456789") != std::string::npos)
        Fail("note octave: " + std::string(name));
    // C4 is 60 and A4 is 69; the octave must be digits only, so none lies below 0.
    return 12 * (std::atoi(octave.c_str()) + 1) + semitone;
}

std::vector<Note> Line(std::string_view text, int row, int volume) {
    std::vector<Note> notes;
    for (const std::string& token : Tokens(text)) {
        const auto [name, length] = NameAndLength(token);
        if (name != "r") notes.push_back({row, PitchOf(name), length, volume});
        row += length;
    }
    return notes;
}

std::vector<int> Chord::PitchClasses() const {
    std::vector<int> pcs;
    // In the order of `intervals`, so index 0 is the root; the 14 of a ninth wraps to 2.
    for (int interval : intervals) pcs.push_back((root + interval) % 12);
    return pcs;
}

Chord ChordOf(std::string_view symbol) {
    static const std::map<std::string, std::vector<int>, std::less<>> qualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}}, {"9", {0, 4, 7, 10, 14}},
        {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},      {"sus2", {0, 2, 7}},         {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}}, {"add9", {0, 4, 7, 14}},   {"dim", {0, 3, 6}},
    };
    Chord chord;
    std::size_t used = 0;
    chord.root = PitchClassOf(symbol, used);
    chord.bass = chord.root;
    std::string_view rest = symbol.substr(used);
    // The bass must use up the rest of the symbol: "G/B" gives bass 11 and an empty quality, a G
    // major triad, while anything after the bass's letter and accidental fails.
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        std::size_t bassUsed = 0;
        chord.bass = PitchClassOf(rest.substr(slash + 1), bassUsed);
        if (slash + 1 + bassUsed != rest.size()) Fail("chord bass: " + std::string(symbol));
        rest = rest.substr(0, slash);
    }
    const auto quality = qualities.find(rest);
    if (quality == qualities.end()) Fail("chord quality: " + std::string(symbol));
    chord.intervals = quality->second;
    return chord;
}

// Each piece between '|' is one bar from `row` on; an empty one, as in "| |", fails.
std::vector<Span> Progression(std::string_view text, int rowsPerBar, int row) {
    std::vector<Span> spans;
    std::string all(text);
    std::istringstream bars(all);
    for (std::string bar; std::getline(bars, bar, '|'); row += rowsPerBar) {
        const std::vector<std::string> symbols = Tokens(bar);
        // Chords split a bar only into equal whole rows: "Am7 D7" in a 12-row bar gives two 6-row
        // spans at rows 0 and 6, while three chords in a 16-row bar fail.
        if (symbols.empty() || rowsPerBar % static_cast<int>(symbols.size()) != 0)
            Fail("a bar's chords share it equally: " + bar);
        const int length = rowsPerBar / static_cast<int>(symbols.size());
        for (std::size_t i = 0; i < symbols.size(); ++i)
            spans.push_back({row + static_cast<int>(i) * length, length, ChordOf(symbols[i])});
    }
    return spans;
}

std::vector<Note> Arpeggio(const std::vector<Span>& spans, std::string_view figure, int step, int low, int volume,
                           int length) {
    std::vector<int> steps;
    for (const std::string& token : Tokens(figure)) steps.push_back(std::atoi(token.c_str()));
    const int highest = *std::max_element(steps.begin(), steps.end());
    std::vector<Note> notes;
    for (const Span& span : spans) {
        const std::vector<int> tones = TonesFrom(span.chord, low, static_cast<std::size_t>(highest + 1));
        std::size_t i = 0;
        // The figure restarts with each span, one note every `step` rows, each cut at the span's
        // end: a 12-row span with step 2 and length 12 gives notes at offsets 0 to 10 lasting 12,
        // 10, ..., 2.
        for (int offset = 0; offset < span.length; offset += step, ++i)
            notes.push_back({span.row + offset, tones[static_cast<std::size_t>(steps[i % steps.size()])],
                             std::min(length, span.length - offset), volume});
    }
    return notes;
}

std::vector<Note> Stabs(const std::vector<Span>& spans, std::string_view offsets, int first, int count, int low,
                        int volume, int length) {
    std::vector<Note> notes;
    for (const Span& span : spans) {
        // Tone 0 is the bass, so `first` 1 starts above it.
        const std::vector<int> tones = TonesFrom(span.chord, low, static_cast<std::size_t>(first + count));
        for (const std::string& token : Tokens(offsets)) {
            const int offset = std::atoi(token.c_str());
            // Offsets past a shorter span are dropped, not cut.
            if (offset >= span.length) continue;
            for (int i = 0; i < count; ++i)
                notes.push_back({span.row + offset, tones[static_cast<std::size_t>(first + i)],
                                 std::min(length, span.length - offset), volume});
        }
    }
    return notes;
}

std::vector<Note> Voicings(const std::vector<Span>& spans, int voices, int low, int high, int volume) {
    std::vector<Note> notes;
    std::vector<int> previous;
    std::vector<std::size_t> held(static_cast<std::size_t>(voices));  // each voice's sounding note
    for (const Span& span : spans) {
        const std::vector<int> pcs = span.chord.PitchClasses();
        // Every pitch from `low` to `high` whose class is a chord tone, lowest first.
        std::vector<int> candidates;
        for (int pitch = low; pitch <= high; ++pitch)
            if (std::find(pcs.begin(), pcs.end(), pitch % 12) != pcs.end()) candidates.push_back(pitch);
        // Every choice of `voices` candidates, scored by how far the voices move and by what
        // the chord would miss (its third, its seventh or ninth) or double.
        std::vector<int> best;
        double bestScore = 1e9;
        std::vector<int> pick(static_cast<std::size_t>(voices));
        const auto score = [&](const std::vector<int>& chosen) {
            double s = 0;
            std::vector<int> used;
            for (int pitch : chosen) used.push_back(pitch % 12);
            for (std::size_t i = 0; i < chosen.size(); ++i) {
                // Voices are matched by rank, lowest to lowest, since every pick rises; the first
                // chord pays no motion.
                if (!previous.empty()) s += std::abs(chosen[i] - previous[i]);
                // Each pair of voices sharing a pitch class costs 6, and neighbours a semitone
                // apart cost 10.
                for (std::size_t j = 0; j < i; ++j)
                    if (used[i] == used[j]) s += 6;
                if (i > 0 && chosen[i] - chosen[i - 1] == 1) s += 10;
            }
            // Index 0 is the root, so only the other tones are checked. C major as 55 60 64 67 has
            // every tone but doubles G: 6 plus the motion.
            for (std::size_t k = 1; k < pcs.size(); ++k)
                if (std::find(used.begin(), used.end(), pcs[k]) == used.end())
                    s += span.chord.intervals[k] == 7 ? 2 : 8;  // a missing fifth matters least
            return s;
        };
        const auto search = [&](auto&& self, std::size_t depth, std::size_t from) -> void {
            if (depth == pick.size()) {
                const double s = score(pick);
                // Strict < keeps the first of equal scores, and the search runs from the lowest
                // pitches up.
                if (s < bestScore) bestScore = s, best = pick;
                return;
            }
            // Starting the next depth at c + 1 keeps each pick rising, so each set of `voices`
            // candidates is scored once.
            for (std::size_t c = from; c < candidates.size(); ++c) {
                pick[depth] = candidates[c];
                self(self, depth + 1, c + 1);
            }
        };
        search(search, 0, 0);
        // Fewer candidates than voices leaves nothing to score.
        if (best.empty()) Fail("no voicing in range");
        for (std::size_t v = 0; v < best.size(); ++v) {
            // A voice that keeps its pitch, with its last note ending right where this span
            // starts, is tied: that note grows instead of striking again.
            if (!previous.empty() && previous[v] == best[v] && notes[held[v]].row + notes[held[v]].length == span.row) {
                notes[held[v]].length += span.length;
                continue;
            }
            held[v] = notes.size();
            notes.push_back({span.row, best[v], span.length, volume});
        }
        previous = best;
    }
    return notes;
}

std::vector<Note> Bass(const std::vector<Span>& spans, std::string_view figure, int low, int volume) {
    const std::vector<std::string> tokens = Tokens(figure);
    std::vector<Note> notes;
    for (const Span& span : spans) {
        int offset = 0;
        // The figure restarts with each span and cycles until the span is full; the last note is
        // cut at the span's end, and a rest only moves the offset on.
        for (std::size_t i = 0; offset < span.length; ++i) {
            const auto [degree, length] = NameAndLength(tokens[i % tokens.size()]);
            const int root = AtOrAbove(span.chord.root, low);
            int pitch = -1;
            // R plays the span's bass, which a slash chord sets apart from the root; 1 and 8 are
            // the root and its octave.
            if (degree == "R")
                pitch = AtOrAbove(span.chord.bass, low);
            else if (degree == "1")
                pitch = root;
            else if (degree == "8")
                pitch = root + 12;
            else if (degree == "3" || degree == "5" || degree == "7") {
                // The chord's interval within a semitone of a major third, fifth or minor seventh,
                // the last one found winning: sus4's 5 answers "3", and maj7's 11 answers "7".
                const int wanted = degree == "3" ? 4 : degree == "5" ? 7 : 10;
                // The chord's own third, fifth or seventh (minor, diminished, major as it has).
                for (int interval : span.chord.intervals)
                    if (std::abs(interval - wanted) <= 1) pitch = root + interval;
                // With no such interval, the major third, fifth or minor seventh itself.
                if (pitch < 0) pitch = root + wanted;
            } else if (degree != "r")
                Fail("bass degree: " + degree);
            if (pitch >= 0) notes.push_back({span.row + offset, pitch, std::min(length, span.length - offset), volume});
            offset += length;
        }
    }
    return notes;
}

std::vector<Note> Beat(std::string_view text, int row, int rows, int pitch, int strong, int medium, int soft) {
    std::string hits;
    // Spaces and '|' only lay the text out; row `row + i` plays character i modulo the pattern's
    // length, so the pattern restarts from `row`.
    for (char c : text)
        if (c != ' ' && c != '|') hits.push_back(c);
    std::vector<Note> notes;
    for (int i = 0; i < rows; ++i) {
        const char c = hits[static_cast<std::size_t>(i) % hits.size()];
        // A hit whose volume is 0 is dropped, so a 0 for `strong` silences every 'X'.
        const int volume = c == 'X' ? strong : c == 'x' ? medium : c == '-' ? soft : 0;
        if (c != '.' && c != 'X' && c != 'x' && c != '-') Fail(std::string("beat character: ") + c);
        if (volume > 0) notes.push_back({row + i, pitch, 1, volume});
    }
    return notes;
}

std::vector<Note> Beneath(std::vector<Note> notes, const std::vector<Span>& spans, int below) {
    for (Note& note : notes) {
        const auto span = std::find_if(spans.begin(), spans.end(),
                                       [&](const Span& s) { return note.row >= s.row && note.row < s.row + s.length; });
        if (span == spans.end()) Fail("a note lies outside the chords");
        const std::vector<int> pcs = span->chord.PitchClasses();
        int pitch = note.pitch - below;
        while (std::find(pcs.begin(), pcs.end(), (pitch % 12 + 12) % 12) == pcs.end()) --pitch;
        note.pitch = pitch;
    }
    return notes;
}

void Humanise(std::vector<Note>& notes, int amount, std::uint64_t seed) {
    Rng rng(seed);
    for (Note& note : notes) {
        // One of the 2 * amount + 1 offsets from -amount to amount; amount 0 changes nothing.
        const int change = static_cast<int>(rng.Next() % static_cast<std::uint64_t>(2 * amount + 1)) - amount;
        note.volume = std::clamp(note.volume + change, 1, 64);
    }
}

std::vector<Note> Moved(std::vector<Note> notes, int rows, int semitones, double gain) {
    for (Note& note : notes) {
        note.row += rows;
        note.pitch += semitones;
        // Rounded to the nearest step and kept within 1..64, so a scaled note never falls silent.
        note.volume = std::clamp(static_cast<int>(std::lround(note.volume * gain)), 1, 64);
    }
    return notes;
}

xm::Module Song::Build() const {
    const int rows = bars * rowsPerBar;
    int channels = 0;
    for (const Part& part : parts) channels += part.voices;
    channels += channels % 2;
    std::vector<xm::Cell> grid(static_cast<std::size_t>(rows * channels));
    const auto cell = [&](int row, int channel) -> xm::Cell& {
        return grid[static_cast<std::size_t>(row * channels + channel)];
    };

    int base = 0;
    for (const Part& part : parts) {
        std::vector<Note> notes = part.notes;
        // Stable, so notes on one row keep the order they were added in.
        std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.row < b.row; });
        for (const Note& note : notes)
            if (note.row < 0 || note.row >= rows) Fail(name + ": a note lies outside the piece");
        // Each note to the channel that has rested longest. The piece loops, so a second pass
        // starts from where the first ended: the first bar's notes then avoid the channels
        // still sounding the last bar's, as at any other bar line.
        std::vector<std::size_t> channelOf(notes.size());
        std::vector<int> restingSince(static_cast<std::size_t>(part.voices), -rows);
        for (int pass = 0; pass < 2; ++pass) {
            // Pass one starts every voice at -2 * rows; pass two starts from pass one's final
            // times moved back one piece length, and its choices overwrite the first pass's.
            for (int& since : restingSince) since -= rows;
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // The first smallest, so ties go to the lowest voice. A held part counts rest from
                // a note's end and other parts from its start, so an unheld part replaces the note
                // that began longest ago.
                const auto rested = std::min_element(restingSince.begin(), restingSince.end());
                channelOf[i] = static_cast<std::size_t>(rested - restingSince.begin());
                *rested = part.release ? notes[i].row + notes[i].length : notes[i].row;
            }
        }
        std::vector<std::vector<const Note*>> byVoice(static_cast<std::size_t>(part.voices));
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const Note& note = notes[i];
            xm::Cell& target = cell(note.row, base + static_cast<int>(channelOf[i]));
            // A clash here means the part has too few voices for its notes.
            if (target.note != 0) Fail(name + ": two notes in one cell at row " + std::to_string(note.row));
            target.note = xm::NoteOf(note.pitch);
            target.instrument = static_cast<std::uint8_t>(part.instrument);
            const int volume = static_cast<int>(std::lround(note.volume * gain));
            // A volume column of 0x10 + v sets volume v; the song's gain scales every note, and
            // the floor of 1 keeps it audible.
            target.volume = static_cast<std::uint8_t>(0x10 + std::clamp(volume, 1, 64));
            target.effect = xm::EffectPanning;
            // Every note carries the part's panning, so each cell with a note has its effect
            // column taken.
            target.parameter = static_cast<std::uint8_t>(part.panning);
            byVoice[channelOf[i]].push_back(&note);
        }
        // Held sounds key off after their length; one held past the end keys off at the
        // start's row it reaches, unless that channel has a note by then.
        if (part.release)
            for (std::size_t v = 0; v < byVoice.size(); ++v) {
                const auto& line = byVoice[v];
                for (std::size_t i = 0; i < line.size(); ++i) {
                    const int end = line[i]->row + line[i]->length;
                    // A channel's last note runs up to that channel's first note one loop later.
                    const int next = i + 1 < line.size() ? line[i + 1]->row : rows + line[0]->row;
                    // Only a note ending before the next needs a key-off; one ending on it or
                    // overlapping it gets none. With 384 rows, a last note at row 380 for 12 rows
                    // ends at 392; if the channel's first note is on row 12, next is 396 and the
                    // key-off lands on row 8.
                    if (end < next) cell(end % rows, base + static_cast<int>(v)).note = xm::KeyOff;
                }
            }
        base += part.voices;
    }

    // Back to the start from the last row, in the first channel whose effect column is free.
    bool looped = false;
    // A cell whose effect and parameter are both 0 has no effect; the jump keeps parameter 0, the
    // first order entry.
    for (int c = 0; c < channels && !looped; ++c) {
        xm::Cell& last = cell(rows - 1, c);
        if (last.effect == 0 && last.parameter == 0) {
            last.effect = xm::EffectPositionJump;
            looped = true;
        }
    }
    if (!looped) Fail(name + ": no free effect column on the last row");

    xm::Module module;
    module.name = name;
    module.channels = channels;
    module.tempo = tempo;
    module.instruments = instruments;
    // Slices of rowsPerPattern rows; the last may be shorter.
    for (int start = 0; start < rows; start += rowsPerPattern) {
        xm::Pattern pattern;
        pattern.rows = std::min(rowsPerPattern, rows - start);
        pattern.cells.assign(grid.begin() + start * channels, grid.begin() + (start + pattern.rows) * channels);
        // An identical earlier pattern is reused through the order list rather than stored again.
        const auto same = std::find(module.patterns.begin(), module.patterns.end(), pattern);
        module.order.push_back(static_cast<int>(same - module.patterns.begin()));
        if (same == module.patterns.end()) module.patterns.push_back(std::move(pattern));
    }
    return module;
}

}  // namespace musicgen
