#pragma once

#include <cstdint>
#include <memory>

#include "platform/events.h"

// The utility library, known to players as velmox.dll. A call that fails throws.
namespace platform {

class ToolsService {
 public:
  virtual ~ToolsService() = default;

  // Both ends included, every value equally likely.
  virtual int RandomBetween(int lo, int hi) = 0;
  // Timers, repaints and clicks all run meanwhile.
  virtual void Pause(Seconds duration) = 0;
};

class VersionService {
 public:
  // The library's "yes"; no other answer means that.
  static constexpr std::int16_t kTrue = -1;

  virtual ~VersionService() = default;

  virtual std::int16_t IsOlderThan(int major, int minor, int revision) = 0;
};

class UtilityLibrary {
 public:
  virtual ~UtilityLibrary() = default;

  virtual ToolsService& Tools() = 0;
  virtual VersionService& VersionInfo() = 0;
};

std::unique_ptr<UtilityLibrary> CreateUtilityLibrary();

}  // namespace platform
