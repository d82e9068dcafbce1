// Opening a payable title for change among 20,000 titles, as the incoming-invoice screen
// does it (the engine's row on the key, put in edit, and the detail's show), against the
// same statements opened alone (goal: at most 1.5x), eleven rounds in turn.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "DBTables.h"
#include "RatioReporter.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"

namespace {

constexpr int kTitulos = 20000, kPrimeiro = 700001, kAbertos = 50;
TF_Titulo_Pagar *Lista = nullptr;
struct TSozinha {
  QString texto;
  QString chave;  // the key parameter's name
};
QList<TSozinha> Sozinhas;

double Chave(int i) { return kPrimeiro + (i * 397) % kTitulos; }

void BM_AbreParaAlterar(benchmark::State &state) {
  for (auto _ : state) {
    for (int i = 0; i < kAbertos; ++i) {
      Lista->AbreTitulo(0, Chave(i));
      Lista->Q_TituloPagar->Edit();
      Lista->Detalhe()->FormShow(Lista->Detalhe());
      Lista->Q_TituloPagar->Cancel();
    }
  }
}

// The engine's statement on the key and the detail's statements, each opened on its own.
void BM_DeclaracoesSozinhas(benchmark::State &state) {
  for (auto _ : state) {
    for (int i = 0; i < kAbertos; ++i) {
      for (const TSozinha &s : Sozinhas) {
        TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL()->SetText(s.texto);
        for (int p = 0; p < q.Params().Count(); ++p) {
          TParam *param = q.Params()[p];
          const QString nome = param->Name().toUpper();
          if (nome == s.chave) param->SetAsFloat(Chave(i));
          else if (nome == "HOJE") param->SetAsDate(CurrentDate());
          else if (nome == "USUARIO") param->SetAsString("FATURISTA");
          else if (nome == "ABERTO" || nome == "LIQUIDADO" || nome == "VENCIDO") param->SetAsString("S");
          else param->SetAsFloat(0);
        }
        q.Open();
        q.FetchAll();
        benchmark::DoNotOptimize(q.RecordCount());
      }
    }
  }
}

BENCHMARK(BM_AbreParaAlterar)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DeclaracoesSozinhas)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  db.Exec(QString("INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                  " numero_titulo, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, data_emissao,"
                  " data_vencimento_original, data_vencimento, valor, usuario_criacao, modalidade_pagamento, tipo_desconto)"
                  " SELECT g, 1, 1, g::text, 130000, 13001, 1, 'D', current_date, current_date + (g % 90),"
                  " current_date + (g % 90), 100 + g % 1000, 'FATURISTA', '00', 'P' FROM generate_series(%1, %2) g;"
                  " INSERT INTO kovra_fin.pagamento_titulo (sequencial_pagamento, sequencial_titulo_pagar, data_pagamento,"
                  " codigo_indice, valor) SELECT g, g, current_date, 1, 10 FROM generate_series(%1, %2, 7) g; analyze")
              .arg(kPrimeiro)
              .arg(kPrimeiro + kTitulos - 1));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  Lista = CreateForm<TF_Titulo_Pagar>(Application);
  F_Titulo_Pagar = Lista;
  Lista->Q_Empresa->Open();
  Lista->AbreTitulo(0, kPrimeiro);
  TF_Titulo_Pagar_Detalhe *d = Lista->Detalhe();
  Sozinhas = {{Lista->Q_TituloPagar->SQL()->Text(), "CHAVE"},
              {d->Q_Total->SQL()->Text(), "CHAVE"},
              {d->Q_Baixa->SQL()->Text(), "SEQUENCIAL"},
              {d->Q_HistoricoOcorrencia->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_ConfigKovra->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_Resumo->SQL()->Text(), "SEQUENCIAL"},
              {d->Q_Custo_Titulo_Pagar->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_Total_Custo->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_TituloPagarAnexos->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_HistoricoCancelamentoPagFor->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_HistoricoCancelamento->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_HistoricoAprovacao->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_Parametros->SQL()->Text(), "CODIGO_EMPRESA"},
              {d->Q_NotaEntrada->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_TipoBaixa->SQL()->Text(), "CHAVE"},
              {d->Q_ConversaoOrigem->SQL()->Text(), "SEQUENCIAL_CONVERSAO"},
              {d->Q_ConversaoDestino->SQL()->Text(), "SEQUENCIAL_CONVERSAO"},
              {d->Q_TitulosAdiantamento->SQL()->Text(), "CHAVE"},
              {d->Q_Titulo_Modalidade->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"},
              {d->Q_Total_Modalidade->SQL()->Text(), "SEQUENCIAL_TITULO_PAGAR"}};
  RatioReporter reporter;
  reporter.RunRounds(11);
  reporter.PrintRatio("BM_AbreParaAlterar", "BM_DeclaracoesSozinhas", 1.5);
  Lista->Free();
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
