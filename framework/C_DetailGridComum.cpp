/*
 * Runs a modal editor over the current row of a query that belongs to the caller. An entry point
 * stores the query, puts it in insert or edit state, records the row's opening values and shows
 * the form; the buttons and FormClose then save or discard through the cached updates. Saving and
 * deleting share one pattern: apply the cache inside a transaction, call OnCommit, commit, and
 * only then clear the cache. The generation given to the constructor decides the texts, the focus
 * handling and the moment at which the exit logic runs. The read-only mode is armed before the
 * show, carried out at the first activation and undone by the next NovoRegistro or AlteraRegistro.
 */
#include "C_DetailGridComum.h"

#include "U_KOVRA.h"

#include <DBCtrls.h>
#include <DBGrids.h>

namespace {
// The save's and the delete's transaction, unless the caller's is open. The handlers that run
// in it (the dataset's events, OnCommit) reach the server only through this module's copy of
// the database layer: the module's one database on the connection, or connections of their
// own, whose work it never held. So its BEGIN goes with the first statement any of them
// sends, and one that sends none ends with nothing sent.
void ComecaTransacao(TDatabase *db) {
  // A transaction that is already open is joined, so the work falls under the caller's BEGIN.
  if (!db->InTransaction()) db->StartTransaction(TDatabase::Begin::WithNextCommand);
}
}  // namespace

// The generation is fixed for the life of the form. In the older one the two separators stay null,
// so code that touches them must check first.
TF_DetailGridComum::TF_DetailGridComum(TComponent *AOwner, TGeracao geracao) : TForm(AOwner), geracao(geracao) {
  const bool nova = geracao == Nova;
  const TFamilia familia = nova ? FamiliaNova : FamiliaAntiga;
  SetCaption("<Inserir um Título>");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 640, 420);
  SetKeyPreview(true);
  SetBorderIcons(biSystemMenu | biMinimize);
  if (nova) SetBorderStyle(bsSingle);

  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, familia);
  Panel_ToolBar = bar.Panel_ToolBar;
  Panel_TopToolBar = bar.Panel_TopToolBar;
  ToolBar1 = bar.ToolBar1;
  Bevel_Panel = bar.Bevel_Panel;
  if (nova) Template_Separator1 = CriaDivisor(this, ToolBar1, "Template_Separator1");
  B_Novo = CriaBotao(this, ToolBar1, "B_Novo", "&Novo",
                     nova ? "Gravar e inserir um registro" : "Grava e insere um novo registro", familia);
  B_Grava = CriaBotao(this, ToolBar1, "B_Grava", "&Grava", nova ? "Gravar e fechar a tela" : "Grava e fecha a tela",
                      familia);
  if (nova) Template_Separator2 = CriaDivisor(this, ToolBar1, "Template_Separator2");
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", nova ? "Fechar a janela" : "Fechar a tela", familia);

  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  Novo1 = CriaItem(this, PopupMenu1, "Novo1", "&Novo", "Ins");
  Grava1 = CriaItem(this, PopupMenu1, "Grava1", "&Grava", "Ctrl+S");
  N1 = CriaItem(this, PopupMenu1, "N1", "-");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "&Sair", "Esc");
  SetPopupMenu(PopupMenu1);
  PopupMenu2 = CriaPopup(this, "PopupMenu2");
  Adiciona1 = CriaItem(this, PopupMenu2, "Adiciona1", "&Adiciona", "Ins");
  Modifica1 = CriaItem(this, PopupMenu2, "Modifica1", "&Modifica", nova ? "Enter" : "Alt+Enter");
  Exclui1 = CriaItem(this, PopupMenu2, "Exclui1", "&Exclui", "Ctrl+Del");

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnActivate = [this](TComponent *s) { FormActivate(s); };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
  OnKeyPress = [this](TComponent *s, QChar &k) { FormKeyPress(s, k); };
  B_Novo->OnClick = [this](TComponent *s) { B_NovoClick(s); };
  B_Grava->OnClick = [this](TComponent *s) { B_GravaClick(s); };
  B_Sair->OnClick = [this](TComponent *s) { B_SairClick(s); };
  Novo1->OnClick = [this](TComponent *s) { Novo1Click(s); };
  Grava1->OnClick = [this](TComponent *s) { Grava1Click(s); };
  Sair1->OnClick = [this](TComponent *s) { Sair1Click(s); };
}

// ---- entry points --------------------------------------------------------------

void TF_DetailGridComum::LeDireitos() {
  const TDireitosUsuario direitos = LeDireitosUsuario();
  NO_Insert = direitos.NO_Insert;
  NO_Update = direitos.NO_Update;
  NO_Delete = direitos.NO_Delete;
}

