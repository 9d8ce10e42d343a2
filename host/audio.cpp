#include "audio.h"

#include <cstdio>

#include <SDL.h>

const audio_system audio_sdl = {
    SDL_OpenAudioDevice,      SDL_CloseAudioDevice,      SDL_PauseAudioDevice,
    SDL_GetQueuedAudioSize,   SDL_QueueAudio,            SDL_ClearQueuedAudio,
    SDL_NewAudioStream,       SDL_AudioStreamPut,        SDL_AudioStreamAvailable,
    SDL_AudioStreamGet,       SDL_AudioStreamClear,      SDL_FreeAudioStream,
    SDL_GetPerformanceCounter, SDL_GetPerformanceFrequency, SDL_Delay,
};

namespace {

const audio_system* sdl = &audio_sdl;

// Queue thresholds in bytes of the device format, from its frequency.
uint32_t queue_cap(const audio_output* a) {
    return static_cast<uint32_t>(a->obtained.freq) * 200u / 1000u;
}
uint32_t start_level(const audio_output* a) {
    return static_cast<uint32_t>(a->obtained.freq) * 160u / 1000u;
}

// Conversion passes through one fixed buffer in chunks; nothing is allocated
// per frame.
uint8_t chunk[8192];

}  // namespace

const audio_system* audio_use(const audio_system* calls) {
    const audio_system* previous = sdl;
    sdl = calls;
    return previous;
}

bool audio_open(audio_output* a) {
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 480;
    want.callback = nullptr;  // queue mode
    a->device = sdl->open_device(nullptr, 0, &want, &a->obtained,
                                 SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (a->device == 0) {
        std::fprintf(stderr, "SDL audio: %s\n", SDL_GetError());
        return false;
    }
    a->stream = sdl->new_stream(AUDIO_S16LSB, 2, 32768, a->obtained.format,
                                a->obtained.channels, a->obtained.freq);
    if (!a->stream) {
        std::fprintf(stderr, "Audio converter: %s\n", SDL_GetError());
        audio_close(a);
        return false;
    }
    std::fprintf(stderr, "Audio: 32768 Hz stereo -> %d Hz stereo, %u device frames\n",
                 a->obtained.freq, static_cast<unsigned>(a->obtained.samples));
    return true;
}

bool audio_queue(audio_output* a, const int16_t* samples, uint32_t bytes) {
    if (a->device == 0) return true;
    uint32_t q = sdl->queued_size(a->device);
    if (q == 0 && a->playing) {
        a->underruns += 1;
        sdl->pause_device(a->device, 1);
        a->playing = 0;
    }
    if (q > queue_cap(a) && a->playing) {
        // The device drains its queue in real time, so waiting slows the
        // emulation to the device's pace. A device that stopped consuming
        // (stalled, or unplugged) would hold the host here for good: after
        // the limit the output gives up and the host mutes the run.
        const uint64_t start = sdl->counter();
        const uint64_t limit = sdl->counter_frequency() * audio_drain_limit_ms / 1000;
        bool stalled = false;
        while (q > queue_cap(a)) {
            if (sdl->counter() - start > limit) {
                stalled = true;
                break;
            }
            sdl->delay(1);
            q = sdl->queued_size(a->device);
        }
        a->backpressure_ticks += sdl->counter() - start;
        if (stalled) {
            SDL_SetError("the audio device stopped playing its queue");
            return false;
        }
    }
    if (sdl->stream_put(a->stream, samples, static_cast<int>(bytes)) != 0) return false;
    int available;
    while ((available = sdl->stream_available(a->stream)) > 0) {
        int want = available < static_cast<int>(sizeof chunk) ? available
                                                              : static_cast<int>(sizeof chunk);
        int got = sdl->stream_get(a->stream, chunk, want);
        if (got < 0) return false;
        if (sdl->queue(a->device, chunk, static_cast<uint32_t>(got)) != 0) return false;
        // A stream that reports bytes but hands none out would loop forever.
        if (got == 0) break;
    }
    q = sdl->queued_size(a->device);
    if (q > a->max_queued) a->max_queued = q;
    if (!a->playing && q >= start_level(a)) {
        sdl->pause_device(a->device, 0);
        a->playing = 1;
    }
    return available == 0;
}

void audio_clear(audio_output* a) {
    if (a->device == 0) return;
    sdl->pause_device(a->device, 1);
    sdl->clear_queue(a->device);
    sdl->stream_clear(a->stream);
    a->playing = 0;
}

void audio_close(audio_output* a) {
    if (a->device != 0) sdl->close_device(a->device);
    if (a->stream) sdl->free_stream(a->stream);
    a->device = 0;
    a->stream = nullptr;
}
