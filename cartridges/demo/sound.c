/* Music: a tune on the tone channels and drums streamed through FIFO A.

   The two square channels play the lead and an arpeggio, the wave channel
   the bass and the noise channel the hi-hats. Kick and snare are sampled
   sounds synthesised at start-up and mixed, at 15,888 samples per second,
   into a ring of signed bytes that DMA channel 1 feeds to FIFO A: timer 0
   clocks the FIFO, and whenever the FIFO runs half empty the DMA moves the
   next 16 bytes. The DMA's end-of-transfer interrupt counts those blocks, so
   the demo always knows where the DMA will read next, restarts it at the
   ring's start when it reaches the end, and mixes ahead of it.

   The sequencer steps once per frame. Mixed drums are heard about two frames
   after they are mixed (the lead of the ring), so the drum part of the song
   is read two frames ahead of the tone channels' part. */
#include "demo.h"

#define SAMPLE_PERIOD 1056u /* cycles per sample: 280,896 / 1056 = 266 per frame */
#define RING_SIZE 1024u
#define RING_LEAD 512u
#define DRUM_LOOKAHEAD 2u
#define FRAMES_PER_STEP 7u

#define FIFO_DMA_CONTROL (DMA_ENABLE | DMA_IRQ | DMA_AT_FIFO | DMA_32BIT | DMA_REPEAT | DMA_DEST_FIXED)

enum { DRUM_KICK = 1, DRUM_SNARE = 2, DRUM_HAT = 4, DRUM_OPEN_HAT = 8 };

/* A chord: the bass root and three arpeggio notes (MIDI numbers). */
struct chord {
    u8 bass;
    u8 arp[3];
};

static const struct chord chords[] = {
    {45, {57, 60, 64}}, /* A minor */
    {41, {53, 57, 60}}, /* F major */
    {48, {60, 64, 67}}, /* C major */
    {43, {55, 59, 62}}, /* G major */
    {40, {52, 56, 59}}, /* E major */
};

/* Lead lines, one bar of sixteenth notes each: a MIDI note starts a note,
   0 lets the previous one ring, 1 silences it. */
static const u8 lead_bars[][16] = {
    {0},
    {69, 0, 72, 0, 76, 0, 0, 74, 72, 0, 71, 0, 69, 0, 0, 0},
    {69, 0, 72, 0, 77, 0, 76, 0, 72, 0, 0, 0, 69, 0, 72, 0},
    {76, 0, 79, 0, 76, 0, 72, 0, 74, 0, 76, 0, 79, 0, 0, 0},
    {74, 0, 0, 0, 71, 0, 0, 0, 67, 0, 0, 0, 71, 0, 74, 0},
    {76, 0, 81, 0, 79, 0, 76, 0, 72, 0, 76, 0, 81, 0, 0, 0},
    {81, 0, 79, 0, 77, 0, 76, 0, 77, 0, 81, 0, 84, 0, 0, 0},
    {79, 0, 0, 0, 76, 0, 79, 0, 84, 0, 83, 0, 79, 0, 76, 0},
    {80, 0, 83, 0, 76, 0, 0, 0, 80, 0, 83, 0, 88, 0, 0, 1},
};

#define H DRUM_HAT
#define K DRUM_KICK
#define S DRUM_SNARE
#define O DRUM_OPEN_HAT
static const u8 drum_bars[][16] = {
    {H, 0, H, 0, H, 0, H, 0, H, 0, H, 0, H, 0, O, 0},
    {K | H, 0, H, 0, S | H, 0, H, 0, K | H, 0, H, K, S | H, 0, O, 0},
    {K | H, 0, H, 0, S | H, 0, H, 0, K | H, 0, H, 0, S | H, S, S | O, S},
    {K | H, 0, H, 0, H, 0, H, 0, K | H, 0, H, 0, H, 0, O, 0},
};
#undef H
#undef K
#undef S
#undef O

struct bar {
    u8 chord;
    u8 lead;
    u8 drums;
};

/* Four bars of introduction, then the eight-bar tune for ever. */
#define INTRO_BARS 4
static const struct bar song[] = {
    {0, 0, 0}, {1, 0, 0}, {2, 0, 3}, {3, 0, 3},
    {0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1},
    {0, 5, 1}, {1, 6, 1}, {2, 7, 1}, {4, 8, 2},
};
#define SONG_BARS (sizeof song / sizeof song[0])

/* The bass waveform: a rounded sawtooth, 32 four-bit samples. */
static const u8 bass_wave[16] = {
    0x9B, 0xCD, 0xEE, 0xFF, 0xFF, 0xEE, 0xDD, 0xCB,
    0xA9, 0x87, 0x65, 0x43, 0x21, 0x10, 0x00, 0x35,
};

