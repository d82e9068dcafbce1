#pragma once
// "Detalhes Anexos": a file attached to the incoming invoice the header edits (its
// Q_NotaEntradaAnexos is the main table). The row keeps the file's name part only; the
// bytes are stored inside the save's transaction, after the row.
#include "U_Anexos.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetalheAnexo {
public:
  explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(TF_Nota_Entrada_Detalhe_Novo *Header);
};

extern TF_Nota_Entrada_Detalhe_Anexos_Novo *F_Nota_Entrada_Detalhe_Anexos_Novo;
