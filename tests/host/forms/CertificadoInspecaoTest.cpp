// The host's certificate forms on the demo's load list 93020 (orders 93011 and 93012 of
// customer 1002, 93013 of customer 33001; boxes of plants 1234 and 5678; the offal certified
// as two parts), printing through Vendix's layouts of test: what the form hands a layout, its
// refusals, the closing blocks it offers the layouts, the loose-sheet form and its session's
// rows, and kovra-host printing both headless through a Vendix of test and the real one.
#include "Golden.h"
#include "HostImpressao.h"
#include "LayoutsVendix.h"
#include "PrintPreview.h"
#include "TelaFixture.h"
#include "U_CertificadoInspecao.h"

#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <cxEdits.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QStringList registrados;  // what the recording layout found
void Registra(TComponent **F) {
  auto &f = static_cast<TF_CertificadoInspecao &>(**F);
  for (TQuery *r = f.Q_Relatorio; !r->Eof(); r->Next())
    registrados << QString("%1|%2|%3|%4|%5|%6|%7")
                       .arg(r->FieldByName("DESCRICAO")->AsString(), r->FieldByName("PESO")->AsString(),
                            r->FieldByName("QUANTIDADE")->AsString(), r->FieldByName("NOTAS")->AsString(),
                            r->FieldByName("SEQUENCIAL_PEDIDO")->AsString(), r->FieldByName("CONSIGNATARIO")->AsString(),
                            r->FieldByName("DESTINO")->AsString());
  QStringList sifs;
  for (f.Q_SIF->First(); !f.Q_SIF->Eof(); f.Q_SIF->Next()) sifs << f.Q_SIF->FieldByName("SIF")->AsString();
  registrados << "SIF " + sifs.join(",");
}

TLayoutCertificado LayoutTeste(const QString &nome) {
  static const struct {
    const char *nome;
    TLayoutCertificado layout;
  } layouts[] = {
      {"ex_impressao_guia_transito_hestane", &LayoutsVendix::impressao_guia_transito_hestane},
      // a guide without a page of its own prints on the form's design pages
      {"ex_impressao_guia_transito_teste", &LayoutsVendix::impressao_guia_transito_hestane},
      {"ex_impressao_certificado_sanitario_osmira", &LayoutsVendix::impressao_certificado_sanitario_osmira},
      {"ex_impressao_guia_transito_roscalia", &LayoutsVendix::impressao_guia_transito_roscalia},
      {"ex_impressao_guia_transito_tovessa", &LayoutsVendix::impressao_guia_transito_tovessa},
      {"ex_ImpressaoGuiaTransitoTesmoro", &Registra},
  };
  for (const auto &l : layouts)
    if (nome == QLatin1String(l.nome)) return l.layout;
  return nullptr;
}

