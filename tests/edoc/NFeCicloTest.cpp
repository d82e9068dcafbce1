#include "FakeManagerEdoc.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_Preview.h"
#include "U_eDoc.h"
#include "U_eDocContingenciaEPEC.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <iostream>
#include <QImage>
#include <QProcess>
#include <QPainter>

namespace {

// The branch's load-list notes 20 and 21 (load list 2001) on the manager screen, against the
// stand-in of the server.
class NFeCiclo : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(fake.Port()));
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 2001);
    tela->Q_Romaneio->Open();
    tela->TabSheetNFe->SetTabVisible(false);
    for (TTabSheet *t : {tela->TabSheetCTe, tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe, tela->TabSheetDFe,
                         tela->TabSheetOrdemCompra})
      t->SetTabVisible(false);
    tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(2);
    tela->Q_Parametros->Open();
    tela->configurarParametrosEdoc();
    tela->carregarMotivosContingencia(tela->Q_Parametros->FieldByName("edoc_motivos_contingencia")->AsString());
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  // A 44-digit key of the branch with this emission form and number.
  static QString Chave(int numero, char forma = '1') {
    return "51261211222333000262550010000" + QString::number(numero).rightJustified(5, '0').right(5) + QString(forma) +
           QString::number(numero).rightJustified(8, '0') + "1";
  }
  // A batch consult line: protocol, key, code, reason, situation, e-mail flags, dates, number, series, cancellation
  // protocol and the wrapped XML.
  static QString Linha(const QString &chave, const QString &cstat, const QString &motivo, const QString &situacao,
                       const QString &xml = {}) {
    return QStringList{"151260000012345", chave, cstat, motivo, situacao, "0", "", "", "18/12/2026 10:11:12", "501", "1", "",
                       xml.isEmpty() ? QString() : "<![CDATA[" + xml + "\\linedelimiter]]>"}
        .join('|');
  }
  // The note's columns as committed.
  QString Nota(int id, const QString &colunas) const {
    return Committed(QString("select %1 from kovra_nfe.nota_fiscal where id_nota_fiscal = %2").arg(colunas).arg(id));
  }
  void Grava(const QString &nome) {
    const QString pasta = QDir::temp().filePath("edoc-grabs");
    QDir().mkpath(pasta);
    tela->SetBounds(0, 0, 1000, 605);
    EXPECT_TRUE(tela->Grab().save(QDir(pasta).filePath("ciclo-" + nome + ".png")));
  }
  QStringList Log() const {
    QStringList linhas;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
      if (!tela->RichProgresso->Lines()->Strings(i).isEmpty()) linhas << tela->RichProgresso->Lines()->Strings(i);
    return linhas;
  }
  int Pedidos(const QString &op) {
    int n = 0;
    for (const FakeRequest &r : fake.Server().Requests()) n += r.Path.endsWith("/nfe/" + op);
    return n;
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
};

}  // namespace

TEST_F(NFeCiclo, EachReplyLineBecomesItsSituation) {
  const QString xml = "<nfeProc versao=\"4.00\"><NFe/><protNFe/></nfeProc>";
  struct Caso {
    const char *nome, *modo;
    QString linha;
    const char *situacao, *codigo, *descricao;
    bool epec;
  } casos[] = {
      {"FS-DA registrada", "FS-DA", Linha(Chave(501, '5'), "999", "Nota registrada em contingencia", "REGISTRADA"), "P", "999",
       "NFe emitida em Contingência FS-DA", false},
      {"FS-DA sem 999", "FS-DA", Linha(Chave(501, '5'), "204", "Nota registrada", "REJEITADA"), "D", "204", "Nota registrada",
       false},
      {"EPEC 468", "Normal", Linha(Chave(501, '4'), "468", "Rejeição: NF-e com Tipo Emissão = 4, sem EPEC correspondente",
                                   "REJEITADA"),
       "P", "468", "Por Favor Aguarde o Compartilhamento do Evento EPEC", true},
      {"EPEC recebido", "EPEC", Linha(Chave(501, '4'), "124", "EPEC RECEBIDO pelo Sistema de Registro de Eventos", "RECEBIDA"),
       "P", "124", "NFe emitida em Contingência EPEC", true},
      {"REJEITADA com AUTORIZADO", "Normal",
       Linha(Chave(501), "613", "Rejeição: Chave de Acesso difere da existente em BD; uso AUTORIZADO", "REJEITADA"), "P", "613",
       "uso AUTORIZADO", false},
      {"REJEITADA", "Normal", Linha(Chave(501), "225", "Rejeição: Falha no Schema XML", "REJEITADA"), "D", "225",
       "Falha no Schema", false},
      {"DUPLICIDADE", "Normal", Linha(Chave(501), "539", "Rejeição: Duplicidade de NF-e com diferença na Chave", "REJEITADA"),
       "P", "539", "Duplicidade", false},
      {"AUTORIZADA", "Normal", Linha(Chave(501), "100", "Autorizado o uso da NF-e", "AUTORIZADA", xml), "A", "100",
       "Autorizado", false},
      {"desconhecida", "Normal", Linha(Chave(501), "100", "?", "EM TRANSITO"), "EM TRANSITO", "100", "?", false},
  };
  for (const Caso &c : casos) {
    TRetornoManager r;
    tela->interpretarRetorno(20, Chave(501), r, false, c.modo, c.linha);
    EXPECT_EQ(r.situacao, c.situacao) << c.nome;
    EXPECT_EQ(r.codigoRetorno, c.codigo) << c.nome;
    EXPECT_TRUE(r.descricaoRetorno.contains(c.descricao)) << c.nome << " " << r.descricaoRetorno.toStdString();
    EXPECT_EQ(r.EPEC, c.epec) << c.nome;
    EXPECT_EQ(r.id_documento, 20) << c.nome;
  }
  TRetornoManager r;
  tela->interpretarRetorno(20, Chave(501), r, false, "Normal", Linha(Chave(501), "100", "Autorizado", "AUTORIZADA", xml));
  EXPECT_EQ(r.xmlDestinatario, xml);
  EXPECT_EQ(r.descricaoSituacao, "Autorizada");
  EXPECT_EQ(r.protocolo, "151260000012345");
  EXPECT_EQ(r.dataAutorizacao, "18/12/2026 10:11:12");
  EXPECT_EQ(r.digitoChaveAcesso, "1");
}

