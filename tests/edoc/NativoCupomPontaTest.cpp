// End to end: the demo coupons through the document manager's stand-in, which signs
// them with their QR code, has the tax authority's stand-in authorise them and draws
// their DANFC-e.
#include "DocumentForm.h"
#include "FakeManagerEdoc.h"
#include "FormReader.h"
#include "KitConfig.h"
#include "Report.h"
#include "spdNFe.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "ModuleFixture.h"
#include "Shell.h"
#include "XmlSchema.h"
#include "XmlSignature.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using N = TF_eDoc_Nativo;

// Runs the whole circuit inside the test process: the ini file points the fiscal engine at
// autoridade, the parametros row points the class under test at manager, and printed files come
// back as paths in impressos. Tests then judge the result from the database row, the XML and those
// paths.
class CupomPonta : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Environment variables belong to the process, not the fixture, so TearDown has to unset this
    // one or it would leak into later tests.
    qputenv("KOVRA_PROGRAM_DIR", pasta.path().toUtf8());
    const QString config = pasta.filePath("nfceConfig.ini");
    QFile ini(config);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Each chained arg() fills the lowest marker left, so the calls must keep this order: schema
    // folder, temporary folder, authority certificate, authority address.
    ini.write(QString("[NFCe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                      "TimeOutConexao=2000\nTimeOutLeitura=5000\nTokenQrCode=CSC-DEMO-000001\nIdTokenQrCode=000001\n"
                      "UrlQrCode=https://nfce.sefaz.go.gov.br/qrcode\nUrlChave=www.sefaz.go.gov.br/nfce/consulta\n"
                      "[Servidores]\nHomologacao.Normal=%4/ws\n")
                  .arg(SchemaDir(), pasta.path(), autoridade.CertFile(), autoridade.BaseURL())
                  .toUtf8());
    // Closing flushes the buffered text, so whoever opens the path handed over on the next
    // statement finds the complete settings.
    ini.close();
    manager.UseFiscalEngine({"", "11222333000181", "GO", certificados.a1, certificados.password, pasta.filePath("pdf"),
                             "", "", config});
    db.Exec(QString("UPDATE kovra_pdv.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', forma_impressao = 'L'"
                    " WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    // Records each file instead of opening it on the desktop. The lambda captures this, so the
    // previous handler must be put back before the fixture is destroyed.
    anterior = SetShellHandler([this](TShellVerb, const QString &arquivo) { impressos << arquivo; });
    // The cast yields null if the factory returns another class; the assertion then ends SetUp
    // before edoc is dereferenced, and the test body is not run.
    edoc = dynamic_cast<N *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->setarParametrosEDocNFCe(1, N::tcDBE, 26201, N::oePDV);
  }
  void TearDown() override {
    SetShellHandler(anterior);
    qunsetenv("KOVRA_PROGRAM_DIR");
    ModuleFixture::TearDown();
  }
  // Queries again on each call, so the same expression before and after an operation can give
  // different values. The column name is spliced into the SQL as text, which is why callers pass
  // literals.
  QString Coluna(const char *coluna, int id) {
    return Committed(QString("select %1 from kovra_pdv.cupom where id_cupom = %2").arg(coluna).arg(id));
  }
  // A signed NFC-e with its QR code and protocol that passes the schema.
  void ConfereXml(const QString &xml, int id) {
    // The key and protocol are compared with the coupon's own row, so the send must have updated
    // it before this helper is called.
    EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/nfe/procNFe_v4.00.xsd"), QStringList()) << id;
    EXPECT_EQ(VerifyXmlSignatures(xml.toUtf8(), "infNFe", certificados.caPem), "") << id;
    EXPECT_TRUE(xml.contains("<mod>65</mod>")) << id;
    // There is no closing tag in the expected text: the key only has to open the p parameter, and
    // whatever follows it is accepted.
    EXPECT_TRUE(xml.contains("<qrCode>https://nfce.sefaz.go.gov.br/qrcode?p=" + Coluna("chave_acesso", id)))
        << xml.left(400).toStdString();
    EXPECT_TRUE(xml.contains("<nProt>" + Coluna("numero_protocolo", id) + "</nProt>")) << id;
  }
  // Keeps a copy outside pasta, which is deleted along with the fixture. QFile::copy refuses to
  // overwrite, hence the removal first; on a first run there is nothing to remove and that result
  // is ignored.
  void Guarda(const QString &origem, const QString &nome) {
    QDir().mkpath(QDir::temp().filePath("edoc-grabs"));
    QFile::remove(QDir::temp().filePath("edoc-grabs/" + nome));
    QFile::copy(origem, QDir::temp().filePath("edoc-grabs/" + nome));
  }
  const TTestCertificates &certificados = TTestCertificates::Shared();
  FakeTaxAuthority autoridade{SchemaDir(), TTestCertificates::Shared().caPem};
  QTemporaryDir pasta;
  // Declared after autoridade and pasta, so it is destroyed before them: the authority and the
  // folder outlive the manager configured with their address and paths.
  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "demo"};
  N *edoc = nullptr;
  TShellHandler anterior;
  // Paths in printing order, so its size also counts the prints made so far in a test.
  QStringList impressos;
};

}  // namespace

