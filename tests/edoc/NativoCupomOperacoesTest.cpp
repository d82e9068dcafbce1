// The coupon operations a point-of-sale caller runs against the document manager: send,
// resolve, cancel, void, print, e-mail, XML and re-send, each request checked as the
// server receives it.
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "Shell.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"

#include <QTemporaryDir>
#include <QUrl>

namespace {

using N = TF_eDoc_Nativo;

// Fixture in which the real document manager talks to a fake server inside the test. The fake
// server keeps every request it gets, so a test can check the coupon's row, the tape and the
// traffic after one call. Members are built before SetUp runs, which is why the server's port can
// be written into the settings there.
class CupomOperacoes : public ModuleFixture {
protected:
  // The order matters. The settings row is written before setarParametrosEDocNFCe reads it, and
  // the shell handler is in place before a send can print. A test that changes
  // kovra_pdv.parametros later has to call setarParametrosEDocNFCe again for the manager to work
  // with the new values.
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    qputenv("TMPDIR", temp.path().toUtf8());
    db.Exec(QString("UPDATE kovra_pdv.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'Segredo9', edoc_delimitador = '|', forma_impressao = 'L'"
                    " WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    // Files the manager would print or open are only noted by verb and bare file name, as "print
    // <key>.pdf", so no viewer or printer starts and the temporary folder's path doesn't enter the
    // comparisons. The handler that was there before is kept for TearDown.
    anterior = SetShellHandler([this](TShellVerb verbo, const QString &arquivo) {
      shell << QString(verbo == svPrint ? "print " : "open ") + QFileInfo(arquivo).fileName();
    });
    edoc = dynamic_cast<N *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->setarParametrosEDocNFCe(1, N::tcDBE, 0, N::oePDV);
    chave = Committed("select chave_acesso from kovra_pdv.cupom where id_cupom = 26301");
    // The tests cut the key at fixed places (its first 34 digits, its last digit), so a demo
    // coupon without a full key stops here and not in a confusing comparison later.
    ASSERT_EQ(chave.size(), 44);
  }
  void TearDown() override {
    // The handler goes back first because the lambda holds this fixture's address and must not
    // outlive it.
    SetShellHandler(anterior);
    qunsetenv("KOVRA_PROGRAM_DIR");
    qunsetenv("TMPDIR");
    ModuleFixture::TearDown();
  }
  // "METHOD path?query" of every request the server received.
  QStringList Pedidos() {
    // Queries are listed as they arrived, still percent-encoded, and the question mark appears
    // only when there is a query. Bodies are left out, so the fields of a POST have to be checked
    // on the request itself.
    QStringList r;
    for (const FakeRequest &p : manager.Server().Requests())
      r << p.Method + " " + p.Path + (p.Query.isEmpty() ? QString() : "?" + p.Query);
    return r;
  }
  QString Situacao(double id) {
    // The fixed format without decimals writes the double as a plain whole number, 26301 and not
    // an exponent or a fraction.
    return Committed(QString("select situacao from kovra_pdv.cupom where id_cupom = %1").arg(id, 0, 'f', 0));
  }
  // The first tape line holding the text; -1 when none does.
  int Linha(const QString &texto) {
    // Searches from the top, so when a text occurs twice the earlier entry is the one found.
    // Callers that go on to LineColor first assert that the result is not -1.
    for (int i = 0; i < fita.Lines()->Count(); ++i)
      if (fita.Lines()->Strings(i).contains(texto)) return i;
    return -1;
  }
  // Without further arguments this is a normal NFC-e send with an empty emission form. The result
  // is true only where the coupon counts as issued; a refusal or a fault met on the way mostly
  // comes back as false, with its text on the tape.
  bool Envia(double id, const N::TFormaEmissao &forma = {}, N::TTipoEnvioNFCe tipo = N::teNFCE) {
    return edoc->EnviarNFCe(id, &fita, forma, tipo);
  }
  QTemporaryDir programa, temp;
  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "Segredo9"};
  N *edoc = nullptr;
  // One tape serves all calls of a test, so a text found on it may come from an earlier call.
  // Clear it first where that would matter.
  TRichEdit fita{nullptr};
  QStringList shell;
  TShellHandler anterior;
  QString chave;
};

}  // namespace