// Entry 0 gives the form its show handler back, which is why the loop starts at 1. The stored
// class name decides the cast, so it must match the object's real type. With a count of zero
// nothing is touched, and a second call in a row has no effect.
void TF_DetailGridComum::RestauraObjetosSalvos() {
  if (SavedObjectsCount > 0) {
    OnShow = SavedObjects[0].OnShow;
    for (int i = 1; i < SavedObjectsCount; ++i) {
      const TSavedObject &saved = SavedObjects[size_t(i)];
      if (saved.SavedClass == "TSpeedButton")
        static_cast<TSpeedButton *>(saved.SavedObject)->SetEnabled(saved.Enabled);
      else if (saved.SavedClass == "TMenuItem")
        static_cast<TMenuItem *>(saved.SavedObject)->SetEnabled(saved.Enabled);
      else if (saved.SavedClass == "TDBGrid")
        static_cast<TDBGrid *>(saved.SavedObject)->SetReadOnly(saved.ReadOnly);
    }
  }
  SavedObjectsCount = 0;
  SavedObjects.clear();
}

// Drops only an insert or edit that was never posted; after a save the query is in neither state
// and nothing happens.
void TF_DetailGridComum::CancelaEdicaoPendente() {
  if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit)) MainTable->Cancel();
}

void TF_DetailGridComum::NovoRegistro(TQuery *MTable) {
  LeDireitos();
  RestauraObjetosSalvos();
  MainTable = MTable;
  // A new record never opens in the read-only mode, whatever NO_Update says.
  SaveObjectsNow = false;
  Novo();
  // Taken after Novo, so the values a fresh record starts with count as its opening state and
  // closing it untouched asks nothing.
  GuardaEstadoAoAbrir();
  ShowModal();
  CancelaEdicaoPendente();
}

void TF_DetailGridComum::AlteraRegistro(TQuery *MTable) {
  MainTable = MTable;
  LeDireitos();
  // Everything an earlier read-only show parked comes back, so that this show (read-only
  // or not) starts from the states the screen gave its components.
  RestauraObjetosSalvos();
  // Must follow LeDireitos, which sets NO_Update. FormActivate reads the flag once the form is
  // showing.
  SaveObjectsNow = NO_Update;
  Altera();
  GuardaEstadoAoAbrir();
  ShowModal();
  CancelaEdicaoPendente();
}

// Shows the row without starting an edit and without reading the rights. The two menu items are
// switched off along with their buttons, because their shortcuts are a second way to the same
// actions.
void TF_DetailGridComum::ConsultaRegistro(TQuery *MTable) {
  MainTable = MTable;
  const bool estados[] = {B_Grava->Enabled(), B_Novo->Enabled(), Grava1->Enabled(), Novo1->Enabled()};
  B_Grava->SetEnabled(false);
  B_Novo->SetEnabled(false);
  Grava1->SetEnabled(false);
  Novo1->SetEnabled(false);
  struct Restaura {
    TF_DetailGridComum *form;
    const bool *estados;
    // A destructor does this so that the states come back even when the show throws. The newer
    // generation gets back what it had, the older one always ends with all four enabled: a B_Novo
    // that was disabled before stays disabled in the first case and is enabled in the second.
    ~Restaura() {
      const bool nova = form->geracao == Nova;
      form->B_Grava->SetEnabled(nova ? estados[0] : true);
      form->B_Novo->SetEnabled(nova ? estados[1] : true);
      form->Grava1->SetEnabled(nova ? estados[2] : true);
      form->Novo1->SetEnabled(nova ? estados[3] : true);
    }
  } restaura{this, estados};
  GuardaEstadoAoAbrir();
  ShowModal();
}

// Deletes the current row with no question of its own; any confirmation belongs before this call.
// A failure at any step rolls back, discards the cached delete through Cancela and passes the
// exception on.
void TF_DetailGridComum::ExcluiRegistroAtual(TQuery *MTable) {
  MainTable = MTable;
  TDatabase *db = MainTable->Database();
  ComecaTransacao(db);
  try {
    MainTable->Delete();
    MainTable->ApplyUpdates();
    if (OnCommit) OnCommit(1);
    // With ConfirmaTransacao false neither the commit nor the rollback happens here, and the
    // transaction stays open for the caller.
    if (ConfirmaTransacao && db->InTransaction()) db->Commit();
  } catch (...) {
    if (ConfirmaTransacao && db->InTransaction()) db->Rollback();
    Cancela();
    throw;
  }
  // The cache is cleared last: until the commit has succeeded, Cancela still needs it to undo the
  // delete.
  MainTable->CommitUpdates();
}

