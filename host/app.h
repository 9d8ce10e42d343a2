// The program: start-up, the frame loop and shutdown, around one machine.
#pragma once

#include <cstdint>
#include <cstdio>

#include <SDL.h>

#include "host/audio.h"
#include "host/bindings.h"
#include "host/desktop.h"
#include "host/options.h"
#include "host/review.h"
#include "host/signals.h"
#include "runtime/machine.h"

// Host commands, one per input pass; the last one found wins.
enum host_command : uint32_t {
    command_none = 0,
    command_menu = 1,
    command_fullscreen = 2,
    command_screenshot = 3,
    command_up = 4,
    command_down = 5,
    command_accept = 6,
    command_cancel = 7,
};

// Frame-loop state (none of it lives in the machine record).
struct frame_loop {
    uint32_t last_frame;
    bool input_due;
    bool input_latch;  // bound keys withheld until every bound input is released
    uint64_t pacer_base;
    uint64_t pacer_remainder;
    uint64_t late_limit;
    uint64_t previous_end;
    bool previous_menu;
    double previous_speed;
    bool previous_muted;
    bool previous_chord;  // controller Start + Back held at the previous pass
};

// Everything main owns for the whole run.
struct host_app {
    options opt;
    machine* m;
    char* user_folder;  // SDL's preference path, ending in a separator
    char default_save[4096];
    char default_bindings[4096];
    char default_stats[4096];
    char default_unknown[4096];
    const char* save_path;
    const char* bindings_path;
    const char* stats_path;
    const char* unknown_path;
    FILE* unknown_log;
    SDL_Window* window;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    bindings keys;
    desktop_state desk;
    uint32_t overlay[overlay_pixels];
    audio_output audio;
    SDL_GameController* controller;
    menu_script menu;
    input_script input;
    review_stream video;
    review_stream sound;
    review_stream hashes;
    review_stream times;
    bool snapshots_failed;  // a --snapshots picture could not be written
    uint64_t start_counter;
    uint64_t frequency;
    double start_cpu;
    frame_loop loop;
};

// Runs the program; returns the exit status.
int nurv_main(int argc, char** argv);

// Start-up up to the frame loop; -1 to go on, else the exit status.
int host_start(host_app* h, int argc, char** argv);
void host_run(host_app* h);
int host_shutdown(host_app* h);


// The command step of an input pass: menu script, events, chord, menu state,
// speed keys, change detection and the screenshot. Sets *quit for a quit
// request. Returns the pass's command (screenshot when one was taken).
host_command host_command_step(host_app* h, bool* quit);
// The host command of one SDL event (none for most); a closed window sets
// *quit, and losing the focus opens the menu directly.
host_command host_event_command(host_app* h, const SDL_Event* event, bool* quit);
// Runs one command through the host menu's state machine and carries out the
// chosen action. Returns the command for the rest of the pass: screenshot
// when the SCREENSHOT item was chosen, else the command given.
host_command host_apply(host_app* h, host_command command, bool* quit);
// The notices a failing save flush keeps on screen.
constexpr const char* save_failed_notice = "SAVE FAILED - PROGRESS NOT SAVED";
constexpr const char* save_read_only_notice = "SAVE FILE READ-ONLY - NOT SAVED";
// After a periodic save flush: while the game's progress cannot be saved, the
// notice says so (set anew at each flush, so it stays up); once a flush
// succeeds again, a save notice still showing is cleared.
void host_save_notice(host_app* h);
// Restarts the frame schedule from now.
void host_rebase(host_app* h);
// The key mask for the guest's KEYINPUT register this pass (1 = pressed).
uint32_t host_guest_keys(host_app* h, host_command command);