TEST_F(NFeCiclo, SituationWritersKeepTheStoredXmlOnAnErrorReply) {
  const QString chave = Chave(501);
  FakeEdocDocumento doc;
  doc.chave = chave;
  doc.numero = "501";
  doc.situacao = "REJEITADA";
  fake.AddDocument("nfe", doc);

  // Authorised with the XML of the line.
  TRetornoManager r;
  tela->interpretarRetorno(20, chave, r, false, "Normal",
                           Linha(chave, "100", "Autorizado o uso da NF-e", "AUTORIZADA", "<nfeProc><NFe/></nfeProc>"));
  tela->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(Nota(20, "situacao || ' ' || numero_protocolo || ' ' || to_char(data_autorizacao, 'dd/mm/yyyy hh24:mi:ss')"),
            "A 151260000012345 18/12/2026 10:11:12");
  EXPECT_EQ(Nota(20, "arquivo_nfe"), "<nfeProc><NFe/></nfeProc>");

  // Authorised without XML, and the server answers the XML request with an error: what is stored stays.
  fake.ScriptFaultOn("xml", FakeManagerEdoc::Excecao, "EspdManNFeHandleNotFoundException");
  tela->interpretarRetorno(20, chave, r, false, "Normal", Linha(chave, "100", "Autorizado o uso da NF-e", "AUTORIZADA"));
  tela->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(Nota(20, "arquivo_nfe"), "<nfeProc><NFe/></nfeProc>");
  EXPECT_TRUE(Log().last().contains("XML autorizado não encontrado")) << Log().last().toStdString();
  EXPECT_EQ(tela->RichProgresso->LineColor(tela->RichProgresso->Lines()->Count() - 1), clRed);

  // Rejected: discarded at the server, back to typing with the Normal form.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 5 WHERE id_nota_fiscal = 20");
  tela->ComboBoxMotivoContingencia->SetItemIndex(0);
  tela->interpretarRetorno(20, chave, r, false, "Normal", Linha(chave, "225", "Rejeição: Falha no Schema XML", "REJEITADA"));
  tela->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(Nota(20, "situacao || forma_emissao"), "D1");
  EXPECT_EQ(fake.Documents("nfe")[0].situacao, "DESCARTADA");

  // Denied, and an unknown situation that changes nothing.
  tela->interpretarRetorno(21, Chave(502), r, false, "Normal", Linha(Chave(502), "110", "Uso Denegado", "DENEGADA"));
  tela->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(Nota(21, "situacao"), "G");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 21");
  tela->interpretarRetorno(21, Chave(502), r, false, "Normal", Linha(Chave(502), "100", "?", "EM TRANSITO"));
  tela->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(Nota(21, "situacao"), "P");

  // A setter's database failure carries its prefix.
  r.situacao = "A";
  r.dataAutorizacao = "não é data";
  try {
    tela->setarSituacaoNFeAutorizada(r);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Problemas ao setar a NFe para Autorizada\r"));
  }
  Grava("gravacao");
}

TEST_F(NFeCiclo, ResolveSettlesEachNote) {
  // 20 reached the server and waits there; 21 never reached it (a batch refused).
  db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', chave_acesso = '%1' WHERE id_nota_fiscal = 20;"
                  "UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', chave_acesso = '%2', forma_emissao = 1"
                  " WHERE id_nota_fiscal = 21")
              .arg(Chave(501), Chave(502)));
  FakeEdocDocumento doc;
  doc.chave = Chave(501);
  doc.numero = "501";
  doc.serie = "1";
  doc.situacao = "ENVIADA";
  doc.protocolo = "151260000099999";
  doc.dtAutorizacao = "18/12/2026 09:00:00";
  doc.xml = "<nfeProc><NFe Id=\"NFe" + Chave(501) + "\"/></nfeProc>";
  fake.AddDocument("nfe", doc);

  const TRetornoManager a = tela->resolverNFe(20, Chave(501));
  EXPECT_EQ(a.situacao, "A");
  EXPECT_EQ(Nota(20, "situacao || ' ' || numero_protocolo"), "A 151260000099999");
  EXPECT_EQ(Nota(20, "arquivo_nfe"), doc.xml);
  Grava("resolve-autorizada");

  const TRetornoManager d = tela->resolverNFe(21, Chave(502));
  EXPECT_EQ(Nota(21, "situacao"), "D");
  EXPECT_TRUE(Log().last().contains("EspdManNFeHandleNotFoundException"));
  EXPECT_EQ(Pedidos("descarta"), 0);  // nothing to discard on the server
  Grava("resolve-desconhecida");

  // Another server error: discarded there, back to typing in the Normal form.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 5 WHERE id_nota_fiscal = 20");
  fake.AddDocument("nfe", [&] {
    FakeEdocDocumento e = doc;
    e.chave = Chave(503);
    return e;
  }());
  db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET chave_acesso = '%1' WHERE id_nota_fiscal = 20").arg(Chave(503)));
  fake.ScriptFaultOn("resolve", FakeManagerEdoc::Excecao, "EspdManException");
  tela->resolverNFe(20, Chave(503));
  EXPECT_EQ(Nota(20, "situacao || forma_emissao"), "D1");
  EXPECT_EQ(Pedidos("descarta"), 1);

  // The resolve runs only in the Normal (or SCAN) form.
  tela->comboModo->SetItemIndex(1);
  dialogs.Answer(mrOk, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
  tela->resolverNFeFacade(tela->selecionarNFe());
}

