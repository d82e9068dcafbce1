#pragma once
#include "U_Impressao_Nota_Avulsa.h"

#include <Classes.h>
#include <RDprint.h>

#include <functional>

// Pradela: 72 x 83 at six lines per inch in its preview (whose print button stays inactive:
// nothing is marked from it), after the printer's set-up; ten product lines from row 25 and
// five service lines from row 39 a sheet, each area carried to the next sheet.
void impressao_nota_avulsa_pradela(TComponent *Chamador, TRDprint *RDprint);

// The goods-and-services forms of Pradela and Parvani: a product area and a service area
// carried over sheets by one item printer; where each prints and what their sheets carry.
struct TFormularioPradela {
  int linhaProdutos, linhaServicos;  // the first row of each area
  TBanda cabecalho;
  TCampoNota hora;                   // the server's time on a continued sheet
  int linhaTitulos;
  std::vector<std::pair<int, int>> titulos;  // a row's titles: due date's and value's columns
  TCampoNota codigo;                 // the product's code, none when it has none
  TBanda produto;                    // a product line's other fields
  int colunaDescricao;
  TFonteSet fonteDescricao;
  TBanda asteriscos, asteriscosServicos;  // over a sheet left; the second where the note has services
  TBanda rodape;                     // the foot fields of a sheet left
};

// The items of a note in the two areas (products query, then services query), changing
// sheets as they fill; the rows where each area ended.
struct TAreasPradela {
  int linhaProduto, linhaServico;
};
TAreasPradela ImprimeItensPradela(TComponent *Chamador, TRDprint &P, const TFormularioPradela &Formulario, TDataSet &Nota,
                                  TQuery &Produtos, TQuery &Servicos);
// The header and the note's titles.
void ImprimeCabecalhoPradela(TRDprint &P, const TFormularioPradela &Formulario, TDataSet &Nota);
// The note's products (TIPO "I") and services of the given statement's further columns and
// branches; the services alone, with their IRRF.
QString SqlProdutosPradela(const QString &Colunas = {});
QString SqlServicosPradela();
// One total of the note's items of a kind ("P", "S"), or the ISS of its tax rows.
double TotalNotaPradela(TDataSet &Nota, const char *Tipo);
double IssNotaPradela(TDataSet &Nota);
