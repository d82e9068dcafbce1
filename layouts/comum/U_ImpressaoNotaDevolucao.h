#pragma once
// The frame every return-note layout of the returns screen runs on. A layout is a
// TFormularioDevolucao: its page and the place of every printed field as band tables; the
// frame composes one sheet per return of key list 0 of KOVRA.CLAUSULA_IN, closes the job and,
// only once the printer took it, marks the printed returns in one transaction.
//
// Marking: a return neither printed ("I") nor cancelled ("C") gets SITUACAO "I" and its note
// number; the company's SEQUENCIA_NOTA is raised to that number, never lowered. A preview, a
// cancelled set-up, the item limit, a printer or database failure mark nothing. Inside a
// transaction of the caller the marks wait for the caller's commit.
#include "U_ContextoImpressao.h"
#include "U_ImpressaoNotaSaida.h"

#include <QVariant>

#include <array>

// Rows of fixed sheets (Carvela's forms): a sheet holds so many rows, one fewer once a total
// was brought forward; the break follows the row that fills it (also the last), the continued
// sheet crossed out and counted; the body observations of the outbound notes among the rows.
struct TFolhasDevolucao {
  int linhas = 0;                // rows of a sheet; 0: not such a form
  int linhaCorpo = 0;            // the line before the first row of a return
  int linhaCorpoContinuada = 0;  // and before the brought-forward line of a continued sheet
  TBanda continua;               // the continued sheet's block; "@FOLHA": "Folha NN / NN - Continua..."
  TCampoNota ultimaFolha;        // "Folha NN / NN" of the last sheet, when there are several
  int linhaAviso = 0;            // the line of the continued sheet's notice: a carried total that
                                 // would fall on it goes one line below
  int porFolha = 13;             // the rows the sheet count reckons a sheet at; 0: the sheets
                                 // the breaks make
  TBanda cabecalhoContinuado = {};  // the header of a continued sheet; none: the first's
  bool umAMenos = true;          // a sheet holds one row fewer once a total was brought forward
  bool quebraNoUltimo = true;    // the row that fills a sheet breaks it, the last one too
  // The carried lines ("@TOTAL" the running total under its mask), at the line they fall on.
  TBanda deTransporte = {{0, 10, "@TOTAL", "###,##0.00", 0, ajTexto, {}, "DE TRANSPORTE .....  "}};
  TBanda aTransportar = {{0, 28, "@TOTAL", "##,###,##0.00", 0, ajTexto, {}, "A TRANSPORTAR....    "}};
  // Rows without product (discounts, the SUFRAMA code) at the row's line; none: as on one sheet.
  TBanda semProduto = {};
  // After the referenced notes, one line below them: the ICMS group observations of the
  // first outbound note's items, unless the products total is the ICMS base.
  TPecasTexto observacoesIcms = {};
};

// Rows over sheets the return is reckoned to take beforehand: its item rows (and their
// observations) by the lines a sheet holds; a sheet breaks after the row that fills it, one line
// fewer once a total was brought forward, while the reckoning says more than one sheet.
struct TEstimativaDevolucao {
  int capacidade = 0;    // the lines the reckoning counts a sheet at; 0: not such a form
  int linhaCorpo = 0;    // the line before the first row, on every sheet
  int linhasFolha = 0;   // the lines that fill a sheet
  int colunaDeTransporte = 0, colunaATransportar = 0;
  int colunaObservacao = 0;     // an item's observation (80 characters) on the line below it
  bool observacaoConta = true;  // and in the reckoning
  TBanda continua = {};         // on a sheet the return goes on from
  TBanda cabecalhoContinuado = {};  // the header of a continued sheet; none: the first's
  bool pelasRestantes = false;  // a sheet breaks while more than one is left of the reckoning
  // Rows of items and notes (a row with OBSERVACAO is a note): an item's OBSERVACAO_PRODUTO
  // in these pieces on the lines below it (counted one line, two past 30 characters); a note in
  // those from the line below the row's.
  TPecasTexto observacaoProduto = {};
  TPecasTexto notas = {};
};

