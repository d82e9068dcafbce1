// The road freight bill list of company 1 on a month of 2 000 bills, opened by its filter,
// against its query opened alone with the same statement and values (goal: at most 1.5x);
// 200 of those bills printed on the built-in pre-printed layout and the list refreshed, against
// the statements and printer calls one such print made, recorded and sent again alone (goal: at
// most 1.5x). The layout's calls on a discarded job against its texts alone are printed beside
// it for information. Five rounds, each side in turn; one run gives every ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "ImpressoraSozinha.h"
#include "InstrucoesGravadas.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Fretes_CTRC.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <RDprint.h>

namespace {

TF_Fretes_CTRC *Lista = nullptr;
PGconn *host = nullptr;
QList<TBookmark> Impressos;
textprint::Job Gravado;           // the layout's calls, laid out on a discarded job
std::vector<textprint::Job> Spool;  // what the print button's run sent to the printer
TInstrucoesGravadas Gravadas;      // the statements one print sent

void BM_AbreLista(benchmark::State &state) {
  for (auto _ : state) {
    Lista->Filtra();
    Lista->Q_Fretes->Last();
    benchmark::DoNotOptimize(Lista->Q_Fretes->RecordCount());
  }
  state.counters["fretes"] = Lista->Q_Fretes->RecordCount();
}

void BM_ConsultaSozinha(benchmark::State &state) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(Lista->Q_Fretes->SQL()->Text());
  for (const char *p : {"Pendentes", "Impressos", "Cancelados"})
    q.ParamByName(p)->SetAsString(Lista->Q_Fretes->ParamByName(p)->AsString());
  q.ParamByName("EMPRESA")->SetAsFloat(1);
  q.ParamByName("DATA_INICIAL")->SetAsDateTime(Lista->Q_Fretes->ParamByName("DATA_INICIAL")->AsDateTime());
  q.ParamByName("DATA_FINAL")->SetAsDateTime(Lista->Q_Fretes->ParamByName("DATA_FINAL")->AsDateTime());
  for (auto _ : state) {
    q.Close();
    q.Open();
    q.Last();
    benchmark::DoNotOptimize(q.RecordCount());
  }
}

// The layout's calls as the print button makes them, on a job discarded once laid out.
// With Guarda, the job is kept as printed.
void Imprime(textprint::Job *Guarda = nullptr) {
  TRDprint *p = Lista->RDprint1;
  p->Abrir();
  bool primeira = true;
  for (const TBookmark &b : Impressos) {
    Lista->Q_Fretes->GotoBookmark(b);
    if (!primeira) p->Novapagina();
    primeira = false;
    Lista->ImprimeFrete(p);
  }
  benchmark::DoNotOptimize(p->Job().Grid());
  if (Guarda) *Guarda = p->Job();
  p->Descartar();
}

void BM_LayoutSozinho(benchmark::State &state) {
  for (auto _ : state) Imprime();
}

void BM_ImpressoraSozinha(benchmark::State &state) {
  for (auto _ : state) ImpressoraSozinha({Gravado});
}

// The bills printed as the print button prints them once their documents are made: the
// layout on the printer, the job ended, the list filtered again.
void BM_Imprime200(benchmark::State &state) {
  for (auto _ : state) {
    Spool.clear();
    Lista->ImprimeCTRC(Impressos);
    if (Spool.size() != 1 || Spool.front().pages.size() != 200) state.SkipWithError("the 200 bills were not printed");
  }
}

