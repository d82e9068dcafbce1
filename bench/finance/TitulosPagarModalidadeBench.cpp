// The payment-modality screen opened, as the clerk gets it (shown), on a stored modality of
// each of the twelve paying banks (tab, launch form and sub-tab laid out from the record) and
// stepped through Bradesco's 33 CNAB 240 launch forms, against the statements those openings
// and steps sent, recorded and sent again alone (goal: at most 1.5x).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "DBTables.h"
#include "InstrucoesGravadas.h"
#include "RatioReporter.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

constexpr int kTitulo = 131950, kRodadas = 5;
const int Bancos[] = {1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756};
TF_Titulo_Pagar *Lista = nullptr;
PGconn *Host = nullptr;
TInstrucoesGravadas Gravadas;

// The detail's rows opened again, each one opened on the screen in edit and left; on
// Bradesco's CNAB 240 row, every launch form chosen in turn.
void PercorreModalidades() {
  TF_Titulo_Pagar_Detalhe *d = Lista->Detalhe();
  TF_Titulo_Pagar_Detalhe_Modalidade *f = F_Titulo_Pagar_Detalhe_Modalidade;
  TQuery *m = d->Q_Titulo_Modalidade;
  d->AbreModalidades();
  for (m->First(); !m->Eof(); m->Next()) {
    m->Edit();
    f->MainTable = m;
    f->Show();
    if (m->FieldByName("CODIGO_BANCO_MODALIDADE")->AsInteger() == 237 && f->leiaute_pagfor == "CNAB 240") {
      TTelaBanco &b = *f->TelaDoBanco(237);
      // the combo's list read once: the clerk reads it off the screen
      for (const QString &forma : b.Forma->Items()->ToList()) {
        // as the combo's binding writes the clerk's choice
        m->FieldByName("DESCRICAO_MODALIDADE")->SetAsString(forma);
        f->FormaLancamentoChange(b);
      }
    }
    // closed before the edit is cancelled, as the framework's change does after its modal show
    f->Hide();
    m->Cancel();
  }
}

void BM_TelaModalidade(benchmark::State &state) {
  for (auto _ : state)
    for (int r = 0; r < kRodadas; ++r) PercorreModalidades();
}

// What those openings and steps sent: the rows and their totals, the settlements without a
// modality, the reader's settings and the company, the paying banks' names and layouts, the
// payee banks, the lists of the banks that have them, the company of an Itaú payer, the
// supplier's PIX key.
void BM_DeclaracoesSozinhas(benchmark::State &state) {
  for (auto _ : state)
    for (int r = 0; r < kRodadas; ++r) Gravadas.Envia(Host);
  state.counters["instrucoes"] = double(Gravadas.Instrucoes.size());
}

BENCHMARK(BM_TelaModalidade)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DeclaracoesSozinhas)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // a title of supplier 131000 paid at each paying bank (Bradesco on its CNAB 240 layout)
  QStringList linhas;
  int id = 131950;
  for (int banco : Bancos)
    linhas << QString("(%1, %2, 10, %3, '01', 'Crédito em Conta Corrente', 1, '1', 'LATICINIOS PRADO VERDE LTDA', 'J',"
                      " '11222333000181', 341, '0123', '4', '0045678', '9')")
                  .arg(id++)
                  .arg(kTitulo)
                  .arg(banco);
  db.Exec(QString("INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                  " numero_titulo, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, origem, data_emissao,"
                  " data_vencimento_original, data_vencimento, valor, usuario_criacao, modalidade_pagamento, tipo_desconto)"
                  " VALUES (%1, 1, 1, '%1', 131000, 13001, 1, 'D', current_date, current_date + 10, current_date + 10, 500,"
                  " 'FATURISTA', '00', 'P');"
                  " INSERT INTO kovra_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
                  " codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_indice, tipo_conta,"
                  " razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,"
                  " codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor)"
                  " VALUES %2; analyze")
              .arg(kTitulo)
              .arg(linhas.join(", ")));
  Host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(Host);
  Lista = CreateForm<TF_Titulo_Pagar>(Application);
  F_Titulo_Pagar = Lista;
  Lista->Q_Empresa->Open();
  Lista->AbreTitulo(0, kTitulo);
  Lista->Q_TituloPagar->Edit();
  PercorreModalidades();  // the screen made and its lists read once, as before any timed round
  Gravadas.Grava(DataModule_Library->Database1);
  PercorreModalidades();
  TInstrucoesGravadas::Para(DataModule_Library->Database1);
  Gravadas.Prepara(Host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_TelaModalidade", "BM_DeclaracoesSozinhas", 1.5);
  Lista->Q_TituloPagar->Cancel();
  Lista->Free();
  FinalizaBiblioteca();
  PQfinish(Host);
  return 0;
}
