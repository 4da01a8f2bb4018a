/*
 * Turns a Module into XM file bytes. Write checks the module-wide limits, then emits the file
 * header and order table, every pattern through WritePattern and every instrument with its single
 * sample through WriteInstrument, all appended to one Writer in that order. Writer holds the
 * growing byte vector and stores integers least significant byte first. Tune and NoteOf map MIDI
 * pitches onto the format's note numbers and sample tuning, and Require turns each broken limit
 * into std::invalid_argument.
 */
#include "Xm.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace xm {

namespace {

class Writer {
public:
    void Byte(int value) { bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF)); }
    void Word(int value) {
        Byte(value);
        Byte(value >> 8);
    }
    void Dword(std::size_t value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<int>((value >> shift) & 0xFF));
    }
    // Writes exactly `width` bytes: the text cut off at the width, or padded with zeros up to it.
    void Text(const std::string& text, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) Byte(i < text.size() ? text[i] : 0);
    }
    std::size_t Size() const { return bytes_.size(); }
    // Moves the buffer out, so call it only once writing is finished.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

void Require(bool condition, const char* what) {
    if (!condition) throw std::invalid_argument(std::string("XM module: ") + what);
}

// Packs each cell as a flag byte (0x80 plus one bit per non-empty field) followed by just those
// fields; an empty cell costs the single byte 0x80.
void WritePattern(Writer& out, const Pattern& pattern, int channels) {
    Writer packed;
    for (const Cell& cell : pattern.cells) {
        const int mask = (cell.note ? 1 : 0) | (cell.instrument ? 2 : 0) | (cell.volume ? 4 : 0) |
                         (cell.effect ? 8 : 0) | (cell.parameter ? 16 : 0);
        // A cell with all five fields set is written without the flag byte, as five plain bytes.
        if (mask != 31) packed.Byte(0x80 | mask);
        if (cell.note) packed.Byte(cell.note);
        if (cell.instrument) packed.Byte(cell.instrument);
        if (cell.volume) packed.Byte(cell.volume);
        if (cell.effect) packed.Byte(cell.effect);
        if (cell.parameter) packed.Byte(cell.parameter);
    }
    // The limits are checked after packing but before anything reaches `out`, so a rejected
    // pattern adds no bytes to the file.
    Require(pattern.rows >= 1 && pattern.rows <= 256, "a pattern has 1 to 256 rows");
    Require(pattern.cells.size() == static_cast<std::size_t>(pattern.rows * channels), "pattern size");
    Require(packed.Size() <= 0xFFFF, "a packed pattern fits 64 KB");
    out.Dword(9);
    out.Byte(0);
    out.Word(pattern.rows);
    out.Word(static_cast<int>(packed.Size()));
    for (std::uint8_t b : packed.Take()) out.Byte(b);
}

// Writes the instrument header, checked below to total 263 bytes, then one sample header and the
// sample's delta-coded data.
void WriteInstrument(Writer& out, const Instrument& instrument) {
    const std::size_t start = out.Size();
    out.Dword(263);
    out.Text(instrument.name, 22);
    out.Byte(0);
    out.Word(1);
    out.Dword(40);
    // All 96 notes map to sample 0, the instrument's only sample.
    for (int note = 0; note < 96; ++note) out.Byte(0);
    const auto& points = instrument.volume.points;
    Require(points.size() <= 12, "an envelope has at most 12 points");
    // Unused slots up to 12 are zero-filled so the point table keeps its fixed size.
    for (std::size_t i = 0; i < 12; ++i) {
        out.Word(i < points.size() ? points[i].first : 0);
        out.Word(i < points.size() ? points[i].second : 0);
    }
    for (int i = 0; i < 48; ++i) out.Byte(0);  // no panning envelope
    out.Byte(static_cast<int>(points.size()));
    out.Byte(0);
    // A sustain of -1 (none) is written as 0; the flag byte below decides whether sustain is used.
    out.Byte(std::max(instrument.volume.sustain, 0));
    out.Byte(0);
    out.Byte(0);
    out.Byte(0);
    out.Byte(0);
    out.Byte(0);
    // Bit 1 turns the envelope on when it has points, bit 2 turns on sustain when `sustain` is not
    // negative.
    out.Byte((points.empty() ? 0 : 1) | (instrument.volume.sustain >= 0 ? 2 : 0));
    out.Byte(0);
    out.Byte(instrument.vibratoType);
    out.Byte(instrument.vibratoSweep);
    out.Byte(instrument.vibratoDepth);
    out.Byte(instrument.vibratoRate);
    out.Word(instrument.fadeout);
    for (int i = 0; i < 22; ++i) out.Byte(0);
    Require(out.Size() - start == 263, "instrument header size");

    const Sample& sample = instrument.sample;
    // The loop is checked in samples; lengths and offsets are written doubled below because each
    // sample takes two bytes.
    Require(sample.loopStart + sample.loopLength <= sample.pcm.size(), "a loop lies inside its sample");
    Require(sample.relativeNote >= -96 && sample.relativeNote <= 95, "relative note");
    Require(sample.finetune >= -128 && sample.finetune <= 127, "finetune");
    out.Dword(sample.pcm.size() * 2);
    // Without a loop the start is written as 0, whatever loopStart holds.
    out.Dword(sample.loopLength ? sample.loopStart * 2 : 0);
    out.Dword(sample.loopLength * 2);
    out.Byte(std::clamp(sample.volume, 0, 64));
    out.Byte(sample.finetune);
    // Bit 0x10 marks 16-bit data; bit 1 sets a forward loop when there is one.
    out.Byte((sample.loopLength ? 1 : 0) | 0x10);
    out.Byte(std::clamp(sample.panning, 0, 255));
    out.Byte(sample.relativeNote);
    out.Byte(0);
    out.Text(instrument.name, 22);
    // Each sample is stored as its difference from the previous one, wrapping modulo 65536, the
    // first against 0: {100, 90, -5} becomes 100, 0xFFF6, 0xFFA1.
    std::int16_t previous = 0;
    for (std::int16_t value : sample.pcm) {
        out.Word(static_cast<std::uint16_t>(value) - static_cast<std::uint16_t>(previous));
        previous = value;
    }
}

}  // namespace

