/*
 * Builds two forms entirely in code, a list-and-edit screen over one table and a small modal
 * dialog that shows one of its values. The screen's constructor creates queries and data sources
 * first, then the controls bound to them, then the popup menu and the event handlers. FormShow
 * opens the queries, so no rows are read until the form is shown. The edits and the grid share one
 * data source and so follow the same current row, while buttons and menu items end in the same
 * click handlers.
 */
#include "DemoForm.h"

#include <Dialogs.h>

TF_DemoDetalhe::TF_DemoDetalhe(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_DemoDetalhe");
  SetCaption("Detalhes do texto");
  SetBorderStyle(bsDialog);
  SetPosition(poOwnerFormCenter);
  SetBounds(0, 0, 360, 130);
  Label1 = CreateControl<TLabel>(this, this, "Label1");
  Label1->SetCaption("Assunto");
  Label1->SetBounds(16, 16, 200, 16);
  Edit1 = CreateControl<TEdit>(this, this, "Edit1");
  Edit1->SetBounds(16, 36, 328, 23);
  Edit1->SetReadOnly(true);
  Edit1->SetColor(clMenu);
  B_OK = CreateControl<TButton>(this, this, "B_OK");
  B_OK->SetCaption("&OK");
  // The modal result is what ends ShowModal and becomes its return value, so neither button needs
  // a click handler.
  B_OK->SetModalResult(mrOk);
  B_OK->SetDefault(true);
  B_OK->SetBounds(188, 88, 75, 27);
  B_Cancela = CreateControl<TButton>(this, this, "B_Cancela");
  B_Cancela->SetCaption("&Cancela");
  B_Cancela->SetModalResult(mrCancel);
  B_Cancela->SetCancel(true);
  B_Cancela->SetBounds(269, 88, 75, 27);
}

