#pragma once

#include <QByteArray>

// Whole WAV files: 16-bit PCM, mono.
namespace assets {

QByteArray Boom();           // Shorter than the second that follows a hit.
QByteArray ShotAndSplash();  // Shorter than the half second that follows a miss.
QByteArray Click();

}  // namespace assets
