// The outgoing-mail queue: the notification form offscreen with scripted
// dialogs, and the rows it leaves in KOVRA.NOTIFICACAO and NOTIFICACAO_ANEXO.
#include "ModuleDatabase.h"
#include "C_PesquisaGlobal2.h"
#include "U_Notify.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Joins the module's database with scripted dialogs and one notification form per test. The form
// writes through the alias "Data_Base", while the checks read through the second connection and so
// see committed rows only.
class NotifyTest : public ModuleDatabase {
protected:
  void SetUp() override {
    ModuleDatabase::SetUp();
    dialogs.OnUnexpected = [](const QString &what) { ADD_FAILURE() << "unexpected dialog: " << what.toStdString(); };
    // Created after the database, which its queries reach by alias.
    form = CreateForm<TF_Notify>(nullptr);
  }
  void TearDown() override {
    EXPECT_EQ(dialogs.Pending(), 0) << "answers left unused";
    // Freed while Database1 still exists; the base class closes the connections afterwards.
    form->Free();
    ModuleDatabase::TearDown();
  }

  // The file is closed on return, so its content is complete before the form reads it. The folder
  // goes away with the fixture.
  QString File(const QString &name, const QByteArray &content) {
    const QString path = files.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  }
  // Describes a file by name, path and size text without taking its content, which is read only
  // when the message is queued. The path may therefore name a file that does not exist.
  static TAnexo Anexo(const QString &path) {
    TAnexo anexo;
    anexo.nomeArquivo = QFileInfo(path).fileName();
    anexo.caminhoArquivo = path;
    anexo.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(path);
    return anexo;
  }
  // Tags are registered in upper case. The attachment list tag starts empty and gets the names of
  // this recipient's files when the message is built.
  static std::shared_ptr<TEntidade> Entidade(int id, const QString &razaoSocial) {
    auto entidade = std::make_shared<TEntidade>();
    entidade->idEntidade = id;
    entidade->adicionarTag("<CLIENTE_RAZAO_SOCIAL>", razaoSocial);
    entidade->adicionarTag("<LISTA_ANEXO>", "");
    return entidade;
  }
  // A mailing of process 1 (bank slips) to customers 1 and 2.
  void Prepare(double processo = 1, bool anexos = true) {
    TListaEntidades entidades;
    entidades.Add("1", Entidade(1, "SUPERMERCADO BOA COMPRA LTDA"));
    entidades.Add("2", Entidade(2, "ATACADAO CENTRO OESTE LTDA"));
    // The process decides what is filled in beforehand: 1 brings the customers' stored addresses,
    // 3 brings none. Passing false for anexos hides the attachment panel.
    form->gerenciarNotificacoes(processo, "KOVRA_VEN.ENTIDADE", entidades, 1, anexos);
  }
  // Queued messages: chave, remetente, destinatario, assunto, mensagem, attachment names.
  std::vector<QStringList> Queued() {
    // Ordered by id, so index 0 is the message queued first. The coalesce makes a message without
    // attachments read as an empty text instead of null.
    return Rows("SELECT n.chave, n.remetente, n.destinatario, n.assunto, n.mensagem, "
                "coalesce((SELECT string_agg(a.nome_arquivo, ',' ORDER BY a.id_notificacao_anexo) "
                "FROM kovra.notificacao_anexo a WHERE a.id_notificacao = n.id_notificacao), '') "
                "FROM kovra.notificacao n WHERE n.enviado = 0 ORDER BY n.id_notificacao");
  }
  // Complete enough to pass validation when the address is valid, so a test can spoil one field
  // and know what caused the refusal. The key and the name are what the warnings quote, as in "2 -
  // CLIENTE".
  std::shared_ptr<TNotificacoes> Notificacao(const QString &destinatario, const QString &chave = "1") {
    auto n = std::make_shared<TNotificacoes>();
    n->chave = chave;
    n->tabela = "KOVRA_FIN.TITULO_RECEBER";
    n->remetente = "cobranca@frigovale.example";
    n->destinatario = destinatario;
    n->assunto = "Boleto";
    n->mensagem = "Segue o boleto.";
    n->nome = "CLIENTE";
    n->idProcesso = 1;
    n->codigoEmpresa = 1;
    return n;
  }

  TScriptedDialogs dialogs;
  QTemporaryDir files;
  TF_Notify *form = nullptr;
};

