// Game controllers, driven through SDL's virtual joysticks: the pressed mask
// with its left-stick dead zone, hot-plugging of the one controller slot, and
// the Guide button and Start + Back chord of the host menu.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "host/app.h"

namespace {

class Controllers : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real joystick is connected";
        bindings_default(&b);
    }
    void TearDown() override {
        if (slot) SDL_GameControllerClose(slot);
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        SDL_Quit();
    }

    // Plugs in a virtual game controller; returns its instance ID.
    SDL_JoystickID plug(const char* name) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = name;
        int index = SDL_JoystickAttachVirtualEx(&d);
        EXPECT_GE(index, 0) << SDL_GetError();
        return SDL_JoystickGetDeviceInstanceID(index);
    }
    void unplug(SDL_JoystickID id) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                SDL_JoystickDetachVirtual(i);
                return;
            }
        ADD_FAILURE() << "no device " << id;
    }
    // Hands every pending event to the hot-plug handler.
    void deliver() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) controller_event(&slot, &e);
    }
    SDL_JoystickID open_id() const {
        return slot ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(slot)) : -1;
    }
    SDL_Joystick* stick() const { return SDL_GameControllerGetJoystick(slot); }
    void set_button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(stick(), button, down ? 1 : 0);
    }
    void set_axis(SDL_GameControllerAxis axis, int16_t value) {
        SDL_JoystickSetVirtualAxis(stick(), axis, value);
        SDL_GameControllerUpdate();
    }
    uint32_t mask() {
        SDL_GameControllerUpdate();
        return bindings_keys(&b, slot, keyboard);
    }

    bindings b{};
    uint8_t keyboard[SDL_NUM_SCANCODES] = {};
    SDL_GameController* slot = nullptr;
};

TEST_F(Controllers, HotPlugKeepsOneControllerOpen) {
    deliver();
    EXPECT_EQ(slot, nullptr);
    SDL_JoystickID first = plug("first");
    deliver();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(open_id(), first);

    // A second controller is ignored while the first is open...
    SDL_JoystickID second = plug("second");
    deliver();
    EXPECT_EQ(open_id(), first);
    // ...also when some other device goes away.
    SDL_Event other{};
    other.type = SDL_CONTROLLERDEVICEREMOVED;
    other.cdevice.which = second + 100;
    controller_event(&slot, &other);
    EXPECT_EQ(open_id(), first);
    // Removing the open one switches to the other at once.
    unplug(first);
    deliver();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(open_id(), second);
    // With none left the slot is empty; the next one plugged in is opened.
    unplug(second);
    deliver();
    EXPECT_EQ(slot, nullptr);
    SDL_JoystickID third = plug("third");
    deliver();
    EXPECT_EQ(open_id(), third);

    // Other events change nothing.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    controller_event(&slot, &key);
    EXPECT_EQ(open_id(), third);
}

TEST_F(Controllers, ButtonsFollowTheBindings) {
    plug("pad");
    deliver();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(mask(), 0u);
    set_button(SDL_CONTROLLER_BUTTON_A, true);
    set_button(SDL_CONTROLLER_BUTTON_START, true);
    set_button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_EQ(mask(), 0x001u | 0x008u | 0x200u);
    keyboard[SDL_SCANCODE_Z] = 1;  // b on the keyboard adds to it
    EXPECT_EQ(mask(), 0x20bu);
    keyboard[SDL_SCANCODE_Z] = 0;

    // Rebound: A no longer presses a; Y does.
    b.buttons[0] = SDL_CONTROLLER_BUTTON_Y;
    EXPECT_EQ(mask(), 0x208u);
    set_button(SDL_CONTROLLER_BUTTON_Y, true);
    EXPECT_EQ(mask(), 0x209u);
}