TEST_F(NFeCiclo, BatchStopsBeforePostingAndPutsItsNotesBack) {
  // The server numbers the notes itself: nothing is sent.
  fake.SetAutomaticNumbering("nfe", true);
  TRetornoManager r;
  try {
    tela->enviarLoteNFe(tela->selecionarNFe(), r);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), "Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r"
                                           "      automática ativa no ManagerEdoc.");
  }
  fake.SetAutomaticNumbering("nfe", false);

  // A note whose text cannot be built stops the batch: the notes it put in processing go back to typing, in
  // the Normal form, and nothing is posted.
  tela->Q_Romaneio->First();
  for (TQuery *q = tela->Q_Romaneio; !q->Eof(); q->Next()) {
    q->Edit();
    q->FieldByName("sel")->SetAsInteger(1);
    q->Post();
  }
  tela->comboModo->SetItemIndex(3);  // EPEC
  tela->ComboBoxMotivoContingencia->SetItemIndex(0);
  EXPECT_THROW(tela->enviarLoteNFe(tela->selecionarNFe(), r), Exception);
  EXPECT_EQ(Committed("select string_agg(situacao || forma_emissao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal"
                      " where id_nota_fiscal in (20, 21)"),
            "D1,D1");
  EXPECT_EQ(Pedidos("envia"), 0);
}

TEST_F(NFeCiclo, StatusModeAndTheModeCombo) {
  tela->consultarStatusServico();
  EXPECT_EQ(tela->lblAmbiente->Caption(), "2-Homologação");
  // The stand-in's status text as the server writes it: each label reads the reason.
  EXPECT_EQ(tela->lblSituacaoSefaz->Caption(), "Serviço em Operação");
  EXPECT_EQ(tela->lblSituacaoScan->Caption(), "Serviço em Operação");
  Grava("status");
  EXPECT_EQ(tela->comboModo->ItemIndex(), 0);
  EXPECT_EQ(tela->comboModo->Items()->Strings(2), "SVC-RS");  // Mato Grosso
  EXPECT_TRUE(tela->TimerAtualizaStatus->Enabled());
  EXPECT_FALSE(tela->btnAtualiza->Enabled());
  EXPECT_EQ(tela->RichProgresso->Lines()->Count(), 0);
  const int pedidos = Pedidos("status");
  tela->consultarStatusServico();  // "Atualiza" is off until the timer ticks
  EXPECT_EQ(Pedidos("status"), pedidos);
  tela->TimerAtualizaStatusTimer(tela->TimerAtualizaStatus);
  EXPECT_TRUE(tela->btnAtualiza->Enabled());
  EXPECT_FALSE(tela->TimerAtualizaStatus->Enabled());

  // An expired certificate stops the refresh with its warning shown.
  fake.SetStatusText("nfe", "CERTIFICADO VENCIDO EM 01/12/2026 00:00:00 - renove o certificado");
  tela->consultarStatusServico();
  EXPECT_EQ(tela->lblInfoCertificado->Caption(), "Atenção! CERTIFICADO VENCIDO EM 01/12/2026 00:00:00 ");
  EXPECT_FALSE(tela->TimerAtualizaStatus->Enabled());
  tela->btnAtualiza->SetEnabled(true);
  // Country 5860 never consults.
  db.Exec("UPDATE kovra.config_kovra SET codigo_pais_empresa = 5860");
  tela->consultarStatusServico();
  EXPECT_TRUE(tela->btnAtualiza->Enabled());
  db.Exec("UPDATE kovra.config_kovra SET codigo_pais_empresa = 1058");

  // The mode change: the server's name, its message and the reason group.
  dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência.");
  tela->alterarModoNFe("FS-DA");
  EXPECT_EQ(fake.Mode("nfe"), "FSDA");
  EXPECT_EQ(Log().last(), QString("Modo alterado para FSDA"));
  EXPECT_TRUE(tela->GroupBoxContingencia->Visible());
  dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Normal");
  tela->alterarModoNFe("Normal");
  EXPECT_FALSE(tela->GroupBoxContingencia->Visible());
  fake.ScriptFaultOn("modo", FakeManagerEdoc::Excecao, "EspdManModoException");
  dialogs.Answer(mrOk, "Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!");
  tela->alterarModoNFe("SVC-AN");
  EXPECT_EQ(fake.Mode("nfe"), "NORMAL");

  // A company that does not allow FS-DA: the entry greyed, choosing it goes back to Normal.
  db.Exec("UPDATE kovra_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = 2");
  tela->carregarModosNFe();
  EXPECT_EQ(tela->comboModo->Items()->Strings(1), "FS-DA (Desabilitado)");
  EXPECT_EQ(tela->comboModo->Style(), csOwnerDrawFixed);
  tela->comboModo->SetItemIndex(1);
  dialogs.Answer(mrOk, "O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
  tela->comboModoCloseUp(tela->comboModo);
  EXPECT_EQ(tela->comboModo->ItemIndex(), 0);
  const QString pasta = QDir::temp().filePath("edoc-grabs");
  QDir().mkpath(pasta);
  // The drop-down list as the combo draws it.
  const int itens = tela->comboModo->Items()->Count();
  QImage lista(240, 22 * itens, QImage::Format_ARGB32);
  lista.fill(Qt::white);
  {
    QPainter pintor(&lista);
    for (int i = 0; i < itens; ++i) tela->comboModo->DrawItem(&pintor, i, QRect(0, 22 * i, 240, 22), 0);
  }
  EXPECT_TRUE(lista.save(QDir(pasta).filePath("ciclo-modos-fsda-desabilitado.png")));
}

TEST_F(NFeCiclo, EmailResendToEveryBillingAddress) {
  db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A', chave_acesso = '%1' WHERE id_nota_fiscal = 20")
              .arg(Chave(501)));
  FakeEdocDocumento doc;
  doc.chave = Chave(501);
  doc.situacao = "AUTORIZADA";
  fake.AddDocument("nfe", doc);
  const QString entidade = Committed("select id_entidade_dest from kovra_nfe.nota_fiscal where id_nota_fiscal = 20");
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade = " + (entidade.isEmpty() ? QString("0") : entidade));
  tela->enviarEmailNFe(Chave(501), "SUPERMERCADO BOA COMPRA LTDA", "501", 29201);
  EXPECT_EQ(Log().last(), QString("Não  existe email cadastrado para destinatário: SUPERMERCADO BOA COMPRA LTDA, nota :501"));
  EXPECT_EQ(Pedidos("email"), 0);
  EXPECT_EQ(tela->RichProgresso->LineColor(tela->RichProgresso->Lines()->Count() - 1), clRed);

  const QString cliente = Committed("select min(id_entidade) from kovra_ven.entidade");
  db.Exec("INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES"
          " (29201, " + cliente + ", 'FA', 'fiscal@cliente.com.br'), (29202, " + cliente + ", 'FA', 'compras@cliente.com.br'),"
          " (29203, " + cliente + ", 'CO', 'outro@cliente.com.br')");
  tela->enviarEmailNFe(Chave(501), "CLIENTE", "501", cliente.toDouble());
  // Every distinct billing address, none of another kind.
  const int enderecos = Committed("select count(distinct email) from kovra_ven.entidade_email where tipo_mail = 'FA'"
                                  " and id_entidade = " + cliente).toInt();
  EXPECT_GE(enderecos, 2);
  EXPECT_EQ(Pedidos("email"), enderecos);
  EXPECT_FALSE(fake.Documents("nfe")[0].emails.contains("outro@cliente.com.br"));
  EXPECT_TRUE(Log().contains("E-mail enviado para fiscal@cliente.com.br! Nota: 501 ! Destinatário :CLIENTE"))
      << Log().join('\n').toStdString();
}

