// The point of sale's watch on the document manager, the terminals' emission type and its
// log, and the CF-e SAT operations of the e-document manager, as a point-of-sale program
// drives them against the document-manager and SAT manager stand-ins.
#include "FakeManagerEdoc.h"
#include "FakeSatManager.h"
#include "ModuleFixture.h"
#include "Shell.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QRegularExpression>
#include <QWidget>

namespace {

using E = TF_eDoc;

// Runs TF_eDoc against two in-process servers, one for the document manager and one for the SAT
// manager, with the database rows of company 1 and terminal 31301 pointing at them. Each test then
// checks three places: the coupon or terminal rows, what the servers recorded, and what was
// written to fita or handed to the shell. Message boxes are answered from a queue, so an expected
// text has to be queued before the call that shows it.
class PDVContingencia : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Both variables belong to the whole process, so TearDown unsets them; otherwise a later test
    // would inherit a folder that is deleted with this fixture.
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    qputenv("KOVRA_WINDOWS_TEMP_DIR", temp.path().toUtf8());
    QFile ini(programa.filePath("SAT.ini"));
    // A fatal failure here ends SetUp and skips the test body, but TearDown still runs; edoc's
    // nullptr default keeps the delete there valid.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The group, user and password must stay equal to the ones the sat member is constructed with
    // below.
    ini.write("[SAT]\nCNPJ=11222333000181\nGrupo=FRIGOVALE\nUsuario=caixa\nSenha=Segredo7\n");
    ini.close();
    db.Exec(QString("UPDATE kovra_pdv.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1' WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    // The SAT port sits on the terminal's row, while the document manager's sits on the company's,
    // so SAT tests need coupons of terminal 31301.
    db.Exec(QString("UPDATE kovra_pdv.pdv SET sat_porta = '%1' WHERE sequencial_pdv = 31301").arg(sat.Port()));
    // Nothing is really opened or printed: each request becomes an entry such as "print
    // <key>.pdf". The lambda captures this fixture, so the previous handler has to be put back
    // before the fixture is destroyed.
    anterior = SetShellHandler([this](TShellVerb verbo, const QString &arquivo) {
      shell << QString(verbo == svPrint ? "print " : "open ") + QFileInfo(arquivo).fileName();
    });
    edoc = new E(nullptr);
    // The set-up reads the company's parameters when it is called, so it must follow the update
    // that stores the manager's port.
    edoc->setarParametrosEDocNFCe(1, E::tcDBE, 31301, E::oePDV);
  }
  void TearDown() override {
    delete edoc;
    SetShellHandler(anterior);
    qunsetenv("KOVRA_PROGRAM_DIR");
    qunsetenv("KOVRA_WINDOWS_TEMP_DIR");
    ModuleFixture::TearDown();
  }
  // coluna is pasted into the select, so it may be a whole SQL expression, such as two columns
  // joined by '/'. The 'f' format with no decimals keeps a large id in plain digits instead of an
  // exponent.
  QString Cupom(double id, const QString &coluna) {
    return Committed(QString("select %1 from kovra_pdv.cupom where id_cupom = %2").arg(coluna).arg(id, 0, 'f', 0));
  }
  // "path?query" of the last request the document-manager stand-in took.
  QString UltimoPedido() {
    const FakeRequest p = manager.Server().LastRequest();
    // The question mark appears only with a query: a status request reads
    // "/ManagerAPIWeb/nfe/status", while an empty mode still reads "...?modo=".
    return p.Path + (p.Query.isEmpty() ? QString() : "?" + p.Query);
  }
  QTemporaryDir programa, temp;
  // Constructed with port 0 and asked for Port() in SetUp; as a member it already exists by then
  // and outlives TearDown, so edoc is deleted while its server is still there.
  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "demo"};
  FakeSatManager sat{0, "FRIGOVALE", "caixa", "Segredo7"};
  E *edoc = nullptr;
  TRichEdit fita{nullptr};
  QStringList shell;
  TShellHandler anterior;
};

}  // namespace

