/*
 * Edits the current record of the owning register through controls bound to the register's data
 * source, so it keeps no copy of its own and changes land directly in that query. Showing the form
 * loads the sector list and decides whether the weight-loss box is locked; closing it makes the
 * register reload.
 */
#include "U_MotivoDevolucaoDetalhe.h"

#include "U_KOVRA.h"
#include "U_MotivoDevolucao.h"

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Registro(static_cast<TF_MotivoDevolucao *>(AOwner)) {
  SetName("F_MotivoDevolucaoDetalhe");
  SetCaption("Motivo Devolução Detalhe");
  SetBounds(0, 0, 460, 300);
  TDataSource *ds = Registro->DS_MotivoDevolucao;
  // Puts the label at y and the field 16 below it: y = 44 gives a field from 60 to 82, clear of
  // the next label at 88.
  auto edit = [&](const QString &nome, const QString &titulo, const QString &campo, int y, int w) {
    CriaRotulo(this, this, "lbl" + nome, titulo, 8, y, 160);
    auto *e = CreateControl<TDBEdit>(this, this, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(8, y + 16, w, 22);
    return e;
  };
  DBEdit1 = edit("DBEdit1", "Código", "CODIGO_MOTIVO_DEVOLUCAO_VENDA", 44, 80);
  // The key is filled in by the register's AfterInsert, and its update statement does not write
  // this column.
  DBEdit1->SetReadOnly(true);
  DBEdit1->SetColor(clBtnFace);
  DBEdit2 = edit("DBEdit2", "Descrição", "DESCRICAO", 88, 420);
  Q_Setor = ConsultaNomeada(this, "Q_Setor",
                            "SELECT ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO FROM KOVRA_VEN.SETOR_OCORRENCIA_DEVOLUCAO\n"
                            " ORDER BY DESCRICAO");
  DS_Setor = new TDataSource(this);
  DS_Setor->SetName("DS_Setor");
  DS_Setor->SetDataSet(Q_Setor);
  CriaRotulo(this, this, "lblSetor", "Setor Ocorrência", 8, 132, 160);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, this, "DBLookupComboBox1");
  DBLookupComboBox1->SetDataSource(ds);
  DBLookupComboBox1->SetDataField("ID_SETOR_OCORRENCIA_DEVOLUCAO");
  DBLookupComboBox1->SetListSource(DS_Setor);
  DBLookupComboBox1->SetKeyField("ID_SETOR_OCORRENCIA_DEVOLUCAO");
  DBLookupComboBox1->SetListField("DESCRICAO");
  DBLookupComboBox1->SetBounds(8, 148, 300, 22);
  auto marca = [&](const QString &nome, const QString &titulo, const QString &campo, int y) {
    auto *c = CreateControl<TDBCheckBox>(this, this, nome);
    c->SetCaption(titulo);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    c->SetValueChecked("1");
    c->SetValueUnchecked("0");
    c->SetBounds(8, y, 300, 20);
    return c;
  };
  DBCheckBox1 = marca("DBCheckBox1", "Quebra de Peso", "QUEBRA_PESO", 182);
  DBCheckBox2 = marca("DBCheckBox2", "Confirmar Motivo na Recepção Física", "CONFIRMAR_MOTIVO", 206);
  DBCheckBox3 = marca("DBCheckBox3", "Ativo", "ATIVO", 230);
  FirstTabField = DBEdit2;
}

void TF_MotivoDevolucaoDetalhe::FormShow(TComponent *Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TQuery *m = Registro->Q_MotivoDevolucao;
  // Locks the box only for an existing record already holding 1. One holding 0 can still be
  // ticked, and a new one stays free. The test runs once per showing, so ticking the box does not
  // lock it at once.
  DBCheckBox1->SetReadOnly(m->State() != dsInsert && m->FieldByName("QUEBRA_PESO")->AsFloat() == 1);
  Q_Setor->Close();
  Q_Setor->Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  Q_Setor->Close();
  // Reloading applies the ATIVO filter again, so a reason whose saved flag was switched leaves the
  // list on display.
  Registro->Reabre();
  FocaControle(Registro->DBGrid1);
}
