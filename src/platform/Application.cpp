/*
 * Runs the program's message loop and keeps the forms, focus, mouse state, timers and the composed
 * screen it works on. HandleMessage does one step: a deferred call first, then an input event,
 * then a due timer, and with none of these it shows a frame and sleeps. Handlers run through
 * RunHandler, which counts nesting and asks for a frame, and through Guard, which turns exceptions
 * into messages. RunModal runs the same step in a nested loop, so state may change under any
 * handler that opens a dialog. Forms, controls and timers are held by plain pointers, and
 * Unregister, ControlGone and UnregisterTimer must be called before the objects go. Compose
 * compares records of what the controls look like with those of the last frame and redraws only
 * the difference.
 */
#include "platform/Application.h"

#include <algorithm>
#include <iostream>
#include <unordered_map>

#include "platform/Clock.h"
#include "platform/Damage.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Form.h"
#include "platform/Headless.h"
#include "platform/Screen.h"
#include "platform/SdlBackend.h"
#include "platform/Timer.h"

namespace platform {

namespace {
// Counted from hoverSince_, which changes when the pointer enters another control or a button goes
// down, not on movement within one control.
constexpr std::uint32_t kHintDelayMs = 500;

bool Contains(const std::vector<Form*>& v, const Form* f) {
    return std::find(v.begin(), v.end(), f) != v.end();
}

// Counts one handler level for as long as it lives, also when the handler throws.
class DepthScope {
  public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