/* A voice plays a sample from its start to its end, then silence. Samples
   are padded with silence to whole blocks of 16, and the ring is refilled
   in whole blocks, so voices and ring stay word-aligned. */
struct voice {
    const u32 *data;
    u32 words; /* left to play */
};

static s8 *ring;
static s8 *kick;
static s8 *snare;
static u32 kick_len, snare_len;
static struct voice voices[2];
static u32 mix_pos;
static volatile u32 fetch_pos;
static u32 song_frame;

/* Where in the song a frame lies: the bar entry and the step in the bar,
   or no step when the frame is not the first of a step. */
static int song_step_at(u32 frame, const struct bar **bar, u32 *step)
{
    if (frame % FRAMES_PER_STEP)
        return 0;
    u32 s = frame / FRAMES_PER_STEP;
    u32 b = s / 16;
    if (b >= SONG_BARS)
        b = INTRO_BARS + (b - INTRO_BARS) % (SONG_BARS - INTRO_BARS);
    *bar = &song[b];
    *step = s % 16;
    return 1;
}

static u32 lfsr_next(u32 *lfsr)
{
    u32 v = *lfsr;
    u32 bit = (v ^ (v >> 2) ^ (v >> 3) ^ (v >> 5)) & 1;
    *lfsr = (v >> 1) | (bit << 15);
    return *lfsr;
}

/* Each drum peaks below 64 so that two of them together still fit a byte. */
#define DRUM_PEAK 63

static s8 *drum_alloc(u32 len)
{
    s8 *p = ewram_alloc((len + 15) & ~15u);
    for (u32 i = len; i < ((len + 15) & ~15u); ++i)
        p[i] = 0;
    return p;
}

static s8 clip(s32 v)
{
    return (s8)(v > DRUM_PEAK ? DRUM_PEAK : v < -DRUM_PEAK ? -DRUM_PEAK : v);
}

/* A kick: a sine whose pitch falls from 150 Hz to 48 Hz, with a decaying
   level and a short noisy click at the start. */
static void synth_kick(void)
{
    kick_len = 3600;
    kick = drum_alloc(kick_len);
    u32 phase = 0, fenv = 65536, aenv = 65536, lfsr = 0xACE1;
    for (u32 i = 0; i < kick_len; ++i) {
        u32 hz_q8 = 48 * 256 + ((102 * 256 * fenv) >> 16);
        phase += hz_q8 * 1056; /* 2^32 / 15888 / 256 per Q8 hertz */
        s32 v = (sin_q14(phase >> 22) * 60) >> 14;
        v = (v * (s32)aenv) >> 16;
        if (i < 48)
            v += (s32)((lfsr_next(&lfsr) & 31) - 16) * (s32)(48 - i) / 48;
        kick[i] = clip(v);
        fenv = (fenv * 65418) >> 16;
        aenv = (aenv * 65490) >> 16;
    }
}

/* A snare: a noise burst over a short 180 Hz body. */
static void synth_snare(void)
{
    snare_len = 2600;
    snare = drum_alloc(snare_len);
    u32 phase = 0, nenv = 65536, tenv = 65536, lfsr = 0x1D0F;
    for (u32 i = 0; i < snare_len; ++i) {
        phase += 180 * 256 * 1056;
        s32 tone = (sin_q14(phase >> 22) * 28) >> 14;
        s32 noise = (s32)(lfsr_next(&lfsr) & 0xFF) - 128;
        s32 v = ((tone * (s32)tenv) >> 16) + (((noise * 40) >> 7) * (s32)nenv >> 16);
        snare[i] = clip(v);
        nenv = (nenv * 65461) >> 16;
        tenv = (tenv * 65399) >> 16;
    }
}

/* Adds four signed bytes to four others, lane by lane, in one word: the low
   seven bits add without crossing lanes and the top bits are put back by
   exclusive or, which is addition modulo 256 in every lane. The drums never
   sum beyond a byte, so nothing wraps. */
static inline u32 add_lanes(u32 a, u32 b)
{
    return ((a & 0x7F7F7F7Fu) + (b & 0x7F7F7F7Fu)) ^ ((a ^ b) & 0x80808080u);
}

/* Mixes n bytes (a multiple of 16) of the drum voices into the ring from
   mix_pos on. */
IWRAM_CODE static void mix(u32 n)
{
    u32 *ring_words = (u32 *)ring;
    u32 pos = mix_pos >> 2;
    const u32 mask = RING_SIZE / 4 - 1;
    struct voice *k = &voices[0], *s = &voices[1];
    for (u32 w = n >> 2; w; --w) {
        u32 v = 0;
        if (k->words) {
            v = *k->data++;
            --k->words;
        }
        if (s->words) {
            v = add_lanes(v, *s->data++);
            --s->words;
        }
        ring_words[pos] = v;
        pos = (pos + 1) & mask;
    }
    mix_pos = pos << 2;
}

