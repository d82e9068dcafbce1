#pragma once
// The supplier group's open advance and contract titles, offered when the mapping screen
// loads a document of a supplier with several of them: "Adiciona no Vencimento" puts the
// selected settled ones into the screen's bills as advance rows, each for at most the
// invoice's total. Nothing is written here; the import links them to the invoice.
#include "C_Form.h"

#include <Decimal.h>
#include <DBGrids.h>

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
public:
  // Shows the screen's advance list, over which it works.
  TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent *AOwner, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &Tela);

  TDBGrid *DBGrid1;  // several rows may be selected; a title click sorts
  TSpeedButton *b_Adiciona;
  // Set by the caller: the invoice's total.
  TDecimal rVALOR_TOTAL;

  void FormShow(TComponent *Sender) override;
  void b_AdicionaClick(TComponent *Sender);

private:
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &Tela;
};