TF_DemoAutoTexto::TF_DemoAutoTexto(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_DemoAutoTexto");
  SetCaption("Textos automáticos");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 680, 480);
  // With key preview on, the form's OnKeyPress sees a key before the focused control does;
  // FormKeyPress relies on this to take Enter away from the edits.
  SetKeyPreview(true);

  Q_Processo = new TQuery(this);
  Q_Processo->SetName("Q_Processo");
  Q_Processo->SetDatabaseName("Data_Base");
  Q_Processo->SQL()->Add("select id_processo_notificacao, descricao");
  Q_Processo->SQL()->Add("  from kovra.processo_notificacao order by descricao");
  DS_Processo = new TDataSource(this);
  DS_Processo->SetDataSet(Q_Processo);

  Q_AutoTexto = new TQuery(this);
  Q_AutoTexto->SetName("Q_AutoTexto");
  Q_AutoTexto->SetDatabaseName("Data_Base");
  Q_AutoTexto->SQL()->Add("select id_auto_texto, id_processo_notificacao, assunto, mensagem");
  Q_AutoTexto->SQL()->Add("  from kovra.auto_texto order by id_auto_texto");
  UPD_AutoTexto = new TUpdateSQL(this);
  // The OLD_ parameter carries the key as it was before the edit, so the code itself can be
  // changed: turning 5 into 7 sets id_auto_texto = 7 where id_auto_texto = 5. With the new value
  // in the where clause, the row would not be found.
  UPD_AutoTexto->ModifySQL()->Add(
      "update kovra.auto_texto set id_auto_texto = :ID_AUTO_TEXTO, id_processo_notificacao = :ID_PROCESSO_NOTIFICACAO,"
      " assunto = :ASSUNTO, mensagem = :MENSAGEM where id_auto_texto = :OLD_ID_AUTO_TEXTO");
  UPD_AutoTexto->InsertSQL()->Add(
      "insert into kovra.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)"
      " values (:ID_AUTO_TEXTO, :ID_PROCESSO_NOTIFICACAO, :ASSUNTO, :MENSAGEM)");
  UPD_AutoTexto->DeleteSQL()->Add("delete from kovra.auto_texto where id_auto_texto = :OLD_ID_AUTO_TEXTO");
  Q_AutoTexto->SetUpdateObject(UPD_AutoTexto);
  DS_AutoTexto = new TDataSource(this);
  DS_AutoTexto->SetDataSet(Q_AutoTexto);

  // The shared tool bar: white, flat bold navy buttons over a bottom line.
  Panel_ToolBar = CreateControl<TPanel>(this, this, "Panel_ToolBar");
  Panel_ToolBar->SetHeight(37);
  Panel_ToolBar->SetAlign(alTop);
  Panel_ToolBar->SetBevelOuter(bvNone);
  Panel_ToolBar->SetColor(clWhite);
  auto *strip = CreateControl<TPanel>(this, Panel_ToolBar, "Panel_TopToolBar");
  strip->SetHeight(5);
  strip->SetAlign(alTop);
  strip->SetBevelOuter(bvNone);
  strip->SetColor(clWhite);
  Bevel_Panel = CreateControl<TBevel>(this, Panel_ToolBar, "Bevel_Panel");
  Bevel_Panel->SetShape(bsBottomLine);
  Bevel_Panel->SetHeight(3);
  Bevel_Panel->SetAlign(alBottom);
  ToolBar1 = CreateControl<TToolBar>(this, Panel_ToolBar, "ToolBar1");
  ToolBar1->SetHeight(30);
  ToolBar1->SetButtonHeight(26);
  ToolBar1->SetIndent(4);
  ToolBar1->SetTop(5);
  ToolBar1->SetColor(clWhite);
  // The last argument is the button's slot in the bar, counted from 0, not a pixel position.
  B_Novo = ToolButton("B_Novo", "&Novo", "Cria um novo registro", 0);
  B_Grava = ToolButton("B_Grava", "&Grava", "Grava o registro", 1);
  B_Exclui = ToolButton("B_Exclui", "&Exclui", "Exclui o registro corrente", 2);
  B_Detalhe = ToolButton("B_Detalhe", "&Detalhes", "Exibe detalhes", 3);
  B_Sair = ToolButton("B_Sair", "&Sair", "Fechar a tela", 4);

  auto *dados = CreateControl<TPanel>(this, this, "Panel_Dados");
  dados->SetBevelOuter(bvNone);
  dados->SetBorderWidth(6);
  dados->SetHeight(208);
  dados->SetAlign(alTop);
  GroupBox1 = CreateControl<TGroupBox>(this, dados, "GroupBox1");
  GroupBox1->SetCaption("Texto automático");
  GroupBox1->SetAlign(alClient);
  Caption("Código", 12, 24);
  DBEdit_Codigo = CreateControl<TDBEdit>(this, GroupBox1, "DBEdit_Codigo");
  DBEdit_Codigo->SetBounds(12, 42, 80, 23);
  DBEdit_Codigo->SetDataSource(DS_AutoTexto);
  DBEdit_Codigo->SetDataField("ID_AUTO_TEXTO");
  Caption("Processo", 104, 24);
  // Two sources meet here: the key is stored in the current row through DS_AutoTexto, while the
  // list and the description shown come from DS_Processo.
  DBLookup_Processo = CreateControl<TDBLookupComboBox>(this, GroupBox1, "DBLookup_Processo");
  DBLookup_Processo->SetBounds(104, 42, 300, 23);
  DBLookup_Processo->SetDataSource(DS_AutoTexto);
  DBLookup_Processo->SetDataField("ID_PROCESSO_NOTIFICACAO");
  DBLookup_Processo->SetListSource(DS_Processo);
  DBLookup_Processo->SetKeyField("ID_PROCESSO_NOTIFICACAO");
  DBLookup_Processo->SetListField("DESCRICAO");
  Caption("Assunto", 12, 72);
  DBEdit_Assunto = CreateControl<TDBEdit>(this, GroupBox1, "DBEdit_Assunto");
  DBEdit_Assunto->SetBounds(12, 90, 632, 23);
  DBEdit_Assunto->SetDataSource(DS_AutoTexto);
  DBEdit_Assunto->SetDataField("ASSUNTO");
  DBEdit_Assunto->SetCharCase(ecNormal);
  Caption("Mensagem", 12, 120);
  DBMemo_Mensagem = CreateControl<TDBMemo>(this, GroupBox1, "DBMemo_Mensagem");
  DBMemo_Mensagem->SetBounds(12, 138, 632, 48);
  DBMemo_Mensagem->SetDataSource(DS_AutoTexto);
  DBMemo_Mensagem->SetDataField("MENSAGEM");
  DBMemo_Mensagem->SetScrollBars(ssVertical);

  StatusBar1 = CreateControl<TStatusBar>(this, this, "StatusBar1");
  StatusBar1->AddPanel()->SetWidth(160);
  StatusBar1->AddPanel();

  // Client alignment gives this panel whatever height the tool bar, the data panel and the status
  // bar leave, so the grid grows with the form.
  auto *lista = CreateControl<TPanel>(this, this, "Panel_Lista");
  lista->SetBevelOuter(bvNone);
  lista->SetBorderWidth(6);
  lista->SetAlign(alClient);
  DBGrid1 = CreateControl<TDBGrid>(this, lista, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_AutoTexto);
  // The flags are added to the current options, which keeps the grid's defaults in place.
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgAlwaysShowSelection);
  DBGrid1->SetReadOnly(true);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  DBGrid1->AddColumn("ID_AUTO_TEXTO", "Código", 60)->Title()->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("ID_PROCESSO_NOTIFICACAO", "Processo", 70)->Title()->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("ASSUNTO", "Assunto", 480);

  // The menu comes after the tool bar because each item captures its button's pointer by value;
  // the buttons must already exist.
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Novo1 = MenuItem("Novo1", "&Novo", "Ins", B_Novo);
  Grava1 = MenuItem("Grava1", "&Grava", "Ctrl+S", B_Grava);
  Exclui1 = MenuItem("Exclui1", "&Exclui", "Ctrl+Del", B_Exclui);
  Sair1 = MenuItem("Sair1", "&Sair", "Esc", B_Sair);
  SetPopupMenu(PopupMenu1);

  // Runs on moving to another row as well as on a field change, which keeps the position current,
  // for example "Registro 3 de 12".
  DS_AutoTexto->OnDataChange = [this](TDataSource *, TField *) {
    StatusBar1->Panels(0)->SetText(QString("Registro %1 de %2").arg(Q_AutoTexto->RecNo()).arg(Q_AutoTexto->RecordCount()));
  };
  // Any state other than edit or insert blanks the panel, so the text disappears after a post or a
  // cancel.
  DS_AutoTexto->OnStateChange = [this](TDataSource *) {
    StatusBar1->Panels(1)->SetText(Q_AutoTexto->State() == dsEdit     ? "Alterando"
                                   : Q_AutoTexto->State() == dsInsert ? "Incluindo"
                                                                      : "");
  };
  // FormShow and FormKeyPress are virtual and are called through this when the event fires, so an
  // override in a derived form is the one that runs.
  OnShow = [this](TComponent *sender) { FormShow(sender); };
  OnKeyPress = [this](TComponent *sender, QChar &key) { FormKeyPress(sender, key); };
  B_Novo->OnClick = [this](TComponent *sender) { B_NovoClick(sender); };
  B_Grava->OnClick = [this](TComponent *sender) { B_GravaClick(sender); };
  B_Exclui->OnClick = [this](TComponent *sender) { B_ExcluiClick(sender); };
  B_Detalhe->OnClick = [this](TComponent *sender) { B_DetalheClick(sender); };
  B_Sair->OnClick = [this](TComponent *sender) { B_SairClick(sender); };
}

