/*
 * Lists return reasons in a read-only grid and hands its own query to a detail form for inserting,
 * changing and deleting. Reabre loads the rows, and showing the form, switching the radio group
 * and closing the detail form all go through it. Edits are cached in the query, with UpdateSQL1
 * holding the statements that write them. The AfterInsert and BeforePost events fill defaults and
 * keep the two Sim/Não texts in step with their numeric flags.
 */
#include "U_MotivoDevolucao.h"

#include "U_KOVRA.h"
#include "U_MotivoDevolucaoDetalhe.h"

TF_MotivoDevolucao *F_MotivoDevolucao = nullptr;

TF_MotivoDevolucao::TF_MotivoDevolucao(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
  SetName("F_MotivoDevolucao");
  SetCaption("Motivo Devolução");
  SetBounds(0, 0, 640, 440);
  F_MotivoDevolucao = this;
  B_Print->SetEnabled(true);
  // DECODE turns a flag into display text: 0 gives 'Não', 1 gives 'Sim'. These texts exist only in
  // the result set, so the insert and update statements below leave them out.
  Q_MotivoDevolucao = ConsultaNomeada(
      this, "Q_MotivoDevolucao",
      "SELECT M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO, M.QUEBRA_PESO,\n"
      "       DECODE(M.QUEBRA_PESO, 0, 'Não', 'Sim') DESCRICAO_QUEBRA_PESO, M.CONFIRMAR_MOTIVO,\n"
      "       DECODE(M.CONFIRMAR_MOTIVO, 0, 'Não', 'Sim') DESCRICAO_CONFIRMAR, M.ID_SETOR_OCORRENCIA_DEVOLUCAO, M.ATIVO,\n"
      "       M.GERA_ENTRADA_ESTOQUE, M.EFETUA_ABATIMENTO_TITULO, M.CODIGO_BAIXA_DEVOLUCAO, M.DEDUZIR_COTA_VENDA,\n"
      "       M.GERA_DEBITO_COMISSAO_AGENTE, M.INSTRUCAO_COBRANCA_COM_ENVIO, M.INSTRUCAO_COBRANCA_SEM_ENVIO\n"
      "  FROM KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
      " WHERE M.ATIVO = :ATIVO\n"
      "/* Clausula WHERE */\n"
      "/* Clausula ORDER BY */\n"
      "ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA");
  UpdateSQL1 = new TUpdateSQL(this);
  UpdateSQL1->SetName("UpdateSQL1");
  UpdateSQL1->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO,\n"
      "       CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)\n"
      "VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO,\n"
      "       :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)");
  // The OLD_ parameter carries the value the field had before editing, so the row is found by the
  // key it was read with.
  UpdateSQL1->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO,\n"
      "       CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO,\n"
      "       ATIVO = :ATIVO\n"
      " WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA");
  UpdateSQL1->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = "
      ":OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA");
  Q_MotivoDevolucao->ParamByName("ATIVO")->SetAsInteger(1);
  Q_MotivoDevolucao->SetCachedUpdates(true);
  Q_MotivoDevolucao->SetUpdateObject(UpdateSQL1);
  DS_MotivoDevolucao = new TDataSource(this);
  DS_MotivoDevolucao->SetName("DS_MotivoDevolucao");
  DS_MotivoDevolucao->SetDataSet(Q_MotivoDevolucao);

  RadioGroup1 = CreateControl<TRadioGroup>(this, this, "RadioGroup1");
  RadioGroup1->Items()->Add("Ativo");
  RadioGroup1->Items()->Add("Inativo");
  RadioGroup1->SetColumns(2);
  // Index 0, "Ativo", agrees with the ATIVO parameter of 1 set above. It is chosen before OnClick
  // is attached, so this setup cannot trigger Reabre while the form is still being built.
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->SetBounds(0, 40, 640, 40);
  RadioGroup1->SetAlign(alTop);
  RadioGroup1->OnClick = [this](TComponent *s) { RadioGroup1Click(s); };

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_MotivoDevolucao);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  DBGrid1->BeginUpdate();
  DBGrid1->AddColumn("CODIGO_MOTIVO_DEVOLUCAO_VENDA", "Código", 60)->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("DESCRICAO", "Descrição", 300);
  DBGrid1->AddColumn("DESCRICAO_QUEBRA_PESO", "Quebra de Peso", 100);
  DBGrid1->AddColumn("DESCRICAO_CONFIRMAR", "Confirmar Motivo", 110);
  DBGrid1->EndUpdate();
  DBGrid1->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
  DBGrid1->OnDblClick = [this](TComponent *) { B_Altera->Click(); };
  Q_MotivoDevolucao->AfterInsert = [this](TDataSet *d) { Q_MotivoDevolucaoAfterInsert(d); };
  Q_MotivoDevolucao->BeforePost = [this](TDataSet *d) { Q_MotivoDevolucaoBeforePost(d); };
}

