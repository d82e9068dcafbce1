#include "Clipbrd.h"
#include "FakeSmtpServer.h"
#include "FakeTripPlanner.h"
#include "FakeTripRegistry.h"
#include "Menus.h"
#include "Forms.h"
#include "NativoAutoridade.h"
#include "Shell.h"
#include "ServicosCobrancaFake.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_Preview.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QDir>
#include <QPainter>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <map>

namespace {

// The manager of company 1 with notes of its own on load list 2500 (carrier 1), each
// with the XML of the demo note of its number.
class NativoSeguimento : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    db.Exec("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, placa_veiculo,"
            " sequencial_transportadora) VALUES (2500, 1, trunc(oracle.sysdate()), 'ABC1D23', 1)");
    // The expedition file's text (process 7) and the carrier's, with placeholders in either case.
    db.Exec("INSERT INTO kovra.processo_notificacao VALUES (7, 'Arquivo da expedição', 'expedicao@frigorifico.example'),"
            " (25001, 'Notas fiscais para a transportadora', 'faturamento@frigorifico.example')"
            " ON CONFLICT (id_processo_notificacao) DO UPDATE SET remetente_default = EXCLUDED.remetente_default");
    db.Exec("INSERT INTO kovra.auto_texto VALUES (25001, 7, 'Arquivo da expedição - pedido <NUMERO_PEDIDO>',"
            " E'Segue o arquivo da expedição do pedido <numero_pedido>.'),"
            " (25002, 25001, 'Romaneio <sequencial_romaneio> - placa <PLACA_VEICULO>', E'Prezada"
            " <razao_social_transportadora>,\\r\\na <razao_social_empresa> informa as notas do romaneio"
            " <sequencial_romaneio>:\\r\\n<lista_dados_notas>')");
    db.Exec("UPDATE kovra_ven.parametros SET id_auto_texto_exped_fat_email = 25001 WHERE codigo_empresa = 1");
    db.Exec("UPDATE kovra_ven.transportadora SET enviar_email_transportadora = 1, id_auto_texto = 25002"
            " WHERE sequencial_transportadora = 1");
    previous = SetShellHandler([this](TShellVerb verb, const QString &file) { shell.push_back({verb, file}); });
  }
  void TearDown() override {
    SetShellHandler(previous);
    NativoAutoridade::TearDown();
  }
  // Note n (25000 + n) of load list 2500 for customer 1001 (entity 1), with its XML.
  double Nota(int n, const QString &situacao, int forma = 1) {
    const QString nNF = QString::number(600 + n);
    const double id = 25000 + n;
    if (!xmls.count(nNF)) {
      TspdNFe &nfe = *edoc->spdNFe;
      xmls[nNF] = nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2(nNF)));
    }
    db.Exec(QString("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso,"
                    " situacao, forma_emissao, tipo_documento, data_emissao, valor_total, destinatario, id_entidade_dest,"
                    " arquivo_nfe, peso_bruto) VALUES (%1, 1, '55', 1, %2, '%3', '%4', %5, 1, trunc(oracle.sysdate()),"
                    " 1500.25, 'SUPERMERCADO BOA COMPRA LTDA', 1, $x$%6$x$, 820.5)")
                .arg(id).arg(nNF, DemoNFeKey(nNF), situacao).arg(forma).arg(xmls[nNF]));
    db.Exec(QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie,"
                    " id_nota_fiscal, sequencial_romaneio, codigo_cliente, sequencial_pedido, situacao)"
                    " VALUES (%1, 1, %2, '1', %1, 2500, 1001, 5001, 'I')")
                .arg(id).arg(nNF));
    return id;
  }
  TQuery *Selecao(std::initializer_list<double> ids) {
    LimpaClausulaIn(1);
    for (double id : ids) InsereClausulaIn(1, id);
    edoc->Q_NFeSelecionada->Close();
    edoc->Q_NFeSelecionada->Open();
    return edoc->Q_NFeSelecionada;
  }
  // The load-list tab on load list 2500 with these notes ticked.
  void MarcaNoRomaneio(std::initializer_list<double> ids) {
    edoc->TabSheetNFe->SetTabVisible(false);
    edoc->TabSheetRomaneio->SetTabVisible(true);
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 2500);
    edoc->Q_Romaneio->Open();
    for (double id : ids) {
      ASSERT_TRUE(edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", id));
      edoc->Q_Romaneio->Edit();
      edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(1);
      edoc->Q_Romaneio->Post();
    }
  }
  // Company 1 mails its invoices through the stand-in, which takes only its account's login.
  void ContaDeEmail(FakeSmtpServer &smtp) {
    smtp.RequireLogin("nfe@frigorifico.example", "segredo-smtp-25");
    db.Exec(QString("UPDATE kovra_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = %1,"
                    " email_remetente = 'nfe@frigorifico.example', usuario_aut_smtp = 'nfe@frigorifico.example',"
                    " senha_email = 'segredo-smtp-25' WHERE codigo_empresa = 1").arg(smtp.Port()));
  }
  QStringList Log() const {
    QStringList linhas;
    for (int i = 0; i < edoc->RichProgresso->Lines()->Count(); ++i) linhas << edoc->RichProgresso->Lines()->Strings(i);
    return linhas;
  }
  static void Grava(const QImage &imagem, const QString &nome) {
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(imagem.save(QDir(pasta).filePath(nome + ".png")));
  }

  TF_eDoc_Nativo *edoc = nullptr;
  ServicosCobrancaFake servicos{db};
  std::map<QString, QString> xmls;
  std::vector<std::pair<TShellVerb, QString>> shell;
  TShellHandler previous;
};

}  // namespace

// ---- The carriers' mail --------------------------------------------------------------

// Eleven notes of one load list: two messages, the first with ten notes and "CONTINUE...",
// the second with the eleventh; the placeholders are replaced whatever their case.
TEST_F(NativoSeguimento, ElevenNotesToOneCarrierGoOutInTwoQueuedMessages) {
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade = 7");  // the carrier's entity: one address
  db.Exec("INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
          " VALUES (25001, 7, 'FA', 'logistica@transrioverde.example')");
  std::vector<double> ids;
  for (int n = 1; n <= 11; ++n) ids.push_back(Nota(n, "A"));
  ids.push_back(Nota(12, "D"));
  LimpaClausulaIn(1);
  for (double id : ids) InsereClausulaIn(1, id);
  edoc->Q_NFeSelecionada->Close();
  edoc->Q_NFeSelecionada->Open();
  edoc->EnviarEmailTransportadora(edoc->Q_NFeSelecionada);

  const QString filtro = " FROM kovra.notificacao WHERE id_processo_notificacao = 25001";
  ASSERT_EQ(db.Scalar("SELECT count(*)" + filtro), "2");
  const QString primeira = db.Scalar("SELECT mensagem" + filtro + " ORDER BY id_notificacao LIMIT 1"),
                segunda = db.Scalar("SELECT mensagem" + filtro + " ORDER BY id_notificacao DESC LIMIT 1");
  EXPECT_EQ(primeira.count("     Nota: "), 10);
  EXPECT_TRUE(primeira.endsWith("CONTINUE...")) << primeira.toStdString();
  EXPECT_EQ(segunda.count("     Nota: "), 1);
  EXPECT_TRUE(primeira.startsWith("Prezada TRANSPORTES RIO VERDE LTDA,\r\na FRIGORIFICO VALE DO RIO VERDE LTDA"))
      << primeira.toStdString();
  EXPECT_TRUE(primeira.contains("     Peso Bruto: 820,5 Kg \r\n     Valor Total: R$ 1500,25\r\n")) << primeira.toStdString();
  EXPECT_EQ(db.Scalar("SELECT DISTINCT assunto" + filtro), "Romaneio 2500 - placa ABC1D23");
  EXPECT_EQ(db.Scalar("SELECT DISTINCT destinatario || ' ' || remetente || ' ' || tabela || ' ' || enviado" + filtro),
            "logistica@transrioverde.example faturamento@frigorifico.example KOVRA_NFE.NOTA_FISCAL 0");
  // Each note travels with its XML and its DANFE.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.notificacao_anexo a JOIN kovra.notificacao n USING (id_notificacao)"
                      " WHERE n.id_processo_notificacao = 25001"),
            "22");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.notificacao_anexo WHERE nome_arquivo = '" + DemoNFeKey("601") +
                      ".pdf' AND substr(anexo, 1, 4) = '%PDF'"),
            "1");
  const QStringList log = Log();
  EXPECT_EQ(log.count("E-mail do Romaneio (2500) enviado para Transportadora (1)."), 2);
  EXPECT_EQ(log.last(), "Envio de email para Transportadora finalizado.");

  // Nothing authorised in the selection: nothing queued, nothing said.
  edoc->RichProgresso->Clear();
  edoc->EnviarEmailTransportadora(Selecao({ids.back()}));
  EXPECT_TRUE(Log().isEmpty());
  EXPECT_EQ(db.Scalar("SELECT count(*)" + filtro), "2");

  // A carrier without addresses, then without its text, only gets a line.
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade_email = 25001");
  edoc->EnviarEmailTransportadora(Selecao({ids.front()}));
  EXPECT_TRUE(Log().contains("Nenhum e-mail da Transportadora (1) configurado!"));
  db.Exec("UPDATE kovra_ven.transportadora SET id_auto_texto = NULL WHERE sequencial_transportadora = 1");
  edoc->EnviarEmailTransportadora(Selecao({ids.front()}));
  EXPECT_TRUE(Log().contains("Texto de E-mail da Transportadora (1) não configurado!"));
  EXPECT_EQ(db.Scalar("SELECT count(*)" + filtro), "2");
}

