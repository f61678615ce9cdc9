#pragma once
// Limits the size of the files this process writes while it lives, so that a
// write fails whoever runs the tests (root ignores permissions); the signal
// that the limit raises is ignored, the write reports the error.

#include <csignal>
#include <sys/resource.h>

namespace quillet::test {

class LimiteTaille {
public:
    explicit LimiteTaille(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        ancien_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTaille() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, ancien_);
    }
    LimiteTaille(const LimiteTaille &) = delete;
    LimiteTaille &operator=(const LimiteTaille &) = delete;

private:
    rlimit avant_{};
    void (*ancien_)(int) = nullptr;
};

} // namespace quillet::test