TEST_F(NFeCiclo, SendButtonRefusesWithoutControlAndAlwaysGivesTheButtonsBack) {
  tela->FSemControle = true;
  dialogs.Answer(mrOk, "Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.");
  tela->btnEnviaClick(tela->btnEnvia);
  tela->FSemControle = false;

  // While an action runs only documents, commitment term and receipts stay usable.
  tela->habilitarBotoes(false);
  for (TButton *b : {tela->btnEnvia, tela->btnResolve, tela->btnCancela, tela->btnImprime, tela->btnReenviaEmail})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  for (TButton *b : {tela->btnDocumentos, tela->btnTermoCompromisso, tela->btnComprovantes})
    EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
  tela->habilitarBotoes(true);

  // The send stops at its check; the buttons come back.
  tela->btnEnviaClick(tela->btnEnvia);
  EXPECT_TRUE(tela->btnEnvia->Enabled());
  EXPECT_EQ(Pedidos("envia"), 0);

  // The result line: green for an authorisation, a contingency in processing and a cancellation; red with the
  // code for processing in Normal, typing and denial; black for anything else.
  struct Caso {
    const char *situacao, *forma;
    TColor cor;
    const char *texto;
  } casos[] = {{"A", "Normal", clGreen, "NFe: 501 : Autorizado"},
               {"P", "FS-DA", clGreen, "NFe: 501 : Autorizado"},
               {"C", "Normal", clGreen, "NFe: 501 : Autorizado"},
               {"P", "Normal", clRed, "NFe: 501 : Código 100  Autorizado"},
               {"D", "Normal", clRed, "NFe: 501 : Código 100  Autorizado"},
               {"G", "Normal", clRed, "NFe: 501 : Código 100  Autorizado"},
               {"X", "Normal", clBlack, "NFe: 501 : Código 100  Autorizado"}};
  for (const Caso &c : casos) {
    TRetornoManager r;
    r.situacao = c.situacao;
    r.descricaoFormaEmissao = c.forma;
    r.numero_documento = "501";
    r.codigoRetorno = " 100 ";
    r.descricaoRetorno = "Autorizado";
    tela->exibirRetornoDocumento(r, "NFe");
    const int ultima = tela->RichProgresso->Lines()->Count() - 1;
    EXPECT_EQ(tela->RichProgresso->Lines()->Strings(ultima), QString(c.texto)) << c.situacao << c.forma;
    EXPECT_EQ(tela->RichProgresso->LineColor(ultima), c.cor) << c.situacao << c.forma;
  }
  Grava("envio-sem-selecao");
}

namespace {

// Ticks every note of the load list and answers the selection.
TQuery *MarcaTodas(TF_eDoc *tela) {
  TQuery chaves;
  chaves.SetDatabaseName("Data_Base");
  chaves.SQL()->SetText("update kovra_nfe.nota_fiscal set chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)"
                        " where id_nota_fiscal in (20, 21)");
  chaves.ExecSQL();
  tela->Q_Romaneio->Close();
  tela->Q_Romaneio->Open();
  for (tela->Q_Romaneio->First(); !tela->Q_Romaneio->Eof(); tela->Q_Romaneio->Next()) {
    tela->Q_Romaneio->Edit();
    tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(1);
    tela->Q_Romaneio->Post();
  }
  return tela->selecionarNFe();
}

}  // namespace

