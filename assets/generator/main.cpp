// Draws the game's pictures and synthesises its sounds into the folder that it is given.

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <iostream>

#include "assets/generator/pixel_art.h"
#include "assets/generator/sounds.h"
#include "assets/generator/sprite_sheet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: generator FOLDER\n";
    return EXIT_FAILURE;
  }
  const QDir folder{QString::fromLocal8Bit(argv[1])};
  // QImage takes the file format from the suffix of the name, so the suffix has to stay when a
  // picture is renamed.
  const auto picture = [&](const char* name, const QImage& image) {
    return image.save(folder.filePath(name));
  };
  const auto sound = [&](const char* name, const QByteArray& wav) {
    QFile file{folder.filePath(name)};
    // QFile buffers what it is given, so a full disk may show only at the flush, which therefore
    // counts towards success.
    return file.open(QFile::WriteOnly) && file.write(wav) == wav.size() && file.flush();
  };

  using namespace assets;
  // The chain stops at the first failure: files saved before it stay in the folder, and the
  // pictures and sounds after it are not made.
  if (picture("water.png", Water()) && picture("miss.png", Hole()) &&
      picture("ship.png", SpriteSheet()) && picture("icon.png", Icon()) &&
      picture("hand.png", Hand()) && picture("aim.png", Target()) && sound("boom.wav", Boom()) &&
      sound("strel.wav", ShotAndSplash()) && sound("click.wav", Click())) {
    return EXIT_SUCCESS;
  }
  std::cerr << "generator: cannot write to " << argv[1] << '\n';
  return EXIT_FAILURE;
}
