// video_start_test.cpp: the game never plays on in a window nobody can see.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/sdl_error.h"
#include "platform/sdl/video_start.h"

namespace frost {
namespace {

#ifndef _WIN32  // X11's display variables; Windows always has its desktop

// One variable of the environment set (or unset) for a case, and put back after it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) setenv(name, value, 1); else unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct DisplayCase {
  const char* display;
  const char* driver;  // SDL_VIDEODRIVER
  const char* error;   // part of the reason, or nullptr where the video starts
};

TEST(VideoStart, NeedsADisplayThatAnswersUnlessADriverWithoutOneIsAskedFor) {
  // :9731 names a display no server on this machine runs.
  const DisplayCase cases[] = {
      {nullptr, nullptr, "no display is set"},
      {":9731", nullptr, "the display :9731 does not answer"},
      {":9731", "dummy", nullptr},
      {nullptr, "offscreen", nullptr},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(std::string("DISPLAY=") + (c.display ? c.display : "(unset)") +
                 " SDL_VIDEODRIVER=" + (c.driver ? c.driver : "(unset)"));
    ScopedVariable display("DISPLAY", c.display);
    ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    ScopedVariable driver("SDL_VIDEODRIVER", c.driver);
    if (c.error == nullptr) {
      ASSERT_NO_THROW(start_sdl_video());
      EXPECT_STREQ(SDL_GetCurrentVideoDriver(), c.driver);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      continue;
    }
    try {
      start_sdl_video();
      ADD_FAILURE() << "started on " << SDL_GetCurrentVideoDriver();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    } catch (const SdlError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "a failed start leaves no video behind";
  }
}

#endif

}  // namespace
}  // namespace frost
