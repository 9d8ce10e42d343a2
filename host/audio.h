// Sound output: the machine's 32768 Hz stereo samples, resampled to the
// device rate and queued on one SDL playback device.
#pragma once

#include <cstdint>

#include <SDL_audio.h>

struct audio_output {
    uint32_t device;          // 0 = no device open
    SDL_AudioSpec obtained;   // the format SDL granted
    SDL_AudioStream* stream;  // 32768 Hz to the device format
    uint8_t playing;          // unpaused and consuming its queue
    uint32_t underruns;
    uint32_t max_queued;          // bytes, measured right after queuing a frame
    uint64_t backpressure_ticks;  // performance-counter ticks spent waiting
};

bool audio_open(audio_output* a);
// Queues one frame of interleaved signed 16-bit samples (bytes = 2 x values).
bool audio_queue(audio_output* a, const int16_t* samples, uint32_t bytes);
void audio_clear(audio_output* a);
void audio_close(audio_output* a);
