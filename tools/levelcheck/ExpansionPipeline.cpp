#include "tools/levelcheck/ExpansionPipeline.h"

#include <chrono>

namespace {
// A waiting thread checks again this many times, then yields this many times,
// then sleeps a little between checks: the other thread has a ring of work in
// hand, so a short sleep costs nothing, while yielding on and on would cost a
// system call a state.
constexpr int kSpins = 64;
constexpr int kYields = 16;
constexpr std::chrono::microseconds kNap{50};

template <typename Ready>
void waitUntil(const Ready& ready) {
    for (int tries = 0; !ready(); ++tries) {
        if (tries < kSpins) {
            continue;
        }
        if (tries < kSpins + kYields) {
            std::this_thread::yield();
        } else {
            std::this_thread::sleep_for(kNap);
        }
    }
}
}  // namespace

ExpansionPipeline::ExpansionPipeline(StepMemo& steps_, RouteTargets& targets_,
                                     std::uint32_t maxStates)
    : steps(steps_), targets(targets_), chunks(maxStates / kChunk + 1), ring(kRing) {
    if (std::thread::hardware_concurrency() >= 2) {
        worker = std::thread(&ExpansionPipeline::work, this);
    }
}

ExpansionPipeline::~ExpansionPipeline() {
    stopping.store(true, std::memory_order_release);
    if (worker.joinable()) {
        worker.join();
    }
}

void ExpansionPipeline::push(const PlayerState& state) {
    const std::uint32_t node = pushed.load(std::memory_order_relaxed);
    std::unique_ptr<PlayerState[]>& chunk = chunks[node / kChunk];
    if (chunk == nullptr) {
        chunk = std::make_unique<PlayerState[]>(kChunk);
    }
    chunk[node % kChunk] = state;
    pushed.store(node + 1, std::memory_order_release);
}

void ExpansionPipeline::expand(std::uint32_t node, Expansion& out) {
    const PlayerState& from = state(node);
    out.coins.clear();
    targets.coinsTouched(from, out.coins);
    out.door = targets.doorTouched(from);
    steps.successors(from, out.next);
}

void ExpansionPipeline::work() {
    for (std::uint32_t node = 0;; ++node) {
        bool stop = false;
        waitUntil([&] {
            stop = stopping.load(std::memory_order_acquire);
            return stop || (node < pushed.load(std::memory_order_acquire) &&
                            node < finished.load(std::memory_order_acquire) + kRing);
        });
        if (stop) {
            return;
        }
        expand(node, ring[node % kRing]);
        expanded.store(node + 1, std::memory_order_release);
    }
}

const ExpansionPipeline::Expansion& ExpansionPipeline::take(std::uint32_t node) {
    Expansion& slot = ring[node % kRing];
    if (!worker.joinable()) {
        expand(node, slot);
        return slot;
    }
    waitUntil([&] { return node < expanded.load(std::memory_order_acquire); });
    return slot;
}

void ExpansionPipeline::done(std::uint32_t node) {
    finished.store(node + 1, std::memory_order_release);
    // The worker expands only nodes after the finished ones, so a chunk the
    // search has passed is read by neither.
    if (node % kChunk == kChunk - 1) {
        chunks[node / kChunk].reset();
    }
}