TEST_F(Controllers, LeftStickDeadZone) {
    plug("pad");
    deliver();
    ASSERT_NE(slot, nullptr);
    struct Case {
        int32_t deadzone;
        SDL_GameControllerAxis axis;
        int16_t value;
        uint32_t mask;
    } cases[] = {
        {12000, SDL_CONTROLLER_AXIS_LEFTX, 12000, 0},
        {12000, SDL_CONTROLLER_AXIS_LEFTX, 12001, 0x010},   // right
        {12000, SDL_CONTROLLER_AXIS_LEFTX, -12000, 0},
        {12000, SDL_CONTROLLER_AXIS_LEFTX, -12001, 0x020},  // left
        {12000, SDL_CONTROLLER_AXIS_LEFTY, -12001, 0x040},  // up: negative Y
        {12000, SDL_CONTROLLER_AXIS_LEFTY, 12001, 0x080},   // down
        {12000, SDL_CONTROLLER_AXIS_LEFTY, 12000, 0},
        {0, SDL_CONTROLLER_AXIS_LEFTX, 1, 0x010},
        {0, SDL_CONTROLLER_AXIS_LEFTX, 0, 0},
        {0, SDL_CONTROLLER_AXIS_LEFTX, -1, 0x020},
        {30000, SDL_CONTROLLER_AXIS_LEFTY, 32767, 0x080},
        {30000, SDL_CONTROLLER_AXIS_LEFTY, -32768, 0x040},
        {0, SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},  // the right stick is not read
    };
    for (const Case& c : cases) {
        b.deadzone = c.deadzone;
        set_axis(c.axis, c.value);
        EXPECT_EQ(mask(), c.mask) << "dead zone " << c.deadzone << " axis " << int(c.axis)
                                  << " value " << c.value;
        set_axis(c.axis, 0);
    }
    // The stick drives the d-pad bits whatever the bindings say.
    b.deadzone = 100;
    b.buttons[4] = SDL_CONTROLLER_BUTTON_X;
    b.buttons[6] = SDL_CONTROLLER_BUTTON_X;
    set_axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    set_axis(SDL_CONTROLLER_AXIS_LEFTY, -20000);
    EXPECT_EQ(mask(), 0x050u);
}

TEST_F(Controllers, DetachedControllerStopsCounting) {
    SDL_JoystickID id = plug("pad");
    deliver();
    ASSERT_NE(slot, nullptr);
    SDL_GameController* kept = slot;
    set_button(SDL_CONTROLLER_BUTTON_A, true);
    set_axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(mask(), 0x011u);
    unplug(id);
    SDL_GameControllerUpdate();
    keyboard[SDL_SCANCODE_DOWN] = 1;
    // The handle is stale but still given: only the keyboard counts.
    EXPECT_EQ(bindings_keys(&b, kept, keyboard), 0x080u);
    EXPECT_EQ(bindings_keys(&b, nullptr, keyboard), 0x080u);
}

// ---- The host menu's controller inputs ----

class ControllerMenu : public Controllers {
protected:
    void SetUp() override {
        Controllers::SetUp();
        if (IsSkipped()) return;
        h = std::make_unique<host_app>();
        h->m = static_cast<machine*>(std::calloc(1, sizeof(machine)));
        boot(h->m, nullptr, nullptr, 0);
        h->desk.integer_scale = 1;
        h->desk.speed = 1.0;
        h->loop.previous_speed = 1.0;
        bindings_default(&h->keys);
    }
    void TearDown() override {
        if (h) {
            slot = h->controller;  // closed by the base fixture
            std::free(h->m);
        }
        Controllers::TearDown();
    }
    host_command step() {
        testing::internal::CaptureStderr();
        bool quit = false;
        host_command c = host_command_step(h.get(), &quit);
        testing::internal::GetCapturedStderr();
        return c;
    }
    void press(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(SDL_GameControllerGetJoystick(h->controller), button,
                                     down ? 1 : 0);
    }
    std::unique_ptr<host_app> h;
};

TEST_F(ControllerMenu, PluggedInDuringThePassAndGuideOpensTheMenu) {
    plug("pad");
    EXPECT_EQ(step(), command_none);
    ASSERT_NE(h->controller, nullptr) << "hot-plugged in the command step";
    press(SDL_CONTROLLER_BUTTON_GUIDE, true);
    EXPECT_EQ(step(), command_menu);
    EXPECT_EQ(h->desk.menu_open, 1);
    // SDL holds back a Guide release that follows its press within 250 ms.
    SDL_Delay(260);
    press(SDL_CONTROLLER_BUTTON_GUIDE, false);
    step();
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(step(), command_down);
    EXPECT_EQ(h->desk.selection, 1);
    press(SDL_CONTROLLER_BUTTON_GUIDE, true);
    step();
    EXPECT_EQ(h->desk.menu_open, 0);
}

