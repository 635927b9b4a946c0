// The real window: one SDL window showing the 1024 x 768 logical screen scaled to fit without
// distortion, keyboard and mouse input, and sound through SDL2_mixer on one channel.
#include "platform/SdlBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Screen.h"

namespace platform::detail {

namespace {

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

ShiftState Mods(Uint32 buttons = 0) {
    SDL_Keymod m = SDL_GetModState();
    ShiftState s;
    s.Shift = m & KMOD_SHIFT;
    s.Ctrl = m & KMOD_CTRL;
    s.Alt = m & KMOD_ALT;
    s.Left = buttons & SDL_BUTTON_LMASK;
    s.Right = buttons & SDL_BUTTON_RMASK;
    s.Middle = buttons & SDL_BUTTON_MMASK;
    return s;
}

MouseButton MapButton(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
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
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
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
        SDL_StartTextInput();
        // Sound is optional: without a device the game stays silent.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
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
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO);
    }

    bool Poll(Event& e) override {
        if (!pendingChars_.empty()) {
            e = Event{};
            e.Kind = EventKind::KeyPress;
            e.Char = pendingChars_.front();
            pendingChars_.erase(pendingChars_.begin());
            return true;
        }
        SDL_Event s;
        while (SDL_PollEvent(&s)) {
            if (Translate(s, e)) return true;
        }
        return false;
    }

    void Wait(std::uint32_t timeoutMs) override {
        if (!pendingChars_.empty()) return;
        // Without an event to fill, SDL waits and leaves the queue in its order.
        SDL_WaitEventTimeout(nullptr, int(timeoutMs));
    }

    void Present(const Bitmap& screen, const Rect& changed) override {
        // The texture keeps what it was given: only what changed goes to it. The window is drawn whole
        // from it, as it may have been uncovered or resized since.
        const Rect r = changed.Intersect({0, 0, screen.Width(), screen.Height()});
        if (!r.Empty()) {
            const SDL_Rect area{r.Left, r.Top, r.Width(), r.Height()};
            SDL_UpdateTexture(texture_, &area, screen.ScanLine(r.Top) + r.Left, screen.Width() * 4);
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    void Pump() override { SDL_PumpEvents(); }
    bool QuitPending() override {
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
    }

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
        Mix_HaltChannel(0);
        return Mix_PlayChannel(0, chunk, 0) >= 0;
    }

    void StopSound() override {
        if (audio_) Mix_HaltChannel(0);
    }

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
        auto it = cursors_.find(int(id));
        if (it == cursors_.end()) it = cursors_.emplace(int(id), SDL_CreateSystemCursor(id)).first;
        if (it->second) SDL_SetCursor(it->second);
    }

    bool Headless() const override { return false; }

  private:
    bool Translate(const SDL_Event& s, Event& e) {
        e = Event{};
        switch (s.type) {
            case SDL_QUIT:
                e.Kind = EventKind::Quit;
                return true;
            case SDL_MOUSEMOTION:
                e.Kind = EventKind::MouseMove;
                e.X = s.motion.x;
                e.Y = s.motion.y;
                e.Shift = Mods(s.motion.state);
                return true;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                e.Kind = s.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp;
                e.X = s.button.x;
                e.Y = s.button.y;
                e.Button = MapButton(s.button.button);
                e.Shift = Mods(SDL_GetMouseState(nullptr, nullptr));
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
                Key k = MapKey(s.key.keysym.sym);
                if (!k) return false;
                e.Kind = s.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
                e.KeyCode = k;
                e.Shift = Mods();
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
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool audio_ = false;
    std::map<std::string, Mix_Chunk*> sounds_;
    std::map<int, SDL_Cursor*> cursors_;
    std::vector<char> pendingChars_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(const std::string& title, std::string& error) {
    auto b = std::make_unique<SdlBackend>();
    if (!b->Open(title, error)) return nullptr;
    return b;
}

}  // namespace platform::detail
