#pragma once
// "Detalhes Histórico do Equipamento": one note on an asset that the incoming invoice's items
// were allocated to (the header's Q_HistoricoEquip).
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TF_Nota_Entrada_Detalhe_Novo *Detalhe);

  TDBEdit *DBEdit1;  // CODIGO_BEM
  TSpeedButton *b_bem;
  TDBText *dbDescricaoBem;
  TDBMemo *DBMemo1;  // OBSERVACOES

  void b_bemClick();
  // The typed asset must be one the note's items were allocated to.
  void DBEdit1Exit();

private:
  TF_Nota_Entrada_Detalhe_Novo *detalhe;
  // The assets of the note's allocations: "Código", "Descrição", "Código Identificador", ID_BEM.
  QString SqlBens() const;
};
