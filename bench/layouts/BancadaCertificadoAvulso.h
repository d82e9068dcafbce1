#pragma once
// A certificate or guide layout of the stand-alone note's print dialog against its own work, in
// one run: the layout on the dialog as its print button leaves it (the note's rows open), on an
// open job laid out on its grid, against the statements one such call sent, sent again alone,
// plus the text printer laying out the same placements; the placements alone, with no statement,
// printed beside it for information. Rounds of one run each side, in turn, the figure the
// rounds' median.
#include <Classes.h>

struct TBancadaCertificadoAvulso {
  const char *impressao;  // the print's benchmark
  void (*layout)(TComponent **);
  const char *exportacao;  // the name the dialog calls it by
  int tipo;                // 0 the guide, 1 the certificate
  int nota, itens, folhas;  // the note made for it (CriaNotaAvulsa) and the sheets it prints
  int rondas;
  const char *observacao = nullptr;  // typed in the dialog's memo
};

// The benchmarks and the ratio of the print to its baseline (goal 1.5); 1 when the print fails.
int RodaBancadaCertificadoAvulso(int argc, char **argv, const TBancadaCertificadoAvulso &B);
