// From the invoicing screen's MDF-e tab to the component manager and the tax authority's
// stand-in: "e&Doc" on the demo load list's manifest sends it, then "Encerra" closes it.
#include "FaturamentoFixture.h"
#include "NativoAutoridade.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>

namespace {

// Runs the invoicing screen against the test authority: mdfeConfig.ini in the program folder
// carries its address and certificate.
class NativoMDFeFaturamento : public NativoAutoridadeSobre<FaturamentoFixture> {
protected:
  void SetUp() override {
    NativoAutoridadeSobre<FaturamentoFixture>::SetUp();
    QFile f(programa.filePath("mdfeConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[MDFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=1500\n[Servidores]\nHomologacao.Normal=%4/ws\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
    // Closing flushes the buffered text, so whoever opens the file next reads every setting.
    f.close();
    QDir().mkpath(programa.filePath("xml"));
    db.Exec("UPDATE kovra_nfe.parametros SET servidor_smtp = NULL WHERE codigo_empresa = 1");
  }
  // The argument is pasted into the SQL, so pass only literal column names.
  QString Coluna(const QString &coluna) {
    return db.Scalar("SELECT " + coluna + "::text FROM kovra_fis.mdfe WHERE id_mdfe = 25101");
  }
};

}  // namespace

TEST_F(NativoMDFeFaturamento, EDocOnTheLoadListManifestSendsThenCloses) {
  // The load list's notes went out authorised.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002, 24003)");
  db.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 1001");
  TF_Faturamento &f = Tela();
  f.pgcPrincipal->SetActivePage(f.tbsMDFe);
  // Tick every situation filter, so the list does not depend on which ones start ticked.
  for (TCheckBox *c : {f.cbMDFeAbertos, f.cbMDFeEmitidos, f.cbMDFeDenegados, f.cbMDFeEncerrados, f.cbMDFeCancelados})
    c->SetChecked(true);
  ASSERT_TRUE(f.Q_MDFe->Locate("ID_MDFE", 25101)) << f.Q_MDFe->RecordCount();
  f.Q_MDFe->Edit();
  f.Q_MDFe->FieldByName("SELECAO")->SetAsInteger(1);
  f.Q_MDFe->Post();
  QString log;
  bool mostrou = false;
  // Registered before the click on b_eDocMDFe, because the dialog opens during that click. A
  // failed ASSERT in here leaves only the lambda; mostrou then stays false and stops the test
  // afterwards.
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &tela) {
    auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(&tela);
    ASSERT_NE(edoc, nullptr);
    mostrou = true;
    // Waits requested through this hook return at once.
    edoc->Aguarda = [](int) {};
    EXPECT_TRUE(edoc->abaMDFeAtiva());
    EXPECT_EQ(edoc->cxGridDBTVMDFe->RowCount(), 1);
    Clica(edoc->btnEnvia);
    // Read between the two clicks, since closing moves the situation on from A to E.
    EXPECT_EQ(Coluna("situacao"), "A") << edoc->RichProgresso->Lines()->Text().toStdString();
    QDir().mkpath(QDir::temp().filePath("edoc-nativo-grabs"));
    EXPECT_TRUE(tela.Grab().save(QDir::temp().filePath("edoc-nativo-grabs/faturamento-mdfe-enviado.png")));
    // The answer must be in place before the click that raises the question.
    dialogs.Answer(IDYES, "Deseja realmente Encerrar esta(s) MDFe(s)?");
    Clica(edoc->btnEncerra);
    // Copied out for the checks that run after the dialog has ended.
    log = edoc->RichProgresso->Lines()->Text();
    EXPECT_TRUE(tela.Grab().save(QDir::temp().filePath("edoc-nativo-grabs/faturamento-mdfe-encerrado.png")));
    // Ends the modal run so that the click that opened it can return.
    tela.SetModalResult(mrCancel);
  });
  Clica(f.b_eDocMDFe);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_TRUE(mostrou);
  EXPECT_EQ(Coluna("situacao"), "E") << log.toStdString();
  EXPECT_FALSE(Coluna("numero_protocolo").isEmpty());
  EXPECT_FALSE(Coluna("numero_protocolo_encerramento").isEmpty());
  // The authority's own record must agree with the database, found by the key stored there.
  EXPECT_EQ(authority.NoteState(Coluna("chave_acesso")), "132");
  EXPECT_TRUE(log.contains("MDFe: 25101 : Resultado: 132")) << log.toStdString();
}
