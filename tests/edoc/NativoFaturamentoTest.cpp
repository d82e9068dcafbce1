// From the invoicing screen to the component manager and back to the tax authority's
// stand-in: "&eDoc" on demo load list 1001, "Envia", then "Preview" of the DANFEs.
#include "FaturamentoFixture.h"
#include "NativoAutoridade.h"
#include "Shell.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

class NativoFaturamento : public NativoAutoridadeSobre<FaturamentoFixture> {
protected:
  void SetUp() override {
    NativoAutoridadeSobre<FaturamentoFixture>::SetUp();
    // The notes' e-mail after a send is the e-mail unit's: no mail server here.
    db.Exec("UPDATE kovra_nfe.parametros SET servidor_smtp = NULL WHERE codigo_empresa = 1");
    anterior = SetShellHandler([this](TShellVerb, const QString &file) { abertos << file; });
  }
  void TearDown() override {
    SetShellHandler(anterior);
    NativoAutoridadeSobre<FaturamentoFixture>::TearDown();
  }
  QString Coluna(double id, const QString &coluna) {
    return db.Scalar(QString("SELECT %1::text FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %2").arg(coluna).arg(id));
  }

  TShellHandler anterior;
  QStringList abertos;
};

}  // namespace

// The demo's load list is listed invoiced; the manager opens on its three notes through
// the factory, sends them as one lot, and previews the authorised notes as one DANFE PDF.
TEST_F(NativoFaturamento, EDocOnTheDemoLoadListSendsItsNotesAndPreviewsTheirDanfes) {
  TF_Faturamento &f = TelaListada();
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 1001));
  EXPECT_EQ(f.Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString(), "F");
  Marca(1001);
  QStringList notas, log;
  bool enviou = false;
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &tela) {
    auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(&tela);
    ASSERT_NE(edoc, nullptr);
    edoc->Aguarda = [](int) {};
    for (TQuery *q = edoc->Q_Romaneio; !q->Eof(); q->Next()) notas << q->FieldByName("ID_NOTA_FISCAL")->AsString();
    edoc->btnEnvia->Click();
    enviou = true;
    QDir().mkpath(QDir::temp().filePath("edoc-nativo-grabs"));
    EXPECT_TRUE(tela.Grab().save(QDir::temp().filePath("edoc-nativo-grabs/faturamento-edoc-enviado.png")));
    edoc->b_SelecionarTodos->Click();
    edoc->btnPreview->Click();
    log = edoc->RichProgresso->Lines()->Text().split('\n');
    tela.SetModalResult(mrCancel);
  });
  Clica(f.b_eDoc);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_TRUE(enviou);
  // The demo company asks for no step that is not built yet (slips, card checkout, monitoring).
  EXPECT_FALSE(log.join("\n").contains("ainda não")) << log.join("\n").toStdString();
  notas.sort();
  EXPECT_EQ(notas, QStringList({"24001", "24002", "24003"}));
  for (double id : {24001, 24002, 24003}) {
    EXPECT_EQ(Coluna(id, "situacao"), "A") << id << log.join("\n").toStdString();
    EXPECT_FALSE(Coluna(id, "numero_protocolo").isEmpty());
    EXPECT_FALSE(Coluna(id, "numero_recibo").isEmpty());
    EXPECT_TRUE(Coluna(id, "arquivo_nfe").contains("<nfeProc"));
    EXPECT_EQ(authority.NoteState(Coluna(id, "chave_acesso")), "100");
  }
  // One merged PDF of the three DANFEs, opened for the clerk.
  ASSERT_EQ(abertos.size(), 1) << log.join("\n").toStdString();
  EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith("Danfe"));
  QProcess info;
  info.start("pdfinfo", {abertos[0]});
  ASSERT_TRUE(info.waitForFinished());
  EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));
  const QString png = programa.filePath("danfe-1001");
  if (QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-singlefile", abertos[0], png}) == 0)
    QFile::copy(png + ".png", QDir::temp().filePath("edoc-nativo-grabs/faturamento-edoc-danfe.png"));
}

// A note made by the screen's "Faturar" goes on as the demo's own: the manager lists it, the
// send checks pass (exit date of the billing date, recipient, entity), the tax authority's
// stand-in validates its XML against the schemas and authorises it, and "Preview" shows it.
TEST_F(NativoFaturamento, ANoteOfTheInvoicingRunIsSentAuthorisedAndPreviewed) {
  TF_Faturamento &f = TelaListada();
  Fatura(2002);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const double id = db.Scalar("SELECT id_nota_fiscal FROM kovra_mat.nota_saida WHERE sequencial_romaneio = 2002").toDouble();
  ASSERT_GT(id, 0);
  EXPECT_EQ(Coluna(id, "situacao"), "D");
  TodasSituacoes();
  Clica(f.B_Localiza);
  Marca(2002);
  QStringList log;
  bool enviou = false;
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &tela) {
    auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(&tela);
    ASSERT_NE(edoc, nullptr);
    edoc->Aguarda = [](int) {};
    ASSERT_TRUE(edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", id));
    edoc->btnEnvia->Click();
    enviou = true;
    edoc->b_SelecionarTodos->Click();
    edoc->btnPreview->Click();
    log = edoc->RichProgresso->Lines()->Text().split('\n');
    tela.SetModalResult(mrCancel);
  });
  // the authorised note has no slip title: the clerk is told so, as information
  dialogs.Answer(mrOk, "Não há boletos a serem impressos !");
  Clica(f.b_eDoc);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_TRUE(enviou);
  EXPECT_EQ(Coluna(id, "situacao"), "A") << log.join("\n").toStdString();
  EXPECT_EQ(authority.NoteState(Coluna(id, "chave_acesso")), "100") << log.join("\n").toStdString();
  const QString xml = Coluna(id, "arquivo_nfe");
  for (const std::string &parte : {std::string("<nfeProc"), "<dhSaiEnt>" + CurrentDate().toString("yyyy-MM-dd").toStdString() + "T09:00",
                            std::string("<IE>104567890</IE>"), std::string("<ICMS00>"), std::string("<vNF>17020.00</vNF>"),
                            std::string("<modFrete>0</modFrete>"), std::string("<vDup>8510.00</vDup>"),
                            std::string("<obsCont xCampo=\"Romaneio\"><xTexto>2002</xTexto>")})
    EXPECT_TRUE(xml.contains(QString::fromStdString(parte))) << parte;
  ASSERT_EQ(abertos.size(), 1) << log.join("\n").toStdString();
  EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith("Danfe"));
}
