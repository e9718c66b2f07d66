#pragma once

#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <stop_token>

#include "platform/sound_output.h"

namespace platform {

// The sound card, or silence if there is none. Opening the device and reading files can be slow,
// so a thread of its own does both.
class Speaker : public SoundOutput {
 public:
  // If the device does not let go, ends the process on the spot, with the program's exit status.
  ~Speaker() override;

  void Play(const std::filesystem::path& wav_file) override;

 private:
  void Serve(const std::stop_token& stop);
  void AwaitQuietMoment(const std::stop_token& stop);
  std::optional<std::filesystem::path> AwaitRequest(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any requested_;
  std::optional<std::filesystem::path> request_;
  std::stop_source stop_;
  std::future<void> serving_ = std::async(std::launch::async, [this] { Serve(stop_.get_token()); });
};

}  // namespace platform
