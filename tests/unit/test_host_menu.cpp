// The host menu: its state machine, the hot keys and buttons and their
// precedence within one input pass, focus loss, the menu script, and the
// actions (sound, screenshot, save reset, fullscreen).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "host/app.h"
#include "runtime/eeprom.h"

namespace {

namespace fs = std::filesystem;

// A stand-in audio device that only records what the menu does to it.
struct sound_log {
    // open_fails makes the next stub_open call fail. Each counter goes up once per call of the
    // matching stub, and a failing open is counted too.
    bool open_fails = false;
    int opens = 0, closes = 0, pauses = 0, clears = 0;
};
// The stubs are plain functions with no context argument, so they reach the fixture's log through
// this global. SetUp points it at the log and TearDown clears it.
sound_log* sound;

// Mirrors SDL_OpenAudioDevice: 0 means failure. On success the obtained spec is a copy of the
// wanted one, so the caller gets exactly the format it asked for, and the id is any nonzero value.
SDL_AudioDeviceID stub_open(const char*, int, const SDL_AudioSpec* want, SDL_AudioSpec* got, int) {
    ++sound->opens;
    if (sound->open_fails) return 0;
    *got = *want;
    return 3;
}
void stub_close(SDL_AudioDeviceID) { ++sound->closes; }
void stub_pause(SDL_AudioDeviceID, int) { ++sound->pauses; }
// Nothing is ever reported as queued, and queueing always reports success, so audio output never
// backs up.
Uint32 stub_queued(SDL_AudioDeviceID) { return 0; }
int stub_queue(SDL_AudioDeviceID, const void*, Uint32) { return 0; }
void stub_clear(SDL_AudioDeviceID) { ++sound->clears; }
// Only the address of this byte is used, as a non-null stream handle; no stub reads or writes
// through it.
char stub_stream_token;
SDL_AudioStream* stub_new_stream(SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8, int) {
    return reinterpret_cast<SDL_AudioStream*>(&stub_stream_token);
}
int stub_put(SDL_AudioStream*, const void*, int) { return 0; }
int stub_available(SDL_AudioStream*) { return 0; }
int stub_get(SDL_AudioStream*, void*, int) { return 0; }
void stub_stream_clear(SDL_AudioStream*) {}
void stub_free(SDL_AudioStream*) {}
// The clock never advances (counter 0 at 1000 ticks per second) and delays return at once, so no
// pacing computed from these stubs waits in real time.
uint64_t stub_counter() { return 0; }
uint64_t stub_frequency() { return 1000; }
void stub_delay(uint32_t) {}

// Positional aggregate initialisation: the order must match the member order of audio_system, or
// calls land in the wrong stub.
const audio_system stub_calls = {
    stub_open, stub_close, stub_pause, stub_queued, stub_queue, stub_clear,
    stub_new_stream, stub_put, stub_available, stub_get, stub_stream_clear,
    stub_free, stub_counter, stub_frequency, stub_delay,
};

class HostMenu : public ::testing::Test {
protected:
    // The dummy drivers let SDL run without a display or sound card. They must be set before
    // SDL_Init, which picks the drivers. Only video is started here; the SOUND test relies on that
    // when it checks that the audio subsystem gets started on demand.
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        sound = &log;
        // audio_use returns the table it replaces, which TearDown puts back.
        previous_audio = audio_use(&stub_calls);
        h = std::make_unique<host_app>();
        // The machine is zero-filled with calloc rather than constructed, and TearDown releases it
        // with free; boot with null paths starts it without a save file.
        h->m = static_cast<machine*>(std::calloc(1, sizeof(machine)));
        boot(h->m, nullptr, nullptr, 0);
        h->desk.integer_scale = 1;
        h->desk.speed = 1.0;
        h->loop.previous_speed = 1.0;
        h->window = SDL_CreateWindow("NURV", 0, 0, 240, 160, SDL_WINDOW_HIDDEN);
        ASSERT_NE(h->window, nullptr) << SDL_GetError();
        // mkdtemp replaces the XXXXXX in place, so the string's own writable buffer is passed.
        std::string pattern = (fs::temp_directory_path() / "nurv-menu-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The trailing slash matters because the host builds file paths as user_folder + name, as
        // the screenshot message shows. user_folder points into this member string, which must
        // outlive every use.
        user = folder + "/";
        h->user_folder = user.data();
        // Events left over from creating the window are drained, so the first step of a test sees
        // only the events the test pushes.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The window may already be gone, because the fullscreen-failure test destroys it and nulls
    // the pointer.
    void TearDown() override {
        if (h->window) SDL_DestroyWindow(h->window);
        std::free(h->m);
        audio_use(previous_audio);
        sound = nullptr;
        SDL_Quit();
        fs::remove_all(folder);
    }

    // mod and repeat default to 0, a plain first press; a nonzero repeat marks an auto-repeat. The
    // event goes through SDL's queue, so step reads it the same way it reads real input.
    void key(SDL_Keycode sym, uint16_t mod = 0, uint8_t repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        e.key.state = SDL_PRESSED;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void button(uint8_t b) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = b;
        e.cbutton.state = SDL_PRESSED;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // Taking the id lets a test aim the event at a window other than the host's.
    void focus_lost(uint32_t window_id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        e.window.windowID = window_id;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // One command step; its stderr lands in `err`.
    host_command step() {
        // err is overwritten on every step, so a step that prints nothing leaves it empty rather
        // than keeping the previous message.
        testing::internal::CaptureStderr();
        host_command c = host_command_step(h.get(), &quit);
        err = testing::internal::GetCapturedStderr();
        return c;
    }
    // The text is rewound before reading and the file is closed right after, so menu_script_read
    // must take every entry during this call.
    void script(const std::string& text) {
        FILE* f = std::tmpfile();
        std::fputs(text.c_str(), f);
        std::rewind(f);
        ASSERT_TRUE(menu_script_read(&h->menu, f));
        std::fclose(f);
    }
    // Setting previous_menu as well makes the next step see no change of menu state. It behaves as
    // if the menu had been opened in an earlier pass, so no audio clear or pacer rebase follows.
    void open_menu(int selection) {
        h->desk.menu_open = 1;
        h->desk.selection = selection;
        h->loop.previous_menu = true;
    }
    // rfind with position 0 checks the prefix only at the start of the name. The listing is not
    // recursive and returns bare file names.
    std::vector<std::string> files(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(folder)) {
            std::string name = e.path().filename().string();
            if (name.rfind(prefix, 0) == 0) found.push_back(name);
        }
        return found;
    }
    // A missing file yields an empty string.
    std::string read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    sound_log log;
    const audio_system* previous_audio = nullptr;
    std::unique_ptr<host_app> h;
    std::string folder, user, err;
    // quit is shared by every step of a test and is never reset by the fixture.
    bool quit = false;
};

// ---- State machine ----

enum class state { running, menu, confirm };

// reset_confirm only counts while the menu is open; with the menu closed it is ignored.
state state_of(const desktop_state& d) {
    if (!d.menu_open) return state::running;
    return d.reset_confirm ? state::confirm : state::menu;
}

// host_apply is called directly, bypassing the event queue. The wraps 0 up to 6 and 6 down to 0
// show a seven-item menu, 0 to 6. On the confirmation page up and down do nothing, and with the
// menu closed every command except command_menu leaves the state alone.
TEST_F(HostMenu, StateMachineTable) {
    struct Case {
        state from;
        int selection;
        host_command command;
        state to;
        int selection_after;
        bool quit;
    } cases[] = {
        {state::running, 3, command_menu, state::menu, 3, false},
        {state::menu, 3, command_menu, state::running, 3, false},
        {state::confirm, 5, command_menu, state::menu, 5, false},
        {state::menu, 0, command_up, state::menu, 6, false},
        {state::menu, 6, command_down, state::menu, 0, false},
        {state::menu, 2, command_up, state::menu, 1, false},
        {state::menu, 2, command_down, state::menu, 3, false},
        {state::menu, 4, command_cancel, state::running, 4, false},
        {state::menu, 0, command_accept, state::running, 0, false},   // RESUME
        {state::menu, 5, command_accept, state::confirm, 5, false},   // RESET SAVE
        {state::menu, 6, command_accept, state::menu, 6, true},       // QUIT
        {state::confirm, 5, command_cancel, state::menu, 5, false},
        {state::confirm, 5, command_up, state::confirm, 5, false},
        {state::confirm, 5, command_down, state::confirm, 5, false},
        {state::running, 2, command_up, state::running, 2, false},
        {state::running, 2, command_down, state::running, 2, false},
        {state::running, 2, command_accept, state::running, 2, false},
        {state::running, 2, command_cancel, state::running, 2, false},
        {state::running, 2, command_none, state::running, 2, false},
        {state::menu, 2, command_none, state::menu, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command) + " selection " +
                     std::to_string(c.selection));
        // Each case sets its whole starting state, so no case depends on the one before.
        h->desk.menu_open = c.from != state::running;
        h->desk.reset_confirm = c.from == state::confirm;
        h->desk.selection = c.selection;
        // Reset per case so that a command which changed the scale by accident would fail the last
        // check.
        h->desk.integer_scale = 1;
        bool q = false;
        host_apply(h.get(), c.command, &q);
        EXPECT_EQ(state_of(h->desk), c.to);
        EXPECT_EQ(h->desk.selection, c.selection_after);
        EXPECT_EQ(q, c.quit);
        EXPECT_EQ(h->desk.integer_scale, 1) << "nothing else changes";
    }
}

// Item 2 flips integer_scale each time it is accepted (1 to 0 to 1). Item 4 does not act inside
// host_apply: it returns command_screenshot instead of command_accept, and the caller takes the
// shot.
TEST_F(HostMenu, ScaleItemFlipsAndScreenshotItemTakesAScreenshot) {
    open_menu(2);
    bool q = false;
    EXPECT_EQ(host_apply(h.get(), command_accept, &q), command_accept);
    EXPECT_EQ(h->desk.integer_scale, 0);
    host_apply(h.get(), command_accept, &q);
    EXPECT_EQ(h->desk.integer_scale, 1);
    EXPECT_EQ(state_of(h->desk), state::menu);

    h->desk.selection = 4;
    EXPECT_EQ(host_apply(h.get(), command_accept, &q), command_screenshot);
    EXPECT_EQ(state_of(h->desk), state::menu) << "the menu stays open";
}

// ---- Keys, buttons and their precedence ----

TEST_F(HostMenu, EscapeTwiceInOnePassTogglesOnce) {
    // Both escapes are read in one pass and yield one command_menu, so the menu opens only once.
    // The message shows frame 0 because boot left the counter at 0.
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE);
    EXPECT_EQ(step(), command_menu);
    EXPECT_EQ(state_of(h->desk), state::menu);
    EXPECT_EQ(err, "Host menu paused at frame 0\n");
    key(SDLK_ESCAPE);
    step();
    EXPECT_EQ(state_of(h->desk), state::running);
    EXPECT_EQ(err, "Host menu resumed at frame 0\n");
}

// While running, navigation keys and buttons yield command_none, and the selection and scale stay
// as they were.
TEST_F(HostMenu, NavigationKeysActOnlyWhileTheMenuIsOpen) {
    h->desk.selection = 2;
    for (SDL_Keycode k : {SDLK_x, SDLK_z, SDLK_UP, SDLK_DOWN, SDLK_RETURN}) {
        key(k);
        EXPECT_EQ(step(), command_none) << k;
    }
    for (uint8_t b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B,
                      SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_DPAD_UP,
                      SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_BACK}) {
        button(b);
        EXPECT_EQ(step(), command_none) << int(b);
    }
    EXPECT_EQ(state_of(h->desk), state::running);
    EXPECT_EQ(h->desk.selection, 2);
    EXPECT_EQ(h->desk.integer_scale, 1);

