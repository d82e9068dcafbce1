/*
 * Lists the rows of KOVRA_VEN.ENTIDADE in a read-only grid and edits them in a second form that
 * works on the same query. TF_Entidades holds the query and its insert, update and delete
 * statements; its buttons run the base handler and then pass MainTable to TF_EntidadeDetalhe. For
 * a new or changed record the detail form first points its data source at that query, so its
 * controls show the grid's current record without a copy of the data.
 */
#include "DemoEntidades.h"

#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"

// DS_Entidade and GroupBox1 must exist before the first call to Campo, which uses both. The data
// source has no dataset yet; it gets one when a record is opened.
TF_EntidadeDetalhe::TF_EntidadeDetalhe(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_EntidadeDetalhe");
  SetCaption("Entidade");
  SetBounds(0, 0, 560, 300);
  DS_Entidade = new TDataSource(this);
  DS_Entidade->SetName("DS_Entidade");
  GroupBox1 = CreateControl<TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetCaption("Dados da entidade");
  GroupBox1->SetAlign(alClient);
  DBEdit_Codigo = Campo("DBEdit_Codigo", "Código", "CODIGO_ENTIDADE", 12, 24, 90);
  DBEdit_RazaoSocial = Campo("DBEdit_RazaoSocial", "Razão social", "RAZAO_SOCIAL", 112, 24, 410);
  DBEdit_Fantasia = Campo("DBEdit_Fantasia", "Nome fantasia", "FANTASIA", 12, 74, 250);
  DBEdit_CpfCnpj = Campo("DBEdit_CpfCnpj", "CPF/CNPJ", "CPF_CNPJ", 272, 74, 170);
  DBEdit_UF = Campo("DBEdit_UF", "UF", "UF", 452, 74, 70);
  DBEdit_UF->SetCharCase(ecUpperCase);
  DBEdit_Email = Campo("DBEdit_Email", "E-mail", "E_MAIL", 12, 124, 410);
  DBCheckBox_Ativa = CreateControl<TcxDBCheckBox>(this, GroupBox1, "DBCheckBox_Ativa");
  DBCheckBox_Ativa->SetCaption("Ativa");
  // Top 144 sets the box level with the e-mail edit, which Campo places at 124 + 18 = 142.
  DBCheckBox_Ativa->SetBounds(452, 144, 80, 20);
  DBCheckBox_Ativa->SetDataSource(DS_Entidade);
  DBCheckBox_Ativa->SetDataField("ATIVA");
  SetActiveControl(DBEdit_Codigo);
}

// Puts the label at top and the edit 18 below it: a field at 74 has its edit from 92 to 115, clear
// of the next row at 124. The form owns both controls, so callers must not delete the result. The
// label is named after the column, so each column should be used once.
TDBEdit *TF_EntidadeDetalhe::Campo(const QString &nome, const QString &rotulo, const QString &campo, int left,
                                   int top, int width) {
  auto *label = CreateControl<TLabel>(this, GroupBox1, "Label_" + campo);
  label->SetCaption(rotulo);
  label->SetLeft(left);
  label->SetTop(top);
  auto *edit = CreateControl<TDBEdit>(this, GroupBox1, nome);
  edit->SetBounds(left, top + 18, width, 23);
  edit->SetDataSource(DS_Entidade);
  edit->SetDataField(campo);
  return edit;
}

// The controls show the caller's query.
void TF_EntidadeDetalhe::NovoRegistro(TQuery *MTable) {
  // Bound before the base method runs, so that the controls already follow the query when the
  // record is opened.
  DS_Entidade->SetDataSet(MTable);
  TF_DetailGrid5::NovoRegistro(MTable);
}

void TF_EntidadeDetalhe::AlteraRegistro(TQuery *MTable) {
  DS_Entidade->SetDataSet(MTable);
  TF_DetailGrid5::AlteraRegistro(MTable);
}

void TF_EntidadeDetalhe::Novo() {
  TF_DetailGrid5::Novo();
  // The base call comes first because a field accepts a value only while the dataset is inserting
  // or editing. NVL covers the empty table: no rows give 0 + 1 = 1, and a highest id of 41 gives
  // 42.
  MainTable->FieldByName("ID_ENTIDADE")->SetValue(
      RetornaCampo("KOVRA_VEN.ENTIDADE", "NVL(MAX(ID_ENTIDADE), 0) + 1", "1", "", 1));
  MainTable->FieldByName("ATIVA")->SetAsInteger(1);
}