// These parsers need only text, so the tests use no fixture. GoogleTest does not allow TEST and
// TEST_F in one suite, hence the separate suite name.
TEST(PDVContingenciaStatus, NFCeStatusReadsItsOwnMarkers) {
  // The NFC-e's states follow their markers after four characters; its modes stop at SCAN.
  const struct {
    // "SCAN=0000Ativo" gives "Ativo" once the four characters are skipped. The first row has no
    // SCAN or NORMAL marker, and both states come back empty.
    QString texto, ambiente, scan, sefaz;
    int modo;
  } casos[] = {
      {"AMBIENTE=Homologação|MODOATUAL=Normal", "Homologação", "", "", 0},
      {"AMBIENTE=2-Homologação\r\nMODOATUAL=FSDA\r\nSCAN=0000Ativo\r\nNORMAL=0000Em operação\r\n[Estatística]",
       "2-Homologação", "Ativo", "Em operação", 1},
      {"AMBIENTE=1 MODOATUAL=SCAN SCAN=0000a NORMAL=0000b [Estatística]", "1", "a", "b", 3},
      {"AMBIENTE=1 MODOATUAL=SVCAN SCAN=0000a NORMAL=0000b [Estatística]", "1", "a", "b", 0},
  };
  for (const auto &c : casos) {
    // SVCAN gives mode 0 here, whereas the NF-e reader in the next test gives 4 for the same word.
    const E::TStatusNFCe s = ValidarStatusNFCe(c.texto);
    EXPECT_EQ(s.Ambiente, c.ambiente) << c.texto.toStdString();
    EXPECT_EQ(s.Modo, c.modo) << c.texto.toStdString();
    EXPECT_EQ(s.SitScan, c.scan) << c.texto.toStdString();
    EXPECT_EQ(s.SitSefaz, c.sefaz) << c.texto.toStdString();
  }
}

TEST(PDVContingenciaStatus, NFeStatusRepliesReadThroughTheirMarkers) {
  const struct {
    // The filler before each state is longer than the NFC-e's, and the NORMAL state ends where
    // "[Estatística]" begins. SVCAN and EPEC share mode 4.
    QString texto, ambiente, scan, sefaz;
    int modo;
  } casos[] = {
      {"AMBIENTE=Homologação|MODOATUAL=Normal|SCAN=0000000000000Ativo;NORMAL=0000000000000Em operação[Estatística]x",
       "Homologação", "Ativo", "Em operação", 0},
      {"AMBIENTE=Produção\r\nMODOATUAL=SVCAN\r\nSCAN=0000000000000Parado\r\nNORMAL=0000000000000Paralisado\r\n"
       "[Estatística]",
       "Produção", "Parado", "Paralisado", 4},
      {"AMBIENTE=2 MODOATUAL=EPEC SCAN=0000000000000a NORMAL=0000000000000b [Estatística]", "2", "a", "b", 4},
      {"AMBIENTE=2 MODOATUAL=SVCRS SCAN=0000000000000a NORMAL=0000000000000b [Estatística]", "2", "a", "b", 5},
      {"AMBIENTE=2 MODOATUAL=FSDA SCAN=0000000000000a NORMAL=0000000000000b [Estatística]", "2", "a", "b", 1},
  };
  for (const auto &c : casos) {
    const E::TStatusNFCe s = E::ValidarStatusNFeParametros(c.texto);
    EXPECT_EQ(s.Ambiente, c.ambiente) << c.texto.toStdString();
    EXPECT_EQ(s.Modo, c.modo) << c.texto.toStdString();
    EXPECT_EQ(s.SitScan, c.scan) << c.texto.toStdString();
    EXPECT_EQ(s.SitSefaz, c.sefaz) << c.texto.toStdString();
  }
  // A mode word it does not know keeps the mode the caller passed.
  E::TStatusNFCe antes;
  // None of the rows above yields 3, so getting 3 back can only come from the status passed in.
  antes.Modo = 3;
  EXPECT_EQ(E::ValidarStatusNFeParametros("AMBIENTE=2 MODOATUAL=XPTO SCAN=0000000000000a NORMAL=0000000000000b", antes)
                .Modo,
            3);
}