  private:
    // A reference to the caller's counter, which must outlive the scope.
    int& depth_;
};
}  // namespace

Application& Application::Instance() {
    static Application app;
    return app;
}

Application::Application()
    : backend_(std::make_unique<HeadlessBackend>()), screen_(Screen::Width, Screen::Height, clBlack) {}

// The owned forms go first: their controls and timers still report to the lists below.
Application::~Application() {
    owned_.clear();
}

// The previous backend is destroyed here, so a reference returned by an earlier call ends with it;
// Reset calls this too when running headless.
HeadlessBackend& Application::UseHeadless() {
    backend_ = std::make_unique<HeadlessBackend>();
    composed_ = false;
    frameWanted_ = true;
    presentedOnce_ = false;
    return static_cast<HeadlessBackend&>(*backend_);
}

// When no window can be made, the present backend stays in use and `error` comes from
// MakeSdlBackend.
bool Application::UseSdl(const std::string& title, std::string& error) {
    auto b = detail::MakeSdlBackend(title, error);
    if (!b) return false;
    backend_ = std::move(b);
    composed_ = false;  // a new window has seen nothing yet
    frameWanted_ = true;
    presentedOnce_ = false;
    return true;
}

HeadlessBackend& Application::Headless() {
    // The cast below is unchecked, so the kind of backend must be tested first.
    if (!backend_->Headless()) throw PlatformError("the application runs with a window, not headless");
    return static_cast<HeadlessBackend&>(*backend_);
}

// Takes ownership. The first form adopted becomes the main form, and it is that already when its
// OnCreate runs. An exception in OnCreate is reported by Guard and the form stays adopted.
void Application::Adopt(std::unique_ptr<Form> form) {
    Form* f = form.get();
    owned_.push_back(std::move(form));
    if (!mainForm_) mainForm_ = f;
    if (f->OnCreate) Guard(f->OnCreate);
}

// forms_ runs from the rearmost form to the front one, so a new form starts behind all others
// until it is shown.
void Application::Register(Form* f) {
    forms_.insert(forms_.begin(), f);
}

// Clears the references to `f` kept here and in the forms it owns; those forms live on without an
// owner.
void Application::Unregister(Form* f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    if (active_ == f) active_ = nullptr;
    if (mainForm_ == f) mainForm_ = nullptr;
    for (Form* g : forms_)
        if (g->owner_ == f) g->owner_ = nullptr;
}

void Application::ControlGone(Control* c) {
    // Another control may be made where this one was: what it painted is forgotten, and composed again.
    if (std::any_of(painted_.begin(), painted_.end(), [c](const Painted& p) { return p.Who == c; }))
        composed_ = false;
    // Dispatch relies on this: after running a handler it compares pressed_ with the control, and
    // a control destroyed by that handler no longer matches.
    if (capture_ == c) capture_ = nullptr;
    if (hover_ == c) hover_ = nullptr;
    if (pressed_ == c) pressed_ = nullptr;
    for (Form* f : forms_)
        if (f->ActiveControl == c) f->ActiveControl = nullptr;
}

void Application::RegisterTimer(Timer* t) {
    timers_.push_back(t);
}
void Application::UnregisterTimer(Timer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

void Application::BringFormToFront(Form* f) {
    if (!Contains(forms_, f)) return;
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    forms_.push_back(f);
}

// Not silent, so OnActivate runs unless the form was active already. The pointer may now lie over
// a new control without having moved, so the hover is worked out again.
void Application::FormShown(Form* f) {
    BringFormToFront(f);
    Activate(f, false);
    HoverUnderPointer();
}

// Searches from the front backwards. `except` leaves out the form that is about to lose the focus.
Form* Application::TopmostUsable(Form* except) {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* g = *it;
        if (g != except && g->Visible && g->Enabled && g->modalDisabled == 0) return g;
    }
    return nullptr;
}

void Application::FormHidden(Form* f) {
    if (capture_ && capture_->GetForm() == f) capture_ = nullptr;
    if (hover_ && hover_->GetForm() == f) hover_ = nullptr;
    HoverUnderPointer();
    if (active_ != f) return;
    // Cleared before the next form is activated, so Activate finds no old form and the hidden one
    // gets no OnDeactivate.
    active_ = nullptr;
    if (f->modal_) return;  // the modal loop gives the focus back
    Form* next = TopmostUsable(f);
    Activate(next, f->IsDialog() && f->Owner() == next);
}

// Activation as the game expects it: a form's activation event runs when it is shown and when
// the focus comes back to it from another of the program's forms, but not when a message box or
// dialog that the form itself opened closes (`silently`).
void Application::Activate(Form* f, bool silently) {
    if (!f || f == active_) return;
    Form* old = active_;
    active_ = f;
    BringFormToFront(f);
    // active_ is already the new form here. The OnDeactivate handler may itself activate another
    // form, so the next line checks that `f` is still the active one before its OnActivate runs.
    if (old && old->OnDeactivate) Guard(old->OnDeactivate);
    if (!silently && f->OnActivate && active_ == f) Guard(f->OnActivate);
}

// Shows `f` and handles messages until it has a result, is hidden or the program ends. The other
// visible forms are disabled by a count, not a flag, so dialogs can nest: with A open, dialog B
// raises A to 1, and dialog C raises A to 2 and B to 1; closing C leaves A at 1 and B at 0, so
// only B is usable again.
int Application::RunModal(Form* f) {
    Form* previous = active_;
    std::vector<Form*> disabled;
    for (Form* g : forms_)
        if (g != f && g->Visible) {
            ++g->modalDisabled;
            disabled.push_back(g);
        }
    auto enableAgain = [&] {
        // A form may have been destroyed while the dialog was open, so its pointer is looked up
        // before use; Reset may have set the count to zero already.
        for (Form* g : disabled)
            if (Contains(forms_, g) && g->modalDisabled > 0) --g->modalDisabled;
    };
    // Set before Show, so that FormHidden leaves the choice of the next active form to the end of
    // this function.
    f->modal_ = true;
    f->ModalResult = mrNone;
    try {
        f->Show();
        while (true) {
            if (terminated_) break;
            if (!f->Visible) {
                // A form hidden without a result counts as cancelled.
                if (f->ModalResult == mrNone) f->ModalResult = mrCancel;
                break;
            }
            if (f->ModalResult != mrNone) {
                bool canClose = true;
                // Both handlers can refuse. If canClose becomes false or the action becomes None,
                // the result goes back to mrNone and the dialog stays open; otherwise the same
                // result would ask again on the next round.
                if (f->OnCloseQuery) Guard([&] { f->OnCloseQuery(canClose); });
                CloseAction action = CloseAction::Hide;
                if (canClose && f->OnClose) Guard([&] { f->OnClose(action); });
                if (canClose && action != CloseAction::None) break;
                f->ModalResult = mrNone;
            }
            HandleMessage(true);
        }
    } catch (...) {
        // Guard lets HeadlessStall through, so it arrives here. The other forms must be usable
        // again and `f` no longer modal before it travels on.
        enableAgain();
        f->modal_ = false;
        f->Visible = false;
        if (active_ == f) active_ = nullptr;
        throw;
    }
    int result = f->ModalResult;
    // Enabled before the next form is chosen, since both the check on `previous` and TopmostUsable
    // pass over forms with a count above zero.
    enableAgain();
    // Noted before Hide, because FormHidden clears active_ for the form that held it.
    bool wasActive = active_ == f;
    f->Hide();
    f->modal_ = false;
    // If another form took the focus while the dialog was open, it keeps it. Otherwise the focus
    // goes to the form active before, or to the front usable one if that form is gone, hidden or
    // still disabled.
    if (wasActive || !active_) {
        Form* next = previous && previous != f && Contains(forms_, previous) && previous->Visible &&
                             previous->modalDisabled == 0
                         ? previous
                         : TopmostUsable(f);
        Activate(next, f->IsDialog() && f->Owner() == next);
    }
    return result;
}

// Keeps an exception in one handler from ending the message loop. HeadlessStall is caught ahead of
// the general cases and passed on, since it has to end the whole run and not become a message box.
void Application::Guard(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const HeadlessStall&) {
        throw;
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("unknown error");
    }
}

