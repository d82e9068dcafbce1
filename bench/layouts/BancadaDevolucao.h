#pragma once
// A return-note layout of the returns screen against its own work, in one run: the returns of
// key list 0 composed, printed to the spool and marked, against the statements one run of the
// layout sent, sent again alone, plus the text printer (set as the screen's) laying out the same
// placements. Rounds of one run each side, in turn, the figure the rounds' median.
#include "TestDatabase.h"
#include "U_Devolucao_Nota_Saida.h"

#include <QList>

#include <functional>

struct TBancadaDevolucao {
  const char *impressao;        // the print's benchmark
  TLayoutNotaDevolucao layout;
  int empresa;                  // the session's company
  QList<double> devolucoes;     // key list 0
  int folhas;                   // the sheets a run prints
  int rondas, repeticoes;       // a round's runs of each side count by their median
  // The returns made once; then made printable again before every run of either side.
  std::function<void(TestDatabase &)> prepara, reabre;
  // What a run must have left: its marks (the sheets are counted by the bench).
  std::function<bool(TestDatabase &)> marcadas;
};

// The benchmarks and the ratio of the print to its baseline (goal 1.5); 1 when the recorded
// print fails.
int RodaBancadaDevolucao(int argc, char **argv, const TBancadaDevolucao &B);
