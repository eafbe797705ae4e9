// The designer's editor on the widest level --new makes, 10,000 x 15 cells: a paint
// stroke along a whole row, its undo, a column inserted at the level's start (every
// row moves), and a save through the safe writer (with its flush to disk).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "benchmarks/Benchmarks.h"
#include "editor/EditHistory.h"
#include "editor/EditorArguments.h"
#include "editor/EditorLevelFile.h"
#include "editor/EditorMap.h"
#include "editor/PaintStroke.h"

namespace {
constexpr int kColumns = EditorArguments::kMaxColumns;
constexpr int kStrokeRow = 7;

// A scratch folder holding the wide level, removed with its files at the end.
class WideLevel {
public:
    WideLevel() {
        char pattern[] = "/tmp/kestrun-editor-bench-XXXXXX";
        folder = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
        path = folder + "/level.txt";
        std::string problem;
        EditorLevelFile::write(path, EditorArguments::newLevel(kColumns), problem);
        map = std::make_unique<EditorMap>(nullptr, path);
    }
    ~WideLevel() {
        map.reset();
        unlink(path.c_str());
        rmdir(folder.c_str());
    }
    WideLevel(const WideLevel&) = delete;
    WideLevel& operator=(const WideLevel&) = delete;

    std::string folder;
    std::string path;
    std::unique_ptr<EditorMap> map;
};

// Paints the whole of one row, as a drag from its first column to its last.
GridEdit strokeAcross(EditorMap& map, char code) {
    PaintStroke stroke;
    stroke.begin(map, code, kStrokeRow, 0, 0);
    stroke.paintTo(map, kStrokeRow, kColumns - 1);
    return stroke.finish();
}

void timeStroke(benchmark::State& state) {
    WideLevel level;
    EditHistory history;
    bool ground = true;
    for (auto _ : state) {
        history.record(strokeAcross(*level.map, ground ? 'G' : '.'));
        ground = !ground;
    }
    state.SetItemsProcessed(state.iterations() * kColumns);
}

void timeUndo(benchmark::State& state) {
    WideLevel level;
    EditHistory history;
    history.record(strokeAcross(*level.map, 'G'));
    for (auto _ : state) {
        history.undo(*level.map);
        state.PauseTiming();
        history.redo(*level.map);
        state.ResumeTiming();
    }
}

void timeInsertColumn(benchmark::State& state) {
    WideLevel level;
    EditHistory history;
    const std::vector<int> column(EditorArguments::kNewRows, '.');
    for (auto _ : state) {
        history.perform(*level.map, GridEdit::insertColumn(0, column));
        state.PauseTiming();
        history.undo(*level.map);
        state.ResumeTiming();
    }
}

void timeSave(benchmark::State& state) {
    WideLevel level;
    for (auto _ : state) {
        if (!level.map->save()) {
            state.SkipWithError("the level could not be saved");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * (kColumns + 1) * EditorArguments::kNewRows);
}
}  // namespace

void registerEditorBenchmarks() {
    benchmark::RegisterBenchmark("Editor/Wide10000x15/PaintStrokeAcrossARow", timeStroke)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Editor/Wide10000x15/UndoThatStroke", timeUndo)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Editor/Wide10000x15/InsertColumnAtStart", timeInsertColumn)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Editor/Wide10000x15/SaveThroughTheSafeWriter", timeSave)
        ->Unit(benchmark::kMillisecond);
}
