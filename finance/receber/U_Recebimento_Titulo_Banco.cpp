/*
 * Settles the staged titles through one bank movement. The dialog works on rows the settlement
 * screen has already put in WORK_RECEBIMENTO and shares that screen's queries through
 * F_Recebimento_Titulo, which must exist first. FormShow fills account, history and document from
 * the settlement type, and the exit handlers check each value and look up what depends on it. The
 * grid's rows can be changed or removed through the detail dialog, with the total worked out again
 * each time. OK repeats the checks, then locks the titles and writes the movement and one
 * settlement row per title in a single unit.
 */
#include "U_Recebimento_Titulo_Banco.h"

#include "C_FormKit.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Recebimento_Titulo.h"
#include "U_Recebimento_Titulo_Banco_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_Recebimento_Titulo_Banco *F_Recebimento_Titulo_Banco = nullptr;

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Recebimento_Titulo_Banco");
  SetCaption("Recebimento Título");
  // No border icons, so the window offers no close box and is left through its own buttons.
  SetBorderIcons(0);
  SetBounds(0, 0, 640, 470);
  F_Recebimento_Titulo_Banco = this;
  // Binds the grid to the settlement screen's data source, so the rows shown are the staged ones
  // and not a copy.
  CriaTitulos(this, "Bruto", 620, 200, GroupBox1, DBGrid1, PopupMenu1, Modifica1, Exclui1, b_modifica, b_exclui);
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    return TF_Recebimento_Titulo::CriaBotaoEm(this, pai, nome, caption, x, y, w);
  };
  auto rotulo = [this](const QString &nome, const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, this, nome, texto, x, y, w);
  };
  auto edit = [this](const QString &nome, int x, int y, int w) { return TF_Recebimento_Titulo::CriaEdit(this, this, nome, x, y, w); };
  rotulo("Label_Conta", "Conta", 8, 254, 60);
  Edit3 = edit("Edit3", 8, 272, 100);
  b_conta = botao(this, "b_conta", "...", 110, 271, 24);
  Label12 = rotulo("Label12", "", 140, 275, 220);
  Label6 = rotulo("Label6", "", 370, 254, 40);
  Label22 = rotulo("Label22", "", 414, 254, 210);
  Label16 = rotulo("Label16", "", 370, 275, 40);
  Label11 = rotulo("Label11", "", 414, 275, 210);
  rotulo("Label_Historico", "Histórico", 8, 302, 80);
  Edit5 = edit("Edit5", 8, 320, 70);
  b_historico = botao(this, "b_historico", "...", 80, 319, 24);
  Label13 = rotulo("Label13", "", 110, 323, 250);
  rotulo("Label_Especie", "Espécie", 370, 302, 60);
  Edit6 = edit("Edit6", 370, 320, 70);
  b_especie = botao(this, "b_especie", "...", 442, 319, 24);
  rotulo("Label_Documento", "Documento", 8, 350, 80);
  Edit7 = edit("Edit7", 8, 368, 150);
  rotulo("Label_Data", "Data", 170, 350, 60);
  DateEdit1 = CreateControl<TMaskEdit>(this, this, "DateEdit1");
  DateEdit1->SetEditMask("!99/99/0000;1;_");
  DateEdit1->SetBounds(170, 368, 96, 22);
  rotulo("Label_Total", "Total", 370, 350, 60);
  Label9 = rotulo("Label9", "", 370, 371, 130);
  Label9->SetAlignment(taRightJustify);
  Label14 = rotulo("Label14", "", 510, 371, 110);
  // Reads the whole work table with no condition, so it relies on the settlement run having
  // emptied the table before staging. It is opened in B_OKClick, once the movement number is in
  // the rows.
  Q_Work_Recebimento = ConsultaNomeada(
      this, "Q_Work_Recebimento",
      "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA,\n"
      "       VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,\n"
      "       CONTA_DESCONTO1, CONTA_DESCONTO2\n"
      "  FROM WORK_RECEBIMENTO");

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnDestroy = [this](TComponent *s) { FormDestroy(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  b_modifica->OnClick = [this](TComponent *s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TComponent *s) { b_excluiClick(s); };
  Edit3->OnExit = [this](TComponent *s) { Edit3Exit(s); };
  Edit5->OnExit = [this](TComponent *s) { Edit5Exit(s); };
  Edit7->OnExit = [this](TComponent *s) { Edit7Exit(s); };
  b_conta->OnClick = [this](TComponent *s) { b_contaClick(s); };
  b_historico->OnClick = [this](TComponent *s) { b_historicoClick(s); };
  b_especie->OnClick = [this](TComponent *s) { b_especieClick(s); };
  // F3 in an edit acts as its lookup button. The Enabled test keeps the key from opening a lookup
  // the type or history has locked, and the handler holds its own copy of the button pointer, as
  // this array is gone when the constructor ends.
  const std::pair<TEdit *, TSpeedButton *> f3[] = {{Edit3, b_conta}, {Edit5, b_historico}, {Edit6, b_especie}};
  for (const auto &[e, b] : f3)
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() {
  // Clears the global just when it still points here, so destroying an older dialog does not drop
  // a newer one.
  if (F_Recebimento_Titulo_Banco == this) F_Recebimento_Titulo_Banco = nullptr;
}

// The detail dialog is owned by this form and goes with it; b_modificaClick and b_excluiClick
// reach it through its own global.
void TF_Recebimento_Titulo_Banco::FormCreate(TComponent *) { new TF_Recebimento_Titulo_Banco_Detalhe(this); }

void TF_Recebimento_Titulo_Banco::FormDestroy(TComponent *) {}

// True when the setting reads as 1; an empty or non-numeric text converts to 0 and leaves
// sequential documents off.
bool TF_Recebimento_Titulo_Banco::GeraDocumentoSequencial() const {
  return RetornaConfiguracao("gera_doc_sequencial_bancario").toInt() == 1;
}

// Builds the group of staged titles (grid, popup menu, two buttons) on whichever form is passed
// and hands the controls back through the reference parameters. The caller still has to set
// OnClick on both buttons: the menu items and the double click do no work themselves, they click
// the buttons.
void TF_Recebimento_Titulo_Banco::CriaTitulos(TForm *Form, const char *CaptionBruto, int Largura, int Altura,
                                              TGroupBox *&GroupBox1, TDBGrid *&DBGrid1, TPopupMenu *&PopupMenu1,
                                              TMenuItem *&Modifica1, TMenuItem *&Exclui1, TSpeedButton *&b_modifica,
                                              TSpeedButton *&b_exclui) {
  GroupBox1 = CreateControl<TGroupBox>(Form, Form, "GroupBox1");
  GroupBox1->SetCaption("Títulos Selecionados");
  GroupBox1->SetBounds(8, 44, Largura, Altura);
  DBGrid1 = CriaGradeLeitura(Form, GroupBox1, "DBGrid1", F_Recebimento_Titulo->DS_Recebimento_Titulo,
                             {{"CODIGO_ESPECIE", "Espécie", 60},
                              {"NUMERO_TITULO", "Título", 110},
                              {"VALOR_BRUTO", CaptionBruto, 100},
                              {"ACRESCIMOS", "Acréscimos", 100},
                              {"DESCONTOS", "Descontos", 100},
                              {"VALOR_LIQUIDO", "Líquido", 100}});
  DBGrid1->SetBounds(8, 20, Largura - 20, Altura - 60);
  PopupMenu1 = CriaPopup(Form, "PopupMenu1");
  Modifica1 = CriaItem(Form, PopupMenu1, "Modifica1", "&Modifica", "Enter");
  Exclui1 = CriaItem(Form, PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
  DBGrid1->SetPopupMenu(PopupMenu1);
  b_modifica = TF_Recebimento_Titulo::CriaBotaoEm(Form, GroupBox1, "b_modifica", "Modifica", 8, Altura - 34, 90);
  b_exclui = TF_Recebimento_Titulo::CriaBotaoEm(Form, GroupBox1, "b_exclui", "Exclui", 104, Altura - 34, 90);
  // The handlers capture these pointers by value, so they do not depend on the caller's variables
  // later.
  TSpeedButton *modifica = b_modifica, *exclui = b_exclui;
  Modifica1->OnClick = [modifica](TComponent *) { modifica->Click(); };
  DBGrid1->OnDblClick = [modifica](TComponent *) { modifica->Click(); };
  // The shortcut would reach the item even with the button disabled, so the state is tested here;
  // FormShow disables b_exclui when the operation is not a new one.
  Exclui1->OnClick = [exclui](TComponent *) {
    if (exclui->Enabled()) exclui->Click();
  };
}

// The conditions an account must meet, shared by the check of a typed number and the lookup so
// that both accept the same accounts. The text starts with AND, so it has to follow an existing
// WHERE, and its parameters are bound by ParametrosContas.
QString TF_Recebimento_Titulo_Banco::CondicaoContas() {
  QString c = " AND C.ATIVA = 'S'\n"
              " AND KOVRA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:tipo_baixa, C.SEQUENCIAL_CONTA_CORRENTE) = 1\n";
  // With this setting on, the account must belong to the local's company or to one that has it as
  // a branch: if company 3 is a branch of company 1, accounts of 1 and 3 both pass.
  if (RetornaConfiguracao("utiliza_empresa_local").toInt() == 1)
    c += " AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F\n"
         "      WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))\n";
  return c;
}

void TF_Recebimento_Titulo_Banco::ParametrosContas(TQuery *Consulta) {
  Consulta->ParamByName("tipo_baixa")->SetAsFloat(F_Recebimento_Titulo->TipoBaixa());
  // The parameter exists just when CondicaoContas added the company condition, so it is searched
  // for; ParamByName would raise an error when it is absent.
  if (TParam *p = Consulta->Params().FindParam("empresa")) p->SetAsFloat(F_Recebimento_Titulo->EmpresaLocal());
}

// Finds the usable account with exactly this number and returns the open query, which the caller
// owns and tests with IsEmpty. The outer joins keep an account that has no agency or bank. If
// several accounts share the number, the order puts the lowest key first, and that is the one
// Edit3Exit takes.
std::unique_ptr<TQuery> TF_Recebimento_Titulo_Banco::Conta(const QString &Numero) {
  auto q = NovaConsulta("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME, B.CODIGO_BANCO, B.NOME NOME_BANCO,\n"
                        "       A.NUMERO_AGENCIA, A.NOME NOME_AGENCIA\n"
                        "  FROM KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.AGENCIA A, KOVRA_FIN.BANCO B\n"
                        " WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA\n"
                        "   AND B.CODIGO_BANCO(+) = C.CODIGO_BANCO\n"
                        "   AND C.NUMERO_CONTA = :numero_conta\n" +
                        CondicaoContas() + " ORDER BY C.SEQUENCIAL_CONTA_CORRENTE");
  q->ParamByName("numero_conta")->SetAsString(Numero.trimmed());
  ParametrosContas(q.get());
  q->Open();
  return q;
}

void TF_Recebimento_Titulo_Banco::MostraConta(TQuery *Conta, TLabel *Nome, TLabel *Banco, TLabel *NomeBanco,
                                              TLabel *Agencia, TLabel *NomeAgencia) {
  const std::pair<TLabel *, const char *> rotulos[] = {{Nome, "NOME"},
                                                       {Banco, "CODIGO_BANCO"},
                                                       {NomeBanco, "NOME_BANCO"},
                                                       {Agencia, "NUMERO_AGENCIA"},
                                                       {NomeAgencia, "NOME_AGENCIA"}};
  // A null or empty query blanks the labels, so the details of the previous account do not stay
  // beside a wrong number.
  for (const auto &[rotulo, campo] : rotulos)
    rotulo->SetCaption(Conta && !Conta->IsEmpty() ? Conta->FieldByName(campo)->AsString() : QString());
}

// Searches accounts by name and returns the number in column 1, or null when cancelled. ComBanco
// adds the bank's name, and with it the table and the join it needs. ParametrosContas goes along
// because the statement contains CondicaoContas.
QVariant TF_Recebimento_Titulo_Banco::PesquisaConta(bool ComBanco) {
  return TF_Recebimento_Titulo::Pesquisa(
      QString("SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.NOME \"Agência\"") +
          (ComBanco ? ", B.NOME \"Banco\"" : "") +
          "\n  FROM KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.AGENCIA A" + (ComBanco ? ", KOVRA_FIN.BANCO B" : "") +
          "\n WHERE A.SEQUENCIAL_AGENCIA(+) = C.SEQUENCIAL_AGENCIA AND C.NOME LIKE :wordsearch\n" +
          (ComBanco ? "   AND B.CODIGO_BANCO(+) = C.CODIGO_BANCO\n" : "") + CondicaoContas(),
      1, true, ParametrosContas);
}

// Prepares the dialog each time it is shown. The order counts: the fields are first enabled by
// operation, then the settlement type's account and history are applied, and last the exit
// handlers derive the names, species and account key from them.
void TF_Recebimento_Titulo_Banco::FormShow(TComponent *) {
  // The movement's key is drawn now because it is also the document number the user sees;
  // B_OKClick then uses this same key instead of drawing another.
  if (GeraDocumentoSequencial()) {
    seq_movimento_bancario = RetornaProximoSequencial("kovra_fin.sq_movimento_bancario");
    Edit7->SetText(QString::number(qint64(seq_movimento_bancario)));
  }
  const bool novo = operacao == "N";
  for (TControl *c : std::initializer_list<TControl *>{Edit3, Edit6, DateEdit1, b_especie, b_exclui}) c->SetEnabled(novo);
  // The outer join keeps the row of a type that has no fixed account: the number is then null, but
  // its permissions are still read.
  auto q = NovaConsulta("SELECT C.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA, T.CODIGO_HISTORICO_BANCARIO,\n"
                        "       T.PERMITE_ALTERAR_HISTORICO\n"
                        "  FROM KOVRA_FIN.TIPO_BAIXA T, KOVRA_FIN.CONTA_CORRENTE C\n"
                        " WHERE C.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQUENCIAL_CONTA_CORRENTE\n"
                        "   AND T.CODIGO_TIPO_BAIXA = :codigo_tipo_baixa");
  q->ParamByName("codigo_tipo_baixa")->SetAsFloat(F_Recebimento_Titulo->TipoBaixa());
  q->Open();
  const bool alteraConta = q->FieldByName("PERMITE_ALTERAR_CONTA")->AsInteger() != 0;
  const bool alteraHistorico = q->FieldByName("PERMITE_ALTERAR_HISTORICO")->AsInteger() != 0;
  Edit3->SetText(q->FieldByName("NUMERO_CONTA")->AsString());
  Edit3->SetReadOnly(!alteraConta);
  Edit3->SetColor(alteraConta ? clWindow : clBtnFace);
  // The type's history replaces the company default set by the opener just when it has one.
  if (!q->FieldByName("CODIGO_HISTORICO_BANCARIO")->IsNull())
    Edit5->SetText(q->FieldByName("CODIGO_HISTORICO_BANCARIO")->AsString());
  // Called with no sender, so an empty history shows no message. For a filled one it also decides
  // whether the species can be edited, overriding what the loop above set.
  Edit5Exit(nullptr);
  Edit5->SetReadOnly(!alteraHistorico);
  Edit5->SetColor(alteraHistorico ? clWindow : clBtnFace);
  b_historico->SetEnabled(alteraHistorico);
  b_conta->SetEnabled(novo && alteraConta);
  // Skipped for an empty account, because Edit3Exit would find nothing and abort while the dialog
  // is being shown.
  if (!Edit3->Text().isEmpty()) Edit3Exit(nullptr);
}

// Turns the typed number into seq_conta, the key that the document check and the movement use. A
// number that is not found resets the key to 0, returns the focus and aborts, which also stops a
// caller such as B_OKClick. A null sender drops the message but not the abort.
void TF_Recebimento_Titulo_Banco::Edit3Exit(TComponent *Sender) {
  auto q = Conta(Edit3->Text());
  // Comes before the empty test so that a wrong number also clears the labels.
  MostraConta(q.get(), Label12, Label6, Label22, Label16, Label11);
  if (q->IsEmpty()) {
    seq_conta = 0;
    if (Sender) MessageDlg("Número de Conta Corrente Inválido !", mtError, {mbOK});
    FocaControle(Edit3);
    Abort();
  }
  seq_conta = q->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
}

// Looks up the history and takes over its movement species, which can be edited just when the
// history allows it. An empty code returns the focus without aborting, so the caller goes on;
// B_OKClick tests the field again itself.
void TF_Recebimento_Titulo_Banco::Edit5Exit(TComponent *Sender) {
  const QString codigo = Edit5->Text().trimmed();
  if (codigo.isEmpty()) {
    if (Sender) MessageDlg("Histórico Inexistente !", mtError, {mbOK});
    Label13->SetCaption("-");
    FocaControle(Edit5);
    return;
  }
  auto q = NovaConsulta("SELECT DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, PERMITE_ALTERAR_ESPECIE\n"
                        "  FROM KOVRA_FIN.HISTORICO_BANCARIO WHERE CODIGO_HISTORICO_BANCARIO = :codigo");
  q->ParamByName("codigo")->SetAsString(codigo);
  q->Open();
  // An unknown code gives empty fields: description and species are cleared and the species is
  // locked, and B_OKClick then refuses the blank species.
  Label13->SetCaption(q->FieldByName("DESCRICAO")->AsString());
  Edit6->SetText(q->FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString());
  const bool altera = !q->IsEmpty() && q->FieldByName("PERMITE_ALTERAR_ESPECIE")->AsInteger() != 0;
  Edit6->SetReadOnly(!altera);
  Edit6->SetColor(altera ? clWindow : clBtnFace);
  b_especie->SetEnabled(altera);
}

// With sequential documents on, refuses a document number already used for the same account and
// species. It reads seq_conta, so the account has to be resolved first; this is why B_OKClick
// calls Edit3Exit before it.
void TF_Recebimento_Titulo_Banco::Edit7Exit(TComponent *) {
  if (!GeraDocumentoSequencial()) return;
  auto q = NovaConsulta("SELECT 1 FROM KOVRA_FIN.MOVIMENTO_BANCARIO\n"
                        " WHERE SEQUENCIAL_CONTA_CORRENTE = :conta AND DOCUMENTO = :documento\n"
                        "   AND CODIGO_ESPECIE_MOVIMENTO = :especie");
  q->ParamByName("conta")->SetAsFloat(seq_conta);
  q->ParamByName("documento")->SetAsString(Edit7->Text().trimmed());
  q->ParamByName("especie")->SetAsString(Edit6->Text().trimmed());
  q->Open();
  if (!q->IsEmpty()) {
    MessageDlg("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !", mtError, {mbOK});
    FocaControle(Edit7);
    Abort();
  }
}

void TF_Recebimento_Titulo_Banco::b_contaClick(TComponent *) {
  const QVariant resultado = PesquisaConta(false);
  if (resultado.isNull()) return;
  Edit3->SetText(resultado.toString());
  // The button passed as sender is not null, so an account that fails the check is reported.
  Edit3Exit(b_conta);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(TComponent *) {
  // Searches by description but returns column 2, the code, which is what Edit5 holds.
  const QVariant resultado = TF_Recebimento_Titulo::Pesquisa(
      "SELECT Descricao \"Descrição\", Codigo_Historico_Bancario \"Código\"\n"
      "  FROM KOVRA_FIN.Historico_Bancario WHERE Descricao LIKE :wordsearch",
      2, true);
  if (resultado.isNull()) return;
  Edit5->SetText(resultado.toString());
  Edit5Exit(b_historico);
}

void TF_Recebimento_Titulo_Banco::b_especieClick(TComponent *) {
  // The statement has no :wordsearch, so the word search is off and the whole list is offered.
  const QVariant resultado = TF_Recebimento_Titulo::Pesquisa(
      "SELECT Codigo_Especie_Movimento \"Espécie\", Tipo \"Tipo\"\n"
      "  FROM KOVRA_FIN.Especie_Movimento WHERE tipo = 'C'",
      1, false);
  if (!resultado.isNull()) Edit6->SetText(resultado.toString());
}

// Adds up the nets again after a row was changed or removed. It walks the query the grid shows, so
// the cursor ends on the first title and not on the one just edited.
void TF_Recebimento_Titulo_Banco::Totaliza() {
  TQuery *w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  double total = 0;
  for (w->First(); !w->Eof(); w->Next()) total += w->FieldByName("VALOR_LIQUIDO")->AsFloat();
  w->First();
  Label9->SetCaption(FormatFloat("#,###,###,##0.00", total));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(TComponent *) {
  TQuery *w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  // The detail dialog needs a current row; the list may be empty after the last title was removed.
  if (w->IsEmpty()) return;
  F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(w);
  Totaliza();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(TComponent *) {
  TQuery *w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  if (w->IsEmpty()) return;
  F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(w);
  Totaliza();
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(TComponent *Sender) {
  TFilter::B_CancelaClick(Sender);
  // Drops changes to the staged rows that were not applied yet. Rows already in the work table
  // stay there until the next run empties it.
  F_Recebimento_Titulo->Q_Recebimento_Titulo->CancelUpdates();
}

// Writes the whole settlement. The checks and totals come first, outside the transaction; then the
// titles are locked, the movement is inserted, the work rows receive its number and date, and each
// is copied to RECEBIMENTO_TITULO. An Abort or exception after gravacao is created leaves through
// its destructor, unconfirmed.
void TF_Recebimento_Titulo_Banco::B_OKClick(TComponent *Sender) {
  // Repeated here because the user can press OK without leaving a field through its exit handler.
  // Each aborts on a bad value, so nothing below runs.
  Edit3Exit(B_OK);
  Edit7Exit(B_OK);
  TDateTime dia = 0;
  // A text that is not a valid date counts as missing; dia keeps the parsed day for the movement
  // and the rows.
  if (Edit3->Text().trimmed().isEmpty() || Edit6->Text().trimmed().isEmpty() || Edit5->Text().trimmed().isEmpty() ||
      !TryStrToDate(DateEdit1->Text(), dia)) {
    MessageDlg("Falta Dados !", mtError, {mbOK});
    return;
  }
  const QDateTime data = DateTimeToQDateTime(dia);
  TF_Recebimento_Titulo *tela = F_Recebimento_Titulo;
  TQuery *w = tela->Q_Recebimento_Titulo;
  // One pass gathers the movement's value and the key and gross of each title for the lock. Nets
  // of 100.50 and 49.50 give one movement of 150.00 and two settlement rows.
  double total = 0;
  QList<QPair<double, double>> titulos;
  for (w->First(); !w->Eof(); w->Next()) {
    total += w->FieldByName("VALOR_LIQUIDO")->AsFloat();
    titulos << qMakePair(w->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), w->FieldByName("VALOR_BRUTO")->AsFloat());
  }
  w->First();

  // Must come before the lock and the first write, so that all of them belong to the same unit.
  TF_Recebimento_Titulo::TGravacao gravacao(tela->devolucao);
  // Before any write, so a title settled elsewhere in the meantime stops the run with no movement
  // inserted.
  TF_Recebimento_Titulo::TravaTitulosAbertos(titulos);
  // In sequential mode the key drawn by FormShow is used, so the movement's key matches the number
  // proposed as its document.
  const double movimento =
      GeraDocumentoSequencial() ? seq_movimento_bancario : RetornaProximoSequencial("kovra_fin.sq_movimento_bancario");
  TQuery *m = tela->Q_Movimento;
  // Q_Movimento belongs to the settlement screen and outlives this attempt. On failure the
  // half-made row is cancelled and the cache emptied, or the next OK would send it again; the
  // rethrow then lets gravacao undo the rest.
  try {
    m->Append();
    m->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->SetAsFloat(movimento);
    m->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsFloat(seq_conta);
    m->FieldByName("DATA")->SetAsDateTime(data);
    m->FieldByName("CODIGO_HISTORICO")->SetAsInteger(Edit5->Text().trimmed().toInt());
    m->FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString(Edit6->Text().trimmed());
    m->FieldByName("DOCUMENTO")->SetAsString(Edit7->Text().trimmed());
    m->FieldByName("ORIGEM")->SetAsString("R");
    m->FieldByName("VALOR")->SetAsFloat(total);
    m->Post();
    m->ApplyUpdates();
    m->CommitUpdates();
  } catch (...) {
    if (m->State() != dsBrowse) m->Cancel();
    m->CancelUpdates();
    throw;
  }
  // No condition is needed, as the work table holds just this run's titles. The placeholder 1
  // becomes the real movement, and the base date gives way to the date typed in the dialog.
  auto u = NovaConsulta("UPDATE WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento, DATA = :data");
  u->ParamByName("movimento")->SetAsFloat(movimento);
  u->ParamByName("data")->SetAsDateTime(data);
  u->ExecSQL();
  // Made once and bound again for each row in the loop below.
  auto ins = NovaConsulta("INSERT INTO KOVRA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER,\n"
                          "  CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2,\n"
                          "  DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)\n"
                          "VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1,\n"
                          "  :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1,\n"
                          "  :DESCONTO2, :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2)");
  TQuery *q = Q_Work_Recebimento;
  // Reopened after the update so that it reads the new movement number and date; the rows in w
  // still hold the values from before.
  q->Close();
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) {
    TF_Recebimento_Titulo::ParametrosRecebimento(ins.get(), q,
                                                 {"SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_TITULO_RECEBER",
                                                  "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1",
                                                  "ACRESCIMO2", "DESCONTO1", "DESCONTO2"});
    ins->ExecSQL();
  }
  // The last step of the unit: an insert that fails in the loop never gets here, so the movement
  // does not stay without its titles.
  gravacao.Confirma();
  // In return mode the opener's transaction still decides the outcome, so nothing is announced as
  // saved.
  if (!tela->devolucao)
    MessageDlg("Baixa gravada: " + QString::number(titulos.size()) + " título(s), valor líquido " +
                   FormatFloat("#,##0.00", total) + ", movimento bancário " + QString::number(qint64(movimento)) +
                   ".",
               mtInformation, {mbOK});
  // Refreshes the open titles once the writes are confirmed.
  tela->Reativa_Sql();
  // The base handler comes last; the returns and aborts above skip it, so a refused OK is not
  // taken as accepted.
  TFilter::B_OKClick(Sender);
}
