/*
 * Starts a game by storing the chosen mode and showing the placement screen in place of the menu.
 * The record table and the way out of the program are reached from here too.
 */
#include "game/main_menu.h"

#include "game/game.h"
#include "platform/message_box.h"
#include "records/record_view.h"

namespace game {

MainMenu::MainMenu(Game& game) : Form{"Form5", Kind::Screen, {5520, 3630}, "Вартуна"}, game_{game} {
  one_person.OnClick([this] { PlayAgainstComputer(); });
  two_people.OnClick([this] { PlayWithTwoPeople(); });
  record_table.OnClick([this] { ShowRecords(); });
  quit.OnClick([] { platform::EndProgram(); });
}

void MainMenu::PlayAgainstComputer() {
  Choose(Mode::AgainstComputer);
  game_.placement->Show();
  Hide();
}

void MainMenu::PlayWithTwoPeople() {
  Choose(Mode::TwoPeople);
  Hide();
  game_.placement->Show();
  // Must follow the line above: the placement screen's constructor loads the battle screen that is
  // changed here.
  game_.battle->LayOutForTwoPeople();
  platform::ShowMessage("Вартуна", "Первый игрок ставте корабли");
}

void MainMenu::Choose(Mode mode) {
  game_.state.GameMode = mode;
  // The sheet is large: neither the start nor the first ship should wait for it.
  game_.pictures.CellPicture(kIntactShip).DecodeInBackground();
}

void MainMenu::ShowRecords() const {
  records::RecordView{records::ReadRecordTable(game_.folder)}.ShowModal();
}

}  // namespace game
