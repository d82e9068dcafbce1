#pragma once
// The frame every outbound-note layout of the invoiced-notes screen runs on. A layout is a
// TLayoutNotaSaida: its page, its item area and the place of every printed field as band
// tables; the frame walks the selected notes (key 0 of KOVRA.CLAUSULA_IN), numbers each one,
// prints it through the form's RDprint and marks it printed once the printer took it.
//
// Numbering: with controla_formulario 0 the company's row of KOVRA_MAT.NOTA_SAIDA_SEQUENCIA
// stays locked from the read of the next number until the note is marked, so that two
// users never print the same number; a preview, a cancelled set-up or a printer failure
// roll back and leave the note, its titles and the sequence as they were.
#include "U_Nota_Faturada.h"

#include <functional>
#include <utility>
#include <vector>

// How a band field is laid out: as it stands, cut to its width, or right-aligned in it.
enum TAjuste { ajTexto, ajCorta, ajDireita };

// One printed field: line and column on the sheet, the field of the band's dataset (or a
// value the frame computes, below), a FormatFloat mask for numbers, its width and font.
// Computed values: "@NUMERO" the note number, "@CFOP", "@CNPJ" the customer's tax number,
// "@IE" its state registration, "@FRETE" the freight of the tax band, "@ROMANEIO" the load
// list and the note number as "romaneio/000000".
struct TCampoNota {
  int linha, coluna;
  const char *campo;
  const char *formato = "";
  int largura = 0;
  TAjuste ajuste = ajTexto;
  TFonteSet fonte = {};
  const char *fixo = "";  // a text printed before the value ("Pedido No. - ")
};
using TBanda = std::vector<TCampoNota>;

// The freight line in the body of a layout with continuation sheets: none (the freight is in
// the totals only), the CIF sentence, or for a company of "MS" the ICMS on the freight.
enum TFreteCorpo { freteNenhum, freteCIF, freteMS };

// Continuation sheets: a body that does not fit the sheet runs on over further sheets. Before
// every body line, past the sheet's limit, the running total is carried ("A TRANSPORTAR....")
// under asterisks in the tax, total and transport fields, a new sheet starts with the header
// and the total is brought forward ("DE TRANSPORTE...."). limite 0: a single-sheet layout.
struct TContinuacao {
  int limite = 0;                 // body lines of the first sheet; each further sheet one fewer
  int linhaCorpo = 0;             // the line before the first body line, on every sheet
  int ultimaLinhaCorpo = 0;       // the last line a body line may take
  int colunaTransporte = 0;       // "A TRANSPORTAR...." / "DE TRANSPORTE...."
  TBanda asteriscos;              // fixed marks; those under the carried total are left out
  int colunaDescricao = 0;        // rows without product code and observation
  int colunaObservacoes = 0;      // the note's observation pieces
  bool linhaAntesObservacoes = false;  // a blank line, not counted on the sheet
  TFreteCorpo frete = freteNenhum;
};

struct TLayoutNotaSaida {
  int linhas, colunas;
  int larguraPeca, colunaObservacao;  // ImprimeTextoQuebrado / ImprimeLinhasTexto
  int limiteCorpo;                    // body lines a sheet holds
  int linhaItens;                     // first item line
  TBanda cabecalho;                   // on Q_Imprime_Nota
  int linhaExtenso, colunaExtenso;    // amount in words, three pieces of 80; line 0: none
  std::vector<TBanda> titulos;        // one band per printed title; its lines count from the
                                      // last amount-in-words line, or from 0 without one
  TBanda itens;                       // columns of a product row, line ignored
  int colunaTotalItem;                // description and observation rows print their value here
  TBanda impostos;                    // on Q_Imprime_Nota
  TBanda transporte;                  // on Q_Imprime_Nota
  TCampoNota pedido;
  TCampoNota produzidoPor;            // width: pieces of that many characters on successive lines
  TCampoNota suframa;
  int linhaResumo;                    // ICMS summary rows start below this line
  std::vector<int> colunasResumo;     // CFOP, base, observation, tax, rate
  int larguraObservacaoResumo;
  int linhaPauta;                     // "Pauta Fiscal:" title
  int linhaListaPauta;                // top line of a list column, four products to a column
  int primeiraPosicaoPauta;           // place of the first product in the first column (0-3);
                                      // a column's head is on the line above its first product
  std::vector<int> colunasPauta;      // first column of each list column; the price 9 further;
                                      // none: the form has no fiscal-price list
  int linhaClassificacao;             // pairs 1-4, then 5-8 on the next line
  std::vector<int> colunasClassificacao;
  TCampoNota motorista;               // width: the cut of the whole line
  TBanda canhoto;                     // the stub
  TBanda recibo;                      // a receipt below the stub, on the note
  int linhaReciboItens;               // and from this line one line per product row
  TBanda reciboItens;
  // Layouts with continuation sheets; the defaults are those of the single-sheet layouts.
  TContinuacao continuacao = {};
  int limiteClassificacao = 8;        // 0: every pair, as many lines as they need
  std::vector<std::pair<int, const char *>> firmasSif = {};  // further firms of the SIF line
  // Forms that differ from the frame in these (later members keep the frame's way when left out).
  TTamanhoQteLPP lpp = Oito;
  int linhaTitulosCorridos = 0;   // titles flow along the line from here, no amount in words;
  int fimTitulosCorridos = 0;     // an entry that would end past this column starts a new line
  bool pesoSemUnidade = false;    // product rows print the weight whatever the billing unit
  int colunaDescricao = 0;        // description rows: column (0: the observation column)
  int larguraDescricao = 50;      // and characters
  bool somentePedido = false;     // the additional data are the order line alone
};

// The invoice columns of a title on one line.
TBanda BandaTitulo(int linha, int numero, int vencimento, int valor);
// A fixed text at line and column, in the default font (the asterisk marks of a carried sheet).
TCampoNota TextoFixo(int linha, int coluna, const char *texto = "********");

// Prints the notes of key list 0 of the form on the layout. The body limit stops the run
// with its message and the silent abort; a database or printer failure passes on.
void ImprimeNotasSaida(TF_Nota_Faturada &F, const TLayoutNotaSaida &Layout);

// The company's next note number, read under the lock of the sequence table that the open
// transaction keeps until it ends.
double ProximoNumeroNota(TF_Nota_Faturada &F, const QVariant &Empresa);

// Q_Frete opened for the note with the product freight type of the current row of Q_Item_Nota
// (the last one, after the items); a row that is no product gives no price row.
void AbreFrete(TF_Nota_Faturada &F, const QVariant &Nota);
// The freight of the tax band: "0,00" when the company does not print it and the note's
// freight price is not that of meat (or there is none); otherwise the note's FRETE.
QString FreteImpresso(TF_Nota_Faturada &F, TDataSet &Nota);

// The nested helpers of the layouts, with the layout's piece width and column.
QString CompletaEspacosEsquerda(const QString &Texto, int n);
// A band field's text at the line: its fixed text first, cut or aligned to its width, in its font.
void ImprimeCampoNota(TRDprint &P, const TCampoNota &c, int Linha, const QString &Texto);
