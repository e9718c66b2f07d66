/*
 * One object is the library and both of its services: Tools() and VersionInfo() return the object
 * itself, so the references they hand out die with the library.
 */
#include "platform/utility_library.h"

#include <random>
#include <tuple>

namespace platform {
namespace {

constexpr std::tuple kLibraryVersion{1, 2, 0};

std::mt19937 SeededEngine() {
  std::random_device entropy;
  std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
  return std::mt19937{seed};
}

class BuiltInLibrary : public UtilityLibrary, ToolsService, VersionService {
 public:
  ToolsService& Tools() override { return *this; }
  VersionService& VersionInfo() override { return *this; }

 private:
  int RandomBetween(int lo, int hi) override {
    // Requires lo <= hi.
    return std::uniform_int_distribution{lo, hi}(engine_);
  }

  void Pause(Seconds duration) override { Wait(duration); }

  std::int16_t IsOlderThan(int major, int minor, int revision) override {
    // Tuples compare from the left: 1.2.0 is older than 1.3.0 and 2.0.0, but asking about 1.2.0
    // itself gives 0.
    return kLibraryVersion < std::tuple{major, minor, revision} ? kTrue : 0;
  }

  std::mt19937 engine_ = SeededEngine();
};

}  // namespace

std::unique_ptr<UtilityLibrary> CreateUtilityLibrary() {
  return std::make_unique<BuiltInLibrary>();
}

}  // namespace platform
