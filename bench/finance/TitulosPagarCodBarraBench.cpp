// 10,000 Itaú slips checked and cut into their barcode type's eight fields with the field grid
// rebuilt, and 10,000 bills decomposed, on the modality screen; against the two configuration
// queries of a slip opened alone as often (goal: at most 1.5x). Prints the slips a second.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "DBTables.h"
#include "Febraban.h"
#include "RatioReporter.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

constexpr int kTitulo = 132000, kTipo = 132008, kVezes = 10000;
TF_Titulo_Pagar *Lista = nullptr;

void BM_BoletosEContas(benchmark::State &state) {
  TF_Titulo_Pagar_Detalhe_Modalidade *f = F_Titulo_Pagar_Detalhe_Modalidade;
  TTelaBanco &itau = *f->TelaDoBanco(341);
  QStringList slips, contas;
  for (int i = 0; i < kVezes; ++i) {
    slips << febraban::CodigoBarras("341", 1021, 15000 + i, QString("109%1000571234570000").arg(i, 8, 10, QChar('0')).left(25));
    contas << arrecadacao::CodigoBarras('3', i % 2 ? '6' : '8', 18750 + i, "0048", "20271231");
  }
  for (auto _ : state) {
    for (const QString &s : slips) {
      itau.CodigoBarra->SetText(s);
      f->CodBarExit(itau);
      int enter = 13;
      f->CodBarKeyDown(itau, enter);
    }
    TCodBarFEBRABAN r;
    for (const QString &c : contas) f->DecompoeCodBarFEBRABAN(c, r);
    benchmark::DoNotOptimize(r.Valor);
  }
  state.counters["boletos/s"] = benchmark::Counter(double(kVezes) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The split's configuration rows and the grid's pairs, read as often.
void BM_ConfiguracaoSozinha(benchmark::State &state) {
  for (auto _ : state) {
    for (int i = 0; i < kVezes; ++i) {
      for (const char *sql : {"SELECT NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO FROM KOVRA_FIN.V_CONFIG_BOLETO\n"
                              " WHERE NVL(ID_TIPO_CODBAR, 0) = :tipo AND TIPO = :layout ORDER BY ORDEM, SEQUENCIAL_CONFIG_BOLETO",
                              "SELECT DESCRICAO, NOME_CAMPO FROM KOVRA_FIN.V_CONFIG_BOLETO\n"
                              " WHERE NVL(ID_TIPO_CODBAR, 0) = :tipo AND TIPO = :layout\n"
                              " GROUP BY DESCRICAO, NOME_CAMPO ORDER BY MIN(ORDEM), NOME_CAMPO, DESCRICAO"}) {
        auto q = NovaConsulta(sql, {{"tipo", kTipo}, {"layout", 0}});
        q->Open();
        q->FetchAll();
        benchmark::DoNotOptimize(q->RecordCount());
      }
    }
  }
}

BENCHMARK(BM_BoletosEContas)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConfiguracaoSozinha)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  db.Exec(QString("INSERT INTO kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
                  " valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_indice, tipo_conta,"
                  " razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,"
                  " id_tipo_codbar) VALUES (132950, %1, 150, 341, '31',"
                  " 'PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS', 1, '1', 'LATICINIOS PRADO VERDE LTDA', 'J',"
                  " '11222333000181', 341, %2); analyze")
              .arg(kTitulo)
              .arg(kTipo));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  Lista = CreateForm<TF_Titulo_Pagar>(Application);
  F_Titulo_Pagar = Lista;
  Lista->Q_Empresa->Open();
  Lista->AbreTitulo(0, kTitulo);
  Lista->Q_TituloPagar->Edit();
  TF_Titulo_Pagar_Detalhe *d = Lista->Detalhe();
  d->AbreModalidades();
  TQuery *m = d->Q_Titulo_Modalidade;
  m->Edit();
  F_Titulo_Pagar_Detalhe_Modalidade->MainTable = m;
  F_Titulo_Pagar_Detalhe_Modalidade->FormShow(F_Titulo_Pagar_Detalhe_Modalidade);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_BoletosEContas", "BM_ConfiguracaoSozinha", 1.5);
  m->Cancel();
  Lista->Q_TituloPagar->Cancel();
  Lista->Free();
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
