#include "tests/game_fixture.h"

namespace tests {
namespace {

class Computer : public GameFixture {
 protected:
  void SetUp() override {
    Start();
    BeginAgainstComputer();
  }
};

TEST_F(Computer, PlacesItsFleetUnseen) {
  EXPECT_THAT(ShownWindows(), ElementsAre("Form1"));
  EXPECT_EQ(ShipsOn(PlayerNo::One), kFirstFleet);
  EXPECT_EQ(ShipsOn(PlayerNo::Two), kSecondFleet);
  EXPECT_EQ(CellsShowing(Look::Water, "Image1").size(), 112);
}

TEST_F(Computer, ShootsUntilItMissesAndSkipsHolesAndWrecks) {
  library.draws = {0, 0, 9, 2, kWater};
  ClickLeft(kWater);
  EXPECT_THAT(Heard(), ElementsAre("strel.wav", "0.5 s", "1 s", "boom.wav", "1.2 s", "boom.wav",
                                   "1.2 s", "0.5 s", "strel.wav"));
  EXPECT_EQ(ShipsLeft(PlayerNo::One), 8);
  EXPECT_EQ(Turn(), PlayerNo::One);

  library.draws = {kWater, 100};
  ClickLeft(kWater);
  EXPECT_THAT(CellsShowing(Look::Hole, "Image2"), ElementsAre(1, 3, 8, 9, 10, 11, kWater, 100));
  EXPECT_EQ(library.last_range, std::pair(0, 111));
  EXPECT_EQ(Misses(), 2);
}

TEST_F(Computer, ADoubleClickOnWaterIsOneMissAndNoClickDisturbsTheAnswer) {
  for (int pause = 0; pause < 3; ++pause) {
    DuringNextPause([] {
      ClickLeft(kWater);
      ClickRight(0);
    });
  }
  library.draws = {kWater};
  ClickLeft(kWater);
  EXPECT_THAT(Heard(), ElementsAre("strel.wav", "0.5 s", "1 s", "0.5 s", "strel.wav"));
  EXPECT_EQ(Misses(), 1);
}

TEST_F(Computer, WinsWithItsLabelStillUpAndLeavesTheRecordsAlone) {
  library.draws.assign(kFirstFleet.begin(), kFirstFleet.end());
  InNextDialog([this] {
    EXPECT_EQ(Text("Label1"), "Ты проиграл !");
    EXPECT_EQ(Heard().back(), "1.2 s");
    EXPECT_EQ(Turn(), PlayerNo::Two);
    Click("Command1");
  });
  ClickLeft(kWater);
  EXPECT_EQ(Turn(), std::nullopt);
  EXPECT_EQ(CellsShowing(Look::Ship, "Image1"), kSecondFleet);
  EXPECT_FALSE(std::filesystem::exists(folder.RecordFile()));
}

TEST_F(Computer, StopsInWhicheverPauseTheBattleIsLeft) {
  // After the miss, before the computer's turn, after its hit and before its miss.
  for (int pauses_before = 0; pauses_before < 4; ++pauses_before) {
    SCOPED_TRACE(pauses_before);
    for (int pause = 0; pause < pauses_before; ++pause) DuringNextPause([] {});
    DuringNextPause([this] {
      LeaveForMenu();
      BeginAgainstComputer();
      library.draws = {2};
    });
    library.draws = {0, kWater};
    ClickLeft(kWater);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(library.draws, ElementsAre(2));
    EXPECT_EQ(CellsShowing(Look::Water, "Image2").size(), 112);
    EXPECT_EQ(Turn(), PlayerNo::One);
  }
}

}  // namespace
}  // namespace tests