    // Each case is fed straight to host_event_command with the menu open. Escape and GUIDE map to
    // command_menu, F8 and F11 keep their global meaning, and a, space, X and BACK map to nothing.
    // None of them sets the quit flag.
    struct Case {
        bool is_key;
        int code;
        host_command command;
    } open_cases[] = {
        {true, SDLK_UP, command_up},           {true, SDLK_DOWN, command_down},
        {true, SDLK_x, command_accept},        {true, SDLK_z, command_cancel},
        {true, SDLK_RETURN, command_accept},   {true, SDLK_F8, command_screenshot},
        {true, SDLK_F11, command_fullscreen},  {true, SDLK_ESCAPE, command_menu},
        {true, SDLK_a, command_none},          {true, SDLK_SPACE, command_none},
        {false, SDL_CONTROLLER_BUTTON_DPAD_UP, command_up},
        {false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, command_down},
        {false, SDL_CONTROLLER_BUTTON_A, command_accept},
        {false, SDL_CONTROLLER_BUTTON_START, command_accept},
        {false, SDL_CONTROLLER_BUTTON_B, command_cancel},
        {false, SDL_CONTROLLER_BUTTON_GUIDE, command_menu},
        {false, SDL_CONTROLLER_BUTTON_X, command_none},
        {false, SDL_CONTROLLER_BUTTON_BACK, command_none},
    };
    for (const Case& c : open_cases) {
        // Reset per case so that no case relies on what the previous call left behind.
        h->desk.menu_open = 1;
        SDL_Event e{};
        if (c.is_key) {
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = c.code;
        } else {
            e.type = SDL_CONTROLLERBUTTONDOWN;
            e.cbutton.button = static_cast<uint8_t>(c.code);
        }
        bool q = false;
        EXPECT_EQ(host_event_command(h.get(), &e, &q), c.command) << c.code;
        EXPECT_FALSE(q);
    }
}

