/*
 * Prepares e-mail notifications and queues them in database tables for a separate sender.
 * gerenciarNotificacoes loads the process, senders and recipients of a run; btnEnviarClick then
 * turns the ticked rows into listaNotificacoes, validates them, stores new addresses and calls
 * notificar, which inserts messages and files. Two pairs are kept in step by hand: listaAnexos
 * holds the attachments that memAnexos displays, and ListaEntidades holds the entities, with their
 * tags, that qryDestinatarios displays as rows.
 */
#include "U_Notify.h"

#include "Shell.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "Variants.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStyle>

namespace {

// Characters no address may hold: accented letters and the separators and
// symbols the mail sender cannot take.
const QString CaracteresInvalidos =
    QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");

// A parameter of a number that may be missing.
void SetNumero(TParam *param, const QVariant &valor) {
  if (VarIsNull(valor)) {
    param->SetDataType(ftFloat);
    param->Clear();
  } else {
    param->SetAsFloat(valor.toDouble());
  }
}

// The exception text is read as UTF-8, so that accented letters reach the message box intact.
QString Mensagem(const std::exception &E) { return QString::fromUtf8(E.what()); }

}  // namespace

// ---- the unit's records ------------------------------------------------------

void TEntidade::adicionarTag(std::shared_ptr<TTag> tag) {
  // The key is taken before the move. Inside the call below, the order in which arguments are
  // evaluated is not fixed, so tag could already be empty when read there.
  const QString variavel = VarToStr(tag->variavel);
  ListaTags.Add(variavel, std::move(tag));
}

void TEntidade::adicionarTag(const QVariant &variavel, const QVariant &valor) {
  adicionarTag(std::make_shared<TTag>(variavel, valor));
}

// ---- the form ----------------------------------------------------------------

