// 10,000 store writes on the SQLite file store (each one a durable commit)
// and on the memory store.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sqlite/SqliteStore.h"
#include "platform/store/Store.h"

namespace {

constexpr int kWrites = 10000;

// Roughly the game's own key set: a few dozen keys written over and over.
const std::vector<std::string>& keyNames() {
  // Built once, on the first call, and returned by reference, so later rounds don't pay for making
  // the key strings.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int i = 0; i < 40; ++i) v.push_back("Key_" + std::to_string(i));
    return v;
  }();
  return names;
}

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ws-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the trailing X's in place, so it needs a mutable buffer,
    // and path is taken only once it succeeds.
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // destructor.
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

void writeInts(ws::Store& store, int round) {
  const auto& keys = keyNames();
  // Each round starts where the last one ended, so values don't repeat: round 2, i = 45 writes
  // 20045 to Key_5. A key is written 250 times a round.
  for (int i = 0; i < kWrites; ++i) store.setInt(keys[i % keys.size()], round * kWrites + i);
}

// Every write carries a new value: SQLite skips a commit whose row comes out
// byte-identical, which would flatter the figure.
void writeStrings(ws::Store& store, int round) {
  const auto& keys = keyNames();
  for (int i = 0; i < kWrites; ++i) store.setString(keys[i % keys.size()], "0" + std::to_string(round * kWrites + i));
}

template <void (*Write)(ws::Store&, int)>
void BM_SqliteStore(benchmark::State& state) {
  // Declared before the store, so it is destroyed after it: the database is closed before its
  // directory is removed.
  TempDir dir;
  auto store = ws::SqliteStore::open(dir.path / "progress.db");
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  int round = 0;
  // The round carries over between iterations; restarting it at 0 would write the same values
  // again.
  for (auto _ : state) Write(*store, round++);
  state.SetItemsProcessed(state.iterations() * kWrites);
  // Rate and invert together give elapsed time divided by writes: 10,000 writes in 2 s show as
  // 0.0002.
  state.counters["sec_per_write"] = benchmark::Counter(static_cast<double>(state.iterations() * kWrites),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <void (*Write)(ws::Store&, int)>
void BM_MemoryStore(benchmark::State& state) {
  auto store = ws::makeMemoryStore();
  int round = 0;
  for (auto _ : state) Write(*store, round++);
  state.SetItemsProcessed(state.iterations() * kWrites);
  state.counters["sec_per_write"] = benchmark::Counter(static_cast<double>(state.iterations() * kWrites),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Wall-clock time is used because a commit waits on the disk, and CPU time would leave that wait
// out.
BENCHMARK(BM_SqliteStore<writeInts>)
    ->Name("SqliteStore/10000_int_writes")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime();
BENCHMARK(BM_SqliteStore<writeStrings>)
    ->Name("SqliteStore/10000_string_writes")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime();
BENCHMARK(BM_MemoryStore<writeInts>)->Name("MemoryStore/10000_int_writes")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryStore<writeStrings>)->Name("MemoryStore/10000_string_writes")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