void Application::ShowException(const std::string& text) {
    if (OnException) {
        OnException(text);
        return;
    }
    // The message box runs a handler loop of its own, so errors raised while it is open go to
    // stderr instead of opening box upon box.
    if (showingException_) {
        std::cerr << "error: " << text << "\n";
        return;
    }
    showingException_ = true;
    try {
        MessageBox(text, "Error", MessageButtons::Ok, MessageIcon::Error);
    } catch (...) {
        showingException_ = false;
        throw;
    }
    showingException_ = false;
}

// Disabled forms are found too, so a form behind a disabled one gets no clicks through it.
Form* Application::FormAt(int x, int y) {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->Visible && Bounds((*it)->Left, (*it)->Top, (*it)->Width, (*it)->Height).Contains(x, y))
            return *it;
    return nullptr;
}

Control* Application::ControlAt(int x, int y) {
    Form* f = FormAt(x, y);
    if (!f || !f->Enabled || f->modalDisabled != 0) return nullptr;
    Point o = f->ClientOrigin();
    Control* c = f->ControlAt(x - o.X, y - o.Y);
    // A disabled control passes the mouse to its nearest enabled parent.
    while (c && !c->EffectivelyEnabled())
        c = c->Parent();
    return c;
}

// For changes under a pointer that did not move, such as a form shown or hidden. While a button
// holds the capture, the hover stays with the captured control.
void Application::HoverUnderPointer() {
    if (capture_) return;
    Control* t = ControlAt(pointer_.X, pointer_.Y);
    if (t == hover_) return;
    hover_ = t;
    hoverSince_ = NowMs();
    if (backend_) backend_->SetCursor(t ? t->Cursor : Cursor::Default);
}

