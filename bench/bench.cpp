// Measures the real program from outside, by clicks and pixels, beside a bare Qt window.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <thread>

#include "bench/desktop.h"
#include "bench/process.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Colour kBlue = 0x0000FF;
// Cells are counted row by row, eight to a row, so 38 is row 4, column 6. The first ship is kept
// for the winning shot.
constexpr std::array kFleet{0, 2, 4, 6, 32, 34, 36, 38, 64, 66};
constexpr int kWater = 99;

// Windows are told apart by width alone, so these must match the game to the pixel; two of them
// differ by just one.
constexpr int kMenuWidth = 368;
constexpr int kPlacementWidth = 388;
constexpr int kBattleWidth = 798;
constexpr int kEndBoxWidth = 387;

constexpr Spot kTitle{0, -90};
constexpr Spot kTwoPeopleButton{0, 0};
constexpr Spot kOkButton{6, -285};
constexpr Spot kMenuButton{0, -284};
constexpr Spot kSecondTurnLabel{169, -286};

// The grids, by their left edges.
enum Grid { kPlacement = -193, kLeft = -391, kRight = 9 };

// The middle of a cell of 48 x 40. Cell 38 of the left grid gives x = -391 + 288 + 24 = -79 and y
// = 160 - 241 = -81.
Spot Cell(Grid grid, int cell) { return {grid + cell % 8 * 48 + 24, cell / 8 * 40 - 241}; }

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>{Clock::now() - start}.count();
}

// Looks first and sleeps after, so a condition that already holds costs no wait. The short sleep
// limits how late a change is noticed, and a timeout ends the whole run through the handler in
// main.
void Await(const char* what, const std::function<bool()>& condition) {
  const auto start = Clock::now();
  while (!condition()) {
    if (SecondsSince(start) > 20) throw std::runtime_error{std::string{"no sign of "} + what};
    std::this_thread::sleep_for(200us);
  }
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // With an even count this is the upper of the two middle values, the sixth of ten. An empty list
  // throws.
  return values.at(values.size() / 2);
}

double MedianOfFive(const std::function<double()>& measure) {
  return Median({measure(), measure(), measure(), measure(), measure()});
}

double PercentOfACore(const Process& process) {
  return MedianOfFive([&] {
    const auto start = Clock::now();
    const double before = process.ProcessorSeconds();
    std::this_thread::sleep_for(1s);
    // Dividing by the time that really passed makes up for a sleep that runs long. Several busy
    // threads can take the result above 100.
    return 100 * (process.ProcessorSeconds() - before) / SecondsSince(start);
  });
}

class Player {
 public:
  void AwaitBlueWindow() {
    Await("a window", [&] { return IsBlueAround(kTitle); });
  }

  double StartMilliseconds(const std::string& program) {
    // The previous window must be gone, or its blue would be taken for the new one and the time
    // would be far too short.
    Await("an empty screen", [&] { return !IsBlueAround(kTitle); });
    std::this_thread::sleep_for(100ms);
    const auto start = Clock::now();
    const Process process{program};
    AwaitBlueWindow();
    return 1000 * SecondsSince(start);
  }

  // From the menu to a battle of two people in which each has hit nine ships.
  void SetEighteenShipsAlight() {
    AwaitFocus(kMenuWidth);
    desktop_.Click(kTwoPeopleButton);
    PlaceFleet();
    PlaceFleet();
    AwaitFocus(kBattleWidth);
    Await("the battle", [&] { return IsWater(Cell(kRight, 7)); });
    // Hits leave the turn with the same player, so nine follow each other; the click on water then
    // hands it over. Ship 0 is spared on both sides to keep the battle going.
    for (int ship = 1; ship < 10; ++ship) ClickCell(kLeft, kFleet.at(ship));
    ClickCell(kLeft, kWater);
    Await("the second turn", [&] { return IsBlueAround(kSecondTurnLabel); });
    for (int ship = 1; ship < 10; ++ship) ClickCell(kRight, kFleet.at(ship));
  }

  void WinAndLeave() {
    // Sinks the one ship left on the right grid, so it needs SetEighteenShipsAlight to have run
    // just before, with the turn still on that side.
    desktop_.Click(Cell(kRight, kFleet[0]));
    AwaitFocus(kEndBoxWidth);
    desktop_.PressEnter();
    AwaitFocus(kBattleWidth);
    desktop_.Click(kMenuButton);
    // A battle is freed when its last pause is over. No person begins the next one sooner.
    std::this_thread::sleep_for(600ms);
  }