TEST_F(NotifyTest, TwoRecipientsGetTheirAttachmentsAndTagsAndTheQueueHoldsThem) {
  Prepare();
  const QString boleto = File("boleto.pdf", "%PDF-1.4 boleto");
  // The length is given because the text holds a zero byte: 5 + 1 + 7 = 13. Without it the content
  // would stop after "linha".
  const QString remessa = File("remessa.txt", QByteArray("linha\0binaria", 13));
  // The second argument is the recipient: 0 attaches the file for everyone, 2 only for customer 2.
  ASSERT_TRUE(form->adicionarAnexo(Anexo(boleto), 0));
  ASSERT_TRUE(form->adicionarAnexo(Anexo(remessa), 2));
  form->Show();
  EXPECT_EQ(form->memAnexos->RecordCount(), 2);
  EXPECT_EQ(form->cbRemetente->Text(), "cobranca@frigovale.example");
  // The tags are typed in lower case although registered in upper case, so the substitution has to
  // ignore case.
  form->edtAssunto->SetText("Boletos de <cliente_razao_social>");
  form->memoMensagem->SetText("Anexos: <lista_anexo>");

  // The answers are queued before the click, because both dialogs run inside it, in this order.
  dialogs.Answer(mrYes, "Deseja Enviar as Notificações?").Answer(mrOk, "Notificações Geradas com Sucesso!");
  form->btnEnviar->Click();
  EXPECT_FALSE(form->Visible());

  const auto queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0], QStringList({"1", "cobranca@frigovale.example", "financeiro@boacompra.example",
                                    "Boletos de SUPERMERCADO BOA COMPRA LTDA", "Anexos: boleto.pdf", "boleto.pdf"}));
  // Customer 2 has two stored addresses, joined by a semicolon in a single message, and gets the
  // common file as well as its own.
  EXPECT_EQ(queued[1],
            QStringList({"2", "cobranca@frigovale.example",
                         "contasapagar@atacadaoco.example;tesouraria@atacadaoco.example",
                         "Boletos de ATACADAO CENTRO OESTE LTDA", "Anexos: boleto.pdf; remessa.txt",
                         "boleto.pdf,remessa.txt"}));
  // The escape encoding writes the zero byte as \000, which shows that the file was stored as
  // binary and not cut short.
  EXPECT_EQ(Rows("SELECT DISTINCT encode(a.anexo, 'escape') FROM kovra.notificacao_anexo a "
                 "WHERE a.nome_arquivo = 'remessa.txt'"),
            std::vector<QStringList>({{"linha\\000binaria"}}));
  // DISTINCT leaves a single row only if both messages agree in all these columns.
  EXPECT_EQ(Rows("SELECT DISTINCT tipo, usuario_criacao, tabela, codigo_empresa, id_processo_notificacao "
                 "FROM kovra.notificacao WHERE enviado = 0"),
            std::vector<QStringList>({{"E", "FATURISTA", "KOVRA_VEN.ENTIDADE", "1", "1"}}));
}

// A recipient text may hold several addresses separated by semicolons, and one bad part refuses
// the whole text. Seven characters are too few and eight are enough, so a trailing semicolon fails
// through the empty part after it.
TEST_F(NotifyTest, AddressValidation) {
  struct Case {
    QString destinatario;
    bool valido;
  } cases[] = {
      {"a@bc.de", false},  // seven characters
      {"ab@cd.ef", true},
      {"financeiro@cliente.com.br;", false},  // the empty remainder
      {"financeiro@cliente.com.br;compras@cliente.com.br", true},
      {"joão@cliente.com.br", false},
      {"fin*@cliente.com.br", false},
      {"fin@@cliente.com.br", false},
      {"fin@.cliente.com.br", false},
      {"fin.@cliente.com.br", false},
      {".fin@cliente.com.br", false},
      {"fin@clientecombr", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.destinatario.toStdString());
    TListaNotificacoes lista;
    lista.Add("1", Notificacao(c.destinatario));
    // Queued for refused addresses only: a warning about a valid one would be an unexpected
    // dialog, and a missing warning would leave an answer unused.
    if (!c.valido) dialogs.Answer(mrOk, "Email Inválido para a Entidade: 1 - CLIENTE!");
    EXPECT_EQ(form->validarListaDeEmail(lista), c.valido);
  }
}

