/*
 * Plays battles between two people by clicking in the game's windows. Left clicks are the first
 * player's shots at Image1, right clicks the second player's at Image2. Heard() yields the sounds
 * and pauses since it was last called, so tests also call it to discard what came before.
 * DuringNextPause, InNextDialog and ExpectEndBox have to come before the click that they are meant
 * for.
 */
#include <QTest>

#include "tests/game_fixture.h"

namespace tests {
namespace {

constexpr CellIndex kShip = 11;  // Of the second fleet.

class TwoPeople : public GameFixture {
 protected:
  void SetUp() override {
    Start();
    BeginTwoPeople();
  }

  void SinkAllBut(const Cells& spared) {
    // Each of these shots hits and so keeps the turn, which lets the first player fire them in a
    // row.
    for (const CellIndex ship : kSecondFleet) {
      if (std::ranges::count(spared, ship) == 0) ClickLeft(ship);
    }
    Heard();
  }

  static void ExpectAFreshBattle() {
    EXPECT_THAT(ShownWindows(), ElementsAre("Form1"));
    EXPECT_EQ(CellsShowing(Look::Water, "Image1").size(), 112);
    EXPECT_EQ(CellsShowing(Look::Water, "Image2").size(), 112);
    EXPECT_EQ(ShipsLeft(PlayerNo::One), 10);
    EXPECT_EQ(ShipsLeft(PlayerNo::Two), 10);
    EXPECT_EQ(Misses(), 0);
    EXPECT_EQ(Turn(), PlayerNo::One);
  }
};

TEST_F(TwoPeople, AHitShowsTheShipInARingOfHolesAndKeepsTheTurn) {
  ExpectAFreshBattle();
  ClickLeft(104);
  EXPECT_THAT(CellsShowing(Look::Ship, "Image1"), ElementsAre(104));
  // The grid is eight cells wide, so 104 is the bottom left corner and has just three neighbours.
  EXPECT_THAT(CellsShowing(Look::Hole, "Image1"), ElementsAre(96, 97, 105));
  EXPECT_THAT(Heard(), ElementsAre("boom.wav", "1 s"));
  EXPECT_EQ(Turn(), PlayerNo::One);

  // Neither click is a shot: 104 is already hit, and the right button belongs to the player whose
  // turn it is not.
  ClickLeft(104);
  ClickRight(0);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(ShipsLeft(PlayerNo::Two), 9);
  EXPECT_EQ(ShipsLeft(PlayerNo::One), 10);
}

TEST_F(TwoPeople, AMissPassesTheTurnAndAHoleIsANewMiss) {
  DuringNextPause([] { EXPECT_EQ(Turn(), PlayerNo::One); });
  ClickLeft(kWater);
  EXPECT_THAT(CellsShowing(Look::Hole, "Image1"), ElementsAre(kWater));
  EXPECT_THAT(Heard(), ElementsAre("strel.wav", "0.5 s"));
  EXPECT_EQ(Turn(), PlayerNo::Two);

  // Ignored, since it is the second player's turn. Of the right clicks, the first hits, the second
  // repeats it, and the third misses on a hole of the ring.
  ClickLeft(kShip);
  ClickRight(0);
  ClickRight(0);
  ClickRight(1);
  EXPECT_THAT(Heard(), ElementsAre("boom.wav", "strel.wav"));
  EXPECT_THAT(CellsShowing(Look::Hole, "Image2"), ElementsAre(1, 8, 9));
  EXPECT_EQ(Turn(), PlayerNo::One);

  ClickLeft(kWater);
  // The same hole counted twice, while the second player's miss is not included.
  EXPECT_EQ(Misses(), 2);
  EXPECT_EQ(Turn(), PlayerNo::Two);
}

TEST_F(TwoPeople, AMissPassesTheTurnHoweverFastTheNextClickComes) {
  // This click comes while the miss still waits to pass the turn, and must not count as a shot.
  DuringNextPause([] { ClickLeft(kShip); });
  ClickLeft(kWater);
  EXPECT_EQ(ShipsLeft(PlayerNo::Two), 10);
  EXPECT_EQ(Turn(), PlayerNo::Two);
}

TEST_F(TwoPeople, TheFirstPlayerWinsAndTheBoxRevealsTheOtherFleet) {
  SinkAllBut({kShip});
  InNextDialog([this] {
    EXPECT_EQ(Text("Label1"), "Первый игрок выиграл !");
    // The pause is already in the list, so the box opens after it.
    EXPECT_THAT(Heard(), ElementsAre("boom.wav", "1 s"));
    EXPECT_EQ(Turn(), std::nullopt);
    EXPECT_EQ(Frame(0, PlayerNo::One), std::nullopt);
    Press(Qt::Key_Return);
  });
  ClickLeft(kShip);
  EXPECT_EQ(CellsShowing(Look::Ship, "Image2"), kFirstFleet);

  ClickLeft(kWater);
  ClickRight(kWater);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(folder.RecordFile()));
}

TEST_F(TwoPeople, TheSecondPlayerWinsWithoutAPauseAndTheNextGameIsFresh) {
  // One ship sunk, then a miss to hand over the turn. The whole second fleet must show at the end,
  // including the nine ships never hit.
  ClickLeft(kShip);
  ClickLeft(kWater);
  Heard();
  ExpectEndBox("Второй игрок выиграл !");
  for (const CellIndex ship : kFirstFleet) ClickRight(ship);
  EXPECT_THAT(Heard(), testing::Each("boom.wav"));
  EXPECT_EQ(CellsShowing(Look::Ship, "Image1"), kSecondFleet);
  EXPECT_EQ(Turn(), std::nullopt);

  LeaveForMenu();
  EXPECT_THAT(ShownWindows(), ElementsAre("Form5"));
  BeginTwoPeople();
  Tick();
  ExpectAFreshBattle();
}

TEST_F(TwoPeople, TheLastHitInsideThePauseOfAnotherEndsTheGameOnce) {
  SinkAllBut({0, kShip});
  // The tenth hit lands while the ninth, on cell 0, is still waiting; both then find the fleet
  // gone, but one end box is expected.
  DuringNextPause([] { ClickLeft(kShip); });
  ExpectEndBox("Первый игрок выиграл !");
  ClickLeft(0);
  EXPECT_EQ(Turn(), std::nullopt);
}

TEST_F(TwoPeople, NoShotFollowsTheTenthHit) {
  SinkAllBut({kShip});
  DuringNextPause([] { ClickLeft(kWater); });
  ExpectEndBox("Первый игрок выиграл !");
  ClickLeft(kShip);
  EXPECT_EQ(Misses(), 0);
}

TEST_F(TwoPeople, AShotThatWaitsLeavesTheNextGameAlone) {
  // Once with a miss, which would pass the turn, and once with the winning hit, which would end
  // the game. Either resumes after its pause to find a new battle, and must not change it.
  for (const CellIndex last_shot : {kWater, kShip}) {
    SinkAllBut({kShip});
    DuringNextPause([this] {
      LeaveForMenu();
      BeginTwoPeople();
    });
    ClickLeft(last_shot);
    ExpectAFreshBattle();
  }
}

TEST_F(TwoPeople, AClickStillOnItsWayToAClosedScreenDoesNothing) {
  DuringNextPause([] {
    // Taken while the battle is on screen, so that the clicks below reach its widgets after it has
    // closed.
    QWidget& grid = Control("Image1");
    QWidget& leave = Control("Command1");
    LeaveForMenu();
    Click("Command3");
    QTest::mouseClick(&grid, Qt::LeftButton);
    QTest::mouseClick(&leave, Qt::LeftButton);
  });
  ClickLeft(kShip);
  EXPECT_THAT(Heard(), ElementsAre("boom.wav", "1 s"));
  EXPECT_THAT(ShownWindows(), ElementsAre("Form3"));
}

}  // namespace
}  // namespace tests
