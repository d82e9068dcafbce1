/*
 * Runs notes through the send, receipt, consult and result-writing steps of the manager, and
 * checks what ends up in kovra_nfe.nota_fiscal and in the progress log. A protocol is tied to its
 * note by the access key; interpretarRetornoNFe or consultarNFe turns it into a TRetornoManager,
 * which atualizarSituacaoNFe, resolverNFe and exibirRetornoNFe then take. So the result must be
 * filled before the note is written or the line shown. The tests share the manager made in SetUp,
 * and they read the log by line position or by the text before the first " : ".
 */
#include "NativoAutoridade.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

namespace {

// The manager of company 1 at the stand-in, and notes of its own in typing with the keys
// of the demo TX2 notes.
class NativoRetorno : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    // The cast gives null if the factory returns another kind of manager; the fatal assertion then
    // keeps the test body from using the pointer.
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
  }
  // A note in typing with the key of demo note nNF, sent in contingency form forma.
  double Nota(const QString &nNF, int forma = 7) {
    // The number is added to a fixed base, so demo note 501 becomes id 990501 and notes of
    // different numbers in one test keep apart.
    const double id = 990000 + nNF.toInt();
    // The row starts in typing with a form and a contingency reason already filled, which is what
    // lets a test see a rejection put the form back to 1 and clear the reason.
    db.Exec(QString("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero,"
                    " chave_acesso, situacao, forma_emissao, motivo_contingencia)"
                    " VALUES (%1, 1, '55', 1, %2, '%3', 'D', %4, 'Queda da SEFAZ')")
                .arg(id).arg(nNF, DemoNFeKey(nNF)).arg(forma));
    return id;
  }
  QString Coluna(double id, const QString &coluna) {
    return db.Scalar(QString("SELECT %1::text FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %2").arg(coluna).arg(id));
  }
  QString Linha(int i) { return edoc->RichProgresso->Lines()->Strings(i); }

  TF_eDoc_Nativo *edoc = nullptr;
};

// Builds by hand the protocol that the receipt reader would give. Here situacao carries the
// authority's numeric code; in the interpreted result the same field holds the note's letter.
TRetornoManager Protocolo(const QString &chave, const QString &cStat, const QString &xMotivo) {
  TRetornoManager p;
  p.chaveAcesso = chave;
  p.situacao = cStat;
  p.descricaoSituacao = xMotivo;
  return p;
}

}  // namespace

// A lot of three notes through the stand-in: the receipt's protocols authorise, deny and
// reject; each note gets its situation and the log its coloured line.
TEST_F(NativoRetorno, ReceiptProtocolsSetAuthorisedDeniedAndRejectedNotes) {
  const QStringList numeros{"501", "502", "503"};
  // Keyed by access key, because that is how each protocol of the receipt is matched to its note.
  std::map<QString, double> ids;
  QString lote;
  for (const QString &n : numeros) {
    ids[DemoNFeKey(n)] = Nota(n);
    lote += DemoNFeTx2(n) + "\n";
  }
  // Both refusals are scripted before the lot is sent; 501 gets no script and is the one expected
  // to be authorised.
  authority.ScriptKey(DemoNFeKey("502"), {"110", "Uso Denegado: Irregularidade fiscal do emitente"});
  authority.ScriptKey(DemoNFeKey("503"), {"539", "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"});

  TspdNFe &nfe = *edoc->spdNFe;
  TRetornoManager envio;
  // Reads from the inside out: the TX2 text of the three notes becomes XML, is signed, then sent.
  // This answer is used only for its receipt number; the outcome of each note comes from
  // consulting that receipt.
  LeRetornoReciboCTeMDFe(nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(lote))), envio);
  ASSERT_FALSE(envio.recibo.isEmpty());
  TRetornoRecibo recibo;
  LeRetornoReciboNFe(nfe.ConsultarRecibo(envio.recibo), 3, recibo);
  // Code 104 speaks for the lot as a whole, so it is expected even though two of its notes are
  // refused.
  ASSERT_EQ(recibo.cStat, "104");
  for (const TRetornoManager &protocolo : recibo.protNFe) {
    // A key that belongs to none of the three notes makes at() throw, where operator[] would
    // quietly give id 0.
    const double id = ids.at(protocolo.chaveAcesso);
    edoc->gravarReciboNFe(id, envio.recibo);
    TRetornoManager resultado;
    edoc->interpretarRetornoNFe(id, protocolo, resultado, "Normal");
    EXPECT_EQ(resultado.id_documento, id);
    edoc->atualizarSituacaoNFe(resultado, true);
    edoc->exibirRetornoNFe(resultado, "NFe");
  }

  const double autorizada = ids.at(DemoNFeKey("501"));
  EXPECT_EQ(Coluna(autorizada, "situacao"), "A");
  EXPECT_FALSE(Coluna(autorizada, "numero_protocolo").isEmpty());
  EXPECT_FALSE(Coluna(autorizada, "data_autorizacao").isEmpty());
  EXPECT_EQ(Coluna(ids.at(DemoNFeKey("502")), "situacao"), "G");
  const double rejeitada = ids.at(DemoNFeKey("503"));
  EXPECT_EQ(Coluna(rejeitada, "situacao"), "D");
  EXPECT_EQ(Coluna(rejeitada, "forma_emissao"), "1");  // back to normal, without a reason
  EXPECT_EQ(Coluna(rejeitada, "motivo_contingencia"), "");
  for (const auto &[chave, id] : ids) EXPECT_EQ(Coluna(id, "numero_recibo"), envio.recibo);
  // Each receipt inside the database's replication mode.
  EXPECT_EQ(db.Scalar("SELECT string_agg(acao, ',' ORDER BY quando) FROM kovra.pkg_rpl_chamada"),
            "ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE,ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE,"
            "ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE");

  ASSERT_EQ(edoc->RichProgresso->Lines()->Count(), 3);
  std::map<QString, TColor> cores;
  // Lines are found by their note, not by protocol order. "NFe: 000000501 : ..." is cut at the
  // first " : " and gives "NFe: 000000501"; the colon after NFe has no space before it and does
  // not split.
  for (int i = 0; i < 3; ++i) cores[Linha(i).section(" : ", 0, 0)] = edoc->RichProgresso->LineColor(i);
  EXPECT_EQ(cores["NFe: 000000501"], clGreen);
  EXPECT_EQ(cores["NFe: 000000502"], clRed);
  EXPECT_EQ(cores["NFe: 000000503"], clRed);
  for (int i = 0; i < 3; ++i) {
    if (Linha(i).startsWith("NFe: 000000503")) {
      EXPECT_TRUE(Linha(i).startsWith("NFe: 000000503 : Código 539  Rejeição: Duplicidade")) << Linha(i).toStdString();
    }
  }
}