// The same print's statements sent again alone, and its calls, fonts and all, on the printer.
void BM_ChamadasGravadas(benchmark::State &state) {
  const std::vector<textprint::Job> impresso = Spool;
  for (auto _ : state) {
    Gravadas.Envia(host);
    ImpressoraSozinha(impresso, {}, Transliterate, true);
  }
}

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  // a month of company 1's bills, copies of the demo's pending bill on its parties and cities
  db.Exec("insert into kovra_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao,\n"
          "       liberado, situacao_cte, quempaga, tipo_preco, id_entidade_remetente, id_entidade_destinatario,\n"
          "       uf_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, qtde_volumes, especie,\n"
          "       peso_fatura, total_fatura, codigo_veiculo, marca_veiculo, placa, uf_placa, transportadora, id_preco_frete,\n"
          "       peso_frete, valor_subtotal, valor_total, base_calculo, aliquota, valor_icms, situacao_tributacao_icms,\n"
          "       codigo_natureza_operacao, observacao)\n"
          "select 1619000 + g, 1, 1619000 + g, '1', date_trunc('month', current_date) + ((g % 28) || ' days')::interval,\n"
          "       'P', 0, 'D', g % 2, 1, 71001, 2, 'GO', 22001, 22003, 161001, 40, 'CAIXAS', 1500, 12480, 161001, 'VOLVO',\n"
          "       'FRT1C61', 'GO', 1, 161001, 12000, 1020, 1020, 1020, 12, 122.4, '000', 6353, 'CARGA REFRIGERADA'\n"
          "  from generate_series(1, 2000) g; analyze");
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  Lista = CreateForm<TF_Fretes_CTRC>(Application);
  Lista->editar_frete = true;
  const QDate hoje = CurrentDate();
  Lista->Show();
  Lista->DBLookupComboBox1->SetKeyValue(1);
  Lista->ZoruzoDateTimeEdit1->SetDate(QDate(hoje.year(), hoje.month(), 1));
  Lista->ZoruzoDateTimeEdit2->SetDate(QDate(hoje.year(), hoje.month(), 1).addMonths(1).addDays(-1));
  Lista->AbreParametros();
  Lista->Filtra();
  int saida = 1;
  if (Lista->Q_Fretes->RecordCount() < 2000) {
    std::fprintf(stderr, "the list shows %d bills, not 2 000\n", Lista->Q_Fretes->RecordCount());
  } else {
    for (Lista->Q_Fretes->First(); !Lista->Q_Fretes->Eof() && Impressos.size() < 200; Lista->Q_Fretes->Next())
      Impressos << Lista->Q_Fretes->GetBookmark();
    Imprime(&Gravado);
    TRDprint::SetSetupHook([](TRDprint &) { return true; });
    TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { Spool.push_back(job); });
    Gravadas.Grava(DataModule_Library->Database1);
    Lista->ImprimeCTRC(Impressos);
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
    if (Gravado.pages.size() != 200 || Spool.size() != 1 || Spool.front().Grid() != Gravado.Grid()) {
      std::fprintf(stderr, "the layout printed %zu pages, and the print %zu jobs, not the same 200 pages\n",
                   Gravado.pages.size(), Spool.size());
    } else {
      Gravadas.Prepara(host);
      std::printf("%zu statements a print, %d distinct\n", Gravadas.Instrucoes.size(), Gravadas.Distintas());
      for (auto *b : {benchmark::RegisterBenchmark("BM_AbreLista", BM_AbreLista),
                      benchmark::RegisterBenchmark("BM_ConsultaSozinha", BM_ConsultaSozinha),
                      benchmark::RegisterBenchmark("BM_Imprime200", BM_Imprime200),
                      benchmark::RegisterBenchmark("BM_ChamadasGravadas", BM_ChamadasGravadas),
                      benchmark::RegisterBenchmark("BM_LayoutSozinho", BM_LayoutSozinho),
                      benchmark::RegisterBenchmark("BM_ImpressoraSozinha", BM_ImpressoraSozinha)})
        b->Unit(benchmark::kMillisecond)->Iterations(3);
      RatioReporter reporter;
      reporter.RunRounds();
      reporter.PrintRatio("BM_AbreLista", "BM_ConsultaSozinha", 1.5);
      reporter.PrintRatio("BM_Imprime200", "BM_ChamadasGravadas", 1.5);
      reporter.PrintRatio("BM_LayoutSozinho", "BM_ImpressoraSozinha", 0);
      saida = 0;
    }
    TRDprint::SetSetupHook(nullptr);
    TRDprint::SetSpoolHook(nullptr);
  }
  delete Lista;
  FinalizaBiblioteca();
  PQfinish(host);
  return saida;
}