// ---- Expedition files ------------------------------------------------------------------

namespace {

struct TCasoExpedicao {
  const char *nome, *formato;
  bool comEmail;
  int notificacoes;
  const char *linhaVermelha;  // a piece of the red line, or empty
};

}  // namespace

// Customer 1001 asks for the expedition file; the layout's format decides the file.
TEST_F(NativoSeguimento, ExpeditionFileIsWrittenByItsLayoutAndQueuedPerInvoiceAddress) {
  const double id = Nota(1, "A");
  db.Exec("INSERT INTO kovra_ven.expedicao_leitura (id_expedicao_leitura, sequencial_nota_saida, codigo_produto,"
          " codigo_barras, peso_liquido, data_producao) VALUES"
          " (25101, 25001, '1001', '0107891', 24.35, to_date('05/03/2024', 'DD/MM/YYYY')),"
          " (25102, 25001, '1002', '0107892', NULL, to_date('06/03/2024', 'DD/MM/YYYY'))");
  db.Exec("INSERT INTO kovra_ven.layout_arquivo_exp_rec VALUES (25010, 'TESTE', 'E', 'E', 1)");
  db.Exec("INSERT INTO kovra_ven.layout_exp_rec_campos VALUES (25011, 25010, 'NUMERO_NOTA', '000000000', 1),"
          " (25012, 25010, 'PESO_LIQUIDO', '999,99', 2), (25013, 25010, 'DATA_PRODUCAO', 'yyyymmdd', 3)");
  db.Exec("UPDATE kovra_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 25010"
          " WHERE codigo_cliente = 1001");

  const TCasoExpedicao casos[] = {
      {"spreadsheet text with addresses", "E", true, 1, ""},
      {"no invoice address", "E", false, 0, "não possui email parametrizado no cadastro de entidade, para o recebimento do documento 601!"},
      {"a letter of no format", "X", true, 0, ""},
  };
  for (const TCasoExpedicao &caso : casos) {
    SCOPED_TRACE(caso.nome);
    db.Exec("DELETE FROM kovra.notificacao WHERE id_processo_notificacao = 7");
    db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade_email = 25002");
    if (caso.comEmail)
      db.Exec("INSERT INTO kovra_ven.entidade_email VALUES (25002, 1, 'FA', 'expedicao@boacompra.example')");
    db.Exec(QString("UPDATE kovra_ven.layout_arquivo_exp_rec SET formato = '%1' WHERE id_layout_arquivo_exp_rec = 25010")
                .arg(caso.formato));
    // The demo customer already has two invoice addresses of its own.
    db.Exec("UPDATE kovra_ven.entidade_email SET tipo_mail = 'CO' WHERE id_entidade = 1 AND id_entidade_email <> 25002");
    edoc->RichProgresso->Clear();
    edoc->enviarArquivoExpedicaoEmail(Selecao({id}));
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.notificacao WHERE id_processo_notificacao = 7").toInt(), caso.notificacoes);
    const QStringList log = Log();
    if (QString(caso.linhaVermelha).isEmpty())
      EXPECT_FALSE(log.join("\n").contains("não")) << log.join("\n").toStdString();
    else
      EXPECT_TRUE(log.join("\n").contains(caso.linhaVermelha)) << log.join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(edoc->GetNomeDiretorioTemp() + "EXPEDICAO_NF601.csv"));
  }

  // The spreadsheet text: titles, then two ";" per line; the null weight under "999,99"
  // is a blank, trimmed; dates by the mask.
  db.Exec("UPDATE kovra_ven.layout_arquivo_exp_rec SET formato = 'E' WHERE id_layout_arquivo_exp_rec = 25010");
  edoc->enviarArquivoExpedicaoEmail(Selecao({id}));
  EXPECT_EQ(db.Scalar("SELECT convert_from(a.anexo, 'LATIN1') FROM kovra.notificacao_anexo a JOIN kovra.notificacao n"
                      " USING (id_notificacao) WHERE n.id_processo_notificacao = 7 ORDER BY 1 LIMIT 1"),
            "Nota Fiscal;Peso Liquido;Data Producao\r\n000000601;24,35;20240305\r\n000000601;;20240306\r\n");
  EXPECT_EQ(db.Scalar("SELECT assunto || ' | ' || destinatario || ' | ' || chave FROM kovra.notificacao"
                      " WHERE id_processo_notificacao = 7 LIMIT 1"),
            "Arquivo da expedição - pedido  | expedicao@boacompra.example | 25001");
  EXPECT_EQ(edoc->FcontrolaExibicaoMSGExpedicao, 1);
  EXPECT_EQ(Log().last(), "Envio de email com o Layout da Expedição finalizado.");
}

// The expedition file's message joins the transaction of whoever asks for it: nothing of
// the caller is committed, the caller's rollback takes the message too, a failing message
// takes back only its own rows, and alone the message is committed with its file.
TEST_F(NativoSeguimento, TheExpeditionMessageBelongsToTheCallersTransaction) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("EXPEDICAO_NF601.csv");
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Nota Fiscal\r\n000000601\r\n");
  f.close();
  TDatabase *banco = DataModule_Library->Database1;
  const QString mensagens = "SELECT count(*) FROM kovra.notificacao WHERE id_processo_notificacao = 7";
  const QString placa = "SELECT placa_veiculo FROM kovra_ven.romaneio WHERE sequencial_romaneio = 2500";
  auto registra = [&](const QString &qual) {
    edoc->registrarEmailArquivoExpedicao(qual, "expedicao@boacompra.example", 1, "601", "25001");
  };
  banco->StartTransaction();
  banco->Execute("UPDATE kovra_ven.romaneio SET placa_veiculo = 'XYZ9K88' WHERE sequencial_romaneio = 2500");
  registra(arquivo);
  EXPECT_TRUE(banco->InTransaction());
  EXPECT_EQ(Visto(mensagens), "1");
  EXPECT_EQ(db.Scalar(mensagens), "0") << "nothing committed behind the caller";
  EXPECT_EQ(db.Scalar(placa), "ABC1D23");
  registra(pasta.filePath("sumiu.csv"));
  EXPECT_TRUE(Log().last().startsWith("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição"))
      << Log().join("\n").toStdString();
  EXPECT_TRUE(banco->InTransaction());
  EXPECT_EQ(Visto(mensagens), "1") << "the failed message leaves nothing, the first stays";
  EXPECT_EQ(Visto(placa), "XYZ9K88") << "nor does it undo the caller's work";
  banco->Rollback();  // the caller fails after the message
  EXPECT_EQ(db.Scalar(mensagens), "0");
  EXPECT_EQ(db.Scalar(placa), "ABC1D23");

  registra(arquivo);
  EXPECT_FALSE(banco->InTransaction());
  EXPECT_EQ(db.Scalar("SELECT n.destinatario || ' | ' || a.nome_arquivo || ' | ' || convert_from(a.anexo, 'LATIN1')"
                      " FROM kovra.notificacao n JOIN kovra.notificacao_anexo a USING (id_notificacao)"
                      " WHERE n.id_processo_notificacao = 7"),
            "expedicao@boacompra.example | EXPEDICAO_NF601.csv | Nota Fiscal\r\n000000601\r\n");
}

