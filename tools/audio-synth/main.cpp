// halvane-audio-synth OUTPUT_DIR: renders the game's music and sound effect into OUTPUT_DIR
// (Audio/MainMusic.ogg and Audio/Pop.wav). Run by the build, so the game ships sounds we own.

#include "tools/audio-synth/Compositions.h"

#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Encodes the buffer to path in the given libsndfile format; the file extension plays no part in
// the choice. On the failures handled here it prints the reason, returns false and leaves an
// existing target untouched.
bool Write(const std::filesystem::path& path, const synth::StereoBuffer& buffer, int format) {
    SF_INFO info{};
    info.samplerate = synth::SAMPLE_RATE;
    info.channels = 2;
    info.format = format;
    if (!sf_format_check(&info)) {
        std::fprintf(stderr, "halvane-audio-synth: this libsndfile cannot write %s\n", path.c_str());
        return false;
    }
    // Written beside the target and renamed, so an interrupted build never leaves half a file.
    std::filesystem::path partial = path;
    // Appends to the file name, as in MainMusic.ogg.partial, so both names share a folder and the
    // rename need not cross file systems.
    partial += ".partial";
    SNDFILE* file = sf_open(partial.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // No handle exists after a failed open, so the error is asked for with a null one.
        std::fprintf(stderr, "halvane-audio-synth: cannot write %s: %s\n", partial.c_str(), sf_strerror(nullptr));
        return false;
    }
    // Only Vorbis takes this quality setting, on a scale of 0 to 1, and it has to be set before
    // the first samples are written.
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS) {
        double quality = 0.5;
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    const auto& samples = buffer.Samples();
    sf_count_t frames = static_cast<sf_count_t>(buffer.Frames());
    // Counts frames, not floats: one frame is a left and right pair.
    sf_count_t written = sf_writef_float(file, samples.data(), frames);
    // Closing finishes the file, so it has to come before the rename.
    sf_close(file);
    if (written != frames) {
        std::fprintf(stderr, "halvane-audio-synth: short write to %s\n", partial.c_str());
        return false;
    }
    std::filesystem::rename(partial, path);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvane-audio-synth OUTPUT_DIR\n");
        return 2;
    }
    std::filesystem::path audio = std::filesystem::path(argv[1]) / "Audio";
    std::error_code error;
    // A folder that already exists is not an error, so repeated runs work.
    std::filesystem::create_directories(audio, error);
    if (error) {
        std::fprintf(stderr, "halvane-audio-synth: cannot create %s: %s\n", audio.c_str(), error.message().c_str());
        return 1;
    }
    // If the music fails, the pop is neither composed nor written.
    bool ok = Write(audio / "MainMusic.ogg", synth::ComposeMainTheme(), SF_FORMAT_OGG | SF_FORMAT_VORBIS) &&
              Write(audio / "Pop.wav", synth::ComposePop(), SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    return ok ? 0 : 1;
}
