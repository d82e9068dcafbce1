#pragma once
#include "U_Impressao_Nota_Avulsa.h"

#include <Classes.h>
#include <RDprint.h>

// Estrova: 100 x 165 at eight lines per inch after the printer's set-up, one sheet of at most
// 20 item-area lines per note; company 3's selections print on Teluma's form.
void impressao_nota_avulsa_estrova(TComponent *Chamador, TRDprint *RDprint);

// Where the forms of Estrova, Nebrisa and Ulmora differ: rows of their blocks, a few columns,
// the note number's place and font, the mark, and Ulmora's lack of ICMS table and
// classification list (rows 0).
struct TLinhasEstrova {
  TCampoNota numero;
  int linhaXX;                        // 0: no mark
  int natureza, cliente, saida, endereco, cidade;
  int parcelas, itens;                // the installments' first row; the row before the first item
  int totais1, totais2;
  int transportadora, colunaFrete, colunaPlaca, enderecoTransportadora;
  int volumes, colunaEspecie;
  int adicionais, tabela, classificacao;
  bool colunasUlmora = false;         // the carrier's name blank without carrier, no ICMS base without ICMS
};
TFormularioAvulsa FormularioEstrova(const TLinhasEstrova &L);
// The run of the three: Teluma's form for company 3's selections, else the form's table.
void ImprimeFormularioEstrova(TComponent *Chamador, TRDprint *RDprint, const TFormularioAvulsa &Formulario);
