#include <QApplication>
#include <QPointer>
#include <set>

#include "tests/game_fixture.h"

namespace tests {
namespace {

constexpr int kGamesToFinish = 50;
constexpr int kDeepestNesting = 6;

// Throws clicks, keys and ticks at whichever window is open, also inside pauses and dialogs, and
// checks the rules after each. The parameter is the seed.
class RandomPlay : public GameFixture, public testing::WithParamInterface<int> {
 protected:
  RandomPlay() {
    library.engine.seed(GetParam());
    sound.on_play = [this](const std::filesystem::path& file) {
      if (file.filename() != "click.wav") NoteShot(file.filename() == "boom.wav");
    };
  }

  void Act() {
    ++depth_;
    library.draws.clear();
    const int dice = Below(100);
    if (dice < 5) {
      Tick();
    } else if (dice < 10) {
      PressAnyKey();
    } else if (dice < 20) {
      ClickAnywhere();
    } else {
      ClickWithPurpose();
    }
    --depth_;
    CheckRules();
  }

  int finished_games = 0;
  std::set<std::string> endings;

 private:
  // What has been seen of the battle on the screen.
  struct Battle {
    PlayerNo next_shooter = PlayerNo::One;
    int misses = 0;
    int end_boxes = 0;
  };

  int Below(int limit) { return std::uniform_int_distribution{0, limit - 1}(library.engine); }

  void OnPause() override {
    while (depth_ < kDeepestNesting && Below(3) != 0 && !HasFailure()) Act();
    // The computer's next draws get lucky too, or it would never win.
    const Cells targets = Below(3) == 0 ? Cells{} : ShipsOn(PlayerNo::One);
    library.draws.assign(targets.begin(), targets.end());
  }

  void OnDialog() override {
    if (FrontName() == "Form4") {
      EXPECT_EQ(++battle_.end_boxes, 1) << "a game ends once";
      ++finished_games;
      endings.insert(Text("Label1"));
    }
    const QPointer<QWidget> dialog = &Front();
    while (!dialog.isNull() && dialog->isVisible()) Act();
  }

  void PressAnyKey() {
    constexpr std::array kKeys{Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Down, Qt::Key_Escape,
                               Qt::Key_Space, Qt::Key_Return,  Qt::Key_A};
    const Qt::Key key = kKeys.at(Below(kKeys.size()));
    const bool presses = key == Qt::Key_Space || key == Qt::Key_Return;
    if (presses && FrontName() == "Form5" && Focused() == "Command2") return;
    if (presses && FrontName() == "Form1" && Below(4) != 0) return;  // Or few games would end.
    Press(key);
  }

  void ClickAnywhere() {
    const QPoint point{Below(Front().width()), Below(Front().height())};
    if (FrontName() == "Form5" && Control("Command2").geometry().contains(point)) return;
    ClickAt(point, Below(5) == 0 ? Qt::RightButton : Qt::LeftButton);
    if (QWidget* context_menu = QApplication::activePopupWidget()) context_menu->close();
  }

  void ClickWithPurpose() {
    const std::string window = FrontName();
    if (window == "Form5" || window == "Form3")
      return Click(Below(2) == 0 ? "Command1" : "Command3");
    if (window != "Form1") return Press(Qt::Key_Return);
    if (Below(Turn() ? 300 : 5) == 0) return LeaveForMenu();

    const PlayerNo board = Below(2) == 0 ? PlayerNo::One : PlayerNo::Two;
    const CellIndex cell = Below(3) == 0 ? Below(112) : ShipsOn(board).at(Below(10));
    board == PlayerNo::Two ? ClickLeft(cell) : ClickRight(cell);
  }

  void NoteShot(bool hit) {
    ASSERT_EQ(Turn(), battle_.next_shooter) << "a miss passes the turn, and a hit keeps it";
    EXPECT_FALSE(IsDecided()) << "no shot follows the tenth hit";
    if (hit) return;
    const bool first_player = battle_.next_shooter == PlayerNo::One;
    battle_.next_shooter = first_player ? PlayerNo::Two : PlayerNo::One;
    if (first_player) ++battle_.misses;
  }

  static bool IsDecided() { return ShipsLeft(PlayerNo::One) == 0 || ShipsLeft(PlayerNo::Two) == 0; }

  void CheckRules() {
    ASSERT_EQ(platform::ExitStatus(), std::nullopt);
    std::vector<std::string> screens = ShownWindows();
    std::erase_if(screens, [](const std::string& name) { return Window(name).isModal(); });
    ASSERT_EQ(screens.size(), 1);

    for (const PlayerNo board : game::kBothBoards) CheckNoShipsTouch(board);
    if (screens[0] == "Form1") return CheckBattle();
    battle_ = {};
    if (screens[0] == "Form3") {
      const size_t to_place = 10 - ShipsOn(game.state.PlacingPlayer).size();
      EXPECT_EQ(Text("Label3", Window("Form3")), std::to_string(to_place));
      EXPECT_EQ(Control("Command1", Window("Form3")).isEnabled(), to_place == 0);
    }
  }

  void CheckNoShipsTouch(PlayerNo board) const {
    const Cells ships = ShipsOn(board);
    for (const CellIndex a : ships) {
      for (const CellIndex b : ships) {
        EXPECT_NE(std::max(std::abs(a / 8 - b / 8), std::abs(a % 8 - b % 8)), 1);
      }
    }
  }

  void CheckBattle() {
    for (const PlayerNo board : game::kBothBoards) {
      const Cells ships = ShipsOn(board);
      const auto afloat = [&](CellIndex ship) { return !game.state.HitBoard(ship, board); };
      EXPECT_EQ(ships.size(), 10);
      EXPECT_EQ(ShipsLeft(board), std::ranges::count_if(ships, afloat));
    }
    EXPECT_EQ(Misses(), battle_.misses);
    if (depth_ > 0) return;

    // No shot is waiting any more.
    EXPECT_EQ(battle_.end_boxes, IsDecided() ? 1 : 0);
    EXPECT_EQ(Turn(), IsDecided() ? std::nullopt : std::optional{battle_.next_shooter});
  }

  int depth_ = 0;
  Battle battle_;
};

TEST_P(RandomPlay, KeepsTheRules) {
  SCOPED_TRACE("seed " + std::to_string(GetParam()));
  while (finished_games < kGamesToFinish && !HasFailure()) {
    Act();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // As the main loop would.
  }
  EXPECT_THAT(endings, testing::SizeIs(3)) << "the play was too tame to reach every ending";
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(0, 4));

}  // namespace
}  // namespace tests
