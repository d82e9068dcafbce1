// The stand-in of the document-manager server answers every path in its form.
#include "FakeManagerEdoc.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "FormReader.h"
#include "U_ControleTipoDocumento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own server and connection, so documents, modes and scripted faults do not
// pass from one test to the next. The tests speak to the server only through the connection's HTTP
// client, and read the server's own records through fake.
class StandIn : public ::testing::Test {
protected:
  void SetUp() override {
    // The header stays on the client for every later request of the test, until a test replaces
    // it. Without an accepted cookie the server answers EXCEPTION|EspdManAcessoNegadoException| in
    // place of the reply the test expects.
    http->Request.CustomHeaders = QStringList{"Cookie: ManagerAPIWeb=cnpj=11222333000262&grupo=FRIGOVALE&usuario=demo&senha=demo;"};
  }
  // Takes a path on the fixture's own server. The engine test starts a second server and so calls
  // http directly with that server's base address.
  QString Get(const QString &caminho) { return http->Get(fake.BaseURL() + caminho); }
  QString Post(const QString &caminho, const QStringList &linhas) { return http->Post(fake.BaseURL() + caminho, linhas); }
  // Sends one document of the kind and answers its key (its handle for NFS-e).
  QString Envia(const QString &kind, const QString &numero) {
    // One text serves all four kinds: the number is repeated under each kind's own field name. It
    // also goes into IdIntegracao, which is how the query with idintegracao=13 later finds the
    // NFS-e.
    const QString tx2 = "NumLote=1\r\nINCLUIR\r\nnNF_B08=" + numero + "\r\nnCT_B08=" + numero + "\r\nnMDF=" + numero +
                        "\r\nNumeroRps=" + numero + "\r\nIdIntegracao=" + numero + "\r\nserie=1\r\nSALVAR\r\n";
    const QString resposta = Post("/ManagerAPIWeb/" + kind + "/envia", {TConexaoManagerEdoc::Campo("arquivo", tx2)});
    const FakeEdocDocumento d = fake.Documents(kind).back();
    // An NFS-e lot is answered one line per RPS, beginning with its handle; an MDF-e one per manifest.
    EXPECT_EQ(resposta, kind == "nfse"   ? QString::number(d.handle) + "|" + numero + "|" + numero + "||AUTORIZADA"
                        : kind == "mdfe" ? QString::number(d.handle) + "|" + d.chave
                                         : "OK");
    // Callers put this value in their later requests. For an NFS-e the handle goes both in handle=
    // and in ChaveNota=, while the other kinds are asked for by chave.
    return kind == "nfse" ? QString::number(d.handle) : d.chave;
  }

  FakeManagerEdoc fake;
  TConexaoManagerEdoc conexao;
  // Points into conexao and owns nothing, so it must stay declared after conexao. Members are
  // destroyed in reverse order, which ends the client before the server it talks to.
  TIdHTTP *http = &conexao.Cliente;
};

}  // namespace

TEST_F(StandIn, WrongCookieIsRefused) {
  // Two ways to be refused: the expected cookie name with wrong contents, and a cookie of another
  // name.
  for (const QString &cookie : {QString("Cookie: ManagerAPIWeb=cnpj=1&grupo=FRIGOVALE&usuario=demo&senha=errada;"),
                                QString("Cookie: outro=1")}) {
    http->Request.CustomHeaders = QStringList{cookie};
    EXPECT_TRUE(Get("/ManagerAPIWeb/nfe/status").startsWith("EXCEPTION|EspdManAcessoNegadoException|"));
  }
  EXPECT_TRUE(fake.Documents("nfe").empty());
}

