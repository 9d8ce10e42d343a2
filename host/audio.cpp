#include "audio.h"

#include <cstdio>

#include <SDL.h>

namespace {

// Queue thresholds in bytes of the device format, from its frequency.
uint32_t queue_cap(const audio_output* a) {
    return static_cast<uint32_t>(a->obtained.freq) * 200u / 1000u;
}
uint32_t start_level(const audio_output* a) {
    return static_cast<uint32_t>(a->obtained.freq) * 160u / 1000u;
}

}  // namespace

bool audio_open(audio_output* a) {
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 480;
    want.callback = nullptr;  // queue mode
    a->device = SDL_OpenAudioDevice(nullptr, 0, &want, &a->obtained,
                                    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (a->device == 0) {
        std::fprintf(stderr, "SDL audio: %s\n", SDL_GetError());
        return false;
    }
    a->stream = SDL_NewAudioStream(AUDIO_S16LSB, 2, 32768, a->obtained.format,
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
    uint32_t q = SDL_GetQueuedAudioSize(a->device);
    if (q == 0 && a->playing) {
        a->underruns += 1;
        SDL_PauseAudioDevice(a->device, 1);
        a->playing = 0;
    }
    if (q > queue_cap(a) && a->playing) {
        uint64_t start = SDL_GetPerformanceCounter();
        while (q > queue_cap(a)) {
            SDL_Delay(1);
            q = SDL_GetQueuedAudioSize(a->device);
        }
        a->backpressure_ticks += SDL_GetPerformanceCounter() - start;
    }
    if (SDL_AudioStreamPut(a->stream, samples, static_cast<int>(bytes)) != 0) return false;
    static uint8_t chunk[8192];
    int available;
    while ((available = SDL_AudioStreamAvailable(a->stream)) > 0) {
        int got = SDL_AudioStreamGet(a->stream, chunk, available < 8192 ? available : 8192);
        if (got < 0) return false;
        if (SDL_QueueAudio(a->device, chunk, static_cast<uint32_t>(got)) != 0) return false;
        if (got == 0) break;
    }
    q = SDL_GetQueuedAudioSize(a->device);
    if (q > a->max_queued) a->max_queued = q;
    if (!a->playing && q >= start_level(a)) {
        SDL_PauseAudioDevice(a->device, 0);
        a->playing = 1;
    }
    return available == 0;
}

void audio_clear(audio_output* a) {
    if (a->device == 0) return;
    SDL_PauseAudioDevice(a->device, 1);
    SDL_ClearQueuedAudio(a->device);
    SDL_AudioStreamClear(a->stream);
    a->playing = 0;
}

void audio_close(audio_output* a) {
    if (a->device != 0) SDL_CloseAudioDevice(a->device);
    if (a->stream) SDL_FreeAudioStream(a->stream);
    a->device = 0;
    a->stream = nullptr;
}
