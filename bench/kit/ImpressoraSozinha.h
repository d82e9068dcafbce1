#pragma once
// The baseline of a print layout's figures: the texts of its printed jobs placed again on a
// text printer of the same page and laid out on their grid, with no database and no layout.
#include <benchmark/benchmark.h>

#include <RDprint.h>

#include <utility>
#include <vector>

// A text's fonts as a layout gave them to ImpF (normal when it printed in the page's own);
// texts of the layouts carry at most three.
inline TFonteSet FontesDoTexto(unsigned Atributos) {
  using namespace textprint;
  const std::pair<Attribute, TFonte> fontes[] = {{Bold, negrito},      {Italic, italico}, {Underline, sublinhado},
                                                 {Expanded, expandido}, {Pitch12, comp12}, {Pitch15, comp15},
                                                 {Pitch17, comp17},     {Pitch20, comp20}};
  TFonte f[3] = {normal, normal, normal};
  int n = 0;
  for (auto [atributo, fonte] : fontes)
    if ((Atributos & atributo) && n < 3) f[n++] = fonte;
  return n <= 1 ? TFonteSet(f[0]) : n == 2 ? TFonteSet({f[0], f[1]}) : TFonteSet({f[0], f[1], f[2]});
}

// A layout that places every text with ImpF in one font on a printer that removes accents
// is measured against the same calls: Fonte and Acentuacao (default: Imp, accents kept).
// With FontesProprias, every text is placed with ImpF in the fonts it printed in, as a layout
// that mixes fonts placed it.
inline void ImpressoraSozinha(const std::vector<textprint::Job> &Jobs, TFonteSet Fonte = {},
                              TAcentuacao Acentuacao = Transliterate, bool FontesProprias = false) {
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
        if (FontesProprias) p.ImpF(t.line, t.column, t.text, FontesDoTexto(t.attributes));
        else if (Fonte.Empty()) p.Imp(t.line, t.column, t.text);
        else p.ImpF(t.line, t.column, t.text, Fonte);
    }
    benchmark::DoNotOptimize(p.Job().Grid());
    p.Descartar();
  }
}
