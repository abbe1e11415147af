// The saved record against the raw file operations under it.
//
// Save: serialise a full record and store it atomically (validated text, temp file, fsync, rename,
// folder flush, read-back), next to a raw write + fsync + rename of the same bytes.
// Load: read the file, parse it into a fresh record, repair it and run every migration step, next to a
// raw read of the same bytes. Reads are measured from the disk (the file's cached pages are dropped
// first, as at a start of the game) and from the page cache.
//
// Targets: save <= 2x the raw write, cold load <= 3x the raw read.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardGeometry.h"
#include "game/save/LoadOperation.h"
#include "game/save/LocalController.h"
#include "game/save/PersistentData.h"
#include "game/save/UpgradeVersion.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"
#include "tests/records/BoardRecord.h"

namespace {

using GameData::Controllers::LocalController;
using GameData::Controllers::Operations::LoadOperation;
using Vellicor::Models::PersistentData;

// Every part filled: all worlds of all branches, the zoo, offers, skins, events, inventory.
std::shared_ptr<PersistentData> fullRecord() {
    // The sizes below are fixed by hand, so the JSON length, and with it every byte rate, moves
    // when one of them is changed.
    auto d = TestSupport::BoardRecord().fill(TestSupport::BoardRecord::Rows::Every).flagEveryLevel().record();
    d->timePlayed = 86400.5f;
    d->tutorialStep = TutorialStep::disable;
    d->maxCreaturesNum = 20;
    d->timeLeftToCreaturesUnlocked.assign(BoardGeometry::TEMPLATES, 120);
    d->creaturesPurchased.assign(BoardGeometry::TEMPLATES, 17);
    d->creaturesPurchasedCoins.assign(BoardGeometry::TEMPLATES, 9);
    d->boostersPurchased = {4, 2};
    d->trophyData.trophyLevel.assign(7, 2);
    d->trophyData.evosMerged.assign(7, 1234.5f);
    d->x2Data.eraTimers.assign(7, 17.25f);
    // Over 200 entries the first value cycles through 1 to 4 and the enum through 0 to 8, which
    // matches the nine zooUnlock entries below.
    for (int i = 0; i < 200; ++i)
        d->zooCreatures.push_back(ZooCreatureModel{{1 + i % 4}, static_cast<ZooCreatureEnum>(i % 9)});
    d->zooUnlock.assign(9, 4);
    // Science gets all 42 levels, culture and war only levels 31 to 42, so this adds 42 + 12 + 12
    // = 66 skins.
    for (int level = 1; level <= 42; ++level) {
        d->skins.items.push_back(SkinModel{BranchType::science, level, 5, true});
        if (level > 30) {
            d->skins.items.push_back(SkinModel{BranchType::culture, level, 2, true});
            d->skins.items.push_back(SkinModel{BranchType::war, level, 1, true});
        }
    }
    for (int i = 0; i < 40; ++i)
        d->inventory.items.push_back(Item(i % 2 ? ItemEnum::CREATURE : ItemEnum::BOOSTER_PACK_EPIC, i + 1));
    // Ten offers with three rewards each give 30 nested rewards, which makes the parser work below
    // the top level too.
    for (int i = 0; i < 10; ++i) {
        OfferModel offer;
        offer.name = static_cast<OfferEnum>(i);
        offer.timeLeft = 4'102'444'800 + i;
        offer.bundle = "tx_vkr_weekend_pack";
        for (int r = 0; r < 3; ++r)
            offer.rewards.push_back(RewardModel{RewardType::lastCreature, 24.0f, r, BranchType::science, {}});
        d->listOffers.push_back(offer);
    }
    EventModel halloween;
    halloween.EventName = "HALLOWEEN2020";
    halloween.dayly.assign(22, 25);
    d->events.push_back(halloween);
    d->incubatorEggs.resize(9);
    d->biomeLevel = {10, 10, 10};
    d->shuttle.merge();
    d->lastOpenedVersion = "0.0.0";  // so that the load runs every migration step
    return d;
}

// State shared by all the benchmarks here. The controller is declared after the runtime whose
// files it was given, so it is destroyed first.
struct Bench {
    Bench() {
        // mkdtemp writes the final name over the X characters in place, which is why the pattern
        // is a mutable string and not a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "save_bench_XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Engine::Log::setConsole(false);
        Engine::Runtime::Options options;
        options.dataDir = folder;
        runtime = std::make_unique<Engine::Runtime>(std::move(options));
        record = fullRecord();
        // Serialised once and kept: the raw write stores these very bytes, and the byte counters
        // of both sides use this size.
        json = record->toJson();
        local = std::make_unique<LocalController>(nullptr, runtime->files());
        // Leaves a saved file behind, so the load and raw read benchmarks work even when a filter
        // skips the save benchmark.
        local->save->start(json);
    }
    ~Bench() { std::filesystem::remove_all(folder); }

