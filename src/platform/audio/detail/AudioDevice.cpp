/*
 * Feeds SDL's audio thread with stereo float frames from a stored fill function. open() starts
 * from a closed state, stores the function, opens the device paused and only then lets it run.
 * close() undoes whichever steps device_ and subsystemUp_ record, so it suits a half-finished
 * open, a repeated call and the destructor alike.
 */
#include "platform/audio/detail/AudioDevice.h"

#include <SDL.h>

#include <cstring>

#include "platform/base/LogSink.h"

namespace ws {

struct AudioDeviceCallback {
    static void SDLCALL pull(void* user, Uint8* stream, int bytes) {
        auto* self = static_cast<AudioDevice*>(user);
        // A stereo float frame takes 8 bytes, so a 4096-byte buffer asks for 512 frames.
        const int frames = bytes / int(2 * sizeof(float));
        if (self->fill_)
            self->fill_(reinterpret_cast<float*>(stream), frames);
        else
            std::memset(stream, 0, std::size_t(bytes));
    }
};

AudioDevice::~AudioDevice() {
    close();
}

bool AudioDevice::open(int sampleRate, int bufferFrames, FillFunction fill) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("[audio] no audio: ", SDL_GetError());
        return false;
    }
    subsystemUp_ = true;
    // Stored before the device runs, because pull() reads it from the audio thread without a lock.
    fill_ = std::move(fill);

    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = Uint16(bufferFrames);
    want.callback = &AudioDeviceCallback::pull;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the card wants, so the
    // mixer always sees stereo float at our rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log("[audio] no audio device: ", SDL_GetError());
        close();
        return false;
    }
    if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback
        device_ = 0;
    }
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
    driver_.clear();
    // Cleared last, since pull() may use it until the device is closed.
    fill_ = nullptr;
}

}  // namespace ws