/* DMA 1 has just moved 16 bytes into FIFO A. */
IWRAM_CODE void sound_irq_refill(void)
{
    u32 next = fetch_pos + 16;
    if (next >= RING_SIZE) {
        next = 0;
        REG_DMA_CNT_H(1) = 0;
        REG_DMA_SAD(1) = (u32)ring;
        REG_DMA_CNT_H(1) = FIFO_DMA_CONTROL;
    }
    fetch_pos = next;
}

static void play_tone_part(const struct bar *bar, u32 step)
{
    const struct chord *c = &chords[bar->chord];

    u32 note = lead_bars[bar->lead][step];
    if (note == 1) {
        REG_SOUND1CNT_H = 0;
        REG_SOUND1CNT_X = 0x8000;
    } else if (note) {
        REG_SOUND1CNT_H = 0xB380; /* volume 11, slow decay, half duty */
        REG_SOUND1CNT_X = 0x8000 | square_note[note];
    }

    u32 arp = c->arp[step % 3] + ((step % 6) >= 3 ? 12 : 0);
    REG_SOUND2CNT_L = 0x5100; /* volume 5, fast decay, 1/8 duty */
    REG_SOUND2CNT_H = 0x8000 | square_note[arp];

    if ((step & 1) == 0) {
        u32 bass = c->bass + ((step & 2) ? 12 : 0);
        REG_SOUND3CNT_H = 0x2000 | 236; /* full level, 80 ms */
        REG_SOUND3CNT_X = 0xC000 | wave_note[bass];
    }

    u32 drums = drum_bars[bar->drums][step];
    if (drums & DRUM_OPEN_HAT) {
        REG_SOUND4CNT_L = 0x5228; /* volume 5, slower decay, 94 ms */
        REG_SOUND4CNT_H = 0xC001;
    } else if (drums & DRUM_HAT) {
        REG_SOUND4CNT_L = 0x613C; /* volume 6, fast decay, 16 ms */
        REG_SOUND4CNT_H = 0xC001;
    }
}

static void play_sample_part(const struct bar *bar, u32 step)
{
    u32 drums = drum_bars[bar->drums][step];
    if (drums & DRUM_KICK) {
        voices[0].data = (const u32 *)kick;
        voices[0].words = (kick_len + 15) / 16 * 4;
    }
    if (drums & DRUM_SNARE) {
        voices[1].data = (const u32 *)snare;
        voices[1].words = (snare_len + 15) / 16 * 4;
    }
}

void sound_init(void)
{
    synth_kick();
    synth_snare();
    ring = ewram_alloc(RING_SIZE);

    /* Master on first: the other sound registers only count while it is. */
    REG_SOUNDCNT_X = 0x0080;
    REG_SOUNDCNT_L = 0xFF77;         /* all tone channels, both sides, full */
    REG_SOUNDCNT_H = 0x0B06;         /* tones full, FIFO A full to both sides, timer 0, reset */
    REG_SOUND1CNT_L = 0x0008;        /* no sweep */

    /* The wave channel plays one bank while the other is written. */
    REG_SOUND3CNT_L = 0x0040;
    for (u32 i = 0; i < 8; ++i)
        REG_WAVE_RAM(i) = (u16)(bass_wave[2 * i] | bass_wave[2 * i + 1] << 8);
    REG_SOUND3CNT_L = 0x0080;

    /* Prime the ring with the first frames' drums (none: the song starts
       with hi-hats), then let timer 0 and DMA 1 run. */
    for (u32 f = 0; f < DRUM_LOOKAHEAD; ++f) {
        const struct bar *bar;
        u32 step;
        if (song_step_at(f, &bar, &step))
            play_sample_part(bar, step);
    }
    mix_pos = 0;
    fetch_pos = 0;
    mix(RING_LEAD);

    REG_DMA_SAD(1) = (u32)ring;
    REG_DMA_DAD(1) = ADDR_FIFO_A;
    REG_DMA_CNT_H(1) = FIFO_DMA_CONTROL;
    REG_TM_CNT_L(0) = (u16)(0x10000 - SAMPLE_PERIOD);
    REG_TM_CNT_H(0) = TIMER_ENABLE;
}

void sound_frame(void)
{
    const struct bar *bar;
    u32 step;
    if (song_step_at(song_frame, &bar, &step))
        play_tone_part(bar, step);
    if (song_step_at(song_frame + DRUM_LOOKAHEAD, &bar, &step))
        play_sample_part(bar, step);
    ++song_frame;

    u32 target = (fetch_pos + RING_LEAD) & (RING_SIZE - 1);
    mix((target - mix_pos) & (RING_SIZE - 1));
}