// With Alt held, Return toggles fullscreen and is not taken as accept, so the SCALE item under the
// selection stays at 1. Either Alt key works, and so does F11, open menu or not.
TEST_F(HostMenu, AltReturnIsFullscreenNotAccept) {
    open_menu(2);
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(step(), command_fullscreen);
    EXPECT_EQ(h->desk.integer_scale, 1) << "SCALE was not accepted";
    EXPECT_EQ(h->desk.fullscreen, 1);
    key(SDLK_RETURN, KMOD_RALT);
    step();
    EXPECT_EQ(h->desk.fullscreen, 0);
    // With the menu closed, too.
    h->desk.menu_open = 0;
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(step(), command_fullscreen);
    EXPECT_EQ(h->desk.fullscreen, 1);
    key(SDLK_F11);
    EXPECT_EQ(step(), command_fullscreen);
    EXPECT_EQ(h->desk.fullscreen, 0);
}

// Without a window the mode change fails, so the flag stays 0 and a notice shows instead.
TEST_F(HostMenu, FullscreenFailureShowsANotice) {
    SDL_DestroyWindow(h->window);
    h->window = nullptr;  // SDL refuses the mode change of no window
    key(SDLK_F11);
    step();
    EXPECT_EQ(h->desk.fullscreen, 0);
    EXPECT_STREQ(h->desk.notice, "FULLSCREEN FAILED");
    // The subtraction is unsigned: a deadline already behind now wraps to a huge value and fails
    // the check, so this asserts the deadline lies from now up to notice_lifetime ahead.
    EXPECT_EQ(h->desk.notice_deadline - SDL_GetTicks() <= notice_lifetime, true);
}

