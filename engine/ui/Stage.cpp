#include "engine/ui/Stage.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Stage::Frame(float unscaledDeltaSeconds, Renderer* renderer) {
    scene.BeginFrame(unscaledDeltaSeconds);
    scene.RunJobs();
    // Widgets are hit where they will be seen, so layout comes before the pointer.
    Canvas::Layout(scene.root());
    eventSystem.Process(scene.root());
    scene.UpdateComponents();
    scene.ResumeRoutines();
    scene.AdvanceTweens();
    scene.EndFrame();
    if (renderer)
        Draw(*renderer);
}

void Stage::Draw(Renderer& renderer) {
    Canvas::Layout(scene.root());
    renderer.BeginFrame(Color::Black());
    Canvas::Draw(scene.root(), renderer);
    renderer.EndFrame();
}

} // namespace engine
