// One frame of a UI scene on the headless front end at 1080 x 1920: layout, widget events,
// component updates, routines, tweens and drawing with SDL's software renderer.
#include "bench/support/BenchRun.h"
#include "engine/core/World.h"
#include "engine/headless/HeadlessFrontEnd.h"
#include "engine/render/SdlHandles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

#include <SDL_image.h>

#include <filesystem>
#include <string>

namespace {

// A 128 x 128 picture, as a hero portrait would be, written once for the run.
std::string PicturePath() {
    static const support::TempFolder folder("halvane-bench-frame");
    static const std::string picture = [] {
        std::string file = (folder.path / "picture.png").string();
        engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* px = static_cast<std::uint32_t*>(s->pixels);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                px[y * s->pitch / 4 + x] =
                    0xFF000000u | std::uint32_t(x * 2) << 16 | std::uint32_t(y * 2) << 8 | 0x80u;
        IMG_SavePNG(s.get(), file.c_str());
        return file;
    }();
    return picture;
}

enum Mix { PICTURES, LABELS, BUTTONS, MIXED };

// `count` widgets on a grid over the canvas: pictures (a 128 x 128 PNG drawn at 96 x 64), labels,
// buttons (a rounded image with a caption label), or a third of each.
void BuildWidgets(engine::World& world, int count, Mix mix) {
    engine::Object* panel = world.CreateObject("Panel");
    engine::EnsureRect(panel)->fillParent = true;
    for (int i = 0; i < count; ++i) {
        float x = -480.0f + float(i % 20) * 50.0f, y = 900.0f - float(i / 20) * 72.0f;
        engine::Object* o = panel->CreateChild("Widget" + std::to_string(i));
        engine::SetSize(o, {96, 64});
        engine::SetPosition(o, {x, y});
        switch (mix == MIXED ? i % 3 : int(mix)) {
        case PICTURES:
            o->AddComponent<engine::Image>(engine::Sprite{PicturePath()});
            break;
        case LABELS:
            o->AddComponent<engine::Label>("<b>Lv</b> " + std::to_string(i % 99), 28.0f);
            break;
        default: {
            o->AddComponent<engine::Image>(engine::Color::Rgb(0x3366CC))->cornerRadius = 12;
            o->AddComponent<engine::Button>();
            engine::Object* caption = o->CreateChild("lblCaption");
            engine::SetSize(caption, {96, 64});
            caption->AddComponent<engine::Label>("Buy", 26.0f);
        }
        }
    }
}

void Frame(benchmark::State& state, int widgets, Mix mix, bool retextEveryFrame) {
    engine::World world;
    engine::FrontEndOptions options;
    options.drawEveryFrame = true;
    engine::HeadlessFrontEnd frontEnd(world, options);
    if (!frontEnd.renderer()) {
        state.SkipWithError("no software renderer");
        return;
    }
    BuildWidgets(world, widgets, mix);
    std::vector<engine::Label*> counters;
    for (engine::Label* label : world.FindComponentsOfType<engine::Label>())
        if (counters.size() < 20)
            counters.push_back(label);
    frontEnd.Frame(); // pictures and glyphs load on the first frame
    long n = 0;
    for (auto _ : state) {
        if (retextEveryFrame) {
            for (engine::Label* label : counters)
                label->SetText(std::to_string(n));
        }
        frontEnd.Frame();
        ++n;
    }
    state.counters["draw_calls"] = frontEnd.renderer()->DrawCallsLastFrame();
}

void BM_FrameEmptyCanvas(benchmark::State& state) {
    Frame(state, 0, MIXED, false);
}
void BM_Frame500Widgets(benchmark::State& state) {
    Frame(state, 500, MIXED, false);
}
// A running match changes a few numbers every frame: those texts are laid out again.
void BM_Frame500Widgets20NewTexts(benchmark::State& state) {
    Frame(state, 500, MIXED, true);
}
// The same 500 of one kind, to see where a frame's time goes.
void BM_Frame500Pictures(benchmark::State& state) {
    Frame(state, 500, PICTURES, false);
}
void BM_Frame500Labels(benchmark::State& state) {
    Frame(state, 500, LABELS, false);
}
void BM_Frame500Buttons(benchmark::State& state) {
    Frame(state, 500, BUTTONS, false);
}

BENCHMARK(BM_FrameEmptyCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500Widgets20NewTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500Pictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500Buttons)->Unit(benchmark::kMillisecond);

} // namespace

HALVANE_BENCHMARK_MAIN()