// Down then Escape in one pass: only the escape acts, closing the menu with the selection left at
// 3.
TEST_F(HostMenu, TheLastCommandOfAPassWins) {
    open_menu(3);
    key(SDLK_DOWN);
    key(SDLK_ESCAPE);
    step();
    EXPECT_EQ(state_of(h->desk), state::running);
    EXPECT_EQ(h->desk.selection, 3) << "the down was replaced";

    // Events replace the script's command of the same pass.
    open_menu(3);
    // The script's frame-0 entry and the key both fall in the next pass; the key's up wins, so 3
    // becomes 2 rather than 4.
    script("0 down\n");
    key(SDLK_UP);
    step();
    EXPECT_EQ(h->desk.selection, 2);

    // Repeats are ignored: the key's first press already acted.
    key(SDLK_DOWN, 0, 1);
    EXPECT_EQ(step(), command_none);
    EXPECT_EQ(h->desk.selection, 2);
}

// Up and down leave both the page and the selection alone, while Escape or z goes back to the menu
// list.
TEST_F(HostMenu, ConfirmationPageKeys) {
    for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_z}) {
        open_menu(5);
        h->desk.reset_confirm = 1;
        key(SDLK_UP);
        step();
        key(SDLK_DOWN);
        step();
        EXPECT_EQ(state_of(h->desk), state::confirm);
        EXPECT_EQ(h->desk.selection, 5);
        key(back);
        step();
        EXPECT_EQ(state_of(h->desk), state::menu) << back;
    }
    // The menu is still open from the loop above; only the confirmation page is turned back on
    // before each button.
    for (uint8_t b : {SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_B}) {
        h->desk.reset_confirm = 1;
        button(b);
        step();
        EXPECT_EQ(state_of(h->desk), state::menu) << int(b);
    }
}

TEST_F(HostMenu, ClosingTheWindowQuitsFromAnyState) {
    // s selects the state: 0 running, 1 menu, 2 confirmation page.
    for (int s = 0; s < 3; ++s) {
        h->desk.menu_open = s > 0;
        h->desk.reset_confirm = s > 1;
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        step();
        EXPECT_TRUE(quit) << s;
    }
}

// ---- Focus ----

TEST_F(HostMenu, LosingTheFocusOpensTheMenuAsItWasLeft) {
    // Focus loss of another window is ignored. For the host's own window the menu opens without
    // any command being returned, keeping the selection it had.
    h->desk.selection = 4;
    focus_lost(SDL_GetWindowID(h->window) + 1);  // another window
    step();
    EXPECT_EQ(state_of(h->desk), state::running);
    focus_lost(SDL_GetWindowID(h->window));
    EXPECT_EQ(step(), command_none);
    EXPECT_EQ(state_of(h->desk), state::menu);
    EXPECT_EQ(h->desk.selection, 4);
    EXPECT_EQ(err, "Host menu paused at frame 0\n");

    // Already on the confirmation page: it stays there.
    h->desk.reset_confirm = 1;
    focus_lost(SDL_GetWindowID(h->window));
    step();
    EXPECT_EQ(state_of(h->desk), state::confirm);

    // Headless runs and no_focus_pause both turn the focus pause off.
    for (int which = 0; which < 2; ++which) {
        h->desk.menu_open = 0;
        h->desk.reset_confirm = 0;
        h->opt.headless = which == 0;
        h->opt.no_focus_pause = which == 1;
        // This step reports the menu closing, if the previous iteration left it open, so that err
        // after the next step holds only what the focus loss caused.
        step();
        focus_lost(SDL_GetWindowID(h->window));
        step();
        EXPECT_EQ(state_of(h->desk), state::running) << which;
        EXPECT_EQ(err, "");
    }
}