// Hands one event to the form or control it is meant for. Handlers may close forms, destroy
// controls or run a nested loop, so state is read again after them. Most kinds of input reset
// idleRounds_, the count NoteIdle keeps; MouseMove and KeyUp leave it as it is.
void Application::Dispatch(Event& e) {
    std::uint32_t now = NowMs();
    auto usable = [](Form* f) { return f && f->Enabled && f->modalDisabled == 0; };
    auto controlAt = [&](int x, int y) { return ControlAt(x, y); };
    switch (e.Kind) {
        case EventKind::Call:
            idleRounds_ = 0;
            if (e.Call) Guard(e.Call);
            break;
        case EventKind::Quit: {
            idleRounds_ = 0;
            // The screen in front may answer the close button as it answers its own way out.
            for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
                Form* f = *it;
                if (!f->Visible || !f->OnWindowClose) continue;
                // Copied, because the handler may destroy the form or replace its OnWindowClose
                // while it runs.
                std::function<void()> handler = f->OnWindowClose;
                Guard(handler);
                // Only the frontmost visible form with such a handler answers; the main form is
                // then not closed from here.
                return;
            }
            if (mainForm_)
                Guard([&] { mainForm_->Close(); });
            else
                Terminate();
            break;
        }
        case EventKind::MouseMove: {
            pointer_ = {e.X, e.Y};
            // While a button is held, moves go to the control that was pressed even outside its
            // bounds, so the coordinates it gets can be negative or larger than its size.
            Control* t = capture_ ? capture_ : controlAt(e.X, e.Y);
            if (t != hover_) {
                hover_ = t;
                hoverSince_ = now;
                backend_->SetCursor(t ? t->Cursor : Cursor::Default);
            }
            if (t) {
                Point p = t->ScreenToClient({e.X, e.Y});
                Guard([&] { t->MouseMove(e.Shift, p.X, p.Y); });
            }
            break;
        }
        case EventKind::MouseWheel: {
            idleRounds_ = 0;
            // The list under the pointer scrolls, or the nearest control around it that scrolls.
            for (Control* c = controlAt(pointer_.X, pointer_.Y); c; c = c->Parent()) {
                bool scrolled = false;
                Guard([&] { scrolled = c->MouseWheel(e.Wheel); });
                if (scrolled) break;
            }
            break;
        }
        case EventKind::MouseDown: {
            idleRounds_ = 0;
            pointer_ = {e.X, e.Y};
            Form* f = FormAt(e.X, e.Y);
            if (!usable(f)) break;
            if (f != active_) Activate(f, false);
            // Looked up after Activate, whose handlers may have shown, hidden or disabled controls
            // at this spot.
            Control* t = controlAt(e.X, e.Y);
            if (!t) break;
            if (t->CanFocus() && t->GetForm()) t->GetForm()->SetFocus(t);
            capture_ = t;
            // Only the left button can lead to Click; another button clears a press still waiting
            // for its release.
            pressed_ = e.Button == MouseButton::Left ? t : nullptr;
            buttonsDown_ = true;
            hoverSince_ = now;
            // The button flags name just the button of this event, whichever others are held.
            ShiftState s = e.Shift;
            s.Left = e.Button == MouseButton::Left;
            s.Right = e.Button == MouseButton::Right;
            s.Middle = e.Button == MouseButton::Middle;
            Point p = t->ScreenToClient({e.X, e.Y});
            Guard([&] { t->MouseDown(e.Button, s, p.X, p.Y); });
            if (e.Shift.Double && e.Button == MouseButton::Left && pressed_ == t) {
                pressed_ = nullptr;  // a double click is no second click
                Guard([&] { t->DblClick(); });
            }
            break;
        }
        case EventKind::MouseUp: {
            idleRounds_ = 0;
            pointer_ = {e.X, e.Y};
            buttonsDown_ = false;
            Control* t = capture_ ? capture_ : controlAt(e.X, e.Y);
            // Let go before the handlers run: a dialog opened by MouseUp or Click would otherwise
            // have its mouse events sent to this control.
            capture_ = nullptr;
            if (!t) break;
            Point p = t->ScreenToClient({e.X, e.Y});
            Guard([&] { t->MouseUp(e.Button, e.Shift, p.X, p.Y); });
            // A click needs press and release on the same control, still shown and enabled after
            // MouseUp, with the pointer inside it: on a control 80 wide, a release at x 85 gives
            // MouseUp but no Click.
            if (e.Button == MouseButton::Left && pressed_ == t) {
                pressed_ = nullptr;
                if (t->Showing() && t->EffectivelyEnabled() &&
                    Rect{0, 0, t->Width, t->Height}.Contains(p.X, p.Y))
                    Guard([&] { t->Click(); });
            }
            break;
        }
        case EventKind::KeyDown: {
            idleRounds_ = 0;
            keysDown_.insert(e.KeyCode);
            Form* f = active_;
            if (!f) break;
            Key k = e.KeyCode;
            Guard([&] { f->KeyDown(k, e.Shift); });
            break;
        }
        case EventKind::KeyUp: {
            keysDown_.erase(e.KeyCode);
            Form* f = active_;
            if (!f) break;
            Key k = e.KeyCode;
            Guard([&] { f->KeyUp(k, e.Shift); });
            break;
        }
        case EventKind::KeyPress: {
            idleRounds_ = 0;
            Form* f = active_;
            if (!f) break;
            char ch = e.Char;
            Guard([&] { f->KeyPress(ch); });
            break;
        }
    }
}

// Fires at most one timer, the one longest overdue. The signed difference keeps the order right
// when the 32-bit clock wraps: 0xFFFFFFF0 less 0x10 is -32, so the first is the earlier although
// its number is larger.
bool Application::FireDueTimer() {
    std::uint32_t now = NowMs();
    Timer* next = nullptr;
    for (Timer* t : timers_) {
        t->Sync(now);
        if (t->Due(now) && (!next || std::int32_t(t->DueAt() - next->DueAt()) < 0)) next = t;
    }
    if (!next) return false;
    next->Fired(now);
    next->running = true;
    // Copied, because the handler may destroy the timer or change its OnTimer.
    std::function<void()> handler = next->OnTimer;
    RunHandler([&] { Guard(handler); });
    // The timer may be gone by now, so its address is looked up in the list before it is written
    // to.
    if (std::find(timers_.begin(), timers_.end(), next) != timers_.end()) next->running = false;
    return true;
}

// An overdue timer gives 0 and no running timer gives kWaitForever. With the clock at 1470, a
// timer due at 1500 gives 30.
std::uint32_t Application::MsToNextTimer() {
    std::uint32_t now = NowMs();
    std::uint32_t best = Backend::kWaitForever;
    for (Timer* t : timers_) {
        t->Sync(now);
        if (!t->Enabled || !t->OnTimer || t->Interval == 0) continue;
        std::int32_t d = std::int32_t(t->DueAt() - now);
        best = std::min<std::uint32_t>(best, std::uint32_t(std::max(0, d)));
    }
    return best;
}