TF_Notify::TF_Notify(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_Notify");
  SetCaption("Notificação");
  SetBounds(0, 0, 1000, 560);

  btnEnviar = CriaBotao(this, ToolBar1, "btnEnviar", "&Enviar", "Enviar as notificações", FamiliaNova);
  btnEnviar->SetLeft(B_Sair->Left());  // before the exit button
  btnEnviar->Glyph()->SetImage(QApplication::style()->standardIcon(QStyle::SP_ArrowForward).pixmap(16, 16).toImage());

  // Left: sender, subject, message and attachments.
  pnlMensagem = CreateControl<TPanel>(this, this, "pnlMensagem");
  pnlMensagem->SetBevelOuter(bvNone);
  pnlMensagem->SetWidth(480);
  pnlMensagem->SetAlign(alLeft);
  auto label = [this](const QString &name, const QString &caption, int top) {
    auto *l = CreateControl<TLabel>(this, pnlMensagem, name);
    l->SetCaption(caption);
    l->SetBounds(10, top, 200, 15);
    return l;
  };
  lblRemetente = label("lblRemetente", "Remetente", 8);
  cbRemetente = CreateControl<TComboBox>(this, pnlMensagem, "cbRemetente");
  cbRemetente->SetBounds(10, 25, 460, 23);
  lblAssunto = label("lblAssunto", "Assunto", 56);
  edtAssunto = CreateControl<TEdit>(this, pnlMensagem, "edtAssunto");
  edtAssunto->SetBounds(10, 73, 430, 23);
  btnLocalizarAssunto = CreateControl<TSpeedButton>(this, pnlMensagem, "btnLocalizarAssunto");
  btnLocalizarAssunto->SetCaption("...");
  btnLocalizarAssunto->SetHint("Selecionar o Assunto");
  btnLocalizarAssunto->SetShowHint(true);
  btnLocalizarAssunto->SetBounds(444, 73, 26, 23);
  lblMensagem = label("lblMensagem", "Mensagem", 104);
  memoMensagem = CreateControl<TMemo>(this, pnlMensagem, "memoMensagem");
  memoMensagem->SetBounds(10, 121, 460, 248);
  memoMensagem->SetScrollBars(ssVertical);

  pnlAnexos = CreateControl<TPanel>(this, pnlMensagem, "pnlAnexos");
  pnlAnexos->SetBevelOuter(bvNone);
  pnlAnexos->SetBounds(10, 373, 460, 126);
  btnAnexarArquivo = CreateControl<TButton>(this, pnlAnexos, "btnAnexarArquivo");
  btnAnexarArquivo->SetCaption("Anexar Arquivo");
  btnAnexarArquivo->SetBounds(0, 0, 110, 25);
  btnRemoverAnexo = CreateControl<TButton>(this, pnlAnexos, "btnRemoverAnexo");
  btnRemoverAnexo->SetCaption("Remover Anexo");
  btnRemoverAnexo->SetBounds(116, 0, 110, 25);
  // Just the field definitions are set here. The table itself is created on first use, by FormShow
  // or by btnAnexarArquivoClick, and both test Active first.
  memAnexos = new TFDMemTable(this);
  memAnexos->SetName("memAnexos");
  memAnexos->FieldDefs().Add("ARQUIVO", ftString, 260);
  memAnexos->FieldDefs().Add("TAMANHO", ftString, 30);
  dsAnexos = new TDataSource(this);
  dsAnexos->SetName("dsAnexos");
  dsAnexos->SetDataSet(memAnexos);
  gridAnexos = CreateControl<TDBGrid>(this, pnlAnexos, "gridAnexos");
  gridAnexos->SetBounds(0, 30, 460, 96);
  gridAnexos->SetDataSource(dsAnexos);
  gridAnexos->SetReadOnly(true);
  gridAnexos->SetOptions((gridAnexos->Options() | dgRowSelect | dgAlwaysShowSelection) & ~dgIndicator);
  gridAnexos->AddColumn("ARQUIVO", "Arquivo", 340);
  gridAnexos->AddColumn("TAMANHO", "Tamanho", 96)->SetAlignment(taRightJustify);

  // Right: the recipients.
  gbDestinatarios = CreateControl<TGroupBox>(this, this, "gbDestinatarios");
  gbDestinatarios->SetCaption("Destinatários");
  gbDestinatarios->SetAlign(alClient);
  pnlBotoesDestinatarios = CreateControl<TPanel>(this, gbDestinatarios, "pnlBotoesDestinatarios");
  pnlBotoesDestinatarios->SetBevelOuter(bvNone);
  pnlBotoesDestinatarios->SetHeight(32);
  pnlBotoesDestinatarios->SetAlign(alTop);
  auto botao = [this](const QString &name, const QString &caption, int left, int width) {
    auto *b = CreateControl<TButton>(this, pnlBotoesDestinatarios, name);
    b->SetCaption(caption);
    b->SetBounds(left, 3, width, 25);
    return b;
  };
  btnSelecionarTodos = botao("btnSelecionarTodos", "Selecionar Todos", 4, 116);
  btnDesmarcarTodos = botao("btnDesmarcarTodos", "Desmarcar Todos", 124, 116);
  btnInverterSelecao = botao("btnInverterSelecao", "Inverter Seleção", 244, 116);
  btnEmailDestinatario = botao("btnEmailDestinatario", "E-mails...", 364, 80);
  btnEmailDestinatario->SetHint("Adicionar um e-mail do cadastro da entidade");
  btnEmailDestinatario->SetShowHint(true);

  qryDestinatarios = new TQuery(this);
  qryDestinatarios->SetName("qryDestinatarios");
  qryDestinatarios->SetDatabaseName("Data_Base");
  // The condition 1 = 2 returns no rows: the statement supplies the column names and types, and
  // alimentarGridDestinatario appends the rows. The aliases must match the field names used there
  // and in the grid columns.
  qryDestinatarios->SQL()->SetText(
      "SELECT 0 SELECIONADO, ID_ENTIDADE, CODIGO_ENTIDADE CODIGO_CLIENTE, RAZAO_SOCIAL, E_MAIL EMAIL\n"
      "FROM KOVRA_VEN.ENTIDADE\n"
      "WHERE 1 = 2");
  // the recipients are edited here and never written back
  qryDestinatarios->SetCachedUpdates(true);
  dsDestinatarios = new TDataSource(this);
  dsDestinatarios->SetName("dsDestinatarios");
  dsDestinatarios->SetDataSet(qryDestinatarios);
  cxGridDestinatarios = CreateControl<TcxGrid>(this, gbDestinatarios, "cxGridDestinatarios");
  cxGridDestinatarios->SetAlign(alClient);
  cxGridDestinatariosDBTableView1 = CreateControl<TcxGridDBTableView>(this, nullptr, "cxGridDestinatariosDBTableView1");
  cxGridDestinatariosDBTableView1->SetDataSource(dsDestinatarios);
  cxGridDestinatarios->SetActiveView(cxGridDestinatariosDBTableView1);
  auto *selecionado = cxGridDestinatariosDBTableView1->CreateColumn("colSelecionado", "SELECIONADO", " ", 24);
  // The two values stand for ticked and unticked, and must agree with the integer SELECIONADO that
  // the code compares with 1.
  selecionado->SetCheckBox("1", "0");
  cxGridDestinatariosDBTableView1->CreateColumn("colCodigo", "CODIGO_CLIENTE", "Código", 52)->SetReadOnly(true);
  cxGridDestinatariosDBTableView1->CreateColumn("colRazaoSocial", "RAZAO_SOCIAL", "Razão Social", 190)
      ->SetReadOnly(true);
  cxGridDestinatariosDBTableView1->CreateColumn("colEmail", "EMAIL", "e-mail", 230);
  cxGridDestinatariosDBTableView1->CreateColumn("colIdEntidade", "ID_ENTIDADE")->SetVisible(false);

  qryRemetentes = new TQuery(this);
  qryRemetentes->SetName("qryRemetentes");
  qryRemetentes->SetDatabaseName("Data_Base");
  // ORDEM puts the default sender of the process ahead of the user's own addresses, and
  // gerenciarNotificacoes relies on this when it preselects the first item. UNION ALL removes no
  // duplicates, so an address found by both halves is listed twice.
  qryRemetentes->SQL()->SetText(
      "SELECT T.*\n"
      "FROM(\n"
      "SELECT 1 ORDEM,\n"
      "REMETENTE_DEFAULT\n"
      "FROM KOVRA.PROCESSO_NOTIFICACAO\n"
      "WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO\n"
      "UNION ALL\n"
      "SELECT 2 ORDEM,\n"
      "EM.EMAIL REMETENTE_DEFAULT\n"
      "FROM KOVRA_RH.FUNCIONARIO F ,\n"
      "KOVRA_VEN.ENTIDADE_EMAIL EM\n"
      "WHERE F.ID_ENTIDADE    = EM.ID_ENTIDADE\n"
      "AND TRIM(F.USERNAME)       = TRIM(:USUARIO)\n"
      ") T\n"
      "ORDER BY  T.ORDEM");

  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->SetFilter("*.*");

  btnEnviar->OnClick = [this](TComponent *s) { btnEnviarClick(s); };
  btnAnexarArquivo->OnClick = [this](TComponent *s) { btnAnexarArquivoClick(s); };
  btnRemoverAnexo->OnClick = [this](TComponent *s) { btnRemoverAnexoClick(s); };
  gridAnexos->OnDblClick = [this](TComponent *s) { gridAnexosDblClick(s); };
  btnSelecionarTodos->OnClick = [this](TComponent *s) { btnSelecionarTodosClick(s); };
  btnDesmarcarTodos->OnClick = [this](TComponent *s) { btnDesmarcarTodosClick(s); };
  btnInverterSelecao->OnClick = [this](TComponent *s) { btnInverterSelecaoClick(s); };
  btnEmailDestinatario->OnClick = [this](TComponent *s) { btnEmailDestinatarioClick(s); };
  btnLocalizarAssunto->OnClick = [this](TComponent *s) { btnLocalizarAssuntoClick(s); };
}

