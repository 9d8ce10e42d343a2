#include "host/app.h"

#include <memory>

int nurv_main(int argc, char** argv) {
    // Large tables live on the heap; every field starts zeroed.
    std::unique_ptr<host_app> h(new host_app{});
    int status = host_start(h.get(), argc, argv);
    if (status >= 0) return status;
    host_run(h.get());
    return host_shutdown(h.get());
}
