// The real window: one SDL window showing the 1024 x 768 logical screen scaled to fit without
// distortion, keyboard and mouse input, and sound through SDL2_mixer on one channel.
#include "platform/SdlBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Screen.h"
#include "platform/SdlBackendX11.h"

namespace platform::detail {

namespace {

// Turns an SDL key code into the platform's key. Letter codes are the lowercase characters and
// become capitals: SDLK_c gives 'A' + 2, which is 'C'. Left and right modifiers fall together.
// Keypad digits have codes of their own and end as keys::None, but their characters still arrive
// as text input.
Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Key('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return Key('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return Key(keys::F1 + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE:
            return keys::Back;
        case SDLK_TAB:
            return keys::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return keys::Return;
        case SDLK_ESCAPE:
            return keys::Escape;
        case SDLK_SPACE:
            return keys::Space;
        case SDLK_PAGEUP:
            return keys::Prior;
        case SDLK_PAGEDOWN:
            return keys::Next;
        case SDLK_END:
            return keys::End;
        case SDLK_HOME:
            return keys::Home;
        case SDLK_LEFT:
            return keys::Left;
        case SDLK_UP:
            return keys::Up;
        case SDLK_RIGHT:
            return keys::Right;
        case SDLK_DOWN:
            return keys::Down;
        case SDLK_INSERT:
            return keys::Insert;
        case SDLK_DELETE:
            return keys::Delete;
        case SDLK_PAUSE:
            return keys::Pause;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return keys::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return keys::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return keys::Menu;
        default:
            return keys::None;
    }
}

// The keys and buttons held as an event left them. SDL's own state (SDL_GetModState, SDL_GetMouseState)
// is the one after every event it has read so far: a quick Alt+F4 read in one go, or one that waited in
// the queue through a pause that pumped the events, would show F4 with Alt already released.
ShiftState Mods(SDL_Keymod m, Uint32 buttons) {
    ShiftState s;
    s.Shift = m & KMOD_SHIFT;
    s.Ctrl = m & KMOD_CTRL;
    s.Alt = m & KMOD_ALT;
    s.Left = buttons & SDL_BUTTON_LMASK;
    s.Right = buttons & SDL_BUTTON_RMASK;
    s.Middle = buttons & SDL_BUTTON_MMASK;
    return s;
}

// Left is the fallback for every button number other than right and middle.
MouseButton MapButton(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

// Which drawing the window uses. NAVALWAR_RENDERER=software or =accelerated chooses; otherwise the
// accelerated renderer where a graphics device is, SDL's software drawing where the only OpenGL would be
// a software rasteriser.
enum class RendererKind { Chosen, Software, Accelerated };

RendererKind RendererFromEnvironment() {
    const char* v = std::getenv("NAVALWAR_RENDERER");
    if (!v || !*v) return RendererKind::Chosen;
    if (std::strcmp(v, "software") == 0) return RendererKind::Software;
    if (std::strcmp(v, "accelerated") == 0) return RendererKind::Accelerated;
    std::fprintf(stderr, "NAVALWAR_RENDERER=%s is neither software nor accelerated: ignored\n", v);
    return RendererKind::Chosen;
}

// Without a device under /dev/dri, Mesa's OpenGL is its software rasteriser: its library and threads cost
// more memory than the whole game, and it presents slower than SDL's own software drawing.
bool HasGraphicsDevice() {
    if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::strcmp(v, "0") != 0)
        return false;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
}

// Whether an OpenGL renderer turned out to run on the processor (a device that Mesa cannot drive, a
// display server without direct rendering).
bool RunsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return false;
    std::string lower(reinterpret_cast<const char*>(name));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(soft) != std::string::npos) return true;
    return false;
}

// Where the logical screen lies in a window of w x h: scaled to fit without distortion, centred.
SDL_Rect Letterbox(int w, int h) {
    const float scale = std::min(float(w) / float(Screen::Width), float(h) / float(Screen::Height));
    SDL_Rect r;
    r.w = std::max(1, int(float(Screen::Width) * scale));
    r.h = std::max(1, int(float(Screen::Height) * scale));
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

// Without a display SDL falls back on its offscreen or dummy driver, which shows nothing: a game
// nobody can see would run on unnoticed. Only asked for by name (SDL_VIDEODRIVER, as a test does) is
// such a driver taken.
bool ShowsOnScreen(std::string& error) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && SDL_strcasecmp(asked, name.c_str()) == 0) return true;
    error = "no display: only SDL's " + name + " video driver, which shows nothing, could start";
    return false;
}