// ---- operations ----------------------------------------------------------------

void TF_DetailGridComum::Novo() { MainTable->Insert(); }

void TF_DetailGridComum::Altera() { MainTable->Edit(); }

void TF_DetailGridComum::Grava() {
  // The newer generation has already done this in B_NovoClick, B_GravaClick or FormClose, before
  // calling here; doing it again would run the field's exit logic twice.
  if (geracao == Antiga) ExecutaOnExit();
  TDatabase *db = MainTable->Database();
  // Compared again at the end, so a save that sent no write shows no message.
  const quint64 escritas = db->WriteCount();
  AvisoGravacao.clear();
  ComecaTransacao(db);
  try {
    MainTable->Post();
    MainTable->ApplyUpdates();
    if (OnCommit) OnCommit(0);
    if (ConfirmaTransacao && db->InTransaction()) db->Commit();
  } catch (...) {
    // The rollback comes before the row returns to edit state. The rethrow then stops the button
    // handlers, so a failed save neither closes the form nor starts another record.
    if (ConfirmaTransacao && db->InTransaction()) db->Rollback();
    Altera();  // the user corrects the row and saves again
    throw;
  }
  // Reached only when nothing failed; until here the changes stay pending in the cache and can be
  // applied again.
  MainTable->CommitUpdates();
  // a save that wrote something says so, with the company's hour
  if (db->WriteCount() != escritas)
    Application->ShowStatus(Caption() + ": registro gravado às " + CurrentDateTime().toString("HH:mm:ss") + "." +
                            (AvisoGravacao.isEmpty() ? QString() : " " + AvisoGravacao));
}

void TF_DetailGridComum::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGridComum::ExecutaOnExit() {
  TWinControl *ativo = ActiveControl();
  // Both casts give null when no control is active, so the rest of the method copes with an empty
  // focus.
  const bool editDeDados = dynamic_cast<TDBControlBinding *>(ativo) && dynamic_cast<TCustomEdit *>(ativo);
  TNotifyEvent saida;
  // The handler is detached before the focus moves; otherwise leaving the control would run it
  // once and the explicit call below a second time.
  if (editDeDados) saida = std::exchange(ativo->OnExit, nullptr);
  struct Devolve {
    TWinControl *ativo;
    TNotifyEvent &saida;
    bool editDeDados;
    // Puts the handler back on every way out, including an exit handler that throws.
    ~Devolve() {
      if (editDeDados) ativo->OnExit = saida;
    }
  } devolve{ativo, saida, editDeDados};
  // Taking the focus away is what makes the edit hand its text to the field, so it must come
  // before the exit handler, which may read that field. The newer generation does this for any
  // control, the older one only for a data-aware edit.
  if (editDeDados || geracao == Nova) SetActiveControl(nullptr);
  if (saida) saida(ativo);
  const bool devolveFoco = geracao == Nova ? ativo != nullptr : editDeDados;
  // The exit handler may have disabled or hidden the control, hence the check before the focus
  // returns.
  if (devolveFoco && ativo->CanFocus()) SetActiveControl(ativo);
}

// ---- handlers ------------------------------------------------------------------

void TF_DetailGridComum::FormCreate(TComponent *) {
  // Whoever needs OnCommit must assign it after the form's creation event, since this clears it.
  OnCommit = nullptr;
  SavedObjectsCount = 0;
  // The newer generation takes the control that has the focus at creation. The older one leaves
  // FirstTabField to be set elsewhere, and FormShow does nothing while it is null.
  if (geracao == Nova) FirstTabField = ActiveControl();
}

void TF_DetailGridComum::FormShow(TComponent *) {
  if (!FirstTabField) return;
  if (geracao == Nova) {
    if (FirstTabField->CanFocus()) SetActiveControl(FirstTabField);
    return;
  }
  try {
    if (FirstTabField->CanFocus() && FirstTabField->Enabled()) SetActiveControl(FirstTabField);
  } catch (const Exception &) {
    // a field that cannot take the focus leaves it where the form put it
  }
}

// The list and its count must grow together, because RestauraObjetosSalvos loops by the count.
void TF_DetailGridComum::SalvaObjeto(TComponent *component, bool enabled, bool readOnly) {
  TSavedObject saved;
  saved.SavedObject = component;
  saved.SavedClass = ClassName(component);
  saved.Enabled = enabled;
  saved.ReadOnly = readOnly;
  SavedObjects.push_back(saved);
  ++SavedObjectsCount;
}

