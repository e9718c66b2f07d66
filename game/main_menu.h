/*
 * Describes the menu window, with a button for each way to play, one for the records and one to
 * quit. Both ways to play go through Choose before the placement screen opens.
 */
#pragma once

#include "game/game_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace game {

// Only declared here, because game.h includes this header to hold the menu.
struct Game;

class MainMenu : public platform::Form {
 public:
  explicit MainMenu(Game& game);

 private:
  void PlayAgainstComputer();
  void PlayWithTwoPeople();
  void Choose(Mode mode);
  void ShowRecords() const;

  // Leads to the shared state and the other screens.
  Game& game_;

  static constexpr platform::LabelStyle kTitle{.font = {36, true}, .centred = true, .blue = true};
  static constexpr platform::Font kLarge{13.5};

  // clang-format off
  platform::Label  title       {*this, "Label2",   {120,    0, 5295, 975}, "Вартуна 2",            kTitle};
  platform::Button one_person  {*this, "Command3", {600, 1080, 4215, 495}, "Человек -- Компьютер", kLarge};
  platform::Button two_people  {*this, "Command1", {600, 1560, 4215, 495}, "Человек -- Человек",   kLarge};
  platform::Button record_table{*this, "Command4", {600, 2040, 4215, 495}, "Таблица рекордов",     kLarge};
  platform::Button quit        {*this, "Command2", {600, 2520, 4215, 495}, "Выход",                kLarge};
  // clang-format on
};

}  // namespace game
