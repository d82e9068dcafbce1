// The invoicing run of one load list as a routine, on the demo's load lists read from the
// screen's own row: what its checks refuse and with which text, the weighing difference it
// records, and what the run invoices and shows.
#include <DBTables.h>

#include "FaturamentoFixture.h"
#include "HeldTransaction.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento_Faturar_Regras.h"
#include "QtPrinters.h"

namespace {

// Le opens the listed screen and reads both value structs from its datasets; Fatura then runs on
// those structs. Between the two a test may alter the structs in memory, so a case can differ from
// the demo data without an update.
class FaturarRegras : public FaturamentoFixture {
protected:
  // The row of the load list as the listed screen holds it, and the company's parameters.
  std::pair<TRomaneioFaturar, TParametrosFaturar> Le(double romaneio) {
    TF_Faturamento &f = TelaListada();
    // The struct is read from the dataset's current row, so the cursor must stand on the load list
    // first. The check is an EXPECT because a gtest ASSERT can't be used in a function that
    // returns a value.
    EXPECT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) << romaneio;
    return {RomaneioFaturarDe(*f.Q_Romaneio), ParametrosFaturarDe(*f.Q_Parametros)};
  }
  // The run inside one transaction, as the screen holds it.
  static TResultadoFaturar Fatura(const TRomaneioFaturar &r, const TParametrosFaturar &p, const QDate &data,
                                  const TTelaFaturar &tela) {
    TDatabase *db = DataModule_Library->Database1;
    db->StartTransaction();
    try {
      // Held in an optional so that its lifetime can end inside the block: it must be gone before
      // the commit or rollback below. When the run throws, unwinding destroys it before the catch
      // block rolls back, which gives the same order.
      std::optional<THeldTransaction> retida(std::in_place, db);
      TResultadoFaturar res = FaturaRomaneio(r, p, data, tela);
      retida.reset();
      // A refusal comes back as a value and not as an exception, so it has to be rolled back here;
      // the catch block sees only what was thrown, including by the commit itself.
      if (res.recusa)
        db->Rollback();
      else
        db->Commit();
      return res;
    } catch (...) {
      db->Rollback();
      throw;
    }
  }
};

// The balance of 2007's weighing: 1,000 kg net on the scale against 980 kg loaded.
const TPesagemFaturar Balanca2007{1000, 980, std::nullopt};

