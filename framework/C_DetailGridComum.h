#pragma once
// What the two detail bases share: a modal editor of the current row of the
// caller's query, saved through its cached updates inside one transaction, shown
// read-only when the user may not change data.
#include "C_FormKit.h"

#include <DBTables.h>

#include <functional>
#include <vector>

class TColumn;

// One component parked by the read-only mode, with the state it had.
struct TSavedObject {
  TComponent *SavedObject = nullptr;
  QString SavedClass;
  bool Enabled = false;
  bool ReadOnly = false;
  TNotifyEvent OnShow;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
};
// Entry 0 holds the form's own show handler; one entry per parked component follows.
using TSavedObjects = std::vector<TSavedObject>;

class TF_DetailGridComum : public TForm {
public:
  TPanel *Panel_ToolBar;
  TPanel *Panel_TopToolBar;
  TToolBar *ToolBar1;
  TBevel *Bevel_Panel;
  TSpeedButton *B_Novo;
  TSpeedButton *B_Grava;
  TSpeedButton *B_Sair;
  TToolButton *Template_Separator1 = nullptr;  // newer generation only
  TToolButton *Template_Separator2 = nullptr;
  TPopupMenu *PopupMenu1;
  TMenuItem *Novo1, *N1, *Grava1, *Sair1;
  // For the descendants' child grids; no handlers here.
  TPopupMenu *PopupMenu2;
  TMenuItem *Adiciona1, *Modifica1, *Exclui1;

  TQuery *MainTable = nullptr;
  TWinControl *FirstTabField = nullptr;
  bool NO_Insert = false, NO_Update = false, NO_Delete = false;
  // Called inside the transaction before the commit: 0 after a save, 1 after a delete.
  std::function<void(int)> OnCommit;
  // What a save changed beyond what was typed (a due date moved to a business day), said in
  // the status line after the save's own word; cleared by each save.
  QString AvisoGravacao;
  // False: a save or a delete writes the row and leaves the open transaction to the caller,
  // whose own commit or rollback decides it with the rest of its work.
  bool ConfirmaTransacao = true;

  // Entry points; each returns when the form has closed.
  virtual void NovoRegistro(TQuery *MTable);
  virtual void AlteraRegistro(TQuery *MTable);
  // Whether leaving now asks "Dados alterados. Deseja gravar o registro?": MainTable's
  // record or cache changed since the form opened.
  bool DadosAlterados() const;
  virtual void ConsultaRegistro(TQuery *MTable);

  virtual void Novo();
  virtual void Altera();
  virtual void Grava();
  virtual void Cancela();
  // Makes the focused data-aware edit write its text and run its exit logic once.
  virtual void ExecutaOnExit();

  // Descendants extend these and call the base first.
  virtual void FormCreate(TComponent *Sender);
  virtual void FormShow(TComponent *Sender);
  virtual void FormActivate(TComponent *Sender);
  virtual void FormClose(TComponent *Sender, TCloseAction &Action);
  virtual void FormKeyPress(TComponent *Sender, QChar &Key);
  virtual void B_NovoClick(TComponent *Sender);
  virtual void B_GravaClick(TComponent *Sender);
  virtual void B_SairClick(TComponent *Sender);
  virtual void Novo1Click(TComponent *Sender);
  virtual void Grava1Click(TComponent *Sender);
  virtual void Sair1Click(TComponent *Sender);

protected:
  enum TGeracao { Antiga, Nova };
  TF_DetailGridComum(TComponent *AOwner, TGeracao geracao);
  // The questions, in the form's language.
  virtual QString PerguntaExcluir() const = 0;
  virtual QString PerguntaGravar() const = 0;
  void ExcluiRegistroAtual(TQuery *MTable);
  // What MainTable holds now is what the form opened on: a change pending before (a tick
  // of the calling screen, the record a form started itself) is none of the clerk's.
  void GuardaEstadoAoAbrir();

private:
  void LeDireitos();
  void RestauraObjetosSalvos();
  void SalvaObjeto(TComponent *component, bool enabled, bool readOnly);
  void CancelaEdicaoPendente();
  QStringList ValoresAoAbrir;
  bool PendentesAoAbrir = false;

  TGeracao geracao;
  TSavedObjects SavedObjects;
  int SavedObjectsCount = 0;
  bool SaveObjectsNow = false;
};
