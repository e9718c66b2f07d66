/*
 * Takes the program from its start to its exit status. The `Startup` tests empty the fixture's
 * set-up and start the program themselves, so the library's answer and the expected message must
 * be in place before the run begins. The `Ending` tests keep the set-up, and all but the menu one
 * end the program while a shot is still waiting in a pause, so that shot gets control back after
 * the end and must do nothing more.
 */
#include "game/startup.h"

#include <QApplication>
#include <QTimer>
#include <set>

#include "settings.h"
#include "tests/game_fixture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

class Startup : public GameFixture {
 protected:
  void SetUp() override {}

  int RunProgram() {
    return application.Run([this] { Main(); });
  }
};

TEST_F(Startup, ShowsTheMenuAloneUntilExitIsPressed) {
  library.is_older = 1;  // Only -1 means "older".
  // Queued first because `RunProgram` blocks: the timer fires once events are handled, with the
  // menu already up. The last click is what lets the run return.
  QTimer::singleShot(0, [] {
    EXPECT_THAT(ShownWindows(), ElementsAre("Form5"));
    EXPECT_EQ(Front().windowTitle().toStdString(), "Вартуна  v 2.3");
    EXPECT_THAT(Front().windowIcon().availableSizes(), ElementsAre(QSize{32, 32}));
    Click("Command2");
  });
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_EQ(platform::ExitStatus(), 0);
}

TEST_F(Startup, AnOldLibraryGetsAMessageAndNoWindow) {
  library.is_older = -1;
  ExpectMessage(std::string{"(critical) Ошибка: У вас старая версия библеотеки velmox.dll\r\n"
                            "Скачайте свежую версию по адресу "} +
                settings::kDownloadPage);
  EXPECT_EQ(RunProgram(), 0);
  EXPECT_THAT(QApplication::topLevelWidgets(), IsEmpty());
}

TEST_F(Startup, AMissingLibraryEndsInTheErrorReport) {
  const std::string report = "Произошла ошибка, программа будет закрыта.\n\nнет библиотеки";
  ExpectMessage("(critical) Ошибка: " + report);
  // The return type is spelled out because a lambda that only throws would be deduced as returning
  // void.
  const auto missing = []() -> std::unique_ptr<platform::UtilityLibrary> {
    throw std::runtime_error{"нет библиотеки"};
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(application.Run([&] { game::Main(game, missing); }), 1);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(report));
}

TEST_F(Startup, TheBuiltInLibraryIsNewEnoughAndDrawsEveryValue) {
  const auto built_in = platform::CreateUtilityLibrary();
  EXPECT_EQ(built_in->VersionInfo().IsOlderThan(1, 2, 0), 0);
  EXPECT_EQ(built_in->VersionInfo().IsOlderThan(99, 0, 0), -1);

  // Both bounds can be drawn, so there are 112 values. With 10,000 draws each comes up about 89
  // times, and a missing one by chance is practically impossible.
  const auto draws = [](platform::UtilityLibrary& from) {
    std::vector<int> values(10'000);
    for (int& value : values) value = from.Tools().RandomBetween(0, 111);
    return values;
  };
  const std::vector<int> values = draws(*built_in);
  const std::set<int> seen{values.begin(), values.end()};
  EXPECT_EQ(seen.size(), 112);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 111);
  EXPECT_NE(values, draws(*platform::CreateUtilityLibrary())) << "each run has its own seed";
}

// With pauses that really wait, and would for an hour if the program's end did not cut them short.
class Ending : public GameFixture {
 protected:
  // The step runs from a timer inside the wait, so the game's own calls are still on the stack
  // below it. It is captured by value because the pause comes after this method has returned.
  void DuringNextRealPause(const Step& step) {
    DuringNextPause([step] {
      QTimer::singleShot(1ms, step);
      platform::Wait(1h);
    });
  }
};

TEST_F(Ending, ExitWorksWithAnOldPauseOnTheStack) {
  BeginAgainstComputer();
  DuringNextRealPause([] {
    LeaveForMenu();
    Click("Command2");
  });
  ClickLeft(kWater);
  EXPECT_EQ(platform::ExitStatus(), 0);
}

TEST_F(Ending, ClosingTheBattleInTheLastPauseEntersNoRecord) {
  BeginAgainstComputer();
  for (const CellIndex ship : kSecondFleet) {
    // Armed only before the final hit; any earlier and the close would land in a pause of a battle
    // not yet won.
    if (ship == kSecondFleet.back()) DuringNextRealPause(AskToClose);
    ClickLeft(ship);
  }
  EXPECT_EQ(platform::ExitStatus(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.RecordFile()));
}

TEST_F(Ending, ClosingTheMenuEndsTheProgram) {
  AskToClose();
  EXPECT_EQ(platform::ExitStatus(), 0);
}

TEST_F(Ending, AFailureInANestedShotStopsTheOuterOneToo) {
  BeginAgainstComputer();
  for (const CellIndex ship : Cells{kSecondFleet.begin() + 2, kSecondFleet.end()}) ClickLeft(ship);
  // Two ship cells are left. The shot at the first pauses, the shot at the second runs inside that
  // pause, and its own pause throws. The two pause steps must therefore be set in this order.
  DuringNextRealPause([] { ClickLeft(kSecondFleet[1]); });
  DuringNextPause([] { throw std::runtime_error{"сбой"}; });
  InNextDialog([] { EXPECT_THAT(DismissMessage(), testing::EndsWith("сбой")); });
  ClickLeft(kSecondFleet[0]);
  EXPECT_EQ(platform::ExitStatus(), 1);
  EXPECT_EQ(Turn(), PlayerNo::One) << "the outer shot went on to end the game";
}

}  // namespace
}  // namespace tests
