/*
 * Sets up the attachment dialog of an incoming invoice by handing the header's attachment data
 * source, table and key names to TF_DetalheAnexo; no behaviour is added here.
 */
#include "U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "U_Nota_Entrada_Detalhe_Novo.h"

TF_Nota_Entrada_Detalhe_Anexos_Novo *F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TF_Nota_Entrada_Detalhe_Novo *Header)
    : TF_DetalheAnexo(Header, Header->DS_NotaEntradaAnexos, "KOVRA_MAT.NOTA_ENTRADA_ANEXOS", "ID_NOTA_ENTRADA_ANEXOS") {
  SetName("F_Nota_Entrada_Detalhe_Anexos_Novo");
  SetCaption("Detalhes Anexos");
}