TEST_F(CupomPonta, DemoCouponsAuthorisedCancelledAndSentOffline) {
  TForm tela(nullptr);
  tela.SetWidth(560);
  tela.SetHeight(620);
  TRichEdit fita(&tela);
  fita.SetParent(&tela);
  fita.SetAlign(alClient);

  ASSERT_TRUE(edoc->EnviarNFCe(26301, &fita, {}, N::teNFCE)) << fita.Text().toStdString();
  EXPECT_EQ(Coluna("situacao", 26301), "A") << manager.Documents("nfce").back().motivo.toStdString();
  ConfereXml(Coluna("xml_sefaz", 26301), 26301);
  // Fatal, because the next statement indexes the list.
  ASSERT_EQ(impressos.size(), 1);
  QFile danfce(impressos[0]);
  ASSERT_TRUE(danfce.open(QIODevice::ReadOnly));
  EXPECT_TRUE(danfce.read(5).startsWith("%PDF"));
  EXPECT_GT(danfce.size(), 5000);
  Guarda(impressos[0], "danfce-26301.pdf");

  // The cancellation goes to the server and the coupon follows it.
  edoc->CancelarNFCe(26301, Coluna("chave_acesso", 26301), "Cliente desistiu da compra no caixa", &fita, "CAIXA1",
                     N::teNFCE);
  EXPECT_EQ(Coluna("situacao", 26301), "C");
  EXPECT_FALSE(Coluna("cancelamento_protocolo", 26301).isEmpty());

  // Offline: the terminal keyed the coupon with emission type 9; registered and printed at
  // once, transmitted when re-sent.
  db.Exec("UPDATE kovra_pdv.cupom SET chave_acesso = substr(chave_acesso, 1, 34) || '9' || substr(chave_acesso, 36, 8)"
          " || kovra_pdv.digito_chave_acesso(substr(chave_acesso, 1, 34) || '9' || substr(chave_acesso, 36, 8))"
          " WHERE id_cupom = 26302");
  // The key just rewritten keeps characters 1 to 34, puts 9 in position 35, keeps 36 to 43 and
  // ends in a recomputed check digit: 34 + 1 + 8 + 1 = 44.
  ASSERT_TRUE(edoc->EnviarNFCe(26302, &fita, {9, "OFFLINE", "Sem acesso à internet"}, N::teNFCE));
  EXPECT_EQ(manager.Documents("nfce").back().situacao, "REGISTRADA");
  // One path came from the first coupon, so the cancellation and this offline send together added
  // exactly one.
  EXPECT_EQ(impressos.size(), 2);
  EXPECT_TRUE(edoc->ReenviarNFCe(26302, &fita, {}, "CAIXA1", N::teNFCE, 1)) << fita.Text().toStdString();
  EXPECT_EQ(Coluna("situacao", 26302), "A") << manager.Documents("nfce").back().motivo.toStdString();
  // The send kept the registration; the transmitted XML is the server's, recovered by key.
  dialogs.Answer(mrNo, "Deseja visualizar o arquivo XML referente ao cupom nº 26302?");
  // The reply to the viewing question has to be registered before this call, which raises it.
  edoc->RecuperarXMLNFCe(Coluna("chave_acesso", 26302), &fita, 26302, N::teNFCE);
  QFile xml(QDir(edoc->GetNomeDiretorioTemp()).filePath(Coluna("chave_acesso", 26302) + ".xml"));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  const QString transmitido = QString::fromUtf8(xml.readAll());
  ConfereXml(transmitido, 26302);
  // Agrees with the 9 placed in position 35 of the access key.
  EXPECT_TRUE(transmitido.contains("<tpEmis>9</tpEmis>"));
  // In contingency it states when and why it entered it.
  EXPECT_TRUE(transmitido.contains("<dhCont>")) << transmitido.left(900).toStdString();
  // The text carries the OFFLINE given at the send, but not the reason "Sem acesso à internet"
  // passed with it.
  EXPECT_TRUE(transmitido.contains("<xJust>Contingencia OFFLINE configurada automaticamente pelo sistema</xJust>"))
      << transmitido.left(900).toStdString();
  // The memo may hold more after the stored log. An empty log would also satisfy startsWith; the
  // next check rules that out.
  EXPECT_TRUE(fita.Text().startsWith(Coluna("log_operacao_venda", 26302)));
  EXPECT_TRUE(Coluna("log_operacao_venda", 26302).contains("Arquivo xml gerado em: "));
  QDir().mkpath(QDir::temp().filePath("edoc-grabs"));
  tela.GrabToFile(QDir::temp().filePath("edoc-grabs/fita-cupom.png"));
}

