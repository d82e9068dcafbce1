// 1,000 slips of Bradesco titles through the slip form as the invoicing run makes them (bank
// number drawn, slip composed, checked, rendered and stored with the typed line, nothing
// printed), against the slip engine rendering the same number of slips alone (goal: at
// most 1.5x).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "DBTables.h"
#include "RatioReporter.h"
#include "U_Datamodule_Library.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_KOVRA.h"
#include "gbBoleto.h"

namespace {

constexpr int kSlips = 1000, kPrimeiro = 820001;
TestDatabase *Banco = nullptr;
QTemporaryDir *Pasta = nullptr;

void BM_FormularioBoletos(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Banco->Exec(QString("DELETE FROM kovra_fin.titulo_receber_boleto WHERE sequencial_titulo_receber >= %1;"
                        " UPDATE kovra_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL"
                        " WHERE sequencial_titulo_receber >= %1")
                    .arg(kPrimeiro));
    auto *boletos = new TF_eDocImpressaoBoleto(nullptr);
    boletos->Faturamento = 1;
    state.ResumeTiming();
    benchmark::DoNotOptimize(boletos->GerarBoleto("M", "I", 0, QDateTime(CurrentDate(), QTime()), QString(),
                                                  true, false, false));
    state.PauseTiming();
    delete boletos;
    const int guardados =
        Banco->Scalar(QString("SELECT count(*) FROM kovra_fin.titulo_receber_boleto WHERE sequencial_titulo_receber >= %1")
                          .arg(kPrimeiro))
            .toInt();
    if (guardados != kSlips) state.SkipWithError("nem todos os boletos foram gravados");
    state.ResumeTiming();
  }
}

// The engine alone: the same bank, account and amounts, each slip rendered to its own PDF.
void BM_MotorSozinho(benchmark::State &state) {
  for (auto _ : state) {
    TgbTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.SetCodigo("237");
    titulo.Cedente.ContaBancaria.SetCodigoAgencia("1234");
    titulo.Cedente.ContaBancaria.SetNumeroConta("12345");
    titulo.Cedente.SetNome("FRIGORIFICO MODELO LTDA");
    titulo.Cedente.SetNumeroCPFCGC("011222333000181");
    titulo.Cedente.SetEnderecoCedente("RODOVIA BR 060, KM 388 ZONA RURAL - 75901-970 RIO VERDE GO");
    titulo.SetLocalPagamento("PAGAVEL PREFERENCIALMENTE NAS AGENCIAS DO BRADESCO");
    titulo.Sacado.Endereco.SetRua("AVENIDA PAULISTA 1000");
    titulo.SetCarteira("09");
    titulo.SetDataVencimento(CurrentDate().addDays(30));
    titulo.SetDataProcessamento(CurrentDateTime());
    titulo.Sacado.SetNome("ACOUGUE BOA CARNE LTDA");
    titulo.Sacado.SetNumeroCPFCGC("012345678000195");
    for (int i = 1; i <= kSlips; ++i) {
      titulo.SetNossoNumero(QString::number(i));
      titulo.SetValorDocumento(100);
      benchmark::DoNotOptimize(titulo.GerarPDF(Pasta->filePath(QString("Tit%1.pdf").arg(i))));
    }
  }
}

// One run of each per round, the two alternating: a machine loaded by other work weighs on both.
BENCHMARK(BM_FormularioBoletos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MotorSozinho)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir pasta;
  Pasta = &pasta;
  qputenv("KOVRA_TEMP_DIR", pasta.path().toUtf8());
  TestDatabase db;
  Banco = &db;
  db.Exec(QString("UPDATE kovra_fin.conta_corrente SET nosso_numero_fim = NULL, flag_mensagem = 0"
                  " WHERE sequencial_conta_corrente = 1;"
                  "INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local,"
                  " numero_titulo, parcela, codigo_cliente, data_emissao, data_vencimento, valor, codigo_banco,"
                  " sequencial_conta_corrente, id_especie_cobranca, situacao_aprovacao)"
                  " SELECT g, 1, 1, g || '-1', 1, 1001, current_date, current_date + 30, 100, 237, 1, 22001, 'A'"
                  " FROM generate_series(%1, %2) g; analyze")
              .arg(kPrimeiro)
              .arg(kPrimeiro + kSlips - 1));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  LimpaClausulaIn(10);
  QList<double> titulos;
  for (int i = 0; i < kSlips; ++i) titulos << kPrimeiro + i;
  InsereClausulaInNumeros(10, titulos);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_FormularioBoletos", "BM_MotorSozinho", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