// Text made of blanks or line breaks counts as missing, and so do an empty text and a null value.
TEST_F(NotifyTest, MissingFieldsStopValidationAtTheFirstRecordThatLacksOne) {
  struct Case {
    std::function<void(TNotificacoes &)> esvazia;
    QString aviso;
  } cases[] = {
      {[](TNotificacoes &n) { n.mensagem = " \r\n "; },
       "É Necessário Informar uma Mensagem para a Entidade: 2 - CLIENTE!"},
      {[](TNotificacoes &n) { n.remetente = ""; }, "É Necessário Informar o Remetente para a Entidade: 2 - CLIENTE!"},
      {[](TNotificacoes &n) { n.assunto = QVariant(); }, "É Necessário Informar o Assunto para a Entidade: 2 - CLIENTE!"},
      {[](TNotificacoes &n) { n.destinatario = "  "; }, "É Necessário informar o Email para a Entidade: 2 - CLIENTE!"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.aviso.toStdString());
    TListaNotificacoes lista;
    lista.Add("1", Notificacao("fin@cliente.com.br"));
    // The first record stays complete, so the warning must name key 2 and not simply the first
    // entry.
    auto segunda = Notificacao("fin@cliente.com.br", "2");
    c.esvazia(*segunda);
    lista.Add("2", segunda);
    dialogs.Answer(mrOk, c.aviso);
    EXPECT_FALSE(form->validarListaDeEmail(lista));
  }
}

TEST_F(NotifyTest, AMessageWhoseFileCannotBeQueuedIsNotQueuedAtAllAndIsReportedAsFailed) {
  Prepare();
  const QString boleto = File("boleto.pdf", "%PDF");
  form->adicionarAnexo(Anexo(boleto), 1);  // only for the first customer
  form->Show();
  form->edtAssunto->SetText("Boletos");
  form->memoMensagem->SetText("Segue.");
  // Removed after it was attached: the form holds only the path, so the failure comes when the
  // message is queued.
  QFile::remove(boleto);

  // The second text is only the beginning of the message. No answer is queued for a success
  // message, so showing one would fail the test.
  dialogs.Answer(mrYes, "Deseja Enviar as Notificações?").Answer(mrOk, "Erro ao gerar Anexo Notificação. Erro: ");
  form->btnEnviar->Click();  // and no success message

  const auto queued = Queued();
  // Customer 1's message is not left behind without its file, and its failure does not keep
  // customer 2's from being queued.
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0][0], "2");
}

TEST_F(NotifyTest, NotificarAnswersWhetherEveryMessageWasQueued) {
  TListaNotificacoes lista;
  // An empty list queues nothing and answers false.
  EXPECT_FALSE(form->notificar(lista));

  auto semArquivo = Notificacao("fin@cliente.com.br", "1");
  auto anexo = std::make_shared<TAnexo>(Anexo(files.filePath("nao-existe.pdf")));
  // Zero makes the file apply to whichever recipient the message has.
  anexo->idEntidade = 0;
  semArquivo->ListaAnexos.Add("nao-existe.pdf", anexo);
  lista.Add("1", semArquivo);
  lista.Add("2", Notificacao("fin@cliente.com.br", "2"));
  dialogs.Answer(mrOk, "Erro ao gerar Anexo Notificação. Erro: Não foi possível abrir o arquivo \"" + files.filePath("nao-existe.pdf") + "\"");
  EXPECT_FALSE(form->notificar(lista)) << "the last one was queued, but the first was not";
  EXPECT_EQ(Queued().size(), 1u);

  // Removes by position, here the message with the missing file. The remaining one is queued
  // again, and now the answer is true.
  lista.Delete(0);
  EXPECT_TRUE(form->notificar(lista));
}

TEST_F(NotifyTest, InsideTheCallersTransactionTheQueueFollowsTheCaller) {
  TListaNotificacoes lista;
  lista.Add("1", Notificacao("fin@cliente.com.br"));
  // With a transaction already open, notificar must leave commit and rollback to the caller.
  Database1->StartTransaction();
  Database1->Execute("UPDATE KOVRA_VEN.ENTIDADE SET FANTASIA = 'PENDENTE' WHERE ID_ENTIDADE = 1");
  EXPECT_TRUE(form->notificar(lista));
  EXPECT_TRUE(Queued().empty()) << "nothing of the caller's transaction is committed";
  // The caller's update is still invisible from outside as well; a commit inside notificar would
  // have published it.
  EXPECT_EQ(Rows("SELECT fantasia FROM kovra_ven.entidade WHERE id_entidade = 1")[0][0], "BOA COMPRA");
  Database1->Rollback();
  EXPECT_TRUE(Queued().empty());
}

