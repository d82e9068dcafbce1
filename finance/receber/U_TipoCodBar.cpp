/*
 * Edits one barcode type of a bank together with its list of field definitions. The type itself is
 * the current record of the owner form's data source, while the definitions come from a query of
 * their own, keyed by the type and reloaded when the form is shown. Adding, changing and deleting
 * a definition share one handler, which passes the query to F_Config_Boleto and puts the type's
 * record into edit state. New definitions get their key and order from the insert event, and the
 * post event refuses a field name that is not a column of the payment table.
 */
#include "U_TipoCodBar.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "U_Banco_Detalhe.h"
#include "U_Config_Boleto.h"
#include "U_KOVRA.h"

// Looks the name up in Oracle's dictionary, which keeps ordinary column names in upper case; hence
// the trim and toUpper, so " valor " is looked up as VALOR. ALL_TAB_COLUMNS lists just the tables
// the connected user can access, so a user without rights on the table gets false for a real
// column too. A blank name also gives false.
bool CampoDoPagamentoEletronico(const QString &NomeCampo) {
  auto q = NovaConsulta(
      "SELECT COUNT(*) QTDE FROM ALL_TAB_COLUMNS\n"
      " WHERE OWNER = 'KOVRA_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE' AND COLUMN_NAME = :CAMPO");
  q->ParamByName("CAMPO")->SetAsString(NomeCampo.trimmed().toUpper());
  q->Open();
  return q->FieldByName("QTDE")->AsInteger() > 0;
}

// The owner must be a TF_Banco_Detalhe: the static_cast is not checked at run time, and the body
// at once takes DS_TipoCodBar from it.
TF_TipoCodBar::TF_TipoCodBar(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Detalhe(static_cast<TF_Banco_Detalhe *>(AOwner)) {
  SetName("F_TipoCodBar");
  SetCaption("Tipo de CodBar");
  SetBounds(0, 0, 640, 440);
  TDataSource *ds = Detalhe->DS_TipoCodBar;
  CriaRotulo(this, this, "Label1", "Código", 12, 52, 80);
  DBEdit1 = CreateControl<TDBEdit>(this, this, "DBEdit1");
  DBEdit1->SetDataSource(ds);
  DBEdit1->SetDataField("ID_TIPO_CODBAR");
  DBEdit1->SetReadOnly(true);
  DBEdit1->SetColor(clMenu);
  DBEdit1->SetBounds(12, 70, 80, 22);
  CriaRotulo(this, this, "Label2", "Descrição", 100, 52, 200);
  DBEdit2 = CreateControl<TDBEdit>(this, this, "DBEdit2");
  DBEdit2->SetDataSource(ds);
  DBEdit2->SetDataField("DESCRICAO");
  DBEdit2->SetCharCase(ecUpperCase);
  DBEdit2->SetMaxLength(60);
  DBEdit2->SetBounds(100, 70, 400, 22);
  DBCheckBox1 = CreateControl<TDBCheckBox>(this, this, "DBCheckBox1");
  DBCheckBox1->SetCaption("Padrão");
  DBCheckBox1->SetDataSource(ds);
  DBCheckBox1->SetDataField("CODIGO_BARRA_PADRAO");
  DBCheckBox1->SetValueChecked("1");
  DBCheckBox1->SetValueUnchecked("0");
  DBCheckBox1->SetBounds(512, 72, 100, 20);

  Q_Config_Boleto = ConsultaNomeada(this, "Q_Config_Boleto",
                                    "SELECT * FROM KOVRA_FIN.V_CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR\n"
                                    " ORDER BY TIPO, ORDEM");
  // The query reads the view V_CONFIG_BOLETO, so the statements that write name the table
  // CONFIG_BOLETO themselves. The update leaves the barcode type and the bank as they were at
  // insertion, and the OLD_ parameter carries the key as it was read.
  Upd_Config_Boleto = new TUpdateSQL(this);
  Upd_Config_Boleto->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO, ORDEM, NOME_CAMPO,\n"
      "  DESCRICAO, POSICAO, TAMANHO, TIPO)\n"
      "VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :ORDEM, :NOME_CAMPO, :DESCRICAO, :POSICAO,\n"
      "  :TAMANHO, :TIPO)");
  Upd_Config_Boleto->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.CONFIG_BOLETO SET ORDEM = :ORDEM, NOME_CAMPO = :NOME_CAMPO, DESCRICAO = :DESCRICAO,\n"
      "  POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO\n"
      " WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO");
  Upd_Config_Boleto->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO");
  Q_Config_Boleto->SetCachedUpdates(true);
  Q_Config_Boleto->SetUpdateObject(Upd_Config_Boleto);
  DS_Config_Boleto = new TDataSource(this);
  DS_Config_Boleto->SetDataSet(Q_Config_Boleto);

  auto *barra = CreateControl<TPanel>(this, this, "Panel_Campos");
  barra->SetBounds(12, 104, 600, 30);
  auto botao = [this, barra](const QString &nome, const QString &texto, int x) {
    auto *b = CreateControl<TSpeedButton>(this, barra, nome);
    b->SetCaption(texto);
    b->SetBounds(x, 3, 90, 24);
    // The three buttons share this handler, which tells them apart by Sender alone.
    b->OnClick = [this](TComponent *s) { ChamaCadastroConfigBoleto(s); };
    return b;
  };
  b_adiciona = botao("b_adiciona", "Adiciona", 4);
  b_modifica = botao("b_modifica", "Modifica", 98);
  b_exclui = botao("b_exclui", "Exclui", 192);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetDataSource(DS_Config_Boleto);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
  DBGrid1->SetBounds(12, 138, 600, 250);
  DBGrid1->BeginUpdate();
  // Grouping by kind collapses the rows under group headings, which is why the list is expanded
  // again after it is opened.
  DBGrid1->AddColumn("DESCRICAO_TIPO", "Tipo", 100)->SetGroupIndex(0);
  DBGrid1->AddColumn("ORDEM", "Ordem", 50);
  DBGrid1->AddColumn("NOME_CAMPO", "Campo", 170);
  DBGrid1->AddColumn("DESCRICAO", "Descrição Campo", 200);
  DBGrid1->AddColumn("POSICAO", "Posição", 60);
  DBGrid1->AddColumn("TAMANHO", "Tamanho", 60);
  DBGrid1->EndUpdate();
  // Goes through the button's Click so that the handler receives b_modifica as Sender, not the
  // grid.
  DBGrid1->OnDblClick = [this](TComponent *) { b_modifica->Click(); };
  OnDestroy = [this](TComponent *s) { FormDestroy(s); };
  Q_Config_Boleto->AfterInsert = [this](TDataSet *d) { Q_Config_BoletoAfterInsert(d); };
  Q_Config_Boleto->BeforePost = [this](TDataSet *d) { Q_Config_BoletoBeforePost(d); };
}

