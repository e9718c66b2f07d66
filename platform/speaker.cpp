#include "platform/speaker.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/events.h"
#include "platform/sdl.h"

namespace platform {
namespace {

SDL_AudioSpec DeviceFormat() {
  SDL_AudioSpec format{};
  format.freq = 44100;
  format.format = AUDIO_S16SYS;
  format.channels = 1;
  format.samples = 1024;
  return format;
}

// The file's samples in the device's format; none if it cannot be read.
std::vector<Uint8> Load(const Sdl& sdl, const std::filesystem::path& wav_file,
                        const SDL_AudioSpec& device) {
  SDL_AudioSpec file;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = sdl.RWFromFile(wav_file.c_str(), "rb");
  if (sdl.LoadWAV_RW(source, /*freesrc=*/1, &file, &bytes, &length) == nullptr) return {};
  std::vector<Uint8> samples{bytes, bytes + length};
  sdl.FreeWAV(bytes);

  SDL_AudioCVT conversion;
  if (sdl.BuildAudioCVT(&conversion, file.format, file.channels, file.freq, device.format,
                        device.channels, device.freq) < 0) {
    return {};
  }
  samples.resize(samples.size() * conversion.len_mult);
  conversion.buf = samples.data();
  conversion.len = length;
  if (sdl.ConvertAudio(&conversion) != 0) return {};
  samples.resize(conversion.len_cvt);
  return samples;
}

}  // namespace

// A frozen sound server holds the thread inside SDL, and it may come back at any moment. So it can
// neither be waited for nor be left running while this object and the libraries are torn down.
Speaker::~Speaker() {
  stop_.request_stop();
  if (serving_.wait_for(std::chrono::milliseconds{300}) == std::future_status::timeout) {
    std::_Exit(ExitStatus().value_or(EXIT_SUCCESS));
  }
}

void Speaker::Play(const std::filesystem::path& wav_file) {
  const std::scoped_lock lock{mutex_};
  request_ = wav_file;
  requested_.notify_one();
}

void Speaker::Serve(const std::stop_token& stop) {
  AwaitQuietMoment(stop);
  const Sdl sdl;
  if (!sdl.IsLoaded()) return;

  // SDL would turn SIGINT and SIGTERM into events that nobody reads.
  sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const SDL_AudioSpec format = DeviceFormat();
  const SDL_AudioDeviceID device =
      sdl.Init(SDL_INIT_AUDIO) == 0 ? sdl.OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
  if (device != 0) {
    sdl.PauseAudioDevice(device, 0);
    while (const auto wav_file = AwaitRequest(stop)) {
      const std::vector<Uint8> samples = Load(sdl, *wav_file, format);
      sdl.ClearQueuedAudio(device);
      sdl.QueueAudio(device, samples.data(), samples.size());
    }
  }
  sdl.Quit();
}

// While one thread loads libraries, no other can; and Qt loads its own on the way to the menu.
void Speaker::AwaitQuietMoment(const std::stop_token& stop) {
  std::unique_lock lock{mutex_};
  requested_.wait_for(lock, stop, std::chrono::milliseconds{300},
                      [this] { return request_.has_value(); });
}

std::optional<std::filesystem::path> Speaker::AwaitRequest(const std::stop_token& stop) {
  std::unique_lock lock{mutex_};
  requested_.wait(lock, stop, [this] { return request_.has_value(); });
  return std::exchange(request_, std::nullopt);
}

}  // namespace platform
