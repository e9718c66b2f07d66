#include <QTest>

#include "tests/game_fixture.h"

namespace tests {
namespace {

class Placement : public GameFixture {
 protected:
  void SetUp() override {
    Start();
    OpenPlacementForTwo();
  }

  void ExpectFleet(const Cells& ships, PlayerNo board = PlayerNo::One) {
    EXPECT_EQ(ShipsOn(board), ships);
    EXPECT_EQ(CellsShowing(Look::Ship, "Image1"), ships);
    EXPECT_EQ(Text("Label3"), std::to_string(10 - ships.size()));
    EXPECT_EQ(Control("Command1").isEnabled(), ships.size() == 10);
  }
};

TEST_F(Placement, AClickSetsAShipWithASoundAndAnotherRemovesItInSilence) {
  ExpectFleet({});
  Place({9});
  ExpectFleet({9});
  EXPECT_THAT(Heard(), ElementsAre("click.wav"));
  Place({9});
  ExpectFleet({});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Placement, ShipsMayNotTouchButTheBoardDoesNotWrap) {
  Place({9, 0, 1, 2, 8, 10, 16, 17, 18, 31, 32});
  ExpectFleet({9, 31, 32});
  EXPECT_EQ(Heard().size(), 3);
}

TEST_F(Placement, OkIsEnabledForExactlyTenShips) {
  Place(kFirstFleet);
  Place({kWater});
  ExpectFleet(kFirstFleet);
  Place({kFirstFleet.back()});
  ExpectFleet({kFirstFleet.begin(), kFirstFleet.end() - 1});
}

TEST_F(Placement, OnlyAWholeLeftClickInsideACellCounts) {
  QWindow* window = Front().windowHandle();
  ClickAt(CentreOfCell("Image1", 0), Qt::RightButton);
  ClickAt({100, 31});
  ClickAt({100, 594});
  ClickAt({387, 300});
  QTest::mousePress(window, Qt::LeftButton, {}, CentreOfCell("Image1", 0));
  QTest::mouseRelease(window, Qt::LeftButton, {}, CentreOfCell("Image1", 2));
  ExpectFleet({});

  QTest::mouseDClick(window, Qt::LeftButton, {}, CentreOfCell("Image1", 50));
  ExpectFleet({});
  EXPECT_THAT(Heard(), ElementsAre("click.wav"));

  ClickAt({1, 32});  // The very corners, which lie under the frame.
  ClickAt({385, 592});
  ExpectFleet({0, 111});
}

TEST_F(Placement, TheRandomWalkStartsOverAndStopsOnlyAtTheEndOfABatch) {
  Place({kWater});
  Heard();
  library.draws = {0,  2,  4,  6,  32, 34, 36, 38, 64, 66, 2,   // Complete, then broken again.
                   1,  68, 70, 70, 70, 70, 70, 70, 70, 70, 70,  // Refused, complete, idle.
                   111};
  Click("Command3");
  ExpectFleet({0, 4, 6, 32, 34, 36, 38, 64, 66, 68});
  EXPECT_THAT(library.draws, ElementsAre(111));
  EXPECT_EQ(library.last_range, std::pair(0, 111));
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Placement, TheSecondPlayerGetsAnEmptyScreenAndABoardOfTheirOwn) {
  Place(kFirstFleet);
  InNextDialog([] {
    EXPECT_EQ(Text("Label3", Window("Form3")), "10") << "the prompt gives the first fleet away";
    EXPECT_EQ(DismissMessage(), "Вартуна: Второй игрок ставте корабли");
  });
  Click("Command1");
  ExpectFleet({}, PlayerNo::Two);
  EXPECT_EQ(Focused(), "Command2");

  Click("Command3");
  ExpectFleet(ShipsOn(PlayerNo::Two), PlayerNo::Two);
  EXPECT_EQ(ShipsOn(PlayerNo::One), kFirstFleet);
  Click("Command1");
  EXPECT_THAT(ShownWindows(), ElementsAre("Form1"));
}

TEST_F(Placement, KeysPressOnlyTheButtonThatHasTheFocus) {
  Place(kFirstFleet);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) Press(key);
  ExpectFleet(kFirstFleet);

  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Return);
  EXPECT_NE(ShipsOn(PlayerNo::One), kFirstFleet);
  Press(Qt::Key_Backtab);
  ExpectMessage("Вартуна: Второй игрок ставте корабли");
  Press(Qt::Key_Space);
}

}  // namespace
}  // namespace tests
