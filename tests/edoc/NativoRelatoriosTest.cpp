#include "Forms.h"
#include "NativoAutoridade.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_Preview.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <map>

namespace {

// The documents run of the component manager of company 1 on demo load list 27400: its note
// 27400 of order 27400 went out on three pallets, and the order has an unused return voucher
// (incoming note 27400) and a used one (27401). PDFs and PNGs go to the temporary folder's
// "edoc-relatorios" for looking at.
class NativoRelatorios : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    QDir().mkpath(Pasta());
    db.Exec("UPDATE kovra.config_kovra SET imprime_duplicata = NULL");
  }
  static QString Pasta() { return QDir::temp().filePath("edoc-relatorios"); }
  void MarcaNoRomaneio() {
    edoc->TabSheetNFe->SetTabVisible(false);
    edoc->TabSheetRomaneio->SetTabVisible(true);
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 27400);
    edoc->Q_Romaneio->Close();
    edoc->Q_Romaneio->Open();
    ASSERT_TRUE(edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", 27400));
    edoc->Q_Romaneio->Edit();
    edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(1);
    edoc->Q_Romaneio->Post();
  }
  // The run with the slips' notice (the note has no receivable title); each preview is read by
  // the report's name.
  void Executa(int previews) {
    dialogs.Answer(mrOk, "A nota não possui Títulos a Receber: não há boletos a imprimir.");
    for (int i = 0; i < previews; ++i)
      dialogs.OnModal("F_Preview", [this](TForm &f) {
        TCustomReport *r = static_cast<TF_Preview &>(f).ppViewer1->Report();
        const QString nome = r ? r->Name() : QString("?");
        QStringList t;
        for (int p = 0; r && p < r->PageCount(); ++p) t << r->PageTexts(p);
        textos[nome] = t.join(" ");
        acoesLigadas[nome] = edoc->btnEnvia->Enabled();
        papelLigado[nome] = edoc->BtnCancelaIntegral->Enabled();
        f.SetModalResult(mrCancel);
      });
    textos.clear();
    try {
      edoc->btnDocumentos->Click();
    } catch (const EAbort &) {
    }
  }
  static int Paginas(TppReport *r, const QString &nome) {
    const QString pdf = QDir(Pasta()).filePath(nome + ".pdf");
    QFile::remove(pdf);
    r->SetTextFileName(pdf);
    r->SetDeviceType("PDFFile");
    r->Print();
    const QString base = QDir(Pasta()).filePath(nome);
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", pdf, base}), 0);
    return QDir(Pasta()).entryList({nome + "*.png"}).size();
  }

  TF_eDoc_Nativo *edoc = nullptr;
  std::map<QString, QString> textos;
  std::map<QString, bool> acoesLigadas, papelLigado;
};

}  // namespace

// The run ends with the unused return voucher, the load list's report and the pallet voucher,
// each with the company logo, the action buttons off while they show; the financial key
// lists are emptied. A used voucher is not printed.
TEST_F(NativoRelatorios, DocumentsRunPreviewsTheVoucherTheLoadListReportAndThePallets) {
  // a load list made on the host's screen has no date of its own: the report dates it by its notes
  db.Exec("UPDATE kovra_ven.romaneio SET data_emissao = NULL WHERE sequencial_romaneio ="
          " (SELECT sequencial_romaneio FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 27400)");
  const QString emissao = db.Scalar("SELECT to_char(data_emissao, 'DD/MM/YYYY') FROM kovra_nfe.nota_fiscal"
                                    " WHERE id_nota_fiscal = 27400");
  MarcaNoRomaneio();
  Executa(3);
  ASSERT_EQ(textos.size(), 3u) << dialogs.Unexpected().join("\n").toStdString();
  const QString voucher = textos["ppVoucher"], relatorio = textos["ppRelatorio"], pallets = textos["ValePallet"];
  EXPECT_TRUE(voucher.contains("VALE DE DEVOLUÇÃO")) << voucher.toStdString();
  EXPECT_TRUE(voucher.contains("318,40")) << voucher.toStdString();
  EXPECT_FALSE(voucher.contains("27401")) << voucher.toStdString();
  EXPECT_TRUE(relatorio.contains("RELATÓRIO DO ROMANEIO")) << relatorio.toStdString();
  EXPECT_TRUE(relatorio.contains("KVR2740") && relatorio.contains("1.240,00")) << relatorio.toStdString();
  EXPECT_TRUE(relatorio.contains("Data: " + emissao)) << relatorio.toStdString();
  EXPECT_TRUE(pallets.contains("VALE PALLET") && pallets.contains("27400")) << pallets.toStdString();
  for (const auto &[nome, ligado] : acoesLigadas) EXPECT_FALSE(ligado) << nome.toStdString();
  EXPECT_TRUE(edoc->btnEnvia->Enabled());
  for (TppImage *logo : {edoc->ppImage7, edoc->ppImage3, edoc->ppImage9}) EXPECT_EQ(logo->Tag(), 1);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.clausula_in WHERE chave IN (7, 8, 9)"), "0");

  EXPECT_EQ(Paginas(edoc->ppVoucher, "vale-devolucao"), 1);
  EXPECT_EQ(Paginas(edoc->ppRelatorio, "relatorio-romaneio"), 1);
  EXPECT_EQ(Paginas(edoc->ValePallet, "vale-pallet"), 1);
}

// A paper-invoice installation turns off its paper controls instead of the action buttons. A
// note without pallets or unused voucher gets only the load list's report.
TEST_F(NativoRelatorios, PaperInstallationTurnsOffThePaperControlsAndOnlyTheReportShows) {
  db.Exec("UPDATE kovra.config_kovra SET codigo_pais_empresa = 5860");
  db.Exec("UPDATE kovra_ven.pedido SET quantidade_pallet = 0 WHERE sequencial_pedido = 27400");
  db.Exec("UPDATE kovra_ven.boletim_ocorrencia_dev SET voucher_utilizado = 1 WHERE sequencial_pedido = 27400");
  MarcaNoRomaneio();
  Executa(1);
  ASSERT_EQ(textos.size(), 1u);
  ASSERT_TRUE(textos.count("ppRelatorio"));
  EXPECT_TRUE(acoesLigadas["ppRelatorio"]);
  EXPECT_FALSE(papelLigado["ppRelatorio"]);
  EXPECT_TRUE(edoc->BtnCancelaIntegral->Enabled());
}
