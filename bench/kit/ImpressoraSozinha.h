#pragma once
// The baseline of a print layout's figures: the texts of its printed jobs placed again on a
// text printer of the same page and laid out on their grid, with no database and no layout.
#include <benchmark/benchmark.h>

#include <RDprint.h>

#include <vector>

inline void ImpressoraSozinha(const std::vector<textprint::Job> &Jobs) {
  for (const textprint::Job &job : Jobs) {
    const textprint::Geometry &g = job.pages.front().geometry;
    TRDprint p;
    p.SetTamanhoQteLinhas(g.lines);
    p.SetTamanhoQteColunas(g.columns);
    p.SetFonteTamanhoPadrao(S20cpp);
    p.Abrir();
    for (size_t k = 0; k < job.pages.size(); ++k) {
      if (k) p.Novapagina();
      for (const textprint::PlacedText &t : job.pages[k].texts) p.Imp(t.line, t.column, t.text);
    }
    benchmark::DoNotOptimize(p.Job().Grid());
    p.Descartar();
  }
}
