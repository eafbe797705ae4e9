#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "tools/levelcheck/MoveSimulator.h"
#include "tools/levelcheck/RouteTargets.h"
#include "tools/levelcheck/StepMemo.h"

// The states a search has found but not yet stored, and what each touches and
// where each move leads from it, worked out on a second thread (when the
// machine has two cores) ahead of the search that stores them. The search takes
// the expansions in the order it found the states, so its graph is the same
// whichever thread did the work; only the worker steps the player.
class ExpansionPipeline {
public:
    // What one state touches and where its moves lead.
    struct Expansion {
        StepMemo::Successors next;
        std::vector<int> coins;
        bool door = false;
    };

    // Borrows steps and targets, which only the pipeline uses until it is
    // destroyed; at most maxStates states are pushed.
    ExpansionPipeline(StepMemo& steps, RouteTargets& targets, std::uint32_t maxStates);
    // Stops the worker.
    ~ExpansionPipeline();
    ExpansionPipeline(const ExpansionPipeline&) = delete;
    ExpansionPipeline& operator=(const ExpansionPipeline&) = delete;

    // Appends the state of the next node (numbered from 0 in push order).
    void push(const PlayerState& state);
    // The state of node, which must not be done yet.
    const PlayerState& state(std::uint32_t node) const {
        return chunks[node / kChunk][node % kChunk];
    }
    // The expansion of node, the one after the last taken; waits for the worker.
    const Expansion& take(std::uint32_t node);
    // The search is done with node: its state and expansion may be dropped.
    void done(std::uint32_t node);

private:
    static constexpr std::uint32_t kChunk = 1u << 14;
    static constexpr std::uint32_t kRing = 1024;

    void expand(std::uint32_t node, Expansion& out);
    void work();

    StepMemo& steps;
    RouteTargets& targets;
    std::vector<std::unique_ptr<PlayerState[]>> chunks;  // sized once, never moved
    std::vector<Expansion> ring;
    std::atomic<std::uint32_t> pushed{0};
    std::atomic<std::uint32_t> expanded{0};
    std::atomic<std::uint32_t> finished{0};
    std::atomic<bool> stopping{false};
    std::thread worker;
};