// A layout field that is no column of the data view, or a title that would close its
// quotes, never reaches the database as SQL: the red line names the field.
TEST_F(NativoSeguimento, LayoutFieldsOutsideTheDataViewAreRefusedNamingTheField) {
  const double id = Nota(1, "A");
  const struct {
    const char *campo, *descricao, *nomeado;
  } casos[] = {
      {"CHAVE_ACESSO FROM KOVRA_NFE.PARAMETROS --", "Chave", "1 - CHAVE_ACESSO FROM KOVRA_NFE.PARAMETROS --"},
      {"SENHA_EMAIL", "Senha", "1 - SENHA_EMAIL"},
      {"NUMERO_NOTA", "Nota\" , (SELECT 1) \"X", "1 - NUMERO_NOTA"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.campo);
    edoc->RichProgresso->Clear();
    TQuery campos;
    campos.SetDatabaseName("Data_Base");
    campos.SQL()->SetText("SELECT :CAMPO CAMPO, :DESCRICAO DESCRICAO, '9' FORMATO FROM DUAL");
    campos.ParamByName("CAMPO")->SetAsString(caso.campo);
    campos.ParamByName("DESCRICAO")->SetAsString(caso.descricao);
    campos.Open();
    edoc->gerarArquivoLayoutExpedicao(&campos, "601", 1, "SUPERMERCADO BOA COMPRA LTDA", 25001, id, 1);
    const QString log = Log().join("\n");
    EXPECT_TRUE(log.contains(QString("possui o campo ") + caso.nomeado + " com problema de formato.")) << log.toStdString();
    EXPECT_EQ(edoc->FcontrolaExibicaoMSGExpedicao, 0);
  }
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.notificacao WHERE id_processo_notificacao = 7"), "0");
}

// The four text formats of the layout writer over one row: a fixed text whose separators
// are blanked in P and I, a null weight under a mask of nines (one blank, trimmed in P and I,
// a formatted zero after the first column of T), a date rewritten by its mask.
TEST_F(NativoSeguimento, LayoutWriterLaysTheColumnsOutPerFormat) {
  db.Exec("INSERT INTO kovra_ven.layout_arquivo_exp_rec VALUES (25020, 'FORMATOS', 'E', 'F', 1)");
  db.Exec("INSERT INTO kovra_ven.layout_exp_rec_campos VALUES (25021, 25020, 'CODIGO_PRODUTO', 'XXXXXXXX', 1),"
          " (25022, 25020, 'TEXTO_FIXO', 'A;B|C', 2), (25023, 25020, 'PESO_LIQUIDO', '999,99', 3),"
          " (25024, 25020, 'DATA_PRODUCAO', 'yyyymmdd', 4), (25025, 25020, 'PESO_LIQUIDO', '999,99', 5)");
  const struct {
    const char *formato, *linha;
  } casos[] = {
      {"F", "1001    A;B|C 2024030512,5"},
      {"P", "1001;A B|C;;20240305;12,5"},
      {"I", "1001|A;B C||20240305|12,5"},
      {"T", "1001,A;B|C,0.,20240305,12.5"},  // a later numeric column takes the null as a formatted zero
      {"X", ""},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.formato);
    TQuery dados;
    dados.SetDatabaseName("Data_Base");
    dados.SQL()->SetText("SELECT '1001' \"Produto\", 'x' \"Texto Fixo\", CAST(NULL AS NUMERIC) \"Peso Liquido\","
                         " '05/03/2024' \"Data Producao\", 12.5 \"Peso\" FROM DUAL");
    dados.Open();
    const QString arquivo = programa.filePath(QString("layout-%1.txt").arg(caso.formato));
    TF_eDoc_Nativo::geraArquivoLayout(&dados, caso.formato, 25020, arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), QString(caso.linha).isEmpty() ? QString() : QString(caso.linha) + "\r\n");
  }
}

// ---- E-mail and export ---------------------------------------------------------------

// A recipient with two invoice addresses gets two messages with XML and DANFE; the SMTP
// password reaches the server and nothing else. A refused address ends that note only.
TEST_F(NativoSeguimento, InvoiceMailGoesToEachAddressAndARefusalEndsOnlyItsNote) {
  FakeSmtpServer smtp;
  ContaDeEmail(smtp);
  db.Exec("UPDATE kovra_ven.entidade_email SET tipo_mail = 'CO' WHERE id_entidade = 1");
  db.Exec("INSERT INTO kovra_ven.entidade_email VALUES (25003, 1, 'FA', 'fiscal@boacompra.example'),"
          " (25004, 1, 'FA', 'compras@boacompra.example')");
  const double a = Nota(1, "A"), b = Nota(2, "A");
  edoc->gerenciaReenvioemails(Selecao({a, b}), false);
  auto mails = smtp.Mails();
  ASSERT_EQ(mails.size(), 4u);
  EXPECT_EQ(mails[0].Recipients, QStringList{"fiscal@boacompra.example"});
  EXPECT_EQ(mails[1].Recipients, QStringList{"compras@boacompra.example"});
  EXPECT_EQ(mails[0].User, "nfe@frigorifico.example");
  EXPECT_EQ(mails[0].Header("Subject"), "NOTA FISCAL ELETRÔNICA : 601");
  QStringList anexos;
  for (const auto &parte : mails[0].Parts())
    if (!parte.FileName.isEmpty()) anexos << parte.FileName;
  EXPECT_EQ(anexos, (QStringList{DemoNFeKey("601") + ".xml", DemoNFeKey("601") + ".pdf"}));
  EXPECT_EQ(Log().filter("! Nota: 602 ! Destinatário :SUPERMERCADO BOA COMPRA LTDA").size(), 2);

  smtp.RefuseRecipient("compras@boacompra.example");
  edoc->RichProgresso->Clear();
  edoc->gerenciaReenvioemails(Selecao({a, b}), false);
  EXPECT_EQ(smtp.Mails().size(), 6u);  // each note reached its first address and stopped at the refused one
  EXPECT_EQ(Log().filter("compras@boacompra.example").size(), 2) << Log().join("\n").toStdString();
  EXPECT_FALSE(Log().join("\n").contains("segredo-smtp-25"));
  EXPECT_TRUE(edoc->spdNFe->EmailSettings().Senha.isEmpty());

  // After an authorisation nothing is said, and only authorised notes are mailed.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 25002");
  edoc->RichProgresso->Clear();
  edoc->gerenciaReenvioemails(Selecao({a, b}), true);
  EXPECT_TRUE(Log().isEmpty());  // the refused address of 601 included
  ASSERT_EQ(smtp.Mails().size(), 7u);
  EXPECT_EQ(smtp.Mails()[6].Header("Subject"), "NOTA FISCAL ELETRÔNICA : 601");
}

