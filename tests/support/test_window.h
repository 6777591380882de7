// test_window.h: the window of the rules' floors for their tests, built from its description
// by the same construction as the program's window, with nothing of app/ and no SDL: stand-in
// pictures, thirteen sounds made in memory, and the start-up steps of the floors it has.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "assets/window_definition.h"
#include "game/game_window.h"
#include "game/window_services.h"
#include "platform/widgets/bitmap_reader.h"
#include "tests/support/library_bytes.h"
#include "tests/support/window_harness.h"

namespace frost::testing {

// The game's floor alone has nobody to take a finished game: it counts them.
class GameFloorWindow : public GameWindow {
 public:
  using GameWindow::GameWindow;
  void GameOver() override { ++game_overs; }
  int game_overs = 0;
};

// The stored picture of `name` stood in for by one of its control's size, one colour per name
// (so that two pictures compare equal only when they are the same picture), white at the
// bottom-left as every tile is.
inline TBitmap stand_in_picture(std::string_view name) {
  TColor colour = 0x102030;
  for (const ControlDefinition& d : main_form_definition().controls) {
    colour += 0x010203;
    if (d.picture && d.picture == name) {
      TBitmap picture(d.width, d.height, colour);
      picture.SetPixel(0, d.height - 1, clWhite);
      return picture;
    }
  }
  throw std::logic_error("the window description has no picture " + std::string(name));
}

// Picture files the test has put in place, found by their full path, so that a test that
// leaves the folder no longer finds them; there is no decoding of stored bytes to do.
class StandInPictureFiles final : public BitmapReader {
 public:
  void put(const std::string& path, const TBitmap& picture) { files_[std::filesystem::absolute(path)] = picture; }
  TBitmap decode(std::span<const unsigned char>) const override {
    throw BitmapError("a test window's pictures are not decoded");
  }
  TBitmap load_file(const std::string& path) const override {
    const auto it = files_.find(std::filesystem::absolute(path));
    if (it == files_.end()) throw BitmapError("cannot open " + path);
    return it->second;
  }

 private:
  std::map<std::filesystem::path, TBitmap> files_;
};

// The window of `Floor` (GameFloorWindow, ScreensWindow or ControlWindow) built from its
// description with that floor's handlers; the events of the floors above stay unbound. It is
// created as the program creates its own (the table from the working folder, the seed, the
// playfield), and activates and resizes with the steps of the floors it has.
template <class Floor>
class TestWindow final : public Floor {
 public:
  TestWindow(TApplication& app, WindowServices services) : Floor(app, services.random) {
    HandlerTable handlers = Floor::Handlers();
    handlers.floors_above_absent = true;
    this->BuildFromDescription(handlers, stand_in_picture);
    // The description's three stored sounds would leave slots 3 and above without a sound.
    sound_library_.LoadFromBytes(write_sound_library(counting_sounds(13)));
    this->DGCSoundLib1 = &sound_library_;
    audio_ = std::make_unique<TDGCAudio>(services.open_audio);
    this->DGCAudio1 = audio_.get();
    this->DGCAudio1->SetSoundLibrary(this->DGCSoundLib1);

    if constexpr (kHasScreens) this->LoadHighScores();
    this->random().Seed(services.clock_seed());
    this->LayOutPlayfield();
    this->OnActivate = [this](TObject*) { this->ShowFirstBoard(); };
    if constexpr (kHasScreens)
      this->OnResize = [this](TObject*) { this->CentrePanels(); };
  }

 private:
  static constexpr bool kHasScreens = requires(Floor& window) { window.CentrePanels(); };

  TDGCSoundLib sound_library_;
  std::unique_ptr<TDGCAudio> audio_;
};

// The picture files of a harness, made before the window that may read them.
struct PictureFilesHolder {
  StandInPictureFiles pictures;
};

// A harness around the window of `Floor`; `pictures` holds the picture files it may load.
template <class Floor>
class FloorHarness : private PictureFilesHolder, public WindowHarness<TestWindow<Floor>> {
 public:
  explicit FloorHarness(int display_width = 1024, int display_height = 768)
      : WindowHarness<TestWindow<Floor>>(display_width, display_height, PictureFilesHolder::pictures) {}

  using PictureFilesHolder::pictures;
};

}  // namespace frost::testing
