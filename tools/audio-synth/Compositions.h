#pragma once
// The game's two sounds, written as scores for the synthesizer.

#include "tools/audio-synth/Synth.h"

namespace synth {

// The background track: sixteen bars in C major that loop without a seam.
StereoBuffer ComposeMainTheme();
// The short pop of a dot leaving the board.
StereoBuffer ComposePop();

} // namespace synth