// Contingency registrations override the protocol; an EPEC note refused with 468 is told to wait.
TEST_F(NativoRetorno, ContingencyRegistrationsAndEpecWait) {
  // Each row gives the mode, the emission form put in the key and the protocol's code and text,
  // then the expected code, letter and description. The two FS-DA rows differ only in the
  // protocol's text, so the text decides between P and D. In the first EPEC row, code 136 comes
  // out as 124.
  struct Caso {
    const char *modo, *tpEmis, *cStat, *xMotivo, *codigo, *letra, *descricao;
  } casos[] = {
      {"FS-DA", "5", "999", "NOTA REGISTRADA (999)", "999", "P", "NFe emitida em Contingência FS-DA"},
      {"EPEC", "4", "136", "EPEC RECEBIDO (124)", "124", "P", "NFe emitida em Contingência EPEC"},
      {"EPEC", "4", "124", "Evento EPEC enviado 124", "124", "P", "NFe emitida em Contingência EPEC"},
      {"CONTINGENCIA", "1", "999", "Registrada", "999", "P", "MDFe emitido em Contingência"},
      {"FS-DA", "5", "999", "NOTA RECEBIDA", "999", "D", "NOTA RECEBIDA"},  // no registration: as it came
      {"EPEC", "4", "468", "Rejeição: NF-e com Tipo Emissão = 4, sem EPEC correspondente", "468", "D",
       "Rejeição: NF-e com Tipo Emissão = 4, sem EPEC correspondente\rPor Favor Aguarde o Compartilhamento do Evento "
       "EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente."},
  };
  for (const Caso &c : casos) {
    const QString chave = DemoNFeKey("600", c.tpEmis);
    TRetornoManager r;
    edoc->interpretarRetornoNFe(1, Protocolo(chave, c.cStat, c.xMotivo), r, c.modo);
    SCOPED_TRACE(std::string(c.modo) + " " + c.xMotivo);
    EXPECT_EQ(r.codigoRetorno, c.codigo);
    EXPECT_EQ(r.situacao, c.letra);
    EXPECT_EQ(r.descricaoRetorno, c.descricao);
    EXPECT_EQ(r.numero_documento, "000000600");
    // In the access key the series follows 22 digits (state 2, year and month 4, CNPJ 14, model
    // 2), then come the nine digits of the number; the last digit is the check digit.
    EXPECT_EQ(r.serie_documento, chave.mid(22, 3));
    EXPECT_EQ(r.digitoChaveAcesso, chave.right(1));
    EXPECT_EQ(r.EPEC, QString(c.tpEmis) == "4");
  }
}

