/*
 * Runs one play-test window. The constructor opens the window and, only when a renderer came with
 * it, makes the audio and the level session, hands it the replay and starts the first run. run()
 * calls frame() until finished. Each frame shows the last picture, sleeps to the schedule, polls
 * the keys, then steps either the level or the end screen. A run ends when the session reports a
 * new end or the fall-out watch fires; finishRun prints and reports it, writes the recording or
 * sets the watched status, and shows the end screen, whose setState call can ask for a new run.
 * Escape, the close button or a stop signal set leaveReason, which ends the loop after that frame.
 */
#include "tools/playtest/PlaytestSession.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <utility>

#include "common/PrintableText.h"
#include "common/RegularFile.h"
#include "common/SafeFileWriter.h"
#include "common/StopSignals.h"
#include "game/characters/Player.h"
#include "game/media/AudioManager.h"
#include "game/shell/Game.h"
#include "game/world/LevelEndScreen.h"
#include "game/world/LevelFile.h"
#include "game/world/LevelPlay.h"
#include "game/world/LevelSession.h"
#include "game/world/PlayableSize.h"

namespace {
constexpr const char* kTitlePrefix = "Kestrun 2 play-test: ";
// A watched run's end screen stays this many frames (2 s) before the program ends.
constexpr int kWatchEndFrames = 125;
// What the end screen says Return and Escape do, in the play-test.
constexpr const char* kPlayPrompt = "Return plays again, Escape quits";
constexpr const char* kWatchPrompt = "Escape quits";
constexpr const char* kFellOut = "fell out of the level";

// With "died", 12.5 s, score 40 and the fall-out reason this gives "died: 12.50 s, score 40, fell
// out of the level"; without a reason the comma is left out, and anything past 127 bytes is cut by
// snprintf.
std::string endLine(const char* what, float seconds, int score, const char* reason = nullptr) {
    char line[128];
    std::snprintf(line, sizeof line, "%s: %.2f s, score %d%s%s", what, static_cast<double>(seconds),
                  score, reason != nullptr ? ", " : "", reason != nullptr ? reason : "");
    return line;
}

void printEnd(const char* what, float seconds, int score, const char* reason = nullptr) {
    // Flushed so that each end line shows at once even when stdout is a pipe.
    std::printf("%s\n", endLine(what, seconds, score, reason).c_str());
    std::fflush(stdout);
}

// The game's window with the level file's name in its title; the driver was
// checked before the session began.
ProgramWindow::Request windowRequest(const std::string& levelPath) {
    // Only the file name goes into the title, not its folders.
    ProgramWindow::Request request =
        ProgramWindow::shown(kTitlePrefix + std::filesystem::path(levelPath).filename().string());
    request.windowFailure = "kestrun_playtest: cannot open a window: ";
    request.rendererFailure = "kestrun_playtest: cannot draw in the window: ";
    request.waitAfterFailure = false;
    request.refuseInvisibleDriver = false;
    return request;
}
}  // namespace

// Members are built in their declared order, so setup is already moved in when windowRequest reads
// setup.levelPath.
PlaytestSession::PlaytestSession(PlaytestSetup setup_)
    : setup(std::move(setup_)),
      window(windowRequest(setup.levelPath)),
      pacer(Game::kFrameMilliseconds) {
    renderer = window.renderer();
    // Without a renderer the audio, the session and the first run are never made, and ok() answers
    // false.
    if (renderer == nullptr) {
        return;
    }
    audio = std::make_unique<AudioManager>();
    session = std::make_unique<LevelSession>(renderer, audio.get());
    session->follow(setup.replay);
    startRun();
}

// The end screen and the session draw with the window's renderer, and the session holds the audio
// pointer, so they go first and the window closes last.
PlaytestSession::~PlaytestSession() {
    endScreen.reset();
    session.reset();
    audio.reset();
    window.close();
}