// A rural property's coupon paid by card, with the payer's and receiver's fields in force:
// its recipient, simplified-regime credit, PIS by quantity and card payer reach a signed
// NFC-e that passes the schema.
TEST_F(CupomPonta, RecipientTaxesAndCardPayerPassTheSchema) {
  // The document number is stored punctuated, while the XML is expected to carry digits only:
  // 01.027.058/0001-91 becomes 01027058000191.
  db.Exec("INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, cpf_cnpj, uf)"
          " VALUES (31501, 31501, 'CIELO S.A.', '01.027.058/0001-91', 'SP')");
  db.Exec("UPDATE kovra_pdv.cartao_operadora SET id_entidade = 31501 WHERE id_cartao_operadora = 31501");
  // Truncating to midnight and going back a day puts the date in the past whatever the hour the
  // test runs.
  db.Exec("INSERT INTO kovra_pdv.nota_tecnica_vigencia VALUES ('2023.004', trunc(oracle.sysdate()) - 1)");
  db.Exec("UPDATE kovra_pdv.cupom_recebimento SET id_forma_pagamento = 26302, origem = 'T', operacao_cartao = 'CRT',"
          " administradora_cartao = 'CIELO', operadora_descricao = 'AMERICAN EXPRESS CREDITO',"
          " protocolo_autorizacao = '551100', id_cartao_operadora = 31501 WHERE id_cupom_recebimento = 31502");
  db.Exec("INSERT INTO kovra_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao)"
          " VALUES (31799, 31502, 'CRT')");
  // No memo is passed here, so the failure text comes from the manager's last document; it is
  // evaluated only if the assertion fails.
  ASSERT_TRUE(edoc->EnviarNFCe(31502, nullptr, {}, N::teNFCE)) << manager.Documents("nfce").back().motivo.toStdString();
  EXPECT_EQ(Coluna("situacao", 31502), "A") << manager.Documents("nfce").back().motivo.toStdString();
  const QString xml = Coluna("xml_sefaz", 31502);
  ConfereXml(xml, 31502);
  // The payer's CNPJ and state come from the entity inserted above, and the receiver's CNPJ is the
  // one given to UseFiscalEngine. Non-fatal checks let one run report every missing fragment.
  for (const char *trecho : {"<CNPJ>33444555000181</CNPJ>", "<xLgr>RODOVIA GO 174 KM 12</xLgr>", "<CSOSN>101</CSOSN>",
                             "<pCredSN>1.25</pCredSN>", "<qBCProd>2.0000</qBCProd>", "<CNPJPag>01027058000191</CNPJPag>",
                             "<UFPag>SP</UFPag>", "<CNPJReceb>11222333000181</CNPJReceb>", "<xContato>SUPORTE FRIGOVALE</xContato>"})
    EXPECT_TRUE(xml.contains(trecho)) << trecho << "\n" << xml.toStdString();
}

// The demo coupon's DANFE NFC-e as the document manager's stand-in draws it for the
// identified consumer on an 80 mm receipt and, from the same authorised XML, on a 58 mm one.
TEST_F(CupomPonta, DanfceOfTheDemoCouponOnReceipts) {
  ASSERT_TRUE(edoc->EnviarNFCe(26301, nullptr, {}, N::teNFCE));
  ASSERT_EQ(impressos.size(), 1);
  const QString xml = Coluna("xml_sefaz", 26301);
  // Takes the text between the tags and undoes the XML escaping, since the code is expected to
  // hold the plain address: "a&amp;b" is compared as "a&b".
  const QString qr = xml.section("<qrCode>", 1).section("</qrCode>", 0, 0).replace("&amp;", "&");
  const QString golden = QString(KOVRA_SOURCE_DIR) + "/tests/edoc/golden/forms";
  // Shared by both widths: the narrow receipt must show the same content as the wide one.
  const QStringList valores = LegendasDanfce() + QStringList{"PICANHA BOVINA KG", "LINGUICA TOSCANA KG", "87,38",
                                                             "CONSUMIDOR - CPF 123.456.789-09",
                                                             "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"};
  TspdNFCe nfce;
  // Rebuilds the layout from the stored XML to compare it with the PDF that the send printed.
  TDocumentForm oitenta(dfDanfce, xml, {{}, {}, nfce.DanfceSettings().MensagemHomologacao, fmBobina80});
  ConfereFormulario(impressos[0], oitenta.Report(), golden, "nfce-26301-80mm", valores, {"QR-Code:" + qr},
                    {QRegularExpression("\\d")});
  // Names neither certificate nor authority, because this part only draws XML that is already
  // authorised.
  QFile configuracao(pasta.filePath("nfceConfig58.ini"));
  ASSERT_TRUE(configuracao.open(QIODevice::WriteOnly));
  configuracao.write(("[NFCe]\nDiretorioEsquemas=" + SchemaDir() + "\nModeloImpressao=Bobina58\n").toUtf8());
  configuracao.close();
  nfce.LoadConfig(configuracao.fileName());
  const QString estreito = pasta.filePath("danfce-58.pdf");
  nfce.ExportarDanfce(xml, estreito);
  // The paper format must match the Bobina58 loaded above, and the message is read again because
  // LoadConfig has run since the first form.
  TDocumentForm cinquentaOito(dfDanfce, xml, {{}, {}, nfce.DanfceSettings().MensagemHomologacao, fmBobina58});
  ConfereFormulario(estreito, cinquentaOito.Report(), golden, "nfce-26301-58mm", valores, {"QR-Code:" + qr},
                    {QRegularExpression("\\d")});
}