std::uint32_t Application::MsToHint() {
    // The same conditions as HintNow's, but for the time.
    if (hintShown_.Shown || !hover_ || buttonsDown_ || !hover_->Showing()) return Backend::kWaitForever;
    // One control in the chain of parents with ShowHint set is enough.
    bool show = false;
    for (const Control* c = hover_; c; c = c->Parent())
        show |= c->ShowHint;
    // HintNow shows only the part before `|`, so a hint that starts with the bar has nothing to
    // show and must not wake the loop.
    if (!show || hover_->Hint.empty() || hover_->Hint.front() == '|') return Backend::kWaitForever;
    // Unsigned subtraction stays right across a wrap of the clock. After 120 ms of hovering, 380
    // are left.
    std::uint32_t waited = NowMs() - hoverSince_;
    return waited >= kHintDelayMs ? 0 : kHintDelayMs - waited;
}

// Time until the display can take another frame, 0 meaning now. With an interval of 16 ms and the
// last frame 5 ms ago it is 11; the first frame, or a backend with interval 0, never waits.
std::uint32_t Application::MsToFrameSlot() {
    std::uint32_t interval = backend_->FrameIntervalMs();
    if (!presentedOnce_ || interval == 0) return 0;
    std::uint32_t since = NowMs() - lastPresent_;
    return since >= interval ? 0 : interval - since;
}

// Ends a headless run that waits for input in vain. Rounds that only fire timers count as idle
// too, so a repeating timer cannot keep such a run going for ever.
void Application::NoteIdle() {
    if (!backend_->Headless()) return;
    if (++idleRounds_ > StallLimit) {
        idleRounds_ = 0;
        throw HeadlessStall("the program waited for input that the test never queued");
    }
}

void Application::RunHandler(const std::function<void()>& handler) {
    // Wanted before as well as after: a loop nested inside the handler shows what it drew so far.
    frameWanted_ = true;
    {
        DepthScope depth(handlerDepth_);
        handler();
    }
    frameWanted_ = true;
}

// Runs the first call whose turn has come, one per round. A call queued at depth 2 is passed over
// while handlerDepth_ is 2 or more, also by loops nested in that handler, and runs once the depth
// is back at 1. A call queued outside any handler has depth 0 and can run at once.
bool Application::RunDeferred() {
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        if (deferred_[i].depth != 0 && deferred_[i].depth <= handlerDepth_) continue;
        // Taken out of the list before it runs, since it may queue further calls or start a loop
        // that comes back here.
        std::function<void()> call = std::move(deferred_[i].call);
        deferred_.erase(deferred_.begin() + static_cast<std::ptrdiff_t>(i));
        idleRounds_ = 0;
        RunHandler([&] { Guard(call); });
        return true;
    }
    return false;
}

void Application::RunAfterHandler(std::function<void()> call) {
    deferred_.push_back({handlerDepth_, std::move(call)});
}

// One round for loops kept by the caller; false tells them to stop because the program is ending.
bool Application::WaitAndDispatch() {
    if (terminated_) return false;
    HandleMessage(true);
    return !terminated_;
}

// Returns true after a deferred call, an event or a timer, without sleeping, so that all waiting
// work is done before a frame is composed. False means nothing was waiting, and with `wait` set it
// has slept by then.
bool Application::HandleMessage(bool wait) {
    if (RunDeferred()) return true;
    Event e;
    if (backend_->Poll(e)) {
        RunHandler([&] { Dispatch(e); });
        return true;
    }
    if (FireDueTimer()) {
        NoteIdle();
        return true;
    }
    // Nothing waits: the frame that shows what the handlers did goes out now, before the loop sleeps
    // until the next input, the next timer or the end of the display's refresh period.
    std::uint32_t timeout = Backend::kWaitForever;
    if (!backend_->ShowsFrames()) {
        for (Form* f : std::vector<Form*>(forms_))
            if (f->Visible && Contains(forms_, f)) f->PaintPending();
    } else {
        std::uint32_t toHint = MsToHint();
        // A tooltip falls due by time alone, with no handler to ask for the frame that shows it.
        if (toHint == 0) frameWanted_ = true;
        timeout = toHint;
        if (frameWanted_) {
            std::uint32_t toSlot = MsToFrameSlot();
            if (toSlot == 0)
                ShowFrame();
            else
                timeout = std::min(timeout, toSlot);
        }
    }
    NoteIdle();
    // The shortest wait wins: with a frame slot in 11 ms, a timer in 30 and a tooltip in 380, the
    // sleep is at most 11.
    if (wait) backend_->Wait(std::min(timeout, MsToNextTimer()));
    return false;
}

void Application::Run() {
    if (!mainForm_) return;
    if (ShowMainForm && !mainForm_->Visible) mainForm_->Show();
    while (!terminated_)
        HandleMessage(true);
    PresentNow();
}

