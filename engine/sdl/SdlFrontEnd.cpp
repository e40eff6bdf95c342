// Sections:
//   - helpers: refresh rate, frame statistics, the renderer's kind, displays, the kept placement
//   - construction and destruction
//   - input: window to canvas, keys, PollInput
//   - the window's placement
//   - pacing, Present, screenshots
//   - CreateSdlFrontEnd

#include "engine/sdl/SdlFrontEnd.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Application.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The display's refresh rate, or 60 when it does not say.
int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    // SDL gives a rate of 0 when it is unspecified and a negative index when the display cannot be
    // found. Both end at 60, so the result is always above zero.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

// The option wins when it is above 0; otherwise the environment variable is read. Text that is not
// a number reads as 0, which leaves the statistics off.
double FrameStatsSeconds(const FrontEndOptions& options) {
    if (options.frameStatsSeconds > 0)
        return options.frameStatsSeconds;
    const char* env = std::getenv("HALVANE_FRAME_STATS");
    return env ? std::atof(env) : 0;
}

// Whether the accelerated renderer is a GL that rasterises on the CPU (Mesa's llvmpipe, softpipe
// or swrast: a desktop without a GPU, or Xvfb). Drawing into a GL render target there costs
// several threads a frame; the software canvas with only its changed rectangles uploaded costs
// a fraction of that. HALVANE_SOFTWARE_CANVAS=1 or 0 decides instead.
bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
    // An empty value counts as not set; any other text than "0" means yes.
    if (const char* env = std::getenv("HALVANE_SOFTWARE_CANVAS"); env && *env)
        return std::string_view(env) != "0";
    SDL_RendererInfo info;
    // A prefix test, so SDL's "opengl" and "opengles2" drivers both go on to the check below,
    // while other drivers and SDL's own software renderer answer no.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) ||
        std::string_view(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Asked for through SDL, so no GL header or library is needed here. glGetString speaks for the
    // context current on this thread, so the renderer must have been made before.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name)
        return false;
    std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (text.find(software) != std::string_view::npos)
            return true;
    }
    return false;
}

// Local time down to the second, without folder or extension. Two pictures within one second get
// the same name; SaveScreenshot tells them apart.
std::string ScreenshotName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "halvane-%Y%m%d-%H%M%S", &local);
    return name;
}

// The usable area of each display, without taskbars and docks, in shared desktop coordinates,
// where a screen left of the main one has a negative x. A display that gives no bounds is left
// out. SDL video must be running.
std::vector<DisplayArea> Displays() {
    std::vector<DisplayArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0)
            displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

// Empty when no file is set or nothing could be loaded from it. If the place is off every screen,
// only the position is replaced; the size and the maximised state are kept.
std::optional<WindowPlacement> KeptPlacement(const FrontEndOptions& options) {
    if (options.windowPlacementFile.empty())
        return std::nullopt;
    auto kept = WindowPlacement::Load(options.windowPlacementFile);
    if (kept && !kept->FitsOn(Displays())) {
        Log("the window's kept place is off every screen now; opening it centred");
        kept->x = SDL_WINDOWPOS_CENTERED;
        kept->y = SDL_WINDOWPOS_CENTERED;
    }
    return kept;
}

} // namespace