TEST_F(PDVContingencia, ModesAndStatusOfTheManager) {
  // The terminal's code is translated, not forwarded: "9" becomes 10 and "5" becomes FSDA. A code
  // without a translation, or an empty one, still sends a request, with an empty mode.
  const struct {
    QString codigo, pedido;
  } modos[] = {{"9", "modo=10"}, {"1", "modo=1"}, {"5", "modo=FSDA"}, {"2", "modo="}, {"", "modo="}};
  for (const auto &m : modos) {
    edoc->SetarModoManagerNFCe(m.codigo);
    EXPECT_EQ(UltimoPedido(), "/ManagerAPIWeb/nfce/modo?" + m.pedido) << m.codigo.toStdString();
  }
  EXPECT_TRUE(edoc->verificarManagerAtivoNFCe());
  manager.ScriptFault(FakeManagerEdoc::Excecao, "EspdManNFCeStandByException");
  // This check uses up the scripted fault; the mode changes that follow expect the manager to
  // answer normally.
  EXPECT_FALSE(edoc->verificarManagerAtivoNFCe());

  dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência FS-DA\r");
  edoc->AlterarModoNFeParametros("FS-DA");
  EXPECT_EQ(UltimoPedido(), "/ManagerAPIWeb/nfe/modo?Modo=FSDA");
  dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Normal");
  edoc->AlterarModoNFeParametros("Normal");
  // Comparing the count is what shows that a blank mode sends nothing, since the last request
  // would still be the earlier one.
  const size_t pedidos = manager.Server().Requests().size();
  edoc->AlterarModoNFeParametros("");
  EXPECT_EQ(manager.Server().Requests().size(), pedidos);
  // A manager that does not answer: the error box, nothing raised.
  manager.ScriptFault(FakeManagerEdoc::ErroHTTP);
  dialogs.Answer(mrOk, "Problemas ao alterar Modo!");
  edoc->SetarModoManagerNFCe("9");

  const E::TStatusNFCe status = edoc->ConsultarStatusNFe(&fita);
  EXPECT_EQ(status.Ambiente, "2-Homologação");
  EXPECT_EQ(UltimoPedido(), "/ManagerAPIWeb/nfe/status");
  EXPECT_TRUE(fita.Text().contains("MODOATUAL="));
  EXPECT_TRUE(edoc->ConsultarStatusNFeParametros().contains("AMBIENTE="));
  EXPECT_TRUE(edoc->ConsultaFormaEmissaoNFCE().contains("NumeroAutomatico"));
  // GetConfig=1 turns the path used for changing the mode into a query of the configuration.
  EXPECT_EQ(UltimoPedido(), "/ManagerAPIWeb/nfce/modo?GetConfig=1");
  EXPECT_TRUE(edoc->ConsultaFormaEmissaoNFE().contains("NumeroAutomatico"));
  EXPECT_EQ(UltimoPedido(), "/ManagerAPIWeb/nfe/modo?GetConfig=1");
}

// Terminal 31312 switches company 31's three online terminals; the reason travels bound.
TEST_F(PDVContingencia, EmissionTypeAndItsLogForThreeTerminals) {
  // 31314 is active but offline and 31315 is online but inactive, which separates the two filters:
  // the switch updates the four active terminals, the log covers only the three that are both
  // active and online.
  db.Exec("INSERT INTO kovra_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao) VALUES"
          " (31311, 31, 1, 'ONLINE'), (31312, 31, 1, 'ONLINE'), (31313, 31, 1, 'ONLINE'),"
          " (31314, 31, 1, 'OFFLINE'), (31315, 31, 0, 'ONLINE')");
  // The quotes and the double dash would break a statement made by pasting the text in, so finding
  // it whole in four rows proves it was passed as a value.
  const QString motivo = "Queda da 'internet'; SEFAZ fora -- ' OR 1=1";
  const QDateTime quando(QDate(2026, 12, 18), QTime(7, 8, 9));
  edoc->AtualizarTipoEmissaoPDVs("9", E::tcDBE, 31, motivo, quando);
  // Without coalesce, one NULL would make the joined text NULL, and string_agg would drop terminal
  // 31315 from the result instead of showing it untouched.
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_pdv || ':' || coalesce(tipo_emissao, '-') || ':' ||"
                      " coalesce(to_char(contingencia_data, 'DD/MM/YYYY HH24:MI:SS'), '-'), ' ' ORDER BY sequencial_pdv)"
                      " FROM kovra_pdv.pdv WHERE codigo_empresa = 31"),
            "31311:9:18/12/2026 07:08:09 31312:9:18/12/2026 07:08:09 31313:9:18/12/2026 07:08:09 "
            "31314:9:18/12/2026 07:08:09 31315:-:-");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_pdv.pdv WHERE contingencia_motivo = $$" + motivo + "$$"), "4");

  // The call is given no time, yet the rows show 07:08:09, the moment stored by the switch; the
  // log must therefore be written after it. The terminal that switched keeps the plain reason, and
  // the others get a prefix naming it.
  edoc->InserirLogTipoEmissao(31312, 9, 77, 31, motivo, "CAIXA2", "9", E::tcBDE);
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_pdv || '|' || motivo || '|' || tipo_emissao || '|' || usuario || '|'"
                      " || id_usuario || '|' || contingencia_forma || '|' || to_char(data, 'HH24:MI:SS'), E'\\n'"
                      " ORDER BY sequencial_pdv) FROM kovra_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv > 31310"),
            "31311|Tipo Emissão Alterado pelo PDV:  31312 Motivo: " + motivo + "|9|CAIXA2|77|9|07:08:09\n"
            "31312|" + motivo + "|9|CAIXA2|77|9|07:08:09\n"
            "31313|Tipo Emissão Alterado pelo PDV:  31312 Motivo: " + motivo + "|9|CAIXA2|77|9|07:08:09");
  // Each row its own id from the sequence, also on a second switch.
  edoc->AtualizarTipoEmissaoPDVs("1", E::tcDBE, 31, "", QDateTime());
  edoc->InserirLogTipoEmissao(31311, 1, 77, 31, QString(300, 'x'), "CAIXA1", "1", E::tcDBE);
  // Two switches over three terminals make six distinct ids, and the 300-character reason is cut
  // to 256.
  EXPECT_EQ(db.Scalar("SELECT count(DISTINCT id_pdv_log_tipo_emissao) || '/' || max(length(motivo))"
                      " FROM kovra_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv > 31310"),
            "6/256");
  // An empty QDateTime is stored as NULL, so returning to normal emission clears the contingency
  // date of the four active terminals.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_pdv.pdv WHERE codigo_empresa = 31 AND contingencia_data IS NULL"
                      " AND tipo_emissao = '1'"),
            "4");
}