// Handles what is waiting and returns without sleeping, for handlers that work for long. A frame
// is shown only if its slot is free; otherwise frameWanted_ stays set for a later round.
void Application::ProcessMessages() {
    std::size_t timersFired = 0;
    while (!terminated_) {
        if (RunDeferred()) continue;
        Event e;
        if (backend_->Poll(e)) {
            RunHandler([&] { Dispatch(e); });
            continue;
        }
        // Each timer at most once, so a fast timer cannot keep this call from returning.
        if (timersFired < timers_.size() && FireDueTimer()) {
            ++timersFired;
            continue;
        }
        break;
    }
    if (!backend_->ShowsFrames()) {
        for (Form* f : std::vector<Form*>(forms_))
            if (f->Visible && Contains(forms_, f)) f->PaintPending();
    } else if ((frameWanted_ || MsToHint() == 0) && MsToFrameSlot() == 0) {
        ShowFrame();
    }
    // Counted as idle, so a headless program that calls this in a loop waiting for input is
    // stopped as well.
    NoteIdle();
}

// Writes one record for each painted control into `out`, in painting order, and one common record
// of the visible forms into `forms`. Two gatherings can then be compared to find what changed.
void Application::GatherLooks(std::vector<Painted>& out, LookRecord& forms) {
    // The records of the last gathering are written over, so that their buffers are used again.
    std::size_t n = 0;
    forms.Clear();
    for (Form* f : forms_) {
        if (!f->Visible) continue;
        // The address goes in with each form, so showing, hiding or reordering forms alters the
        // bytes and makes Compose draw the whole screen.
        forms << reinterpret_cast<std::uintptr_t>(f);
        f->Look(forms);
        int order = 0;
        f->ForEachPainted({0, 0, Screen::Width, Screen::Height},
                          [&out, &n, &order](Control& c, const Rect& r, const Rect& cl) {
                              if (n == out.size()) out.emplace_back();
                              Painted& p = out[n++];
                              p.Who = &c;
                              p.Area = cl;
                              p.Look.Clear();
                              p.Look.SetOrigin({r.Left, r.Top});
                              // These values are common to all controls; the control's own Look
                              // adds the rest. `order` makes a change of painting order visible
                              // even if nothing else differs.
                              p.Look << r << cl << order++ << c.EffectiveColor() << c.EffectiveFont()
                                     << c.EffectivelyEnabled() << c.Focused();
                              c.Look(p.Look);
                          });
    }
    out.resize(n);
}

namespace {

// Leaves out the surfaces' generations: a surface drawn on since is handled by AddSurfaceChanges,
// which composes only the part written and not the whole control.
bool SameRecords(const Application::Painted& a, const Application::Painted& b) {
    return a.Who == b.Who && a.Area == b.Area && a.Look.Bytes() == b.Look.Bytes();
}

// Two records alike byte for byte name the same surfaces: where one was drawn on since, the part written,
// within `area` of the screen.
void AddSurfaceChanges(const LookRecord& before, const LookRecord& now, const Rect& area, Damage& damage) {
    const auto& was = before.Surfaces();
    const auto& is = now.Surfaces();
    // Written() is in the surface's own coordinates and At moves it to the screen: a part from 10
    // to 20 on a surface at 300 damages 310 to 320, cut to the control's visible area.
    for (std::size_t i = 0; i < is.size() && i < was.size(); ++i)
        if (is[i].Generation != was[i].Generation)
            damage.Add(is[i].Surface->Written().Offset(is[i].At.X, is[i].At.Y).Intersect(area));
}

// Compares generations alone, so it says something only about records whose bytes are already
// known to be equal.
bool SameSurfaces(const LookRecord& a, const LookRecord& b) {
    if (a.Surfaces().size() != b.Surfaces().size()) return false;
    for (std::size_t i = 0; i < a.Surfaces().size(); ++i)
        if (a.Surfaces()[i].Generation != b.Surfaces()[i].Generation) return false;
    return true;
}

void SurfacesComposed(const LookRecord& record) {
    for (const LookRecord::SurfaceMark& s : record.Surfaces())
        s.Surface->Composed();
}

// Adds to the damage where the controls painted now differ from those painted before.
void AddChanges(const std::vector<Application::Painted>& before, const std::vector<Application::Painted>& now,
                Damage& damage) {
    // Mostly the same controls are painted in the same order, and compared side by side.
    if (before.size() == now.size()) {
        bool sameOrder = true;
        for (std::size_t i = 0; i < now.size() && sameOrder; ++i)
            sameOrder = before[i].Who == now[i].Who;
        if (sameOrder) {
            for (std::size_t i = 0; i < now.size(); ++i)
                if (now[i].Look.Changes() || !SameRecords(before[i], now[i])) {
                    // Both places are needed: the old one to uncover what lay beneath, the new one
                    // to draw the control.
                    damage.Add(before[i].Area);
                    damage.Add(now[i].Area);
                } else {
                    AddSurfaceChanges(before[i].Look, now[i].Look, now[i].Area, damage);
                }
            return;
        }
    }
    // Reached when a control came, went or changed its turn, so records are matched by control.
    // Since the painting order is part of the record, hiding the first of three controls moves the
    // others from 1 and 2 to 0 and 1, and they count as changed too.
    std::unordered_map<const Control*, const Application::Painted*> was, is;
    for (const auto& p : before)
        was[p.Who] = &p;
    for (const auto& p : now) {
        is[p.Who] = &p;
        auto it = was.find(p.Who);
        if (it == was.end()) {
            damage.Add(p.Area);
        } else if (p.Look.Changes() || !SameRecords(*it->second, p)) {
            damage.Add(it->second->Area);
            damage.Add(p.Area);
        } else {
            AddSurfaceChanges(it->second->Look, p.Look, p.Area, damage);
        }
    }
    for (const auto& p : before)
        if (!is.count(p.Who)) damage.Add(p.Area);
}

bool SameRecords(const std::vector<Application::Painted>& a, const std::vector<Application::Painted>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameRecords(a[i], b[i]) || !SameSurfaces(a[i].Look, b[i].Look)) return false;
    return true;
}

}  // namespace