    std::string folder;
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<PersistentData> record;
    std::string json;
    std::unique_ptr<LocalController> local;
};

// Built on the first call and kept until the program exits. main makes that call before running
// the benchmarks, which keeps the setup out of their times.
Bench& bench() {
    static Bench instance;
    return instance;
}

// The chain stops at the first step that fails, and a short write counts as failure. The fsync
// comes before the rename, so the final name is not given to a file whose data is still unflushed.
void rawWrite(const std::string& inPath, const std::string& inTemp, const std::string& inData) {
    const int fd = ::open(inTemp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, inData.data(), inData.size()) != static_cast<ssize_t>(inData.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(inTemp.c_str(), inPath.c_str()) != 0)
        std::abort();
}

// The raw baseline for loading: the buffer is sized from the file once, then filled with plain
// reads.
std::string rawRead(const std::string& inPath) {
    const int fd = ::open(inPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    struct stat info {};
    ::fstat(fd, &info);
    std::string out(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    // A read may return less than was asked. For a 10000 byte file, a first read of 4096 leaves
    // 5904 to ask for at offset 4096. A zero before the end means the file became shorter, and
    // that aborts; an empty file skips the loop.
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return out;
}

// Drops the file's pages from the page cache, so that the next read comes from the disk.
void dropCache(const std::string& inPath) {
    // The data is synced first because dirty pages are not dropped by the advice. Offset 0 with
    // length 0 covers the whole file.
    const int fd = ::open(inPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Serialising is inside the timed loop, so this side pays for toJson while the raw write gets its
// text ready-made.
void BM_SaveRecord(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        b.local->save->start(b.record->toJson());
        // A run marked with an error is left out by RatioReporter, so a failed save yields no
        // ratio.
        if (!b.local->save->IsSuccessful) state.SkipWithError("the save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.json.size()));
}

void BM_RawWriteFsyncRename(benchmark::State& state) {
    Bench& b = bench();
    // A name of its own, so that the raw writes do not replace the saved record the load
    // benchmarks read.
    const std::string path = b.folder + "/raw.json";
    for (auto _ : state)
        rawWrite(path, path + ".tmp", b.json);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.json.size()));
}

// The record was saved with lastOpenedVersion "0.0.0", so the migration spans everything from
// there to "1.2.5". Data is null after a failed load, and that aborts rather than timing an empty
// path.
void loadRecord(Bench& b) {
    b.local->load->start();
    const auto loaded = b.local->load->Data();
    if (!loaded) std::abort();
    UpgradeVersion(*loaded).mergeVersion(loaded->lastOpenedVersion, "1.2.5");
    benchmark::DoNotOptimize(loaded->lastOpenedVersion);
}

void BM_LoadRecord(benchmark::State& state) {
    Bench& b = bench();
    const bool cold = state.range(0) != 0;
    for (auto _ : state) {
        // The load itself brings the pages back into the cache, so a cold run has to drop them
        // again before every iteration, with the clock stopped.
        if (cold) {
            state.PauseTiming();
            dropCache(b.local->fileName());
            state.ResumeTiming();
        }
        loadRecord(b);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.json.size()));
}

void BM_RawRead(benchmark::State& state) {
    Bench& b = bench();
    const bool cold = state.range(0) != 0;
    // The same file that loadRecord reads, so both sides of the ratio fetch the same bytes from
    // the same place.
    const std::string& path = b.local->fileName();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            dropCache(path);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(rawRead(path));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * b.json.size()));
}

// The parts, for reading the totals.
void BM_Serialise(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(b.record->toJson());
}

// Works on the text in memory, so no file access is part of this time.
void BM_ParseAndRepair(benchmark::State& state) {
    Bench& b = bench();
    std::string failure;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadOperation::readRecord(b.json, failure));
}