void PlaytestSession::startRun() {
    // A fresh level play each run: bullets of the last run do not fly into this one.
    // Read afresh each run, never waiting on a named pipe nor reading without bound.
    const RegularFile::Contents level = RegularFile::read(setup.levelPath, kMaxLevelBytes);
    std::vector<std::string> rows = LevelFile::splitRows(level.bytes);
    std::string problem = level.problem;
    // An excess is only looked for when the read succeeded; a non-empty one becomes this run's
    // problem.
    if (const std::string excess = level.ok() ? PlayableSize::excess(rows) : ""; !excess.empty()) {
        problem = "too large to play through (" + excess + ")";
    }
    // On the first run there are no last rows, so a problem there still plays whatever rows the
    // read gave.
    if (!problem.empty() && !lastRows.empty()) {
        // Made unusable since the last run (a file swapped for a pipe, grown too
        // large): this run plays the level as last read, not an empty or endless one.
        std::printf("kestrun_playtest: level %s: %s; this run plays it as last read\n",
                    PrintableText::of(setup.levelPath, PrintableText::kPathBytes).c_str(),
                    problem.c_str());
        std::fflush(stdout);
        rows = lastRows;
    }
    // Updated after the fallback, so rows played from an old read remain the fallback for the next
    // run.
    lastRows = rows;
    session->restart(rows);
    // levelRows and levelColumns, the longest row's length, set the fall-out bottom and keep
    // whereEnded's cell inside the level.
    levelRows = static_cast<int>(rows.size());
    levelColumns = 0;
    for (const std::string& row : rows) {
        levelColumns = std::max(levelColumns, static_cast<int>(row.size()));
    }
    // The bottom is rows times kCellSize pixels, and the watch is rebuilt each run so its count
    // starts at zero.
    fall = FallOutWatch(levelRows * LevelPlay::kCellSize);
    fellOut = false;
    // Cleared each run, so a recording holds only the run that ended.
    recorder.restart();
    playing = true;
    restartWanted = false;
}

int PlaytestSession::run() {
    pacer.startNow();
    while (!finished) {
        frame();
    }
    // A stop signal's status takes the place of a watched run's outcome.
    if (StopSignals::received() != 0) {
        return StopSignals::exitStatus();
    }
    return status;
}

void PlaytestSession::frame() {
    // The last picture is shown once, then the wait sleeps: a designer's
    // machine keeps its cores while the play-test runs.
    if (!pacer.isDue()) {
        present();
    }
    pacer.sleepUntilDue();
    // Cleared before the step or the end screen draws this frame's picture.
    SDL_RenderClear(renderer);
    pollKeyboard();
    if (playing) {
        playStep();
    } else if (endScreen != nullptr) {
        endScreen->update();
        // While watching, the end screen counts down from kWatchEndFrames and then ends the
        // program; Return never restarts, because setState never sets restartWanted while
        // watching.
        if (!setup.replay.empty() && --endScreenFramesLeft <= 0) {
            finished = true;
        } else if (restartWanted) {
            startRun();
        }
    }
    // The first reason is kept, so a signal does not replace an Escape or close seen this frame.
    if (StopSignals::received() != 0 && leaveReason == nullptr) {
        leaveReason = "stopped by a signal";
    }
    if (leaveReason != nullptr) {
        // Only a run still being played from the keyboard is written here, and only once; a run
        // that already ended wrote its recording in finishRun.
        if (playing && !recordingWritten && setup.replay.empty()) {
            writeRecording(leaveReason);
        }
        finished = true;
    }
    pacer.advance();
}

void PlaytestSession::present() {
    // White is left as the colour that the next frame's SDL_RenderClear fills with.
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderPresent(renderer);
}

void PlaytestSession::pollKeyboard() {
    // Notes which recorded keys were down before this frame's events, so recordStep can tell a
    // repeated key-down of a still-set flag from a new press.
    recorder.beforePoll(session->keys());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT && leaveReason == nullptr) {
            leaveReason = "left by closing the window";
        }
        if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
            continue;
        }
        // Escape never reaches the keys or the recording, and its key-up is swallowed too.
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            if (event.type == SDL_KEYDOWN && leaveReason == nullptr) {
                leaveReason = "left with Escape";
            }
            continue;
        }
        // While watching, every other key is dropped, so only the replay drives the player.
        if (setup.replay.empty()) {
            session->keys().handleKeyEvent(event);
            recorder.noteEvent(event);
        }
    }
}

void PlaytestSession::playStep() {
    if (!setup.replay.empty()) {
        // When the replay has no steps left, the run ends with status 3 and with no end screen.
        if (!session->nextReplayStep()) {
            Player* player = session->level().getPlayer();
            // With no player, the time and the score print as zero.
            printEnd("replay ran out", player != nullptr ? player->getTime() : 0.0f,
                     player != nullptr ? player->getScore() : 0);
            status = kExitReplayRanOut;
            finished = true;
            return;
        }
    } else {
        recorder.recordStep(session->keys());
    }
    // Ends are counted rather than compared, so an end reported during this step is noticed even
    // though earlier ends stay in the list.
    const size_t endsBefore = session->ends().size();
    session->step(LevelSession::Drawing::Drawn);
    if (session->ends().size() > endsBefore) {
        // The last end reported during the step is the one the end screen shows.
        finishRun(session->ends().back());
        return;
    }
    Player* player = session->level().getPlayer();
    if (player == nullptr) {
        return;
    }
    // The box's top y is fed in; with 10 rows the bottom is 10 times kCellSize, and 60 steps in a
    // row at or below it end the run.
    const bool gone = fall.step(player->getPosition().y);
    // stepsBelow is 1 only on the first step below, so this keeps the exit point; coming back up
    // and leaving again overwrites it.
    if (fall.stepsBelow() == 1) {
        leftLevelAt = player->getPosition();
    }
    if (gone) {
        fellOut = true;
        // The fall-out end is built from the player's score and time and the session's step count,
        // as a death.
        finishRun(
            LevelEnd{player->getScore(), player->getTime(), LevelOutcome::Died, session->steps()},
            kFellOut);
    }
}