TF_Entidades::TF_Entidades(TComponent *AOwner) : TF_EntryGrid5(AOwner) {
  SetName("F_Entidades");
  SetCaption("Entidades");
  SetBounds(0, 0, 860, 440);
  // ID_ENTIDADE has no grid column but must stay in the list: the update and delete statements and
  // the search's Locate find the row by it.
  MainTable->SQL()->SetText(
      "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, FANTASIA, CPF_CNPJ, UF, E_MAIL, ATIVA\n"
      "  FROM KOVRA_VEN.ENTIDADE\n"
      "/* Clausula WHERE */\n"
      "/* Clausula ORDER BY */\n"
      "ORDER BY CODIGO_ENTIDADE");
  // The OLD_ parameter carries the value the field had before editing. The id itself is not among
  // the columns set, so a saved change never renumbers a row.
  UPD_MainTable->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.ENTIDADE SET CODIGO_ENTIDADE = :CODIGO_ENTIDADE, RAZAO_SOCIAL = :RAZAO_SOCIAL,\n"
      "       FANTASIA = :FANTASIA, CPF_CNPJ = :CPF_CNPJ, UF = :UF, E_MAIL = :E_MAIL, ATIVA = :ATIVA\n"
      " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
  // Here the id is written too, with the number that Novo put in the record.
  UPD_MainTable->InsertSQL()->SetText(
      "INSERT INTO KOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, FANTASIA, CPF_CNPJ, UF, E_MAIL, ATIVA)\n"
      "VALUES (:ID_ENTIDADE, :CODIGO_ENTIDADE, :RAZAO_SOCIAL, :FANTASIA, :CPF_CNPJ, :UF, :E_MAIL, :ATIVA)");
  UPD_MainTable->DeleteSQL()->SetText("DELETE FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_MainTable);
  DBGrid1->SetReadOnly(true);
  // Adds to the options already set instead of replacing them.
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
  DBGrid1->TitleFont()->SetStyle(fsBold);
  DBGrid1->AddColumn("CODIGO_ENTIDADE", "Código", 60)->SetAlignment(taRightJustify);
  DBGrid1->AddColumn("RAZAO_SOCIAL", "Razão social", 290);
  DBGrid1->AddColumn("FANTASIA", "Fantasia", 140);
  DBGrid1->AddColumn("CPF_CNPJ", "CPF/CNPJ", 140);
  DBGrid1->AddColumn("UF", "UF", 34);
  DBGrid1->AddColumn("ATIVA", "Ativa", 44)->SetAlignment(taCenter);
  DBGrid1->OnTitleClick = [this](TColumn *c) { CliqueTitulo(c); };
  // Goes through the button, so a double click takes the same path as B_AlteraClick.
  DBGrid1->OnDblClick = [this](TComponent *) { B_Altera->Click(); };
}

void TF_Entidades::FormCreate(TComponent *Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  // Owned by this form and freed with it. The handlers below use the pointer unchecked, so they
  // rely on FormCreate having run.
  F_EntidadeDetalhe = CreateForm<TF_EntidadeDetalhe>(this);
}

void TF_Entidades::FormShow(TComponent *Sender) {
  // Set before the base FormShow, so that code there already finds this form's grid.
  Grid = DBGrid1;
  TF_EntryGrid5::FormShow(Sender);
  SetActiveControl(DBGrid1);
}

void TF_Entidades::B_NovoClick(TComponent *Sender) {
  TF_EntryGrid5::B_NovoClick(Sender);
  F_EntidadeDetalhe->NovoRegistro(MainTable);
}

void TF_Entidades::B_AlteraClick(TComponent *Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  F_EntidadeDetalhe->AlteraRegistro(MainTable);
}

void TF_Entidades::B_ExcluiClick(TComponent *Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  // Deletion also goes through the detail form, on the same query, rather than straight from the
  // grid.
  F_EntidadeDetalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_Entidades::B_LocalizaClick(TComponent *Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  QVariant id;
  F_PesquisaGlobal5->Open("SELECT ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, UF FROM KOVRA_VEN.ENTIDADE", 1, id,
                          "RAZAO_SOCIAL", pgWordSearch, 3, 3);
  // id starts null and stays so when the search sets nothing; the grid then keeps its current row.
  if (!id.isNull()) MainTable->Locate("ID_ENTIDADE", id);
}
