#pragma once
// What the closing benchmarks share: "&Fechar Nota" measured on the note (reopened between
// closings, unmeasured) and one closing's statements recorded after a first has warmed the caches.
#include "NotaEntradaComItens.h"

#include <benchmark/benchmark.h>

// The header's button, whose caption says which of the two it does.
inline void ClicaConferir(TF_Nota_Entrada_Novo *f, const char *legenda) {
  TF_Nota_Entrada_Detalhe_Novo *h = f->Detalhe;
  if (h->b_conferir_nota->Caption() != legenda) return;
  h->b_conferir_notaClick(h->b_conferir_nota);
}

inline bool NotaFechada(PGconn *host, int nota) {
  PGresult *r = PQexec(host, QString("SELECT situacao FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = %1")
                                 .arg(nota)
                                 .toUtf8());
  const bool f = PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) == "F";
  PQclear(r);
  return f;
}

inline void MedeFechamento(benchmark::State &state, PGconn *host, int nota) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(nota);
  for (auto _ : state) {
    ClicaConferir(f, "&Fechar Nota");
    state.PauseTiming();
    if (!NotaFechada(host, nota)) state.SkipWithError("the note did not close");
    ClicaConferir(f, "&Reabrir Nota");
    state.ResumeTiming();
  }
  if (!dialogs.Unexpected().isEmpty()) state.SkipWithError(dialogs.Unexpected().join("; ").toStdString().c_str());
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

inline void GravaFechamento(TInstrucoesGravadas &Gravadas, PGconn *host, int nota) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(nota);
  ClicaConferir(f, "&Fechar Nota");
  ClicaConferir(f, "&Reabrir Nota");
  Gravadas.Grava(DataModule_Library->Database1);
  ClicaConferir(f, "&Fechar Nota");
  TInstrucoesGravadas::Para(DataModule_Library->Database1);
  ClicaConferir(f, "&Reabrir Nota");
  Gravadas.Prepara(host);
  f->Q_Nota_Entrada->Cancel();
  delete f;
}