// ---- Menu script ----

TEST_F(HostMenu, ScriptWords) {
    // Entries at frame 0 are taken one per step. pause toggles the menu, down moves to item 1, and
    // accept on item 1 toggles fullscreen.
    script("0 pause\n0 down\n0 accept\n0 resume\n0 quit\n");
    EXPECT_EQ(step(), command_menu);
    EXPECT_EQ(state_of(h->desk), state::menu);
    EXPECT_EQ(step(), command_down);
    EXPECT_EQ(h->desk.selection, 1);
    EXPECT_EQ(step(), command_accept);
    EXPECT_EQ(h->desk.fullscreen, 1) << "FULLSCREEN was accepted";
    // menu.next has advanced past the three entries already used.
    EXPECT_EQ(h->menu.next, 3u);
    h->desk.reset_confirm = 1;
    EXPECT_EQ(step(), command_none);  // "resume" leaves the confirmation page at once
    EXPECT_EQ(state_of(h->desk), state::running);
    EXPECT_FALSE(quit);
    // quit sets the flag on its own step.
    step();
    EXPECT_TRUE(quit);
}

TEST_F(HostMenu, PauseIsAToggleAndCancelLeavesTheConfirmation) {
    // Starting with the menu open on item 5: pause closes it, pause reopens it with item 5 still
    // selected, accept enters the confirmation page, the first cancel returns to the list and the
    // second closes the menu.
    script("0 pause\n0 pause\n0 accept\n0 cancel\n0 cancel\n");
    open_menu(5);
    step();
    EXPECT_EQ(state_of(h->desk), state::running);
    step();
    EXPECT_EQ(state_of(h->desk), state::menu);
    step();
    EXPECT_EQ(state_of(h->desk), state::confirm);
    step();
    EXPECT_EQ(state_of(h->desk), state::menu);
    step();
    EXPECT_EQ(state_of(h->desk), state::running);
}

// The frame counter stands still while the menu is open, so an entry for a
// later frame must not wait for a frame that never comes.
TEST_F(HostMenu, ScriptEntriesAfterAPauseAreNotStuck) {
    // At frame 9 the entry for frame 10 is not yet due. After the pause the counter stays at 10,
    // yet the frame-20 resume still runs on the next step. Once the menu is closed, quit waits
    // until frames reaches 30.
    script("10 pause\n20 resume\n30 quit\n");
    h->m->frames = 9;
    step();
    EXPECT_EQ(state_of(h->desk), state::running);
    h->m->frames = 10;
    step();
    EXPECT_EQ(state_of(h->desk), state::menu);
    EXPECT_EQ(err, "Host menu paused at frame 10\n");
    step();
    EXPECT_EQ(state_of(h->desk), state::running);
    EXPECT_EQ(err, "Host menu resumed at frame 10\n");
    // With the menu closed the frame counter governs again.
    step();
    EXPECT_FALSE(quit);
    h->m->frames = 30;
    step();
    EXPECT_TRUE(quit);
}

// ---- Change detection ----

TEST_F(HostMenu, MenuSpeedAndMuteChangesClearTheAudioAndRebase) {
    // The device opens through the recorded calls. pacer_base and pacer_remainder get marked
    // values so a rebase shows.
    ASSERT_TRUE(audio_open(&h->audio));
    h->loop.pacer_base = 1;
    h->loop.pacer_remainder = 99;
    // Opening the menu is a change: the queued audio is cleared once, the pacer is rebased (base
    // moved, remainder 0), input is latched and the new menu state is recorded.
    key(SDLK_ESCAPE);
    step();
    EXPECT_EQ(log.clears, 1);
    EXPECT_NE(h->loop.pacer_base, 1u);
    EXPECT_EQ(h->loop.pacer_remainder, 0u);
    EXPECT_TRUE(h->loop.input_latch);
    EXPECT_TRUE(h->loop.previous_menu);

    // Nothing changed: nothing happens.
    h->loop.input_latch = false;
    h->loop.pacer_remainder = 99;
    step();
    EXPECT_EQ(log.clears, 1);
    EXPECT_EQ(h->loop.pacer_remainder, 99u);
    EXPECT_FALSE(h->loop.input_latch);

    // SOUND off keeps the device open; the change is seen in the same pass.
    h->desk.selection = 3;
    key(SDLK_RETURN);
    step();
    EXPECT_EQ(h->desk.muted, 1);
    EXPECT_EQ(log.closes, 0);
    EXPECT_EQ(log.clears, 2);
    EXPECT_TRUE(h->loop.previous_muted);
}