std::string PlaytestSession::whereEnded() {
    Player* player = session->level().getPlayer();
    // With no player or no rows there is no cell to give, so the report's second line is empty.
    if (player == nullptr || levelRows == 0) {
        return "";
    }
    // A player who fell out ended where it left the level, not where it fell to.
    const SDL_Point at = fellOut ? leftLevelAt : player->getPosition();
    // Maps a centre pixel to a cell from 1 to count: a negative pixel gives 1, a pixel past the
    // last cell gives count, and a count of 0 still gives 1.
    const auto cell = [](int pixel, int count) {
        const int index = pixel < 0 ? 0 : pixel / LevelPlay::kCellSize;
        return std::min(std::max(index, 0), std::max(count - 1, 0)) + 1;
    };
    // Row comes first, then column, both taken at the centre of the player's box.
    return "ended at " + std::to_string(cell(at.y + player->getHeight() / 2, levelRows)) + ":" +
           std::to_string(cell(at.x + player->getWidth() / 2, levelColumns));
}

void PlaytestSession::finishRun(const LevelEnd& end, const char* reason) {
    const bool completed = end.outcome == LevelOutcome::Completed;
    printEnd(completed ? "completed" : "died", end.seconds, end.score, reason);
    if (!setup.reportPath.empty()) {
        std::string problem;
        if (!SafeFileWriter::write(
                setup.reportPath,
                endLine(completed ? "completed" : "died", end.seconds, end.score, reason) + "\n" +
                    whereEnded() + "\n",
                problem)) {
            // A report that cannot be written is printed, and the run still ends normally.
            std::printf("kestrun_playtest: cannot write the report %s: %s\n",
                        PrintableText::of(setup.reportPath, PrintableText::kPathBytes).c_str(),
                        problem.c_str());
            std::fflush(stdout);
        }
    }
    // From the keyboard, the recording is written at each run's end; when watching, the outcome
    // becomes the exit status and the end screen's countdown starts.
    if (setup.replay.empty()) {
        writeRecording(completed ? "completed" : "died");
    } else {
        status = completed ? kExitCompleted : kExitDied;
        endScreenFramesLeft = kWatchEndFrames;
    }
    // *this is the host the end screen calls back through setState and saveBestTime.
    endScreen = std::make_unique<LevelEndScreen>(renderer, end.score, end.seconds, end.outcome,
                                                 session->keys(), *this,
                                                 setup.replay.empty() ? kPlayPrompt : kWatchPrompt);
    playing = false;
}

void PlaytestSession::writeRecording(const char* ending) {
    // With no record path nothing is written and recordingWritten stays false.
    if (setup.recordPath.empty()) {
        return;
    }
    const std::vector<KeyRun>& runs = recorder.runs();
    std::ostringstream text;
    // The path shown escaped, so that a line break in it cannot end the comment.
    text << "# " << PrintableText::of(setup.levelPath, PrintableText::kPathBytes)
         << " played with kestrun_playtest: " << ReplayFile::stepCount(runs) << " steps, " << ending
         << ".\n"
         << ReplayFile::format(runs);
    std::string problem;
    if (!SafeFileWriter::write(setup.recordPath, text.str(), problem)) {
        std::printf("kestrun_playtest: cannot write the replay %s: %s\n",
                    PrintableText::of(setup.recordPath, PrintableText::kPathBytes).c_str(),
                    problem.c_str());
        std::fflush(stdout);
        return;
    }
    recordingWritten = true;
}

void PlaytestSession::saveBestTime(int32_t) {
    // The play-test never touches the best times.
}

void PlaytestSession::setState(GameState newState) {
    // Only LevelSelect, and only when playing from the keyboard, asks for a new run; any other
    // state clears a pending request.
    restartWanted = newState == LevelSelect && setup.replay.empty();
}