TEST_F(NotifyTest, SelectionButtonsAndNoSelection) {
  Prepare();
  form->Show();
  TQuery *destinatarios = form->qryDestinatarios;
  // Gives one digit for each recipient in row order, so "01" means that only the second is
  // selected. ReadRecord counts from 1, hence row + 1.
  auto selecionados = [&] {
    QString marks;
    for (int row = 0; row < destinatarios->RecordCount(); ++row)
      destinatarios->ReadRecord(row + 1, [&] { marks += destinatarios->FieldByName("SELECIONADO")->AsString(); });
    return marks;
  };
  EXPECT_EQ(selecionados(), "11");
  form->btnDesmarcarTodos->Click();
  EXPECT_EQ(selecionados(), "00");
  destinatarios->First();
  destinatarios->Edit();
  destinatarios->FieldByName("SELECIONADO")->SetAsInteger(1);
  // Starting from "00", the pending edit makes it "10" once posted, and the inversion gives "01".
  // Inverting without posting first would lose the tick.
  form->btnInverterSelecao->Click();  // posts the pending edit first
  EXPECT_EQ(selecionados(), "01");
  form->btnSelecionarTodos->Click();
  EXPECT_EQ(selecionados(), "11");
  form->btnDesmarcarTodos->Click();

  // The confirmation is asked before the selection is examined, so both answers are needed.
  dialogs.Answer(mrYes, "Deseja Enviar").Answer(mrOk, "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s).");
  form->btnEnviar->Click();
  EXPECT_TRUE(form->Visible()) << "nothing selected: the form stays open";
  EXPECT_TRUE(Queued().empty());
}

TEST_F(NotifyTest, OtherProcessesPrefillNothingAndLearnTypedAddressesAsPersonal) {
  // Process 3 without attachments, as opposed to process 1 in the other tests that call Prepare.
  Prepare(3, false);
  form->Show();
  EXPECT_FALSE(form->pnlAnexos->Visible());
  EXPECT_EQ(form->memoMensagem->Height(), 378);
  TQuery *destinatarios = form->qryDestinatarios;
  ASSERT_EQ(destinatarios->RecordCount(), 2);
  EXPECT_EQ(destinatarios->FieldByName("EMAIL")->AsString(), "");
  destinatarios->Last();
  destinatarios->Edit();
  // Customer 2 has no address here and is deselected, which leaves a single message to send.
  destinatarios->FieldByName("SELECIONADO")->SetAsInteger(0);
  destinatarios->First();
  destinatarios->Edit();
  // This edit is not posted by the test; the button has to do so before it reads the addresses.
  destinatarios->FieldByName("EMAIL")->SetAsString("Nota@BoaCompra.example;nfe@boacompra.example");
  form->edtAssunto->SetText("Documentos");
  form->memoMensagem->SetText("Segue.");
  dialogs.Answer(mrYes, "Deseja Enviar").Answer(mrOk, "Notificações Geradas com Sucesso!");
  form->btnEnviar->Click();

  // The typed text is split into one row per address and stored in lower case, while the queued
  // message below keeps the spelling as typed.
  EXPECT_EQ(Rows("SELECT email FROM kovra_ven.entidade_email WHERE id_entidade = 1 AND tipo_mail = 'PE' "
                 "ORDER BY email"),
            std::vector<QStringList>({{"nfe@boacompra.example"}, {"nota@boacompra.example"}}));
  const auto queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  // The sender also depends on the process: it differs from the one process 1 uses.
  EXPECT_EQ(queued[0][1], "faturamento@frigovale.example");
  EXPECT_EQ(queued[0][2], "Nota@BoaCompra.example;nfe@boacompra.example");
}

TEST_F(NotifyTest, AttachmentsAreKeptOncePerNameAndCanBeRemoved) {
  Prepare();
  const QString boleto = File("boleto.pdf", QByteArray(1025, 'x'));
  form->Show();
  // Two file choices for two clicks, then the warning that the second click raises because the
  // name is already in the list.
  dialogs.AnswerFile(boleto).AnswerFile(boleto).Answer(mrOk, "ATENÇÃO: O Arquivo \" boleto.pdf\" já foi anexado.");
  form->btnAnexarArquivo->Click();
  form->btnAnexarArquivo->Click();
  ASSERT_EQ(form->memAnexos->RecordCount(), 1);
  EXPECT_EQ(form->memAnexos->FieldByName("TAMANHO")->AsString(), "1 Kb");
  // The removal has to reach both the dataset on screen and the list checked for duplicates;
  // otherwise the next attempt would be refused.
  form->btnRemoverAnexo->Click();
  EXPECT_TRUE(form->memAnexos->IsEmpty());
  dialogs.AnswerFile(boleto);
  form->btnAnexarArquivo->Click();  // gone from the list too: it may be attached again
  EXPECT_EQ(form->memAnexos->RecordCount(), 1);
}