// ---- Actions ----

TEST_F(HostMenu, SoundItemOpensADeviceWhenNoneIsOpen) {
    // previous_muted matches muted, so the first pass sees no mute change.
    h->desk.muted = 1;
    h->loop.previous_muted = true;
    open_menu(3);
    // Stopped here so the test can check that SOUND starts the audio subsystem itself before
    // opening a device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));

    // A failed open leaves the sound muted and shows a notice.
    log.open_fails = true;
    key(SDLK_x);
    step();
    EXPECT_EQ(log.opens, 1);
    EXPECT_EQ(h->desk.muted, 1);
    EXPECT_STREQ(h->desk.notice, "AUDIO DEVICE UNAVAILABLE");
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO)) << "the audio subsystem was started first";

    log.open_fails = false;
    key(SDLK_x);
    step();
    EXPECT_EQ(log.opens, 2);
    EXPECT_EQ(h->desk.muted, 0);
    EXPECT_NE(h->audio.device, 0u);

    // With a device open, SOUND only flips the flag.
    key(SDLK_x);
    step();
    EXPECT_EQ(h->desk.muted, 1);
    key(SDLK_x);
    step();
    EXPECT_EQ(h->desk.muted, 0);
    EXPECT_EQ(log.opens, 2);
    EXPECT_EQ(log.closes, 0);
    // The device is still open at the end of the test and is closed here.
    audio_close(&h->audio);
}

// Reads a BMP file into 0xAARRGGBB pixels with SDL's own reader.
std::vector<uint32_t> load_bmp(const std::string& path) {
    std::vector<uint32_t> pixels;
    SDL_Surface* s = SDL_LoadBMP(path.c_str());
    if (!s) return pixels;
    // Converting to ARGB8888 makes each pixel one uint32 in 0xAARRGGBB order, whatever depth the
    // file was stored in.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return pixels;
    // Any other size returns an empty vector, so the callers' size assertion fails instead of
    // comparing wrong data.
    if (c->w == 240 && c->h == 160) {
        pixels.resize(240 * 160);
        // Rows are copied one at a time because the surface pitch may be larger than 240 × 4 = 960
        // bytes.
        for (int y = 0; y < 160; ++y)
            std::memcpy(&pixels[y * 240], static_cast<uint8_t*>(c->pixels) + y * c->pitch, 960);
    }
    SDL_FreeSurface(c);
    return pixels;
}

TEST_F(HostMenu, ScreenshotSavesTheOverlayBeforeItsOwnNotice) {
    // Every pixel gets a different-looking value with the top byte forced to 0xff, so an exact
    // comparison catches any pixel the host changed. Multiplication binds before >>, and >> before
    // |.
    for (uint32_t i = 0; i < overlay_pixels; ++i) h->m->framebuffer[i] = 0xff000000u | i * 2654435761u >> 8;
    key(SDLK_F8);
    EXPECT_EQ(step(), command_screenshot);
    std::vector<std::string> shots = files("shot-");
    ASSERT_EQ(shots.size(), 1u);
    long long seconds = 0;
    unsigned ticks = 0;
    char tail[8] = {};
    // sscanf returns 3 only if the seconds, the ticks and a tail all parse; %7s fits the 8-byte
    // buffer.
    ASSERT_EQ(std::sscanf(shots[0].c_str(), "shot-%lld-%u%7s", &seconds, &ticks, tail), 3);
    EXPECT_STREQ(tail, ".bmp");
    EXPECT_EQ(err, "Screenshot: " + user + shots[0] + "\n");
    EXPECT_STREQ(h->desk.notice, "SCREENSHOT SAVED");
    std::vector<uint32_t> saved = load_bmp(user + shots[0]);
    ASSERT_EQ(saved.size(), overlay_pixels);
    // The shot equals the frame exactly, so the SCREENSHOT SAVED notice is drawn only after the
    // capture.
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), h->m->framebuffer))
        << "menu closed at normal speed: the picture itself, without the notice";

    // The next screenshot shows the live notice of the first.
    fs::remove(user + shots[0]);
    SDL_Delay(2);
    key(SDLK_F8);
    step();
    shots = files("shot-");
    ASSERT_EQ(shots.size(), 1u);
    saved = load_bmp(user + shots[0]);
    ASSERT_EQ(saved.size(), overlay_pixels);
    // Column 3 of row 146 now holds a fixed colour from the first shot's notice, while row 145
    // still matches the frame, so the notice starts at row 146 in that column.
    EXPECT_EQ(saved[146 * 240 + 3], 0xff1b1915u);
    EXPECT_EQ(saved[145 * 240 + 3], h->m->framebuffer[145 * 240 + 3]);
}