class SdlBackend : public Backend {
  public:
    bool Open(const std::string& title, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("no display: ") + SDL_GetError();
            return false;
        }
        if (!ShowsOnScreen(error)) return false;
        if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0)
            EndWhenTheX11DisplayGoes(title.c_str());
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        const RendererKind kind = RendererFromEnvironment();
        bool software =
            kind == RendererKind::Software || (kind == RendererKind::Chosen && !HasGraphicsDevice());
        if (!software) {
            if (!OpenWindow(title, error)) return false;
            if (OpenAccelerated(error)) {
                if (kind == RendererKind::Chosen && RunsOnTheProcessor(renderer_)) {
                    CloseWindow();
                    software = true;
                }
            } else if (kind == RendererKind::Accelerated) {
                return false;
            } else {
                CloseWindow();
                software = true;
            }
        }
        if (software) {
            if (!OpenWindow(title, error)) return false;
            if (!OpenSoftware(error)) return false;
        }
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            refreshHz_ = mode.refresh_rate;
        SDL_StartTextInput();
        // Sound is optional: without a device the game stays silent. The game's sounds are all 16-bit
        // mono at 22050 Hz: mixed in their own format, a sound is ready as soon as its file is read, where
        // at 44.1 kHz stereo its first play would wait for it to be converted (9 ms for the longest). 512
        // samples keep the delay of a sound to 23 ms.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) == 0) {
            Mix_AllocateChannels(1);
            audio_ = true;
        }
        return true;
    }

    ~SdlBackend() override {
        if (audio_) {
            Mix_HaltChannel(-1);
            for (auto& [path, chunk] : sounds_)
                Mix_FreeChunk(chunk);
            Mix_CloseAudio();
        }
        for (auto& [kind, c] : cursors_)
            SDL_FreeCursor(c);
        CloseWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO);
    }

    // Gives out one event a call, and false once nothing is left. Waiting characters go first, so
    // the KeyPress of a key follows its KeyDown before any later SDL event is read.
    bool Poll(Event& e) override {
        if (!pendingChars_.empty()) {
            e = Event{};
            e.Kind = EventKind::KeyPress;
            e.Char = pendingChars_.front();
            pendingChars_.erase(pendingChars_.begin());
            return true;
        }
        SDL_Event s;
        // Events that Translate has no use for are passed over here, so false means the queue is
        // empty and not that one event was ignored.
        while (SDL_PollEvent(&s)) {
            if (Translate(s, e)) return true;
        }
        return false;
    }

    void Wait(std::uint32_t timeoutMs) override {
        if (!pendingChars_.empty()) return;
        // Without an event to fill, SDL waits and leaves the queue in its order; it sleeps on the
        // display's connection, so a wait without a timer costs nothing.
        SDL_WaitEventTimeout(
            nullptr, timeoutMs == kWaitForever ? -1 : int(std::min<std::uint32_t>(timeoutMs, 1u << 30)));
    }

    void Present(const Bitmap& screen, const std::vector<Rect>& changed) override {
        shown_ = &screen;
        areas_.clear();
        const Rect all{0, 0, screen.Width(), screen.Height()};
        for (const Rect& c : changed)
            if (const Rect r = c.Intersect(all); !r.Empty())
                areas_.push_back({r.Left, r.Top, r.Width(), r.Height()});
        if (areas_.empty()) return;
        if (renderer_)
            PresentAccelerated(screen);
        else
            PresentSoftware(screen, false);
    }

    std::uint32_t FrameIntervalMs() const override {
        return std::uint32_t((1000 + refreshHz_ - 1) / refreshHz_);
    }

    void Pump() override { SDL_PumpEvents(); }
    bool QuitPending() override {
        SDL_PumpEvents();
        // Peeking without a buffer only counts the quit events and leaves them in the queue, so
        // Poll still delivers the quit later.
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
    }

    // Loads a file on its first use and keeps the chunk under its path, so later plays read
    // nothing from disk. A failed load is not kept and is tried again next time.
    bool PlaySound(const std::string& path) override {
        if (!audio_) return false;
        Mix_Chunk* chunk = nullptr;
        if (auto it = sounds_.find(path); it != sounds_.end()) {
            chunk = it->second;
        } else {
            chunk = Mix_LoadWAV(path.c_str());
            if (!chunk) return false;
            sounds_[path] = chunk;
        }
        // The channel is stopped first so that the new sound replaces the one playing.
        Mix_HaltChannel(0);
        return Mix_PlayChannel(0, chunk, 0) >= 0;
    }

    void StopSound() override {
        if (audio_) Mix_HaltChannel(0);
    }

    // Shapes without a case of their own get the arrow.
    void SetCursor(Cursor c) override {
        SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
        switch (c) {
            case Cursor::Cross:
                id = SDL_SYSTEM_CURSOR_CROSSHAIR;
                break;
            case Cursor::SizeWE:
                id = SDL_SYSTEM_CURSOR_SIZEWE;
                break;
            case Cursor::SizeNS:
                id = SDL_SYSTEM_CURSOR_SIZENS;
                break;
            case Cursor::HandPoint:
                id = SDL_SYSTEM_CURSOR_HAND;
                break;
            case Cursor::HourGlass:
                id = SDL_SYSTEM_CURSOR_WAIT;
                break;
            case Cursor::IBeam:
                id = SDL_SYSTEM_CURSOR_IBEAM;
                break;
            default:
                break;
        }
        // Cursors are made once for each system shape and kept. A null from SDL is kept too: that
        // shape is not tried again, and the cursor on show stays.
        auto it = cursors_.find(int(id));
        if (it == cursors_.end()) it = cursors_.emplace(int(id), SDL_CreateSystemCursor(id)).first;
        if (it->second) SDL_SetCursor(it->second);
    }

    bool Headless() const override { return false; }

  private:
    bool OpenWindow(const std::string& title, std::string& error) {
        int w = Screen::Width, h = Screen::Height;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < w || usable.h < h)) {
            // Shrink the window to the display, keeping the logical screen's shape.
            double s = std::min(double(usable.w) / w, double(usable.h) / h);
            w = int(w * s);
            h = int(h * s);
        }
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE);
        if (!window_) {
            error = std::string("cannot open the window: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    void CloseWindow() {
        if (frame_) SDL_FreeSurface(frame_);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        frame_ = nullptr;
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        surface_ = nullptr;
    }

    bool OpenAccelerated(std::string& error) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        // The logical size makes SDL scale without distortion and report the mouse in logical pixels.
        SDL_RenderSetLogicalSize(renderer_, Screen::Width, Screen::Height);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING,
                                     Screen::Width, Screen::Height);
        if (!texture_) {
            error = std::string("cannot make the screen texture: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    // SDL's software drawing straight into the window's own pixels, which SDL hands to the display
    // server in the rectangles that changed. Without the hint SDL would make that surface through an
    // OpenGL renderer of its own.
    bool OpenSoftware(std::string& error) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        surface_ = SDL_GetWindowSurface(window_);
        if (!surface_) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        return true;
    }

    void PresentAccelerated(const Bitmap& screen) {
        // The texture keeps what it was given: only what changed goes to it. The window is drawn whole
        // from it: after a present, what the window's back buffer holds is undefined.
        for (const SDL_Rect& a : areas_)
            SDL_UpdateTexture(texture_, &a, screen.ScanLine(a.y) + a.x, screen.Width() * 4);
        RenderTexture();
    }

    void RenderTexture() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // Shows the screen's areas_ in the window (all of it when `whole`).
    void PresentSoftware(const Bitmap& screen, bool whole) {
        SDL_Surface* window = SDL_GetWindowSurface(window_);  // made anew after a resize
        if (!window) return;
        if (window != surface_) {
            surface_ = window;
            whole = true;
        }
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(screen.Data()), screen.Width(), screen.Height(), 32,
            screen.Width() * 4, SDL_PIXELFORMAT_XBGR8888);
        if (!source) return;
        if (whole) areas_.assign(1, SDL_Rect{0, 0, screen.Width(), screen.Height()});
        if (window->w == screen.Width() && window->h == screen.Height()) {
            // The usual case: one pixel of the window for one of the screen, only the changed parts copied
            // and handed to the display server.
            for (const SDL_Rect& a : areas_) {
                SDL_Rect to = a;
                SDL_BlitSurface(source, &a, window, &to);
            }
            SDL_UpdateWindowSurfaceRects(window_, areas_.data(), int(areas_.size()));
        } else {
            // A scaled window: the screen is kept in the window's format and stretched whole, smoothed as
            // the accelerated renderer smooths it.
            if (frame_ && frame_->format->format != window->format->format) {
                SDL_FreeSurface(frame_);
                frame_ = nullptr;
            }
            if (!frame_) {
                frame_ = SDL_CreateRGBSurfaceWithFormat(0, screen.Width(), screen.Height(), 32,
                                                        window->format->format);
                areas_.assign(1, SDL_Rect{0, 0, screen.Width(), screen.Height()});
                whole = true;
            }
            if (frame_) {
                for (const SDL_Rect& a : areas_) {
                    SDL_Rect to = a;
                    SDL_BlitSurface(source, &a, frame_, &to);
                }
                SDL_Rect box = Letterbox(window->w, window->h);
                if (whole) SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
                if (SDL_SoftStretchLinear(frame_, nullptr, window, &box) != 0)
                    SDL_BlitScaled(frame_, nullptr, window, &box);
                if (whole)
                    SDL_UpdateWindowSurface(window_);
                else
                    SDL_UpdateWindowSurfaceRects(window_, &box, 1);
            }
        }
        SDL_FreeSurface(source);
    }

    // The window uncovered or resized: shown again from what it was last given.
    void Refresh() {
        if (renderer_) {
            RenderTexture();
        } else if (shown_) {
            PresentSoftware(*shown_, true);
        }
    }

    // SDL reports the mouse in window pixels when it does not scale the picture itself.
    void ToLogical(int& x, int& y) const {
        if (renderer_ || !surface_) return;
        const SDL_Rect box = Letterbox(surface_->w, surface_->h);
        if (box.w == Screen::Width && box.h == Screen::Height && box.x == 0 && box.y == 0) return;
        x = int(std::floor(float(x - box.x) * float(Screen::Width) / float(box.w)));
        y = int(std::floor(float(y - box.y) * float(Screen::Height) / float(box.h)));
    }

    bool Translate(const SDL_Event& s, Event& e) {
        e = Event{};
        switch (s.type) {
            case SDL_QUIT:
                e.Kind = EventKind::Quit;
                return true;
            case SDL_WINDOWEVENT:
                if (s.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    s.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Refresh();
                return false;
            case SDL_MOUSEMOTION:
                e.Kind = EventKind::MouseMove;
                e.X = s.motion.x;
                e.Y = s.motion.y;
                ToLogical(e.X, e.Y);
                buttons_ = s.motion.state;
                e.Shift = Mods(keyMods_, buttons_);
                return true;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e.Kind = s.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
                e.X = s.button.x;
                e.Y = s.button.y;
                ToLogical(e.X, e.Y);
                e.Button = MapButton(s.button.button);
                if (s.type == SDL_MOUSEBUTTONDOWN)
                    buttons_ |= SDL_BUTTON(s.button.button);
                else
                    buttons_ &= ~Uint32(SDL_BUTTON(s.button.button));
                e.Shift = Mods(keyMods_, buttons_);
                e.Shift.Double = s.type == SDL_MOUSEBUTTONDOWN && s.button.clicks >= 2;
                return true;
            case SDL_MOUSEWHEEL: {
                // The wheel turns the list under the pointer, where the last motion left it.
                int notches = s.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -s.wheel.y : s.wheel.y;
                if (notches == 0) return false;
                e.Kind = EventKind::MouseWheel;
                e.Wheel = notches;
                return true;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                keyMods_ = SDL_Keymod(s.key.keysym.mod);
                Key k = MapKey(s.key.keysym.sym);
                if (!k) return false;
                e.Kind = s.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
                e.KeyCode = k;
                e.Shift = Mods(keyMods_, buttons_);
                // The keys that give a character without text input, as the desktop sends them.
                if (s.type == SDL_KEYDOWN && !e.Shift.Alt && !e.Shift.Ctrl) {
                    if (k == keys::Return) pendingChars_.push_back('\r');
                    if (k == keys::Escape) pendingChars_.push_back(27);
                    if (k == keys::Back) pendingChars_.push_back(8);
                    if (k == keys::Tab) pendingChars_.push_back(9);
                }
                return true;
            }
            case SDL_TEXTINPUT: {
                std::string cp = Utf8ToCp1250(s.text.text);
                if (cp.empty()) return false;
                e.Kind = EventKind::KeyPress;
                e.Char = cp[0];
                for (std::size_t i = 1; i < cp.size(); ++i)
                    pendingChars_.push_back(cp[i]);
                return true;
            }
            default:
                return false;
        }
    }

    SDL_Window* window_ = nullptr;
    // The accelerated renderer and its copy of the screen; both null with the software drawing.
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    // The software drawing: the window's pixels, and for a scaled window the screen in their format.
    SDL_Surface* surface_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    const Bitmap* shown_ = nullptr;  // the screen last presented (the application's, alive as long)
    std::vector<SDL_Rect> areas_;    // the parts of it to show now
    int refreshHz_ = 60;
    bool audio_ = false;
    std::map<std::string, Mix_Chunk*> sounds_;
    std::map<int, SDL_Cursor*> cursors_;
    std::vector<char> pendingChars_;
    // The modifier keys and mouse buttons held, as the events read so far left them.
    SDL_Keymod keyMods_ = KMOD_NONE;
    Uint32 buttons_ = 0;
};

}  // namespace

// When Open fails, b goes out of scope and its destructor releases whatever had been made.
std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, std::string& error) {
    auto b = std::make_unique<SdlBackend>();
    if (!b->Open(title, error)) return nullptr;
    return b;
}

}  // namespace platform::detail
