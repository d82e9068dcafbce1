#pragma once
#include "U_Impressao_Nota_Avulsa.h"

#include <Classes.h>
#include <RDprint.h>

// Carvela: 66 x 166 at six lines per inch after the list's print dialog and the printer's
// set-up, twelve item lines a sheet carried over further sheets, product lines and text lines;
// company 6's selections print on the chemical-products company's form.
void impressao_nota_avulsa_carvela(TComponent *Chamador, TRDprint *RDprint);

// The Carvela group's forms: the same blocks at their own rows and columns.
struct TFormularioCarvela {
  bool setup;
  TTransporteA continuacao;     // N lines a sheet, R after a sheet change
  int primeiraLinha;            // the first item line's row
  bool linhasTexto;             // rows without quantity, of another kind or of over 200 characters: text only
  int pecas;                    // description pieces of 40 (text lines: of 140)
  bool quimica;                 // the customer's RICMS regime filters the ICMS observations
  TBanda cabecalho;
  TCampoNota codigo, descricao; // every item row
  TBanda valores;               // a product line's
  int linhaObservacoesIcms;     // 0: below the items while they end above row 23, else row 35
  TBanda totais;
  int linhaCorpo, colunaCorpo;
  TBanda transporte, asteriscos;  // the masks of the totals and transport fields
  int linhaTabela, linhaAposTabela, colunaTituloTabela;
  int colunaAdicionais;
  int linhaVencimentos;         // 0: none
  int linhaClassificacao;
  std::vector<int> colunasClassificacao;
  TBanda canhoto;
  TCampoNota numeroCanhoto;     // also at the foot of a sheet left for the next
};
void ImprimeFormularioCarvela(TComponent *Chamador, TRDprint *RDprint, const TFormularioCarvela &Formulario);
// The three's common header, at the rows given: the differing rows and columns come as
// {row, column} pairs in the order of the fields (mark, number, nature, CFOP, name, tax number,
// issue date, address, district, postal code, exit date, city, phone, state, registration).
TBanda CabecalhoCarvela(const std::vector<std::pair<int, int>> &Posicoes);
// The totals at their two rows; the transport block at its three rows and columns (name,
// freight, plate, CNPJ, address, city, state, registration, volumes, kind, gross, net
// weight); Asteriscos: their masks in place of the fields.
TBanda TotaisCarvela(int Linha1, int Linha2, bool Asteriscos = false);
TBanda TransporteCarvela(int Linha1, int Linha2, int Linha3, const std::vector<int> &Colunas, bool Asteriscos = false);