QString TF_Notify::tipoEmailProcesso(const QString &outro) const {
  if (idProcesso == 1) return "FI";
  if (idProcesso == 2) return "CP";
  return outro;
}

// Sets the form up for one run; the process, table and company kept here go into the notifications
// built later. listaAnexos is not touched, so attachments added before this call remain.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString &tabela,
                                      const TListaEntidades &ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
  idProcesso = idTipoProcesso;
  vTabela = tabela;
  codigoEmpresa = vCodigoEmpresa;
  pnlAnexos->SetVisible(vExibiListaAnexos);
  // Without the attachment panel the message edit grows from 248 to 378 pixels, down to 121 + 378
  // = 499, which is where the panel ended (373 + 126).
  memoMensagem->SetHeight(vExibiListaAnexos ? 248 : 378);

  // Closing and reopening drops the recipients of an earlier run, since the statement itself
  // returns no rows.
  qryDestinatarios->Close();
  qryDestinatarios->Open();
  qryRemetentes->Close();
  qryRemetentes->ParamByName("ID_PROCESSO")->SetAsFloat(idProcesso);
  qryRemetentes->ParamByName("USUARIO")->SetAsString(RetornaUsuario());
  qryRemetentes->Open();
  cbRemetente->Items()->Clear();
  for (qryRemetentes->First(); !qryRemetentes->Eof(); qryRemetentes->Next())
    cbRemetente->Items()->Add(qryRemetentes->FieldByName("REMETENTE_DEFAULT")->AsString());
  // With no sender found nothing is preselected, and validarListaDeEmail refuses an empty sender
  // later.
  if (cbRemetente->Items()->Count() > 0) {
    cbRemetente->SetItemIndex(0);
    cbRemetente->SetText(cbRemetente->Items()->Strings(0));
  }

  alimentarGridDestinatario(ListaEntidade);
  // Kept because the grid rows carry no tags: alimentarListaNotificacoes looks the entity up here
  // again when sending.
  ListaEntidades = ListaEntidade;
}

// Adds one ticked row per entity, with its addresses of the process's type joined by semicolons.
// For process 1, an entity with a and b under FI and c under PE gets "a;b".
void TF_Notify::alimentarGridDestinatario(const TListaEntidades &ListaEntidade) {
  const QString tipo = tipoEmailProcesso({});
  TQuery enderecos;
  enderecos.SetDatabaseName("Data_Base");
  // The outer join (+) returns the entity even when it has no address, so it still gets a row
  // where one can be typed. NVL counts an address without a type as PE.
  enderecos.SQL()->SetText(
      "SELECT E.CODIGO_ENTIDADE, E.RAZAO_SOCIAL, EM.EMAIL, NVL(EM.TIPO_MAIL, 'PE') TIPO_MAIL\n"
      "FROM KOVRA_VEN.ENTIDADE E, KOVRA_VEN.ENTIDADE_EMAIL EM\n"
      "WHERE EM.ID_ENTIDADE (+) = E.ID_ENTIDADE\n"
      "AND E.ID_ENTIDADE = :ID_ENTIDADE\n"
      "ORDER BY EM.ID_ENTIDADE_EMAIL");
  for (int i = 0; i < ListaEntidade.Count(); ++i) {
    const QVariant idEntidade = ListaEntidade.Objects(i)->idEntidade;
    enderecos.Close();
    enderecos.ParamByName("ID_ENTIDADE")->SetAsFloat(idEntidade.toDouble());
    enderecos.Open();
    // Because of the outer join, an empty result means that the entity itself was not found; it is
    // then left out of the grid.
    if (enderecos.IsEmpty()) continue;
    QStringList emails;
    for (; !enderecos.Eof(); enderecos.Next())
      if (!tipo.isEmpty() && enderecos.FieldByName("TIPO_MAIL")->AsString() == tipo)
        emails << enderecos.FieldByName("EMAIL")->AsString();
    // The loop above ran to the end of the rows; the code and the name are read below, so the
    // cursor must return to a row first.
    enderecos.First();
    qryDestinatarios->Append();
    qryDestinatarios->FieldByName("SELECIONADO")->SetAsInteger(1);
    qryDestinatarios->FieldByName("ID_ENTIDADE")->SetAsFloat(idEntidade.toDouble());
    qryDestinatarios->FieldByName("CODIGO_CLIENTE")->SetValue(enderecos.FieldByName("CODIGO_ENTIDADE")->Value());
    qryDestinatarios->FieldByName("RAZAO_SOCIAL")->SetAsString(enderecos.FieldByName("RAZAO_SOCIAL")->AsString());
    qryDestinatarios->FieldByName("EMAIL")->SetAsString(emails.join(';'));
    qryDestinatarios->Post();
  }
  qryDestinatarios->First();
}

