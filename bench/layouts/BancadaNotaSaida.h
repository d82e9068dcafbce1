#pragma once
// An outbound-note layout of the invoiced-notes browser against its own work, in one run: the
// notes of key list 0 (and of the browser's clause) printed to the spool, numbered and marked "I",
// against the statements one run of the layout sent, sent again alone, plus the text printer
// laying out the same placements. The same placements alone, with no statement, are printed
// beside it for information. Rounds of one run each side, in turn, the figure the rounds' median.
#include "TestDatabase.h"

#include <Classes.h>

#include <QList>

#include <functional>

class TF_Nota_Faturada;

struct TBancadaNotaSaida {
  const char *impressao;                // the print's benchmark
  void (*layout)(TComponent **);  // the export the browser calls
  int empresa;                          // the session's company
  QList<double> notas;                  // key list 0, and the browser's clause
  size_t trabalhos, folhas;             // the jobs and sheets a run prints (0: not counted)
  int rondas, repeticoes;               // a round's runs of each side count by their median
  // The notes made once; then made printable again before every run of either side.
  std::function<void(TestDatabase &)> prepara, reabre;
  const char *texto = nullptr;  // a text the recorded run must print
  // In place of the recorded statements and placements, a baseline of the bench's own.
  const char *base = nullptr;
  std::function<void()> linhaDeBase = {};
  double meta = 1.5;
};

// The statements copying demo note Origem and its order N times, under keys Primeira to
// Primeira + N - 1 (notes, their numbers, orders and order numbers alike).
QString CopiasDaNota(int Origem, int Primeira, int N);

// The statements putting notes Primeira to Primeira + N - 1 back to closed ('G') and company
// Empresa's note counter at Sequencia, as before a first print.
QString ReabreNotas(int Primeira, int N, int Empresa, int Sequencia);

// The benchmarks and the ratio of the print to its baseline; 1 when the recorded print fails.
int RodaBancadaNotaSaida(int argc, char **argv, const TBancadaNotaSaida &B);