// Every failure returns early and leaves the later members unset. CreateSdlFrontEnd then finds
// ok() false and drops the object, so the destructor has to cope with each half-built state.
SdlFrontEnd::SdlFrontEnd(World& world, const FrontEndOptions& options)
    : FrontEnd(world), settings(options), stats(FrameStatsSeconds(options)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        LogWarning(std::string("the window cannot open: SDL video did not start (") + SDL_GetError() +
                   "); is a display available? Use the headless front end otherwise");
        return;
    }
    ownsVideo = true;
    // A negative option leaves the value in Time as it is; 0 is a real setting and is passed on.
    if (options.targetFrameRate >= 0)
        Time::SetTargetFrameRate(options.targetFrameRate);
    if (options.vSyncCount >= 0)
        Time::SetVSyncCount(options.vSyncCount);

    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int w = options.windowWidth > 0 ? options.windowWidth : 540;
    int h = options.windowHeight > 0 ? options.windowHeight : 960;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    // A kept placement overrides the size from the options. It is also copied into `placement` at
    // once, because NotePlacement does not read the size of a maximised or full-screen window, and
    // the size to come back to would be lost.
    if (auto kept = KeptPlacement(options)) {
        placement = *kept;
        placementKnown = true;
        x = kept->x;
        y = kept->y;
        w = kept->width;
        h = kept->height;
        if (kept->maximized && !options.fullScreen)
            flags |= SDL_WINDOW_MAXIMIZED;
    }
    window.reset(SDL_CreateWindow(options.title.c_str(), x, y, w, h, flags));
    if (!window) {
        LogWarning(std::string("the window could not be made: ") + SDL_GetError());
        return;
    }
    // Notes where the window really opened, so that there is a placement to save even if it is
    // never moved.
    NotePlacement();
    // With a touch screen the cursor is left to PollInput, which follows the application's wish.
    if (!options.touchScreen)
        SDL_ShowCursor(SDL_ENABLE);
    SDL_SetWindowMinimumSize(window.get(), 135, 240);
    // The canvas is drawn at full size and scaled down into the window; smooth scaling keeps
    // text readable in a small window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The scale hint is read when a texture is created, so it must be set before the canvas
    // texture is made. Target textures are asked for because the canvas is normally drawn into
    // one.
    sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!sdl) {
        Log(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!sdl) {
        LogWarning(std::string("no renderer for the window: ") + SDL_GetError());
        return;
    }
    // If the software canvas cannot be set up, it is dropped again and the canvas is drawn through
    // GL after all.
    if (RasterisesOnTheCpu(sdl.get())) {
        softwareCanvas = std::make_unique<SoftwareCanvas>();
        if (!softwareCanvas->ok())
            softwareCanvas.reset();
    }
    // The texture's access follows the way it is filled: streaming for rectangles uploaded from
    // memory, target for drawing by the renderer.
    canvasTexture.reset(
        SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_ARGB8888,
                          softwareCanvas ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
                          CANVAS_WIDTH, CANVAS_HEIGHT));
    if (!canvasTexture) {
        LogWarning(std::string("the canvas texture could not be made: ") + SDL_GetError());
        return;
    }
    if (softwareCanvas)
        Log("the window's GL draws on the CPU: the canvas is drawn in software and its changes uploaded");
    else
        canvasRenderer = std::make_unique<Renderer>(sdl.get(), canvasTexture.get());
    // Lets SDL send the SDL_TEXTINPUT events that PollInput passes on as typed text.
    SDL_StartTextInput();
    ApplyPacing();
}