// Registers an attachment under its file name and refuses a second one of that name. Files picked
// in the dialog carry the name without the folder, so two files called nota.pdf from different
// folders count as the same. An idEntidade of 0 sends the file to all recipients, another value to
// that entity alone; notificar makes this choice.
bool TF_Notify::adicionarAnexo(const TAnexo &anexo, double idEntidade) {
  const QString nome = VarToStr(anexo.nomeArquivo);
  if (listaAnexos.IndexOf(nome) >= 0) {
    MessageDlg("ATENÇÃO: O Arquivo \" " + nome + "\" já foi anexado. Por favor verifique.", mtWarning, {mbOK});
    return false;
  }
  // The list holds its own copy, so the caller's object may be a local variable, as it is in
  // btnAnexarArquivoClick.
  auto copia = std::make_shared<TAnexo>(anexo);
  copia->idEntidade = idEntidade;
  listaAnexos.Add(nome, std::move(copia));
  return true;
}

void TF_Notify::removerAnexo(const QString &arquivo) {
  // A name that is not in the list is ignored.
  if (const int i = listaAnexos.IndexOf(arquivo); i >= 0) listaAnexos.Delete(i);
}

// Adds just the display row; memAnexos must already be open, and the caller takes care of
// listaAnexos.
void TF_Notify::listarAnexo(const TAnexo &anexo) {
  memAnexos->Append();
  memAnexos->FieldByName("ARQUIVO")->SetAsString(VarToStr(anexo.nomeArquivo));
  memAnexos->FieldByName("TAMANHO")->SetAsString(VarToStr(anexo.tamanhoArquivo));
  memAnexos->Post();
}

void TF_Notify::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  if (!memAnexos->Active()) memAnexos->CreateDataSet();
  // The rows are rebuilt from listaAnexos at each showing. Without emptying the table first, a
  // second showing would list the attachments twice. Files attached before the form was shown
  // appear here.
  memAnexos->EmptyTable();
  for (int i = 0; i < listaAnexos.Count(); ++i) listarAnexo(*listaAnexos.Objects(i));
}

void TF_Notify::btnAnexarArquivoClick(TComponent *) {
  // A cancelled dialog or a name that does not exist ends without a message.
  if (!OpenDialog1->Execute() || !QFileInfo::exists(OpenDialog1->FileName())) return;
  const QFileInfo arquivo(OpenDialog1->FileName());
  TAnexo anexo;
  anexo.nomeArquivo = arquivo.fileName();
  anexo.caminhoArquivo = arquivo.absoluteFilePath();
  anexo.tamanhoArquivo = getTamanhoArquivoFormatado(arquivo.absoluteFilePath());
  // The row is added just when the list accepted the file, so a refused duplicate does not appear
  // twice in the grid.
  if (adicionarAnexo(anexo, 0)) {
    if (!memAnexos->Active()) memAnexos->CreateDataSet();
    listarAnexo(anexo);
  }
}

void TF_Notify::btnRemoverAnexoClick(TComponent *) {
  if (!memAnexos->Active() || memAnexos->IsEmpty()) return;
  // Read before Delete, because afterwards the cursor stands on another row or on none, and the
  // name is still needed to remove the list entry.
  const QString arquivo = memAnexos->FieldByName("ARQUIVO")->AsString();
  memAnexos->Delete();
  removerAnexo(arquivo);
}

void TF_Notify::gridAnexosDblClick(TComponent *) {
  if (!memAnexos->Active() || memAnexos->IsEmpty()) return;
  // The grid knows the file name alone; the full path to open comes from listaAnexos.
  const int i = listaAnexos.IndexOf(memAnexos->FieldByName("ARQUIVO")->AsString());
  if (i >= 0) ShellOpen(VarToStr(listaAnexos.Objects(i)->caminhoArquivo));
}

