// The mail bus against a plain loop of std::function calls over the same number of receivers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/framework/Publisher.h"

namespace {

using Vellicor::Observer::ISubcriber;
using Vellicor::Observer::Mail;
using Vellicor::Observer::MailEnum;
using Vellicor::Observer::Publisher;

struct Sink : ISubcriber {
    void sendMail(const Mail& inMail) override { sum += inMail.data.as<int>(); }
    std::int64_t sum = 0;
};

std::shared_ptr<Sink> subscribeMany(Publisher& bus, MailEnum name, std::int64_t count) {
    auto sink = std::make_shared<Sink>();
    // Distinct subscribers, as beans are; all feed the one sink.
    for (std::int64_t i = 0; i < count; ++i) {
        struct Forward : ISubcriber {
            explicit Forward(std::shared_ptr<Sink> s) : target(std::move(s)) {}
            void sendMail(const Mail& inMail) override { target->sendMail(inMail); }
            std::shared_ptr<Sink> target;
        };
        bus.addSub(name, std::make_shared<Forward>(sink));
    }
    return sink;
}

// sendMail: delivery to every subscriber plus the once-per-frame copy (queued once, then found queued).
void BM_ImmediateDelivery(benchmark::State& state) {
    Publisher bus;
    auto sink = subscribeMany(bus, MailEnum::MERGE_CREATURE, state.range(0));
    for (auto _ : state)
        bus.sendMail(MailEnum::MERGE_CREATURE, 1);
    benchmark::DoNotOptimize(sink->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One posting and one drain that delivers it.
void BM_PostAndDrain(benchmark::State& state) {
    Publisher bus;
    auto sink = subscribeMany(bus, MailEnum::HAS_FRESH_SAVE, state.range(0));
    for (auto _ : state) {
        bus.sendToMainThreadMail(MailEnum::HAS_FRESH_SAVE, 1);
        bus.tick();
    }
    benchmark::DoNotOptimize(sink->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: the same receivers as std::function, called in a loop.
void BM_FunctionLoop(benchmark::State& state) {
    std::int64_t sum = 0;
    std::vector<std::function<void(int)>> receivers;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        receivers.emplace_back([&sum](int v) { sum += v; });
    for (auto _ : state) {
        for (const auto& receiver : receivers)
            receiver(1);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ImmediateDelivery)->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(BM_PostAndDrain)->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(BM_FunctionLoop)->Arg(1)->Arg(16)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