// Each case goes through preparation, reading, changes in memory, check and undo. The cases share
// one database, so whatever a case updates or inserts must be undone by its own last step.
TEST_F(FaturarRegras, EachCheckRefusesWithItsTextAndRecordsNothing) {
  struct Caso {
    const char *quando;
    double romaneio;
    // Both are SQL, empty when the case needs none. The first runs before the screen is read, so
    // the structs already show it; the second restores the row after the checks.
    QString preparo, desfaz;
    std::function<void(TRomaneioFaturar &, TParametrosFaturar &)> valores;
    QString texto;  // empty: no refusal
    TMsgDlgType tipo = mtWarning;
    bool caixaSimples = false;
  };
  // %1 is the product and %2 the exported quantity: arg(3).arg(150) exports 150 of product 3,
  // where 200 are to be invoiced. The fixed key 9901 lets the delete below find the row again.
  const QString exporta = "insert into kovra_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, "
                          "sequencial_produto, quantidade_exportada) values (9901, 6002, %1, %2)";
  const QString semExportacao = "delete from kovra_ven.item_pedido_exportacao where id_item_pedido_exportacao = 9901";
  const auto nada = [](TRomaneioFaturar &, TParametrosFaturar &) {};
  const std::vector<Caso> casos = {
      {"the demo's load list passes", 2002, "", "", nada, ""},
      {"an exported product not among the items", 2002, exporta.arg(1).arg(10), semExportacao, nada,
       "ATENÇÃO! Produto : DIANTEIRO BOVINO RESFRIADO, não encontrato para o Faturamento!"},
      {"an exported quantity that is not the one to invoice", 2002, exporta.arg(3).arg(150), semExportacao, nada,
       "ATENÇÃO! O produto: PICANHA BOVINA RESFRIADA, possui a quantidade a faturar de ( 200 ) e a quantidade "
       "exportada de ( 150 ) !"},
      {"the exported quantity to invoice passes", 2002, exporta.arg(3).arg(200), semExportacao, nada, ""},
      {"freight 'E' without its value", 2002, "update kovra_ven.romaneio set frete = 'E' where sequencial_romaneio = 2002",
       "update kovra_ven.romaneio set frete = null where sequencial_romaneio = 2002",
       [](TRomaneioFaturar &, TParametrosFaturar &p) { p.fechamentoFrete = true; },
       "ATENÇÃO! Valor do Frete não informado no Romaneio."},
      {"freight of modality 0 not closed", 2002, "", "",
       [](TRomaneioFaturar &, TParametrosFaturar &p) { p.fechamentoFrete = true; },
       "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento do Romaneio: 2002"},
      {"freight closed", 2002, "", "",
       [](TRomaneioFaturar &r, TParametrosFaturar &p) {
         // The requirement stays on and only the load list's closed flag changes, so this case
         // passes because of that flag and not because the check is off.
         p.fechamentoFrete = true;
         r.freteFechado = true;
       },
       ""},
      {"representative's orders not distributed", 2002, "", "",
       [](TRomaneioFaturar &r, TParametrosFaturar &p) {
         // The order's side and the company's side are both needed for this refusal, which is also
         // the one case here that expects the simple box.
         p.distribuicaoAutomatica = true;
         r.zirevevi = true;
       },
       "É necessário fazer a distribuição! ", mtWarning, true},
      {"marked for distribution, asked only of FRIG/SOAP", 2002, "", "",
       [](TRomaneioFaturar &r, TParametrosFaturar &p) {
         p.distribuicaoAutomatica = true;
         r.distribuir = true;
         r.porFilho = false;
       },
       ""},
      {"a load list to weigh without its weighing", 2002, "", "",
       [](TRomaneioFaturar &r, TParametrosFaturar &) { r.obrigaPesagem = true; },
       "Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para continuar "
       "com o faturamento!",
       mtError},
      {"the same with the truck scale off", 2002, "", "",
       [](TRomaneioFaturar &r, TParametrosFaturar &p) {
         // Same load list flag as in the case before; the company's switch takes precedence over
         // it, so no weighing is demanded.
         r.obrigaPesagem = true;
         p.pesagemDesabilitada = true;
       },
       ""},
      {"a weighing without its gross weight", 2007, "update kovra_pec.pesagem set peso_bruto = 0 where id_pesagem = 50",
       "update kovra_pec.pesagem set peso_bruto = 10000 where id_pesagem = 50", nada,
       "ATENÇÃO! A Pesagem número 50 do dia %1 não possui \"Peso Bruto\" informado!"},
  };
  // The refusal quotes the weighing's creation date, which is read from the database in the
  // message's own format so that the expected text holds on whatever day the data was made.
  const QString criacao = TelaFixture::Committed("select to_char(data_criacao, 'DD/MM/YYYY') from kovra_pec.pesagem where id_pesagem = 50");
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.quando);
    if (!c.preparo.isEmpty()) db.Exec(c.preparo);
    auto [r, p] = Le(c.romaneio);
    c.valores(r, p);
    int pesagens = 0;
    // The weighing is handed over as a function and not as a value, so the counter can show
    // whether the check got as far as asking for it.
    const TVerificacaoFaturar v = VerificaFaturar(r, p, [&] {
      ++pesagens;
      return Balanca2007;
    });
    if (c.texto.isEmpty()) {
      // The streamed text is evaluated only when the expectation fails, so an absent refusal is
      // not dereferenced on the passing path.
      EXPECT_FALSE(v.recusa) << v.recusa->texto.toStdString();
      EXPECT_EQ(pesagens, r.pesagem ? 1 : 0);
    } else {
      // An ASSERT, because the lines after it dereference the refusal.
      ASSERT_TRUE(v.recusa);
      EXPECT_EQ(v.recusa->texto, c.texto.contains("%1") ? c.texto.arg(criacao) : c.texto);
      EXPECT_EQ(v.recusa->tipo, c.tipo);
      EXPECT_EQ(v.recusa->caixaSimples, c.caixaSimples);
      EXPECT_TRUE(v.recusa->recusa);
      // refused before the weighing: its difference is neither read nor recorded
      EXPECT_EQ(pesagens, 0);
      EXPECT_FALSE(v.liberarPeso);
    }
    EXPECT_FALSE(v.pendentes);
    // Load list 2007 is looked at after every case, whichever one the case used, since it is the
    // one whose weighing the table prepares. A null difference counts as 0.
    EXPECT_EQ(TelaFixture::Committed("select coalesce(diferenca_peso, 0)::int from kovra_ven.romaneio where "
                                     "sequencial_romaneio = 2007").toInt(),
              0);
    EXPECT_EQ(NotasDo(c.romaneio), 0);
    // The next case calls Le again and needs a screen listed after its own preparation. Deleting
    // does not clear the global pointer, hence the reset to null.
    delete F_Faturamento;
    F_Faturamento = nullptr;
    if (!c.desfaz.isEmpty()) db.Exec(c.desfaz);
  }
}