TEST_F(HostMenu, ScreenshotItemShowsTheMenuAndFailureIsANotice) {
    open_menu(4);
    key(SDLK_RETURN);
    EXPECT_EQ(step(), command_screenshot);
    std::vector<std::string> shots = files("shot-");
    ASSERT_EQ(shots.size(), 1u);
    std::vector<uint32_t> saved = load_bmp(user + shots[0]);
    ASSERT_EQ(saved.size(), overlay_pixels);
    // Indices are row × 240 + column. Both pixels must hold fixed colours, proving the menu panel
    // is in the saved image.
    EXPECT_EQ(saved[83 * 240 + 21], 0xff3a332au) << "the bar of item 4";
    EXPECT_EQ(saved[12 + 7 * 240], 0xff5e564bu) << "the panel border";
    EXPECT_EQ(state_of(h->desk), state::menu);

    // A folder that does not exist makes the write fail. That failure only sets a notice and
    // prints nothing.
    std::string missing = folder + "/no/such/";
    h->user_folder = missing.data();
    key(SDLK_F8);
    step();
    EXPECT_STREQ(h->desk.notice, "SCREENSHOT FAILED");
    EXPECT_EQ(err, "");
}

// ---- Save reset ----

class SaveReset : public HostMenu {
protected:
    void SetUp() override {
        HostMenu::SetUp();
        // Host and machine get the same save path, one in the test folder.
        save = folder + "/nurv.sav";
        h->save_path = save.c_str();
        h->m->save_path = save.c_str();
    }
    // A whole save file, loaded as a run loads it at start-up.
    void old_save() {
        // An 8192-byte file of 'o' is loaded by boot, as at start-up.
        std::ofstream(save, std::ios::binary) << std::string(8192, 'o');
        boot(h->m, save.c_str(), nullptr, 0);
    }
    // Leaves guest state behind and an unflushed save image.
    void play() {
        // Every value here differs from power-on, so a reset shows on each. The dirty 0x5a image
        // shows whether a flush happened before the file moved. The run ends on the confirmation
        // page of item 5.
        h->m->frames = 77;
        h->m->regs[0] = 0x1234;
        std::memset(h->m->eeprom, 0x5a, sizeof h->m->eeprom);
        h->m->ee_dirty = 1;
        h->loop.last_frame = 77;
        open_menu(5);
        h->desk.reset_confirm = 1;
    }
    std::string save;
};

TEST_F(SaveReset, ConfirmedResetBacksUpAndRestartsFromPowerOn) {
    old_save();
    play();
    key(SDLK_RETURN);
    step();
    // The menu closes and the message reports frame 0, because the reset happens before the resume
    // is reported.
    EXPECT_EQ(state_of(h->desk), state::running);
    EXPECT_STREQ(h->desk.notice, "SAVE RESET - BACKUP RETAINED");
    EXPECT_EQ(err, "Host menu resumed at frame 0\n");
    EXPECT_EQ(h->loop.last_frame, 0u);
    EXPECT_EQ(h->m->frames, 0u);
    EXPECT_EQ(h->m->regs[0], 0u);
    for (uint8_t b : h->m->eeprom) ASSERT_EQ(b, 0xff) << "a blank save";
    // The save file is moved rather than copied. Its one backup holds the 0x5a image, not the 'o'
    // file from start-up.
    EXPECT_FALSE(fs::exists(save));
    std::vector<std::string> backups = files("nurv.sav.reset-");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(read(folder + "/" + backups[0]), std::string(8192, '\x5a'))
        << "the image was flushed before the move";
}

TEST_F(SaveReset, RefusedWhileRecording) {
    const char* path = "x";
    // Pointers to members let one loop set each recorder field in turn on a fresh options value,
    // so exactly one is set per pass; any non-null path counts.
    const char* options::*recorders[] = {&options::input_script, &options::coverage,
                                         &options::video, &options::frame_hashes,
                                         &options::audio_dump};
    for (auto recorder : recorders) {
        // Rewriting the 'o' file each pass means a 0x5a file afterwards proves this pass flushed.
        old_save();
        h->opt = options{};
        h->opt.*recorder = path;
        play();
        key(SDLK_x);
        step();
        EXPECT_STREQ(h->desk.notice, "RESET DISABLED DURING CAPTURE");
        EXPECT_EQ(state_of(h->desk), state::menu);
        EXPECT_EQ(h->m->frames, 77u) << "nothing was reset";
        EXPECT_EQ(read(save), std::string(8192, '\x5a')) << "flushed, not moved";
        EXPECT_TRUE(files("nurv.sav.reset-").empty());
    }
    // Frame times, snapshots, statistics and screenshots do not block it.
    h->opt = options{};
    h->opt.frame_times = path;
    h->opt.snapshots = path;
    h->opt.stats = path;
    h->opt.screenshot = path;
    play();
    key(SDLK_x);
    step();
    EXPECT_EQ(state_of(h->desk), state::running);
    EXPECT_EQ(files("nurv.sav.reset-").size(), 1u);
}

