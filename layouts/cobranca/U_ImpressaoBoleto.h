#pragma once
#include <DBTables.h>
#include <RDprint.h>

// Bank slips on the banks' pre-printed forms, one slip per page and per row of the slip
// query the caller prepared (its first row's numero_primeiro_boleto is the first slip
// number). Each title gets the next slip number in NUMERO_TITULO_BANCO and SITUACAO "I",
// kept only when the printer took the job: a cancelled set-up or a refused job leaves the
// titles as they were. The forms carry their own numbers and bars; nothing is computed here.
void impressao_boleto_osmira(TQuery **Q, TRDprint **RDprint);
void imprime_boletos_nota_saida_banco_do_brasil(TQuery **Q, TRDprint **RDprint);
void imprime_boletos_nota_saida_bradesco(TQuery **Q, TRDprint **RDprint);
void imprime_boletos_nota_saida_credinosp(TQuery **Q, TRDprint **RDprint);
void imprime_boletos_nota_saida_real(TQuery **Q, TRDprint **RDprint);
