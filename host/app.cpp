#include "host/app.h"

#include <cstdlib>
#include <memory>

namespace {

// A start-up failure ends the program at once; the record and SDL are let go
// here only so that leak checkers see a clean exit.
void host_abandon(host_app* h) {
    if (h->unknown_log) std::fclose(h->unknown_log);
    review_close(&h->video);
    review_close(&h->sound);
    review_close(&h->hashes);
    review_close(&h->times);
    if (h->controller) SDL_GameControllerClose(h->controller);
    audio_close(&h->audio);
    if (h->user_folder) SDL_free(h->user_folder);
    if (h->texture) SDL_DestroyTexture(h->texture);
    if (h->renderer) SDL_DestroyRenderer(h->renderer);
    if (h->window) SDL_DestroyWindow(h->window);
    if (SDL_WasInit(0)) SDL_Quit();
    std::free(h->m);
    h->m = nullptr;
}

}  // namespace

int nurv_main(int argc, char** argv) {
    host_ignore_broken_pipe();
    // Large tables live on the heap; every field starts zeroed.
    std::unique_ptr<host_app> h(new host_app{});
    int status = host_start(h.get(), argc, argv);
    if (status >= 0) {
        host_abandon(h.get());
        return status;
    }
    host_run(h.get());
    return host_shutdown(h.get());
}
