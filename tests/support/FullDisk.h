#pragma once

#include <sys/resource.h>

#include <csignal>

namespace fairgrove {

/// While it lives no file can grow, or even be written to, as on a full disk.
struct FullDisk {
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

    rlimit before{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace fairgrove
