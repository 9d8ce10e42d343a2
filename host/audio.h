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

// How long audio_queue waits at most for a full device queue to drain before
// it gives up on the device (a stalled or removed device never drains).
constexpr uint32_t audio_drain_limit_ms = 500;

bool audio_open(audio_output* a);
// Queues one frame of interleaved signed 16-bit samples (bytes = 2 x values).
// False when SDL refused a call or the device stopped draining its queue.
bool audio_queue(audio_output* a, const int16_t* samples, uint32_t bytes);
void audio_clear(audio_output* a);
void audio_close(audio_output* a);

// The SDL calls that the audio output makes, in one place so that a test can
// stand in for the device and its clock.
struct audio_system {
    decltype(&SDL_OpenAudioDevice) open_device;
    decltype(&SDL_CloseAudioDevice) close_device;
    decltype(&SDL_PauseAudioDevice) pause_device;
    decltype(&SDL_GetQueuedAudioSize) queued_size;
    decltype(&SDL_QueueAudio) queue;
    decltype(&SDL_ClearQueuedAudio) clear_queue;
    decltype(&SDL_NewAudioStream) new_stream;
    decltype(&SDL_AudioStreamPut) stream_put;
    decltype(&SDL_AudioStreamAvailable) stream_available;
    decltype(&SDL_AudioStreamGet) stream_get;
    decltype(&SDL_AudioStreamClear) stream_clear;
    decltype(&SDL_FreeAudioStream) free_stream;
    uint64_t (*counter)();
    uint64_t (*counter_frequency)();
    void (*delay)(uint32_t ms);
};

// SDL itself.
extern const audio_system audio_sdl;
// Makes the audio output use `calls` from now on; returns the set it used.
const audio_system* audio_use(const audio_system* calls);