class CertificadoInspecaoHost : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    registrados.clear();
    TRDprint::SetSpoolHook([this](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
    SetPreviewHook([this](TPrintPreviewDialog &) { ++visualizados; });
    Configura("ex_impressao_guia_transito_teste", "ex_impressao_certificado_sanitario_osmira");
    f = CreateForm<TF_CertificadoInspecao>(Application);
    f->ProcuraLayout = LayoutTeste;
    f->Show();
    ASSERT_TRUE(f->MostraRomaneio(93020));
    f->SelecionaTodos();
  }
  void TearDown() override {
    f->Free();
    TRDprint::SetSpoolHook(nullptr);
    SetPreviewHook(nullptr);
    SetLocalClock(nullptr);
    TelaFixture::TearDown();
  }
  void Configura(const QString &guia, const QString &certificado) {
    db.Exec(QString("UPDATE kovra.config_kovra SET imprime_guia_transito = %1, imprime_certificado_inspecao = %2")
                .arg(guia.isNull() ? "NULL" : "'" + guia + "'", certificado.isNull() ? "NULL" : "'" + certificado + "'"));
  }
  TF_CertificadoInspecao::TResultado Imprime(int Tipo, QString &Erro, bool Visualiza = false) {
    f->ZoruzoRadioGroup1->SetItemIndex(Tipo);
    return f->Imprime(Visualiza, Erro);
  }
  void SoPedido(double pedido) {
    f->DBGrid2->SelectedRows()->Clear();
    ASSERT_TRUE(f->Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", pedido));
    f->DBGrid2->SelectedRows()->SetCurrentRowSelected(true);
  }
  // A closing block on a job of its own, as the form leaves it for a layout.
  QString Bloco(void (TF_CertificadoInspecao::*bloco)()) {
    f->RDprint1->Abrir();
    (f->*bloco)();
    const QString grade = f->RDprint1->Job().Grid();
    f->RDprint1->Descartar();
    return grade;
  }

  TF_CertificadoInspecao *f = nullptr;
  std::vector<textprint::Job> impressos;
  int visualizados = 0;
};

// Both buttons hand the configured layout the form prepared as its header says; the preview
// shows the pages the print prints, and the second printer, left unused, prints no sheet.
TEST_F(CertificadoInspecaoHost, HandsTheLayoutThePreparedFormAndEndsItsJobs) {
  f->edNumeroDocumento->SetValue(4567);
  f->ZoruzoRadioGroup1->SetItemIndex(0);
  Clica(f->B_Visualiza);
  ASSERT_EQ(visualizados, 1);
  QString visto = f->RDprint1->Job().Grid();
  Clica(f->B_Imprime);
  ASSERT_EQ(impressos.size(), 1u);
  EXPECT_EQ(visto.replace("visualiza", "imprime"), impressos[0].Grid());
  const QString pagina = impressos[0].Grid();
  for (const char *esperado : {
           "VENDIX impressao_guia_transito_hestane FORM F_CertificadoInspecao",
           "RDPRINT1 aberta 44x136 6lpi 17cpi imprime RDPRINT2 aberta 50x92 6lpi 10cpi imprime",
           "CHAVE0 93011,93012,93013 LINHAS 5 PRIMEIRA 1 EMPRESA 1 DADOS 1 PEDIDOS 3 SIF 1",
           // the four totals each hold the selection's sums of weight and quantity
           "DOCUMENTO 4567/4567 QUANTIDADE 3/3 COMESTIVEL 1 COL 0 CHECOU 0 DIVERSOS 0 TOTAIS 1424",
           "CONSIGNATARIO DIVERSOS|DIVERSOS|DIVERSOS DESTINO DIVERSOS|DIVERSOS|DIVERSOS",
       })
    EXPECT_TRUE(pagina.contains(esperado)) << esperado << "\n" << pagina.toStdString();
  EXPECT_FALSE(f->RDprint1->Aberto());
  EXPECT_FALSE(f->RDprint2->Aberto());
  EXPECT_FALSE(f->RDprint2->Impresso());
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  Grab(f, "certificado_inspecao");
}

// The report rows of the load list by note and product, the offal as its two parts, and the
// plants of the orders' boxes; one order alone has one customer and one plant.
TEST_F(CertificadoInspecaoHost, ReportRowsAndPlantsOfTheSelectedOrders) {
  Configura("ex_ImpressaoGuiaTransitoTesmoro", QString());
  QString erro;
  ASSERT_EQ(Imprime(0, erro), TF_CertificadoInspecao::TResultado::NadaImpresso) << erro.toStdString();
  const QString diversos = "93011 a 93013|%1|DIVERSOS|DIVERSOS";
  EXPECT_EQ(registrados, (QStringList{
                             "CARNE BOVINA DESOSSADA CONGELADA|250|10|" + diversos.arg(93011),
                             "FIGADO BOVINO CONGELADO|48|4|" + diversos.arg(93011),
                             "CORACAO BOVINO CONGELADO|32|4|" + diversos.arg(93011),
                             "CARNE BOVINA DESOSSADA CONGELADA|150|6|" + diversos.arg(93012),
                             "CARNE BOVINA DESOSSADA CONGELADA|200|8|" + diversos.arg(93013),
                             "SIF 1234,5678",
                         }));
  registrados.clear();
  SoPedido(93012);
  ASSERT_EQ(Imprime(0, erro), TF_CertificadoInspecao::TResultado::NadaImpresso) << erro.toStdString();
  ASSERT_EQ(registrados.size(), 2);
  EXPECT_TRUE(registrados[0].startsWith("CARNE BOVINA DESOSSADA CONGELADA|150|6|93012|93012|ATACADAO CENTRO OESTE LTDA|"))
      << registrados[0].toStdString();
  EXPECT_EQ(registrados[1], "SIF 1234");
}

TEST_F(CertificadoInspecaoHost, RefusesWithItsMessageAndPrintsNothing) {
  // a load list of the company without orders, and one whose order has no invoiced note
  db.Exec("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, situacao)"
          " VALUES (93090, 1, current_date, 'A'), (93091, 1, current_date, 'A')");
  db.Exec("INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,"
          " data_emissao, sequencial_romaneio, numero_pedido, situacao) VALUES (93091, 1, 1002, 1, current_date, 93091, 93091, 'A')");
  const QString guia = "Não foi possível executar a impressão da(s) guia(s) de transito!\n";
  struct Caso {
    int tipo;
    double romaneio;
    const char *guia, *certificado;  // configured names
    QString mensagem;
  } casos[] = {
      {-1, 93020, "ex_impressao_guia_transito_hestane", "", "Informe o tipo de Documento para imprimir!"},
      {0, 93090, "ex_impressao_guia_transito_hestane", "", "Nenhum pedido selecionado para a impressão!"},
      {0, 93020, "  ", "", guia + "Nenhum layout está configurado (imprime_guia_transito)."},
      {0, 93020, "ex_impressao_guia_transito_nenhuma", "",
       guia + "O layout ex_impressao_guia_transito_nenhuma não foi encontrado no módulo de notas fiscais."},
      {2, 93020, "ex_impressao_guia_transito_hestane", "",
       "Não foi possível executar a impressão do(s) certificado(s) sanitário!\n"
       "Nenhum layout está configurado (imprime_certificado_inspecao)."},
      {0, 93091, "ex_impressao_guia_transito_hestane", "",
       "Não há produtos para imprimir!\nOs pedidos selecionados ainda não têm nota fiscal: fature o romaneio antes de "
       "imprimir."},
      {0, 93020, "ex_impressao_guia_transito_roscalia", "", "A fita da impressora acabou."},
  };
  for (const Caso &c : casos) {
    Configura(c.guia, c.certificado);
    ASSERT_TRUE(f->MostraRomaneio(c.romaneio));
    f->SelecionaTodos();
    QString erro;
    EXPECT_EQ(Imprime(c.tipo, erro), TF_CertificadoInspecao::TResultado::Falhou) << c.mensagem.toStdString();
    EXPECT_EQ(erro, c.mensagem);
    EXPECT_FALSE(f->RDprint1->Aberto());
    EXPECT_FALSE(f->RDprint2->Aberto());
  }
  // the failing layout's half sheet was dropped, not printed
  EXPECT_TRUE(f->RDprint2->Job().Grid().contains("meia folha"));
  EXPECT_TRUE(f->RDprint2->Job().Record().endsWith("Descartar\n")) << f->RDprint2->Job().Record().toStdString();
  // the clerk reads the message; a layout that ends silently says nothing
  dialogs.Answer(mrOk, "A fita da impressora acabou.");
  Clica(f->B_Imprime);
  Configura("ex_impressao_guia_transito_tovessa", QString());
  QString erro;
  EXPECT_EQ(Imprime(0, erro), TF_CertificadoInspecao::TResultado::NadaImpresso);
  EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
  EXPECT_TRUE(impressos.empty());
  EXPECT_EQ(visualizados, 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(CertificadoInspecaoHost, DiversosIsDecidedOnceAndLineBreaksBecomeBlanks) {
  Configura("ex_ImpressaoGuiaTransitoTesmoro", QString());
  QString erro;
  ASSERT_EQ(Imprime(0, erro), TF_CertificadoInspecao::TResultado::NadaImpresso);
  f->Q_Relatorio->First();  // consignee and destination "DIVERSOS"
  struct Caso {
    const char *consignatario, *destino;
    int pedidos;
    bool metodoC, diversos;
  } casos[] = {
      {"ATACADAO", "GOIANIA - GO", 3, false, true},
      {"ATACADAO", "DIVERSOS", 3, false, false},  // the same destination
      {"ATACADAO", "GOIANIA - GO", 1, false, false},  // one order only
      {"ATACADAO", "GOIANIA - GO", 3, true, false},   // METODO_C: the first row's, the same
  };
  for (const Caso &c : casos) {
    db.Exec(QString("UPDATE kovra.config_kovra SET calculo_faturamento = '%1'").arg(c.metodoC ? "METODO_C" : "N"));
    f->ChecouDiversos = f->ImprimeDiversos = false;
    f->Consignatario_Ini = c.consignatario;
    f->Destino_Ini = c.destino;
    f->Consignatario = f->Destino = "DIVERSOS";
    f->QuantidadePedidos = c.pedidos;
    f->VerificaDiversosImpressao();
    EXPECT_EQ(f->ImprimeDiversos, c.diversos) << c.consignatario << " " << c.destino << " " << c.pedidos;
    EXPECT_TRUE(f->ChecouDiversos);
    EXPECT_EQ(f->Consignatario_Fim, "DIVERSOS");
  }
  // once decided, the run keeps it
  f->ImprimeDiversos = true;
  f->VerificaDiversosImpressao();
  EXPECT_TRUE(f->ImprimeDiversos);

  EXPECT_EQ(f->RemoveQuebraLinha("AB\r\nCD"), "AB  CD");
  EXPECT_EQ(f->RemoveQuebraLinha("  AB\r"), "  AB\r");  // past the trimmed length
}

// Each closing block of the form as a sheet, dated 7 March 2025 (the Osmira certificate by the
// first note's issue date), seal time 14:30, the column base at 3, the first order's
// observation of 200 characters with a line break; under METODO_C with the company's own data
// and "DIVERSOS", otherwise without either.
TEST_F(CertificadoInspecaoHost, ClosingBlocksPrintAtTheirPositions) {
  SetLocalClock([] { return QDateTime(QDate(2025, 3, 7), QTime(9, 0)); });
  db.Exec("UPDATE kovra_mat.nota_saida SET data_emissao = DATE '2025-05-12' WHERE sequencial_nota_saida = 93011");
  db.Exec("UPDATE kovra_ven.pedido SET observacao_certificado = 'PRODUCAO 01/10/2025' || chr(13) || chr(10) ||"
          " rpad('VALIDADE 01/10/2026 ', 178, 'ABCDEFGHIJ') WHERE sequencial_pedido = 93011");
  Configura("ex_ImpressaoGuiaTransitoTesmoro", QString());
  QString erro;
  ASSERT_EQ(Imprime(0, erro), TF_CertificadoInspecao::TResultado::NadaImpresso);
  f->Q_Relatorio->First();
  f->edSerie->SetText("A");
  f->edGrau1->SetText("-18");
  f->edVias->SetValue(2);
  f->ZoruzoDateTimeEdit3->SetTime(QTime(14, 30));
  f->edObsGeral->SetText("MANTER CONGELADO");
  f->Consignatario_Ini = "ATACADAO CENTRO OESTE LTDA";
  struct Caso {
    const char *nome;
    void (TF_CertificadoInspecao::*bloco)();
  } blocos[] = {
      {"ganfiro", &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoGanfiro},
      {"osmira", &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoOsmira},
      {"certificado_osmira", &TF_CertificadoInspecao::ImprimeTotaisCertificadoSanitarioOsmira},
      {"formulario", &TF_CertificadoInspecao::ImprimeTotaisFormularioGuia},
      {"astura", &TF_CertificadoInspecao::ImprimeTotaisGuiaTransitoAstura},
  };
  for (bool metodoC : {false, true}) {
    db.Exec(QString("UPDATE kovra.config_kovra SET calculo_faturamento = '%1'").arg(metodoC ? "METODO_C" : "N"));
    db.Exec(QString("UPDATE kovra_ven.parametros SET imprime_dados_certificado = %1 WHERE codigo_empresa = 1").arg(metodoC));
    f->Q_Verifica_Imprime_Dados->Close();
    f->Q_Verifica_Imprime_Dados->Open();
    f->ImprimeDiversos = metodoC;
    for (const Caso &c : blocos) {
      f->Col = 3;
      f->Total_Quantidade = 22, f->Total_Peso = 480.5;
      f->Total_Formulario_Qtde = 11, f->Total_Formulario_Peso = 240.25;
      ExpectGolden(Bloco(c.bloco).toUtf8(),
                   QString("certificado_host_%1_%2.grid.txt").arg(c.nome, metodoC ? "metodo_c" : "outro"));
      EXPECT_EQ(f->Col, 3) << c.nome;
    }
  }
}

// The loose-sheet form: typed rows seen by their own session only, printed by the layout
// chosen among Vendix's loose-sheet ones.
TEST_F(CertificadoInspecaoHost, LooseSheetPrintsTheSessionsTypedRows) {
  TScopedForm<TF_CertificadoInspecaoAvulsa> a(CreateForm<TF_CertificadoInspecaoAvulsa>(Application));
  a->ProcuraLayout = [](const QString &nome) -> TLayoutCertificadoAvulsa {
    return nome == "ex_impressao_certificado_sanitario_avulso_calvisa"
               ? &LayoutsVendix::impressao_certificado_sanitario_avulso_calvisa
               : nullptr;
  };
  a->Show();
  QString erro;
  ASSERT_TRUE(a->AdicionaProduto(93002, 80, 4, "CAIXAS", erro)) << erro.toStdString();
  ASSERT_TRUE(a->AdicionaProduto(93003, 100, 2, "TAMBORES", erro)) << erro.toStdString();
  ASSERT_TRUE(a->AdicionaProduto(93001, 10, 1, "CAIXAS", erro)) << erro.toStdString();
  EXPECT_FALSE(a->AdicionaProduto(99999, 1, 1, "", erro));
  EXPECT_EQ(erro, "O produto 99999 não existe.");
  a->RemoveProduto();  // the last one typed
  EXPECT_EQ(a->Q_Certificado_Avulsa->RecordCount(), 2);
  EXPECT_EQ(Visto("SELECT COUNT(*) FROM kovra_ven.temp_certificado_avulsa"), "2");
  EXPECT_EQ(Committed("SELECT COUNT(*) FROM kovra_ven.temp_certificado_avulsa"), "0");
  a->Edit8->SetText("93011");
  a->Edit2->SetText("ATACADAO CENTRO OESTE LTDA");
  a->Memo1->SetText("PRODUTO\r\nINSPECIONADO");
  a->combo_layout->SetItemIndex(1);
  Clica(a->B_Imprime);
  ASSERT_EQ(impressos.size(), 1u);
  const QString pagina = impressos[0].Grid();
  for (const char *esperado : {"VENDIX impressao_certificado_sanitario_avulso_calvisa FORM F_CertificadoInspecaoAvulsa "
                               "RDPRINT1 aberta 44x136 6lpi 17cpi imprime",
                               "FIGADO BOVINO CONGELADO 80 4 CAIXAS", "SEBO BOVINO INDUSTRIAL 100 2 TAMBORES",
                               "93011 ATACADAO CENTRO OESTE LTDA", "PRODUTO  INSPECIONADO"})
    EXPECT_TRUE(pagina.contains(esperado)) << esperado << "\n" << pagina.toStdString();
  EXPECT_FALSE(a->RDprint1->Aberto());
  // the guide has no layout of test here: its message, nothing printed
  a->combo_layout->SetItemIndex(0);
  dialogs.Answer(mrOk, "O layout ex_impressao_guia_transito_avulso_calvisa não foi encontrado");
  Clica(a->B_Visualiza);
  EXPECT_EQ(visualizados, 0);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  Grab(a.get(), "certificado_inspecao_avulsa");
}

// kovra-host prints both forms headless through Vendix's layouts, never through Faturix's of
// the same name; the real Vendix prints the plants' own.
TEST(CertificadoInspecaoHeadless, PrintsThroughVendixOnlyOrSaysWhyNot) {
  TestDatabase db;
  db.Exec("UPDATE kovra.config_kovra SET imprime_guia_transito = 'ex_ImpressaoGuiaTransitoGanfiro'");
  QTemporaryDir pasta;
  QString saida;
  qputenv("KOVRA_MODULE_DIR", KOVRA_MODULOS_CERTIFICADO);
  EXPECT_EQ(Host(db, {"--certificado", "93020", "--pedidos", "93011,93013", "--numero-documento", "77", "--print-to",
                      pasta.path()},
                 &saida),
            0)
      << saida.toStdString();
  EXPECT_FALSE(saida.contains("Faturix")) << saida.toStdString();
  QFile guia(pasta.filePath("001-GuiaTransito.grid.txt"));
  ASSERT_TRUE(guia.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(",").toStdString();
  const QString pagina = QString::fromUtf8(guia.readAll());
  EXPECT_TRUE(pagina.contains("VENDIX ImpressaoGuiaTransitoGanfiro FORM F_CertificadoInspecao")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("CHAVE0 93011,93013 ")) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains("DOCUMENTO 77/77 QUANTIDADE 2/2")) << pagina.toStdString();

  EXPECT_EQ(Host(db, {"--certificado-avulso", "ex_impressao_guia_transito_avulso_calvisa", "--produtos",
                      "93003:100:2:TAMBORES", "--print-to", pasta.path()},
                 &saida),
            0)
      << saida.toStdString();
  QFile avulsa(pasta.filePath("002-CertificadoInspecaoAvulsa.grid.txt"));
  ASSERT_TRUE(avulsa.open(QIODevice::ReadOnly)) << QDir(pasta.path()).entryList().join(",").toStdString();
  EXPECT_TRUE(QString::fromUtf8(avulsa.readAll()).contains("SEBO BOVINO INDUSTRIAL 100 2 TAMBORES"));

  EXPECT_EQ(Host(db, {"--certificado", "99999", "--print-to", pasta.path()}, &saida), 3);
  EXPECT_TRUE(saida.contains("O romaneio 99999 não existe.")) << saida.toStdString();
  EXPECT_EQ(Host(db, {"--certificado", "93020", "--pedidos", "93099", "--print-to", pasta.path()}, &saida), 3);
  EXPECT_TRUE(saida.contains("O pedido 93099 não é do romaneio 93020.")) << saida.toStdString();

  // the plants' Vendix prints its own Murtello guide, on the page of edible products
  qunsetenv("KOVRA_MODULE_DIR");
  db.Exec("UPDATE kovra.config_kovra SET imprime_guia_transito = 'ex_impressao_guia_transito_murtello'");
  QTemporaryDir murtello;
  EXPECT_EQ(Host(db, {"--certificado", "93020", "--print-to", murtello.path()}, &saida), 0) << saida.toStdString();
  QFile folha(murtello.filePath("001-GuiaTransito.grid.txt"));
  ASSERT_TRUE(folha.open(QIODevice::ReadOnly)) << QDir(murtello.path()).entryList().join(",").toStdString();
  const QString grade = QString::fromUtf8(folha.readAll());
  EXPECT_TRUE(grade.contains("(63 x 140)")) << grade.toStdString();
  EXPECT_TRUE(grade.contains("RODOVIARIO - QWE4R56")) << grade.toStdString();
}

}  // namespace
