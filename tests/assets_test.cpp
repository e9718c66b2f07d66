/*
 * Tests the built-in pictures and the sound files by measuring them: pictures by size and by the
 * bounds of whatever is not blue, the animation by how much its frames differ, and sounds by their
 * raw 16-bit samples.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QtEndian>

namespace tests {
namespace {

constexpr QRgb kBlue = 0xFF0000FF;

QImage SheetCell(int frame) {
  // Loaded once for all calls. Its 6000 rows hold 50 cells of 120; the last starts at row 5880.
  static const QImage kSheet{":/ship.png"};
  return kSheet.copy(0, 120 * frame, 170, 120);
}

QRect NotBlue(const QImage& image) {
  // Uniting with a null rectangle gives the other one, so an entirely blue image returns an empty
  // result.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kBlue) bounds |= QRect{x, y, 1, 1};
    }
  }
  return bounds;
}

double Change(int from_frame, int to_frame) {
  const QImage from = SheetCell(from_frame);
  const QImage to = SheetCell(to_frame);
  double change = 0;
  for (int i = 0; i < from.sizeInBytes(); ++i) change += std::abs(from.bits()[i] - to.bits()[i]);
  return change;
}

TEST(Assets, PicturesHaveTheirSizesAndLieInPureBlueWater) {
  const std::vector<std::pair<const char*, QSize>> sizes{
      {":/water.png", {71, 46}}, {":/miss.png", {71, 46}}, {":/ship.png", {170, 6000}},
      {":/icon.png", {32, 32}},  {":/hand.png", {32, 32}}, {":/aim.png", {16, 16}}};
  for (const auto& [file, size] : sizes) EXPECT_EQ(QImage{file}.size(), size) << file;

  EXPECT_TRUE(NotBlue(QImage{":/water.png"}).isEmpty());
  EXPECT_EQ(NotBlue(QImage{":/miss.png"}), QRect(9, 8, 53, 30));
  for (int frame = 0; frame < 50; ++frame) {
    // Leaves a blue border one pixel wide in the 170 by 120 cell. A wholly blue cell fails too, as
    // contains() is false for a null rectangle.
    EXPECT_TRUE(QRect(1, 1, 168, 118).contains(NotBlue(SheetCell(frame)))) << "cell " << frame;
  }
}

TEST(Assets, TheFlamesFlowAndTheirLoopHasNoSeam) {
  const double usual_step = Change(35, 36);
  // Frames ten apart must differ clearly more than neighbours do, which a mere flicker would not
  // achieve.
  EXPECT_LT(2 * usual_step, Change(35, 45));
  for (int frame = 21; frame <= 49; ++frame) {
    // Frame 49 is compared with 21, where the loop starts again, and that step may stray from the
    // usual one by 30% like the others.
    EXPECT_NEAR(Change(frame, frame == 49 ? 21 : frame + 1) / usual_step, 1, 0.3) << frame;
  }
}

TEST(Assets, SoundsFitTheirPausesAndNeitherClipNorPop) {
  constexpr int kHeaderSize = 44;
  for (const auto& [name, seconds] :
       {std::pair{"/boom.wav", 1.0}, {"/strel.wav", 0.5}, {"/click.wav", 0.1}}) {
    SCOPED_TRACE(name);
    QFile file{QString{ASSETS_FOLDER} + name};
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QByteArray wav = file.readAll();
    std::vector<int> levels;
    for (int at = kHeaderSize; at < wav.size(); at += 2) {
      levels.push_back(std::abs(qFromLittleEndian<qint16>(wav.data() + at)));
    }
    // At 44100 samples a second, half a second allows 22050.
    EXPECT_LE(levels.size(), seconds * 44100);
    EXPECT_GT(std::ranges::max(levels), 10'000);
    EXPECT_LT(std::ranges::max(levels), 30'000);
    // A sound that starts or ends far from zero would pop.
    EXPECT_LT(levels.front() + levels.back(), 30);
  }
}

}  // namespace
}  // namespace tests
