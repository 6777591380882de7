// shared_library_test.cpp: libraries opened by name: a function found, and clear errors.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/sdl/library_names.h"
#include "platform/sdl/shared_library.h"

namespace frost {
namespace {

// Opens libraries by name and looks functions up in them, comparing a found one with the directly
// linked SDL function and checking that both kinds of failure arrive as a SharedLibraryError
// naming the culprit.
TEST(SharedLibrary, GivesTheLibrarysOwnFunction) {
  const SharedLibrary sdl(kSdlLibraryName);
  auto* get_platform = sdl.function<decltype(SDL_GetPlatform)>("SDL_GetPlatform");
  EXPECT_STREQ(get_platform(), SDL_GetPlatform());
}

TEST(SharedLibrary, NamesWhatIsMissing) {
  try {
    SharedLibrary missing("libfrostvale-no-such-library.so.0");
    FAIL() << "a library that is not installed opened";
  } catch (const SharedLibraryError& e) {
    EXPECT_NE(std::string(e.what()).find("libfrostvale-no-such-library.so.0"), std::string::npos) << e.what();
  }
  const SharedLibrary sdl(kSdlLibraryName);
  try {
    // The library itself opens, so this error has to come from the lookup; the function type
    // hardly matters because nothing is called.
    sdl.function<void()>("SDL_NoSuchFunction");
    FAIL() << "a function the library lacks was found";
  } catch (const SharedLibraryError& e) {
    EXPECT_NE(std::string(e.what()).find("SDL_NoSuchFunction"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace frost
