// A note on an asset the incoming invoice paid work for: only the assets that the invoice's
// items were allocated to can be chosen.
#include "U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "C_FormKit.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Buttons.h>
#include <Dialogs.h>
#include <SysUtils.h>

// The box, the button and F3 lead to the same check: the lookup only supplies a code, and
// DBEdit1Exit completes the record from it.
TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(
    TF_Nota_Entrada_Detalhe_Novo *Detalhe)
    : TF_DetailGrid2(Detalhe), detalhe(Detalhe) {
  SetName("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo");
  SetCaption("Detalhes Histórico do Equipamento");
  SetBounds(0, 0, 560, 300);
  SetPosition(poScreenCenter);
  TDataSource *ds = Detalhe->DS_HistoricoEquip;
  auto *p = CreateControl<TPanel>(this, this, "Panel1");
  p->SetBounds(0, 40, 560, 256);
  CriaRotulo(this, p, "lblBem", "Bem", 8, 12, 60);
  DBEdit1 = CriaEditDados(this, p, "DBEdit1", ds, "CODIGO_BEM", 80, 8, 100);
  b_bem = CriaBotaoPesquisa(this, p, "b_bem", 182, 8);
  dbDescricaoBem = CriaTextoDados(this, p, "dbDescricaoBem", ds, "DESCRICAO", 214, 12, 330);
  CriaRotulo(this, p, "lblObservacoes", "Observações", 8, 40, 90);
  DBMemo1 = CreateControl<TDBMemo>(this, p, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("OBSERVACOES");
  DBMemo1->SetBounds(8, 58, 536, 180);
  DBMemo1->SetMaxLength(512);
  // Tab types a tab character into the memo instead of moving to the next control.
  DBMemo1->SetWantTabs(true);
  FirstTabField = DBEdit1;
  b_bem->OnClick = [this](TComponent *) { b_bemClick(); };
  DBEdit1->OnExit = [this](TComponent *) { DBEdit1Exit(); };
  DBEdit1->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b_bem->Click();
  };
}

// EXISTS lists an asset once even if several items of the note were allocated to it. The text ends
// inside the WHERE clause, so both callers can append their own condition.
QString TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::SqlBens() const {
  // the note's key is a number of the screen's own record
  return "SELECT B.CODIGO_BEM \"Código\", B.DESCRICAO \"Descrição\", B.CODIGO_IDENTIFICADOR \"Código Identificador\", B.ID_BEM\n"
         "FROM KOVRA_FIS.BEM B\n"
         "WHERE EXISTS (SELECT 1 FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O WHERE O.ID_BEM = B.ID_BEM\n"
         "                AND O.SEQUENCIAL_NOTA_ENTRADA = " +
         QString::number(detalhe->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat(), 'f', 0) + ")";
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::b_bemClick() {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // The search condition goes inside the subquery because the alias B does not exist outside it.
  // No value for :WordSearch is given here, so it is left to Pesquisa.
  const QVariant codigo = nota_entrada::Pesquisa(
      "SELECT \"Código\", \"Descrição\", \"Código Identificador\" FROM (" + SqlBens() +
          " AND B.DESCRICAO LIKE :WordSearch) X ORDER BY 2",
      1, true);
  if (codigo.isNull()) return;
  TQuery *q = detalhe->Q_HistoricoEquip;
  if (q->State() != dsInsert && q->State() != dsEdit) q->Edit();
  q->FieldByName("CODIGO_BEM")->SetValue(codigo);
  // The lookup returns only the code; this call fills ID_BEM and the description.
  DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdit1Exit() {
  TQuery *q = detalhe->Q_HistoricoEquip;
  // Leaving the box while the record is only being browsed runs no query and changes nothing.
  if (q->State() != dsInsert && q->State() != dsEdit) return;
  const QString codigo = q->FieldByName("CODIGO_BEM")->AsString().trimmed();
  // Uses the same statement as the lookup, so an asset that exists but has no allocation in this
  // note is refused as well.
  auto b = nota_entrada::Consulta(SqlBens() + "\n  AND B.CODIGO_BEM = :CODIGO", {{"CODIGO", codigo}});
  if (b->IsEmpty()) {
    MessageDlg("Bem Inválido! Não existe lançamento para o mesmo nesta nota !", mtInformation, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    Abort();
  }
  // The code is written back as the table holds it, together with ID_BEM, the key that ties the
  // asset to the allocations.
  q->FieldByName("CODIGO_BEM")->SetValue(b->FieldByName("Código")->Value());
  q->FieldByName("ID_BEM")->SetValue(b->FieldByName("ID_BEM")->Value());
  q->FieldByName("DESCRICAO")->SetValue(b->FieldByName("Descrição")->Value());
}