// Rewrites SELECIONADO in the recipient rows with what the given function returns for the current
// value. Callers pass a constant 1 or 0, or a function that swaps the two.
void TF_Notify::marcarDestinatarios(const std::function<int(int)> &selecionado) {
  // Ends a pending edit before the cursor moves, so that an address just typed is posted first.
  qryDestinatarios->CheckBrowseMode();
  if (qryDestinatarios->IsEmpty()) return;
  // The bookmark brings the user back to the same row, and disabling the controls keeps the grid
  // from following the cursor through the loop.
  const TBookmark atual = qryDestinatarios->GetBookmark();
  qryDestinatarios->DisableControls();
  for (qryDestinatarios->First(); !qryDestinatarios->Eof(); qryDestinatarios->Next()) {
    TField *campo = qryDestinatarios->FieldByName("SELECIONADO");
    qryDestinatarios->Edit();
    campo->SetAsInteger(selecionado(campo->AsInteger()));
    qryDestinatarios->Post();
  }
  qryDestinatarios->GotoBookmark(atual);
  qryDestinatarios->EnableControls();
}

void TF_Notify::btnSelecionarTodosClick(TComponent *) {
  marcarDestinatarios([](int) { return 1; });
}

void TF_Notify::btnDesmarcarTodosClick(TComponent *) {
  marcarDestinatarios([](int) { return 0; });
}

void TF_Notify::btnInverterSelecaoClick(TComponent *) {
  // Whatever is not 1 becomes 1, so a value other than the usual two ends up ticked.
  marcarDestinatarios([](int atual) { return atual == 1 ? 0 : 1; });
}

// Goes through the rows of the view and finds the matching record by its number. The dataset
// cursor is moved and not restored: it stays on the first ticked row found, or on the last one
// tested.
bool TF_Notify::possuiDestinatarioSelecionado() {
  for (int row = 0; row < cxGridDestinatariosDBTableView1->RowCount(); ++row) {
    qryDestinatarios->SetRecNo(cxGridDestinatariosDBTableView1->RowRecNo(row));
    if (qryDestinatarios->FieldByName("SELECIONADO")->AsInteger() == 1) return true;
  }
  return false;
}

// Builds one notification per ticked row, in the order of the view. Subject, message and sender
// are read from the edits now and are the same for all of them; tags are still unreplaced at this
// point.
void TF_Notify::alimentarListaNotificacoes() {
  listaNotificacoes.Clear();
  for (int row = 0; row < cxGridDestinatariosDBTableView1->RowCount(); ++row) {
    qryDestinatarios->SetRecNo(cxGridDestinatariosDBTableView1->RowRecNo(row));
    if (qryDestinatarios->FieldByName("SELECIONADO")->AsInteger() != 1) continue;
    // A new object for each row: the list keeps the pointer, so filling one object again would
    // change the entries already added.
    notificacoes = std::make_shared<TNotificacoes>();
    notificacoes->assunto = edtAssunto->Text();
    notificacoes->mensagem = memoMensagem->Text();
    notificacoes->remetente = cbRemetente->Text();
    notificacoes->destinatario = qryDestinatarios->FieldByName("EMAIL")->AsString();
    notificacoes->tabela = vTabela;
    notificacoes->chave = qryDestinatarios->FieldByName("ID_ENTIDADE")->AsFloat();
    notificacoes->nome = qryDestinatarios->FieldByName("RAZAO_SOCIAL")->AsString();
    notificacoes->idProcesso = idProcesso;
    notificacoes->codigoEmpresa = codigoEmpresa;
    // The whole attachment list goes to each notification here; notificar later keeps the files
    // meant for its entity.
    for (int i = 0; i < listaAnexos.Count(); ++i)
      notificacoes->ListaAnexos.Add(listaAnexos.Strings(i), listaAnexos.Shared(i));
    const QString chave = VarToStr(notificacoes->chave);
    // The lookup uses the entity number as text, 15 giving "15", so the list passed to
    // gerenciarNotificacoes must be keyed the same way.
    if (ListaEntidades.Count() > 0)
      if (const int i = ListaEntidades.IndexOf(chave); i >= 0) notificacoes->Entidade = ListaEntidades.Shared(i);
    listaNotificacoes.Add(chave, notificacoes);
  }
  // Drops the working reference; the list keeps the objects alive.
  notificacoes.reset();
}

bool TF_Notify::validarEmail(const QString &email) {
  if (email.size() < 8) return false;
  if (email.count('@') != 1) return false;
  if (!email.contains('.')) return false;
  const QString pontas = QStringLiteral(".@");
  if (pontas.contains(email.front()) || pontas.contains(email.back())) return false;
  // The neighbours on both sides can be read without a range check, because the tests above
  // ensured exactly one @ and that it is neither the first nor the last character. Those tests
  // must stay ahead of this one.
  const int arroba = int(email.indexOf('@'));
  if (email[arroba + 1] == '.' || email[arroba - 1] == '.') return false;
  for (const QChar c : email)
    if (CaracteresInvalidos.contains(c)) return false;
  return true;
}