// Follows one normal send from the request to the stored row. The later tests build on this path
// and check only where they leave it.
TEST_F(CupomOperacoes, SendAuthorisesStoresAndPrintsWithEveryRequestAsTheServerGetsIt) {
  ASSERT_TRUE(Envia(26301));
  EXPECT_EQ(Situacao(26301), "A");
  EXPECT_FALSE(Committed("select numero_protocolo from kovra_pdv.cupom where id_cupom = 26301").isEmpty());
  EXPECT_FALSE(Committed("select data_autorizacao from kovra_pdv.cupom where id_cupom = 26301").isEmpty());

  // The server is asked, in order: numbering, send, consult, print and the file it names.
  QStringList caminhos;
  // Paths are compared without their queries first, so a changed order or an extra request shows
  // up as such, before any difference in the parameters.
  for (const FakeRequest &p : manager.Server().Requests()) caminhos << p.Method + " " + p.Path;
  EXPECT_EQ(caminhos, (QStringList{"GET /ManagerAPIWeb/nfce/modo", "POST /ManagerAPIWeb/nfce/envia", "GET /ManagerAPIWeb/nfce/consulta",
                                   "GET /ManagerAPIWeb/nfce/imprime", "GET /ManagerAPIWeb/pdf"}));
  const QStringList pedidos = Pedidos();
  // The indexes below rely on exactly five requests; a shorter list has to end the test here.
  ASSERT_EQ(pedidos.size(), 5);
  EXPECT_EQ(pedidos[0], "GET /ManagerAPIWeb/nfce/modo?GetConfig=1");
  // The consult is decoded before comparing, which keeps the expected text legible. Only percent
  // sequences are decoded: a blank sent as a plus sign would stay a plus and fail the match. The
  // "&" right after the question mark is part of the request.
  EXPECT_EQ(QUrl::fromPercentEncoding(pedidos[2].toUtf8()),
            "GET /ManagerAPIWeb/nfce/consulta?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,"
            "email,dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=" +
                chave + "&Ordem=handle desc");
  EXPECT_EQ(pedidos[3], "GET /ManagerAPIWeb/nfce/imprime?chavenota=" + chave + "&url=1");
  EXPECT_EQ(shell, QStringList{"print " + chave + ".pdf"});

  // The lot as posted: one encoded field "arquivo", the text the coupon keeps.
  const FakeRequest envio = manager.Server().Requests()[1];
  // The assertion protects the cut below: "arquivo=" is eight characters long, and mid(8) takes
  // what follows it.
  ASSERT_TRUE(envio.Body.startsWith("arquivo="));
  // Plus signs become blanks before the percent decoding. The other way round, a real plus, which
  // travels as %2B, would be decoded first and then lost as a blank.
  const QString lote = QUrl::fromPercentEncoding(envio.Body.mid(8).replace('+', ' '));
  EXPECT_EQ(lote, Committed("select txt2 from kovra_pdv.cupom where id_cupom = 26301"));
  // Each entry must equal a whole line of the lot, so "TPEMIS_B22=1" would not be satisfied by
  // "TPEMIS_B22=10". The amounts belong together: 127.18 of goods less 1.00 of discount gives
  // 126.18. CDV_B23 repeats the last digit of the key.
  for (const QString &linha : {QString("Formato=tx2"), "ID_A03=NFCE" + chave, QString("MOD_B06=65"),
                               QString("TPIMP_B21=4"), QString("TPEMIS_B22=1"), "CDV_B23=" + chave.right(1),
                               QString("CPF_E03=12345678909"), QString("INDIEDEST_E16A=9"),
                               QString("XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"),
                               QString("VPROD_W07=127.18"), QString("VDESC_W10=1.00"), QString("VNF_W16=126.18"),
                               QString("MODFRETE_X02=9"), QString("INCLUIRITEM"), QString("tPag_YA02=03"),
                               QString("EmailDestinatario=consumidor@frigovale.test"), QString("SALVAR")})
    EXPECT_TRUE(lote.split("\r\n").contains(linha)) << linha.toStdString() << "\n" << lote.toStdString();
  // The key was made for normal emission and is sent that way, so the lot must not ask the server
  // to ignore its mode. KeyOfAnOfflineCouponSentInAnotherFormIgnoresTheMode covers the opposite
  // case.
  EXPECT_FALSE(lote.contains("ignorarmodo"));
  EXPECT_TRUE(lote.split("\r\n")[1].startsWith("NumLote="));

  // The cookie goes with every request to the server; the password nowhere else.
  for (const FakeRequest &p : manager.Server().Requests())
    if (!p.Path.endsWith("/pdf"))
      EXPECT_EQ(p.Header("Cookie"), "ManagerAPIWeb=cnpj=11222333000181&grupo=FRIGOVALE&usuario=demo&senha=Segredo9;")
          << p.Path.toStdString();
  const QString gravado = Committed("select log_operacao_venda || txt2 || xml_sefaz || retorno_sefaz from kovra_pdv.cupom"
                                    " where id_cupom = 26301");
  for (const QString &texto : {fita.Text(), gravado}) EXPECT_FALSE(texto.contains("Segredo9"));

  // The tape, stored with its last entry, green where the coupon was authorised.
  const QString tape = Committed("select log_operacao_venda from kovra_pdv.cupom where id_cupom = 26301");
  EXPECT_EQ(tape, fita.Text());
  for (const char *linha : {"Início do Envio da NFCe a SEFAZ", "Enviando arquivo...", "Autorizado o uso da NFCe",
                            "Término do Envio da NFCe a SEFAZ"})
    EXPECT_TRUE(tape.contains(linha)) << linha;
  const int verde = Linha("Autorizado o uso da NFCe");
  ASSERT_GE(verde, 0) << fita.Text().toStdString();
  EXPECT_EQ(fita.LineColor(verde), clGreen);
  // The green belongs to the authorisation entry alone; the closing entry written after it must be
  // black again.
  EXPECT_EQ(fita.LineColor(fita.Lines()->Count() - 1), clBlack);
  // The stored XML is the bare document. The wrapper it can arrive in is removed by
  // extrairXMLRetorno, whose cases are in RepliesReadAndCleaned.
  EXPECT_FALSE(Committed("select xml_sefaz from kovra_pdv.cupom where id_cupom = 26301").contains("CDATA"));
}

