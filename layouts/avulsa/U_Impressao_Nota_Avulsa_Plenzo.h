#pragma once
#include "U_Impressao_Nota_Avulsa.h"

// Sabrino's forms (its own, and those of its companies Plenzo and Brivane): 66 x 166 in 12 cpi
// after the printer's set-up; a note not yet printed takes its company's next number when it
// prints, with the customer's state; the items carried over further sheets by the check of
// carry-over A, the carry line on the current row. A table per form, one mechanism.
struct TFormularioSabrino {
  TTransporteA transporte;
  int primeiraLinha;               // of the first product line
  bool limpa;                      // names, addresses and observations through RemoveCaracteresEspeciais
  TBanda cabecalho;                // the first sheet's (the tax number is "@DOCUMENTO")
  TCampoNota inscricao;            // the registration query's
  TCampoNota hora;                 // the computer's time; column 0: none
  int linhaParcelas = 0;           // the first four titles on this row and the next; 0: none
  int linhaNumero = 0;             // a continued sheet's "XX" (63) and number (86); 0: none, the whole header again
  TBanda continuacao = {};         // a continued sheet's header after them
  int linhaPe = 0;                 // a full sheet's number at column 5; 0: none
  bool codigo = true;              // the product code with "#####" in 5 at column 1
  TBanda item;
  TTextoEmPecas descricao;         // width, pieces, column
  int colunaObservacao;            // of the product's observation, in comp17
  int linhaServicos = 0;           // the service area's first row (a second carry trigger); 0: none
  int linhaCorpo, colunaCorpo;     // the body observation, four pieces of 90
  TBanda totais, asteriscos;
  // What the form prints after the totals: the note, its items' lot flag, the products' and
  // the services' totals.
  void (*fecho)(TComponent *C, TRDprint &P, TDataSet &Nota, bool Lote, double Produtos, double Servicos);
};
void ImprimeFormularioSabrino(TComponent *Chamador, TRDprint *RDprint, const TFormularioSabrino &Layout,
                              TNumeracaoAvulsa Numeracao, const QString &SqlNotas);

// The group's note query: the entity's name alone; a note to a farm (KOVRA_AGR) prints its
// address (ComNome: its name, "-", its address), the city and state of its postal code and
// its state registration.
QString SqlNotasSabrino(bool ComNome, const QString &Colunas = {});
// Pecas pieces of Largura at the column, in the font.
TPecasTexto PecasSabrino(int Largura, int Pecas, int Coluna, TFonteSet Fonte = {});
// The additional data from Linha at the column: whole in the default font up to Inteira
// characters, else in pieces of 42 in comp12 over up to four rows.
void ImprimeAdicionaisSabrino(TRDprint &P, const QString &Texto, int Inteira, int Linha, int Coluna);

// Plenzo, company 3: 8 product lines a sheet (rows 21-28) and the services below (33-37), the
// ISS, the titles and the withholdings.
void impressao_nota_avulsa_plenzo(TComponent *Chamador, TRDprint *RDprint);