struct TFormularioDevolucao {
  int linhas, colunas;
  TTamanhoQteLPP lpp = Oito;
  TFonteTamanhoPadrao fonte = S20cpp;
  bool previa = false;  // the form always shows its preview
  // On the return header query; computed fields: "@NUMERO" the note number ("000000"),
  // "@NUMERO_DIGITOS" the same in plain digits, "@NUMERO_CURTO" its last six digits,
  // "@CEP_TRACO" the postcode's digits as "99999-999", "@HORA_ENTRADA" the entry date's
  // characters 11 on,
  // "@CNPJ" the customer's tax number under the mask of its person type, "@DOCUMENTO" the
  // same with the zero mask for an exempt person ("E"), "@INSCRICAO" its state registration
  // ("ISENTO" for "E"), "@BRUTO" the gross weight of an exempt person only, "@CFOP" the
  // operation code as "9.999", "@TRANSPORTADORA" the carrier's tax number as a CNPJ ("." and
  // an empty one as they stand), "@FOLHA" "Folha NN / NN" (" - Continua..." on a continued
  // sheet), "@FOLHAS" "NN / NN". On the item rows: "@DESCRICAO" the description in the
  // field's width, by "KG" its first 20 characters and " - " the pieces ("00#.###"),
  // "@QUANTIDADE" the weight by "KG", else the quantity, "@PESO_KG" the weight by "KG" only,
  // "@QUANTIDADE_UN" the quantity of another unit when it is not 0, "@ALIQUOTA" the ICMS rate
  // for a customer without SUFRAMA code, "@ALIQUOTA_PCT" and "@IPI_PCT" the rates with "%" (the
  // sign alone without one), "@VALOR" the row's value when it has one. On the
  // header also "@TRANSPORTADORA_TIPO" the carrier's tax number by its person type ("J" a
  // CNPJ, "F" a CPF, any other as it stands).
  TBanda cabecalho;
  int linhaItens;           // first item line
  TBanda itens;             // columns of a product row, line ignored
  int colunaDesconto;       // discount rows: description (40 characters)
  int colunaValorDesconto;  // and its value, when above zero
  int colunaObservacao;     // item observations
  int colunaPecas, larguraPecas;  // the return's observations, piece by piece
  int limite = 20;          // item rows plus observation pieces a sheet holds
  int larguraDescricaoKg = 0;     // "@DESCRICAO" by "KG": the characters before the pieces (0: the field's width)
  // The return's own observation (not the incoming note's), joined into one line, in pieces
  // from that line.
  int linhaObservacao = 0;
  TPecasTexto observacao = {};
  TBanda rodape;            // tax, totals, transport and volumes lines, the stub
  int linhaNotas = 0;       // heading of the referenced outbound notes (0: none printed)
  int ultimaLinhaNotas = 0;
  int colunaNotas = 0;
  TBanda canhoto;             // after the referenced notes: the stub of the form
  int linhaSegundaLista = 0;  // a second list of the products, one line per item row (0: none)
  TBanda segundaLista;
  bool gerenciador = false;   // the form goes through the print spooler whatever the caller set
  // Items that run on over further sheets (no item limit then): the header on every sheet,
  // the items by description, the observations below the last item, never split (a last item
  // they would not fit with goes to the next sheet with them), the closing lines on the last.
  TContinuacao continuacao = {};
  TFolhasDevolucao folhas = {};
  bool dialogo = false;       // the screen's print dialog confirms the print, not the set-up
  bool marcaPelaNota = false; // the incoming note's situation, not the return's, keeps it from marking
  // With controla_formulario 0 a return not printed yet takes the company's next number, drawn
  // under the lock of its sequence row that the run keeps until its marks (a preview gives the
  // numbers back before it shows and cannot print).
  bool numeroNovo = false;
  bool ipi = false;  // the items carry their outbound item's IPI
  // The items as the order billed them: its description and unit, the reverse nature of the
  // ICMS rule, the "SF" discounts and the customer's SUFRAMA code while it holds.
  bool itensFaturamento = false;
  bool semDescontos = false;  // only the returned items, by their identifier
  // The incoming note's ICMS breakdown (its ICMS rows of taxation kind 3): the heading at the
  // line and first column, a row a line below it at the five columns (line 0: none).
  int linhaIcms = 0;
  std::array<int, 5> colunasIcms = {};
  bool numeroDaSequencia = false;  // the next number is the sequence's alone, not past the notes of series 6
  bool marcaCancelada = false;     // a return of a cancelled incoming note is marked too
  TEstimativaDevolucao estimativa = {};
  bool propriedadeDaNota = false;   // the incoming note's property for the address, not the screen's
  bool totalPelaQuantidade = false; // an item is worth its quantity times its value, whatever its unit
  bool numeroSempre = false;        // numbered from the sequence whatever controla_formulario says
  bool pulaZeros = false;           // a number ending in six zeros takes the next
  bool semSetup = false;
  bool ordemPorProduto = false;  // the returned items by product code
  bool marcaImpressa = false;    // a printed incoming note's return is marked again
  bool semSequencia = false;     // the marks leave the company's sequence as it is
  // Sabrino's: the address of the property of each return's first outbound note; the items
  // by product line with their batches, the ICMS rules' notes and the referenced notes' row;
  // a transfer ("T") keeps its incoming note's number; the sequence moves only for an incoming
  // note neither printed nor cancelled; the returned batches' ledger entries take the number.
  bool sabrino = false;
  // A declaration: the fixed text followed by the installation's sentence
  // (CONFIG_KOVRA.DECLARACAO_DEVOLUCAO), in pieces from the line (0: none).
  int linhaDeclaracao = 0;
  const char *declaracao = "";
  TPecasTexto pecasDeclaracao = {};
};

// The fields of Primeira, then those of Resto.
TBanda Bandas(TBanda Primeira, const TBanda &Resto);

// Prints the returns of key list 0 on the form, on the screen's queries and its printer.
// The item limit shows its message and ends in the silent abort; a database failure passes on
// naming the return; a printer failure passes on.
void ImprimeNotasDevolucao(TComponent *Tela, TRDprint *RDprint, const TFormularioDevolucao &Formulario);

// The form the returns of key list 0 share, by the company of each one's first outbound note
// (none: 0), mapped through Formularios (a company not listed: 0). A mix shows "As notas
// selecionadas usam formulários diferentes (Nomes)." and ends in the silent abort; so does a
// failed lookup with AvisaFalha, after "Nota Fiscal não encontrada para impressão." (without,
// its error passes on).
int FormularioDasDevolucoes(TComponent *Tela, const std::vector<std::pair<int, int>> &Formularios, const QString &Nomes,
                            bool AvisaFalha = false);