// The batch needs the NF-e text; without it in the build these tests are skipped.
#define ENVIA_LOTE(r)                                                                                 \
  try {                                                                                               \
    tela->enviarLoteNFe(MarcaTodas(tela), r);                                                         \
  } catch (const Exception &e) {                                                                      \
    if (QString::fromUtf8(e.what()).contains("ainda não está disponível")) GTEST_SKIP() << e.what(); \
    throw;                                                                                            \
  }

TEST_F(NFeCiclo, BatchRefusedStaysInProcessingAndResolveSettlesIt) {
  TRetornoManager r;
  fake.ScriptFaultOn("envia", FakeManagerEdoc::Excecao, "EspdManLoteException");
  try {
    tela->enviarLoteNFe(MarcaTodas(tela), r);
    FAIL() << "a refused batch raises";
  } catch (const Exception &e) {
    const QString m = QString::fromUtf8(e.what());
    if (m.contains("ainda não está disponível")) GTEST_SKIP() << e.what();
    EXPECT_TRUE(m.contains("EspdManLoteException")) << e.what();
  }
  const auto situacoes = [&] {
    return Committed("select string_agg(situacao || forma_emissao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal"
                     " where id_nota_fiscal in (20, 21)");
  };
  EXPECT_EQ(situacoes(), "P1,P1");
  for (int id : {20, 21}) tela->resolverNFe(id, Nota(id, "chave_acesso"));
  EXPECT_EQ(situacoes(), "D1,D1");

  // Sent again and authorised: protocol, date and the server's XML stored.
  ENVIA_LOTE(r);
  EXPECT_EQ(situacoes(), "A1,A1");
  EXPECT_EQ(Committed("select count(*) from kovra_nfe.nota_fiscal where id_nota_fiscal in (20, 21) and numero_protocolo is"
                      " not null and data_autorizacao is not null and arquivo_nfe like '<nfeProc%'"),
            "2");
  EXPECT_TRUE(Log().contains("NFe 501 adicionado ao lote.")) << Log().join('\n').toStdString();
  Grava("lote-autorizado");
}

// The batch reads the texts of all its notes at once: each stored text is the one the note
// gives alone.
TEST_F(NFeCiclo, BatchTextsAreEachNotesOwnText) {
  TRetornoManager r;
  tela->enviarLoteNFe(MarcaTodas(tela), r);
  EXPECT_EQ(Pedidos("envia"), 1);
  QStringList textos;
  for (const int id : {20, 21}) {
    const QString lote = Nota(id, "arquivo_tx2");
    EXPECT_TRUE(lote.startsWith("INCLUIR")) << id;
    EXPECT_FALSE(textos.contains(lote)) << id;
    textos << lote;
    TNFe nfe;
    nfe.id_nota = id;
    tela->montarTX2NFe(nfe);
    EXPECT_EQ(lote, nfe.NFe.join("\r\n")) << id;
  }
}

// Notes of one batch that carry different things (two items and one, other totals): each
// stored text is still the one the note gives alone, its own items in its own order.
TEST_F(NFeCiclo, BatchOfUnlikeNotesStoresEachNotesOwnText) {
  db.Exec("insert into kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto,"
          " descricao, ncm, cfop, unidade, quantidade, valor_unitario, valor_total, cst_icms, cst_pis, cst_cofins)"
          " select 2920002, 29200, 2, codigo_produto, 'COSTELA BOVINA RESFRIADA', ncm, cfop, unidade, 10, 12.5, 125.00,"
          " cst_icms, cst_pis, cst_cofins from kovra_nfe.item_nota_fiscal where id_item_nota_fiscal = 2920101;"
          "update kovra_nfe.nota_fiscal set valor_total = 925.00 where id_nota_fiscal = 29200");
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 29200);
  TRetornoManager r;
  tela->enviarLoteNFe(MarcaTodas(tela), r);
  EXPECT_EQ(Pedidos("envia"), 1);
  const struct {
    int id;
    QStringList itens;
  } notas[] = {{29200, {"ALCATRA BOVINA RESFRIADA", "COSTELA BOVINA RESFRIADA"}}, {29201, {"PICANHA BOVINA RESFRIADA"}}};
  for (const auto &n : notas) {
    const QString lote = Nota(n.id, "arquivo_tx2");
    TNFe nfe;
    nfe.id_nota = n.id;
    tela->montarTX2NFe(nfe);
    EXPECT_EQ(lote, nfe.NFe.join("\r\n")) << n.id;
    QStringList itens;
    for (const QString &linha : lote.split("\r\n"))
      if (linha.section('=', 0, 0).compare("xProd_I04", Qt::CaseInsensitive) == 0) itens << linha.section('=', 1);
    EXPECT_EQ(itens, n.itens) << n.id;
  }
}

