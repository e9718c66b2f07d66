/*
 * Checks the windows' shape, captions, focus order and painting. `ExpectWindow` examines the
 * window in front and leaves it open; `ExpectDialog` books the same examination for a dialog that
 * a later click will open, so it has to be called before that click. The remaining tests compare
 * geometry after a change of game mode, and pixels at several ratios and scale factors.
 */
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "tests/game_fixture.h"

namespace tests {
namespace {

class Windows : public GameFixture {
 protected:
  // What holds for every window. `title` is null where there is no title bar.
  static void ExpectWindow(const char* name, QSize size, const char* title,
                           const std::vector<std::string>& focus_order) {
    SCOPED_TRACE(name);
    const QWidget& window = Front();
    EXPECT_EQ(FrontName(), name);
    EXPECT_EQ(window.minimumSize(), size);
    EXPECT_EQ(window.maximumSize(), size);
    const QPoint off_centre = window.geometry().center() - window.screen()->geometry().center();
    // Allows one pixel of rounding in each direction, as the distance is the sum of both.
    EXPECT_LE(off_centre.manhattanLength(), 2);
    EXPECT_EQ(window.windowFlags().testFlag(Qt::FramelessWindowHint), title == nullptr);
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    if (title != nullptr) {
      EXPECT_EQ(window.windowTitle().toStdString(), title);
    }
    ExpectNoCaptionClipped();

    // Focus is read before each Tab. After the last control it must be back at the first, which
    // shows that the cycle closes and that no unlisted control takes part.
    for (const std::string& control : focus_order) {
      EXPECT_EQ(Focused(), control);
      Press(Qt::Key_Tab);
    }
    EXPECT_EQ(Focused(), focus_order.front());
    Press(Qt::Key_Escape);
    // Only a modal window is expected to stay open on a closing request. For the menu the same
    // request ends the program, and the rest of the test could not go on.
    if (window.isModal()) AskToClose();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(platform::ExitStatus(), std::nullopt);
  }

  static void ExpectNoCaptionClipped() {
    for (QLabel* label : Front().findChildren<QLabel*>()) {
      EXPECT_TRUE(ShowsItsTextInFull(*label)) << label->text().toStdString();
    }
    for (const QPushButton* button : Front().findChildren<QPushButton*>()) {
      // Buttons beyond the right edge cannot be seen, so their captions are not measured.
      if (button->x() > Front().width()) continue;
      // Keeps more than 4 pixels free beside the text: on a button 80 wide it must measure less
      // than 76.
      EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 4)
          << button->text().toStdString();
    }
  }

