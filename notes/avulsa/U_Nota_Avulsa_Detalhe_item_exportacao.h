#pragma once
// A purchase note bought for export behind an export item (indirect export): its
// registration number and the quantity the item exports from it, bound to the item form's
// DS_ItemExportacao.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_Nota_Avulsa_Detalhe_Item;

// What both link editors show: the registration number, the linked note's key with its
// lookup, the note's texts and the exported quantity.
struct TVinculoExportacao {
  TDBEdit *re = nullptr, *nota = nullptr, *quantidade = nullptr;
  TSpeedButton *lupa = nullptr;
};
TVinculoExportacao MontaVinculoExportacao(TF_DetailGrid5 *Form, TDataSource *Fonte, const QString &TituloNota, const QString &CampoNota,
                                          std::initializer_list<std::pair<const char *, const char *>> Textos);
// A link needs its registration number and a quantity above zero.
void ValidaVinculoExportacao(TQuery *Vinculo, TDBEdit *Re, TDBEdit *Quantidade);

class TF_Nota_Avulsa_Detalhe_item_exportacao : public TF_DetailGrid5 {
public:
  explicit TF_Nota_Avulsa_Detalhe_item_exportacao(TF_Nota_Avulsa_Detalhe_Item *AOwner);

  TDBEdit *DBEditRE, *DBEditnota, *DBEditqtd;
  TSpeedButton *btnNE;

  void btnNEClick(TComponent *Sender);
  void DBEditnotaExit(TComponent *Sender);
  // The link's checks before it is posted: Abort after the message.
  void ValidaVinculo();

private:
  TF_Nota_Avulsa_Detalhe_Item *item;
};

extern TF_Nota_Avulsa_Detalhe_item_exportacao *F_Nota_Avulsa_Detalhe_item_exportacao;
