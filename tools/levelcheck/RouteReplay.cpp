/*
 * Turns planner moves into replay key runs and plays them in a LevelSession loaded from the level
 * rows. runsOf merges repeated moves that press no fresh key into one run. play hands those runs
 * to the session and reads the first completion step and first death step from the session's
 * recorded ends.
 */
#include "tools/levelcheck/RouteReplay.h"

namespace {
// One step of move: the run keys held, a jump or down press fresh.
KeyRun stepOf(Move move) {
    KeyRun run;
    run.steps = 1;
    if (move == Move::Right || move == Move::RightJump) {
        run.held.push_back(KeyRight);
    }
    if (move == Move::Left || move == Move::LeftJump) {
        run.held.push_back(KeyLeft);
    }
    // A jump holds Z and also presses it fresh; Down is handled the same way.
    if (pressesJump(move)) {
        run.held.push_back(KeyZ);
        run.fresh.push_back(KeyZ);
    }
    if (move == Move::Down) {
        run.held.push_back(KeyDown);
        run.fresh.push_back(KeyDown);
    }
    return run;
}
}  // namespace

std::vector<KeyRun> RouteReplay::runsOf(const std::vector<Move>& moves) {
    std::vector<KeyRun> runs;
    size_t i = 0;
    while (i < moves.size()) {
        KeyRun run = stepOf(moves[i]);
        size_t end = i + 1;
        // Only runs without a fresh press are merged, so each repeated Jump presses Z again:
        // Right, Right, Right, Jump, Jump gives runs of 3, 1 and 1 steps.
        if (run.fresh.empty()) {
            while (end < moves.size() && moves[end] == moves[i]) {
                ++end;
            }
        }
        run.steps = static_cast<int>(end - i);
        runs.push_back(run);
        i = end;
    }
    return runs;
}

std::string RouteReplay::format(const std::vector<Move>& moves) {
    return ReplayFile::format(runsOf(moves));
}

RouteReplay::RouteReplay(SDL_Renderer* renderer, const std::vector<std::string>& rows)
    : session(renderer, nullptr) {
    session.loadLevelRows(rows);
}

ReplayOutcome RouteReplay::play(const std::vector<Move>& moves) {
    ReplayOutcome outcome;
    session.play(runsOf(moves), LevelSession::StopAt::Completion, LevelSession::Drawing::Undrawn);
    outcome.steps = session.steps();
    for (const LevelEnd& end : session.ends()) {
        // first refers to the field for this end's kind, so only the earliest completion and the
        // earliest death are kept.
        int& first =
            end.outcome == LevelOutcome::Completed ? outcome.completedAtStep : outcome.diedAtStep;
        if (first == ReplayOutcome::kNever) {
            first = end.step;
        }
    }
    return outcome;
}