  void ExpectDialog(const char* name, QSize size, const char* title,
                    const std::vector<std::string>& focus_order) {
    // Captures by value because the step runs only when the dialog opens, after the caller's
    // temporary list is gone. Enter then ends the dialog, so that the click that opened it can
    // return.
    InNextDialog([=] {
      ExpectWindow(name, size, title, focus_order);
      Press(Qt::Key_Enter);
    });
  }
};

TEST_F(Windows, AllSixHaveTheirShapeCaptionsAndKeys) {
  ExpectWindow("Form5", {368, 242}, "Вартуна  v 2.3",
               {"Command3", "Command1", "Command4", "Command2"});
  ExpectDialog("Form6", {227, 312}, "Таблица рекордов", {"Command1"});
  Click("Command4");

  Click("Command3");
  ExpectWindow("Form3", {388, 598}, nullptr, {"Command2", "Command3"});
  EXPECT_EQ(Control("Command3").toolTip().toStdString(), "Случайное растановление кораблей");
  Click("Command3");
  Click("Command1");

  ExpectWindow("Form1", {798, 598}, nullptr, {"Command1"});
  ExpectDialog("Form4", {387, 76}, nullptr, {"Command1"});
  ExpectDialog("Form7", {241, 90}, "У вас рекорд !!!", {"Text1", "Command1", "Command2"});
  // The cells are looked up because the fleets need not lie where a fixed list would have them.
  // Sinking the last ship brings up both dialogs booked above, in that order.
  for (const CellIndex ship : ShipsOn(PlayerNo::Two)) ClickLeft(ship);
}

TEST_F(Windows, TheMissCounterIsBackAfterAGameBetweenTwoPeople) {
  const auto expect_layout = [](bool counter_shown, QRect turn_label) {
    for (const char* name : {"Label6", "Label7", "Line53"}) {
      EXPECT_EQ(Control(name).isVisible(), counter_shown) << name;
    }
    EXPECT_EQ(Control("Label5(1)").geometry(), turn_label);
  };
  // The game without the counter comes first, so the second layout proves that the change is
  // undone. The turn label keeps its right edge at 345 in both: 120 + 225 and 224 + 121.
  BeginTwoPeople();
  expect_layout(false, {120, 0, 225, 25});
  LeaveForMenu();
  EXPECT_EQ(Focused(), "Command3");
  BeginAgainstComputer();
  expect_layout(true, {224, 0, 121, 25});
}

TEST_F(Windows, GridLinesAreEvenAndCellsSeamlessAtAnyPixelRatio) {
  Click("Command3");
  for (const double ratio : {1.0, 1.1, 1.25, 1.5, 2.0}) {
    QImage painted{Front().size() * ratio, QImage::Format_RGB32};
    painted.setDevicePixelRatio(ratio);
    Front().render(&painted);

    // Across the first row, from the middle of its first cell to the middle of its last.
    const QPoint from = CentreOfCell("Image1", 0) * ratio;
    // Holds the thickness of each black line met. The scan starts in a blue cell, so a black pixel
    // after a blue one opens an entry before `lines.back()` is used.
    std::vector<int> lines;
    for (int x = from.x(); x < CentreOfCell("Image1", 7).x() * ratio; ++x) {
      if (painted.pixelColor(x, from.y()) == Qt::blue) continue;
      // A blended colour at a line's edge, or a seam within a cell, stops the test here.
      ASSERT_EQ(painted.pixelColor(x, from.y()), Qt::black) << ratio;
      if (painted.pixelColor(x - 1, from.y()) == Qt::blue) lines.push_back(0);
      ++lines.back();
    }
    // Eight cells have seven lines between them. The thickness is the ratio rounded down: 1 pixel
    // up to 1.5, and 2 at 2.0.
    EXPECT_EQ(lines, std::vector<int>(7, static_cast<int>(ratio))) << ratio;
  }
}

// A base of its own, since Qt reads the scale before the fixture's body can set it.
class Scale : public testing::WithParamInterface<double> {
 protected:
  Scale() { qputenv("QT_SCALE_FACTOR", QByteArray::number(GetParam())); }
  // Runs after the fixture's destructor, so later tests start unscaled.
  ~Scale() override { qunsetenv("QT_SCALE_FACTOR"); }
};

// `Scale` must stay the first base, since bases are constructed in the order listed.
class Cursors : public Scale, public GameFixture {
 protected:
  static QImage ExpectCursor(const char* file, QPointF hot_spot) {
    SCOPED_TRACE(file);
    const double scale = GetParam();
    const QImage drawn{QString{":/"} + file};
    // Images in different formats do not compare as equal, hence the conversion.
    QImage shown = Front().cursor().pixmap().toImage().convertToFormat(drawn.format());
    EXPECT_EQ(shown.size(), drawn.size() * scale);
    // Rounded to whole pixels: at 1.5 the hot spot (12, 1) becomes (18, 2).
    EXPECT_EQ(Front().cursor().hotSpot(), (hot_spot * scale).toPoint());
    // At a whole factor each pixel is simply repeated, so the match must be exact. At 1.5 only
    // size and hot spot are checked.
    if (scale == std::floor(scale)) {
      EXPECT_TRUE(shown == drawn.scaled(shown.size())) << "blurred";
    }
    return shown;
  }
};

TEST_P(Cursors, GrowWithTheWindows) {
  Click("Command3");
  ExpectCursor("hand.png", {12, 1});
  Click("Command3");
  Click("Command1");
  const QImage aim = ExpectCursor("aim.png", {8, 8});
  // The rings are as thick on one side of the centre as on the other, but for rounding.
  const int middle = aim.height() / 2;
  // Compares the middle row with its mirror image, the first pixel against the last and so on
  // inwards.
  for (int x = 0; x < middle; ++x) {
    EXPECT_NEAR(qGray(aim.pixel(x, middle)), qGray(aim.pixel(aim.width() - 1 - x, middle)), 1) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(AtScale, Cursors, testing::Values(1, 1.5, 2));

}  // namespace
}  // namespace tests
