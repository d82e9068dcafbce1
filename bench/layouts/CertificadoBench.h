#pragma once
// A document of the host's certificate form against its own work, in one run: a load
// list of one order of edible products, two batches each, printed over many sheets, every
// row's batches stamped and committed, against the statements one such print sent, sent
// again alone, plus the text printer laying out the same placements.
#include "U_CertificadoInspecao.h"

struct TBancadaCertificado {
  const char *impressao;     // the print's benchmark
  const char *documento;     // "the certificate", in messages
  const char *configuracao;  // the column of kovra.config_kovra naming the export
  const char *exportacao;
  TLayoutCertificado layout;
  int tipo;                  // the form's kind: 0 the guide, 1 the certificate
  int itens, folhas;
};

// Load list 239000 of company 1 (products and batches from 239001), then the benchmarks
// and the ratio of the print to its baseline (goal 1.5); 1 when the print fails.
int RodaBancadaCertificado(int argc, char **argv, const TBancadaCertificado &B);
