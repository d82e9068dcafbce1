#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The console output of Google Benchmark that also keeps every run's times, so
// that a benchmark program prints its figures as ratios measured in one run:
//
//   RatioReporter reporter;
//   reporter.RunRounds();             // every benchmark once per round, five rounds
//   reporter.PrintRatio("BM_Mine", "BM_Baseline", 1.1);
//
// Each round runs the registered benchmarks in their order, so that a subject and its
// baseline alternate and a machine busy with other work moves both sides alike; a ratio is
// the median of the rounds' ratios, printed with its spread (the lowest and highest round).
// A benchmark run with repetitions within a round counts by its median. A name that did not
// run prints nothing.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run> &runs) override {
    std::map<std::string, std::vector<Run>> single;
    std::map<std::string, const Run *> median;
    for (const Run &r : runs) {
      const std::string name = NameOf(r);
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") median[name] = &r;
      } else {
        single[name].push_back(r);
      }
    }
    for (auto &[name, list] : single) {
      if (median.count(name)) continue;
      std::sort(list.begin(), list.end(),
                [](const Run &a, const Run &b) { return a.GetAdjustedRealTime() < b.GetAdjustedRealTime(); });
      Keep(name, list[list.size() / 2]);
    }
    for (const auto &[name, r] : median) Keep(name, *r);
    ConsoleReporter::ReportRuns(runs);
  }

  bool ReportContext(const Context &context) override {
    ++round;
    return ConsoleReporter::ReportContext(context);
  }

  // Runs every registered benchmark once per round.
  void RunRounds(int rounds = 5) {
    for (int i = 0; i < rounds; ++i) benchmark::RunSpecifiedBenchmarks(this);
  }

  bool Ran(const std::string &name) const { return real.count(name) > 0; }
  // Real time of one iteration, in the benchmark's own unit (the median of the rounds).
  double Real(const std::string &name) const { return Ran(name) ? Median(real.at(name)) : 0; }
  // A counter's value as reported in the last round (rates already divided by the time).
  double Counter(const std::string &name, const std::string &counter) const {
    const auto it = counters.find(name + "." + counter);
    return it == counters.end() ? 0 : it->second;
  }

  // "mine / base = 1.05x real (5 rounds, 1.01x to 1.09x), 1.02x CPU (goal at most 1.1x)"; a
  // goal of 0 prints the ratio alone, for a figure shown beside one that has a goal.
  void PrintRatio(const std::string &mine, const std::string &base, double goal) const {
    if (!Ran(mine) || !Ran(base)) return;
    const std::vector<double> r = Ratios(real.at(mine), real.at(base)), c = Ratios(cpu.at(mine), cpu.at(base));
    std::printf("%-28s / %-24s = %.2fx real (%zu rounds, %.2fx to %.2fx), %.2fx CPU", mine.c_str(), base.c_str(),
                Median(r), r.size(), r.front(), r.back(), Median(c));
    if (goal > 0) std::printf(" (goal at most %.2gx)", goal);
    std::printf("\n");
  }

  // "name = 0.18 us real (5 rounds, 0.17 to 0.21) (goal at most 0.2 us)": a figure of its own.
  void PrintFigure(const std::string &name, const char *unit, double goal) const {
    if (!Ran(name)) return;
    std::vector<double> v = real.at(name);
    std::sort(v.begin(), v.end());
    std::printf("%-53s = %.2f %s real (%zu rounds, %.2f to %.2f) (goal at most %.2g %s)\n", name.c_str(), Median(v),
                unit, v.size(), v.front(), v.back(), goal, unit);
  }

private:
  static std::string NameOf(const Run &r) {
    const std::string &args = r.run_name.args;
    return r.run_name.function_name + (args.empty() ? "" : "/" + args);
  }
  // One figure per name and round: a median reported after its runs takes their place.
  void Keep(const std::string &name, const Run &r) {
    if (keptIn[name] == round && !real[name].empty()) {
      real[name].pop_back();
      cpu[name].pop_back();
    }
    keptIn[name] = round;
    real[name].push_back(r.GetAdjustedRealTime());
    cpu[name].push_back(r.GetAdjustedCPUTime());
    for (const auto &[counterName, counter] : r.counters) counters[name + "." + counterName] = counter.value;
  }
  // Round by round, sorted.
  static std::vector<double> Ratios(const std::vector<double> &a, const std::vector<double> &b) {
    std::vector<double> r;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) r.push_back(b[i] > 0 ? a[i] / b[i] : 0);
    std::sort(r.begin(), r.end());
    return r;
  }
  static double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  }

  std::map<std::string, std::vector<double>> real, cpu;
  std::map<std::string, double> counters;
  std::map<std::string, int> keptIn;  // the round of a name's last figure
  int round = 0;
};
