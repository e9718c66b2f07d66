#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <deque>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/sound_output.h"
#include "platform/utility_library.h"

// Stand-ins for all that lies outside the program.
namespace tests {

// Draws what it is told to, then at random. Its pauses do not wait.
class ScriptedLibrary : public platform::UtilityLibrary,
                        public platform::ToolsService,
                        public platform::VersionService {
 public:
  ToolsService& Tools() override { return *this; }
  VersionService& VersionInfo() override { return *this; }

  int RandomBetween(int lo, int hi) override {
    last_range = {lo, hi};
    if (draws.empty()) return std::uniform_int_distribution{lo, hi}(engine);
    const int draw = draws.front();
    draws.pop_front();
    return draw;
  }

  void Pause(platform::Seconds duration) override { on_pause(duration); }

  std::int16_t IsOlderThan(int major, int minor, int revision) override {
    EXPECT_EQ(std::tie(major, minor, revision), std::tuple(1, 2, 0));
    return is_older;
  }

  std::deque<int> draws;
  std::mt19937 engine;
  std::pair<int, int> last_range;
  std::function<void(platform::Seconds)> on_pause;
  std::int16_t is_older = 0;
};

class RecordingSound : public platform::SoundOutput {
 public:
  void Play(const std::filesystem::path& wav_file) override { on_play(wav_file); }

  std::function<void(const std::filesystem::path&)> on_play;
};

class TemporaryFolder {
 public:
  std::filesystem::path Path() const { return folder_.path().toStdString(); }
  std::filesystem::path RecordFile() const { return Path() / "record.rcd"; }

  void WriteRecords(const std::string& bytes) const { std::ofstream{RecordFile()} << bytes; }

  std::string ReadRecords() const {
    std::ostringstream bytes;
    bytes << std::ifstream{RecordFile()}.rdbuf();
    return bytes.str();
  }

 private:
  QTemporaryDir folder_{QDir::temp().filePath("папка игры XXXXXX")};
};

// One record of the file, from its first bytes.
inline std::string Record(std::string bytes, char filler = '\0') {
  bytes.resize(128, filler);
  return bytes;
}

}  // namespace tests