TEST_F(FaturarRegras, ALoadListOfPendingOrdersIsANoticeThatEndsOnlyTheRun) {
  db.Exec("update kovra_ven.pedido set situacao = 'E' where sequencial_romaneio = 2002");
  const auto [r, p] = Le(2002);
  // The result arrives in pendentes, with recusa empty and the notice's own recusa flag false; a
  // caller can thereby tell a notice from a refusal.
  const TVerificacaoFaturar v = VerificaFaturar(r, p, [] { return TPesagemFaturar{}; });
  EXPECT_FALSE(v.recusa);
  ASSERT_TRUE(v.pendentes);
  EXPECT_EQ(v.pendentes->texto, "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é "
                                "necessário que haja pelo menos um pedido Aprovado.");
  EXPECT_EQ(v.pendentes->tipo, mtWarning);
  EXPECT_FALSE(v.pendentes->recusa);
}

// The scale shows 1000 - 980 = 20. A limit of 20 accepts it and one of 19 does not, so the
// comparison is strict; only a difference beyond the limit is stored and asks for a release.
TEST_F(FaturarRegras, TheWeighingDifferenceBeyondTheToleranceIsRecordedAndAsksItsRelease) {
  struct Caso {
    const char *quando;
    // First the maximum, then the minimum. Without a pair the company's own limits apply.
    std::optional<std::pair<double, double>> frota;
    QString liberada;  // a release already given on the load list
    int registrada;
    bool liberar;
  };
  for (const Caso &c : std::initializer_list<Caso>{
           {"within the company's 50", std::nullopt, "", 0, false},
           {"exactly at the fleet's limit", std::pair(20.0, 20.0), "", 0, false},
           {"beyond the fleet's limit", std::pair(19.0, 19.0), "", 20, true},
           {"below minus the fleet's minimum", std::pair(100.0, 19.0), "", 0, false},
           {"beyond, already released", std::pair(19.0, 19.0),
            "diferenca_peso = 7, data_liberacao_peso = oracle.sysdate(), usuario_liberacao_peso = 'GERENTE'", 7, false},
       }) {
    SCOPED_TRACE(c.quando);
    // Clears what the case before left: the 20 recorded beyond the limit, or a release, would
    // otherwise decide the next result.
    db.Exec("update kovra_ven.romaneio set diferenca_peso = null, data_liberacao_peso = null, usuario_liberacao_peso = "
            "null where sequencial_romaneio = 2007");
    if (!c.liberada.isEmpty()) db.Exec("update kovra_ven.romaneio set " + c.liberada + " where sequencial_romaneio = 2007");
    const auto [r, p] = Le(2007);
    TPesagemFaturar pesagem = Balanca2007;
    pesagem.limitesFrota = c.frota;
    const TVerificacaoFaturar v = VerificaFaturar(r, p, [&] { return pesagem; });
    EXPECT_FALSE(v.recusa);
    EXPECT_EQ(v.liberarPeso, c.liberar);
    // With an earlier release the stored 7 must survive, which shows that the new difference of 20
    // did not overwrite it. Where nothing was recorded, toInt gives 0.
    EXPECT_EQ(TelaFixture::Committed("select diferenca_peso::int from kovra_ven.romaneio where sequencial_romaneio = 2007")
                  .toInt(),
              c.registrada);
    delete F_Faturamento;
    F_Faturamento = nullptr;
  }
  // the other side: 980 kg on the scale against 1,000 loaded is below minus the minimum
  TParametrosFaturar p;
  p.pesoMaximo = p.pesoMinimo = 50;
  // 980 - 1000 = -20 lies below -19, so it is returned with its sign; the maximum of 100 plays no
  // part. On the next line the company's 50 applies, and -20 is within -50.
  EXPECT_EQ(DiferencaPesoRegistrada({980, 1000, std::pair(100.0, 19.0)}, p), -20);
  EXPECT_EQ(DiferencaPesoRegistrada({980, 1000, std::nullopt}, p), 0);
}