TEST_F(NotifyTest, FileSizesAndTagSubstitution) {
  struct Case {
    qint64 size;
    QString text;
  } cases[] = {
      {1024, "1024 bytes"}, {1025, "1 Kb"}, {1572864, "1,5 Mb"}, {1073741825, "1 Gb"},
  };
  // A unit is used only above its threshold: 1024 stays in bytes and 1025 becomes 1 Kb. 1572864 /
  // 1048576 gives 1,5 Mb, and 1073741825 is one byte over 1024 cubed, so it reads 1 Gb.
  for (const Case &c : cases) {
    QFile f(files.filePath("arquivo"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(c.size));  // sparse: takes no room
    f.close();
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(f.fileName()), c.text);
  }
  // A file that does not exist gives -1, which keeps it apart from an empty one.
  EXPECT_EQ(TF_Notify::TamanhoArquivoBytes(files.filePath("nenhum")), -1);

  TEntidade entidade;
  // A number is put into the text with a decimal comma, so 1234.5 comes out as 1234,5.
  entidade.adicionarTag("<VALOR>", 1234.5);
  entidade.adicionarTag("<NOME>", "Ana");
  EXPECT_EQ(TF_Notify::SubstituiVariavelMensagem(entidade.ListaTags, "<nome>: <Valor> e <NOME>"),
            "Ana: 1234,5 e Ana");
}

TEST_F(NotifyTest, AddressBookAndStoredTextsComeFromTheLookupDialog) {
  Prepare();
  form->Show();
  // Filled while the lookup dialog is open and checked after the click has returned.
  QStringList listed;
  auto pick = [&](const QString &column, const QString &value) {
    // The column and the value are copied, because the action runs after pick has returned, while
    // listed is shared with the test.
    return [&, column, value](TForm &f) {
      auto &pesquisa = static_cast<TF_PesquisaGlobal2 &>(f);
      // Emptied for each dialog, so the second listing does not contain the first. The headings
      // come first, then the chosen column's value for each row.
      listed.clear();
      for (TField *field : pesquisa.Query->Fields()) listed << field->FieldName();
      for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
        listed << pesquisa.Query->FieldByName(column)->AsString();
      ASSERT_TRUE(pesquisa.Query->Locate(column, value));
      pesquisa.B_OK->Click();
    };
  };

  // customer 1001's addresses other than the process's type "FI"
  dialogs.OnModal("F_PesquisaGlobal2", pick("Email", "compras@boacompra.example"));
  form->btnEmailDestinatario->Click();
  EXPECT_EQ(listed, QStringList({"Email", "Tipo de Email", "nfe@boacompra.example", "compras@boacompra.example"}));
  // The chosen address is added after a semicolon, and the one already there is kept.
  EXPECT_EQ(form->qryDestinatarios->FieldByName("EMAIL")->AsString(),
            "financeiro@boacompra.example;compras@boacompra.example");

  // the stored texts of process 1
  form->memoMensagem->SetText("Bom dia.");
  dialogs.OnModal("F_PesquisaGlobal2", pick("Código", "2"));
  form->btnLocalizarAssunto->Click();
  // Three headings and the first two codes; whatever else is stored for the process is not
  // checked.
  EXPECT_EQ(listed.mid(0, 5), QStringList({"Código", "Assunto", "Mensagem", "1", "2"}));
  EXPECT_EQ(form->edtAssunto->Text(), "Aviso de vencimento");
  // The stored message is added below the text already typed instead of replacing it, and its tag
  // stays unresolved in the editor.
  EXPECT_EQ(form->memoMensagem->Lines()->ToList(),
            QStringList({"Bom dia.", "Prezado cliente <CLIENTE_RAZAO_SOCIAL>,",
                         "lembramos que há títulos a vencer nos próximos dias."}));
}

}  // namespace