TEST_F(PDVContingencia, ReasonsAndTheOfflineResolveMark) {
  TComboBox combo(nullptr);
  edoc->CarregarMotivosContingenciaNFCe(&combo);
  EXPECT_EQ(combo.Items()->Text().split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts),
            (QStringList{"Sem acesso à internet", "Servidor da SEFAZ fora do ar", "Queda de energia"}));
  // No reason is preselected after loading.
  EXPECT_EQ(combo.ItemIndex(), -1);

  // Both coupons start marked, so the unrelated rejection can be seen to leave the mark and the
  // next two to clear it. The exception name arrives in lower case and must still match.
  db.Exec("UPDATE kovra_pdv.cupom SET resolver_contingencia_offline = 1 WHERE id_cupom IN (31301, 31302)");
  edoc->TratarRejeicaoManagerNFCe("Rejeição: Duplicidade de NF-e", 31301);
  EXPECT_EQ(Cupom(31301, "resolver_contingencia_offline"), "1");
  edoc->TratarRejeicaoManagerNFCe("539|Rejeicao: Data-Hora de Emissao atrasada", 31301);
  edoc->TratarRejeicaoManagerNFCe("0|espdmannfcestandbyexception|", 31302);
  EXPECT_EQ(Cupom(31301, "resolver_contingencia_offline") + Cupom(31302, "resolver_contingencia_offline"), "00");
}

