#pragma once
// "Adição": one addition of an incoming item's import declaration, on the item screen's
// additions, with its manufacturer and discount.
#include "C_DetailGrid5.h"

#include <Buttons.h>
#include <DBCtrls.h>

#include <utility>

class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
public:
  // Owned by the item screen, over its additions' source.
  TF_NotaEntradaDetalheItemAdicao_Novo(TComponent *AOwner, TDataSource *Adicoes);

  TDBEdit *edtNumeroAdicao, *edtCodigoFabricante, *edtDesconto;
  TSpeedButton *btnFabricante;
  TDBText *dbNomeFabricante;

  // The lookup of the active suppliers (the exporter's too); the code chosen, null when none.
  static QVariant PesquisaFornecedor();
  // The entity and name of the active supplier with the code; empty when there is none.
  static std::pair<QVariant, QVariant> FornecedorAtivo(TField *Codigo);
  // The active supplier with the typed code is the manufacturer; none clears it.
  void edtCodigoFabricanteExit();
};
