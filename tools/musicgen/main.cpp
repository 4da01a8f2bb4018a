// kestrova-musicgen: composes and synthesises the program folder's music and sound effects.
// The same sources always give the same bytes; nothing is read, every instrument and
// effect is made here.
//
//   kestrova-musicgen DATA_FOLDER
//
// writes, under DATA_FOLDER (data/ of the repository):
//   Music/title.xm, Music/end.xm                     the title and end screens (Sudoku.ini)
//   Themes/wood/music.xm, Themes/night/music.xm      the music of each theme style
//   Themes/wood/sfx/*.wav, Themes/night/sfx/*.wav    the ten effects of each theme style
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Effects.h"
#include "Pieces.h"
#include "Wav.h"
#include "Xm.h"

namespace {

namespace fs = std::filesystem;

// Writes the bytes through a temporary file beside the target, so that an interrupted run
// leaves either the old file or the new one.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: kestrova-musicgen DATA_FOLDER\n");
        return 2;
    }
    const fs::path data = argv[1];
    try {
        int files = 0;
        const auto module = [&](const musicgen::Song& song, const fs::path& path) {
            WriteFile(data / path, xm::Write(song.Build()));
            ++files;
        };
        module(musicgen::TitlePiece(), "Music/title.xm");
        module(musicgen::EndPiece(), "Music/end.xm");
        module(musicgen::WoodPiece(), "Themes/wood/music.xm");
        module(musicgen::NightPiece(), "Themes/night/music.xm");
        const auto effects = [&](const std::array<musicgen::Effect, 10>& set, const fs::path& folder) {
            for (const musicgen::Effect& effect : set) {
                WriteFile(data / folder / effect.file,
                          musicgen::WavBytes(musicgen::ToPcm16(effect.sound), musicgen::EffectRate));
                ++files;
            }
        };
        effects(musicgen::WoodEffects(), "Themes/wood/sfx");
        effects(musicgen::NightEffects(), "Themes/night/sfx");
        std::printf("kestrova-musicgen: %d files written under %s\n", files, data.string().c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrova-musicgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