TEST_F(SaveReset, FailedFlushOrBackupKeepsEverything) {
    // The flush cannot write into a folder that does not exist.
    std::string nowhere = folder + "/no/such/nurv.sav";
    h->save_path = nowhere.c_str();
    h->m->save_path = nowhere.c_str();
    testing::internal::CaptureStderr();
    play();
    bool q = false;
    host_apply(h.get(), command_accept, &q);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(h->desk.notice, "SAVE BACKUP FAILED");
    EXPECT_EQ(state_of(h->desk), state::menu);
    EXPECT_EQ(h->m->frames, 77u);

    // The backup cannot be made: the save path lies under a file.
    std::ofstream(folder + "/file") << "x";
    std::string under_file = folder + "/file/nurv.sav";
    h->save_path = under_file.c_str();
    h->m->save_path = under_file.c_str();
    play();
    // With a clean image no flush is tried, so only the move can fail. The notice is cleared first
    // so the check sees this attempt's notice, not the last one.
    h->m->ee_dirty = 0;
    std::memset(h->desk.notice, 0, sizeof h->desk.notice);
    host_apply(h.get(), command_accept, &q);
    EXPECT_STREQ(h->desk.notice, "SAVE BACKUP FAILED");
    EXPECT_EQ(state_of(h->desk), state::menu);
    EXPECT_EQ(h->m->frames, 77u);
}

// ---- Save failures on screen ----

using SaveNotice = SaveReset;

// What the periodic flush of the frame loop does: flush, then the notice.
TEST_F(SaveNotice, ShownWhileSavingFailsAndClearedOnceItWorks) {
    const std::string failed = "SAVE FAILED - PROGRESS NOT SAVED";
    const std::string read_only = "SAVE FILE READ-ONLY - NOT SAVED";
    // The lambda keeps the frame loop's order: flush, then update the notice from the result.
    auto periodic_flush = [this] {
        testing::internal::CaptureStderr();
        eeprom_flush(h->m);
        host_save_notice(h.get());
        err = testing::internal::GetCapturedStderr();
    };
    std::string sub = folder + "/sub";
    std::string nowhere = sub + "/nurv.sav";
    h->m->save_path = nowhere.c_str();
    h->m->ee_dirty = 1;
    periodic_flush();
    EXPECT_EQ(std::string(h->desk.notice), failed);
    // Kept so the next failure can be shown to push the deadline later. The comparisons cast the
    // difference to signed so that tick wraparound still orders the values.
    const uint32_t first = h->desk.notice_deadline;
    EXPECT_GT(static_cast<int32_t>(first - SDL_GetTicks()), 0) << "shown now";

    // Still failing a little later: set again, so it stays up.
    SDL_Delay(20);
    periodic_flush();
    EXPECT_EQ(std::string(h->desk.notice), failed);
    EXPECT_GT(static_cast<int32_t>(h->desk.notice_deadline - first), 0) << "shown anew";
    // Only this second failure's output is checked: a repeated failure prints nothing more.
    EXPECT_EQ(err, "") << "stderr tells once";

    // Saving works again: the notice goes at once.
    ASSERT_TRUE(fs::create_directory(sub));
    periodic_flush();
    EXPECT_FALSE(h->m->ee_dirty);
    EXPECT_STREQ(h->desk.notice, "");

    // A save made read-only says so.
    ASSERT_EQ(::chmod(nowhere.c_str(), 0444), 0);
    h->m->ee_dirty = 1;
    periodic_flush();
    EXPECT_EQ(std::string(h->desk.notice), read_only);
    ASSERT_EQ(::chmod(nowhere.c_str(), 0644), 0);
    periodic_flush();
    EXPECT_STREQ(h->desk.notice, "");

    // Another notice is not the save's to clear; a clean image fails nothing.
    desktop_notice(&h->desk, "SCREENSHOT SAVED");
    periodic_flush();
    EXPECT_STREQ(h->desk.notice, "SCREENSHOT SAVED");

    // A run without a save file it may write (refused at start-up) loses
    // what the game saves: said as soon as the game saves something.
    h->m->save_path = nullptr;
    periodic_flush();
    EXPECT_STREQ(h->desk.notice, "SCREENSHOT SAVED");
    h->m->ee_dirty = 1;
    periodic_flush();
    EXPECT_EQ(std::string(h->desk.notice), failed);
}

}  // namespace