TF_MotivoDevolucao::~TF_MotivoDevolucao() {
  // The global points to the latest instance constructed, so an older one being destroyed must not
  // clear it.
  if (F_MotivoDevolucao == this) F_MotivoDevolucao = nullptr;
}

void TF_MotivoDevolucao::FormCreate(TComponent *Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  MainTable = Q_MotivoDevolucao;
  try {
    // The detail constructor reads DS_MotivoDevolucao from its owner, so it can be built only
    // after this form's constructor has created that source.
    F_MotivoDevolucaoDetalhe = CreateForm<TF_MotivoDevolucaoDetalhe>(this);
  } catch (const Exception &) {
    F_MotivoDevolucaoDetalhe = nullptr;
  }
}

void TF_MotivoDevolucao::FormShow(TComponent *Sender) {
  Grid = DBGrid1;
  TF_EntryGrid2::FormShow(Sender);
  Reabre();
}

void TF_MotivoDevolucao::FormDestroy(TComponent *Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (F_MotivoDevolucaoDetalhe) F_MotivoDevolucaoDetalhe->Free();
  F_MotivoDevolucaoDetalhe = nullptr;
}

void TF_MotivoDevolucao::Reabre() {
  Q_MotivoDevolucao->Close();
  // Only index 1 selects inactive reasons: 1 gives ATIVO = 0, while 0, or -1 for no selection,
  // gives 1. The new value takes effect when the query is opened again.
  Q_MotivoDevolucao->ParamByName("ATIVO")->SetAsInteger(RadioGroup1->ItemIndex() == 1 ? 0 : 1);
  Q_MotivoDevolucao->Open();
}

void TF_MotivoDevolucao::RadioGroup1Click(TComponent *) {
  Reabre();
  FocaControle(DBGrid1);
}

void TF_MotivoDevolucao::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid2::B_NovoClick(Sender);
  F_MotivoDevolucaoDetalhe->NovoRegistro(Q_MotivoDevolucao);
}

void TF_MotivoDevolucao::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (Q_MotivoDevolucao->IsEmpty()) return;
  F_MotivoDevolucaoDetalhe->AlteraRegistro(Q_MotivoDevolucao);
}

void TF_MotivoDevolucao::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_MotivoDevolucao->IsEmpty()) return;
  F_MotivoDevolucaoDetalhe->ExcluiRegistro(Q_MotivoDevolucao);
}

// Sets flags and texts together because DECODE runs only when the server returns rows. ATIVO
// starts at 1 even while the inactive list is showing, so a reason saved with that default is
// absent from that list after the next Reabre.
void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert(TDataSet *DataSet) {
  DataSet->FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA")
      ->SetAsFloat(RetornaProximoSequencial("Kovra_Ven.Sq_Motivo_Devolucao_Venda"));
  DataSet->FieldByName("QUEBRA_PESO")->SetAsInteger(0);
  DataSet->FieldByName("DESCRICAO_QUEBRA_PESO")->SetAsString("Não");
  DataSet->FieldByName("CONFIRMAR_MOTIVO")->SetAsInteger(1);
  DataSet->FieldByName("DESCRICAO_CONFIRMAR")->SetAsString("Sim");
  DataSet->FieldByName("ATIVO")->SetAsInteger(1);
}

// Recomputes the texts while the record can still be changed, so the grid is right without a new
// fetch. If QUEBRA_PESO goes from 0 to 1, its text goes from "Não" to "Sim".
void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(TDataSet *DataSet) {
  auto sim = [DataSet](const char *campo) { return DataSet->FieldByName(campo)->AsFloat() != 0 ? "Sim" : "Não"; };
  DataSet->FieldByName("DESCRICAO_QUEBRA_PESO")->SetAsString(QString::fromUtf8(sim("QUEBRA_PESO")));
  DataSet->FieldByName("DESCRICAO_CONFIRMAR")->SetAsString(QString::fromUtf8(sim("CONFIRMAR_MOTIVO")));
}