// A session without the installation's key opens no secret: the manual mail names the rule
// in red, sends nothing, and the password shows nowhere.
TEST_F(NativoSeguimento, InvoiceMailWithoutTheKeyNamesTheRuleAndSendsNothing) {
  FakeSmtpServer smtp;
  ContaDeEmail(smtp);
  db.Exec("INSERT INTO kovra_ven.entidade_email VALUES (25003, 1, 'FA', 'fiscal@boacompra.example')");
  PQclear(PQexec(host, "SELECT set_config('kovra.chave_segredos', '', false)"));
  edoc->gerenciaReenvioemails(Selecao({Nota(1, "A")}), false);
  EXPECT_TRUE(smtp.Mails().empty());
  EXPECT_EQ(Log().filter("Regra dos segredos: kovra_nfe.parametros.senha_email só se abre com a chave desta instalação,"
                         " que não foi entregue a esta sessão.").size(), 1) << Log().join("\n").toStdString();
  EXPECT_FALSE(Log().join("\n").contains("segredo-smtp-25"));
}

// Export and manual e-mail take authorised and cancelled notes only, naming the others.
TEST_F(NativoSeguimento, ExportAndMailRefuseNotesNeitherAuthorisedNorCancelled) {
  const double a = Nota(1, "A"), c = Nota(2, "C"), g = Nota(3, "G");
  dialogs.Answer(mrOk, "A(s) nota(s) 603 selecionada(s) não podem ser exportadas!");
  EXPECT_THROW(edoc->verificaSelecaoExportaXml(Selecao({a, c, g})), EAbort);
  dialogs.Answer(mrOk, "Para a(s) nota(s) 603 selecionada(s) não é permitido envio de email!");
  EXPECT_THROW(edoc->verificaSelecaoReenviarEmail(Selecao({a, c, g}), false), EAbort);
  dialogs.Answer(mrOk, "Atenção! Selecione uma nota para prosseguir! ");
  EXPECT_THROW(edoc->verificaSelecaoExportaXml(Selecao({})), EAbort);
  edoc->verificaSelecaoReenviarEmail(Selecao({g}), true);  // after an authorisation nothing is checked

  const QString pasta = programa.filePath("exportados");
  QDir().mkpath(pasta);
  edoc->gerenciaExportacao(Selecao({a, c}), pasta);
  QFile f(pasta + "/" + DemoNFeKey("602") + ".xml");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), xmls["602"]);
  EXPECT_TRUE(QFile::exists(pasta + "/" + DemoNFeKey("601") + ".xml"));
}

// ---- Supplier Pay --------------------------------------------------------------------

// Which notes the service invoices by their situation, their FS-DA form and the credit
// type's switch; a refused note goes to processing and the next one follows.
TEST_F(NativoSeguimento, SupplierPayInvoicesByTheRulesAndARefusalSetsTheNoteInProcessing) {
  const double normal = Nota(1, "A"), fsdaAutorizada = Nota(2, "A", 5), fsdaProcessando = Nota(3, "P", 5),
               digitacao = Nota(4, "D");
  Selecao({normal, fsdaAutorizada, fsdaProcessando, digitacao});
  edoc->enviaFaturamentoSupplier();  // the demo customer does not analyse credit there
  EXPECT_TRUE(Log().isEmpty());

  db.Exec("INSERT INTO kovra_fin.tipo_analise_credito VALUES (25001, 'SUPPLIER', 0)");
  db.Exec("UPDATE kovra_fin.cliente SET forma_analise_credito = 2, id_tipo_analise_credito = 25001 WHERE codigo_cliente = 1001");
  const auto chamadas = [&] {
    return db.Scalar("SELECT string_agg(operacao || ':' || (id_nota_fiscal - 25000), ',' ORDER BY id_chamada)"
                     " FROM kovra_ven.supplier_pay_chamada");
  };
  edoc->enviaFaturamentoSupplier();
  EXPECT_EQ(chamadas(), "enviarfaturamento:1,enviarfaturamento:2");
  db.Exec("DELETE FROM kovra_ven.supplier_pay_chamada");
  db.Exec("UPDATE kovra_fin.tipo_analise_credito SET supplier_envio_nfe_fsda = 1");
  edoc->solicitaBoletosSupplier();
  EXPECT_EQ(chamadas(), "solicitarboletos:1,solicitarboletos:2,solicitarboletos:3");

  db.Exec("DELETE FROM kovra_ven.supplier_pay_chamada");
  db.Exec("INSERT INTO kovra_ven.supplier_pay_recusa VALUES ('enviarfaturamento', 25001, 'Pré-autorização vencida')");
  edoc->RichProgresso->Clear();
  edoc->enviaFaturamentoSupplier();
  EXPECT_EQ(chamadas(), "enviarfaturamento:2,enviarfaturamento:3");
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 25001"), "P");
  EXPECT_TRUE(Log().join("\n").contains("Pré-autorização vencida"));

  // The pre-authorisation check stops the send at its first refusal.
  db.Exec("INSERT INTO kovra_ven.supplier_pay_recusa VALUES ('revalidarpreautorizacao', 25002, 'Pré-autorização negada')");
  EXPECT_THROW(edoc->validaPreAutorizacaoSupplier(), Exception);

  // Cancelling: only a note the service invoiced is reversed there.
  edoc->RichProgresso->Clear();
  edoc->cancelaFaturamentoSupplier(digitacao);
  EXPECT_TRUE(Log().isEmpty());
  edoc->cancelaFaturamentoSupplier(fsdaAutorizada);
  EXPECT_EQ(Log().last(), "Supplier Pay - Cancelamento Ok");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_ven.supplier_pay_chamada WHERE operacao = 'cancelarfaturamento'"), "1");
}

// ---- Slips -------------------------------------------------------------------------------

// A note that needs a slip reaches the slip form (without an open title the send says so) and
// keeps its situation; a trade bill needs none; an account at the slip service answers "PG"
// whatever its remittance type, and the slips the service stored are printed together.
TEST_F(NativoSeguimento, SlipsAfterAuthorisationStopWhereTheirFormOrServiceIsMissing) {
  const double boleto = Nota(1, "A"), duplicata = Nota(2, "A");
  db.Exec("INSERT INTO kovra_fin.especie_cobranca VALUES (25001, 'DUPLICATA', 'CA', 1), (25002, 'BOLETO', 'CO', 1)");
  db.Exec("UPDATE kovra_ven.pedido SET id_especie_cobranca = 25002 WHERE sequencial_pedido = 5001");
  db.Exec("UPDATE kovra_mat.nota_saida SET id_especie_cobranca = 25001, sequencial_pedido = NULL"
          " WHERE sequencial_nota_saida = 25002");
  edoc->gerenciarBoletosAposAutorizacao(Selecao({duplicata}));
  EXPECT_TRUE(Log().isEmpty());
  // the stand-alone notes' page: no title of theirs takes a slip, so the send's slip step is
  // skipped and says so as information, not as an error
  dialogs.Answer(mrOk, "Não há boletos a serem impressos !");
  edoc->gerenciarBoletosAposAutorizacao(Selecao({boleto, duplicata}));
  EXPECT_EQ(dialogs.Calls().back().Request.Type, mtInformation);
  EXPECT_TRUE(Log().isEmpty()) << Log().join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra.clausula_in WHERE chave IN (7, 9)"), "0");

  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, valor, codigo_banco, sequencial_conta_corrente, sequencial_nota_saida, data_vencimento)"
          " VALUES (25001, 1, '601', 1, 1001, 1500.25, 237, 1, 25001, trunc(oracle.sysdate()) + 30)");
  db.Exec("UPDATE kovra_fin.conta_corrente SET tipo_remessa = 'SM', id_conta_plugboleto = 77 WHERE sequencial_conta_corrente = 1");
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 2500);
  edoc->Q_Romaneio->Open();
  QString tipo;
  edoc->retornaTipoRemessa(tipo);
  EXPECT_EQ(tipo, "PG");
  edoc->recarregaParametrosPlugBoleto();  // the saved text comes back: one ORDER BY only
  EXPECT_EQ(edoc->Q_ParametrosPlugBoleto->SQL()->Text().count("ORDER BY"), 1);
  edoc->RichProgresso->Clear();
  edoc->gerenciarBoletosAposAutorizacao(Selecao({boleto}));
  // sent to the slip service, which stored no slip here: nothing to print
  EXPECT_TRUE(Log().contains("Integração PlugBoleto. Incluindo boletos, Aguarde...")) << Log().join("\n").toStdString();
  EXPECT_TRUE(shell.empty());
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 25001"), "A");
}