// A CF-e from typing to authorised through the SAT stand-in, its resend after the SAT
// manager lost it, and its cancellation.
TEST_F(PDVContingencia, CouponThroughTheSatStandIn) {
  const TRetornoManager r = edoc->EnviarCFeSAT(31302, &fita, {}, E::TeCFE);
  ASSERT_EQ(r.situacao, "A") << fita.Text().toStdString();
  ASSERT_EQ(sat.Cupons().size(), 1u);
  const QString chave = sat.Cupons()[0].Chave;
  EXPECT_EQ(Cupom(31302, "situacao || '/' || chave_acesso"), "A/" + chave);
  // Comparing the whole list also proves that the send caused exactly one shell action.
  EXPECT_EQ(shell, QStringList{"print " + chave + ".pdf"});
  for (const char *linha : {"Início do Envio da CFe ao SAT", "Enviando arquivo...", "Aguardando retorno do SAT...",
                            "Processando retorno do SAT...", "Autorizado o uso da CFe", "Término do Envio da CFe ao SAT"})
    EXPECT_TRUE(fita.Text().contains(linha)) << linha;
  EXPECT_EQ(Cupom(31302, "log_operacao_venda").isEmpty(), false);
  const QString pasta = qEnvironmentVariable("KOVRA_GRAB_DIR");
  // The picture of the memo is taken only when the variable names a folder; an ordinary run skips
  // this block.
  if (!pasta.isEmpty()) {
    fita.Widget()->resize(620, 420);
    EXPECT_TRUE(fita.Widget()->grab().save(QDir(pasta).filePath("pdv-sat-fita.png")));
  }

  // The SAT manager lost it: the coupon left in processing goes back to typing and is sent again.
  sat.Esquecer("31302");
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 31302");
  EXPECT_TRUE(edoc->ReenviarCFe(31302, &fita, {}, "CAIXA1", E::TeCFE));
  // One coupon was forgotten and one sent, so the count is 1 again; the different key below shows
  // that it is a new document.
  EXPECT_EQ(sat.Cupons().size(), 1u);
  const QString nova = sat.Cupons()[0].Chave;
  EXPECT_NE(nova, chave);
  EXPECT_EQ(Cupom(31302, "situacao || '/' || chave_acesso"), "A/" + nova);
  // Known and authorised: adopted without a send.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'P' WHERE id_cupom = 31302");
  // ReenviarCFe returns true both for a new send and for an adopted coupon; the memo's
  // "Atualização realizada!" tells the second case.
  EXPECT_TRUE(edoc->ReenviarCFe(31302, &fita, {}, "CAIXA1", E::TeCFE));
  EXPECT_EQ(sat.Cupons().size(), 1u);
  EXPECT_TRUE(fita.Text().contains("Atualização realizada!"));

  edoc->CancelarCFe(31302, nova, "Cliente desistiu", &fita, "CAIXA1", E::TeCFE);
  EXPECT_EQ(Cupom(31302, "situacao || '/' || cancelamento_motivo || '/' || cancelamento_user"),
            "C/Cliente desistiu/CAIXA1");
  EXPECT_EQ(sat.Cupons()[0].Status, "07000");
  EXPECT_TRUE(fita.Text().contains("Evento Registrado e Vinculado a CFe!"));
  dialogs.Answer(mrOk, "Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
  edoc->CancelarCFe(31302, nova, "De novo", &fita, "CAIXA1", E::TeCFE);
}

TEST_F(PDVContingencia, FailedSatSendsLeaveTheCouponInProcessing) {
  // The SAT manager refuses the coupon: the reply in red, the coupon in processing.
  sat.ScriptEnvio("06010", "Erro de validação do conteúdo");
  // The refusal does not raise: code and text come back inside descricaoRetorno.
  TRetornoManager r = edoc->EnviarCFeSAT(31301, &fita, {}, E::TeCFE);
  EXPECT_TRUE(r.descricaoRetorno.contains("Problema ao Enviar CFe ao SAT: 100001||06010|Erro de validação do conteúdo"))
      << r.descricaoRetorno.toStdString();
  EXPECT_EQ(Cupom(31301, "situacao"), "P");
  EXPECT_TRUE(fita.Text().contains("Término do Envio da CFe ao SAT"));

  // The SAT manager down: the send's message, still in processing.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'D' WHERE id_cupom = 31301");
  // Port 1 is meant to have no SAT manager behind it. The next send uses it without another
  // setarParametrosEDocNFCe, so the terminal's port is read after the set-up.
  db.Exec("UPDATE kovra_pdv.pdv SET sat_porta = '1' WHERE sequencial_pdv = 31301");
  r = edoc->EnviarCFeSAT(31301, &fita, {}, E::TeCFE);
  EXPECT_TRUE(r.descricaoRetorno.startsWith("Ocorreu um erro ao enviar o CF-e ao SAT.")) << r.descricaoRetorno.toStdString();
  EXPECT_EQ(Cupom(31301, "situacao"), "P");

  // Cancelling after the terminal's cash closing: the error box, nothing cancelled.
  db.Exec(QString("UPDATE kovra_pdv.pdv SET sat_porta = '%1' WHERE sequencial_pdv = 31301").arg(sat.Port()));
  // The failed send left the coupon in P; it is put back to D, the typing state, before being sent
  // again.
  db.Exec("UPDATE kovra_pdv.cupom SET situacao = 'D' WHERE id_cupom = 31301");
  ASSERT_EQ(edoc->EnviarCFeSAT(31301, &fita, {}, E::TeCFE).situacao, "A");
  // Dated one minute ahead so that the closing falls after the coupon that has just been
  // authorised.
  db.Exec("INSERT INTO kovra_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento)"
          " VALUES (31301, 31301, CURRENT_TIMESTAMP + interval '1 minute')");
  dialogs.Answer(mrOk, "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.");
  EXPECT_THROW(edoc->CancelarCFe(31301, sat.Cupons()[0].Chave, "x", &fita, "CAIXA1", E::TeCFE), EAbort);
  EXPECT_EQ(Cupom(31301, "situacao"), "A");
  EXPECT_EQ(sat.Cupons()[0].Status, "06000");
}
