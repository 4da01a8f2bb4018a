/*
 * Composes the four pieces as Song values. Each maker sets the tempo and the bar and pattern
 * sizes, builds its instruments with the tick length that tempo gives, and writes a chord
 * progression. It then fills Parts with melodies read from text and with accompaniment derived
 * from the chords by the Score helpers, shaped by accents, volume scaling and a random volume
 * spread. The enum after each instrument list counts from 1 in that list's order, and those
 * numbers are what the parts play, so the list and the enum must change together. The order of
 * song.parts decides which channels each part takes when the song is built.
 */
#include "Pieces.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Instruments.h"

namespace musicgen {

namespace {

// Seconds per tick: a module tick lasts 2.5 / tempo seconds, so tempo 86 gives about 0.0291 s, the
// unit of every instrument's envelope times.
double TickOf(int tempo) { return 2.5 / tempo; }

// A melody written bar by bar ('|' between bars) from bar `bar` on; every bar must be
// filled exactly, which catches a miscounted note before it shifts everything after it.
std::vector<Note> Melody(const std::string& text, int bar, int rowsPerBar, int volume) {
    // Each piece between '|' is one bar, and its rows are the numbers after every token's '/',
    // rests included; "G4/2 B4/2 D5/2 G5/4 F#5/2" sums to 12, one full bar at 12 rows.
    std::istringstream bars(text);
    int number = bar;
    for (std::string one; std::getline(bars, one, '|'); ++number) {
        int rows = 0;
        std::istringstream tokens(one);
        for (std::string token; tokens >> token;) rows += std::stoi(token.substr(token.find('/') + 1));
        // The message counts bars from 1 over the whole piece, since `number` starts at `bar`.
        if (rows != rowsPerBar)
            throw std::logic_error("bar " + std::to_string(number + 1) + " holds " + std::to_string(rows) + " rows");
    }
    // Line reads the checked text again, skipping the '|' tokens, from the first row of bar `bar`.
    return Line(text, bar * rowsPerBar, volume);
}

// The spans of bars first .. last - 1.
std::vector<Span> Bars(const std::vector<Span>& spans, int first, int last, int rowsPerBar) {
    std::vector<Span> chosen;
    for (const Span& span : spans)
        if (span.row >= first * rowsPerBar && span.row < last * rowsPerBar) chosen.push_back(span);
    return chosen;
}

// Notes on rows that are multiples of `every` gain `amount` of volume.
std::vector<Note> Accented(std::vector<Note> notes, int every, int amount) {
    // Rows are counted from the start of the piece, so with 12-row bars and `every` 6 the accents
    // fall on rows 0 and 6 of each bar; volume stops at 64.
    for (Note& note : notes)
        if (note.row % every == 0) note.volume = std::min(64, note.volume + amount);
    return notes;
}

std::vector<Note> Humanised(std::vector<Note> notes, int amount, std::uint64_t seed) {
    Humanise(notes, amount, seed);
    return notes;
}

}  // namespace

Song WoodPiece() {
    Song song;
    song.name = "Wood";
    song.tempo = 86;
    // 12-row bars in 48-row patterns put four bars in each pattern, so the 32 bars make 384 rows
    // and eight order entries.
    song.rowsPerBar = 12;
    song.bars = 32;
    song.rowsPerPattern = 48;
    song.gain = 0.85;  // levels the four pieces to the same loudness
    const int bar = song.rowsPerBar;
    const double tick = TickOf(song.tempo);
    song.instruments = {Kalimba(tick), Marimba(tick),  WoodFlute(tick), PluckedBass(tick),
                        Shaker(tick),  CajonLow(tick), CajonSlap(tick), WoodBlock(tick)};
    enum { kalimba = 1, marimba, flute, bass, shaker, cajonLow, cajonSlap, woodBlock };

    // Verse, answer, bridge and the verse again, whose last bar leads back to the first.
    const std::vector<Span> chords = Progression(
        "G | Em | C | D | G | Em | Am7 D7 | G | "
        "G | Bm | C | G/B | Am7 | D | C | B7 | "
        "Em | C | G | D | Em | C | Am7 | D7 | "
        "G | Em | C | D | G | Em | Am7 | D7",
        bar);
    // The first six bars, shared by the opening verse and the closing one; each appends its own
    // last two bars.
    const std::string verse =
        "G4/2 B4/2 D5/2 G5/4 F#5/2 | E5/4 D5/2 B4/6 | C5/2 E5/2 G5/2 E5/4 C5/2 | D5/4 E5/2 F#5/4 A5/2 | "
        "G5/4 F#5/2 G5/2 D5/4 | B4/2 C5/2 D5/2 E5/4 G5/2 | ";

    Part melody{kalimba, 2, 160};
    melody.Add(Melody(verse + "C5/4 B4/2 A4/4 F#4/2 | G4/6 r/2 B4/2 C5/2", 0, bar, 50));
    melody.Add(
        Melody("D5/2 B4/2 D5/2 G5/4 A5/2 | B5/4 A5/2 F#5/6 | G5/2 E5/2 C5/2 E5/4 G5/2 | D5/6 B4/6 | "
               "C5/2 E5/2 A5/2 G5/4 E5/2 | F#5/4 E5/2 D5/4 A4/2 | E5/4 D5/2 C5/2 B4/2 A4/2 | "
               "B4/4 D#5/2 F#5/4 A5/2",
               8, bar, 48));
    const std::vector<Note> homecoming = Melody(verse + "C5/4 B4/2 A4/4 G4/2 | A4/6 C5/2 B4/2 A4/2", 24, bar, 50);
    melody.Add(homecoming);
    // Accents first, then the spread: rows 0 and 6 of each bar gain 4, then each volume moves by
    // up to 3 either way.
    melody.notes = Humanised(Accented(melody.notes, 6, 4), 3, 101);

    Part woodwind{flute, 1, 96, true};
    woodwind.Add(Melody("B4/12 | A4/12 | G4/12 | G4/12 | E4/12 | F#4/12 | G4/6 E4/6 | D#4/12", 8, bar, 17));
    woodwind.Add(
        Melody("G5/6 F#5/4 E5/2 | E5/8 D5/2 C5/2 | D5/6 B4/6 | A4/6 D5/6 | E5/6 G5/4 B5/2 | "
               "A5/6 G5/4 E5/2 | G5/4 E5/2 C5/4 E5/2 | D5/6 C5/4 A4/2",
               16, bar, 36));
    // The closing melody harmonised beneath itself at 0.4 of its volume, 50 becoming 20: each note
    // drops at least three semitones and then on down to a tone of its chord. The C5 (72) that
    // starts bar 26, over C, tries 69 and 68 and lands on G4 (67).
    woodwind.Add(Moved(Beneath(homecoming, chords, 3), 0, 0, 0.4));
    woodwind.notes = Humanised(woodwind.notes, 2, 102);

    Part mallets{marimba, 3, 112};
    // Two-row steps from B2 (47) up over every chord: a 12-row bar plays the six-step figure once,
    // and each note, asked for 12 rows, is cut at its chord's end.
    mallets.Add(Humanised(Accented(Arpeggio(chords, "0 1 2 3 2 1", 2, 47, 28, 12), 6, 6), 3, 103));

    Part tines{kalimba, 3, 190};
    tines.Add(Humanised(Arpeggio(Bars(chords, 16, 24, bar), "0 2 1 3 1 2", 2, 60, 18, 12), 2, 104));

    Part strings{bass, 2, 128, true};
    // Per 12-row bar, the bass note (a slash chord's own) for six rows, then the fifth above the
    // root, from C2 (36) up; over G/B this is B2 (47) then D3 (50). The two held voices take
    // turns, so each note is keyed off where it ends.
    strings.Add(Humanised(Bass(chords, "R/6 5/6", 36, 50), 2, 105));

    Part shakers{shaker, 1, 170};
    shakers.Add(Humanised(Beat("X.-.-.x.-.-.", 4 * bar, 28 * bar, DrumNote, 17, 12, 8), 2, 106));

    Part box{cajonLow, 1, 128};
    box.Add(Beat("X...........", 8 * bar, 8 * bar, DrumNote, 40, 0, 0));
    // In the bridge, bars 16 to 23, the hit is written 'x' and sounds at 28 instead of the 40 of
    // the other sections.
    box.Add(Beat("x...........", 16 * bar, 8 * bar, DrumNote, 0, 28, 0));
    box.Add(Beat("X...........", 24 * bar, 8 * bar, DrumNote, 40, 0, 0));
    Part slap{cajonSlap, 1, 100};
    slap.Add(Beat("......x...-.", 8 * bar, 8 * bar, DrumNote, 0, 28, 14));
    slap.Add(Beat("......x...-.", 24 * bar, 8 * bar, DrumNote, 0, 28, 14));
    slap.notes = Humanised(slap.notes, 2, 107);

    Part blocks{woodBlock, 1, 60};
    // A pair of knocks on rows 8 and 10 of bars 11, 15, 27 and 31, the first tuned seven semitones
    // up.
    for (int phraseEnd : {11, 15, 27, 31}) {
        blocks.notes.push_back({phraseEnd * bar + 8, DrumNote + 7, 1, 22});
        blocks.notes.push_back({phraseEnd * bar + 10, DrumNote, 1, 18});
    }

    // Channels are handed out in this order, each part taking as many as it has voices.
    song.parts = {melody, woodwind, mallets, tines, strings, shakers, box, slap, blocks};
    return song;
}

Song NightPiece() {
    Song song;
    song.name = "Night";
    song.tempo = 70;
    // 16-row bars in 64-row patterns: the 20 bars fill 320 rows and five order entries.
    song.rowsPerBar = 16;
    song.bars = 20;
    song.rowsPerPattern = 64;
    song.gain = 0.82;  // levels the four pieces to the same loudness
    const int bar = song.rowsPerBar;
    const double tick = TickOf(song.tempo);
    song.instruments = {GlassBell(tick), ElectricPiano(tick), Pad(tick),  SubBass(tick),
                        SoftKick(tick),  RimClick(tick),      Brush(tick)};
    enum { bell = 1, piano, pad, sub, kick, rim, brush };

    const std::vector<Span> chords = Progression(
        "Fmaj7 | Em7 | Dm9 | Cmaj7 | Fmaj7 | Em7 | Dm9 | Esus4 E | "
        "Am9 | Fmaj7 | Cmaj7 | G6 | Am9 | Fmaj7 | Dm9 | Esus4 E | "
        "Fmaj7 | Em7 | Dm9 | Esus4 E",
        bar);
    const std::vector<Note> tune = Melody(
        "r/4 A4/4 C5/4 E5/4 | D5/12 B4/4 | A4/4 C5/4 E5/8 | D5/4 C5/4 B4/8 | r/4 A4/4 C5/4 G5/4 | E5/8 D5/4 B4/4 | "
        "C5/4 A4/4 F4/4 A4/4 | A4/8 G#4/8 | "
        "E5/6 G5/2 B5/8 | A5/8 G5/4 E5/4 | G5/12 E5/4 | D5/8 E5/8 | A4/4 C5/4 E5/4 G5/4 | A5/6 G5/2 E5/8 | "
        "F5/4 E5/4 C5/8 | B4/8 G#4/8 | "
        "r/4 A4/4 C5/4 E5/4 | G5/8 D5/4 B4/4 | A4/4 C5/4 E5/8 | D5/4 B4/4 G#4/8",
        0, bar, 44);

    Part melody{bell, 3, 150};
    melody.Add(Humanised(tune, 2, 201));
    // The same line three sixteenths later, softer and on the other side: a glassy echo.
    Part echo{bell, 2, 96};
    // Three rows later at 0.42 of the volume, so 44 becomes 18 before the spread.
    echo.Add(Humanised(Moved(tune, 3, 0, 0.42), 2, 202));

    Part ripples{piano, 3, 110};
    // Bars 0 to 7, and bars 16 to 19 below, step every four rows through chord tones 1 to 4,
    // leaving out the bass tone 0; bars 8 to 15 move twice as fast and include it.
    ripples.Add(Arpeggio(Bars(chords, 0, 8, bar), "1 3 2 4", 4, 53, 18, 8));
    ripples.Add(Arpeggio(Bars(chords, 8, 16, bar), "0 2 1 3 2 4 3 1", 2, 53, 17, 6));
    ripples.Add(Arpeggio(Bars(chords, 16, 20, bar), "1 3 2 4", 4, 53, 18, 8));
    ripples.notes = Humanised(Accented(ripples.notes, 8, 3), 2, 203);

    Part strings{pad, 8, 128, true};
    // Four voices kept between G3 (55) and C5 (72), moving as little as they can; with eight
    // channels, a new chord can take channels other than those just keyed off.
    strings.Add(Voicings(chords, 4, 55, 72, 18));

    Part low{sub, 2, 128, true};
    // One bass note a bar; in the split Esus4 E bars the 16-row length is cut to each 8-row chord.
    low.Add(Bass(chords, "R/16", 36, 20));

    Part kicks{kick, 1, 128};
    kicks.Add(Beat("X.........x.....", 8 * bar, 8 * bar, DrumNote, 30, 22, 0));
    Part rims{rim, 1, 150};
    rims.Add(Beat("........x.......", 8 * bar, 8 * bar, DrumNote, 0, 18, 0));
    Part brushes{brush, 1, 90};
    // Brushes run from bar 8 to the last bar, 19, while the kick and rim stop after bar 15.
    brushes.Add(Humanised(Beat("x.-.x.-.x.-.x.-.", 8 * bar, 12 * bar, DrumNote, 0, 14, 8), 2, 204));

    song.parts = {melody, echo, ripples, strings, low, kicks, rims, brushes};
    return song;
}

Song TitlePiece() {
    Song song;
    song.name = "Kestrova";
    song.tempo = 104;
    song.rowsPerBar = 16;
    song.bars = 32;
    song.rowsPerPattern = 64;
    song.gain = 0.95;  // levels the four pieces to the same loudness
    const int bar = song.rowsPerBar;
    const double tick = TickOf(song.tempo);
    song.instruments = {Kalimba(tick), MusicBox(tick), Harp(tick),      Pad(tick),      PluckedBass(tick),
                        Shaker(tick),  SoftKick(tick), WoodBlock(tick), GlassLead(tick)};
    enum { kalimba = 1, musicBox, harp, pad, bass, shaker, kick, woodBlock, lead };

    const std::vector<Span> chords = Progression(
        "D | A/C# | Bm7 | G | D/F# | G | Em7 | A7 | "
        "D | A/C# | Bm7 | G | Em7 | F#m7 | G | A7sus4 A7 | "
        "G | A | F#m7 | Bm7 | Em7 | A | D/F# G | Asus4 A | "
        "D | A/C# | Bm7 | G | D/F# | G | Em7 | A7",
        bar);
    const std::string verse =
        "A4/2 D5/2 F#5/4 E5/4 D5/4 | E5/6 C#5/2 A4/8 | B4/2 D5/2 F#5/4 A5/4 F#5/4 | G5/6 F#5/2 E5/4 D5/4 | "
        "F#5/4 A5/4 D6/4 A5/4 | B5/6 A5/2 G5/8 | G5/4 E5/4 B4/4 D5/4 | ";
    const std::vector<Note> answer = Melody(
        "F#5/6 E5/2 D5/4 A4/4 | C#5/4 E5/4 A5/8 | B4/2 D5/2 F#5/4 B5/4 A5/4 | G5/8 F#5/4 E5/4 | "
        "E5/4 G5/4 B5/4 D6/4 | C#6/8 A5/4 F#5/4 | B5/6 A5/2 G5/4 D5/4 | D5/8 C#5/8",
        8, bar, 48);
    // The verse's last bar leads on into the answer; in the reprise it falls back to the start.
    const std::vector<Note> reprise = Melody(verse + "E5/4 G5/4 E5/4 C#5/4", 24, bar, 50);

    Part melody{kalimba, 2, 150};
    melody.Add(Melody(verse + "C#5/4 E5/4 A5/4 G5/4", 0, bar, 50));
    melody.Add(answer);
    melody.Add(reprise);
    melody.notes = Humanised(Accented(melody.notes, 4, 3), 3, 301);

    Part sparkle{musicBox, 2, 190};
    // The music box doubles only the answer and the reprise, an octave up at 0.36 of the volume,
    // so 48 becomes 17.
    sparkle.Add(Moved(answer, 0, 12, 0.36));
    sparkle.Add(Moved(reprise, 0, 12, 0.36));

    Part singer{lead, 1, 120, true};
    singer.Add(Humanised(Melody("B4/4 D5/4 G5/8 | A5/6 G5/2 E5/8 | F#5/8 E5/4 C#5/4 | D5/6 C#5/2 B4/8 | "
                                "E5/4 G5/4 B5/6 A5/2 | A5/8 E5/4 C#5/4 | D5/4 F#5/4 G5/4 B5/4 | A5/4 D5/4 C#5/8",
                                16, bar, 27),
                         2, 302));

    Part strums{harp, 3, 90};
    // An eight-step figure in two-row steps from D3 (50), once per 16-row bar; each note lasts up
    // to eight rows, less at its chord's end.
    strums.Add(Humanised(Accented(Arpeggio(chords, "0 1 2 3 4 3 2 1", 2, 50, 24, 8), 4, 5), 3, 303));

    Part strings{pad, 8, 128, true};
    strings.Add(Voicings(Bars(chords, 8, 32, bar), 4, 57, 74, 15));

    Part low{bass, 2, 128, true};
    // Per 16-row bar: the bass note for six rows and again for two, the fifth for six, the root's
    // octave for two; a half-bar chord gets only the first two.
    low.Add(Humanised(Bass(chords, "R/6 R/2 5/6 8/2", 36, 44), 2, 304));

    Part shakers{shaker, 1, 170};
    shakers.Add(Humanised(Beat("X.-.x.-.X.-.x.-.", 0, 32 * bar, DrumNote, 18, 13, 9), 2, 305));
    Part kicks{kick, 1, 128};
    kicks.Add(Beat("X.......x.x.....", 8 * bar, 24 * bar, DrumNote, 34, 26, 0));
    Part blocks{woodBlock, 1, 70};
    // Five semitones above DrumNote, in bars 16 to 23 only.
    blocks.Add(Beat("......-.......x.", 16 * bar, 8 * bar, DrumNote + 5, 0, 18, 12));

    song.parts = {melody, sparkle, singer, strums, strings, low, shakers, kicks, blocks};
    return song;
}

Song EndPiece() {
    Song song;
    song.name = "Farewell";
    song.tempo = 80;
    song.rowsPerBar = 12;
    song.bars = 32;
    song.rowsPerPattern = 48;
    song.gain = 0.755;  // levels the four pieces to the same loudness
    const int bar = song.rowsPerBar;
    const double tick = TickOf(song.tempo);
    song.instruments = {MusicBox(tick), ElectricPiano(tick), Pad(tick), PluckedBass(tick), GlassLead(tick), Harp(tick)};
    enum { musicBox = 1, piano, pad, bass, lead, harp };

    const std::vector<Span> chords = Progression(
        "F | C/E | Dm | Am/C | Bb | F/A | Gm7 | C7 | "
        "F | C/E | Dm | Bb | Gm | Am | Bb | C7 | "
        "Dm | Am | Bb | F | Gm7 | Am7 | Bbmaj7 | Csus4 C | "
        "F | C/E | Dm | Am/C | Bb | F/A | Gm7 | C7",
        bar);
    const std::string verse =
        "C5/4 F5/4 A5/4 | G5/8 E5/4 | F5/6 E5/2 D5/4 | E5/8 C5/4 | D5/4 F5/4 Bb5/4 | A5/6 G5/2 F5/4 | "
        "G5/6 F5/2 D5/4 | E5/8 G5/4";
    const std::vector<Note> reprise = Melody(verse, 24, bar, 48);

    Part melody{musicBox, 3, 150};
    melody.Add(Melody(verse, 0, bar, 48));
    melody.Add(
        Melody("A5/8 F5/4 | G5/4 E5/4 C5/4 | D5/6 E5/2 F5/4 | F5/8 D5/4 | Bb4/4 D5/4 G5/4 | "
               "A5/6 G5/2 E5/4 | F5/4 D5/4 Bb4/4 | C5/8 Bb4/4",
               8, bar, 46));
    melody.Add(reprise);
    // Only rows that are multiples of 12, each bar's first row, gain 4.
    melody.notes = Humanised(Accented(melody.notes, 12, 4), 2, 401);

    Part singer{lead, 1, 110, true};
    singer.Add(
        Melody("A4/4 D5/4 F5/4 | E5/8 C5/4 | D5/4 F5/4 Bb5/4 | A5/4 C6/8 | Bb5/6 A5/2 G5/4 | "
               "A5/6 G5/2 E5/4 | D5/4 F5/4 A5/4 | F5/6 E5/6",
               16, bar, 34));
    // The reprise an octave lower at a quarter of the volume, 48 becoming 12, under the music box.
    singer.Add(Moved(reprise, 0, -12, 0.25));
    singer.notes = Humanised(singer.notes, 2, 402);

    Part waltz{piano, 6, 100};
    // Three chord tones above the bass, struck on rows 4 and 8 of each chord and held four rows.
    // In the split Csus4 C bar each six-row half gets only its row-4 stab, since row 8 lies past
    // its end.
    waltz.Add(Humanised(Stabs(chords, "4 8", 1, 3, 53, 14, 4), 2, 403));

    Part strings{pad, 8, 128, true};
    strings.Add(Voicings(Bars(chords, 8, 32, bar), 4, 57, 72, 17));

    Part low{bass, 2, 128, true};
    // The bass note on each bar's first four rows, then eight rows of rest.
    low.Add(Humanised(Bass(chords, "R/4 r/8", 36, 54), 2, 404));

    Part strums{harp, 3, 170};
    strums.Add(Humanised(Arpeggio(Bars(chords, 16, 24, bar), "0 1 2 3 2 1", 2, 50, 22, 6), 2, 405));

    song.parts = {melody, singer, waltz, strings, low, strums};
    return song;
}

}  // namespace musicgen