// ---- Preview -----------------------------------------------------------------------------

// An authorised note and one in typing: one merged DANFE PDF opened, then the conference
// report of the typing note; a cancelled note without the stripe is refused there.
TEST_F(NativoSeguimento, PreviewMergesTheDanfesAndShowsTheConferenceReportOfTheOthers) {
  const double autorizada = Nota(1, "A"), digitacao = Nota(2, "D");
  db.Exec("INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
          " quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop)"
          " VALUES (25001, 25002, 1, 12, 310.5, 24.9, 7731.45, '000', '5101')");
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, valor, sequencial_nota_saida, data_vencimento)"
          " VALUES (25002, 1, '602', 1, 1001, 7731.45, 25002, to_date('20/04/2027', 'DD/MM/YYYY'))");
  QStringList textos;
  dialogs.OnModal("F_Preview", [&](TForm &f) {
    ASSERT_TRUE(edoc->Relatorio);
    edoc->Relatorio->Prepare();
    textos = edoc->Relatorio->PageTexts(0);
    QImage pagina(1240, 1754, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    edoc->Relatorio->PaintPage(pintor, 0, 150);
    pintor.end();
    Grava(pagina, "conferencia-danfe");
    Grava(f.Grab(), "conferencia-danfe-preview");
    f.SetModalResult(mrCancel);
  });
  MarcaNoRomaneio({autorizada, digitacao});
  edoc->previewFacade();
  ASSERT_EQ(shell.size(), 1u);
  EXPECT_EQ(shell[0].first, svOpen);
  EXPECT_TRUE(QFileInfo(shell[0].second).fileName().contains(QRegularExpression("^Danfe\\d{14}\\.pdf$")));
  EXPECT_TRUE(textos.join(" ").contains("Conferência")) << textos.join(" ").toStdString();
  EXPECT_TRUE(textos.join(" ").contains("7.731,45"));
  EXPECT_TRUE(textos.join(" ").contains("602/1"));
  EXPECT_TRUE(edoc->btnPreview->Enabled());
  const QString png = programa.filePath("danfe");
  if (QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", shell[0].second, png}) == 0)
    QFile::copy(png + ".png", QDir::temp().filePath("edoc-nativo-grabs/danfe-preview.png"));

  // A cancelled note without the stripe cannot be seen on the conference report.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 25002");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET forma_emissao = 1 WHERE id_nota_fiscal = 25002");
  dialogs.Answer(mrOk, "ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
  edoc->previewFacade();
}

// ---- The supplier's document of the incoming-invoice screen ----------------------------

// The imported note of a supplier (04.252.011/0001-10) to company 1: the manager shows only its
// DANFE buttons, previews the DANFE of the stored XML, saves that XML where the clerk chooses,
// and says so while the tax authority has not yet made the document available.
TEST_F(NativoSeguimento, SupplierDocumentFromTheIncomingInvoiceScreen) {
  std::unique_ptr<TspdNFe> fornecedor = CriaComponenteNFe(1);
  fornecedor->SetCNPJ("04252011000110");
  QString chave;
  const QString xml = fornecedor->AssinarNota(
      fornecedor->ConverterLoteParaXml(DemoNFeTx2Terceiro("4601", "04252011000110", "11222333000181", chave)));
  db.Exec(QString("INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie,"
                  " codigo_fornecedor, data_emissao, data_entrada, total_produtos, valor_servico, descontos,"
                  " despesas_acessorias, codigo_indice, origem, importada, especie, chave_acesso_nfe, situacao)"
                  " VALUES (25090, 1, 4601, '1', 2001, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1500, 0, 0, 0,"
                  " 1, 'NF', 1, 'NFE', '%1', 'F')").arg(chave));
  db.Exec(QString("INSERT INTO kovra_fis.mde_xmlnfe (id_xmlnfe, chave, arquivo_xml, arquivo_zip_nome)"
                  " VALUES (25090, '%1', $x$%2$x$, 'NFe%1')").arg(chave, xml));
  const QString destino = programa.filePath("fornecedor.xml");
  edoc->fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
  bool mostrada = false;
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    mostrada = true;
    EXPECT_TRUE(edoc->TabSheetDFe->TabVisible());
    EXPECT_FALSE(edoc->TabSheetNFe->TabVisible());
    EXPECT_EQ(edoc->TabSheetDFe->Caption(), " NFe ");
    EXPECT_EQ(edoc->LblDanfeDacte->Caption(), "DANFE");
    for (TButton *b : {edoc->btnEnvia, edoc->btnCancela, edoc->btnReenvia, edoc->btnDocumentos}) EXPECT_FALSE(b->Visible());
    for (TButton *b : {edoc->btnImprime, edoc->btnPreview, edoc->btnExporta}) EXPECT_TRUE(b->Visible());
    EXPECT_FALSE(edoc->GroupBoxEdoc->Visible());
    EXPECT_FALSE(edoc->comboModo->Enabled());
    Grava(f.Grab(), "nota-fornecedor");
    edoc->btnPreview->Click();
    dialogs.AnswerFile(destino);
    edoc->btnExporta->Click();
    f.SetModalResult(mrCancel);
  });
  const TNFe resultado = edoc->gerenciarNFe(25090);
  ASSERT_TRUE(mostrada);
  EXPECT_EQ(resultado.id_nota, 0);
  EXPECT_EQ(edoc->vTipo, "Exportar");
  ASSERT_EQ(shell.size(), 1u) << Log().join("\n").toStdString();
  EXPECT_EQ(shell[0].first, svOpen);
  EXPECT_TRUE(QFileInfo(shell[0].second).fileName().contains(QRegularExpression("^Danfe\\d{14}\\.pdf$")));
  QFile pdf(shell[0].second);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  const auto salvar = std::find_if(dialogs.Calls().begin(), dialogs.Calls().end(),
                                   [](const auto &c) { return c.Request.Kind == dkSaveFile; });
  ASSERT_NE(salvar, dialogs.Calls().end());
  EXPECT_EQ(salvar->Request.Value, "NFe" + chave + ".xml");
  EXPECT_EQ(salvar->Request.Filter, "Xml Files (.xml)|.xml");
  QFile salvo(destino);
  ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(salvo.readAll()), xml);
  EXPECT_EQ(Log(), QStringList{"Documento eletrônico salvo na pasta selecionada..."});
  EXPECT_EQ(edoc->RichProgresso->LineColor(0), TColor(32768));

  // Not yet made available by the tax authority: export says so in red, preview warns, nothing opens.
  db.Exec("DELETE FROM kovra_fis.mde_xmlnfe WHERE id_xmlnfe = 25090");
  edoc->exportarXmlFacade();
  EXPECT_EQ(Log(), QStringList{"Documento eletrônico ainda não disponibilizado pela Sefaz..."});
  EXPECT_EQ(edoc->RichProgresso->LineColor(0), clRed);
  dialogs.Answer(mrOk, "Nenhum Documento Selecionado para ser Impresso!");
  edoc->previewFacade();
  EXPECT_EQ(shell.size(), 1u);

  // A note the screen did not import, without an electronic note of ours: nothing to manage.
  db.Exec("UPDATE kovra_mat.nota_entrada SET importada = 0 WHERE sequencial_nota_entrada = 25090");
  dialogs.Answer(mrOk, "Não foi encontrado nenhum documento eletrônico a ser gerenciado");
  edoc->gerenciarNFe(25090);
  EXPECT_EQ(dialogs.Pending(), 0);
}

