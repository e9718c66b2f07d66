#include "assets/generator/sounds.h"

#include <QDataStream>
#include <QIODevice>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/generator/curves.h"

// A sound is a function of time, called once for each sample in order.
namespace assets {
namespace {

constexpr int kRate = 44100;

// White noise through a resonant filter whose frequency may glide.
class Noise {
 public:
  explicit Noise(int seed) : seed_{seed} {}

  double Below(double hertz) { return Step(hertz).low_; }
  double Around(double hertz) { return Step(hertz).band_; }

 private:
  Noise& Step(double hertz) {
    const double rate = 2 * std::sin(kFullTurn / 2 * hertz / kRate);
    // A narrower band lets less through; this keeps the loudness as the frequency glides.
    const double white = Scatter(count_++, seed_) / std::sqrt(rate);
    low_ += rate * band_;
    band_ += rate * (white - low_ - 1.1 * band_);
    return *this;
  }

  int seed_;
  int count_ = 0;
  double low_ = 0;
  double band_ = 0;
};

// Rises quickly from `start` on, then dies away.
double Burst(double t, double start, double attack, double decay) {
  return t < start ? 0 : Ramp(t, start, start + attack) * std::exp((start - t) / decay);
}

// A sine whose pitch glides from one frequency towards another.
double Glide(double t, double from, double to, double glide) {
  return std::sin(kFullTurn * (to * t + (from - to) * glide * (1 - std::exp(-t / glide))));
}

QByteArray Wav(const std::vector<double>& samples, double gain) {
  const quint32 size = samples.size() * sizeof(qint16);
  QByteArray wav;
  QDataStream out{&wav, QIODevice::WriteOnly};
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << 36 + size;
  out.writeRawData("WAVEfmt ", 8);
  out << quint32{16} << quint16{1} << quint16{1};  // This chunk's size, PCM, mono.
  out << quint32{kRate} << quint32{2 * kRate} << quint16{2} << quint16{16};
  out.writeRawData("data", 4);
  out << size;
  for (const double sample : samples) out << static_cast<qint16>(qRound(sample * gain * 32767));
  return wav;
}

// Scaled to the given peak, free of any offset, and faded to silence so that it ends without a pop.
QByteArray Render(double seconds, double peak, const std::function<double(double)>& sound) {
  std::vector<double> samples(qRound(seconds * kRate));
  double offset = 0;
  double loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double value = sound(t);
    offset += (value - offset) * kFullTurn * 25 / kRate;
    samples[i] = (value - offset) * Ramp(t, seconds, 0.75 * seconds);
    loudest = std::max(loudest, std::abs(samples[i]));
  }
  return Wav(samples, peak / loudest);
}

}  // namespace

QByteArray Boom() {
  Noise crack{1};
  Noise blast{2};
  Noise rumble{3};
  Noise debris{4};
  return Render(0.95, 0.8, [&](double t) {
    const double crackle = std::pow(std::abs(Scatter(static_cast<int>(t * 140), 5)), 8);
    const double mix =
        0.9 * crack.Around(2400) * Burst(t, 0, 0.001, 0.025) +
        1.6 * blast.Below(260 + 2200 * std::exp(-t / 0.08)) * Burst(t, 0, 0.004, 0.22) +
        1.1 * rumble.Below(120) * Burst(t, 0.02, 0.08, 0.4) +
        1.0 * Glide(t, 150, 48, 0.06) * Burst(t, 0, 0.003, 0.2) +
        0.5 * debris.Around(1700) * crackle * Burst(t, 0.12, 0.1, 0.25);
    return std::tanh(0.8 * mix);  // Rounds the peaks off, which gives it body on small speakers.
  });
}

QByteArray ShotAndSplash() {
  constexpr double kSplash = 0.19;
  Noise report{6};
  Noise plunge{7};
  Noise spray{8};
  return Render(0.48, 0.7, [&](double t) {
    const double shot =
        1.8 * report.Below(500 + 4000 * std::exp(-t / 0.02)) * Burst(t, 0, 0.001, 0.035) +
        1.1 * Glide(t, 320, 85, 0.02) * Burst(t, 0, 0.001, 0.04);
    const double whistle = 0.1 * Glide(t, 2400, 700, 0.16) * Ramp(t, 0.02, 0.07) *
                           Ramp(t, kSplash + 0.01, kSplash - 0.03);
    const double splash = 0.9 * plunge.Around(900) * Burst(t, kSplash, 0.008, 0.05) +
                          0.45 * spray.Around(1500 + 2200 * Ramp(t, 0.48, kSplash)) *
                              Burst(t, kSplash + 0.01, 0.04, 0.09);
    double bubbles = 0;
    for (int i = 0; i < 6; ++i) {
      const double start = kSplash + 0.032 * i + 0.008 * Scatter(i, 9);
      const double pitch = 340 + 130 * i + 90 * Scatter(i, 10);
      if (t < start) continue;
      bubbles +=
          0.8 / (1 + i) * Glide(t - start, pitch, 2.4 * pitch, 0.06) * Burst(t, start, 0.002, 0.02);
    }
    return std::tanh(0.8 * (shot + whistle + splash + bubbles));
  });
}

QByteArray Click() {
  Noise tap{11};
  return Render(0.07, 0.4, [&](double t) {
    return Glide(t, 900, 620, 0.008) * Burst(t, 0, 0.001, 0.011) +
           0.3 * Glide(t, 1900, 1650, 0.008) * Burst(t, 0, 0.001, 0.005) +
           0.3 * tap.Around(2600) * Burst(t, 0, 0.0005, 0.002);
  });
}

}  // namespace assets