// Stops at the first problem and names the entity concerned, so one message box is shown at most.
// An empty list passes; btnEnviarClick has already made sure that a row is ticked.
bool TF_Notify::validarListaDeEmail(const TListaNotificacoes &pListaNotificacoes) {
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    const TNotificacoes &n = *pListaNotificacoes.Objects(i);
    const QString entidade = VarToStr(n.chave) + " - " + VarToStr(n.nome) + "!";
    auto falha = [&](const QString &texto) {
      MessageDlg(texto + entidade, mtWarning, {mbOK});
      return false;
    };
    if (Trim(VarToStr(n.mensagem)).isEmpty()) return falha("É Necessário Informar uma Mensagem para a Entidade: ");
    if (VarToStr(n.remetente).isEmpty()) return falha("É Necessário Informar o Remetente para a Entidade: ");
    if (VarToStr(n.assunto).isEmpty()) return falha("É Necessário Informar o Assunto para a Entidade: ");
    // Trimming covers the ends of the whole text. Splitting "a;b;" gives "a", "b" and an empty
    // piece, which validarEmail refuses for its length.
    const QString destinatario = Trim(VarToStr(n.destinatario));
    if (destinatario.isEmpty()) return falha("É Necessário informar o Email para a Entidade: ");
    // the remainder after the last ";" counts too: a list ending with ";" fails on it
    for (const QString &email : destinatario.split(';'))
      if (!validarEmail(email)) return falha("Email Inválido para a Entidade: ");
  }
  return true;
}

// Stores the addresses used in this mailing that the entity does not yet have under the process's
// type. It runs after validation, so that refused addresses are not stored.
void TF_Notify::cadastrarEmailsEntidade() {
  const QString tipo = tipoEmailProcesso("PE");
  TQuery existe;
  existe.SetDatabaseName("Data_Base");
  existe.SQL()->SetText(
      "SELECT 1\n"
      "FROM KOVRA_VEN.ENTIDADE_EMAIL\n"
      "WHERE ID_ENTIDADE = :ID_ENTIDADE\n"
      "AND TIPO_MAIL = :TIPO_EMAIL\n"
      "AND LOWER(EMAIL) = LOWER(:EMAIL)");
  TQuery insere;
  insere.SetDatabaseName("Data_Base");
  insere.SQL()->SetText(
      "INSERT INTO KOVRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)\n"
      "VALUES (KOVRA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID_ENTIDADE, :TIPO_MAIL, LOWER(:EMAIL))");
  for (int i = 0; i < listaNotificacoes.Count(); ++i) {
    const TNotificacoes &n = *listaNotificacoes.Objects(i);
    QString enderecos = Trim(VarToStr(n.destinatario)) + ";";
    // Line breaks are removed, which joins an address split over two lines. The pieces are trimmed
    // below and empty ones skipped, so the semicolon added above yields nothing.
    enderecos.remove("\r\n");
    for (const QString &peca : enderecos.split(';')) {
      const QString email = Trim(peca);
      if (email.isEmpty()) continue;
      existe.Close();
      SetNumero(existe.ParamByName("ID_ENTIDADE"), n.chave);
      existe.ParamByName("TIPO_EMAIL")->SetAsString(tipo);
      existe.ParamByName("EMAIL")->SetAsString(email);
      existe.Open();
      if (!existe.IsEmpty()) continue;
      try {
        SetNumero(insere.ParamByName("ID_ENTIDADE"), n.chave);
        insere.ParamByName("TIPO_MAIL")->SetAsString(tipo);
        insere.ParamByName("EMAIL")->SetAsString(email);
        insere.ExecSQL();
      } catch (const std::exception &) {
        // an address that cannot be learnt does not stop the mailing
      }
    }
  }
}

// Tags are replaced in list order, ignoring case, each on the result of the one before. A value
// may therefore contain a later tag: with <A> = "x <B>" and <B> = "1", the text "<A>" becomes "x
// 1".
QString TF_Notify::SubstituiVariavelMensagem(const TListaObjetos<TTag> &ListaTags, const QString &mensagemOriginal) {
  QString mensagem = mensagemOriginal;
  for (int i = 0; i < ListaTags.Count(); ++i) {
    const TTag &tag = *ListaTags.Objects(i);
    mensagem = StringReplace(mensagem, VarToStr(tag.variavel), VarToStr(tag.valor), rfReplaceAll | rfIgnoreCase);
  }
  return mensagem;
}

// Inserts one message row, with ENVIADO at 0. The tags are replaced here, per recipient, and the
// text in the list stays as typed. The id comes from the caller because the attachment rows refer
// to it as well.
void TF_Notify::inserirNotificacao(const TNotificacoes &n, double id) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "INSERT INTO KOVRA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,\n"
      "  TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
      "VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, SYSDATE, TRIM(USER),\n"
      "  'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)");
  q.ParamByName("ID_NOTIFICACAO")->SetAsFloat(id);
  SetNumero(q.ParamByName("ID_PROCESSO_NOTIFICACAO"), n.idProcesso);
  q.ParamByName("REMETENTE")->SetAsString(VarToStr(n.remetente));
  q.ParamByName("DESTINATARIO")->SetAsString(VarToStr(n.destinatario));
  q.ParamByName("ASSUNTO")->SetAsString(SubstituiVariavelMensagem(n.Entidade->ListaTags, VarToStr(n.assunto)));
  q.ParamByName("MENSAGEM")->SetAsMemo(SubstituiVariavelMensagem(n.Entidade->ListaTags, VarToStr(n.mensagem)));
  q.ParamByName("TABELA")->SetAsString(VarToStr(n.tabela));
  q.ParamByName("CHAVE")->SetAsString(VarToStr(n.chave));
  SetNumero(q.ParamByName("CODIGO_EMPRESA"), n.codigoEmpresa);
  q.ExecSQL();
}

