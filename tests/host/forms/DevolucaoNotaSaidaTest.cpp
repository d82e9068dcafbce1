// The returns screen "Devoluções Notas Saída" on the demo's returns 92500 (open, of outbound
// note 92000) and 92501 (printed, of notes 92010 and 92021), printing through the return-note
// layout of test: what the caller hands the layout, its messages, a layout that fails or ends
// silently; and kovra-host printing one return headless through the Faturix of test.
#include "HostImpressao.h"
#include "TelaFixture.h"
#include "U_Devolucao_Nota_Saida.h"

#include <DBCtrls.h>
#include <DBGrids.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

extern "C" void ex_impressao_nota_devolucao_vantero(TComponent *Form, TRDprint *RDprint);

namespace {

class DevolucaoNotaSaidaTest : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
    TRDprint::SetSetupHook([this](TRDprint &) { return confirmaSetup; });
    tela = CreateForm<TF_Devolucao_Nota_Saida>(Application);
    tela->ProcuraLayout = [](const QString &nome) -> TLayoutNotaDevolucao {
      return nome == "ex_impressao_nota_devolucao_vantero" ? &ex_impressao_nota_devolucao_vantero : nullptr;
    };
    tela->Show();
  }
  void TearDown() override {
    tela->Free();
    TRDprint::SetSpoolHook(nullptr);
    TRDprint::SetSetupHook(nullptr);
    TelaFixture::TearDown();
  }
  void Marca(std::initializer_list<double> devolucoes) {
    for (double d : devolucoes) {
      ASSERT_TRUE(tela->Q_Devolucao->Locate("ID_DEVOLUCAO_CLIENTE", d));
      tela->DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    }
  }
  QString Pagina(size_t i = 0) const { return i < impressos.size() ? impressos[i].Grid() : QString(); }

  TF_Devolucao_Nota_Saida *tela = nullptr;
  std::vector<textprint::Job> impressos;
  bool confirmaSetup = true;
};

TEST_F(DevolucaoNotaSaidaTest, HandsTheLayoutTheMarkedReturnsThePropertyAndTheCurrentReturn) {
  const QStringList lista = Coluna(tela->Q_Devolucao, "ID_DEVOLUCAO_CLIENTE");
  EXPECT_TRUE(lista.contains("92500") && lista.contains("92501")) << lista.join(",").toStdString();
  Marca({92501, 92500});
  // the properties offered are the current customer's, "none" first
  EXPECT_EQ(Coluna(tela->Q_Propriedade, "ID_PROPRIEDADE_RURAL"), QStringList({"0", "92500", "211001"}));
  EXPECT_EQ(tela->combo_propriedade->KeyValue().toInt(), 0);
  tela->combo_propriedade->SetKeyValue(92500);
  Grab(tela, "devolucao-nota-saida");
  Clica(tela->B_Imprime);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();

  ASSERT_EQ(impressos.size(), 1u);
  const textprint::Job &job = impressos[0];
  EXPECT_TRUE(job.Record().startsWith("Abrir [86 x 160, Oito, S20cpp]\nSetup -> True")) << job.Record().toStdString();
  ASSERT_EQ(job.pages.size(), 2u);  // both returns, one sheet each, in the key list's order
  const QString pagina = Pagina();
  EXPECT_TRUE(pagina.contains("TELA F_Devolucao_Nota_Saida ATUAL 92500 PROPRIEDADE 92500 DIALOGO PrintDialog1 "
                              "IMPRESSORA LPT1 GERENCIADOR 1 PREVIEW 0 ABERTA 0"))
      << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("DEVOLUCAO 92500 NOTA 92500 EMPRESA 1 SITUACAO A CLIENTE ATACADAO CENTRO OESTE LTDA"));
  EXPECT_TRUE(pagina.contains("DEVOLUCAO 92501 NOTA 92501 EMPRESA 1 SITUACAO I"));
  EXPECT_TRUE(pagina.contains("ENDERECO FAZENDA BOA VISTA, KM 8 - JATAI"));
  EXPECT_TRUE(pagina.contains("NOTA FISCAL Nro. 92000 EMITIDA EM:"));
  EXPECT_TRUE(pagina.contains("NOTA FISCAL Nro. 92010") && pagina.contains("NOTA FISCAL Nro. 92021"));
  // the list stays on the current return; the key list holds what was printed
  EXPECT_EQ(tela->Q_Devolucao->FieldByName("ID_DEVOLUCAO_CLIENTE")->AsString(), "92500");
  EXPECT_EQ(Visto("select string_agg(to_char(numero), ',' order by numero) from kovra.clausula_in where chave = 0"),
            "92500,92501");

  // the page as the clerk's printer gets it
  const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
  QFile grade(pasta + "/devolucao-nota-saida.grid.txt");
  ASSERT_TRUE(grade.open(QIODevice::WriteOnly));
  grade.write(pagina.toUtf8());
  tela->RDprint1->SalvarPdf(pasta + "/devolucao-nota-saida.pdf");

  // "&Visualiza" switches the preview on; no property prints the customer's address; the current
  // row, left on a return not marked, moves to the marked one
  tela->combo_propriedade->SetKeyValue(0);
  tela->DBGrid1->SelectedRows()->Clear();
  Marca({92501});
  ASSERT_TRUE(tela->Q_Devolucao->Locate("ID_DEVOLUCAO_CLIENTE", 31440));
  TRDprint::SetSetupHook([](TRDprint &rd) {
    rd.OpcoesPreview()->SetPreview(false);  // the preview window is the printer's, not shown here
    return true;
  });
  Clica(tela->B_Visualiza);
  ASSERT_EQ(impressos.size(), 2u);
  EXPECT_TRUE(Pagina(1).contains("ATUAL 92501 PROPRIEDADE 0 DIALOGO PrintDialog1 IMPRESSORA LPT1 GERENCIADOR 1 PREVIEW 1"))
      << Pagina(1).toStdString();
  EXPECT_FALSE(Pagina(1).contains("ENDERECO"));
  EXPECT_EQ(impressos[1].pages.size(), 1u);
}

