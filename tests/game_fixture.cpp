#include "tests/game_fixture.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "game/startup.h"

namespace tests {
namespace {

// Before any test creates an application.
const bool kOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

bool RunNext(std::deque<Step>& steps) {
  if (steps.empty()) return false;
  const Step step = std::move(steps.front());
  steps.pop_front();
  step();
  return true;
}

}  // namespace

GameFixture::GameFixture() {
  qApp->installEventFilter(this);
  sound.on_play = [this](const std::filesystem::path& file) {
    heard_.push_back(file.lexically_relative(folder.Path()));
  };
  library.on_pause = [this](platform::Seconds duration) {
    heard_.push_back(QString{"%1 s"}.arg(duration.count()).toStdString());
    OnPause();
    platform::UnwindIfEnding();
  };
}

void GameFixture::TearDown() {
  EXPECT_THAT(pause_steps_, IsEmpty()) << "a pause did not come";
  EXPECT_THAT(dialog_steps_, IsEmpty()) << "a dialog did not open";
  qApp->removeEventFilter(this);
}

void GameFixture::Main() {
  game::Main(game, [this] { return std::move(unclaimed_library); });
}

void GameFixture::Start() {
  platform::RunHandler([this] { Main(); });
  QApplication::processEvents();
}

void GameFixture::ExpectMessage(const std::string& message) {
  InNextDialog([message] { EXPECT_EQ(DismissMessage(), message); });
}

void GameFixture::ExpectEndBox(const std::string& message) {
  InNextDialog([message] {
    EXPECT_EQ(FrontName(), "Form4");
    EXPECT_EQ(Text("Label1"), message);
    Click("Command1");
  });
}

void GameFixture::OnPause() { RunNext(pause_steps_); }

void GameFixture::OnDialog() {
  const QPointer<QWidget> dialog = &Front();
  EXPECT_TRUE(RunNext(dialog_steps_)) << "unexpected: " << dialog->windowTitle().toStdString();
  if (!dialog.isNull() && dialog->isVisible()) {
    ADD_FAILURE() << "left open: " << dialog->windowTitle().toStdString();
    dialog->hide();
  }
}

bool GameFixture::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType() &&
      qobject_cast<QWidget*>(receiver)->isModal()) {
    QTimer::singleShot(0, this, [this] {
      QApplication::processEvents();  // Lets the dialog take the focus.
      OnDialog();
    });
  }
  return event->type() == QEvent::Timer && receiver->objectName() == "Timer1" && !timer_runs_;
}

void GameFixture::OpenPlacementForTwo() {
  ExpectMessage("Вартуна: Первый игрок ставте корабли");
  Click("Command1");
}

void GameFixture::BeginTwoPeople() {
  OpenPlacementForTwo();
  Place(kFirstFleet);
  ExpectMessage("Вартуна: Второй игрок ставте корабли");
  Click("Command1");
  Place(kSecondFleet);
  Click("Command1");
  Heard();
}

void GameFixture::BeginAgainstComputer() {
  Click("Command3");
  Place(kFirstFleet);
  library.draws.assign(kSecondFleet.begin(), kSecondFleet.end());
  library.draws.push_back(kWater);
  Click("Command1");
  Heard();
}

void GameFixture::Place(const Cells& cells) {
  for (const CellIndex cell : cells) ClickLeft(cell);  // Both grids are "Image1".
}

void GameFixture::Tick(int times) {
  std::vector<QTimer*> running;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    auto* timer = window->findChild<QTimer*>("Timer1");
    if (timer != nullptr && timer->isActive()) running.push_back(timer);
  }
  ASSERT_LE(running.size(), 1) << "a closed battle's timer ticks on";
  for (int tick = 0; tick < times && !running.empty(); ++tick) {
    QMetaObject::invokeMethod(running.front(), "timeout");
  }
}

int GameFixture::ShipsLeft(PlayerNo board) {
  return std::stoi(Text(board == PlayerNo::Two ? "Label2" : "Label3", Window("Form1")));
}

int GameFixture::Misses() { return std::stoi(Text("Label6", Window("Form1"))); }

std::optional<PlayerNo> GameFixture::Turn() {
  const bool first = Control("Label5(1)", Window("Form1")).isVisible();
  const bool second = Control("Label5(2)", Window("Form1")).isVisible();
  EXPECT_FALSE(first && second);
  if (!first && !second) return std::nullopt;
  return first ? PlayerNo::One : PlayerNo::Two;
}

Cells GameFixture::ShipsOn(PlayerNo board) const {
  Cells ships;
  for (CellIndex cell = 0; cell < game::kCellCount; ++cell) {
    if (game.state.ShipBoard(cell, board)) ships.push_back(cell);
  }
  return ships;
}

std::optional<int> GameFixture::Frame(CellIndex cell, PlayerNo board) {
  const auto& sheet = game.pictures.SpriteSheet;
  const auto found = std::ranges::find(sheet, game.battle->GridOf(board).PictureAt(cell));
  if (found == sheet.end()) return std::nullopt;
  return found - sheet.begin();
}

}  // namespace tests