// A frame composes again only where something changed since the last one: where a control's record
// differs (its text, colour, place, state, or the pictures it shows), where a control came or went, and
// where the tooltip is. A change of the forms themselves (shown, hidden, moved, drawn on) composes all.
void Application::Compose() {
    // Pending painting comes before the gathering, so that what it draws is already in the records
    // compared below.
    for (Form* f : std::vector<Form*>(forms_))
        if (f->Visible && Contains(forms_, f)) f->PaintPending();
    const Rect all{0, 0, Screen::Width, Screen::Height};
    GatherLooks(gathered_, gatheredForms_);
    const HintBox hint = HintNow();
    Damage damage(all);
    bool whole = !composed_ || gatheredForms_.Bytes() != formsLook_.Bytes();
    if (!whole) {
        AddSurfaceChanges(formsLook_, gatheredForms_, all, damage);
        AddChanges(painted_, gathered_, damage);
        // A tooltip that moved, changed or vanished leaves its old box to be drawn over.
        if (hintShown_.Shown && !(hint == hintShown_)) damage.Add(hintShown_.Box);
        if (hint.Shown) damage.Add(hint.Box);
        // From nine tenths of the screen on, one whole pass replaces the separate ones: on 640 by
        // 480, which is 307200 pixels, from 276480 damaged.
        whole = damage.Area() * 10 >= std::int64_t(all.Width()) * all.Height() * 9;
    }
    if (whole) {
        ComposeArea(all, hint);
    } else {
        for (const Rect& r : damage.Rects())
            ComposeArea(r, hint);
    }
    // Painting may move or change controls (a label that takes the size of its caption, a page control
    // that shows its active page): a frame drawn from records that no longer hold is drawn again whole.
    // What is kept for the next frame is what the controls look like after painting.
    GatherLooks(painted_, formsLook_);
    // Drawn again at most once, and not if the frame was whole already, so a control that changes
    // on every painting cannot hold the loop here.
    if (!whole && (formsLook_.Bytes() != gatheredForms_.Bytes() ||
                   !SameSurfaces(formsLook_, gatheredForms_) || !SameRecords(painted_, gathered_))) {
        whole = true;
        ComposeArea(all, hint);
        GatherLooks(painted_, formsLook_);
    }
    // What is drawn on a surface from now on is what the next frame composes again.
    SurfacesComposed(formsLook_);
    for (const Painted& p : painted_)
        SurfacesComposed(p.Look);
    hintShown_ = hint;
    composed_ = true;
    // changed_ tells the backend which parts to show. It may come out empty, and ShowFrame then
    // presents nothing.
    if (whole)
        changed_.assign(1, all);
    else
        damage.ForPresent(changed_);
}

void Application::ComposeArea(const Rect& area, const HintBox& hint) {
    Canvas& c = screen_.GetCanvas();
    c.SetClipRect(area);
    // Black shows only where no form lies; a form covering the screen makes the fill needless.
    bool covered = std::any_of(forms_.begin(), forms_.end(), [](Form* f) {
        return f->Visible && f->Left <= 0 && f->Top <= 0 && f->Left + f->Width >= Screen::Width &&
               f->Top + f->Height >= Screen::Height;
    });
    if (!covered) {
        c.Brush.Color = clBlack;
        c.FillRect(area);
    }
    // A grid's drawing event may show or hide forms: walk a copy of the list.
    for (Form* f : std::vector<Form*>(forms_))
        if (Contains(forms_, f) && f->Visible) f->Compose(c, area);
    // Set again, as the forms draw with the same canvas and may have changed the clipping; the
    // tooltip must stay within `area` too.
    c.SetClipRect(area);
    DrawHint(hint);
    c.ResetClipRect();
}