TEST_F(StandIn, EveryPathAnswersInItsForm) {
  // The four numbers come back in the expected replies, such as "11|" for the CT-e and
  // "12|AUTORIZADA" for the MDF-e, so a change here must be carried into the table below.
  const QString nfe = Envia("nfe", "10"), cte = Envia("cte", "11"), mdfe = Envia("mdfe", "12"), nfse = Envia("nfse", "13");
  const QString cnpj = "11222333000262";
  struct Caso {
    QString metodo, caminho;
    QStringList linhas;
    // Only the beginning of the reply is compared, which leaves room for parts that vary, such as
    // the rest of a PDF address or of an XML.
    QString comeca;
  };
  // The rows share one server and run in order, so those that change state come after those that
  // read it. The MDF-e is queried as AUTORIZADA before encerra closes it, and both modo rows
  // expecting NORMAL stand before the one that sets SVCAN.
  const std::vector<Caso> casos{
      {"GET", "/ManagerAPIWeb/nfe/status", {}, "AMBIENTE="},
      {"GET", "/ManagerAPIWeb/nfe/modo?getconfig", {}, "ModoOperacao=NORMAL"},
      {"GET", "/ManagerAPIWeb/cte/modo?GetConfig=1", {}, "ModoOperacao=NORMAL"},
      {"GET", "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=FRIGOVALE&CNPJ=" + cnpj, {}, ""},
      {"GET", "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=1", {}, "OK"},
      {"GET", "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=situacao,cstat&Filtro=chave=" + nfe, {}, "AUTORIZADA|100"},
      {"GET", "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=xmldestinatario&Visao=TspdNFe&Filtro=chave=" + nfe, {}, "<![CDATA[<nfeProc>"},
      {"GET", "/ManagerAPIWeb/cte/consulta?limite=1&Campos=nct,xmlcteautorizado&Visao=TspdCTe&Filtro=chave=" + cte, {}, "11|<![CDATA[<cteProc>"},
      {"GET", "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nmdf,situacao&Filtro=chave=" + mdfe, {}, "12|AUTORIZADA"},
      {"GET", "/ManagerAPIWeb/nfse/consulta?limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" + cnpj + "+and+idintegracao=13", {}, nfse},
      {"GET", "/ManagerAPIWeb/nfe/xml?ChaveNota=" + nfe, {}, "<nfeProc>"},
      {"GET", "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + nfe + "&url=1&ModoImpressao=PDF", {}, fake.BaseURL() + "/ManagerAPIWeb/pdf?tipo=nfe"},
      {"GET", "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + nfe + "&Impressora=PDF&ModoImpressao=Impressora", {}, "OK"},
      {"POST", "/ManagerAPIWeb/nfe/resolve", {"chaveNota=" + nfe}, "OK"},
      {"POST", "/ManagerAPIWeb/printmanager", {"chave=" + nfe, "Visao=TspdNFe", "sincronizadopm=0"}, "OK"},
      {"POST", "/ManagerAPIWeb/nfe/inutiliza",
       {"Grupo=FRIGOVALE", "CNPJ=" + cnpj, "Ano=26", "Serie=1", "NFIni=20", "NFFin=22", TConexaoManagerEdoc::Campo("Justificativa", "numeracao pulada por erro")},
       ""},
      {"POST", "/ManagerAPIWeb/cte/inutiliza",
       {"Ano=26", "cnpj=" + cnpj, "Serie=1", "CTIni=5", "CTFin=5", TConexaoManagerEdoc::Campo("Justificativa", "numeracao pulada por erro"),
        TConexaoManagerEdoc::Campo("arquivo", "Ano=26\r\ncnpj=" + cnpj + "\r\nSerie=1\r\nCTIni=5\r\nCTFin=5\r\nJustificativa=numeracao pulada por erro")},
       ""},
      {"POST", "/ManagerAPIWeb/mdfe/encerra", {"ChaveNota=" + mdfe + "&DHEvento=2026-12-17T10:00:00-04:00&NumProtocolo=1&SequenciaEvento=1"}, "OK|135|"},
      {"POST", "/ManagerAPIWeb/mdfe/inccond", {"ChaveNota=" + mdfe + "&NomeCondutor=JOAO&CPFCondutor=1"}, "OK|135|"},
      {"POST", "/ManagerAPIWeb/cte/cancela", {"ChaveNota=" + cte + "&Justificativa=cancelado+por+erro&fuso=-04:00", "CNPJ=1", "Grupo=G"}, "1512600009"},
      {"POST", "/ManagerAPIWeb/nfse/descarta", {"NomeCidade=CUIABA", "handle=" + nfse}, "OK"},
      {"GET", "/ManagerAPIWeb/nfe/modo?Modo=SVCAN", {}, "OK|"},
      {"GET", "/ManagerAPIWeb/nfe/resolve?chaveNota=inexistente", {}, "EXCEPTION|EspdManNFeHandleNotFoundException|"},
  };
  for (const Caso &c : casos) {
    // The lines of a row are sent only with POST; a GET row carries everything in its path.
    const QString resposta = c.metodo == "GET" ? Get(c.caminho) : Post(c.caminho, c.linhas);
    EXPECT_TRUE(resposta.startsWith(c.comeca)) << c.caminho.toStdString() << " -> " << resposta.toStdString();
  }
  // From here on the server's records are checked, since a reply that begins correctly does not
  // prove that the request had its effect.
  EXPECT_EQ(fake.Mode("nfe"), "SVCAN");
  // A voided range is recorded as series:first-last, so Serie=1, NFIni=20 and NFFin=22 give
  // "1:20-22". A single number has equal ends, as in the CT-e's "1:5-5".
  EXPECT_EQ(fake.Voidings("nfe"), QStringList{"1:20-22"});
  EXPECT_EQ(fake.Voidings("cte"), QStringList{"1:5-5"});
  EXPECT_EQ(fake.Documents("mdfe")[0].situacao, "ENCERRADA");
  // The row sent "cancelado+por+erro"; the server must turn the plus signs back into spaces before
  // it stores the text.
  EXPECT_EQ(fake.Documents("cte")[0].justificativa, "cancelado por erro");
  // With url=1 the print request answers an address and not the file, so two requests are nested:
  // the inner one gets the address, the outer one the bytes. The NFS-e still prints although the
  // table has already sent descarta for it.
  const QByteArray pdf = http->GetBytes(Get("/ManagerAPIWeb/nfse/imprime?NomeCidade=CUIABA&NumRPS=13&SerieRPS=1&ChaveNota=" + nfse + "&url=1"));
  EXPECT_TRUE(pdf.startsWith("%PDF-1.4") && pdf.contains("NFS-e"));
  EXPECT_TRUE(Get("/ManagerAPIWeb/nfse/consulta?Campos=nrps&visao=TspdNFSe&Filtro=handle=" + nfse).startsWith("13"));
}

// As the real server: a document is found by its key, never by its handle; a cancellation
// under 15 characters of justification is refused with the authority's schema failure; the
// status line of each server carries its code before its reason.
TEST_F(StandIn, KeysOnlyShortJustificationsRefusedAndStatusCodes) {
  const QString chave = Envia("nfe", "10");
  const QString handle = QString::number(fake.Documents("nfe").back().handle);
  // The same request is made twice, first with the handle and then with the key, so the refusal
  // can only come from the kind of identifier.
  EXPECT_TRUE(Post("/ManagerAPIWeb/nfe/resolve", {"chaveNota=" + handle}).startsWith("EXCEPTION|EspdManNFeHandleNotFoundException|"));
  EXPECT_TRUE(Post("/ManagerAPIWeb/nfe/resolve", {"chaveNota=" + chave}).startsWith("OK"));

  // The reply names the measured length: "erro" has 4 characters against the minimum of 15.
  EXPECT_EQ(Post("/ManagerAPIWeb/nfe/cancela", {"ChaveNota=" + chave + "&" + TConexaoManagerEdoc::Campo("Justificativa", "erro"),
                                                 "CNPJ=1", "Grupo=G"}),
            "|225|Rejeição: Falha no Schema XML: a justificativa (xJust) tem 4 caracteres, o mínimo é 15");
  // A refused cancellation must leave the note as it was, or the valid one that follows would
  // prove nothing.
  EXPECT_EQ(fake.Documents("nfe").back().situacao, "AUTORIZADA");
  // This text has 18 characters, enough to pass. Its & and % have a meaning of their own in form
  // data, so it also proves that Campo escapes them and that the server restores them.
  EXPECT_TRUE(Post("/ManagerAPIWeb/nfe/cancela",
                   {"ChaveNota=" + chave + "&" + TConexaoManagerEdoc::Campo("Justificativa", "Cliente & cia 100%"),
                    "CNPJ=1", "Grupo=G"})
                  .startsWith("OK|135|"));
  EXPECT_EQ(fake.Documents("nfe").back().justificativa, "Cliente & cia 100%");

  const QString status = Get("/ManagerAPIWeb/nfe/status");
  EXPECT_TRUE(status.contains("SCAN=107|Serviço em Operação\r\nNORMAL=107|Serviço em Operação\r\n")) << status.toStdString();
}

TEST_F(StandIn, ScriptedOutcomesAndFaults) {
  // Pairs the authority's code with the state the note must end in: 100 and 124 both authorise,
  // 302 denies, 108 leaves the note sent without a verdict, and the other three reject.
  const std::pair<const char *, const char *> resultados[] = {
      {"100", "AUTORIZADA"}, {"124", "AUTORIZADA"}, {"302", "DENEGADA"}, {"108", "ENVIADA"},
      {"204", "REJEITADA"}, {"999", "REJEITADA"}, {"468", "REJEITADA"}};
  for (const auto &[cstat, situacao] : resultados) {
    // The outcome has to be scripted before the note is sent, because it is the sending that uses
    // it.
    fake.ScriptOutcome(cstat, "motivo");
    // The code doubles as the note's number, which gives each round its own note. Envia expects a
    // plain "OK" even for a rejected note: the verdict is only seen in the query that follows.
    const QString chave = Envia("nfe", cstat);
    EXPECT_EQ(Get("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=situacao,cstat&Filtro=chave=" + chave),
              QString(situacao) + "|" + cstat);
  }
  fake.ScriptOutcome("108", "Servico Paralisado Momentaneamente");
  const QString pendente = Envia("nfe", "50");
  // Resolving a note that is still pending answers the code and reason it is waiting on, not OK.
  EXPECT_EQ(Post("/ManagerAPIWeb/nfe/resolve", {"chaveNota=" + pendente}), "108|Servico Paralisado Momentaneamente");

  fake.ScriptFault(FakeManagerEdoc::LinhaMalformada);
  EXPECT_EQ(Get("/ManagerAPIWeb/nfe/status"), "linha sem delimitadores");
  fake.ScriptFault(FakeManagerEdoc::SituacaoDesconhecida);
  EXPECT_TRUE(Get("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=situacao&Filtro=chave=" + pendente).startsWith("DESCONHECIDA"));
  // This fault reaches the caller as an exception of the HTTP client, while the two before it
  // arrive as ordinary reply text that the caller has to recognise.
  fake.ScriptFault(FakeManagerEdoc::ErroHTTP);
  EXPECT_THROW(Get("/ManagerAPIWeb/nfe/status"), EIdHTTPProtocolException);
  EXPECT_TRUE(Get("/ManagerAPIWeb/nfe/status").startsWith("AMBIENTE="));  // a fault is for one request
}

TEST_F(StandIn, TheFiscalEngineSignsSendsAndDrawsTheNote) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  // Must be up before the settings are written, as they contain its address and the path of its
  // certificate.
  FakeTaxAuthority authority(SchemaDir(), certs.caPem);
  QTemporaryDir dir;
  // Returns the full path of the file written, so calls can be nested inside the text of another
  // settings file. The file is closed when the function returns, hence complete before the server
  // reads it.
  const auto escreve = [&](const QString &nome, const QString &texto) {
    QFile f(dir.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
    return f.fileName();
  };
  // The placeholders are filled by number, not by position: %5 stands first but takes the last
  // argument. For "NFe" this gives nfeConfig.ini with the section [NFe].
  const auto config = [&](const QString &secao) {
    return escreve(secao.toLower() + "Config.ini",
                   QString("[%5]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                           "TimeOutConexao=2000\nTimeOutLeitura=5000\n[Servidores]\nHomologacao.Normal=%4/ws\n")
                       .arg(SchemaDir(), dir.path(), authority.CertFile(), authority.BaseURL(), secao));
  };
  // As kovra-sandbox starts it: the engine's settings in its data folder, the password in a file of its own.
  escreve("managerdoc.ini", "[Motor]\nConfigNFe=" + config("NFe") + "\nConfigCTe=" + config("CTe") + "\nConfigMDFe=" +
                                config("MDFe") + "\nCNPJ=11222333000181\nUF=GO\nCertificado=" + certs.a1 +
                                "\nArquivoSenha=" + escreve("senha", certs.password) + "\n");
  int porta = 0;
  const auto servidor = std::static_pointer_cast<FakeManagerEdoc>(StartFakeManagerEdoc(porta, dir.path()));
  const QString base = servidor->BaseURL();

  // Two notes travel in one lot, which gets a single "OK" but must leave two documents.
  const QString lote = "NumLote=31\r\nFormato=tx2\r\n" + DemoNFeTx2("5101") + "\r\n" + DemoNFeTx2("5102") + "\r\n";
  EXPECT_EQ(http->Post(base + "/ManagerAPIWeb/nfe/envia", QStringList{TConexaoManagerEdoc::Campo("arquivo", lote)}), "OK");
  ASSERT_EQ(servidor->Documents("nfe").size(), 2u);
  // A copy taken now, in the order of the lot, so it keeps the authorised state even after the
  // note is cancelled further down.
  const FakeEdocDocumento nota = servidor->Documents("nfe")[0];
  EXPECT_EQ(nota.chave, DemoNFeKey("5101"));
  EXPECT_EQ(nota.situacao, "AUTORIZADA") << nota.motivo.toStdString();
  EXPECT_FALSE(nota.protocolo.isEmpty());
  EXPECT_TRUE(nota.xml.contains("<nfeProc") && nota.xml.contains("<Signature")) << nota.xml.left(200).toStdString();
  // The reply gives the fields in the order of Campos, separated by bars, with the XML last inside
  // a CDATA block.
  const QString linha = http->Get(base + "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=situacao,nprotenvio,xmldestinatario"
                                         "&Filtro=chave=" + nota.chave);
  EXPECT_TRUE(linha.startsWith("AUTORIZADA|" + nota.protocolo + "|<![CDATA[<")) << linha.left(120).toStdString();
  const QByteArray pdf = http->GetBytes(http->Get(base + "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + nota.chave + "&url=1"));
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 5000);
  // Opening a file does not create its folder. This one lies outside the test's temporary folder,
  // so the PDFs remain for viewing after the run.
  QDir().mkpath(QDir::temp().filePath("edoc-grabs"));
  QFile copia(QDir::temp().filePath("edoc-grabs/danfe-sandbox.pdf"));
  if (copia.open(QIODevice::WriteOnly)) copia.write(pdf);
  // Cancelled, the document's PDF is its form marked as the cancelled document it is.
  const auto cancelado = [&](const QString &kind, const QString &chave) {
    // At 27 characters it is above the minimum of 15, so the cancellation is not refused for its
    // length.
    const QString justificativa = TConexaoManagerEdoc::Campo("Justificativa", "Frete desfeito pelo cliente");
    http->Post(base + "/ManagerAPIWeb/" + kind + "/cancela", {"ChaveNota=" + chave + "&" + justificativa, "CNPJ=1", "Grupo=G"});
    QFile arquivo(QDir::temp().filePath("edoc-grabs/" + kind + "-cancelado-sandbox.pdf"));
    EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(http->GetBytes(http->Get(base + "/ManagerAPIWeb/" + kind + "/imprime?ChaveNota=" + chave + "&url=1")));
    // Closing writes out what is still buffered, so that PdfTexto reads the whole file.
    arquivo.close();
    return PdfTexto(arquivo.fileName());
  };
  EXPECT_FALSE(PdfTexto(copia.fileName()).contains("CANCELADA"));
  EXPECT_TRUE(cancelado("nfe", nota.chave).contains("NF-e CANCELADA"));

  // CT-e and MDF-e go the synchronous way.
  for (const auto &[kind, tx2, raiz] : {std::tuple<QString, QString, QString>{"cte", DemoCTeTx2("7101"), "<cteProc"},
                                        {"mdfe", DemoMDFeTx2("8101"), "<mdfeProc"}}) {
    http->Post(base + "/ManagerAPIWeb/" + kind + "/envia", QStringList{TConexaoManagerEdoc::Campo("arquivo", tx2)});
    // Stops the test here if nothing was stored, because the next line takes the first element.
    ASSERT_EQ(servidor->Documents(kind).size(), 1u) << kind.toStdString();
    const FakeEdocDocumento doc = servidor->Documents(kind)[0];
    EXPECT_EQ(doc.situacao, "AUTORIZADA") << kind.toStdString() << ": " << doc.motivo.toStdString();
    EXPECT_TRUE(doc.xml.contains(raiz)) << doc.xml.left(100).toStdString();
    EXPECT_TRUE(http->GetBytes(http->Get(base + "/ManagerAPIWeb/" + kind + "/imprime?ChaveNota=" + doc.chave + "&url=1"))
                    .startsWith("%PDF"));
    EXPECT_TRUE(cancelado(kind, doc.chave).contains(kind == "cte" ? "CT-e CANCELADO" : "MDF-e CANCELADO")) << kind.toStdString();
  }

  // A note the engine cannot take is a rejection, not a fault of the server.
  http->Post(base + "/ManagerAPIWeb/nfe/envia",
             QStringList{TConexaoManagerEdoc::Campo("arquivo", "NumLote=32\nINCLUIR\nnNF_B08=1\nSALVAR\n")});
  // The lot holds little more than a number, yet the server still records a document for it, which
  // is why the last one is looked at.
  EXPECT_EQ(servidor->Documents("nfe").back().situacao, "REJEITADA");
}