  double FramesPerSecond() {
    return MedianOfFive([&] {
      int frames = 0;
      const auto look = [&] { return desktop_.Look(Cell(kLeft, kFleet[5]), 12); };
      const auto start = Clock::now();
      for (; SecondsSince(start) < 1; ++frames) {
        // The capture takes its picture once, before the polling starts, and each round takes a
        // new one. Two frames that look alike in this patch count as one.
        Await("the next frame", [&, shown = look()] { return look() != shown; });
      }
      return frames / SecondsSince(start);
    });
  }

  std::vector<double> click_milliseconds;

 private:
  bool IsWater(Spot spot) { return desktop_.Look(spot)[0] == kBlue; }
  bool IsBlueAround(Spot spot) { return std::ranges::count(desktop_.Look(spot, 12), kBlue) > 0; }

  void AwaitFocus(int window_width) {
    Await("the next window", [&] { return desktop_.FocusedWindowWidth() == window_width; });
  }

  void ClickCell(Grid grid, int cell) {
    // The cell must be blue beforehand, or the wait would end at once and record only the cost of
    // the click.
    const auto start = Clock::now();
    desktop_.Click(Cell(grid, cell));
    Await("the click", [&] { return !IsWater(Cell(grid, cell)); });
    click_milliseconds.push_back(1000 * SecondsSince(start));
  }

  void PlaceFleet() {
    // The prompt's exact width is not relied on: anything focused that is narrower than the menu
    // and wider than 100 will do.
    Await("the prompt", [&] {
      const int width = desktop_.FocusedWindowWidth();
      return width > 100 && width < kMenuWidth;
    });
    desktop_.PressEnter();
    AwaitFocus(kPlacementWidth);
    Await("an empty board", [&] { return IsWater(Cell(kPlacement, kFleet[0])); });
    for (const int ship : kFleet) ClickCell(kPlacement, ship);
    desktop_.Click(kOkButton);
  }

  Desktop desktop_;
};

// Leaves the last two columns empty, for values that have no counterpart in the bare window.
void Print(const char* what, double game) { std::printf("| %-38s | %7.1f | | |\n", what, game); }

void Print(const char* what, double game, double bare) {
  std::printf("| %-38s | %7.1f | %7.1f | %.2f |\n", what, game, bare, game / bare);
}

void Measure(const std::string& game_path, const std::string& bare_path) {
  Player player;
  std::puts("| median of | game | bare window | ratio |\n|---|--:|--:|--:|");

  std::vector<double> game_starts;
  std::vector<double> bare_starts;
  // Taking turns lets a slow spell of the machine touch both programs alike, and an odd count has
  // a true middle value.
  for (int run = 0; run < 41; ++run) {
    game_starts.push_back(player.StartMilliseconds(game_path));
    bare_starts.push_back(player.StartMilliseconds(bare_path));
  }
  Print("start to the menu on screen, ms", Median(game_starts), Median(bare_starts));

  const auto of_bare_window = [&](const char* mode, const auto& measure) {
    const Process bare{bare_path, mode};
    std::this_thread::sleep_for(1s);
    // std::invoke accepts both a member function of Process and a free function that takes one,
    // which is how the two calls below differ.
    return std::invoke(measure, bare);
  };
  const double bare_memory = of_bare_window("battle", &Process::ResidentMebibytes);
  const double bare_processor = of_bare_window("flames", PercentOfACore);

  // Started only after the bare windows have been measured, and kept for all the battles, so that
  // growth in its memory can show.
  const Process game{game_path};
  player.AwaitBlueWindow();
  Print("processor at the menu, %", PercentOfACore(game));
  player.SetEighteenShipsAlight();
  Print("processor with 18 ships burning, %", PercentOfACore(game), bare_processor);
  Print("frames a second with 18 ships burning", player.FramesPerSecond());

  // One sample per battle, each with eighteen ships burning. The loop adds 99 to this first one,
  // and comparing the first ten with the last ten reveals a leak.
  std::vector<double> memory{game.ResidentMebibytes()};
  while (memory.size() < 100) {
    player.WinAndLeave();
    player.SetEighteenShipsAlight();
    memory.push_back(game.ResidentMebibytes());
  }
  Print("memory in battles 1 to 10, MiB", Median({memory.begin(), memory.begin() + 10}),
        bare_memory);
  Print("memory in battles 91 to 100, MiB", Median({memory.end() - 10, memory.end()}), bare_memory);
  // Covers placing as well as shooting: 20 + 10 + 9 clicks a battle, or 3900 over the hundred.
  Print("click to changed pixels, ms", Median(player.click_milliseconds));
}

}  // namespace
}  // namespace bench

// The handler covers the whole body, so a wrong call and a wait that timed out both end with a
// message and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error{"usage: bench GAME BARE_WINDOW"};
  bench::Measure(argv[1], argv[2]);
} catch (const std::exception& failure) {
  std::fprintf(stderr, "bench: %s\n", failure.what());
  return 1;
}
