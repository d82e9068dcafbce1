// The delivery orders of the agricultural company: the range asked, the notes
// gathered, and the report laid out from the demo's load list 1901.
#include <ReportComponents.h>

#include <QFile>
#include <QProcess>

#include "FaturamentoFixture.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_Preview.h"

namespace {

class OrdemCarregamentoTest : public FaturamentoFixture {
 protected:
  // The range typed in the print-parameter dialog, then OK.
  void Faixa(double de, double ate) {
    dialogs.OnModal("F_Faturamento_Impressao_Parametros", [de, ate](TForm &form) {
      auto &p = static_cast<TF_Faturamento_Impressao_Parametros &>(form);
      EXPECT_FALSE(p.rgTipoImpressao->Visible());
      p.Romaneio_Inicial->SetValue(de);
      p.Romaneio_Final->SetValue(ate);
      p.B_OKClick(&p);
    });
  }
};

TEST_F(OrdemCarregamentoTest, DeliveryOrdersOfTheRangesAuthorisedAndDeniedNotes) {
  // the driver's registry entry and the fertiliser's two boxes
  db.Exec("insert into kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, uf) values "
          "(19003, 19003, 'JOAO BATISTA RIBEIRO', '987.654.321-00', 'GO');"
          "update kovra_rh.funcionario set id_entidade = 19003 where codigo_funcionario = 19001;"
          "insert into kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
          "codigo_almoxarifado, peso, peso_embalagem, distribuido, sequencial_pedido) values "
          "(19001, 19011, 19002, 1, 500, 1.5, 0, 19011), (19002, 19011, 19002, 1, 500, 1.5, 0, 19011)");
  TF_Faturamento &f = Tela();
  Faixa(1900, 1900);  // its orders have no note
  dialogs.Answer(mrOk, "Não há ordens de entrega a serem impressas !");
  Clica(f.b_ordem_entrega);
  EXPECT_FALSE(f.Timer1->Enabled());

  Faixa(1901, 1901);
  QStringList pagina;
  int paginas = 0;
  const QString pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/ordem-entrega.pdf";
  dialogs.OnModal("F_Preview", [&](TForm &form) {
    TppReport *r = f.RP_Ordem_Carregamento;
    paginas = r->PageCount();
    pagina = r->PageTexts(0);
    r->ExportToPdf(pdf);
    form.SetModalResult(mrCancel);
  });
  Clica(f.b_ordem_entrega);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(paginas, 1);  // one load list, one page
  const QString texto = pagina.join(" | ");
  for (const char *esperado :
       {"Ordem de Entrega", "AGROCENTER INSUMOS AGRICOLAS LTDA", "(64) 3621-4500", "AV. PRESIDENTE VARGAS 2100",
        "JOSE CARLOS DE ALMEIDA",  // the first note's customer heads the group
        "RODOVIA GO-164 KM 32",    // delivered to the farm
        "ENTRADA A DIREITA APOS O POSTO, 8 KM DE TERRA", "TRANSPORTES RIO VERDE LTDA", "RODOVIA BR-060 KM 388",
        "JOAO BATISTA RIBEIRO", "987.654.321-00", "AGR7H21", "SEMENTE DE SOJA TMG 7063 IPRO", "FERTILIZANTE NPK 04-14-08", "SACO",
        "20,00", "2 CAIXA PAPELAO 20KG", "Responsável pela Entrega", "RIO VERDE, "})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
  EXPECT_TRUE(QFile::exists(pdf));
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, pdf.chopped(4)});
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
}

// The notes the run makes are the ones the range finds: load list 3001 of the farm-supply
// company invoiced by "Faturar", then its delivery order.
TEST_F(OrdemCarregamentoTest, TheRunsNotesHaveTheirDeliveryOrder) {
  TF_Faturamento &f = Tela();
  EmpresaAgricola();
  Fatura(3001);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_EQ(TelaFixture::Committed("select situacao from kovra_mat.nota_saida where sequencial_romaneio = 3001"), "G");
  Faixa(3001, 3001);
  QString texto;
  dialogs.OnModal("F_Preview", [&](TForm &form) {
    ASSERT_EQ(f.RP_Ordem_Carregamento->PageCount(), 1);
    texto = f.RP_Ordem_Carregamento->PageTexts(0).join(" | ");
    form.SetModalResult(mrCancel);
  });
  Clica(f.b_ordem_entrega);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  for (const char *esperado : {"Ordem de Entrega", "AGROCENTER INSUMOS AGRICOLAS LTDA", "FAZENDA BOA VISTA LTDA",
                               "RODOVIA GO-174 KM 12", "KIT CHURRASCO", "20,00"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
  EXPECT_EQ(texto.count("KIT CHURRASCO"), 1);
}

}  // namespace