// The letter picks the colour, but P also depends on the form: green under EPEC, red under Normal.
// Green lines leave the return code out; red and black ones show it before the text.
TEST_F(NativoRetorno, ResultLinesByLetterAndForm) {
  struct Caso {
    const char *letra, *forma;
    TColor cor;
    const char *texto;
  } casos[] = {
      {"P", "EPEC", clGreen, "NFe: 7 : texto"},  {"C", "", clGreen, "NFe: 7 : texto"},
      {"A", "", clGreen, "NFe: 7 : texto"},      {"P", "Normal", clRed, "NFe: 7 : Código 204  texto"},
      {"G", "", clRed, "NFe: 7 : Código 204  texto"}, {"E", "", clBlack, "NFe: 7 : Código 204  texto"},
  };
  // The index serves as both case and log line, so each call must add exactly one line to a log
  // that starts empty.
  for (int i = 0; i < int(std::size(casos)); ++i) {
    TRetornoManager r;
    r.situacao = casos[i].letra;
    r.descricaoFormaEmissao = casos[i].forma;
    r.numero_documento = "7";
    // The blanks around the code must be trimmed: the line shows "Código 204", then two spaces and
    // the text.
    r.codigoRetorno = " 204 ";
    r.descricaoRetorno = "texto";
    edoc->exibirRetornoNFe(r, "NFe");
    EXPECT_EQ(Linha(i), casos[i].texto) << i;
    EXPECT_EQ(edoc->RichProgresso->LineColor(i), casos[i].cor) << i;
  }
}

// A refused writer names its step, then the database's text; the note is left as it was.
TEST_F(NativoRetorno, RefusedWritersNameTheirStep) {
  const double id = Nota("700", 1);
  // Returns the exception's text, or a null string when the step did not throw, which then fails
  // the startsWith checks. The text is read as UTF-8 because the messages have accents.
  const auto falha = [](const std::function<void()> &passo) {
    try {
      passo();
    } catch (const std::exception &E) {
      return QString::fromUtf8(E.what());
    }
    return QString();
  };
  // 31 February is no date, so the write fails although the letter is "A", and the note must still
  // be in D.
  EXPECT_TRUE(falha([&] { edoc->setarSituacaoNFeAutorizada("1", "31/02/2026 10:00:00", "A", id); })
                  .startsWith("Problemas ao setar a NFe para Autorizada\r"));
  EXPECT_EQ(Coluna(id, "situacao"), "D");
  db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET sequencial_transportadora = 987654 WHERE id_nota_fiscal = %1").arg(id));
  const QString validacao = falha([&] { edoc->validarRegraTransportadora(id); });
  EXPECT_TRUE(validacao.startsWith("Problemas na Validação\r")) << validacao.toStdString();
  EXPECT_TRUE(validacao.contains("987654"));
  // An authorised letter is written only for "A"; an empty XML is not written.
  edoc->setarSituacaoNFeAutorizada("1", "01/02/2026 10:00:00", "D", id);
  edoc->gravarXMLNFe(id, {});
  EXPECT_EQ(Coluna(id, "situacao"), "D");
  EXPECT_EQ(Coluna(id, "arquivo_nfe"), "");
  edoc->setarSituacaoNFeProcessamento(id);
  EXPECT_EQ(Coluna(id, "situacao"), "P");
  EXPECT_FALSE(Coluna(id, "usuario_transmissao").isEmpty());
}

// Notes left in processing are settled by consulting them: the authorised one gets its
// protocol, the one the authority does not know goes back to typing.
TEST_F(NativoRetorno, ResolveByConsultSettlesNotesInProcessing) {
  const double autorizada = Nota("801"), desconhecida = Nota("802");
  TspdNFe &nfe = *edoc->spdNFe;
  TRetornoManager envio;
  LeRetornoReciboCTeMDFe(nfe.EnviarNF("1", nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("801")))), envio);
  ASSERT_FALSE(envio.recibo.isEmpty());
  // The answer is dropped, so the protocol number checked below has to come from the consult. Note
  // 802 is never sent.
  nfe.ConsultarRecibo(envio.recibo);
  for (double id : {autorizada, desconhecida}) edoc->setarSituacaoNFeProcessamento(id);

  for (const auto &[id, numero] : {std::pair{autorizada, "801"}, std::pair{desconhecida, "802"}}) {
    // A fresh result for each note, so nothing of the first consult can pass into the second;
    // resolverNFe receives what consultarNFe has just filled.
    TRetornoManager consulta;
    edoc->consultarNFe(DemoNFeKey(numero), consulta, id);
    EXPECT_EQ(consulta.id_documento, id);
    edoc->resolverNFe(id, DemoNFeKey(numero), consulta);
  }
  EXPECT_EQ(Coluna(autorizada, "situacao"), "A");
  EXPECT_FALSE(Coluna(autorizada, "numero_protocolo").isEmpty());
  EXPECT_EQ(Coluna(desconhecida, "situacao"), "D");
  const QStringList linhas = edoc->RichProgresso->Lines()->Text().split("\n", Qt::SkipEmptyParts);
  EXPECT_TRUE(linhas.filter("NFe: 000000801 : ").size() == 1) << linhas.join("|").toStdString();
  EXPECT_TRUE(linhas.filter("NFe: 000000802 : Código 217").size() == 1) << linhas.join("|").toStdString();

  // The authority down: the consult's failure reaches the caller, the note stays as it was.
  authority.Down();
  TRetornoManager consulta;
  // The exception leaves consultarNFe before any result could be handed on to resolverNFe, so the
  // note keeps the A it got above.
  EXPECT_ANY_THROW(edoc->consultarNFe(DemoNFeKey("801"), consulta, autorizada));
  EXPECT_EQ(Coluna(autorizada, "situacao"), "A");
}