void BM_CheckText(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadOperation::isReadableText(b.json));
}

// Takes the ready JSON, so comparing it with BM_SaveRecord shows what serialising and the checks
// around the write add.
void BM_AtomicWrite(benchmark::State& state) {
    Bench& b = bench();
    const std::string path = b.folder + "/atomic.json";
    for (auto _ : state)
        if (!b.runtime->files().writeAtomic(path, b.json, path + ".tmp"))
            state.SkipWithError("the write failed");
}

// Waiting for the disk uses no CPU time, so wall time is measured. UseRealTime also adds
// "/real_time" to the name, which the lookups in main depend on.
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawWriteFsyncRename)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The argument and its name become "/cold:1" in the benchmark's name; changing either breaks the
// lookup in main.
BENCHMARK(BM_LoadRecord)->Arg(1)->ArgName("cold")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawRead)->Arg(1)->ArgName("cold")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LoadRecord)->Arg(0)->ArgName("cold")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawRead)->Arg(0)->ArgName("cold")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Serialise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAndRepair)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtomicWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Aggregates and failed runs are skipped, and with repetitions the last one wins. The adjusted
    // time is in the benchmark's own unit, so an entry is in microseconds only because each
    // registration above asks for that unit.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                micros[run.benchmark_name()] = run.GetAdjustedRealTime();
        // The base class still has to print the usual table.
        ConsoleReporter::ReportRuns(runs);
    }
    // Zero stands for a benchmark that was filtered out or failed; printRatio relies on it.
    double at(const std::string& inName) const {
        const auto found = micros.find(inName);
        return found == micros.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> micros;
};

// Divides the first time by the second: 300 us against 200 us prints 1.50x, which meets a target
// of 2. A ratio equal to the target is also met.
void printRatio(const RatioReporter& r, const char* inWhat, const std::string& a, const std::string& b,
                double inTarget) {
    const double x = r.at(a);
    const double y = r.at(b);
    // Nothing is printed when either side is missing, which also keeps a zero out of the division.
    if (x <= 0.0 || y <= 0.0) return;
    const double ratio = x / y;
    std::printf("%-34s %8.1f us / %8.1f us = %5.2fx (target <= %.0fx: %s)\n", inWhat, x, y, ratio, inTarget,
                ratio <= inTarget ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The first use of bench(), which creates the folder and the record.
    std::printf("record: %zu bytes of JSON, folder %s\n", bench().json.size(), bench().folder.c_str());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // These names must match the registered ones exactly, suffixes included; a mismatch silently
    // drops the line.
    printRatio(reporter, "save / raw write+fsync+rename", "BM_SaveRecord/real_time",
               "BM_RawWriteFsyncRename/real_time", 2.0);
    printRatio(reporter, "load (disk) / raw read (disk)", "BM_LoadRecord/cold:1/real_time",
               "BM_RawRead/cold:1/real_time", 3.0);
    printRatio(reporter, "load (cached) / raw read (cached)", "BM_LoadRecord/cold:0/real_time",
               "BM_RawRead/cold:0/real_time", 3.0);
    benchmark::Shutdown();
    return 0;
}
