#pragma once
// The run of a stand-alone form's bench: a database of its own where the note, printed once
// already, gets one-line products (keys from PrimeiroItem + 1) up to Produtos; the host's session of the company, the list open (its print
// dialog confirms at once headless, the preview prints from itself), the note under key 0;
// the two benchmarks alternating over five rounds, and their ratio against the goal.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_KOVRA.h"
#include "U_Nota_Avulsa.h"

// The layout's run over the selection, in the benchmark's loop; Ultimo must then have Folhas
// sheets.
template <typename TLayout>
void ImprimeBenchNotaAvulsa(benchmark::State &State, TLayout Layout, const textprint::Job &Ultimo, size_t Folhas) {
  for (auto _ : State) {
    TComponent chamador(nullptr);
    TRDprint impressora(&chamador);
    Layout(&chamador, &impressora);
    if (Ultimo.pages.size() < Folhas) State.SkipWithError("the note did not take its sheets");
  }
}

// A statement of the note opened and read to its end.
inline void AbreNotaAvulsa(TComponent *C, const QString &Sql, const char *Parametro, int Nota) {
  std::unique_ptr<TQuery> q(ConsultaNotaAvulsa(C, Sql, Parametro, Nota));
  while (!q->Eof()) q->Next();
}

// Ultimo: the layout's last job of at least Folhas sheets, which the baseline replays.
inline int ExecutaBenchNotaAvulsa(int argc, char **argv, int Nota, int Produtos, int PrimeiroItem, int Empresa, int Folhas,
                                  textprint::Job &Ultimo, const char *Layout, const char *Base) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  base.Exec(QString("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
                    "codigo_produto, codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, "
                    "codigo_natureza_operacao, codigo_situacao_tributaria, icms) select %3 + g, %1, 'P', 1001, 'KG', 1, 1, "
                    "'DIANTEIRO BOVINO RESFRIADO', 10, 10, 5101, '000', 12 from generate_series(1, %2 - (select count(*) "
                    "from kovra_mat.item_nota_servico where sequencial_nota_saida = %1 and tipo = 'P')) g;"
                    "update kovra_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = %1; analyze")
                .arg(Nota)
                .arg(Produtos)
                .arg(PrimeiroItem));
  PGconn *host = base.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(" +
                            QByteArray::number(Empresa) + ")";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  LimpaClausulaIn(0);
  InsereClausulaIn(0, Nota);
  QTemporaryDir pasta;
  qputenv("KOVRA_PRINT_TO", pasta.path().toLocal8Bit());
  qputenv("KOVRA_PREVIEW_PRINTS", "1");
  F_Nota_Avulsa = new TF_Nota_Avulsa(nullptr);
  TRDprint::SetSpoolHook([&Ultimo, Folhas](const TRDprint &, const textprint::Job &job) {
    benchmark::DoNotOptimize(job.Grid());
    if (int(job.pages.size()) >= Folhas) Ultimo = job;
  });
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio(Layout, Base, 1.5);
  TRDprint::SetSpoolHook(nullptr);
  delete F_Nota_Avulsa;
  F_Nota_Avulsa = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