// What the fake screen was asked, in order.
struct TelaFalsa {
  QStringList pedidos;
  bool responde = false;  // the clerk's answer to "Deseja distribuir?"
  // The callbacks capture this object, so it must outlive the run that uses them. The step
  // callback does nothing because the tests read the steps from the result.
  TTelaFaturar Tela() {
    TTelaFaturar t;
    t.passo = [](const QString &) {};
    t.boletos = [this](double r) { pedidos << "boletos " + QString::number(r); };
    t.perguntaDistribuicao = [this] {
      pedidos << "pergunta";
      return responde;
    };
    t.distribuicaoManual = [this] { pedidos << "formulario"; };
    // The bool is formatted as a number, giving "distribuido 1" for yes and "distribuido 0" for
    // no.
    t.distribuido = [this](bool sim) { pedidos << QString("distribuido %1").arg(sim); };
    return t;
  }
};

// Run per child, each load list adds a numbered step, so 2003 with its two children counts to "3
// de 3"; otherwise that step is absent. With automatic distribution off the clerk is asked, and
// the answer is reported before the form opens.
TEST_F(FaturarRegras, TheRunInvoicesItsLoadListsAndShowsEachStep) {
  const QString gerando = "Gerando o Faturamento...", numerando = "Numerando os Títulos das Notas...";
  struct Caso {
    const char *quando;
    double romaneio;
    std::function<void(TRomaneioFaturar &, TParametrosFaturar &)> valores;
    std::vector<double> faturados;
    QStringList passos, pedidos;
    bool responde = false;
    bool zireveviAutomatico = false;
  };
  const auto nada = [](TRomaneioFaturar &, TParametrosFaturar &) {};
  const std::vector<Caso> casos = {
      // the demo's company distributes by itself
      {"FRIG: representative's orders distributed by the package", 2002,
       [](TRomaneioFaturar &r, TParametrosFaturar &) { r.zirevevi = true; }, {2002},
       {gerando, "Gerando o Faturamento do Romaneio 2002 (1 de 1)...", numerando}, {"distribuido 1"}, false, true},
      {"FRIG: the master and each child", 2003, nada, {2003, 2004, 2005},
       {gerando, "Gerando o Faturamento do Romaneio 2003 (1 de 3)...", "Gerando o Faturamento do Romaneio 2004 (2 de 3)...",
        "Gerando o Faturamento do Romaneio 2005 (3 de 3)...", numerando},
       {}},
      {"another line: once, on the package's date", 2006,
       [](TRomaneioFaturar &r, TParametrosFaturar &) { r.porFilho = false; }, {2006}, {gerando, numerando}, {}},
      {"representative's orders, the clerk declines to distribute", 2007,
       [](TRomaneioFaturar &r, TParametrosFaturar &p) {
         r.zirevevi = true;
         p.distribuicaoAutomatica = false;
       },
       {2007},
       {gerando, "Gerando o Faturamento do Romaneio 2007 (1 de 1)...", numerando}, {"pergunta", "distribuido 0"}},
      {"marked for distribution, the clerk distributes on the form", 2012,
       [](TRomaneioFaturar &r, TParametrosFaturar &p) {
         r.distribuir = true;
         p.distribuicaoAutomatica = false;
       },
       {2012},
       {gerando, "Gerando o Faturamento do Romaneio 2012 (1 de 1)...", numerando},
       {"pergunta", "distribuido 1", "formulario"}, true},
  };
  // Taken once, so the date given to the runs and the date expected at the end agree even if
  // midnight passes in between.
  const QDate hoje = CurrentDate();
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.quando);
    auto [r, p] = Le(c.romaneio);
    c.valores(r, p);
    TelaFalsa falsa;
    falsa.responde = c.responde;
    const TResultadoFaturar res = Fatura(r, p, hoje, falsa.Tela());
    EXPECT_FALSE(res.recusa);
    EXPECT_EQ(res.faturados, c.faturados);
    EXPECT_EQ(res.passos, c.passos);
    EXPECT_EQ(falsa.pedidos, c.pedidos);
    EXPECT_EQ(res.zireveviAutomatico, c.zireveviAutomatico);
    for (double f : c.faturados) EXPECT_GE(NotasDo(int(f)), 1) << f;
    delete F_Faturamento;
    F_Faturamento = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The distinct aggregate equals a single date only if the notes of the master and its children
  // share it. Load list 2006 is left out, as it goes by the package's date.
  EXPECT_EQ(TelaFixture::Committed("select string_agg(distinct to_char(data_saida, 'DD/MM/YYYY'), ',') from "
                                   "kovra_mat.nota_saida where sequencial_romaneio between 2003 and 2005"),
            hoje.toString("dd/MM/yyyy"));
}