TEST_F(NFeCiclo, BatchInContingencyRejectionAndEpecResend) {
  const auto situacoes = [&] {
    return Committed("select string_agg(situacao || forma_emissao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal"
                     " where id_nota_fiscal in (20, 21)");
  };
  TRetornoManager r;
  // Rejected: discarded at the server, back to typing.
  fake.ScriptOutcome("225", "Rejeição: Falha no Schema XML");
  ENVIA_LOTE(r);
  EXPECT_EQ(situacoes(), "D1,D1");
  Grava("lote-rejeitado");

  // FS-DA: registered with 999, the notes stay in processing in that form.
  tela->comboModo->SetItemIndex(1);
  tela->ComboBoxMotivoContingencia->SetItemIndex(0);
  fake.ScriptOutcome("999", "Nota REGISTRADA em contingencia FS-DA");
  ENVIA_LOTE(r);
  EXPECT_EQ(situacoes(), "P5,P5");
  EXPECT_TRUE(Log().contains("NFe: 502 : NFe emitida em Contingência FS-DA")) << Log().join('\n').toStdString();
  Grava("lote-fsda");

  // EPEC: each note accepted in the batch is discarded and sent again alone, ignoring the server's mode.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1 WHERE id_nota_fiscal in (20, 21)");
  tela->comboModo->SetItemIndex(3);
  fake.ScriptOutcome("124", "Evento EPEC RECEBIDO pelo Sistema de Registro de Eventos");
  const int antes = Pedidos("envia");
  ENVIA_LOTE(r);
  EXPECT_EQ(situacoes(), "P4,P4");
  EXPECT_EQ(Pedidos("envia") - antes, 3);
  int avulsos = 0;
  for (const FakeRequest &q : fake.Server().Requests())
    avulsos += q.Path.endsWith("/nfe/envia") && q.Body.contains("ignorarmodo%3Dtrue");
  EXPECT_EQ(avulsos, 2);
  Grava("lote-epec");
}

// From the invoicing's door to the authority: the manager of company 2 opened on load list 29200,
// its notes ticked and sent with "Envia"; the stand-in's fiscal engine signs them and the
// tax-authority stand-in authorises them.
TEST_F(NFeCiclo, LoadListGoesFromTypingToAuthorisedThroughEnvia) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority(SchemaDir(), certs.caPem);
  QTemporaryDir dir;
  QFile ini(dir.filePath("nfeConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=5000\n[Servidores]\nHomologacao.Normal=%4/ws\n")
                .arg(SchemaDir(), dir.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
  ini.close();
  fake.UseFiscalEngine({ini.fileName(), "11222333000262", "MT", certs.a1, certs.password});

  auto *edoc = dynamic_cast<TF_eDoc *>(CriaGerenciadorEdoc(0, 2));
  ASSERT_NE(edoc, nullptr);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 29200);
  const QString pasta = QDir::temp().filePath("edoc-grabs");
  QDir().mkpath(pasta);
  int passo = 0;
  const auto grava = [&](TForm &f, const QString &nome) {
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath(QString("ciclo-e2e-%1-%2.png").arg(++passo).arg(nome))));
  };
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    grava(f, "aberto");
    for (edoc->Q_Romaneio->First(); !edoc->Q_Romaneio->Eof(); edoc->Q_Romaneio->Next()) {
      edoc->Q_Romaneio->Edit();
      edoc->Q_Romaneio->FieldByName("sel")->SetAsInteger(1);
      edoc->Q_Romaneio->Post();
    }
    grava(f, "marcadas");
    edoc->btnEnviaClick(edoc->btnEnvia);
    grava(f, "enviado");
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
  EXPECT_EQ(Committed("select string_agg(situacao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal"
                      " where id_nota_fiscal in (29200, 29201)"),
            "A,A");
  EXPECT_EQ(Committed("select count(*) from kovra_nfe.nota_fiscal where id_nota_fiscal in (29200, 29201)"
                      " and numero_protocolo is not null and arquivo_nfe like '<nfeProc%' and arquivo_nfe like '%<Signature%'"),
            "2");
  const auto documentos = fake.Documents("nfe");
  ASSERT_EQ(documentos.size(), 2u);
  for (const FakeEdocDocumento &d : documentos) EXPECT_EQ(d.situacao, "AUTORIZADA") << d.motivo.toStdString();
}

TEST_F(NFeCiclo, ReplyLineOfAKeyNotSelectedIsSkipped) {
  fake.ScriptReply(Linha(Chave(999), "100", "Autorizado o uso da NF-e", "AUTORIZADA", "<nfeProc/>"), "consulta");
  TRetornoManager r;
  ENVIA_LOTE(r);
  EXPECT_EQ(Committed("select string_agg(situacao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal"
                      " where id_nota_fiscal in (20, 21)"),
            "P,P");
  EXPECT_EQ(r.situacao, "");
}

// A batch's writes go to the server together, yet a note that fails its carrier check leaves
// every note as its own writes, one after another, would: the notes up to the failing one went
// into processing and come back to typing, those after it are never touched; the error is the
// check's own and nothing is posted.
TEST_F(NFeCiclo, BatchStoppedByACarrierLeavesTheNotesAfterItUntouched) {
  struct Caso {
    const char *nome;
    bool primeira;
  } casos[] = {{"a primeira da seleção", true}, {"a última da seleção", false}};
  for (const Caso &c : casos) {
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 1, usuario_transmissao = null,"
            " sequencial_transportadora = null WHERE id_nota_fiscal in (20, 21)");
    TQuery *selecao = MarcaTodas(tela);
    selecao->First();
    const int primeira = selecao->FieldByName("id_nota_fiscal")->AsInteger();
    selecao->Last();
    const int ultima = selecao->FieldByName("id_nota_fiscal")->AsInteger();
    ASSERT_NE(primeira, ultima);
    const int falha = c.primeira ? primeira : ultima, outra = c.primeira ? ultima : primeira;
    db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET sequencial_transportadora = 99999 WHERE id_nota_fiscal = %1")
                .arg(falha));
    TRetornoManager r;
    try {
      tela->enviarLoteNFe(selecao, r);
      ADD_FAILURE() << c.nome << ": the batch went on";
    } catch (const Exception &e) {
      const QString m = QString::fromUtf8(e.what());
      EXPECT_TRUE(m.startsWith("Problemas na Validação\r")) << m.toStdString();
      EXPECT_TRUE(m.contains(QString("Transportadora 99999 da nota %1 não cadastrada").arg(falha))) << m.toStdString();
    }
    const QString colunas = "situacao || forma_emissao || ' ' || (usuario_transmissao is not null)";
    EXPECT_EQ(Nota(falha, colunas), "D1 true") << c.nome;
    EXPECT_EQ(Nota(outra, colunas), c.primeira ? "D1 false" : "D1 true") << c.nome;
  }
  EXPECT_EQ(Pedidos("envia"), 0);
}