TEST_F(ControllerMenu, StartWithBackTogglesOncePerChord) {
    plug("pad");
    step();
    ASSERT_NE(h->controller, nullptr);
    press(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(step(), command_none) << "Start alone is the guest's";
    press(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_EQ(step(), command_menu);
    EXPECT_EQ(h->desk.menu_open, 1);
    // Both still held: nothing more.
    EXPECT_EQ(step(), command_none);
    EXPECT_EQ(h->desk.menu_open, 1);
    // Release Back, press it again: the chord forms again and toggles.
    press(SDL_CONTROLLER_BUTTON_BACK, false);
    step();
    EXPECT_EQ(h->desk.menu_open, 1);
    press(SDL_CONTROLLER_BUTTON_BACK, true);
    EXPECT_EQ(step(), command_menu);
    EXPECT_EQ(h->desk.menu_open, 0);
    // Back first, then Start, also forms it; the Start press would accept with
    // the menu open, but the chord's menu command wins.
    press(SDL_CONTROLLER_BUTTON_START, false);
    press(SDL_CONTROLLER_BUTTON_BACK, false);
    step();
    press(SDL_CONTROLLER_BUTTON_BACK, true);
    step();
    press(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(step(), command_menu);
    EXPECT_EQ(h->desk.menu_open, 1);
    press(SDL_CONTROLLER_BUTTON_START, false);
    step();
    h->desk.selection = 2;
    press(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(step(), command_menu) << "with the menu open Start would accept";
    EXPECT_EQ(h->desk.integer_scale, 1);
    EXPECT_EQ(h->desk.menu_open, 0);
}

// The guest key mask of an input pass: the bound buttons, withheld while a
// host command was handled in the pass, while Alt is held and while the input
// latch waits for every bound input to be released; scripted events and the
// auto-start hold reach the guest regardless. KEYINPUT holds the complement.
TEST_F(ControllerMenu, GuestKeysAreWithheldButScriptedKeysAreNot) {
    plug("pad");
    step();
    ASSERT_NE(h->controller, nullptr);
    auto keys = [&](host_command command) {
        SDL_GameControllerUpdate();
        uint32_t mask = host_guest_keys(h.get(), command);
        EXPECT_EQ(io_read16(h->m, reg_keyinput), (~mask & 0x3ffu)) << "mask " << mask;
        return mask;
    };
    press(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(keys(command_none), 0x001u);
    EXPECT_EQ(io_read16(h->m, reg_keyinput), 0x3feu);
    for (host_command c : {command_menu, command_fullscreen, command_screenshot, command_up,
                           command_down, command_accept, command_cancel})
        EXPECT_EQ(keys(c), 0u) << "command " << c;
    SDL_SetModState(KMOD_LALT);
    EXPECT_EQ(keys(command_none), 0u);
    SDL_SetModState(KMOD_RALT);
    EXPECT_EQ(keys(command_none), 0u);
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(keys(command_none), 0x001u);

    // The latch holds while anything bound is still pressed, and opens only
    // once every bound input was seen released.
    h->loop.input_latch = true;
    EXPECT_EQ(keys(command_none), 0u);
    press(SDL_CONTROLLER_BUTTON_B, true);
    press(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(keys(command_none), 0u);
    EXPECT_TRUE(h->loop.input_latch);
    press(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_EQ(keys(command_none), 0u);
    EXPECT_FALSE(h->loop.input_latch);
    press(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(keys(command_none), 0x001u);

    // Script events [first, end) and the auto-start hold of frames N to N + 9
    // are added even while the bound keys are withheld.
    FILE* f = std::tmpfile();
    std::fputs("4 6 80\n5 7 2\n", f);
    std::rewind(f);
    ASSERT_TRUE(input_script_read(&h->input, f));
    std::fclose(f);
    h->opt.auto_start = 10;
    SDL_SetModState(KMOD_LALT);
    struct Case {
        uint32_t frame;
        uint32_t mask;
    } cases[] = {
        {3, 0}, {4, 0x080}, {5, 0x082}, {6, 0x002}, {7, 0},
        {9, 0}, {10, 0x008}, {19, 0x008}, {20, 0},
    };
    for (const Case& c : cases) {
        h->m->frames = c.frame;
        EXPECT_EQ(keys(command_none), c.mask) << "frame " << c.frame;
    }
    SDL_SetModState(KMOD_NONE);
    h->m->frames = 5;
    EXPECT_EQ(keys(command_none), 0x083u);
    // The hold's end is N + 10 in 32-bit arithmetic: near the top it wraps
    // and no frame is held.
    h->opt.auto_start = -3;
    for (uint32_t frame : {0xfffffffdu, 0xfffffffeu, 0xffffffffu, 0u, 8u}) {
        h->m->frames = frame;
        EXPECT_EQ(keys(command_accept), 0u) << "frame " << frame;
    }
}

}  // namespace
