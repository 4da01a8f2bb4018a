// The instruments of the modules, each synthesised here into one sample: mallets, plucked
// and blown tones, bells, pads, basses and drums. Held and long-ringing sounds are a short
// attack followed by a loop of whole periods, their decay or release drawn by the volume
// envelope, which keeps the samples small. Envelope times are in ticks, so every maker
// takes the tick length (seconds) of the module the instrument plays in.
#pragma once

#include "Xm.h"

namespace musicgen {

// The MIDI note every unpitched drum sample plays at its own pitch.
inline constexpr int DrumNote = 72;

// Mallets and plucks that ring out on their own (no key-off needed).
xm::Instrument Marimba(double tick);
xm::Instrument Kalimba(double tick);
xm::Instrument Harp(double tick);
xm::Instrument MusicBox(double tick);
xm::Instrument GlassBell(double tick);
xm::Instrument ElectricPiano(double tick);

// Held sounds: they sound while the key is down and fade after the key-off. The plucked
// bass rings out on its own while held, a key-off damps it.
xm::Instrument PluckedBass(double tick);
xm::Instrument WoodFlute(double tick);
xm::Instrument GlassLead(double tick);
xm::Instrument Pad(double tick);
xm::Instrument SubBass(double tick);

// Drums, unpitched: play them at DrumNote (or around it to tune them).
xm::Instrument Shaker(double tick);
xm::Instrument CajonLow(double tick);
xm::Instrument CajonSlap(double tick);
xm::Instrument WoodBlock(double tick);
xm::Instrument SoftKick(double tick);
xm::Instrument RimClick(double tick);
xm::Instrument Brush(double tick);

}  // namespace musicgen
