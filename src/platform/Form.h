// A form: one screen of the game, with its own persistent drawing surface, its controls, and
// the events of a desktop window. A screen derives from Form, lays out its controls in its
// constructor and connects their events to its handler methods.
#pragma once

#include <functional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Control.h"

namespace platform {

// Results of a modal form and of message boxes.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

enum class BorderStyle { None, Single, Dialog };
enum class WindowState { Normal, Maximized };
enum class FormPosition { Designed, ScreenCenter };
enum class CloseAction { None, Hide, Free };

class Form : public Control {
  public:
    Form();
    ~Form() override;

    std::string Caption;
    platform::BorderStyle BorderStyle = BorderStyle::None;
    platform::WindowState WindowState = WindowState::Normal;
    FormPosition Position = FormPosition::Designed;
    // The form's key events come before those of its focused control.
    bool KeyPreview = false;
    int ModalResult = mrNone;
    Control* ActiveControl = nullptr;

    // Sizes the client area (the drawing surface) to w x h; a bordered form grows around it.
    void SetClientSize(int w, int h);
    int ClientWidth() const;
    int ClientHeight() const;
    Point ClientOrigin() const;

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    std::function<void()> OnPaint;
    std::function<void(CloseAction&)> OnClose;
    std::function<void(bool&)> OnCloseQuery;
    std::function<void(Key&, ShiftState)> OnKeyDown;
    std::function<void(Key&, ShiftState)> OnKeyUp;
    std::function<void(char&)> OnKeyPress;
    // The desktop's close button while this form is the topmost visible one that sets it; without
    // one the main form closes (the program ends).
    std::function<void()> OnWindowClose;

    // Shows the form without waiting; it becomes the active form (activation event).
    void Show();
    // Hides the form (no close events).
    void Hide();
    // Close events, then hides the form; a modal form ends its loop with mrCancel; closing the
    // main form ends the program.
    void Close();
    // Shows the form and runs a message loop until ModalResult is set (or the program ends);
    // returns the result. Raises a PlatformError for a form already visible.
    int ShowModal();
    bool Modal() const { return modal_; }
    // This form is the one that receives keys.
    bool Active() const;
    void SetFocus(Control* c);

    // The drawing surface: what handlers draw here stays until drawn over.
    Canvas& GetCanvas();
    Bitmap& Surface() { return surface_; }
    // The paint event runs before the next frame (the surface is first filled with Color).
    void Invalidate() override;

    // ---- for the platform ----
    bool IsForm() const override { return true; }
    bool IsDialog() const { return dialog_; }
    Form* Owner() const { return owner_; }
    void MarkAsDialog(Form* owner) {
        dialog_ = true;
        owner_ = owner;
    }
    Rect ClientRect() const override { return {0, 0, ClientWidth(), ClientHeight()}; }
    void PaintPending() override;
    // Draws the part of the form (frame, surface, controls) that lies in `area` of the screen.
    void Compose(Canvas& screen, const Rect& area);
    // Every control that a compose of `area` paints, in the order it is painted, with its rectangle on
    // the screen and the part of it that may show.
    void ForEachPainted(const Rect& area,
                        const std::function<void(Control&, const Rect&, const Rect&)>& visit);
    // What the frame and surface of the form are made of (see LookRecord).
    void Look(LookRecord& record) const override;
    void KeyDown(Key& key, ShiftState s) override;
    void KeyPress(char& ch) override;
    void KeyUp(Key& key, ShiftState s);
    int modalDisabled = 0;  // > 0 while a modal form shown after this one runs

  private:
    friend class Application;
    void PrepareToShow();
    void FocusFirst();
    void SyncSurface();

    Bitmap surface_;
    bool paintPending_ = true;
    bool modal_ = false;
    bool dialog_ = false;
    Form* owner_ = nullptr;
};

}  // namespace platform