// Finds the playback rate that makes the sample sound at `midiNote`'s frequency, then its offset
// in semitones from that note's own pitch, split into whole semitones and 1/128ths. For rate
// 44100, hertz 440, note 69: playback 44100, offset about 19.78, so relativeNote 20 and finetune
// -28.
void Tune(Sample& sample, double rate, double hertz, int midiNote) {
    const double target = 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
    const double playback = rate * target / hertz;
    // Linear frequencies: note n (0 = C-0) plays at 8363 x 2^((n + relative - 48)/12 + finetune/1536).
    const double semitones = 12.0 * std::log2(playback / 8363.0) + 48.0 - (midiNote - 12);
    sample.relativeNote = static_cast<int>(std::lround(semitones));
    // Rounding to the nearest semitone leaves a remainder within half a semitone, about 64
    // finetune steps either way; the clamp keeps the result in a signed byte.
    sample.finetune = std::clamp(static_cast<int>(std::lround((semitones - sample.relativeNote) * 128.0)), -128, 127);
}

// MIDI 12 .. 107 become XM 1 .. 96, so middle C, 60, is 49.
std::uint8_t NoteOf(int midiNote) {
    Require(midiNote >= 12 && midiNote <= 107, "notes lie between C-0 and B-7");
    return static_cast<std::uint8_t>(midiNote - 11);
}

std::vector<std::uint8_t> Write(const Module& module) {
    // Module-wide limits are checked before writing starts; patterns and instruments are checked
    // as each is written.
    Require(module.channels >= 2 && module.channels <= 32 && module.channels % 2 == 0, "2 to 32 channels, even");
    Require(!module.order.empty() && module.order.size() <= 256, "1 to 256 orders");
    Require(module.patterns.size() <= 256 && module.instruments.size() <= 128, "patterns and instruments");
    for (int index : module.order)
        Require(index >= 0 && static_cast<std::size_t>(index) < module.patterns.size(), "order names a pattern");
    Writer out;
    out.Text("Extended Module: ", 17);
    out.Text(module.name, 20);
    out.Byte(0x1A);
    out.Text("kestrova-musicgen", 20);
    out.Word(0x0104);
    out.Dword(276);
    out.Word(static_cast<int>(module.order.size()));
    out.Word(module.restart);
    out.Word(module.channels);
    out.Word(static_cast<int>(module.patterns.size()));
    out.Word(static_cast<int>(module.instruments.size()));
    out.Word(1);  // linear frequency table
    out.Word(module.speed);
    out.Word(module.tempo);
    // The order table is always 256 bytes, zero-padded past the song's length.
    for (std::size_t i = 0; i < 256; ++i) out.Byte(i < module.order.size() ? module.order[i] : 0);
    // Patterns are numbered by their place here, which is what the order entries refer to.
    for (const Pattern& pattern : module.patterns) WritePattern(out, pattern, module.channels);
    for (const Instrument& instrument : module.instruments) WriteInstrument(out, instrument);
    return out.Take();
}

}  // namespace xm