TEST_F(FaturarRegras, ALoadListInvoicedMeanwhileIsRefusedAndNothingMore) {
  auto [r, p] = Le(2002);
  TelaFalsa falsa;
  ASSERT_FALSE(Fatura(r, p, CurrentDate(), falsa.Tela()).recusa);
  // The structs read before the first run are used again, so they still describe a load list not
  // yet invoiced, as a second clerk's screen would. The empty step list shows that the refusal
  // comes before the first step.
  const TResultadoFaturar segunda = Fatura(r, p, CurrentDate(), falsa.Tela());
  ASSERT_TRUE(segunda.recusa);
  EXPECT_EQ(segunda.recusa->texto, "O Romaneio 2002 foi faturado por outro usuário enquanto isso. Nenhuma nota foi gerada.");
  EXPECT_TRUE(segunda.recusa->recusa);
  EXPECT_TRUE(segunda.faturados.empty());
  EXPECT_TRUE(segunda.passos.isEmpty());
  EXPECT_EQ(NotasDo(2002), 1);
}

TEST_F(FaturarRegras, SlipsAreMadeOnlyWhenTheDanfeCarriesTheirLine) {
  for (const bool danfe : {false, true}) {
    SCOPED_TRACE(danfe);
    // The first pass commits its notes, and a second run on the same load list would be refused,
    // so each pass takes its own.
    const double romaneio = danfe ? 2003 : 2002;
    auto [r, p] = Le(romaneio);
    r.boletos = true;
    p.linhaDigitavelDanfe = danfe;
    TelaFalsa falsa;
    const TResultadoFaturar res = Fatura(r, p, CurrentDate(), falsa.Tela());
    EXPECT_EQ(res.boletos, danfe);
    // Load list 2003 is invoiced with two children, yet the slips are requested once, under the
    // master's number.
    EXPECT_EQ(falsa.pedidos, danfe ? QStringList{"boletos 2003"} : QStringList{});
    EXPECT_EQ(res.passos.contains("Atualizando Linha Digitável..."), danfe);
    delete F_Faturamento;
    F_Faturamento = nullptr;
  }
}

}  // namespace