// Queues the notifications one by one and goes on after a failure. When no transaction was open,
// each has its own: if the second of three fails, the first and third stay queued and the result
// is false. An empty list also gives false.
bool TF_Notify::notificar(const TListaNotificacoes &pListaNotificacoes) {
  TQuery anexo;
  anexo.SetDatabaseName("Data_Base");
  anexo.SQL()->SetText(
      "INSERT INTO KOVRA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)\n"
      "VALUES (KOVRA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)");
  // The messages and the attachments both go through Data_Base, so a transaction started here
  // covers both inserts.
  TDatabase *db = anexo.Database();

  bool todas = pListaNotificacoes.Count() > 0;
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    TNotificacoes &n = *pListaNotificacoes.Objects(i);
    TEntidade &entidade = *n.Entidade;
    std::vector<TAnexo *> anexos;
    QStringList nomes;
    for (int a = 0; a < n.ListaAnexos.Count(); ++a) {
      TAnexo *arquivo = n.ListaAnexos.Objects(a);
      const double para = arquivo->idEntidade.toDouble();
      // For entity 15, files marked 0 and 15 are taken and one marked 20 is left out.
      if (para == 0 || para == entidade.idEntidade.toDouble()) {
        anexos.push_back(arquivo);
        nomes << VarToStr(arquivo->nomeArquivo);
      }
    }
    // Filled before the insert, which replaces the tags, and for each recipient again, since the
    // files may differ. It has an effect just when the entity carries this tag; two files give
    // "a.pdf; b.pdf".
    if (const int tag = entidade.ListaTags.IndexOf("<LISTA_ANEXO>"); tag >= 0)
      entidade.ListaTags.Objects(tag)->valor = nomes.join("; ");

    // A message and its files are queued together or not at all, so that the
    // sender never mails a message without the files it speaks of. Inside a
    // caller's transaction they join it, and nothing of the caller is committed.
    const bool transacaoPropria = !db->InTransaction();
    double id = 0;
    try {
      id = RetornaProximoSequencial("KOVRA.SQ_NOTIFICACAO");
      if (transacaoPropria) db->StartTransaction();
      inserirNotificacao(n, id);
    } catch (const std::exception &E) {
      // The failure may come from fetching the number, before a transaction was started, so both
      // conditions are tested. A transaction opened by the caller is left alone.
      if (transacaoPropria && db->InTransaction()) db->Rollback();
      MessageDlg("Erro ao gerar Notificação. Erro: " + Mensagem(E), mtError, {mbOK});
      todas = false;
      continue;
    }

    // The remaining files are still tried after one fails, so that the user sees the error of
    // each; the flag then decides about the whole message.
    bool anexosGravados = true;
    for (TAnexo *arquivo : anexos) {
      try {
        const QString caminho = VarToStr(arquivo->caminhoArquivo);
        QFile file(caminho);
        // Thrown inside the try, so an unreadable file is reported and handled like a failed
        // insert.
        if (!file.open(QIODevice::ReadOnly))
          throw Exception(QString("Não foi possível abrir o arquivo \"%1\"").arg(caminho));
        anexo.ParamByName("ID_NOTIFICACAO")->SetAsFloat(id);
        anexo.ParamByName("ANEXO")->SetAsBlob(file.readAll());
        anexo.ParamByName("NOME_ARQUIVO")->SetAsString(VarToStr(arquivo->nomeArquivo));
        anexo.ExecSQL();
      } catch (const std::exception &E) {
        MessageDlg("Erro ao gerar Anexo Notificação. Erro: " + Mensagem(E), mtError, {mbOK});
        anexosGravados = false;
      }
    }

    try {
      if (anexosGravados) {
        if (transacaoPropria) db->Commit();
        continue;
      }
      // A rollback would also undo the caller's work when the transaction is the caller's, so in
      // that case the message row is deleted by its number instead.
      if (transacaoPropria) {
        db->Rollback();
      } else {
        TParams chave;
        chave.CreateParam(ftFloat, "ID_NOTIFICACAO", ptInput)->SetAsFloat(id);
        db->Execute("DELETE FROM KOVRA.NOTIFICACAO WHERE ID_NOTIFICACAO = :ID_NOTIFICACAO", &chave);
      }
    } catch (const std::exception &E) {
      // Reached when the commit, the rollback or the delete fails; a transaction of our own that
      // is still open must end here, or the next message would take it for the caller's.
      if (transacaoPropria && db->InTransaction()) db->Rollback();
      MessageDlg("Erro ao gerar Notificação. Erro: " + Mensagem(E), mtError, {mbOK});
    }
    // Success left through the continue above, so this line is reached by failures alone.
    todas = false;
  }
  return todas;
}

