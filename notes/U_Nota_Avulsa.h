#pragma once
// The stand-alone note browser as its print layouts receive it. The browse screen itself is
// not built yet; this declaration carries the print contract alone, and the host compiles it
// too, so that a layout called by name sees the same class.
//
// The caller of a layout puts the SEQUENCIAL_NOTA_SAIDA of the notes to print under key 3
// of KOVRA.CLAUSULA_IN (nothing here fills it) and passes the form and a text printer.
#include <Forms.h>
#include <DBTables.h>
#include <RDprint.h>

class TF_Nota_Avulsa : public TForm {
public:
  explicit TF_Nota_Avulsa(TComponent *AOwner);

  // Stand-alone notes (origin "M") of key list 3, with their customer's address.
  TQuery *Q_NotaSaida;
  // Service items of a note (:SEQUENCIAL_NOTA_SAIDA), by item sequence.
  TQuery *Q_Itens;
  // Distinct ISS rows of a note (:SEQUENCIAL_NOTA_SAIDA).
  TQuery *Q_Tributacao;
  // 72 x 170 at six lines per inch, 20 cpi, port "LPT1", no preview, through the spooler.
  TRDprint *RDprint;
};
