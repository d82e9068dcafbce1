/*
 * Builds a grid of four note columns, of which only the volume count accepts input. On showing,
 * the form links the grid to the base's MainTable, runs the base's own FormShow and then puts the
 * focus on the volume column.
 */
#include "U_Nota_Faturada_Volumes.h"

#include "U_Nota_Faturada.h"

#include <DBGrids.h>

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Nota_Faturada_Volumes");
  SetCaption("Alterar Volumes Nota Fiscal Saída");
  SetBounds(0, 0, 560, 360);
  B_Novo->SetVisible(false);  // the volumes of existing notes only
  DataSource1 = new TDataSource(this);
  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DataSource1);
  const struct {
    const char *campo, *titulo;
    int largura;
    bool editavel;
  } colunas[] = {{"NUMERO_PEDIDO", "No. Pedido", 70, false},
                 {"NOTA_SAIDA", "No. Nota", 70, false},
                 {"RAZAO_SOCIAL", "Razão Social Cliente", 250, false},
                 {"QUANTIDADE_VOLUMES", "Volume", 70, true}};
  for (const auto &c : colunas) DBGrid1->AddColumn(c.campo, c.titulo, c.largura)->SetReadOnly(!c.editavel);
}

void TF_Nota_Faturada_Volumes::FormShow(TComponent *Sender) {
  DataSource1->SetDataSet(MainTable);
  TF_DetailGrid2::FormShow(Sender);
  // Counted from zero, 3 is QUANTIDADE_VOLUMES; a change in the order of colunas must change this
  // index too.
  DBGrid1->SetSelectedIndex(3);
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}