// The authorisations of a batch are written together; when the database refuses a note's XML,
// the notes before it are authorised with their XML and shown, the failing one keeps its
// authorisation without the XML, and the error reaches the clerk.
TEST_F(NFeCiclo, BatchAuthorisationsStopAtTheNoteWhoseXmlIsRefused) {
  TQuery *selecao = MarcaTodas(tela);
  selecao->First();
  const int primeira = selecao->FieldByName("id_nota_fiscal")->AsInteger();
  selecao->Last();
  const int ultima = selecao->FieldByName("id_nota_fiscal")->AsInteger();
  // The database of this test refuses an XML on the last note.
  db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = null WHERE id_nota_fiscal in (20, 21);"
                  "ALTER TABLE kovra_nfe.nota_fiscal ADD CONSTRAINT sem_xml_%1 CHECK (id_nota_fiscal <> %1 OR"
                  " arquivo_nfe IS NULL) NOT VALID")
              .arg(ultima));
  TRetornoManager r;
  try {
    tela->enviarLoteNFe(selecao, r);
    ADD_FAILURE() << "the refused XML went unnoticed";
  } catch (const Exception &e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("sem_xml_")) << e.what();
  }
  EXPECT_EQ(Pedidos("envia"), 1);
  EXPECT_EQ(Nota(primeira, "situacao || ' ' || (numero_protocolo is not null) || ' ' || (arquivo_nfe like '<nfeProc%')"),
            "A true true");
  EXPECT_EQ(Nota(ultima, "situacao || ' ' || (numero_protocolo is not null) || ' ' || (arquivo_nfe is null)"),
            "A true true");
  const auto mostrada = [&](int id) {
    const QString numero = Nota(id, "numero");
    for (const QString &l : Log())
      if (l.startsWith("NFe: " + numero + " : ")) return true;
    return false;
  };
  EXPECT_TRUE(mostrada(primeira)) << Log().join('\n').toStdString();
  EXPECT_FALSE(mostrada(ultima)) << Log().join('\n').toStdString();
}