SdlFrontEnd::~SdlFrontEnd() {
    KeepPlacement();
    // Textures belong to the SDL renderer, the renderer to the window.
    canvasRenderer.reset();
    // Resetting an empty handle does nothing, so this order also works after a constructor that
    // stopped early.
    softwareCanvas.reset();
    canvasTexture.reset();
    sdl.reset();
    window.reset();
    // SDL counts how often each subsystem was started, so this gives back only this object's own
    // start and other users keep theirs.
    if (ownsVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last one out also lets SDL close what it opened beside the subsystems (its D-Bus link).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

Vec2 SdlFrontEnd::ToCanvas(int windowX, int windowY) const {
    // Mouse positions are in window points; the letterbox is in output pixels (they differ on
    // high-density displays).
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    SDL_GetRendererOutputSize(sdl.get(), &ow, &oh);
    // With a window 540 points wide and an output of 1080 pixels, sx is 2 and a click at x 100
    // becomes 200 before the letterbox is taken into account.
    float sx = ww > 0 ? float(ow) / ww : 1, sy = wh > 0 ? float(oh) / wh : 1;
    return box.WindowToCanvas(windowX * sx, windowY * sy);
}

// Passes named keys to Input, several SDL codes sometimes meaning one key (Escape and Android's
// back button, both Enter keys). Codes outside the table are ignored here; letters arrive as text
// input. F11 and F12 are reported to Input as well as acted on below.
void SdlFrontEnd::HandleKey(int sdlKey) {
    static constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Return},  {SDLK_KP_ENTER, Key::Return},
        {SDLK_TAB, Key::Tab},       {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},        {SDLK_F11, Key::F11},
        {SDLK_F12, Key::F12}};
    for (const auto& [sdlCode, key] : KEYS) {
        if (sdlCode == sdlKey)
            Input::KeyPressed(key);
    }
    if (sdlKey == SDLK_F11) {
        // Toggles full screen by the window's present state rather than a flag of its own, so it
        // stays right if the state was changed elsewhere.
        bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (sdlKey == SDLK_F12) {
        SaveScreenshot();
    }
}

// Begins the frame: the work measured from here ends in Present, so the two are called in turn,
// with update and drawing between them.
void SdlFrontEnd::PollInput() {
    if (!ok())
        return;
    stats.BeginWork();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl.get(), &ow, &oh);
    // Fitted before the events are read, because ToCanvas uses it for every pointer position. A
    // resize found in the loop below takes effect at the next call.
    box = Letterbox::Fit(ow, oh);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                Input::PointerPressed(ToCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                Input::PointerReleased(ToCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::PointerMoved(ToCanvas(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            // With "natural" scrolling SDL reports the wheel the other way round; the sign undoes
            // that, so Input gets one direction on all systems.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Wheel({float(e.wheel.x) * flip, float(e.wheel.y) * flip});
            break;
        }
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped, or holding F11 would flip full screen back and
            // forth and F12 would save a row of pictures. Backspace is let through so that holding
            // it goes on deleting.
            if (!e.key.repeat || e.key.keysym.sym == SDLK_BACKSPACE)
                HandleKey(e.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            Input::TextTyped(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            // After these events the window may have lost its picture even though the canvas did
            // not change. Present would otherwise skip a still software canvas.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                windowNeedsPicture = true;
            if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                e.window.event == SDL_WINDOWEVENT_MAXIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                NotePlacement();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            windowNeedsPicture = true;
            // The canvas texture lost its pixels: the next frame draws all of it, not just
            // what changed.
            renderer()->Invalidate();
            break;
        default:
            break;
        }
    }
    // Calls SDL only when the wish has changed, not on every frame.
    if (settings.touchScreen && Application::cursorVisible() != cursorShown) {
        cursorShown = Application::cursorVisible();
        SDL_ShowCursor(cursorShown ? SDL_ENABLE : SDL_DISABLE);
    }
}

// Remembers the normal window's place and size. In full screen nothing is noted. For a window of
// 540 x 960 that is then maximised, the size stays 540 x 960 and only the maximised flag changes,
// so a later start can restore both.
void SdlFrontEnd::NotePlacement() {
    if (!window)
        return;
    const Uint32 flags = SDL_GetWindowFlags(window.get());
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 || (flags & SDL_WINDOW_FULLSCREEN) != 0)
        return;
    const bool maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    // A maximised window's size is the screen's; the size to come back to is the one before.
    if (!maximized) {
        SDL_GetWindowPosition(window.get(), &placement.x, &placement.y);
        SDL_GetWindowSize(window.get(), &placement.width, &placement.height);
    }
    placement.maximized = maximized;
    placementKnown = true;
}

// Without a known placement nothing is written, so an existing file is not overwritten with
// defaults.
void SdlFrontEnd::KeepPlacement() const {
    if (placementKnown && !settings.windowPlacementFile.empty())
        placement.Save(settings.windowPlacementFile);
}

// Brings the renderer in line with Time's v-sync count, which may change while running. SDL is
// only told on or off; counts above 1 are paced in Present.
void SdlFrontEnd::ApplyPacing() {
    int vsync = Time::vSyncCount();
    if (vsync != appliedVSync) {
        if (SDL_RenderSetVSync(sdl.get(), vsync > 0 ? 1 : 0) != 0)
            Log(std::string("v-sync cannot be changed here: ") + SDL_GetError());
        // Stored even after a failure, so the message appears once for each change of the setting
        // and not every frame.
        appliedVSync = vsync;
    }
}

// Ends the frame: uploads what changed, shows the canvas in its letterbox, closes the measured
// work and then waits for the next frame's turn.
void SdlFrontEnd::Present() {
    if (!ok())
        return;
    bool changed = true;
    if (softwareCanvas) {
        // Only what the canvas drew again since the last upload travels to the texture.
        const SDL_Surface* pixels = softwareCanvas->surface();
        const std::vector<SDL_Rect> damage = softwareCanvas->renderer2D()->TakeDamage();
        for (const SDL_Rect& r : damage) {
            // Address of the rectangle's first pixel at 4 bytes each: with a pitch of 4000, x 10
            // and y 2 lie at 2 * 4000 + 40 = 8040. The full pitch is handed on so that SDL steps
            // by whole surface rows.
            const auto* first =
                static_cast<const std::uint8_t*>(pixels->pixels) + r.y * pixels->pitch + r.x * 4;
            SDL_UpdateTexture(canvasTexture.get(), &r, first, pixels->pitch);
        }
        // A still screen is not scaled and shown again: where the GL runs on the CPU that copy
        // alone costs several milliseconds of every frame on other threads.
        changed = !damage.empty() || windowNeedsPicture || !(box == presentedBox);
    }
    if (changed) {
        // Drawing the canvas may have left its texture as the target and a clip set; both are
        // undone so that the copy reaches the whole window. Clearing to black gives the bars
        // beside the canvas.
        SDL_SetRenderTarget(sdl.get(), nullptr);
        SDL_RenderSetClipRect(sdl.get(), nullptr);
        SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, 255);
        SDL_RenderClear(sdl.get());
        SDL_Rect dst{box.x, box.y, box.width, box.height};
        SDL_RenderCopy(sdl.get(), canvasTexture.get(), nullptr, &dst);
        SDL_RenderPresent(sdl.get());
        presentedBox = box;
        windowNeedsPicture = false;
        ++presented;
    }
    // Taken before the pacer's wait, so that sleeping does not count as work. Time blocked in
    // SDL_RenderPresent does count towards the wall time.
    if (std::string line = stats.EndWork(); !line.empty())
        Log(line);
    ApplyPacing();
    // Without v-sync the pacer holds the target rate. For a count above 1 it waits out the skipped
    // refreshes: at 60 Hz and a count of 2 it aims for 60 / 2 = 30 frames per second.
    int vsync = Time::vSyncCount();
    if (vsync == 0)
        pacer.Wait(Time::targetFrameRate());
    else if (vsync > 1)
        pacer.Wait(RefreshRate(window.get()) / vsync);
}

// Answers the path of the saved picture, or an empty string when saving failed. With no folder
// set, the current directory is used.
std::string SdlFrontEnd::SaveScreenshot() {
    std::filesystem::path folder = settings.screenshotFolder.empty()
                                       ? std::filesystem::current_path()
                                       : std::filesystem::path(settings.screenshotFolder);
    std::error_code ec;
    // An error here is not reported by itself; if the folder is unusable, Screenshot fails and the
    // answer is empty.
    std::filesystem::create_directories(folder, ec);
    std::string base = (folder / ScreenshotName()).string();
    std::string path = base + ".png";
    // Avoids overwriting: a second picture in the same second gets "-2", the next "-3". If the
    // check itself fails, exists answers false and the loop ends.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = base + "-" + std::to_string(n) + ".png";
    return Screenshot(path) ? path : std::string();
}

// Answers null when the window could not be set up, so the caller can choose another front end;
// the reason has been logged by then.
std::unique_ptr<FrontEnd> CreateSdlFrontEnd(World& world, const FrontEndOptions& options) {
    auto frontEnd = std::make_unique<SdlFrontEnd>(world, options);
    if (!frontEnd->ok())
        return nullptr;
    return frontEnd;
}

} // namespace engine
