// The audio output against a stand-in device: start level, underruns, the
// backpressure wait and its limit, chunked conversion and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/audio.h"

namespace {

// A playback device, its queue, the resampling stream and a clock in
// microseconds. The device drains `drain_per_ms` bytes for every millisecond
// slept while it is unpaused.
struct fake_device {
    int freq = 48000;
    bool open_fails = false;
    bool stream_fails = false;
    int put_result = 0;
    int get_result = 0;       // when negative, every get fails with it
    int queue_result = 0;
    int forced_available = 0;  // when negative, reported instead of the real count
    uint32_t queued = 0;
    bool paused = true;
    uint32_t drain_per_ms = 0;
    uint64_t now = 0;
    uint64_t in_frames = 0, out_frames = 0;
    uint32_t available = 0;
    std::vector<uint32_t> queue_calls;
    int calls = 0;
    int puts = 0;
    int closes = 0, frees = 0;
    char stream_token = 0;
};

fake_device* dev;

SDL_AudioDeviceID fake_open(const char*, int, const SDL_AudioSpec* want, SDL_AudioSpec* got, int) {
    ++dev->calls;
    if (dev->open_fails) return 0;
    *got = *want;
    got->freq = dev->freq;
    return 7;
}
void fake_close(SDL_AudioDeviceID) { ++dev->calls, ++dev->closes; }
void fake_pause(SDL_AudioDeviceID, int on) { ++dev->calls, dev->paused = on != 0; }
Uint32 fake_queued(SDL_AudioDeviceID) { return ++dev->calls, dev->queued; }
int fake_queue(SDL_AudioDeviceID, const void*, Uint32 len) {
    ++dev->calls;
    if (dev->queue_result != 0) return dev->queue_result;
    dev->queue_calls.push_back(len);
    dev->queued += len;
    return 0;
}
void fake_clear_queue(SDL_AudioDeviceID) { ++dev->calls, dev->queued = 0; }
SDL_AudioStream* fake_new_stream(SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8, int) {
    ++dev->calls;
    return dev->stream_fails ? nullptr : reinterpret_cast<SDL_AudioStream*>(&dev->stream_token);
}
// Converts 32768 Hz stereo frames to the device rate, rounding down overall.
int fake_put(SDL_AudioStream*, const void*, int len) {
    ++dev->calls, ++dev->puts;
    if (dev->put_result != 0) return dev->put_result;
    dev->in_frames += static_cast<uint64_t>(len) / 4;
    uint64_t total = dev->in_frames * static_cast<uint64_t>(dev->freq) / 32768;
    dev->available += static_cast<uint32_t>((total - dev->out_frames) * 4);
    dev->out_frames = total;
    return 0;
}
int fake_available(SDL_AudioStream*) {
    ++dev->calls;
    return dev->forced_available < 0 ? dev->forced_available : static_cast<int>(dev->available);
}
int fake_get(SDL_AudioStream*, void*, int len) {
    ++dev->calls;
    if (dev->get_result < 0) return dev->get_result;
    int n = std::min(len, static_cast<int>(dev->available));
    dev->available -= static_cast<uint32_t>(n);
    return n;
}
void fake_stream_clear(SDL_AudioStream*) { ++dev->calls, dev->available = 0; }
void fake_free(SDL_AudioStream*) { ++dev->calls, ++dev->frees; }
uint64_t fake_counter() { return dev->now; }
uint64_t fake_frequency() { return 1000000; }
void fake_delay(uint32_t ms) {
    ++dev->calls;
    dev->now += ms * 1000ull;
    if (!dev->paused) dev->queued -= std::min(dev->queued, dev->drain_per_ms * ms);
}

const audio_system fake_calls = {
    fake_open,   fake_close,     fake_pause,   fake_queued,    fake_queue,
    fake_clear_queue, fake_new_stream, fake_put, fake_available, fake_get,
    fake_stream_clear, fake_free, fake_counter, fake_frequency, fake_delay,
};

class AudioOutput : public ::testing::Test {
protected:
    void SetUp() override {
        dev = &device;
        previous = audio_use(&fake_calls);
    }
    void TearDown() override {
        audio_use(previous);
        dev = nullptr;
    }
    // One guest frame: 549 stereo samples at 32768 Hz.
    bool frame() { return audio_queue(&a, samples, sizeof samples); }
    bool nothing() { return audio_queue(&a, samples, 0); }
    void open_at(int freq) {
        device.freq = freq;
        ASSERT_TRUE(audio_open(&a));
    }