void TF_Notify::btnEnviarClick(TComponent *) {
  if (MessageDlg("Deseja Enviar as Notificações?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  try {
    // Posts a tick or an address still being edited, so that the checks below read it from the
    // record.
    qryDestinatarios->CheckBrowseMode();
    if (!possuiDestinatarioSelecionado()) {
      MessageDlg("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.", mtWarning, {mbOK});
      return;
    }
    alimentarListaNotificacoes();
    // The order matters: addresses are stored and messages queued after the whole list has passed,
    // so one invalid recipient holds back the entire mailing.
    if (validarListaDeEmail(listaNotificacoes)) {
      cadastrarEmailsEntidade();
      // success only when every message was queued; the failures were shown one by one
      if (notificar(listaNotificacoes)) MessageDlg("Notificações Geradas com Sucesso!", mtWarning, {mbOK});
    }
    listaNotificacoes.Clear();
    B_Sair->Click();
  } catch (const std::exception &E) {
    listaNotificacoes.Clear();
    MessageDlg("Erro: " + Mensagem(E), mtError, {mbOK});
  }
}

// Uses the global search form if there is one; otherwise it creates its own on first use, owned by
// this form, and keeps it for later searches.
TF_PesquisaGlobal2 *TF_Notify::Pesquisa() {
  if (F_PesquisaGlobal2) return F_PesquisaGlobal2;
  if (!pesquisaPropria) pesquisaPropria = CreateForm<TF_PesquisaGlobal2>(this);
  return pesquisaPropria;
}

// Lets the user add a registered address to the current recipient. Addresses of the process's own
// type are left out, as the grid was filled with those; process 1 leaves out FI. The code is
// formatted with no decimals because the default format would turn 1234567 into 1.23457e+06.
void TF_Notify::btnEmailDestinatarioClick(TComponent *) {
  qryDestinatarios->CheckBrowseMode();
  if (qryDestinatarios->IsEmpty()) return;
  // numbers and a fixed type only: nothing the user typed enters the statement
  const QString sql =
      "SELECT EM.EMAIL \"Email\",\n"
      "DECODE(EM.TIPO_MAIL, 'FI', 'Financeiro', 'FA', 'Faturamento', 'CO', 'Comercial', 'EX', 'Exportação',\n"
      "  'PE', 'Pessoal', 'CP', 'Compras', 'Transferencia de Arquivos') \"Tipo de Email\"\n"
      "FROM KOVRA_VEN.ENTIDADE E, KOVRA_VEN.ENTIDADE_EMAIL EM\n"
      "WHERE EM.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "AND E.CODIGO_ENTIDADE = " +
      QString::number(qryDestinatarios->FieldByName("CODIGO_CLIENTE")->AsFloat(), 'f', 0) +
      "\nAND EM.TIPO_MAIL <> '" + tipoEmailProcesso("TODOS") + "'";
  QVariant email;
  Pesquisa()->Open(sql, 1, email, pgSingle, 1, 1);
  // A null means that nothing was chosen, and the row stays unchanged.
  if (VarIsNull(email)) return;
  TField *campo = qryDestinatarios->FieldByName("EMAIL");
  qryDestinatarios->Edit();
  // The first address replaces a blank text; later ones are appended, so "a" followed by "b" gives
  // "a;b", the form that validation splits again.
  campo->SetAsString(Trim(campo->AsString()).isEmpty() ? email.toString() : campo->AsString() + ";" + email.toString());
  qryDestinatarios->Post();
}

void TF_Notify::btnLocalizarAssuntoClick(TComponent *) {
  const QString sql =
      "SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\"\n"
      "FROM KOVRA.AUTO_TEXTO\n"
      "WHERE ID_PROCESSO_NOTIFICACAO = " +
      QString::number(idProcesso, 'f', 0);
  QVariant id;
  Pesquisa()->Open(sql, 1, id, pgWordSearch, 1, 2);
  if (VarIsNull(id)) return;
  // The search returns the number alone, so subject and message are read in a second step.
  const std::unique_ptr<TParams> texto = RetornaCampos("KOVRA.AUTO_TEXTO", "ASSUNTO, MENSAGEM", "ID_AUTO_TEXTO", "", id);
  if (!texto) return;
  // The subject is replaced, whereas the message text is added below what the user has already
  // written.
  edtAssunto->SetText(texto->ParamByName("ASSUNTO")->AsString());
  memoMensagem->Lines()->Add(texto->ParamByName("MENSAGEM")->AsString());
}

// The limits are exclusive: 1024 is still shown in bytes, and 1536 is divided by 1024 and shown as
// one and a half Kb. The largest unit must be tested first, or a file of several Mb would already
// match the Kb test.
QString TF_Notify::formatarTamanhoArquivo(qint64 tamanho) {
  if (tamanho > 1073741824) return FormatFloat("#.##", double(tamanho) / 1073741824.0) + " Gb";
  if (tamanho > 1048576) return FormatFloat("#.##", double(tamanho) / 1048576.0) + " Mb";
  if (tamanho > 1024) return FormatFloat("#.##", double(tamanho) / 1024.0) + " Kb";
  return FormatFloat("#.##", double(tamanho)) + " bytes";
}

qint64 TF_Notify::TamanhoArquivoBytes(const QString &arquivo) {
  const QFileInfo info(arquivo);
  // The -1 tells a missing file from an empty one, whose size is 0.
  return info.exists() ? info.size() : -1;
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString &Caminho) {
  return formatarTamanhoArquivo(TamanhoArquivoBytes(Caminho));
}
