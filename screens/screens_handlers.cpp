// screens_handlers.cpp: the screens' handlers by the names the window description gives them.
#include "screens/screens_window.h"

#include <string>

#include "screens/windows_1252.h"

namespace frost {

HandlerTable ScreensWindow::Handlers() {
  HandlerTable t = GameWindow::Handlers();
  for (const auto& [name, member] : {
           std::pair{"ImageStartClick", &ScreensWindow::ImageStartClick},
           std::pair{"ImageHighClick", &ScreensWindow::ImageHighClick},
           std::pair{"ImageQuitClick", &ScreensWindow::ImageQuitClick},
           std::pair{"ImagemusicClick", &ScreensWindow::ImagemusicClick},
           std::pair{"LabelonoffClick", &ScreensWindow::LabelonoffClick},
           std::pair{"ButtonokClick", &ScreensWindow::ButtonokClick},
           std::pair{"TimerScoreTimer", &ScreensWindow::TimerScoreTimer},
           std::pair{"TimerHighTimer", &ScreensWindow::TimerHighTimer},
           std::pair{"TimerCoolTimer", &ScreensWindow::TimerCoolTimer},
           std::pair{"TimerStartMusicTimer", &ScreensWindow::TimerStartMusicTimer},
       })
    t.notify[name] = notify_handler(this, member);
  t.key["HightextKeyDown"] = key_handler(this, &ScreensWindow::HightextKeyDown);
  t.mouse_move["PanelIntroMouseMove"] = mouse_move_handler(this, &ScreensWindow::PanelIntroMouseMove);
  // The ten thumbnails share one handler of each kind, told apart by their number.
  for (int n = 1; n <= 10; ++n) {
    const std::string img = "Img" + std::to_string(n);
    t.notify[img + "Click"] = [this, n](TObject* s) { ImgClick(n, s); };
    t.mouse_move[img + "MouseMove"] = [this, n](TObject* s, TShiftState sh, int x, int y) {
      ImgMouseMove(n, s, sh, x, y);
    };
  }
  return t;
}

void ScreensWindow::BindComponents() {
  GameWindow::BindComponents();
  // The name goes into the table file one Windows-1252 byte a character: the box takes only
  // what the file can keep, however the name is typed.
  Hightext->TextFilter = windows_1252_characters;
}

}  // namespace frost
