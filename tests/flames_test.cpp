#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>

#include "tests/game_fixture.h"

namespace tests {
namespace {

class Flames : public GameFixture {
 protected:
  void SetUp() override {
    Start();
    BeginTwoPeople();
  }

  void ExpectToBurnOn(CellIndex cell, PlayerNo board) {
    const std::optional<int> before = Frame(cell, board);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame(cell, board) != before; }, 60'000));
  }
};

TEST_F(Flames, BreakOutOnceThenLoopOnBothGrids) {
  ClickLeft(111);
  ClickLeft(kWater);
  ClickRight(0);
  for (int tick = 0; tick < 110; ++tick) {
    const int expected = tick < 50 ? tick : 21 + (tick - 50) % 29;
    ASSERT_EQ(Frame(111, PlayerNo::Two), expected) << "tick " << tick;
    ASSERT_EQ(Frame(0, PlayerNo::One), expected) << "tick " << tick;
    Tick();
  }
  EXPECT_EQ(Frame(0, PlayerNo::Two), std::nullopt);
}

TEST_F(Flames, GoOnInALaterGameWhereTheyStopped) {
  ClickLeft(0);
  Tick(35);
  LeaveForMenu();
  Tick(5);
  BeginTwoPeople();
  Tick(5);
  ClickLeft(0);
  ClickLeft(111);
  Tick();
  EXPECT_EQ(Frame(0, PlayerNo::Two), 36);
  EXPECT_EQ(Frame(111, PlayerNo::Two), 1);
}

TEST_F(Flames, BurnInAPauseAndBehindTheBoxButSpareTheRevealedShips) {
  LetTheTimerRun();
  DuringNextPause([this] { ExpectToBurnOn(0, PlayerNo::Two); });
  InNextDialog([this] {
    ExpectToBurnOn(111, PlayerNo::Two);
    Click("Command1");
  });
  for (const CellIndex ship : kSecondFleet) ClickLeft(ship);
  Tick();
  EXPECT_EQ(Frame(0, PlayerNo::One), 0);
}

// A shot served inside a tick would hold the timer, and so all flames, for its whole pause.
TEST_F(Flames, LeaveWaitingInputToTheLoopAfterTheTick) {
  QTimer input;  // Like a real click, it comes from the event loop and is not a posted event.
  input.setSingleShot(true);
  input.callOnTimeout([] { ClickLeft(0); });
  input.start(0);
  Tick();
  EXPECT_THAT(Heard(), IsEmpty());
  QApplication::processEvents();
  EXPECT_THAT(Heard(), ElementsAre("boom.wav", "1 s"));
}

TEST_F(Flames, RepaintOnlyTheirOwnCells) {
  struct PaintWatcher : ::QObject {
    bool eventFilter(QObject* /*grid*/, QEvent* event) override {
      if (auto* paint = dynamic_cast<QPaintEvent*>(event)) painted += paint->region();
      return false;
    }
    QRegion painted;
  } watcher;
  ClickLeft(11);
  ClickLeft(85);
  Control("Image1").installEventFilter(&watcher);
  Tick();
  QApplication::processEvents();
  EXPECT_EQ(watcher.painted, QRegion(144, 40, 49, 41) + QRegion(240, 400, 49, 41));
}

}  // namespace
}  // namespace tests
