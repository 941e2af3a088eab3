// The viewer on documents shaped to be slow to lay out (tests/rtf/crafted_rtf.h):
// reading and laying out must grow linearly with the size, or stop at a
// bound and refuse the document. Each benchmark reports its fitted growth
// (BigO) over the sizes it runs.
#include "rtf/crafted_rtf.h"
#include "rtf/rtf_pages.h"
#include "rtf/rtf_reader.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

void ReadAndLayOut(benchmark::State& state, const std::string& rtf) {
    bool refused = false;
    for (auto _ : state) {
        const qm::RtfReading reading = qm::ReadRtfDocument(rtf);
        benchmark::DoNotOptimize(qm::RtfPageCount(*reading.document));
        refused = reading.refusal != qm::RtfRefusal::None;
    }
    state.SetComplexityN(static_cast<std::int64_t>(rtf.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
    state.counters["refused"] = refused ? 1 : 0;
}

// {\rtf1 \b a\b0 b\b a\b0 b...}: 45 KB to 900 KB.
void BM_FormatRunsInOneWord(benchmark::State& state) {
    ReadAndLayOut(state, qm::crafted::FormatRuns(static_cast<std::size_t>(state.range(0)) * 1000));
}
BENCHMARK(BM_FormatRunsInOneWord)->Arg(45)->Arg(90)->Arg(180)->Arg(360)->Arg(900)
    ->Unit(benchmark::kMillisecond)->Complexity();

// The same runs as words: an ordinary long paragraph, which must open.
void BM_FormatRunsAsWords(benchmark::State& state) {
    ReadAndLayOut(state, qm::crafted::SpacedFormatRuns(static_cast<std::size_t>(state.range(0)) * 1000));
}
BENCHMARK(BM_FormatRunsAsWords)->Arg(45)->Arg(90)->Arg(180)->Arg(360)->Arg(900)
    ->Unit(benchmark::kMillisecond)->Complexity();

// Words of as many runs as the viewer accepts, on the narrowest page, 45 KB
// to 900 KB.
void BM_FormatRunWordsAtTheBound(benchmark::State& state) {
    ReadAndLayOut(state, qm::crafted::FormatRunWordsOnZeroWidth(static_cast<std::size_t>(state.range(0)) * 1000,
                                                                qm::kMaxRtfFormatChangesInWord + 1));
}

// Words of as many letters as the viewer accepts, on the narrowest page in
// the largest font, 45 KB to 900 KB.
void BM_LongWordsAtTheBound(benchmark::State& state) {
    const std::string word = std::string(static_cast<std::size_t>(qm::kMaxRtfWordLength), 'x') + " ";
    ReadAndLayOut(state, "{\\rtf1\\paperw0\\margl0\\margr0\\fs3276 " +
                             qm::crafted::Repeated(word, static_cast<std::size_t>(state.range(0)) * 1000) + "}");
}
BENCHMARK(BM_LongWordsAtTheBound)->Arg(45)->Arg(90)->Arg(180)->Arg(360)->Arg(900)
    ->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FormatRunWordsAtTheBound)->Arg(45)->Arg(90)->Arg(180)->Arg(360)->Arg(900)
    ->Unit(benchmark::kMillisecond)->Complexity();

// 10,000 to 40,000 lines ended by \\line in one paragraph.
void BM_ForcedLineBreaks(benchmark::State& state) {
    ReadAndLayOut(state, qm::crafted::ForcedLineBreaks(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_ForcedLineBreaks)->Arg(10000)->Arg(20000)->Arg(30000)->Arg(40000)
    ->Unit(benchmark::kMillisecond)->Complexity();

// 500 to 4,000 pages.
void BM_PageBreaks(benchmark::State& state) {
    ReadAndLayOut(state, qm::crafted::PageBreaks(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_PageBreaks)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

// A font table of 500 to 4,000 fonts, each used once (4,000: about 100 KB).
void BM_ManyFonts(benchmark::State& state) {
    static int series = 0;
    ReadAndLayOut(state, qm::crafted::ManyFonts(static_cast<int>(state.range(0)), ++series));
}
BENCHMARK(BM_ManyFonts)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

// 100 to 1,600 font sizes.
void BM_ManySizes(benchmark::State& state) {
    ReadAndLayOut(state, qm::crafted::ManySizes(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ManySizes)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(1600)
    ->Unit(benchmark::kMillisecond)->Complexity();

// 25,000 to 200,000 characters without a break, on the narrowest page and
// on a Letter page.
void BM_UnbrokenLineZeroWidth(benchmark::State& state) {
    ReadAndLayOut(state, qm::crafted::UnbrokenLine(static_cast<std::size_t>(state.range(0)) * 1000, true));
}
BENCHMARK(BM_UnbrokenLineZeroWidth)->Arg(25)->Arg(50)->Arg(100)->Arg(200)
    ->Unit(benchmark::kMillisecond)->Complexity();

void BM_UnbrokenLineLetter(benchmark::State& state) {
    ReadAndLayOut(state, qm::crafted::UnbrokenLine(static_cast<std::size_t>(state.range(0)) * 1000, false));
}
BENCHMARK(BM_UnbrokenLineLetter)->Arg(25)->Arg(50)->Arg(100)->Arg(200)
    ->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