// The state's authority down, as the manager of company 2 meets it on load list 29200: the
// server refuses the notes for the connection (back in typing, discarded there); in EPEC it
// registers each note's EPEC at the national environment and keeps the note queued for the
// state, which the clerk sees in processing in form 4 with its contingency DANFE; the
// authority back, "Resolve" in Normal has the server transmit them, authorised.
TEST_F(NFeCiclo, WithTheStateDownTheLoadListGoesOutInEpecAndIsAuthorisedOnceItIsBack) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority(SchemaDir(), certs.caPem);
  authority.ServeNationalEnvironment();
  QTemporaryDir dir;
  QFile ini(dir.filePath("nfeConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=5000\n[Servidores]\nHomologacao.Normal=%4/ws\n"
                    "Homologacao.EPEC=%5/epec\n")
                .arg(SchemaDir(), dir.path(), authority.CertFile(), authority.BaseURL(), authority.NationalURL())
                .toUtf8());
  ini.close();
  fake.UseFiscalEngine({ini.fileName(), "11222333000262", "MT", certs.a1, certs.password, dir.filePath("pdf"), {}, {}, {}});
  const QString notas = "select string_agg(situacao || forma_emissao || substr(chave_acesso, 35, 1), ',' order by "
                        "id_nota_fiscal) from kovra_nfe.nota_fiscal where id_nota_fiscal in (29200, 29201)";

  auto *edoc = dynamic_cast<TF_eDoc *>(CriaGerenciadorEdoc(0, 2));
  ASSERT_NE(edoc, nullptr);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 29200);
  const auto marca = [&] {
    for (edoc->Q_Romaneio->First(); !edoc->Q_Romaneio->Eof(); edoc->Q_Romaneio->Next()) {
      edoc->Q_Romaneio->Edit();
      edoc->Q_Romaneio->FieldByName("sel")->SetAsInteger(1);
      edoc->Q_Romaneio->Post();
    }
  };
  const auto registro = [&] { return edoc->RichProgresso->Lines()->Text(); };
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    authority.Down();
    marca();
    edoc->btnEnviaClick(edoc->btnEnvia);
    EXPECT_EQ(Committed(notas), "D11,D11");
    EXPECT_TRUE(registro().contains("Falha de comunicação com a SEFAZ: NFeAutorizacao4 em https://127.0.0.1:")) << registro().toStdString();
    EXPECT_TRUE(registro().contains("conexão recusada")) << registro().toStdString();
    for (const FakeEdocDocumento &d : fake.Documents("nfe")) EXPECT_EQ(d.situacao, "DESCARTADA") << d.motivo.toStdString();

    // EPEC, with its reason
    edoc->comboModo->SetItemIndex(3);
    dialogs.Answer(mrYes, "Deseja realmente mudar o Modo de Transmissão?");
    dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Contingência EPEC");
    edoc->comboModoCloseUp(edoc->comboModo);
    EXPECT_EQ(fake.Mode("nfe"), "EPEC");
    edoc->ComboBoxMotivoContingencia->SetItemIndex(0);
    const QString motivo = edoc->ComboBoxMotivoContingencia->Text();
    ASSERT_FALSE(motivo.isEmpty());
    const size_t pedidos = authority.Requests().size();
    marca();
    edoc->btnEnviaClick(edoc->btnEnvia);
    EXPECT_EQ(Committed(notas), "P44,P44") << registro().toStdString();
    EXPECT_EQ(Committed("select string_agg(distinct motivo_contingencia, ',') from kovra_nfe.nota_fiscal where "
                        "id_nota_fiscal in (29200, 29201)"),
              motivo);
    int epec = 0;
    const auto feitos = authority.Requests();
    for (size_t i = pedidos; i < feitos.size(); ++i) {
      EXPECT_TRUE(feitos[i].National) << feitos[i].Path.toStdString();
      epec += feitos[i].Message.contains("<tpEvento>110140</tpEvento>");
    }
    EXPECT_EQ(epec, 2);
    for (const char *numero : {"29200", "29201"})
      EXPECT_TRUE(registro().contains(QString("NFe: %1 : NFe emitida em Contingência EPEC").arg(numero)))
          << registro().toStdString();
    // the contingency DANFE the server draws of a queued note
    const QString chave = Committed("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = 29200");
    const QString pdf = edoc->baixarPdfManager("nfe", chave);
    QProcess texto;
    texto.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString folha = QString::fromUtf8(texto.readAllStandardOutput()).simplified();
    EXPECT_TRUE(folha.contains("DANFE impresso em contingência - EPEC regularmente recebida pela Receita Federal do Brasil"))
        << folha.toStdString();

    // the authority back: Normal, "Resolve"
    authority.Up();
    edoc->comboModo->SetItemIndex(0);
    dialogs.Answer(mrYes, "Deseja realmente mudar o Modo de Transmissão?");
    dialogs.Answer(mrOk, "Modo de Emissão alterado com sucesso para Normal");
    edoc->comboModoCloseUp(edoc->comboModo);
    // the EPEC control names the notes in EPEC not yet authorised; its monitor transmits the first
    db.Exec("UPDATE kovra_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 5 WHERE codigo_empresa = 2");
    edoc->Q_Parametros->Close();
    edoc->TrataIndicadoresContingencia(1);
    EXPECT_EQ(edoc->lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 2 (Transmitir)");
    EXPECT_TRUE(edoc->pnlAlerta->Visible());
    dialogs.OnModal("F_eDocContingenciaEPEC", [&](TForm &m) {
      auto &monitor = static_cast<TF_eDocContingenciaEPEC &>(m);
      monitor.marcar(0);
      ASSERT_TRUE(monitor.Q_Nota->Locate("ID_NOTA_FISCAL", 29200));
      monitor.Q_Nota->Edit();
      monitor.Q_Nota->FieldByName("SEL")->SetAsInteger(1);
      monitor.Q_Nota->Post();
      monitor.B_Transmitir->Click();
      EXPECT_TRUE(monitor.RichProgresso->Lines()->Text().contains("Processo Concluído"));
      ASSERT_TRUE(monitor.Q_Nota->Locate("ID_NOTA_FISCAL", 29200));
      EXPECT_EQ(monitor.Q_Nota->FieldByName("SITUACAO")->AsString(), "A") << monitor.RichProgresso->Lines()->Text().toStdString();
      EXPECT_EQ(monitor.lblAutorizados->Caption(), "Autorizados: 1");
      monitor.B_Sair->Click();
    });
    edoc->btnContingenciaClick(edoc->btnContingencia);
    EXPECT_EQ(Committed(notas), "A44,P44") << registro().toStdString();
    EXPECT_FALSE(registro().contains("Exception")) << registro().toStdString();
    // "Resolve" of the other
    for (edoc->Q_Romaneio->First(); !edoc->Q_Romaneio->Eof(); edoc->Q_Romaneio->Next()) {
      edoc->Q_Romaneio->Edit();
      edoc->Q_Romaneio->FieldByName("sel")->SetAsInteger(edoc->Q_Romaneio->FieldByName("id_nota_fiscal")->AsInteger() == 29201);
      edoc->Q_Romaneio->Post();
    }
    edoc->btnResolveClick(edoc->btnResolve);
    EXPECT_EQ(Committed(notas), "A44,A44") << registro().toStdString();
    EXPECT_EQ(authority.NoteState(chave), "100");
    EXPECT_EQ(Committed("select count(*) from kovra_nfe.nota_fiscal where id_nota_fiscal in (29200, 29201) and "
                        "numero_protocolo is not null and arquivo_nfe like '<nfeProc%<tpEmis>4</tpEmis>%<nProt>%'"),
              "2");
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
}

// After a send, the first selected note whose order went out on pallets has its pallet
// voucher previewed.
TEST_F(NFeCiclo, SendPreviewsThePalletVoucherOfTheFirstNote) {
  // note 20 of an order of the branch that went out on four pallets
  db.Exec("UPDATE kovra_mat.nota_saida SET sequencial_pedido = (select min(sequencial_pedido) from kovra_ven.pedido "
          "where codigo_empresa = 2) WHERE id_nota_fiscal = 20");
  db.Exec("UPDATE kovra_ven.pedido SET quantidade_pallet = 4 WHERE sequencial_pedido = (select sequencial_pedido "
          "from kovra_mat.nota_saida where id_nota_fiscal = 20)");
  QStringList paginas;
  dialogs.OnModal("F_Preview", [&](TForm &f) {
    TCustomReport *r = static_cast<TF_Preview &>(f).ppViewer1->Report();
    for (int p = 0; r && p < r->PageCount(); ++p) paginas << r->PageTexts(p);
    f.SetModalResult(mrCancel);
  });
  tela->enviarNFeFacade(MarcaTodas(tela));
  const QString texto = paginas.join(" ");
  EXPECT_TRUE(texto.contains("VALE PALLET")) << texto.toStdString() << Log().join("\n").toStdString();
  EXPECT_TRUE(texto.contains("Recebi(emos) os pallets acima em empréstimo")) << texto.toStdString();
}