TEST_F(DevolucaoNotaSaidaTest, NoSelectionOrNoLayoutGivesItsMessageAndPrintsNothing) {
  struct {
    const char *configuracao;  // imprime_nota_devolucao, SQL literal
    const char *mensagem;
  } casos[] = {
      {"NULL", "Nenhum layout de nota de devolução está configurado (imprime_nota_devolucao)."},
      {"'  '", "Nenhum layout de nota de devolução está configurado (imprime_nota_devolucao)."},
      {"'ex_impressao_nota_devolucao_nenhuma'", "O layout ex_impressao_nota_devolucao_nenhuma não foi encontrado."},
  };
  for (const auto &c : casos) {
    db.Exec(QString("update kovra.config_kovra set imprime_nota_devolucao = %1").arg(c.configuracao));
    dialogs.Answer(mrOk, c.mensagem);
    Clica(tela->B_Imprime);
  }
  // a period without returns: nothing to mark
  tela->ADTDataInicial->SetDate(QDate(2001, 1, 1));
  tela->ADTDataFinal->SetDate(QDate(2001, 1, 31));
  Clica(tela->B_Localiza);
  EXPECT_TRUE(tela->Q_Devolucao->IsEmpty());
  dialogs.Answer(mrOk, "Nenhuma devolução selecionada para a impressão!");
  Clica(tela->B_Visualiza);
  EXPECT_TRUE(impressos.empty());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Visto("select count(*) from kovra.clausula_in where chave = 0"), "0");
}

TEST_F(DevolucaoNotaSaidaTest, AFailingLayoutEndsItsJobAndACancelledSetUpEndsQuietly) {
  // a return of the list whose items are missing: the layout fails on its sheet
  db.Exec("insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_cliente,"
          " data_emissao, data_entrada) values (92590, 1, 92590, '1', 1002, trunc(sysdate()), trunc(sysdate()))");
  db.Exec("insert into kovra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente)"
          " values (92590, 92590, 1002)");
  Clica(tela->B_Localiza);
  Marca({92500, 92590});
  dialogs.Answer(mrOk, "A impressão da(s) nota(s) de devolução falhou: A devolução 92590 não tem itens.");
  Clica(tela->B_Imprime);
  EXPECT_TRUE(impressos.empty());
  EXPECT_FALSE(tela->RDprint1->Aberto());
  EXPECT_FALSE(tela->RDprint1->Impresso());
  EXPECT_TRUE(tela->RDprint1->Job().Record().endsWith("Descartar\n")) << tela->RDprint1->Job().Record().toStdString();
  EXPECT_TRUE(tela->RDprint1->Job().Grid().contains("DEVOLUCAO 92500"));

  // the clerk cancels the printer's set-up: the silent abort, no message
  confirmaSetup = false;
  tela->DBGrid1->SelectedRows()->Clear();
  ASSERT_TRUE(tela->Q_Devolucao->Locate("ID_DEVOLUCAO_CLIENTE", 92500));
  QString erro;
  EXPECT_EQ(tela->Imprime("ex_impressao_nota_devolucao_vantero", tela->Selecionadas(), false, erro),
            TF_Devolucao_Nota_Saida::TResultado::NadaImpresso);
  EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
  EXPECT_TRUE(impressos.empty());
  EXPECT_FALSE(tela->RDprint1->Aberto());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// kovra-host prints one return as "&Imprime" does, through the layout a Faturix exports.
TEST(DevolucaoNotaSaidaHeadless, PrintsOneReturnThroughFaturixsLayoutOrSaysWhyNot) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  const auto imprime = [&](const QString &layout, const QString &devolucao) {
    return Host(db, {"--call", layout, "--devolucao", devolucao, "--print-to", pasta.path()}, &saida);
  };
  qputenv("KOVRA_MODULE_DIR", KOVRA_MODULOS_TESTE);
  EXPECT_EQ(imprime("ex_impressao_nota_devolucao_vantero", "92501"), 0) << saida.toStdString();
  QFile grade(pasta.filePath("001-NotaDevolucao.grid.txt"));
  ASSERT_TRUE(grade.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(",").toStdString();
  const QString pagina = QString::fromUtf8(grade.readAll());
  EXPECT_TRUE(pagina.contains("TELA F_Devolucao_Nota_Saida ATUAL 92501 PROPRIEDADE 0")) << pagina.toStdString();
  EXPECT_EQ(pagina.count("DEVOLUCAO "), 1) << pagina.toStdString();
  EXPECT_TRUE(QFile::exists(pasta.filePath("001-NotaDevolucao.pdf")));

  EXPECT_EQ(imprime("ex_impressao_nota_devolucao_vantero", "99999"), 3);
  EXPECT_TRUE(saida.contains("A devolução 99999 não existe.")) << saida.toStdString();
  // an export that is no return-note layout is never called as one
  EXPECT_EQ(imprime("executa_faturamento", "92501"), 3);
  EXPECT_TRUE(saida.contains("O layout executa_faturamento não foi encontrado.")) << saida.toStdString();
  // the plants' Faturix prints on the further plants' forms too
  qunsetenv("KOVRA_MODULE_DIR");
  EXPECT_EQ(imprime("ex_impressao_nota_devolucao_pradela", "92501"), 0) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).filter("NotaDevolucao").size(), 8);
}

}  // namespace
