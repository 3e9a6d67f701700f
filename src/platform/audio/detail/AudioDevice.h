#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ws {

/// The sound card, through SDL2: a stereo float stream pulled by SDL's audio
/// thread. The fill function runs on that thread; it must be thread-safe
/// against the game and must not block for long.
class AudioDevice {
  public:
    /// Writes `frames` interleaved stereo frames into `out`.
    using FillFunction = std::function<void(float* out, int frames)>;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the default output at `sampleRate` with buffers of
    /// `bufferFrames` and starts pulling from `fill`. Without a sound card the
    /// open fails: that is logged and returns false, and the game runs silent.
    bool open(int sampleRate, int bufferFrames, FillFunction fill);
    /// Stops the callback (it has returned when this does) and closes.
    void close();
    bool isOpen() const { return device_ != 0; }
    /// SDL's driver name ("pulseaudio", "alsa", "dummy"...), empty when closed.
    const std::string& driverName() const { return driver_; }

  private:
    friend struct AudioDeviceCallback;
    std::uint32_t device_ = 0;
    bool subsystemUp_ = false;
    std::string driver_;
    FillFunction fill_;
};

}  // namespace ws
