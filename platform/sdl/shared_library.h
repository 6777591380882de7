// shared_library.h: a library the program opens by name when it first needs it, rather than
// one the loader opens before main.
#pragma once

#include <stdexcept>
#include <string>

namespace frost {

class SharedLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// SDL_mixer and SDL_ttf bring twenty-odd libraries of their own, every symbol bound at load:
// linked as usual they held the window back by some 10 ms, half of what a bare SDL program
// takes to show one. Opened this way they load while the window is already on screen.
class SharedLibrary {
 public:
  // Throws SharedLibraryError naming the library and why it cannot be opened.
  explicit SharedLibrary(std::string soname);
  // Kept open to the end of the process: its functions may still run in exit handlers.
  ~SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The function `name` as a pointer of the type given; throws SharedLibraryError when the
  // library lacks it.
  template <typename Function>
  Function* function(const char* name) const {
    return reinterpret_cast<Function*>(address_of(name));
  }
  // `pointer` set to the function of its own name: bind(p, "TTF_Init").
  template <typename Function>
  void bind(Function*& pointer, const char* name) const {
    pointer = function<Function>(name);
  }

 private:
  void* address_of(const char* name) const;

  std::string soname_;
  void* handle_ = nullptr;
};

}  // namespace frost