// ---- The buttons --------------------------------------------------------------------

// "Exporta XML" asks and takes a folder; "Reenvia Email" answered No still offers the
// slips' mail when the company mails slips.
TEST_F(NativoSeguimento, ExportAndMailButtonsAskFirst) {
  const double a = Nota(1, "A");
  MarcaNoRomaneio({a});
  // The note is charged by bank slip.
  db.Exec("INSERT INTO kovra_fin.especie_cobranca VALUES (25002, 'BOLETO', 'CO', 1)");
  db.Exec("UPDATE kovra_ven.pedido SET id_especie_cobranca = 25002 WHERE sequencial_pedido = 5001");

  const QString pasta = programa.filePath("xml-exportado");
  QDir().mkpath(pasta);
  dialogs.Answer(mrYes, "Deseja realmente Exportar o XML?").AnswerFolder(pasta);
  edoc->btnExporta->Click();
  EXPECT_TRUE(QFile::exists(pasta + "/" + DemoNFeKey("601") + ".xml"));
  EXPECT_EQ(Log().last(), "Xml gerado com Sucesso no caminho: " + pasta);
  EXPECT_TRUE(edoc->btnExporta->Enabled());

  db.Exec("UPDATE kovra_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1");
  dialogs.Answer(mrNo, "Deseja reenviar o email da nota Fiscal eletrônica?")
      .Answer(mrYes, "Deseja reenviar o email dos boletos das nota Fiscal eletrônica?");
  // the note has no open slip title: the clerk is told so and the manager goes on
  dialogs.Answer(mrOk, "Não há boletos a serem impressos !");
  edoc->btnReenvia->Click();
  EXPECT_FALSE(Log().contains("Iniciando geração e envio dos Boletos...")) << Log().join("\n").toStdString();
  EXPECT_TRUE(edoc->btnReenvia->Enabled());

  // The access key of the shown note goes to the clipboard.
  edoc->Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(a);
  edoc->Q_NFe->ParamByName("codigo_pais")->SetAsFloat(0);
  edoc->Q_NFe->Open();
  dynamic_cast<TMenuItem *>(edoc->FindComponent("CopiarChaveAcesso1"))->Click();
  EXPECT_EQ(Clipboard()->AsText(), DemoNFeKey("601"));
}

// The SOAP trip goes only for a carrier that follows its trucks and a load list without a note
// pending; company 1 is on the trip registry ("T"), so the SOAP send answers nothing (a red
// "Erro: " line) while the trip integration runs the monitoring screen unseen and logs its outcome.
TEST_F(NativoSeguimento, TripMonitoringSendsOnlyWhatIsReadyAndLogsEachOutcome) {
  const double a = Nota(1, "A");
  Selecao({a});
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 2500);
  edoc->enviaXMLMonitoramento();
  edoc->enviarIntegracaoMonitoramentoRomaneios();
  EXPECT_TRUE(Log().isEmpty());  // the demo company does not monitor its trips

  db.Exec("UPDATE kovra_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T'"
          " WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 25001");
  edoc->enviaXMLMonitoramento();
  EXPECT_TRUE(Log().isEmpty());
  db.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 25001");
  edoc->enviaXMLMonitoramento();
  EXPECT_TRUE(Log().isEmpty());  // its carrier does not follow its trucks
  db.Exec("UPDATE kovra_ven.transportadora SET utiliza_sistema_monitoramento = 1 WHERE sequencial_transportadora ="
          " (SELECT sequencial_transportadora FROM kovra_ven.romaneio WHERE sequencial_romaneio = 2500)");
  edoc->enviaXMLMonitoramento();
  edoc->enviarIntegracaoMonitoramentoRomaneios();
  // the trip goes through the monitoring screen, unseen, whose refusal the manager logs
  EXPECT_EQ(Log(), (QStringList{"Iniciando o envio do XML da Viagem... Romaneio: 2500", "Erro: ",
                                "Iniciando Integração", " ",
                                "Erro: Atenção, o romaneio 2500 não tem veículo ou pedidos: informe-os antes de "
                                "integrar o monitoramento."}));
}

// Demo company 97 on the SOAP trip layout: its authorised notes' transshipment load list goes as
// one trip (green lines, "A" with both copies), is not sent twice, and is cancelled ("C") once its
// notes are.
TEST_F(NativoSeguimento, SendsAndCancelsTheSoapTripOfTheNotesLoadList) {
  FakeTripPlanner provedor;
  provedor.AddSoapAccount("kovra.sivira", "sivira-demo");
  db.Exec(QString("UPDATE kovra_ven.parametros SET web_service_url = '%1' WHERE codigo_empresa = 97").arg(provedor.SoapURL()));
  TQuery empresa;
  empresa.SetDatabaseName("Data_Base");
  empresa.SQL()->SetText("BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(97); END;");
  empresa.ExecSQL();
  Selecao({171511, 171512, 171513});
  const QString estado = "SELECT status_monitoramento, protocolo_envio_moni, length(xml_envio_monitoramento) > 0,"
                         " length(xml_retorno_monitoramento) > 0 FROM kovra_ven.romaneio WHERE sequencial_romaneio = 171501";
  edoc->enviaXMLMonitoramento();
  EXPECT_EQ(Log(), (QStringList{"Iniciando o envio do XML da Viagem... Romaneio: 171501", "Envio do XML Concluído!",
                                "1701 - Viagem importada com sucesso"}));
  EXPECT_EQ(edoc->RichProgresso->LineColor(2), clGreen);
  EXPECT_EQ(db.Scalar(estado), "A");
  EXPECT_EQ(db.Scalar("SELECT protocolo_envio_moni || ' ' || (length(xml_envio_monitoramento) > 0) || ' ' ||"
                      " (length(xml_retorno_monitoramento) > 0) FROM kovra_ven.romaneio WHERE sequencial_romaneio = 171501"),
            "1701 true true");
  edoc->enviaXMLMonitoramento();
  EXPECT_EQ(provedor.SoapTrips().size(), 1);

  db.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida BETWEEN 171511 AND 171513");
  edoc->RichProgresso->Clear();
  edoc->cancelaIntegracaoMonitoramento();
  EXPECT_EQ(Log(), (QStringList{"Iniciando o cancelamento da Integração da Viagem...",
                                "Integração Viagem Cancelada! 1701 - Viagem cancelada", "1701 - Viagem cancelada"}));
  EXPECT_EQ(db.Scalar(estado), "C");
  EXPECT_TRUE(provedor.SoapTrips()[0].Cancelada);
}

