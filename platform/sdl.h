#pragma once

#include <SDL.h>
#include <dlfcn.h>

namespace platform {

// SDL, loaded on demand. It brings thirty libraries with it, and linking them all would add a
// sixth to the time until the menu shows.
class Sdl {
 public:
  // No function may be called otherwise.
  bool IsLoaded() const { return library_ != nullptr; }

 private:
  template <typename Function>
  Function* Find(const char* name) const {
    return IsLoaded() ? reinterpret_cast<Function*>(dlsym(library_, name)) : nullptr;
  }

  void* library_ = dlopen("libSDL2-2.0.so.0", RTLD_LAZY);

 public:
#define FROM_SDL(name) decltype(SDL_##name)* const name = Find<decltype(SDL_##name)>("SDL_" #name)
  FROM_SDL(BuildAudioCVT);
  FROM_SDL(ClearQueuedAudio);
  FROM_SDL(ConvertAudio);
  FROM_SDL(FreeWAV);
  FROM_SDL(Init);
  FROM_SDL(LoadWAV_RW);
  FROM_SDL(OpenAudioDevice);
  FROM_SDL(PauseAudioDevice);
  FROM_SDL(QueueAudio);
  FROM_SDL(Quit);
  FROM_SDL(RWFromFile);
  FROM_SDL(SetHint);
#undef FROM_SDL
};

}  // namespace platform