void TF_TipoCodBar::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  F_Config_Boleto = CreateForm<TF_Config_Boleto>(this);
}

void TF_TipoCodBar::FormDestroy(TComponent *) {
  if (F_Config_Boleto) F_Config_Boleto->Free();
  F_Config_Boleto = nullptr;
}

void TF_TipoCodBar::FormShow(TComponent *Sender) {
  // Set before the inherited FormShow, so it is in place when that runs; DBEdit1 is read-only, so
  // typing starts at the description.
  FirstTabField = DBEdit2;
  TF_DetailGrid2::FormShow(Sender);
  Q_Config_Boleto->Close();
  Q_Config_Boleto->ParamByName("ID_TIPO_CODBAR")->SetAsFloat(MainTable->FieldByName("ID_TIPO_CODBAR")->AsFloat());
  Q_Config_Boleto->Open();
  if (!Q_Config_Boleto->IsEmpty()) DBGrid1->FullExpand();
}

void TF_TipoCodBar::ChamaCadastroConfigBoleto(TComponent *Sender) {
  // Deletion needs no saved type and no reload, so it returns early. It still moves the type from
  // browse to edit.
  if (Sender == b_exclui) {
    if (Q_Config_Boleto->IsEmpty()) return;
    F_Config_Boleto->ExcluiRegistro(Q_Config_Boleto);
    if (MainTable->State() == dsBrowse) MainTable->Edit();
    return;
  }
  // Saves pending changes first, so that a new type is stored before definitions refer to it. The
  // next line puts the record back into edit if the save left it in browse.
  if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) Grava();
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  // Remembers the current definition, because closing and reopening the query loses the position.
  // An empty list gives a null value, and then there is nothing to go back to.
  const QVariant atual = Q_Config_Boleto->IsEmpty() ? QVariant() : Q_Config_Boleto->FieldByName("SEQUENCIAL_CONFIG_BOLETO")->Value();
  if (Sender == b_adiciona) F_Config_Boleto->NovoRegistro(Q_Config_Boleto);
  else if (!Q_Config_Boleto->IsEmpty()) F_Config_Boleto->AlteraRegistro(Q_Config_Boleto);
  Q_Config_Boleto->Close();
  Q_Config_Boleto->Open();
  if (!Q_Config_Boleto->IsEmpty()) DBGrid1->FullExpand();
  if (!atual.isNull()) Q_Config_Boleto->Locate("SEQUENCIAL_CONFIG_BOLETO", atual);
}

void TF_TipoCodBar::Q_Config_BoletoAfterInsert(TDataSet *) {
  const double tipo = MainTable->FieldByName("ID_TIPO_CODBAR")->AsFloat();
  // The next order is counted among the stored definitions of this barcode type with TIPO 0, the
  // kind a new row starts with. Stored orders 1, 2 and 5 give 6, and no rows give 1 through the
  // NVL.
  auto ordem = NovaConsulta(
      "SELECT NVL(MAX(ORDEM), 0) + 1 ORDEM FROM KOVRA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = 0");
  ordem->ParamByName("ID_TIPO_CODBAR")->SetAsFloat(tipo);
  ordem->Open();
  Q_Config_Boleto->FieldByName("SEQUENCIAL_CONFIG_BOLETO")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_CONFIG_BOLETO"));
  Q_Config_Boleto->FieldByName("ID_TIPO_CODBAR")->SetAsFloat(tipo);
  Q_Config_Boleto->FieldByName("TIPO")->SetAsInteger(0);
  Q_Config_Boleto->FieldByName("ORDEM")->SetAsInteger(ordem->FieldByName("ORDEM")->AsInteger());
}

void TF_TipoCodBar::Q_Config_BoletoBeforePost(TDataSet *) {
  if (!CampoDoPagamentoEletronico(Q_Config_Boleto->FieldByName("NOME_CAMPO")->AsString())) {
    MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
    // Abort stops the post without a second message; the record stays in edit so the name can be
    // corrected.
    Abort();
  }
}