// The plant on the trip registry: its load list's trip sent unseen, the screen's lines under the
// manager's success line.
TEST_F(NativoSeguimento, TripMonitoringLogsTheSentTripUnderItsSuccessLine) {
  FakeTripRegistry registro;
  registro.AddAccount("kovra.demo", "trafegus-demo");
  registro.SetApplicationCode("170");
  for (const auto &[tipo, chave] : {std::pair<const char *, const char *>{"veiculo", "FRG1A70"},
                                    {"motorista", "170.270.270-70"}, {"ajudante", "170.370.370-79"},
                                    {"transportador", "17.037.037/0001-97"}})
    registro.AddRecord(tipo, chave, 1);
  db.Exec(QString("UPDATE kovra_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 170002").arg(registro.URL()));
  // demo load list 170202 of the trip-registry company, moved to the plant
  db.Exec("UPDATE kovra_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T',"
          " id_api_carga_trafegus = 170002, codigo_pgr_padrao = 1717 WHERE codigo_empresa = 1");
  for (const char *tabela : {"kovra_ven.romaneio", "kovra_ven.pedido", "kovra_mat.nota_saida"})
    db.Exec(QString("UPDATE %1 SET codigo_empresa = 1 WHERE sequencial_romaneio = 170202").arg(tabela));
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 170202);
  edoc->enviarIntegracaoMonitoramentoRomaneios();
  const QStringList log = Log();
  ASSERT_GE(log.size(), 4) << log.join('\n').toStdString();
  EXPECT_EQ(log.mid(0, 3), (QStringList{"Iniciando Integração", " ", "Envio da Integração Concluída!"}));
  EXPECT_TRUE(log.mid(3).join('\n').contains("Viagem Efetivada com sucesso!")) << log.join('\n').toStdString();
  EXPECT_EQ(edoc->RichProgresso->LineColor(2), clGreen);
  EXPECT_EQ(db.Scalar("SELECT status_monitoramento FROM kovra_ven.romaneio WHERE sequencial_romaneio = 170202"), "2");
}

// A title whose bank numbers by account, without an account, is logged in red and its transaction rolled back;
// open titles of the notes of key list 9 are found.
TEST_F(NativoSeguimento, BankNumberFailuresAreLoggedAndOpenTitlesFound) {
  db.Exec("INSERT INTO kovra_fin.banco (codigo_banco, nome, tipo_numeracao_boleto) VALUES (959, 'BANCO SEM CONTA', 'C')");
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, valor, sequencial_nota_saida, codigo_banco) VALUES (25003, 1, '601', 1, 1001, 10, 25001, 959)");
  edoc->geraNossoNumero(25003);
  ASSERT_FALSE(Log().isEmpty());
  EXPECT_TRUE(Log().last().startsWith("Não foi possível gerar o Nosso Número do título 25003: ")) << Log().join("\n").toStdString();
  EXPECT_FALSE(Database1()->InTransaction());

  LimpaClausulaIn(9);
  InsereClausulaIn(9, 25001);
  EXPECT_FALSE(edoc->semTitulosEmAberto());
  db.Exec("UPDATE kovra_fin.titulo_receber SET data_baixa = trunc(oracle.sysdate()) WHERE sequencial_titulo_receber = 25003");
  EXPECT_TRUE(edoc->semTitulosEmAberto());
}

// ---- Checks of the manager's actions ------------------------------------------------------

// Undoing an invoicing gives the units a note took from purchase stock back to the other
// notes' control rows of the same purchase item, then drops the note's own rows.
TEST_F(NativoSeguimento, UndoneNoteGivesItsRetainedStUnitsBack) {
  db.Exec("INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) VALUES (25001, 1, 9001)");
  db.Exec("INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)"
          " VALUES (25001, 25001, 101, 100)");
  db.Exec("INSERT INTO kovra_ven.controle_icmsst_retido VALUES (25001, 25001, 101, 25010, 30, 70),"
          " (25002, 25001, 101, 25011, 25, 45), (25003, 25001, 101, 25012, 20, 25)");
  edoc->restauraControleICMSSTRetido("25012");
  edoc->excluiControleICMSSTRetido(25012);
  EXPECT_EQ(db.Scalar("SELECT string_agg(id_controle_icmsst_retido || ':' || unidades_disponiveis::int, ','"
                      " ORDER BY id_controle_icmsst_retido) FROM kovra_ven.controle_icmsst_retido"),
            "25001:45,25002:45");
}

// Printing as one PDF: the DANFE of the authorised note goes to the printer through its
// program; a run with only typing notes prints nothing and names them.
TEST_F(NativoSeguimento, PrintingNamesWhatCannotBePrinted) {
  const double autorizada = Nota(1, "A"), digitacao = Nota(2, "D");
  MarcaNoRomaneio({autorizada, digitacao});
  db.Exec("UPDATE kovra_nfe.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 1");
  dialogs.Answer(mrOk, "Documentos impressos na impressora padrão!");
  edoc->btnImprime->Click();
  ASSERT_EQ(shell.size(), 1u);
  EXPECT_EQ(shell[0].first, svPrint);
  EXPECT_TRUE(edoc->btnImprime->Enabled());

  db.Exec("UPDATE kovra_nfe.parametros SET imprime_documento_pdf = 0 WHERE codigo_empresa = 1");
  edoc->Q_Romaneio->Close();
  MarcaNoRomaneio({});
  ASSERT_TRUE(edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", autorizada));
  edoc->Q_Romaneio->Edit();
  edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(0);
  edoc->Q_Romaneio->Post();
  dialogs.Answer(mrOk, "Os Documentos 602 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  edoc->btnImprime->Click();
  EXPECT_EQ(shell.size(), 1u);
}

// ---- Documents and undo of invoicing ---------------------------------------------------------

namespace {
// A refusal ends the click with a silent abort, as the host's event loop takes it.
void Clica(TButton *botao) {
  try {
    botao->Click();
  } catch (const EAbort &) {
  }
}
}  // namespace

// The trade bills of a note whose collection species is 'CA', by the configured layout:
// "PADRAO" is the slip form's report (the note has no bill: nothing to preview); an accepted name that the module does not
// export gives its error and the run goes on; any other name is refused. A company on the
// slip service runs only that integration.
TEST_F(NativoSeguimento, DocumentsFollowTheRemittanceKindAndTheTradeBillLayout) {
  const double nota = Nota(1, "A");
  db.Exec("INSERT INTO kovra_fin.especie_cobranca VALUES (25001, 'DUPLICATA', 'CA', 1)");
  db.Exec("UPDATE kovra_ven.pedido SET id_especie_cobranca = 25001 WHERE sequencial_pedido = 5001");
  MarcaNoRomaneio({nota});
  // The run ends previewing the report of load list 2500.
  const QString relatorio = "F_Preview";
  const std::vector<std::pair<QString, QStringList>> casos{
      {"padrao", {relatorio}},
      {"EX_EDOC_IMPRESSAO_DUPLICATA_ROSCALIA",
       {"Não foi possível executar a impressão da(s) duplicata(s)!",
        relatorio}},
      {"ex_impressao_duplicata_calvisa",
       {"Não foi possível executar a impressão da(s) duplicata(s)!",
        relatorio}},
      {"VANTERO",
       {"Layout de Duplicata (VANTERO) não homologado para o eDoc! Verifique os parametros de configuração do"
        " sistema."}},
      {"", {relatorio}}};
  for (const auto &[layout, mensagens] : casos) {
    SCOPED_TRACE(layout.toStdString());
    db.Exec("UPDATE kovra.config_kovra SET imprime_duplicata = '" + layout + "'");
    for (const QString &m : mensagens)
      if (m == relatorio)
        dialogs.OnModal(relatorio, [](TForm &f) { f.SetModalResult(mrCancel); });
      else
        dialogs.Answer(mrOk, m);
    Clica(edoc->btnDocumentos);
    EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Unexpected().join("\n").toStdString();
    EXPECT_TRUE(edoc->btnDocumentos->Enabled());
  }

  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, valor, codigo_banco, sequencial_conta_corrente, sequencial_nota_saida, data_vencimento)"
          " VALUES (25001, 1, '601', 1, 1001, 1500.25, 237, 1, 25001, trunc(oracle.sysdate()) + 30)");
  db.Exec("UPDATE kovra_fin.conta_corrente SET id_conta_plugboleto = 77 WHERE sequencial_conta_corrente = 1");
  Clica(edoc->btnDocumentos);
  EXPECT_TRUE(Log().contains("Integração PlugBoleto. Incluindo boletos, Aguarde...")) << Log().join("\n").toStdString();
}

