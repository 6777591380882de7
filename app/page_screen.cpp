// page_screen.cpp: what the page is told of the live window.
#include "app/page_screen.h"

#include <string>

#include "screens/screen_state.h"

namespace frost {

// Takes a fresh snapshot on each call and changes nothing in the form.
PageScreen page_screen_of(const GameWindow& form) {
  PageScreen screen;
  screen.state = std::string(ScreenStateName(CurrentScreen(form)));
  // Set only while Hightext has the focus; otherwise text keeps its default value.
  if (form.ActiveControl() == form.Hightext) screen.text = form.Hightext->Text();
  // With the intro hidden, one rectangle covers both PanelFakta and PanelSpel.
  screen.focus = form.PanelIntro->Visible() ? form.PanelIntro->ScreenRect()
                                            : form.PanelFakta->ScreenRect().united(form.PanelSpel->ScreenRect());
  screen.form_width = form.Width();
  screen.form_height = form.Height();
  return screen;
}

}  // namespace frost
