#pragma once
// Test certificates made at test time with the openssl program (a demo authority
// and A1 certificates it issues), and TX2 notes of the demo company.
#include <QString>
#include <QTemporaryDir>

struct TTestCertificates {
  QTemporaryDir dir;
  QString caPem;        // the authority, to verify against
  QString a1;           // PKCS#12 of the demo company, password "segredo-a1"
  QString a1Legacy;     // the same key in a PKCS#12 with the older ciphers
  QString password = "segredo-a1";
  TTestCertificates();
  static const TTestCertificates &Shared();
  // Runs openssl in the folder; fails the test on a non-zero exit.
  void Run(const QStringList &args) const;
};

QString SchemaDir();
// Writes the component's settings file (section's name in lower case + "Config.ini") into
// the folder and loads it: homologation, the schemas, the recipient's files in folder/xml,
// the tax authority's stand-in at its address (normal and SVC) with its certificate; mais
// are further lines of the component's section. Then the demo company and its certificate.
class TspdFiscalComponent;
void ConfiguraParaAutoridade(TspdFiscalComponent &c, const QString &pasta, const QString &secao,
                             const QString &certificadoAutoridade, const QString &endereco, const QString &mais = {});
// The 44-digit key of a demo-company document with its check digit.
QString DemoNFeKey(const QString &nNF, const QString &tpEmis = "1", const QString &mod = "55");
// A demo-company road manifest of two notes unloaded in one city, with its CIOT,
// driver, trailer, toll voucher, insurance with two endorsements and freight payment.
QString DemoMDFeTx2(const QString &nMDF);
// A demo-company road CT-e carrying two notes, with components, cargo, ICMS 00,
// plate and driver observations and the bill; in contingency with its date and reason.
QString DemoCTeTx2(const QString &nCT, const QString &tpEmis = "1");
// A demo-company note: header, references, charge, payments, an item with ICMS 00
// and an import declaration with two additions, an item with ICMS 60, e-mail lines.
QString DemoNFeTx2(const QString &nNF, const QString &tpEmis = "1", const QString &mod = "55");
// The same note issued by another taxpayer to a recipient (CNPJs in digits): its TX2, and
// its access key in chave.
QString DemoNFeTx2Terceiro(const QString &nNF, const QString &emitente, const QString &destinatario, QString &chave);
// The demo-company note nNF authorised, as the engine and the authority leave it: the note
// signed with the demo certificate and its protocol, in its nfeProc.
QString DemoNFeAutorizada(const QString &nNF);
// The NFC-e settings lines of the demo company's QR code: its token (CSC) number 1 and the
// state's pages.
QString QrCodeNfceDemo();
// An NFC-e settings file holding only those lines, while the tests run.
QString ConfiguracaoNfceDemo();
// What the xmlsec1 program says of the signatures of a document whose signed elements are
// named idTag (its exit code: 0 verified against the tests' authority).
int XmlsecVerify(const QByteArray &xml, const QString &idTag);
// What xmllint says of the document against one of the published schemas ("" valid).
QString XmllintSchema(const QByteArray &xml, const QString &schema);
// The host program's folder for the components while this lives (KOVRA_PROGRAM_DIR): its
// "nfeConfig.ini" names the published schemas, so that a DANFE is drawn from a note that
// follows them.
struct TProgramaComEsquemas {
  QTemporaryDir pasta;
  TProgramaComEsquemas();
  ~TProgramaComEsquemas();
};
