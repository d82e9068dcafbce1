/*
 * Builds the detail window for one container row of a stand-alone note and binds its edits to the
 * editor's DS_Container, so typing goes straight into the editor's dataset. The type combo takes
 * its choices from a query this window owns, which FormShow reads again on each show.
 */
#include "U_Nota_Avulsa_Detalhe_Container.h"

#include "U_Nota_Avulsa_Detalhe.h"
#include "U_KOVRA.h"

TF_Nota_Avulsa_Detalhe_Container *F_Nota_Avulsa_Detalhe_Container = nullptr;

TF_Nota_Avulsa_Detalhe_Container::TF_Nota_Avulsa_Detalhe_Container(TF_Nota_Avulsa_Detalhe *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Nota_Avulsa_Detalhe_Container");
  SetCaption("Detalhes Container");
  SetBounds(0, 0, 420, 210);
  TDataSource *ds = AOwner->DS_Container;
  // The caption sits at y and its edit 16 pixels lower: the row at 44 puts the label at 44 and the
  // edit at 60.
  auto edit = [&](const QString &nome, const QString &titulo, const QString &campo, int y) {
    CriaRotulo(this, this, "lbl" + nome, titulo, 8, y, 160);
    auto *e = CreateControl<TDBEdit>(this, this, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(8, y + 16, 200, 22);
    return e;
  };
  DBEdit1 = edit("DBEdit1", "Número OS", "NUMERO_OS", 44);
  DBEdit2 = edit("DBEdit2", "Número Container", "NUMERO_CONTAINER", 88);
  Q_TipoContainer = ConsultaNomeada(this, "Q_TipoContainer",
                                    "SELECT CODIGO, DESCRICAO FROM KOVRA_FIS.V_TIPO_CONTAINER ORDER BY DESCRICAO");
  DS_TipoContainer = new TDataSource(this);
  DS_TipoContainer->SetName("DS_TipoContainer");
  DS_TipoContainer->SetDataSet(Q_TipoContainer);
  CriaRotulo(this, this, "lblTipoContainer", "Tipo Container", 8, 132, 160);
  DBLookupComboBox1 = CreateControl<TDBLookupComboBox>(this, this, "DBLookupComboBox1");
  DBLookupComboBox1->SetDataSource(ds);
  DBLookupComboBox1->SetDataField("TIPO_CONTAINER");
  DBLookupComboBox1->SetListSource(DS_TipoContainer);
  DBLookupComboBox1->SetKeyField("CODIGO");
  DBLookupComboBox1->SetListField("DESCRICAO");
  DBLookupComboBox1->SetBounds(8, 148, 300, 22);
  FirstTabField = DBEdit1;
}

void TF_Nota_Avulsa_Detalhe_Container::FormShow(TComponent *Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // Closing before opening makes the list read again, so container types registered since the last
  // show appear.
  Q_TipoContainer->Close();
  Q_TipoContainer->Open();
}