    fake_device device;
    const audio_system* previous = nullptr;
    audio_output a{};
    int16_t samples[549 * 2] = {};
};

TEST_F(AudioOutput, WithoutDeviceNothingIsTouched) {
    EXPECT_TRUE(frame());
    audio_clear(&a);
    audio_close(&a);
    EXPECT_EQ(device.calls, 0);
    EXPECT_EQ(a.underruns, 0u);
}

TEST_F(AudioOutput, PlaybackStartsOnTheThirdFrameAt48k) {
    open_at(48000);
    EXPECT_EQ(a.obtained.freq, 48000);
    EXPECT_TRUE(device.paused);
    // 549 frames become floor(n x 549 x 48000 / 32768) device frames of 4 bytes:
    // 3216, 6432, 9648 bytes after one, two and three guest frames. The start
    // level is 48000 x 160 / 1000 = 7680 bytes.
    ASSERT_TRUE(frame());
    EXPECT_EQ(device.queued, 3216u);
    ASSERT_TRUE(frame());
    EXPECT_EQ(device.queued, 6432u);
    EXPECT_TRUE(device.paused);
    EXPECT_FALSE(a.playing);
    ASSERT_TRUE(frame());
    EXPECT_EQ(device.queued, 9648u);
    EXPECT_FALSE(device.paused);
    EXPECT_TRUE(a.playing);
    EXPECT_EQ(a.max_queued, 9648u);
}

TEST_F(AudioOutput, ThresholdsAt44100) {
    // Start level 44100 x 160 / 1000 = 7056 bytes, cap 44100 x 200 / 1000 = 8820.
    open_at(44100);
    device.queued = 7055;
    ASSERT_TRUE(nothing());
    EXPECT_FALSE(a.playing);
    device.queued = 7056;
    ASSERT_TRUE(nothing());
    EXPECT_TRUE(a.playing);

    device.drain_per_ms = 1;
    device.queued = 8820;  // at the cap: no wait
    ASSERT_TRUE(nothing());
    EXPECT_EQ(device.now, 0u);
    EXPECT_EQ(a.backpressure_ticks, 0u);
    device.queued = 8823;  // three bytes over: three 1 ms sleeps
    ASSERT_TRUE(nothing());
    EXPECT_EQ(device.now, 3000u);
    EXPECT_EQ(a.backpressure_ticks, 3000u);
    EXPECT_EQ(device.queued, 8820u);
}

TEST_F(AudioOutput, UnderrunsAreCountedOnlyWhilePlaying) {
    open_at(48000);
    device.queued = 8000;
    ASSERT_TRUE(nothing());
    ASSERT_TRUE(a.playing);
    device.queued = 0;  // the device played everything
    ASSERT_TRUE(nothing());
    EXPECT_EQ(a.underruns, 1u);
    EXPECT_TRUE(device.paused);
    EXPECT_FALSE(a.playing);
    ASSERT_TRUE(nothing());  // still empty, but paused: no second count
    EXPECT_EQ(a.underruns, 1u);

    device.queued = 8000;
    ASSERT_TRUE(nothing());
    ASSERT_TRUE(a.playing);
    audio_clear(&a);
    EXPECT_TRUE(device.paused);
    EXPECT_EQ(device.queued, 0u);
    EXPECT_FALSE(a.playing);
    ASSERT_TRUE(nothing());
    EXPECT_EQ(a.underruns, 1u) << "the queue emptied by a clear is no underrun";
}

TEST_F(AudioOutput, NoWaitBeforePlaybackStarted) {
    open_at(48000);
    device.queued = 50000;  // far above the cap, but the device is paused
    ASSERT_TRUE(frame());
    EXPECT_EQ(device.now, 0u);
    EXPECT_EQ(a.backpressure_ticks, 0u);
}

TEST_F(AudioOutput, LargeConversionsAreQueuedInChunks) {
    open_at(48000);
    device.available = 20000;
    ASSERT_TRUE(nothing());
    EXPECT_EQ(device.queue_calls, (std::vector<uint32_t>{8192, 8192, 3616}));
    EXPECT_EQ(device.queued, 20000u);
    EXPECT_EQ(device.available, 0u);
}

TEST_F(AudioOutput, FailuresOfTheSdlCalls) {
    open_at(48000);
    device.put_result = -1;
    EXPECT_FALSE(frame());
    device.put_result = 0;

    device.get_result = -1;
    EXPECT_FALSE(frame());
    EXPECT_EQ(device.queue_calls.size(), 0u);
    device.get_result = 0;
    device.available = 0;

    device.queue_result = -1;
    EXPECT_FALSE(frame());
    device.queue_result = 0;
    device.available = 0;

    // A negative count is an error, found after the queue was measured and
    // playback started.
    device.queued = 9000;
    device.forced_available = -1;
    EXPECT_FALSE(nothing());
    EXPECT_EQ(a.max_queued, 9000u);
    EXPECT_TRUE(a.playing);
}

TEST_F(AudioOutput, OpenFailuresLeaveNoDevice) {
    device.open_fails = true;
    EXPECT_FALSE(audio_open(&a));
    EXPECT_EQ(a.device, 0u);
    EXPECT_EQ(a.stream, nullptr);

    device.open_fails = false;
    device.stream_fails = true;
    EXPECT_FALSE(audio_open(&a));
    EXPECT_EQ(a.device, 0u);
    EXPECT_EQ(a.stream, nullptr);
    EXPECT_EQ(device.closes, 1);
    // Closed, the output queues nothing and reports success.
    int before = device.calls;
    EXPECT_TRUE(frame());
    EXPECT_EQ(device.calls, before);
}

TEST_F(AudioOutput, CloseKeepsTheFiguresForTheStatistics) {
    open_at(44100);
    device.queued = 8000;
    ASSERT_TRUE(nothing());
    device.queued = 0;
    ASSERT_TRUE(nothing());
    audio_close(&a);
    EXPECT_EQ(device.closes, 1);
    EXPECT_EQ(device.frees, 1);
    EXPECT_EQ(a.device, 0u);
    EXPECT_EQ(a.stream, nullptr);
    EXPECT_EQ(a.obtained.freq, 44100);
    EXPECT_EQ(a.underruns, 1u);
    EXPECT_EQ(a.max_queued, 8000u);
}

// A device that stops consuming its queue (stalled, or unplugged) must not
// hold the program: the wait gives up after its limit, the frame is dropped
// and the output reports failure so the host mutes.
TEST_F(AudioOutput, StalledDeviceEndsTheWait) {
    open_at(48000);
    device.queued = 8000;
    ASSERT_TRUE(nothing());
    ASSERT_TRUE(a.playing);
    device.queued = 12000;  // above the cap of 9600, and nothing drains
    device.drain_per_ms = 0;
    int puts = device.puts;
    EXPECT_FALSE(frame());
    EXPECT_EQ(device.puts, puts) << "the frame is not converted";
    const uint64_t limit = audio_drain_limit_ms * 1000ull;
    EXPECT_GT(device.now, limit);
    EXPECT_LE(device.now, limit + 2000);
    EXPECT_EQ(a.backpressure_ticks, device.now);

    // A slow device that still drains within the limit is waited for.
    audio_clear(&a);
    device.queued = 8000;
    ASSERT_TRUE(nothing());
    device.now = 0;
    a.backpressure_ticks = 0;
    device.queued = 9600 + 400 * 10;  // 400 bytes per ms: ten sleeps
    device.drain_per_ms = 400;
    EXPECT_TRUE(frame());
    EXPECT_EQ(a.backpressure_ticks, 10000u);
}

}  // namespace
