#pragma once
// The baseline of a print layout's figures: the texts of its printed jobs placed again on a
// text printer of the same page and laid out on their grid, with no database and no layout.
#include <benchmark/benchmark.h>

#include <RDprint.h>

#include <vector>

// A layout that places every text with ImpF in one font on a printer that removes accents
// is measured against the same calls: Fonte and Acentuacao (default: Imp, accents kept).
inline void ImpressoraSozinha(const std::vector<textprint::Job> &Jobs, TFonteSet Fonte = {},
                              TAcentuacao Acentuacao = Transliterate) {
  for (const textprint::Job &job : Jobs) {
    const textprint::Geometry &g = job.pages.front().geometry;
    TRDprint p;
    p.SetTamanhoQteLinhas(g.lines);
    p.SetTamanhoQteColunas(g.columns);
    p.SetFonteTamanhoPadrao(S20cpp);
    p.SetAcentuacao(Acentuacao);
    p.Abrir();
    for (size_t k = 0; k < job.pages.size(); ++k) {
      if (k) p.Novapagina();
      for (const textprint::PlacedText &t : job.pages[k].texts)
        if (Fonte.Empty()) p.Imp(t.line, t.column, t.text);
        else p.ImpF(t.line, t.column, t.text, Fonte);
    }
    benchmark::DoNotOptimize(p.Job().Grid());
    p.Descartar();
  }
}