// Turns the armed read-only mode into disabled buttons and menu items and read-only grids. It
// covers the components the form owns at this moment and saves each state before changing it.
void TF_DetailGridComum::FormActivate(TComponent *) {
  if (!SaveObjectsNow) return;
  SavedObjects.clear();
  TSavedObject formulario;
  formulario.SavedObject = this;
  formulario.SavedClass = ClassName(this);
  // The show handler is parked as well, so nothing can run it again while the form is read-only.
  formulario.OnShow = std::exchange(OnShow, nullptr);
  SavedObjects.push_back(formulario);
  SavedObjectsCount = 1;
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent *component = Components(i);
    const QString classe = ClassName(component);
    // B_Sair, and Sair1 below, stay enabled so that the user can still leave.
    if (classe == "TSpeedButton" && component != B_Sair) {
      auto *botao = static_cast<TSpeedButton *>(component);
      SalvaObjeto(botao, botao->Enabled(), false);
      botao->SetEnabled(false);
    } else if (classe == "TMenuItem" && component != Sair1) {
      auto *item = static_cast<TMenuItem *>(component);
      SalvaObjeto(item, item->Enabled(), false);
      item->SetEnabled(false);
    } else if (classe == "TDBGrid") {
      auto *grade = static_cast<TDBGrid *>(component);
      SalvaObjeto(grade, grade->Enabled(), grade->ReadOnly());
      grade->SetReadOnly(true);
    }
  }
  // Activation can happen several times in one show. Without this reset, a second pass would save
  // the disabled states as if they were the original ones.
  SaveObjectsNow = false;
}

namespace {
// A null, closed or empty dataset gives an empty list. Values are compared as text and by field
// position.
QStringList ValoresDaLinha(TDataSet *Tabela) {
  QStringList valores;
  if (Tabela && Tabela->Active() && !Tabela->IsEmpty())
    for (TField *campo : Tabela->Fields()) valores << campo->AsString();
  return valores;
}
}  // namespace

void TF_DetailGridComum::GuardaEstadoAoAbrir() {
  PendentesAoAbrir = MainTable && MainTable->Active() && MainTable->UpdatesPending();
  ValoresAoAbrir = ValoresDaLinha(MainTable);
}

// Two things count as a change: updates pending now that were not pending at opening, or a row
// whose values differ from the opening ones. If the caller had already ticked a row,
// PendentesAoAbrir is true and the first test fails, so only edited values lead to the question.
// Without cached updates, or without the right to change, the answer is always false.
bool TF_DetailGridComum::DadosAlterados() const {
  if (!MainTable || NO_Update || !MainTable->CachedUpdates()) return false;
  if (!MainTable->UpdatesPending() && !VerificaRegistroAlterado(MainTable)) return false;
  return (MainTable->UpdatesPending() && !PendentesAoAbrir) || ValoresDaLinha(MainTable) != ValoresAoAbrir;
}

void TF_DetailGridComum::FormClose(TComponent *, TCloseAction &Action) {
  if (!MainTable || NO_Update || !MainTable->CachedUpdates()) return;
  const bool editando = MainTable->State() == dsInsert || MainTable->State() == dsEdit;
  // Text still in the focused edit has to reach the record before DadosAlterados compares it.
  if (geracao == Nova && editando) ExecutaOnExit();
  if (!DadosAlterados()) return;
  switch (MessageDlg(PerguntaGravar(), mtConfirmation, mbYesNoCancel)) {
    // Cancel keeps the form open. Any answer other than Cancel or Yes discards the cached updates
    // and lets it close.
    case mrCancel: Action = caNone; return;
    case mrYes: Grava(); return;
    default: Cancela(); return;
  }
}

void TF_DetailGridComum::FormKeyPress(TComponent *, QChar &Key) {
  RegraEnter(this, Key, NaoMoveEmGrade | NaoMoveEmMemo);
}

// The order matters: a save that throws leaves the user on the same row, and the insert comes
// before OnShow so that the handler finds the new record in place.
void TF_DetailGridComum::B_NovoClick(TComponent *Sender) {
  if (geracao == Nova) ExecutaOnExit();
  Grava();
  Novo();
  if (OnShow) OnShow(Sender);
}

void TF_DetailGridComum::B_GravaClick(TComponent *) {
  if (geracao == Nova) ExecutaOnExit();
  Grava();
  Close();
}

void TF_DetailGridComum::B_SairClick(TComponent *) { Close(); }

// Going through the button means that a handler replaced on it serves the menu as well.
void TF_DetailGridComum::Novo1Click(TComponent *) { B_Novo->Click(); }

void TF_DetailGridComum::Grava1Click(TComponent *) { B_Grava->Click(); }

void TF_DetailGridComum::Sair1Click(TComponent *) { B_Sair->Click(); }