Application::HintBox Application::HintNow() const {
    HintBox hint;
    if (!hover_ || buttonsDown_ || !hover_->Showing()) return hint;
    if (NowMs() - hoverSince_ < kHintDelayMs) return hint;
    bool show = false;
    for (const Control* c = hover_; c; c = c->Parent())
        show |= c->ShowHint;
    // The part before the bar is the tooltip: "Save|Writes the game" gives "Save". Without a bar,
    // find gives npos and substr takes the whole hint.
    std::string text = hover_->Hint.substr(0, hover_->Hint.find('|'));
    if (!show || text.empty()) return hint;
    const Font font;  // Arial, 8 points
    // The extra 8 and 4 are the margins DrawHint leaves, 4 at each side and 2 above and below.
    int w = MeasureTextWidth(font, text) + 8, h = MeasureTextHeight(font) + 4;
    // Pushed left so that it ends at the screen's edge: 68 wide on a screen of 640, with the
    // pointer at 630, it starts at 572. If there is no room below the pointer, it goes above.
    int x = std::min(pointer_.X, Screen::Width - w), y = pointer_.Y + 20;
    if (y + h > Screen::Height) y = pointer_.Y - h - 2;
    hint.Shown = true;
    hint.Box = {x, y, x + w, y + h};
    hint.Text = std::move(text);
    return hint;
}

void Application::DrawHint(const HintBox& hint) {
    if (!hint.Shown) return;
    Canvas& c = screen_.GetCanvas();
    c.Restore({});
    c.Font.Name = "Arial";
    c.Font.Size = 8;
    c.Brush.Color = 0xE1FFFF;
    c.Pen.Color = clBlack;
    c.Rectangle(hint.Box);
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(hint.Box.Left + 4, hint.Box.Top + 2, hint.Text);
}

// Composes without presenting. The bitmap returned is the application's own and changes with the
// next composition.
const Bitmap& Application::ComposeNow() {
    Compose();
    return screen_;
}

// Presents even if nothing changed, unlike ShowFrame, but still keeps to the display's rate:
// before the next slot it only leaves frameWanted_ set.
void Application::PresentNow() {
    backend_->Pump();
    if (MsToFrameSlot() > 0) {
        frameWanted_ = true;
        return;
    }
    Compose();
    frameWanted_ = false;
    backend_->Present(screen_, changed_);
    lastPresent_ = NowMs();
    presentedOnce_ = true;
}

void Application::ShowFrame() {
    Compose();
    frameWanted_ = false;
    // No present, so lastPresent_ stays too and the next real change need not wait for a slot.
    if (changed_.empty()) return;
    backend_->Present(screen_, changed_);
    lastPresent_ = NowMs();
    presentedOnce_ = true;
}

bool Application::QuitPending() {
    return backend_ && backend_->QuitPending();
}

// Shows a wanted frame from within long work without dispatching events. It returns at once while
// no frame is wanted or its slot has not come, so it can be called often.
void Application::PresentIfDue() {
    if (!backend_->ShowsFrames() || !frameWanted_ || MsToFrameSlot() > 0) return;
    backend_->Pump();
    ShowFrame();
}

// Puts the application back to its starting state, so that another run can follow in the same
// process. Forms it does not own stay registered, hidden and enabled as far as modal dialogs go.
void Application::Reset() {
    terminated_ = false;
    active_ = nullptr;
    capture_ = hover_ = pressed_ = nullptr;
    buttonsDown_ = false;
    keysDown_.clear();
    for (Form* f : forms_) {
        f->Visible = false;
        f->modal_ = false;
        f->modalDisabled = 0;
        f->ModalResult = mrNone;
    }
    // The forms are destroyed only after focus, capture and modal state are cleared, while the
    // lists they report to still exist.
    owned_.clear();
    mainForm_ = nullptr;
    idleRounds_ = 0;
    deferred_.clear();
    DialogLog.clear();
    OnException = nullptr;
    showingException_ = false;
    ShowMainForm = true;
    StallLimit = DefaultStallLimit;
    composed_ = false;
    painted_.clear();
    gathered_.clear();
    frameWanted_ = true;
    presentedOnce_ = false;
    // A headless run goes on with a new backend; a windowed one keeps its window.
    if (backend_->Headless()) UseHeadless();
}

}  // namespace platform
