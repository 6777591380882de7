// form.h: TForm, the window: its controls, keyboard focus, pending repaint and message boxes.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/widgets/control.h"
#include "platform/widgets/modal_box.h"

namespace frost {

class TApplication;
class TTimer;

enum class TWindowState : std::uint8_t { wsNormal, wsMaximized };

class TForm : public TControl {
 public:
  TForm(std::string name, TApplication& app);
  ~TForm() override;

  TApplication& Application() const { return app_; }

  // Components the form owns; they live as long as the form.
  template <class T, class... Args>
  T* Own(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    by_name_[raw->Name()] = raw;
    owned_.push_back(std::move(c));
    return raw;
  }
  TComponent* FindComponent(const std::string& name) const;
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return owned_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }
  TWindowState WindowState() const { return window_state_; }
  void SetWindowState(TWindowState s);

  TNotifyEvent OnCreate;
  TNotifyEvent OnActivate;
  // The window lost the keyboard focus to another window.
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnResize;
  TKeyEvent OnKeyDown;

  // The control holding the keyboard focus, or null while the window itself holds it.
  TControl* ActiveControl() const { return active_control_; }
  // Throws when the control cannot take the focus (hidden, disabled or not focusable).
  void FocusControl(TControl* control);
  // Called by controls that become hidden or disabled: the window takes the focus back.
  void ControlLostAbility(TControl* control);

  // Takes the window off the screen: it is neither resized nor maximised any more, and the
  // loop ends once control is back in it.
  void Close();
  bool Closed() const { return closed_; }

  // The topmost showing, enabled control at a point of the client area (the form itself
  // where no control lies).
  TControl* ControlAt(TPoint p);

  // Repaint bookkeeping: areas of the client area that must be drawn again.
  void AddDirty(const TRect& r);
  void InvalidateAll() { AddDirty({0, 0, Width(), Height()}); }
  std::vector<TRect> TakeDirty();
  bool HasDirty() const { return !dirty_.empty(); }

  std::vector<ModalBox*>& ModalBoxes() { return modal_boxes_; }

  // Backend and loop entry points.
  void SetHost(class WindowHost* host) { host_ = host; }
  WindowHost* Host() const { return host_; }
  void HandleResize(int width, int height);
  void HandleActivate();
  void HandleFocusLost();
  void HandleKeyDown(TKey key, TShiftState shift);
  void HandleTextInput(const std::string& text);
  void HandleMouseMove(TPoint p, TShiftState shift);
  void HandleMouseButton(TPoint p, bool down, TShiftState shift);
  bool Activated() const { return activated_; }
  // True once the form has been laid out for its size (its first OnResize has run). A form
  // that activates but is not laid out yet, or never will be (closed while activating), has
  // nothing to show behind a box its activation opens.
  bool LaidOut() const { return resized_once_; }

  bool Opaque() const override { return true; }

 protected:
  void ParentResized() override {}

 private:
  void RunResize();

 private:
  TApplication& app_;
  std::vector<std::unique_ptr<TComponent>> owned_;
  std::unordered_map<std::string, TComponent*> by_name_;
  std::string caption_;
  TColor color_ = clBtnFace;
  TWindowState window_state_ = TWindowState::wsNormal;
  TControl* active_control_ = nullptr;
  TControl* mouse_down_control_ = nullptr;
  bool closed_ = false;
  bool activated_ = false;
  bool resize_pending_ = false;
  bool resized_once_ = false;
  std::vector<TRect> dirty_;
  std::vector<ModalBox*> modal_boxes_;
  WindowHost* host_ = nullptr;
};

}  // namespace frost
