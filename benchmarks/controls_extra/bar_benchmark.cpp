// One drawing of the bar 200 pixels wide at Value 100, with its range from 1 to Max: the full
// bar (Max 100) and ranges narrowed below Value after it was set, whose fill would run far past
// the bar's right edge.
#include "controls/extra/qel_bar.h"
#include "platform/backend/session.h"
#include "platform/forms/form.h"
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

using plat::forms::PropertyBag;

// Max of each case, by the benchmark's argument.
constexpr double kMax[] = {100, 1e-4, 1e-6, 1e-300};

void BM_BarRedraw(benchmark::State& state)
{
    plat::backend::HeadlessSession session;
    plat::forms::Form form{"bench", ""};
    form.move(0, 0, 1024 * 15, 768 * 15);
    form.load();
    PropertyBag stored;
    PropertyBag extender;
    extender.writeProperty("Left", 150.0, -1.0);
    extender.writeProperty("Top", 150.0, -1.0);
    extender.writeProperty("Width", 202.0 * 15, -1.0);
    extender.writeProperty("Height", 22.0 * 15, -1.0);
    auto& bar = dynamic_cast<qel::qelBar&>(form.addControl(std::make_unique<qel::qelBar>(), "bar", -1, nullptr, &stored, &extender));
    form.show();
    session.settle();
    bar.setValue(100);
    bar.setMin(0);
    bar.setMax(kMax[state.range(0)]);
    for (auto _ : state)
        bar.setLeftColor(bar.LeftColor()); // a Let that redraws
    char label[64];
    std::snprintf(label, sizeof label, "Max %g, %d columns filled", kMax[state.range(0)], bar.FilledColumns());
    state.SetLabel(label);
}
BENCHMARK(BM_BarRedraw)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
