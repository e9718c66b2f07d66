#pragma once

#include <gmock/gmock.h>

#include <QObject>
#include <deque>
#include <optional>

#include "game/game.h"
#include "platform/application.h"
#include "tests/outside_world.h"
#include "tests/widgets.h"

namespace tests {

using game::CellIndex;
using game::PlayerNo;
using testing::ElementsAre;
using testing::IsEmpty;

using Cells = std::vector<CellIndex>;
using Step = std::function<void()>;

// Both in ascending order.
inline const Cells kFirstFleet{0, 2, 4, 6, 32, 34, 36, 38, 64, 66};
inline const Cells kSecondFleet{0, 11, 15, 16, 37, 55, 66, 85, 104, 111};
constexpr CellIndex kWater = 99;  // On both boards, and next to no ship.

// The whole program on Qt's offscreen platform.
//
// A click returns when its handler does, so what is to happen inside a pause or a dialog is
// announced before the click. The timer ticks only when told to.
class GameFixture : public testing::Test, QObject {
 protected:
  GameFixture();
  void SetUp() override { Start(); }
  void TearDown() override;

  void Main();  // With the scripted library.
  void Start();

  void DuringNextPause(Step step) { pause_steps_.push_back(std::move(step)); }
  // The step must close the dialog. A dialog that no step waits for fails the test.
  void InNextDialog(Step step) { dialog_steps_.push_back(std::move(step)); }
  void ExpectMessage(const std::string& message);
  void ExpectEndBox(const std::string& message);

  virtual void OnPause();
  virtual void OnDialog();

  // From the menu.
  void OpenPlacementForTwo();
  void BeginTwoPeople();
  void BeginAgainstComputer();

  static void Place(const Cells& cells);
  static void ClickLeft(CellIndex cell) { ClickAt(CentreOfCell("Image1", cell)); }
  static void ClickRight(CellIndex cell) { ClickAt(CentreOfCell("Image2", cell)); }
  static void LeaveForMenu() { Click("Command1"); }
  static void Tick(int times = 1);
  void LetTheTimerRun() { timer_runs_ = true; }

  static int ShipsLeft(PlayerNo board);
  static int Misses();
  static std::optional<PlayerNo> Turn();
  Cells ShipsOn(PlayerNo board) const;
  // The sprite-sheet cell that a cell of the battle shows.
  std::optional<int> Frame(CellIndex cell, PlayerNo board);
  // The sounds and pauses since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  TemporaryFolder folder;
  RecordingSound sound;
  std::unique_ptr<ScriptedLibrary> unclaimed_library = std::make_unique<ScriptedLibrary>();
  ScriptedLibrary& library = *unclaimed_library;
  platform::Application application;
  game::Game game{folder.Path(), sound};

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override;

  std::deque<Step> pause_steps_;
  std::deque<Step> dialog_steps_;
  std::vector<std::string> heard_;
  bool timer_runs_ = false;
};

}  // namespace tests
