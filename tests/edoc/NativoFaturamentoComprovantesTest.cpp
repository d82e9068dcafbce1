// End to end: "&eDoc" on demo load list 1001, "Envia", then "Comprovantes" prints the
// receipts and the stub list of the authorised notes.
#include "FaturamentoFixture.h"
#include "NativoAutoridade.h"
#include "U_eDoc_Impressao_Comprovantes.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

class NativoFaturamentoComprovantes : public NativoAutoridadeSobre<FaturamentoFixture> {
protected:
  void SetUp() override {
    NativoAutoridadeSobre<FaturamentoFixture>::SetUp();
    db.Exec("UPDATE kovra_nfe.parametros SET servidor_smtp = NULL WHERE codigo_empresa = 1");
  }
};

int Paginas(const QString &pdf) {
  QProcess info;
  info.start("pdfinfo", {pdf});
  info.waitForFinished();
  const QString saida = QString::fromUtf8(info.readAllStandardOutput());
  const int i = saida.indexOf("Pages:");
  // Skips the six characters of "Pages:" and reads the rest of that line, so "Pages:   2" gives 2;
  // without the label the count is 0.
  return i < 0 ? 0 : saida.mid(i + 6).section('\n', 0, 0).trimmed().toInt();
}

}  // namespace

TEST_F(NativoFaturamentoComprovantes, ReceiptsOfTheDemoLoadListArePrintedAfterItsNotesAreAuthorised) {
  TF_Faturamento &f = TelaListada();
  ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", 1001));
  Marca(1001);
  const QString pasta = QDir::temp().filePath("edoc-comprovantes");
  QDir().mkpath(pasta);
  const QString base = QDir(pasta).filePath("romaneio-1001");
  // The folder outlives a run, so PDFs left by an earlier one would satisfy the existence checks
  // below.
  for (const char *s : {"-comprovante.pdf", "-canhotos.pdf"}) QFile::remove(base + s);
  QString log;
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &tela) {
    auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(&tela);
    // A failed ASSERT here leaves only the lambda, not the test.
    ASSERT_NE(edoc, nullptr);
    edoc->Aguarda = [](int) {};
    edoc->btnEnvia->Click();
    edoc->b_SelecionarTodos->Click();
    edoc->FArquivoComprovantes = base;
    // Registered before the click that opens the options form, which blocks until it is closed.
    dialogs.OnModal("F_eDoc_Impressao_Comprovantes", [](TForm &opcoes) {
      dynamic_cast<TF_eDoc_Impressao_Comprovantes &>(opcoes).B_Imprime->Click();
    });
    edoc->btnComprovante->Click();
    log = edoc->RichProgresso->Lines()->Text();
    tela.SetModalResult(mrCancel);
  });
  Clica(f.b_eDoc);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_TRUE(QFile::exists(base + "-comprovante.pdf")) << log.toStdString();
  ASSERT_TRUE(QFile::exists(base + "-canhotos.pdf")) << log.toStdString();
  EXPECT_GE(Paginas(base + "-comprovante.pdf"), 2);  // three notes, two receipts to a page
  EXPECT_EQ(Paginas(base + "-canhotos.pdf"), 1);
  QProcess::execute("pdftoppm", {"-png", "-r", "60", base + "-comprovante.pdf", base + "-comprovante"});
  QProcess::execute("pdftoppm", {"-png", "-r", "60", base + "-canhotos.pdf", base + "-canhotos"});
}
