#pragma once
// What a plant's certificate or guide layout does with the dialog it is handed: the note's
// rows with their packing from line 10, the totals and the first row's consignee and
// destination kept, "DIVERSOS" checked after each row, then the sheet's closing block.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <DBTables.h>
#include <RDprint.h>

inline void ImprimeFolhaCertificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao &f,
                                    void (TF_Rel_Nota_Avulsa_Certificado_Inspecao::*Bloco)()) {
  TQuery *r = f.Q_Relatorio;
  f.Total_Peso = f.Total_Quantidade = 0;
  f.Consignatario_Ini = r->FieldByName("CONSIGNATARIO")->AsString();
  f.Destino_Ini = r->FieldByName("DESTINO")->AsString();
  int linha = 10;
  for (r->First(); !r->Eof(); ++linha) {
    f.RDprint1->ImpF(linha, 5, r->FieldByName("DESCRICAO")->AsString() + " " + r->FieldByName("NATUREZA_VOLUME")->AsString(),
                     comp17);
    f.Total_Peso += r->FieldByName("PESO")->AsFloat();
    f.Total_Quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    r->Next();
    f.VerificaDiversos();
  }
  if (Bloco) (f.*Bloco)();
}