TEST_F(CupomOperacoes, RefusalsBeforeTheSendWriteNothing) {
  // Automatic numbering at the server: red on the tape, the coupon stays in typing, nothing posted.
  manager.SetAutomaticNumbering("nfce", true);
  EXPECT_FALSE(Envia(26301));
  EXPECT_EQ(Situacao(26301), "D");
  EXPECT_TRUE(fita.Text().contains("O ducumento NFC-e está com numeração")) << fita.Text().toStdString();
  ASSERT_GE(Linha("Operação não permitida"), 0);
  EXPECT_EQ(fita.LineColor(Linha("Operação não permitida")), clRed);
  // Numbering goes back to normal so that the next refusals come from their own causes.
  manager.SetAutomaticNumbering("nfce", false);

  // A coupon in processing, and a contingency without reason, are refused by the check.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 26302");
  dialogs.Answer(mrOk, "Somente é permitido enviar NFCe em Digitação");
  EXPECT_FALSE(Envia(26302));
  dialogs.Answer(mrOk, "Informe o motivo da Contingência");
  // The reason is a single blank, which has to count as no reason at all.
  EXPECT_FALSE(Envia(26301, {9, "OFFLINE", " "}));
  // Questions about the numbering mode may have gone out; what must be missing is any request to
  // the send path.
  for (const QString &p : Pedidos()) EXPECT_FALSE(p.contains("envia")) << p.toStdString();

  // A missing setting: its message, no request.
  const auto antes = manager.Server().Requests().size();
  const std::pair<const char *, const char *> faltas[] = {
      {"edoc_host", "Atenção! Host não configurado!"}, {"edoc_porta", "Atenção! Porta não configurada!"},
      {"edoc_senha", "Atenção! Senha não configurada!"}, {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
  for (const auto &[coluna, mensagem] : faltas) {
    // One column at a time is blanked, with a space and not null, so each message can be tied to
    // its own setting.
    db.Exec(QString("UPDATE kovra_pdv.parametros SET %1 = ' ' WHERE codigo_empresa = 1").arg(coluna));
    try {
      edoc->setarParametrosEDocNFCe(1, N::tcDBE, 26201, N::oePDV);
      ADD_FAILURE() << coluna;
    } catch (const Exception &E) {
      EXPECT_EQ(E.Message(), mensagem);
    }
    // Any text that is not blank will do here: it only stops this column from being reported again
    // in the next round. The original values are not restored, so steps that need the server must
    // come before this loop.
    db.Exec(QString("UPDATE kovra_pdv.parametros SET %1 = 'x' WHERE codigo_empresa = 1").arg(coluna));
  }
  EXPECT_EQ(manager.Server().Requests().size(), antes);
}

TEST_F(CupomOperacoes, ServerDownLeavesTheCouponInProcessingAndResolveBringsItBack) {
  manager.ScriptFaultOn("envia", FakeManagerEdoc::ErroHTTP);
  EXPECT_FALSE(Envia(26301));
  EXPECT_EQ(Situacao(26301), "P");
  EXPECT_TRUE(fita.Text().contains("Erro HTTP 500")) << fita.Text().toStdString();

  // The server never got it: nothing to resolve, the coupon waits in processing.
  fita.Lines()->Clear();
  edoc->ResolverNFCe(26301, chave, &fita, N::teNFCE);
  EXPECT_EQ(Situacao(26301), "P");
  EXPECT_TRUE(fita.Text().contains("Somente os Cupons com a situação em")) << fita.Text().toStdString();

  // Sent while the authority pauses, resolved later.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'D' WHERE id_cupom = 26301");
  // The coupon is put back in typing first, since a send accepts no other state. With outcome 108
  // the server keeps the document without authorising it, which gives the resolve something to
  // find.
  manager.ScriptOutcome("108", "Servico Paralisado Momentaneamente");
  EXPECT_FALSE(Envia(26301));
  // Set by hand so that the resolve starts from processing, whatever state the paused send left
  // behind.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 26301");
  manager.ScriptOutcome("100", "Autorizado o uso da NF-e");
  edoc->ResolverNFCe(26301, chave, &fita, N::teNFCE);
  EXPECT_EQ(Situacao(26301), "A");
  EXPECT_TRUE(Pedidos().contains("POST /ManagerAPIWeb/nfce/resolve"));
  // The request is looked up by its path because other requests surround it. If there is none, the
  // empty request returned makes the body comparison fail instead of reading past the list.
  const FakeRequest resolve = [&] {
    for (const FakeRequest &p : manager.Server().Requests())
      if (p.Path.endsWith("/resolve")) return p;
    return FakeRequest{};
  }();
  // The spelling of the key field differs by request: "chaveNota" here, "ChaveNota" in the
  // cancellation, "chavenota" when printing by address. The comparisons are exact, so the
  // spellings must not be made uniform in the tests alone.
  EXPECT_EQ(resolve.Body, "chaveNota=" + chave.toUtf8());

  // An authorised coupon is not resolved again.
  const auto antes = manager.Server().Requests().size();
  edoc->ResolverNFCe(26301, chave, &fita, N::teNFCE);
  EXPECT_EQ(manager.Server().Requests().size(), antes + 1);  // the consult only
}

// A send whose reply the server holds past the read time-out: red on the tape naming the
// path, and the coupon waits in processing to be resolved.
TEST_F(CupomOperacoes, HeldSendReplyEndsAtTheReadTimeOutWithTheCouponInProcessing) {
  // The client waits 300 and the server holds its reply for 2000, so the client gives up first by
  // a wide margin. The limit has to be set before the send.
  edoc->ManagerNFCe.Cliente.ReadTimeout = 300;
  manager.ScriptFault(FakeManagerEdoc::Nenhuma, {}, 2000);  // how long a held reply waits
  // Only the send is held. The numbering question that comes before it is answered normally,
  // otherwise the message would name another path.
  manager.ScriptFaultOn("envia", FakeManagerEdoc::Retida);
  EXPECT_FALSE(Envia(26301));
  // After a time-out the server may already have the document. Processing keeps the coupon from
  // being sent a second time, because only coupons in typing can be sent.
  EXPECT_EQ(Situacao(26301), "P");
  EXPECT_TRUE(fita.Text().contains("Tempo esgotado aguardando o Manager eDoc em /ManagerAPIWeb/nfce/envia"))
      << fita.Text().toStdString();
}

TEST_F(CupomOperacoes, ResolveErrorsKeepOrDiscardTheDocument) {
  manager.ScriptOutcome("108", "Servico Paralisado Momentaneamente");
  // This send only makes the document known to the server, so that the resolve calls below have
  // something to work on. Its result is not used.
  Envia(26301);
  // What is expected for one reply of the server: the value left in exceptionStandBy, and whether
  // a discard request follows.
  struct Caso {
    const char *resposta;
    bool standBy, descarta;
  };
  // The class name alone does not decide. The last two replies are both EspdManException, yet the
  // one whose text speaks of contingency mode keeps the document and the other discards it.
  for (const Caso &c : {Caso{"EXCEPTION|EspdManNFCeStandByException|Servidor ocupado", true, false},
                        Caso{"EXCEPTION|EspdManNFCeHandleNotFoundException|Documento nao encontrado", false, false},
                        Caso{"EXCEPTION|EspdManException|O ManagerEdoc está em modo de contingência", false, false},
                        Caso{"EXCEPTION|EspdManException|Falha interna", false, true}}) {
    // Each round ends with the coupon in typing, so it has to return to processing before the next
    // resolve.
    db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 26301");
    const auto antes = manager.Server().Requests().size();
    manager.ScriptReply(c.resposta, "resolve");
    edoc->ResolverNFCe(26301, chave, &fita, N::teNFCE);
    // Checked in every round: the first sets the flag and the second expects it cleared, which
    // would catch a value left over from the previous resolve.
    EXPECT_EQ(edoc->exceptionStandBy, c.standBy) << c.resposta;
    EXPECT_EQ(Situacao(26301), "D") << c.resposta;
    bool descartou = false;
    const auto pedidos = manager.Server().Requests();
    // Counting starts at the requests this round added, so a discard made in another round is not
    // credited to this one.
    for (size_t i = antes; i < pedidos.size(); ++i) descartou |= pedidos[i].Path.endsWith("/descarta");
    EXPECT_EQ(descartou, c.descarta) << c.resposta;
    // section with 2 returns everything from the third field on, as "Servidor ocupado" in the
    // first case: the tape must carry the server's own text.
    EXPECT_TRUE(fita.Text().contains(QString(c.resposta).section('|', 2))) << c.resposta;
  }
}

TEST_F(CupomOperacoes, CancellationGoesWithTheCouponsMarkInOneTransaction) {
  ASSERT_TRUE(Envia(26301));
  // Refused by the server: the coupon stays authorised, nothing of the mark remains.
  manager.ScriptFaultOn("cancela", FakeManagerEdoc::Excecao, "EspdManCancelamentoException");
  dialogs.Answer(mrOk, "Ocorreu um erro durante o cancelamento do Cupom! EspdManCancelamentoException");
  // The error is shown in the dialog first and then ends the call as EAbort, so the caller has
  // nothing left to display.
  EXPECT_THROW(edoc->CancelarNFCe(26301, chave, "Cliente desistiu da compra", &fita, "CAIXA1", N::teNFCE), EAbort);
  EXPECT_EQ(Situacao(26301), "A");
  // count of a column skips nulls, so "0" means that the cancellation date was rolled back
  // together with the rest of the mark.
  EXPECT_EQ(Committed("select count(cancelamento_data) from kovra_pdv.cupom where id_cupom = 26301"), "0");

  // After the cash closing of its terminal: refused before any request.
  db.Exec("INSERT INTO kovra_pdv.fechamento SELECT 26499, sequencial_pdv, CURRENT_TIMESTAMP + interval '1 minute'"
          " FROM kovra_pdv.cupom WHERE id_cupom = 26301");
  const auto antes = manager.Server().Requests().size();
  dialogs.Answer(mrOk, "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
  EXPECT_THROW(edoc->CancelarNFCe(26301, chave, "Cliente desistiu da compra", &fita, "CAIXA1", N::teNFCE), EAbort);
  EXPECT_EQ(manager.Server().Requests().size(), antes);
  EXPECT_EQ(Situacao(26301), "A");
  // Removed again, or the cancellation below would be refused for the same closing.
  db.Exec("DELETE FROM kovra_pdv.fechamento WHERE id_fechamento = 26499");

  // Accepted: the justification travels encoded, so its "&" adds no field.
  const QString justificativa = "Troca & devolucao; Grupo=OUTRO a pedido do cliente";
  edoc->CancelarNFCe(26301, chave, justificativa, &fita, "CAIXA1", N::teNFCE);
  EXPECT_EQ(Situacao(26301), "C");
  EXPECT_EQ(manager.Documents("nfce").back().justificativa, justificativa);
  // The cancellation is the last request but one, as a single request follows it. Adding or
  // dropping a request after the cancellation shifts this index.
  const FakeRequest cancela = manager.Server().Requests()[manager.Server().Requests().size() - 2];
  EXPECT_EQ(cancela.Path, "/ManagerAPIWeb/nfce/cancela");
  EXPECT_EQ(QString::fromUtf8(cancela.Body),
            "ChaveNota=" + chave + "&Justificativa=Troca+%26+devolucao%3B+Grupo%3DOUTRO+a+pedido+do+cliente"
            "&CNPJ=11222333000181&Grupo=FRIGOVALE");
  EXPECT_EQ(Committed("select cancelamento_motivo || '/' || cancelamento_user || '/' || situacao_ws_offline"
                      " from kovra_pdv.cupom where id_cupom = 26301"),
            justificativa + "/CAIXA1/P");
  EXPECT_EQ(Committed("select cancelamento_protocolo from kovra_pdv.cupom where id_cupom = 26301"),
            manager.Documents("nfce").back().protocoloCancelamento);
  EXPECT_TRUE(fita.Text().contains("Evento Registrado e Vinculado a NFCe!"));

  // A coupon not authorised is not cancelled.
  dialogs.Answer(mrOk, "Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!");
  // Unlike the refusals above, this one only shows its message and returns; an exception here
  // would fail the test.
  edoc->CancelarNFCe(26302, "", "Cliente desistiu da compra", &fita, "CAIXA1", N::teNFCE);
}

TEST_F(CupomOperacoes, OfflineContingencyIsIssuedThenReSent) {
  const N::TFormaEmissao offline{9, "OFFLINE", "Sem acesso à internet"};
  ASSERT_TRUE(Envia(26302, offline));
  // Read after the send, so that it is the key the coupon has once issued in contingency.
  const QString chave2 = Committed("select chave_acesso from kovra_pdv.cupom where id_cupom = 26302");
  EXPECT_EQ(Situacao(26302), "D");  // registered by the server, issued for the terminal
  EXPECT_TRUE(fita.Text().contains("NFCe emitida em Contingência OFFLINE")) << fita.Text().toStdString();
  EXPECT_EQ(Committed("select tipo_emissao_nfce from kovra_pdv.cupom where id_cupom = 26302"), "9");
  EXPECT_EQ(manager.Documents("nfce").back().situacao, "REGISTRADA");
  EXPECT_TRUE(shell.contains("print " + chave2 + ".pdf"));

  // The empty emission form asks for a normal send, which takes the same coupon from registered to
  // authorised on the server and from typing to authorised here.
  EXPECT_TRUE(edoc->ReenviarNFCe(26302, &fita, N::TFormaEmissao{}, "CAIXA1", N::teNFCE, 1));
  EXPECT_EQ(Situacao(26302), "A");
  EXPECT_EQ(manager.Documents("nfce").back().situacao, "AUTORIZADA");
}

// The steps share one coupon and depend on their order: 26301 is first unknown to the server, then
// authorised there, then cancelled there. Between steps only the local row is changed, which
// creates the disagreement the re-send must settle.
TEST_F(CupomOperacoes, ReSendFollowsWhatTheServerKnows) {
  // No key: false, nothing asked.
  db.Exec("UPDATE kovra_pdv.cupom SET chave_acesso = NULL WHERE id_cupom = 26302");
  EXPECT_FALSE(edoc->ReenviarNFCe(26302, &fita, {}, "CAIXA1", N::teNFCE, 0));
  EXPECT_TRUE(manager.Server().Requests().empty());

  // Unknown to the server: sent.
  EXPECT_TRUE(edoc->ReenviarNFCe(26301, &fita, {}, "CAIXA1", N::teNFCE, 0));
  EXPECT_EQ(Situacao(26301), "A");
  // Authorised there and not here.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 26301");
  EXPECT_TRUE(edoc->ReenviarNFCe(26301, &fita, {}, "CAIXA1", N::teNFCE, 0));
  EXPECT_EQ(Situacao(26301), "A");
  // Cancelled there and not here: the coupon is marked cancelled, the answer is false.
  edoc->CancelarNFCe(26301, chave, "Cancelado em outro caixa", &fita, "CAIXA1", N::teNFCE);
  // The reason is emptied as well, so the text and the user checked below can only come from the
  // re-send: CAIXA2, and not the CAIXA1 that cancelled.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'A', cancelamento_motivo = NULL WHERE id_cupom = 26301");
  EXPECT_FALSE(edoc->ReenviarNFCe(26301, &fita, {}, "CAIXA2", N::teNFCE, 0));
  EXPECT_EQ(Committed("select situacao || '/' || cancelamento_motivo || '/' || cancelamento_user from kovra_pdv.cupom"
                      " where id_cupom = 26301"),
            "C/Cancelamento da NFCe/CAIXA2");
  EXPECT_TRUE(fita.Text().contains("O Cupom está CANCELADO na SEFAZ e no sistema não."));
}

TEST_F(CupomOperacoes, KeyOfAnOfflineCouponSentInAnotherFormIgnoresTheMode) {
  struct Caso {
    QString chave;
    bool ignora;
  };
  // The digit at index 34, the 35th of the key, holds the emission type. The first case puts a 9
  // there while the coupon is sent in the normal form, so the mode must be ignored. The last case
  // cuts the key just before that digit, and a missing digit must not pass for a 9.
  const Caso casos[] = {{chave.left(34) + "9" + chave.mid(35), true}, {chave, false}, {chave.left(34), false}};
  for (const Caso &c : casos) {
    db.Exec(QString("UPDATE kovra_pdv.cupom SET chave_acesso = '%1', situacao = 'D' WHERE id_cupom = 26301").arg(c.chave));
    // The result is left unchecked because only the lot kept in txt2 matters here.
    Envia(26301);
    EXPECT_EQ(Committed("select txt2 from kovra_pdv.cupom where id_cupom = 26301").contains("ignorarmodo=true"), c.ignora)
        << c.chave.toStdString();
  }
}

TEST_F(CupomOperacoes, PrintingEmailXmlAndVoiding) {
  ASSERT_TRUE(Envia(26301));
  // A reprint on the server's printer without a printer configured.
  db.Exec("UPDATE kovra_pdv.parametros SET forma_impressao = 'E', nfce_impressora = NULL WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, N::tcDBE, 0, N::oePDV);
  edoc->ImprimirNFCe(chave, &fita);
  // With no printer configured the Impressora parameter is left out altogether, not sent empty.
  EXPECT_EQ(Pedidos().last(), "GET /ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave +
                                  "&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA");
  db.Exec("UPDATE kovra_pdv.parametros SET nfce_impressora = 'Caixa 1 #2' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, N::tcDBE, 0, N::oePDV);
  edoc->ImprimirNFCe(chave, &fita);
  // The printer's name is encoded: "Caixa 1 #2" becomes "Caixa+1+%232". A bare # would begin the
  // fragment of the address and cut off the parameters after it.
  EXPECT_EQ(Pedidos().last(), "GET /ManagerAPIWeb/nfce/imprime?ChaveNota=" + chave +
                                  "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1+%232&quantidade=1"
                                  "&TextoLivre=SEGUNDA%20VIA");
  db.Exec("UPDATE kovra_pdv.parametros SET forma_impressao = 'P' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, N::tcDBE, 0, N::oePDV);
  edoc->ImprimirNFCe(chave, &fita);
  EXPECT_EQ(manager.Server().LastRequest().Path, "/ManagerAPIWeb/printmanager");
  EXPECT_EQ(QString::fromUtf8(manager.Server().LastRequest().Body),
            "chave=" + chave + "&Visao=TspdNFCe&sincronizadopm=0&cnpj=11222333000181&grupo=FRIGOVALE");

  // A file the server names elsewhere, or of another kind, is refused and nothing is opened.
  db.Exec("UPDATE kovra_pdv.parametros SET forma_impressao = 'L' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, N::tcDBE, 0, N::oePDV);
  // Cleared because the send at the start has already printed a file.
  shell.clear();
  // The first reply names another host. The second stays on the server but points to something
  // that is not a PDF. Each scripted reply serves one request, so the third call gets the real
  // file.
  manager.ScriptReply("http://127.0.0.2:9/boleto.pdf");
  EXPECT_THROW(edoc->ImprimirNFe_NFCeManagerEdoc("26301", chave, N::teNFCE, "R"), Exception);
  manager.ScriptReply(manager.BaseURL() + "/ManagerAPIWeb/xmls?tipo=nfce");
  EXPECT_THROW(edoc->ImprimirNFe_NFCeManagerEdoc("26301", chave, N::teNFCE, "R"), Exception);
  EXPECT_TRUE(shell.isEmpty());
  edoc->ImprimirNFe_NFCeManagerEdoc("26301", chave, N::teNFCE, "R");
  EXPECT_TRUE(Pedidos().contains("GET /ManagerAPIWeb/nfce/imprime?chavenota=" + chave + "&url=1&TextoLivre=SEGUNDA%20VIA"));
  EXPECT_EQ(shell, QStringList{"print " + chave + ".pdf"});

  // E-mail: the two lines encoded as one text.
  edoc->EnviarEmailNFCe(26301, "maria@cliente.test", chave, &fita, N::teNFCE);
  // The equals signs and line ends are encoded too, including the line end after the last line, so
  // the body holds no plain field at all.
  EXPECT_EQ(manager.Server().LastRequest().Body,
            URLEncode("EmailDestinatario=maria@cliente.test\r\nChaveNota=" + chave + "\r\n").toUtf8());
  EXPECT_EQ(manager.Documents("nfce").back().emails, QStringList{"maria@cliente.test"});

  // The XML, unwrapped, saved and opened when asked.
  dialogs.Answer(mrYes, "Deseja visualizar o arquivo XML referente ao cupom nº 26301?");
  shell.clear();
  edoc->RecuperarXMLNFCe(chave, &fita, 26301, N::teNFCE);
  EXPECT_EQ(shell, QStringList{"open " + chave + ".xml"});
  EXPECT_TRUE(fita.Text().contains("Arquivo xml gerado em: "));

  // Voiding: the fields in order; an accepted range ("|102|") is read, and raised on request.
  const TRetornoManager r = edoc->InutilizarNFCe("1", "40", "42", "Numeracao pulada pelo caixa", false, N::teNFCE);
  EXPECT_EQ(r.codigoRetorno, "102");
  EXPECT_TRUE(r.retorno_completo.contains("|102|"));
  EXPECT_EQ(QString::fromUtf8(manager.Server().LastRequest().Body),
            "Ano=" + CurrentDate().toString("yy") +
                "&Serie=1&NFIni=40&NFFin=42&CNPJ=11222333000181&Justificativa=Numeracao+pulada+pelo+caixa");
  // The server records series 1 and numbers 40 to 42 as one range, not as three voidings.
  EXPECT_EQ(manager.Voidings("nfce"), QStringList{"1:40-42"});
  try {
    edoc->InutilizarNFCe("1", "43", "43", "Numeracao pulada pelo caixa", true, N::teNFCE);
    ADD_FAILURE();
  } catch (const Exception &E) {
    EXPECT_EQ(E.Message(), "Inutilizacao homologada, Inutilização de número homologado");
  }
  EXPECT_THROW(edoc->InutilizarNFCe("1", "44", "44", "curta", true, N::teNFCE), Exception);
}

TEST_F(CupomOperacoes, RepliesReadAndCleaned) {
  // Short replies: a missing delimiter gives an empty field and keeps the rest whole.
  const struct {
    const char *texto, *protocolo, *codigo, *resto;
  } curtas[] = {{"135260000009|135|Evento registrado|18/12/2026 10:00:00", "135260000009", "135",
                 "Evento registrado|18/12/2026 10:00:00"},
                {"OK|135", "OK", "", "135"},
                {"sem delimitador", "", "", "sem delimitador"}};
  // Text up to the first delimiter is the protocol, text up to the second is the code, and the
  // remainder stays whole even if it holds more delimiters. In "OK|135" the protocol takes "OK";
  // no second delimiter is left, so the code is empty and "135" ends up in the description.
  for (const auto &c : curtas) {
    const TRetornoManager r = edoc->lerRetornoCancelamentoManager(c.texto);
    EXPECT_EQ(r.protocoloCancelamento, c.protocolo) << c.texto;
    EXPECT_EQ(r.codigoRetorno, c.codigo) << c.texto;
    EXPECT_EQ(r.descricaoRetorno, c.resto) << c.texto;
  }
  // The XML without its wrapper, or as it comes.
  const std::pair<const char *, const char *> xmls[] = {
      {"<![CDATA[<nfeProc/>\\linedelimiter]]>", "<nfeProc/>"}, {"<nfeProc/>", "<nfeProc/>"},
      {"<nfeProc/>]]>", "<nfeProc/>"}};
  // Opening and closing marks are removed independently of each other, as the third case has only
  // the closing one. In the first case the literal \linedelimiter before the closing mark goes
  // too.
  for (const auto &[entrada, saida] : xmls) EXPECT_EQ(N::extrairXMLRetorno(entrada), saida) << entrada;

  // Rejections raise the text after the second delimiter.
  const std::pair<const char *, const char *> rejeicoes[] = {
      {"EXCEPTION|EspdManException|Falhou", "Falhou"}, {"1|539|Rejeicao: Duplicidade", "Rejeicao: Duplicidade"},
      {"1|102|Inutilizacao homologada", "Inutilizacao homologada"}};
  for (const auto &[texto, mensagem] : rejeicoes) {
    try {
      // A leading 1 raises in these cases whatever code follows, even 102, which stands for an
      // accepted voiding. InutilizarNFCe therefore has to tell acceptance from rejection by more
      // than this check.
      edoc->verificaRejeicaoManager(texto);
      ADD_FAILURE() << texto;
    } catch (const Exception &E) {
      EXPECT_EQ(E.Message(), mensagem);
    }
  }
  EXPECT_NO_THROW(edoc->verificaRejeicaoManager("135|100|Autorizado"));

  // Status: the environment and the mode; without "MODOATUAL" no environment.
  const N::TStatusNFCe s = ValidarStatusNFCe(
      "AMBIENTE=2-Homologação\r\nMODOATUAL=FSDA\r\nSCAN=    Em operação\r\nNORMAL=    Serviço em Operação\r\n[Estatística]");
  EXPECT_EQ(s.Ambiente, "2-Homologação");
  EXPECT_EQ(s.Modo, 1);
  // Taken from the NORMAL line and not from SCAN, which comes earlier in the text, and without the
  // padding blanks.
  EXPECT_EQ(s.SitSefaz, "Serviço em Operação");
  EXPECT_EQ(ValidarStatusNFCe("AMBIENTE=2-Homologação NORMAL=ok").Ambiente, "");
  EXPECT_EQ(edoc->ConsultarStatusNFCe(&fita).Ambiente, "2-Homologação");

  // The offline-resolve flag is cleared only for the late date-time and the stand-by.
  for (const auto &[retorno, fica] : {std::pair<const char *, const char *>{"Rejeicao: Data-Hora de Emissao atrasada", "0"},
                                      {"EXCEPTION|EspdManNFCeStandByException|aguarde", "0"},
                                      {"Rejeicao: outra coisa", "1"}}) {
    // Set to 1 before each reply, so a 0 afterwards can only come from the call.
    db.Exec("UPDATE kovra_pdv.cupom SET resolver_contingencia_offline = 1 WHERE id_cupom = 26302");
    edoc->TratarRejeicaoManagerNFCe(retorno, 26302);
    EXPECT_EQ(Committed("select resolver_contingencia_offline from kovra_pdv.cupom where id_cupom = 26302"), fica)
        << retorno;
  }
  EXPECT_EQ(edoc->retornaDescricaoSituacaoCupom("G"), "Denegada");

  // An expired certificate at the server is shown and the status is not read.
  manager.SetStatusText("nfe", "CERTIFICADO VENCIDO EM 01/12/2026 00:00:00");
  EXPECT_EQ(edoc->ConsultarStatusNFe(&fita).Ambiente, "");
  EXPECT_TRUE(edoc->lblInfoCertificado->Caption().startsWith("Atenção! CERTIFICADO VENCIDO EM 01/12/2026"));
  EXPECT_TRUE(edoc->pnlVerificaCertificado->Visible());
}

TEST_F(CupomOperacoes, PaymentCodesOfTheTechnicalNoteWaitForItsDate) {
  // Here 26301 is the id of a payment form, not of the coupon; coupon 26302 is the one sent. The
  // starting date is counted from the current day, so it lies 30 days ahead whenever the test
  // runs.
  db.Exec("UPDATE kovra_pdv.forma_pagamento SET codigo_sefaz = '17' WHERE id_forma_pagamento = 26301;"
          "UPDATE kovra_pdv.nota_tecnica_vigencia SET data_vigencia = trunc(oracle.sysdate()) + 30"
          " WHERE codigo_nota_tecnica = '2020.006'");
  // This refusal ends in EAbort and not in false, and its message goes to the manager's own
  // RichProgresso instead of the tape passed in.
  EXPECT_THROW(Envia(26302), EAbort);
  EXPECT_TRUE(edoc->RichProgresso->Text().contains("Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão"
                                                   " válidos a partir do dia"))
      << edoc->RichProgresso->Text().toStdString();
  for (const QString &p : Pedidos()) EXPECT_FALSE(p.contains("envia")) << p.toStdString();
}

TEST_F(CupomOperacoes, ReasonsLookUpsAndTheReturnLog) {
  TComboBox combo(nullptr);
  combo.Items()->Add("já havia");
  edoc->CarregarMotivosContingenciaNFCe(&combo);
  // The reasons are added after what the list already held; loading does not clear it.
  EXPECT_EQ(combo.Items()->ToList(), (QStringList{QString::fromUtf8("já havia"), QString::fromUtf8("Sem acesso à internet"),
                                                  "Servidor da SEFAZ fora do ar", "Queda de energia"}));
  // No reason is preselected, so the user has to pick one.
  EXPECT_EQ(combo.ItemIndex(), -1);

  EXPECT_EQ(edoc->retornaCategoriaCupom(26301), 26401);
  db.Exec("UPDATE kovra_pdv.categoria_pedido SET cnpj_intermediador = '99888777000100', identificacao_perfil = 'loja-x'"
          " WHERE sequencial_categoria_pedido = 26401");
  EXPECT_EQ(edoc->retornaCNPJIntermediadorCategoriaPDV(26401), "99888777000100");
  EXPECT_EQ(edoc->retornaPerfilIntermediadorCategoriaPDV(26401), "loja-x");
  edoc->setarSituacaoCupomNaoTransmitido(26302);
  EXPECT_EQ(Situacao(26302), "B");

  // The return log commits itself and nothing of the caller's open work.
  Database1()->StartTransaction();
  TQuery q;
  q.SetDatabase(Database1());
  q.SQL()->SetText("UPDATE kovra_pdv.cupom SET email = 'nao@fica.test' WHERE id_cupom = 26302");
  q.ExecSQL();
  // Called while the caller's transaction holds an uncommitted change. If the log were committed
  // on that transaction, the e-mail would survive the rollback. The quotes and the semicolon check
  // that the text reaches the row unchanged.
  edoc->Registra_Log_Retorno("F_PDV", "ENVIO", "obs com 'aspas' e ; ponto");
  Database1()->Rollback();
  EXPECT_EQ(Committed("select observacao from kovra.log_kovra where form = 'F_PDV'"), "obs com 'aspas' e ; ponto");
  EXPECT_EQ(Committed("select count(*) from kovra_pdv.cupom where email = 'nao@fica.test'"), "0");

  // A terminal without a SAT manager: the CF-e resend names the missing settings.
  bool resultado = true;
  try {
    edoc->ReenviarCFe(&fita, {}, N::TeCFE, "CAIXA1", 26301, resultado);
    ADD_FAILURE() << "no error";
  } catch (const Exception &e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
  }
  // The variable starts as true, so the false was set by the call even though it ended in an
  // exception.
  EXPECT_FALSE(resultado);
}

TEST_F(CupomOperacoes, CouponSentAsNFeOpensItsDanfe) {
  ASSERT_TRUE(Envia(26301, {}, N::TeNFE));
  EXPECT_EQ(Situacao(26301), "A");
  EXPECT_TRUE(Pedidos().contains("POST /ManagerAPIWeb/nfe/envia"));
  EXPECT_TRUE(Pedidos().contains("GET /ManagerAPIWeb/nfe/imprime?chavenota=" + chave + "&url=1&ModoImpressao=PDF"));
  // As an NF-e the document is opened for viewing, where the NFC-e of the first test is sent
  // straight to print.
  EXPECT_EQ(shell, QStringList{"open " + chave + ".pdf"});
  const QString lote = Committed("select txt2 from kovra_pdv.cupom where id_cupom = 26301");
  // These are searched for anywhere in the lot, not as whole lines, so "ID_A03=NFE" is enough
  // without the key that follows it. The blank after "Assunto=" is part of the text.
  for (const char *linha : {"ID_A03=NFE", "MOD_B06=55", "TPIMP_B21=1", "Assunto= Você recebeu uma NF-e!"})
    EXPECT_TRUE(lote.contains(linha)) << linha;
  EXPECT_TRUE(fita.Text().contains("Autorizado o uso da NFe"));
}
