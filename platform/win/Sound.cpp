#include "platform/win/Sound.h"

#include <cmath>
#include <memory>
#include <numbers>

#include <QDataStream>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/vcl/private/Qt.h"
#include "platform/win/Clock.h"

namespace {

constexpr const char* kPlayers[] = {"pw-play", "paplay", "aplay"};
constexpr quint32 kSampleRate = 22050;
constexpr double kAmplitude = 8000;

platform::Beeper gBeeper;

QString FindPlayer() {
    for (const char* name : kPlayers) {
        if (QString path = QStandardPaths::findExecutable(name); !path.isEmpty()) {
            return path;
        }
    }
    return {};
}

/// One sound while it plays.
class Playback {
public:
    Playback(std::string_view wave, bool loop) {
        platform::EnsureQt();
        process_.setProgram(FindPlayer());
        if (process_.program().isEmpty() || !file_.open() || file_.write(wave.data(), std::ssize(wave)) < 0 ||
            !file_.flush()) {
            return;
        }
        process_.setArguments({file_.fileName()});
        QObject::connect(&process_, &QProcess::finished, [this, loop](int exitCode, QProcess::ExitStatus status) {
            if (loop && exitCode == 0 && status == QProcess::NormalExit) {
                process_.start();
            }
        });
        process_.start();
    }

    ~Playback() {
        process_.disconnect();
        process_.kill();
        process_.waitForFinished();
    }

    void Wait(int milliseconds) { process_.waitForFinished(milliseconds); }

private:
    QTemporaryFile file_;
    QProcess process_;
};

/// A wave file of one channel with 16 bits.
QByteArray SineWave(std::uint32_t frequency, std::uint32_t milliseconds) {
    constexpr quint16 kPcm = 1, kChannels = 1, kSampleSize = 2, kBits = 16;
    constexpr quint32 kFormatSize = 16, kHeaderRest = 36;
    const auto samples = static_cast<quint32>(quint64{kSampleRate} * milliseconds / 1000);

    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto tag = [&](std::string_view text) -> QDataStream& {
        out.writeRawData(text.data(), static_cast<int>(text.size()));
        return out;
    };
    tag("RIFF") << kHeaderRest + samples * kSampleSize;
    tag("WAVEfmt ") << kFormatSize << kPcm << kChannels << kSampleRate << kSampleRate * kSampleSize << kSampleSize
                    << kBits;
    tag("data") << samples * kSampleSize;
    for (quint32 sample = 0; sample < samples; ++sample) {
        out << static_cast<qint16>(kAmplitude * std::sin(2 * std::numbers::pi * frequency * sample / kSampleRate));
    }
    return wave;
}

}  // namespace

void Beep(std::uint32_t frequency, std::uint32_t milliseconds) {
    if (gBeeper) {
        gBeeper(frequency, milliseconds);
        return;
    }
    constexpr int kPlayerStartMs = 500;
    Playback tone(SineWave(frequency, milliseconds).toStdString(), false);
    Sleep(milliseconds);
    tone.Wait(static_cast<int>(platform::ToRealMilliseconds(kPlayerStartMs)));
}

void PlaySound(std::string_view wave, bool loop) {
    static std::unique_ptr<Playback> playing;
    playing.reset();
    if (!wave.empty()) {
        playing = std::make_unique<Playback>(wave, loop);
    }
}

void platform::SetBeeper(Beeper beeper) {
    gBeeper = std::move(beeper);
}
