#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// The console output of Google Benchmark that also keeps every run's times, so
// that a benchmark program prints its figures as ratios measured in one run:
//
//   RatioReporter reporter;
//   benchmark::RunSpecifiedBenchmarks(&reporter);
//   reporter.PrintRatio("BM_Mine", "BM_Baseline", 1.1);
//
// A benchmark run with repetitions is kept by its median, which a machine busy
// with other work disturbs least. A name that did not run prints nothing.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      const std::string &args = r.run_name.args;
      const std::string name = r.run_name.function_name + (args.empty() ? "" : "/" + args);
      real[name] = r.GetAdjustedRealTime();
      cpu[name] = r.GetAdjustedCPUTime();
      for (const auto &[counterName, counter] : r.counters) counters[name + "." + counterName] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  bool Ran(const std::string &name) const { return real.count(name) > 0; }
  // Real time of one iteration, in the benchmark's own unit.
  double Real(const std::string &name) const { return Ran(name) ? real.at(name) : 0; }
  // A counter's value as reported (rates already divided by the time).
  double Counter(const std::string &name, const std::string &counter) const {
    const auto it = counters.find(name + "." + counter);
    return it == counters.end() ? 0 : it->second;
  }

  // "mine / base = 1.05x real, 1.02x CPU (goal at most 1.1x)"
  void PrintRatio(const std::string &mine, const std::string &base, double goal) const {
    if (!Ran(mine) || !Ran(base)) return;
    std::printf("%-28s / %-24s = %.2fx real, %.2fx CPU (goal at most %.2gx)\n", mine.c_str(), base.c_str(),
                real.at(mine) / real.at(base), cpu.at(mine) / cpu.at(base), goal);
  }

private:
  std::map<std::string, double> real, cpu, counters;
};
