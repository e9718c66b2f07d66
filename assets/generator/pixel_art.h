#pragma once

#include <QImage>

// The small pictures, in which every pixel counts.
namespace assets {

QImage Water();
QImage Hole();
QImage Icon();
QImage Hand();
QImage Target();

}  // namespace assets