// Needs ToolBar1 to exist. The slot is multiplied by the button width, so neighbours touch without
// overlapping: slot 3 starts at 3 * 72 = 216.
TSpeedButton *TF_DemoAutoTexto::ToolButton(const QString &name, const QString &caption, const QString &hint, int left) {
  auto *button = CreateControl<TSpeedButton>(this, ToolBar1, name);
  button->SetCaption(caption);
  button->SetHint(hint);
  button->SetFlat(true);
  button->SetWidth(72);
  button->SetLeft(left * 72);
  button->Font()->SetStyle(fsBold);
  button->Font()->SetColor(clNavy);
  return button;
}

TMenuItem *TF_DemoAutoTexto::MenuItem(const QString &name, const QString &caption, const QString &shortCut,
                                      TSpeedButton *button) {
  auto *item = new TMenuItem(this);
  item->SetName(name);
  item->SetCaption(caption);
  item->SetShortCut(TextToShortCut(shortCut));
  // Going through the button's Click means the item needs no handler of its own, and the button's
  // OnClick may be assigned after the menu is built, as the constructor does.
  item->OnClick = [button](TComponent *) { button->Click(); };
  PopupMenu1->Items()->Add(item);
  return item;
}

// Positions are relative to GroupBox1, which must exist first. The component name is built from
// the text, so two captions with the same text would ask for the same name.
TLabel *TF_DemoAutoTexto::Caption(const QString &text, int left, int top) {
  auto *label = CreateControl<TLabel>(this, GroupBox1, "Label_" + text);
  label->SetCaption(text);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

// The process list is opened before the main rows, so the lookup has its descriptions when the
// first row arrives.
void TF_DemoAutoTexto::FormShow(TComponent *) {
  Q_Processo->Open();
  Q_AutoTexto->Open();
  SetActiveControl(DBEdit_Codigo);
}

void TF_DemoAutoTexto::FormKeyPress(TComponent *, QChar &Key) {
  if (Key != '\r') return;
  if (auto *grid = dynamic_cast<TDBGrid *>(ActiveControl())) {
    // Enter steps through the grid's columns and wraps: with three fields, index 0 goes to 1 and 2
    // goes back to 0.
    grid->SetSelectedIndex(grid->SelectedIndex() < grid->FieldCount() - 1 ? grid->SelectedIndex() + 1 : 0);
    return;
  }
  // A memo keeps its Enter for a new line, so this test must come before the key is cleared.
  if (dynamic_cast<TCustomMemo *>(ActiveControl())) return;
  // Clearing the key stops the focused edit from handling the Enter as well.
  Key = QChar();
  SelectNext(ActiveControl(), true, true);
}

void TF_DemoAutoTexto::B_NovoClick(TComponent *) {
  Q_AutoTexto->Append();
  // The insert statement sends the code from this field, so typing starts there.
  DBEdit_Codigo->SetFocus();
}

void TF_DemoAutoTexto::B_GravaClick(TComponent *) {
  SetActiveControl(nullptr);  // the edit being typed in writes its text first
  // Post raises an error on a dataset that is only browsing, so pressing the button with nothing
  // changed must skip it. The state is read after the focus is cleared, since that write can
  // itself matter to what gets posted.
  if (Q_AutoTexto->State() == dsEdit || Q_AutoTexto->State() == dsInsert) Q_AutoTexto->Post();
  DBEdit_Assunto->SetFocus();
}

void TF_DemoAutoTexto::B_ExcluiClick(TComponent *) {
  // Any answer but yes, including closing the box, raises the silent abort exception, so Delete is
  // never reached.
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) Abort();
  Q_AutoTexto->Delete();
}

void TF_DemoAutoTexto::B_DetalheClick(TComponent *) {
  // The dialog is created on first use and kept, which is why its text is set again before every
  // showing.
  if (!F_Detalhe) F_Detalhe = CreateForm<TF_DemoDetalhe>(this);
  F_Detalhe->Edit1->SetText(Q_AutoTexto->FieldByName("ASSUNTO")->AsString());
  // Confirmado changes only on OK; after a cancel it still holds the text from the last confirmed
  // showing, or stays empty if there was none.
  if (F_Detalhe->ShowModal() == mrOk) Confirmado = F_Detalhe->Edit1->Text();
}

void TF_DemoAutoTexto::B_SairClick(TComponent *) { Close(); }
