#pragma once

#include <filesystem>

namespace platform {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Returns at once. The sound takes the place of one that is still playing; a file that is
  // missing or broken is just silence.
  virtual void Play(const std::filesystem::path& wav_file) = 0;
};

}  // namespace platform
