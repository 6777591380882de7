// main.cpp: program entry: the application, its one window, and the message loop.
#include <chrono>
#include <cstdio>
#include <exception>

#include "app/main_form.h"
#include "assets/picture_store.h"
#include "platform/audio/mixer/mixer_output.h"
#include "platform/sdl/fatal_error.h"
#include "platform/sdl/sdl_backend.h"

namespace {

std::uint32_t seed_from_clock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace

int main() {
  using namespace frost;
  try {
    SteadyClock clock;
    SdlBackend backend(clock);
    TApplication app(clock, backend, backend);
    app.set_measurer(&backend.measurer());
    app.Title = "Frostvale";
    backend.set_icon(stored_picture("Icon"));
    Random random;
    TMainForm form(app, MainFormServices{random, seed_from_clock, [] { return open_mixer_output(); }});
    app.Run(form);
  } catch (const std::exception& e) {
    // Nothing to run on without a window or a sound device: say why instead of crashing.
    show_fatal_error("Frostvale", e.what());
    return 1;
  }
  return 0;
}