// Only authorised notes, or typing and processing ones issued in contingency, have documents.
TEST_F(NativoSeguimento, DocumentsCheckAcceptsContingencyAndNamesTheOthers) {
  const double autorizada = Nota(1, "A"), contingencia = Nota(2, "D", 5), digitacao = Nota(3, "D");
  edoc->verificaSelecaoAutorizada(Selecao({autorizada, contingencia}));
  dialogs.Answer(mrOk, "Não é permitido a impressão dos Documentos da(s) nota(s) 603 pois somente é permitido a"
                       " impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ");
  EXPECT_THROW(edoc->verificaSelecaoAutorizada(Selecao({autorizada, contingencia, digitacao})), EAbort);
  dialogs.Answer(mrOk, "Atenção! Selecione uma nota para prosseguir! ");
  EXPECT_THROW(edoc->verificaSelecaoAutorizada(Selecao({})), EAbort);
  EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Unexpected().join("\n").toStdString();
}

// Undo: an authorised note refuses the whole selection; the typing note's order is undone in
// its own transaction, its retained-ST units given back; redelivery orders left out are asked.
// A ticked note without an order is undone alone: the other note of its load list, unticked,
// stays with its order invoiced.
TEST_F(NativoSeguimento, UndoOfANoteWithoutOrderLeavesTheOtherNotesOfItsLoadList) {
  const double semPedido = Nota(1, "D"), outra = Nota(2, "D");
  db.Exec("UPDATE kovra_mat.nota_saida SET sequencial_pedido = NULL WHERE sequencial_nota_saida = 25001;"
          " UPDATE kovra_mat.nota_saida SET sequencial_pedido = 5002 WHERE sequencial_nota_saida = 25002;"
          " UPDATE kovra_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 5002");
  MarcaNoRomaneio({semPedido});
  // the notes in typing open ticked: the clerk unticks the other one
  ASSERT_TRUE(edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", outra));
  edoc->Q_Romaneio->Edit();
  edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(0);
  edoc->Q_Romaneio->Post();
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  dialogs.Answer(mrOk, "Processamento Concluído!");
  Clica(edoc->btnDesfazer);
  EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Unexpected().join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_nota_saida::text, ',') FROM kovra_mat.nota_saida"
                      " WHERE sequencial_romaneio = 2500"),
            QString::number(qint64(outra)));
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_ven.pedido WHERE sequencial_pedido = 5002"), "F");
}

// A load list shipped on behalf of the acquirer whose remittance is closed keeps its
// invoicing until the closing is undone on the load list.
TEST_F(NativoSeguimento, UndoRefusedWhileTheAcquirersRemittanceIsClosed) {
  const double nota = Nota(1, "D");
  // The note is the only note of an invoiced order of load list 2500, so that its undo takes
  // the order out of invoiced (demo order 5001 keeps its own note on load list 1001).
  db.Exec("INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(p, '{\"sequencial_pedido\": 2500,"
          " \"sequencial_romaneio\": 2500}')).* FROM kovra_ven.pedido p WHERE sequencial_pedido = 5001");
  db.Exec("UPDATE kovra_mat.nota_saida SET sequencial_pedido = 2500 WHERE sequencial_nota_saida = 25001");
  db.Exec("UPDATE kovra_ven.categoria_pedido SET exigir_chave_adiquirente_roman = 1 WHERE sequencial_categoria_pedido ="
          " (SELECT sequencial_categoria_pedido FROM kovra_ven.pedido WHERE sequencial_pedido = 2500)");
  db.Exec("UPDATE kovra_ven.romaneio SET data_fechamento_remessa = oracle.sysdate() WHERE sequencial_romaneio = 2500");
  db.Exec("INSERT INTO kovra_mat.nota_saida_documentos VALUES (25001, 25001, 951, '" + DemoNFeKey("951") + "')");
  MarcaNoRomaneio({nota});
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  dialogs.Answer(mrOk, "Atenção! Este Romaneio possui Remessa por Conta e Ordem fechada.\rÉ necessário \"desfazer o"
                       " fechamento\" da Remessa por Conta e Ordem desse romaneio para cancelar o faturamento.");
  Clica(edoc->btnDesfazer);
  EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Unexpected().join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_mat.nota_saida WHERE sequencial_romaneio = 2500"), "1");
  EXPECT_TRUE(edoc->btnDesfazer->Enabled());

  // the closing undone (its links gone, the date cleared), the invoicing goes
  db.Exec("DELETE FROM kovra_mat.nota_saida_documentos WHERE id_nota_saida_documentos = 25001;"
          " UPDATE kovra_ven.romaneio SET data_fechamento_remessa = NULL WHERE sequencial_romaneio = 2500");
  MarcaNoRomaneio({nota});
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  dialogs.Answer(mrOk, "Processamento Concluído!");
  Clica(edoc->btnDesfazer);
  EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Unexpected().join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_mat.nota_saida WHERE sequencial_romaneio = 2500"), "0");
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_ven.pedido WHERE sequencial_pedido = 2500"), "A");
}

TEST_F(NativoSeguimento, UndoOfInvoicingRunsPerTickedNoteInTyping) {
  const double digitacao = Nota(1, "D"), autorizada = Nota(2, "A");
  // The note in typing is the only note of an invoiced order of load list 2500, so that its undo
  // takes the order out of invoiced (demo order 5001 keeps its own note on load list 1001).
  db.Exec("INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(p, '{\"sequencial_pedido\": 2500,"
          " \"sequencial_romaneio\": 2500}')).* FROM kovra_ven.pedido p WHERE sequencial_pedido = 5001");
  db.Exec("UPDATE kovra_mat.nota_saida SET sequencial_pedido = 2500 WHERE sequencial_nota_saida = 25001");
  db.Exec("UPDATE kovra_mat.nota_saida SET sequencial_pedido = 5002 WHERE sequencial_nota_saida = 25002");
  MarcaNoRomaneio({digitacao, autorizada});
  dialogs.Answer(mrOk, "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!");
  Clica(edoc->btnDesfazer);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_mat.nota_saida WHERE sequencial_romaneio = 2500"), "2");

  db.Exec("UPDATE kovra_mat.nota_saida SET sequencial_pedido_faturado = 5002 WHERE sequencial_nota_saida = 25002");
  db.Exec("UPDATE kovra_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 5002");
  MarcaNoRomaneio({});
  ASSERT_TRUE(edoc->Q_Romaneio->Locate("ID_NOTA_FISCAL", autorizada));
  edoc->Q_Romaneio->Edit();
  edoc->Q_Romaneio->FieldByName("SEL")->SetAsInteger(0);
  edoc->Q_Romaneio->Post();
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  dialogs.Answer(mrNo, "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
  Clica(edoc->btnDesfazer);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_mat.nota_saida WHERE sequencial_romaneio = 2500"), "2");

  db.Exec("INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) VALUES (25001, 1, 9001)");
  db.Exec("INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)"
          " VALUES (25001, 25001, 101, 100)");
  db.Exec("INSERT INTO kovra_ven.controle_icmsst_retido VALUES (25001, 25001, 101, 25010, 30, 70),"
          " (25003, 25001, 101, 25001, 20, 50)");
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  dialogs.Answer(mrYes, "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
  dialogs.Answer(mrOk, "Processamento Concluído!");
  Clica(edoc->btnDesfazer);
  EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Unexpected().join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_nota_saida::text, ',') FROM kovra_mat.nota_saida"
                      " WHERE sequencial_romaneio = 2500"),
            "25002");
  EXPECT_EQ(db.Scalar("SELECT situacao FROM kovra_ven.pedido WHERE sequencial_pedido = 2500"), "A");
  EXPECT_EQ(db.Scalar("SELECT string_agg(id_controle_icmsst_retido || ':' || unidades_disponiveis::int, ',')"
                      " FROM kovra_ven.controle_icmsst_retido"),
            "25001:70");
  EXPECT_TRUE(edoc->btnDesfazer->Enabled());
}
