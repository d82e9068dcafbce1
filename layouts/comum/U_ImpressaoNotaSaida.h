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
#include "U_ContextoImpressao.h"

#include <DBTables.h>
#include <RDprint.h>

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
  // The single-sheet forms of 100 lines that take their titles' numbers before printing them.
  bool renumeraTitulos = false;   // the order's titles take the note's number (Q_Atualiza_Titulo)
  bool fraseCif = true;           // the CIF sentence (and the line before it) after the observations
  bool omitePonto = false;        // a description row of "." alone prints nothing
  TCampoNota tituloResumo = {};   // the summary's head, printed again before every summary row
  bool pautaCorrida = false;      // fiscal prices: the first below the heads at colunasPauta[0],
                                  // every further one on the next line, 24 columns on
  int linhaMotorista = 0;         // the load list's driver and his tax number; 0: none
  int colunaMotorista = 0, colunaDocumentoMotorista = 0;
};

// The invoice columns of a title on one line.
TBanda BandaTitulo(int linha, int numero, int vencimento, int valor);
// A title as a column of its own: number on line Linha, due date Vencimento lines below it,
// value three below, each right-aligned in 20.
TBanda BandaParcela(int Linha, int Coluna, int Vencimento);
// A fixed text at line and column, in the default font (the asterisk marks of a carried sheet).
TCampoNota TextoFixo(int linha, int coluna, const char *texto = "********");

// Prints the notes of key list 0 of the form on the layout. The body limit stops the run
// with its message and the silent abort; a database or printer failure passes on.
void ImprimeNotasSaida(TContextoNotaFaturada &F, const TLayoutNotaSaida &Layout);

// The next form number of the note's company (KOVRA_MAT.NUMERO_NOTA_SAIDA), read under the
// locks of the note's number space and of the company's sequence row that the open
// transaction keeps until it ends; 0 for a company without sequence row. Dono owns the query.
double ProximoNumeroNota(TComponent &Dono, TDataSet &Nota);

// Q_Frete opened for the note with the product freight type of the current row of Q_Item_Nota
// (the last one, after the items); a row that is no product gives no price row.
void AbreFrete(TContextoNotaFaturada &F, const QVariant &Nota);
// The freight of the tax band: "0,00" when the company does not print it and the note's
// freight price is not that of meat (or there is none); otherwise the note's FRETE.
QString FreteImpresso(TContextoNotaFaturada &F, TDataSet &Nota);

// Q_Imprime_Nota rebuilt from the screen's design text for key list 0, in note-number order.
void AbreNotasSelecionadas(TContextoNotaFaturada &F);
// A band field's text: a field of the dataset, or a computed value named above; also
// "@DOCUMENTO" the customer's tax number cut by its kind (DocumentoCortado) and "@SELO" the
// fiscal-seal line when the sales parameters use the seal.
QString ValorNota(TContextoNotaFaturada &F, const TCampoNota &c, TDataSet &d);
// Every field of the band that has a text (or a fixed one), at its line or at Linha, its text
// given by Valor.
void ImprimeBanda(TRDprint &P, const TBanda &Banda, const std::function<QString(const TCampoNota &)> &Valor, int Linha = 0);
// After a note's observations: Q_Parametros reopened for the session's company, Q_Frete for the
// note (AbreFrete) and Q_PesoNota for it.
void ReabreParametrosFretePeso(TContextoNotaFaturada &F, const QVariant &Nota);
// A field at line Linha as its band places it: the fixed text before it, cut or right-aligned
// in its width, in its font.
void ImprimeCampoNota(TRDprint &P, const TCampoNota &Campo, int Linha, const QString &Texto);
// The screen's load list has orders of commission type 3 or is distributed: the rules'
// observations are those of the order's customer.
bool ObservacoesDoPedido(TContextoNotaFaturada &F);
// Q_Observacao opened for the note with the text the screen's load list calls for:
// Q_ObservacaoZirevevi when it has commission-type-3 or distributed orders, else Q_Observacao_MetodoC.
void AbreObservacoesNota(TContextoNotaFaturada &F);
// The ICMS summary of the note, one row below Linha each (columns: code, base, observation,
// tax, rate); Linha ends on the last row.
// The distinct classifications (CODIGO_CLASSIFICACAO, CLASSIFICACAO_FISCAL) of the note's
// products, sorted, opened on q.
void AbreClassificacoesNota(TQuery &q, const QVariant &Nota);
// Titulo, when it has a text, is printed before every row. Frete, when given, is taken out of
// every row's base, and its tax at AliquotaFrete out of every row's tax.
void ImprimeResumoIcms(TContextoNotaFaturada &F, const std::vector<int> &Colunas, int LarguraObservacao, int &Linha,
                       const TCampoNota &Titulo = {}, double Frete = 0, double AliquotaFrete = 0);

// The customer's state registration as KOVRA.FORMATA_RG_INSCRICAO prints it, from the note
// row's INSCRICAO_ESTADUAL_CLIENTE, TIPO_PESSOA and UF_CLIENTE.
QString InscricaoFormatada(TDataSet &Nota);

// The nested helpers of the layouts, with the layout's piece width and column.
QString CompletaEspacosEsquerda(const QString &Texto, int n);
// The text followed by blanks and cut: always exactly n characters.
QString CompletaEspacosDireita(const QString &Texto, int n);

// The customer's tax number cut by position by the kind of person: "E" prints the zero
// mask, "J" as a CNPJ, any other as a CPF; a short number gives empty pieces.
QString DocumentoCliente(const QString &TipoPessoa, const QString &Cgc);
// The same without the zero mask, of the number's digits: "J" as a CNPJ, any other kind as a CPF.
QString DocumentoCortado(const QString &TipoPessoa, const QString &Numero);
// The tax number of the note row's carrier (SEQUENCIAL_TRANSPORTADORA) cut by its entity's
// kind; without an entity, the stored CGC_TRANSPORTADORA cut as a company's. Marca: the tag.
QString DocumentoTransportadora(TContextoNotaFaturada &F, TDataSet &Nota, const char *Marca);

// Pieces of a long text, each from its start (counted from 1) for its length, at its column
// and in its font (none: the default font).
struct TPecaTexto {
  int inicio, tamanho, coluna;
  TFonteSet fonte = {};
};
using TPecasTexto = std::vector<TPecaTexto>;
// The text joined into one line and printed piece by piece from Linha, one line each; an
// empty piece prints nothing and takes no line.
void ImprimeTextoQuebrado(TRDprint &P, const TPecasTexto &Pecas, const QString &Texto, int &Linha);
// An observation printed at Coluna from the current line Linha: whole when it holds no carriage
// return (line feeds print as they are), else one piece per carriage return, each line feed
// dropped before the next cut; Avanca moves Linha on after every piece so ended.
void ImprimeLinhasTexto(TRDprint &P, const int &Linha, int Coluna, const QString &Texto, const std::function<void()> &Avanca);
// The same, one line each: Linha ends on the last line printed.
void ImprimeLinhasTexto(TRDprint &P, int Coluna, const QString &Texto, int &Linha);
// The asterisk marks over the totals, taxes and carrier boxes of the sheet being left, all but
// those under the carried total printed at Linha from the carry column, Largura wide.
void ImprimeAsteriscosTotais(TRDprint &P, const TContinuacao &C, int Linha, int Largura);
// Before a body line of a sheet with continuation: past the sheet's limit (or when Forca) the
// running total is carried ("A TRANSPORTAR....") under the asterisk marks, a new sheet starts
// with Cabecalho (which prints the header and sets Linha before the body) and the total is
// brought forward ("DE TRANSPORTE...."); Corpo then counts the two lines of the carry.
void ImprimeTransporte(TRDprint &P, const TContinuacao &C, int &Linha, int &Corpo, double Total, bool Forca,
                       const std::function<void()> &Cabecalho);

// The port of the note's billing type becomes RDprint's: 4 for "NS" with category "99", 5 for
// "NA" with "150", else 3. Without a port row the clerk is told and the run ends silently.
// Marca: the statement's tag.
void PortaPorTipoFaturamento(TContextoNotaFaturada &F, TDataSet &Nota, const char *Marca);

// The series of the note's company; without one the clerk is told and the run ends silently,
// the note unmarked.
QVariant SerieEmpresa(TContextoNotaFaturada &F, TDataSet &Nota, const char *Marca);
// The note printed ('I') with the series, the order's print date today; committed. The note
// keeps its number.
void MarcaImpressa(TContextoNotaFaturada &F, TDataSet &Nota, const QVariant &Serie, const char *Marca);
// One job for the note, shown in preview: Abrir, Setup, Corpo, Fechar; a note not yet 'I' is
// marked once printed (from the preview too), with the series its company's numbering control
// chooses ("1" without). A conversion error (a carrier's tax number without digits) names the note.
void ImprimeNotaVisualizada(TContextoNotaFaturada &F, TDataSet &Nota, const std::function<void()> &Corpo);

// Totals carried across the sheets of one note on the forms that count their sheets up front.
struct TTransporteFolhas {
  int limite;              // rows of a sheet; one fewer once a total was brought forward
  int linhaCorpo;          // the line before the first row, on every sheet
  int colunaDeTransporte;  // "DE TRANSPORTE .....  " and the total brought forward
  int colunaATransportar;  // "A TRANSPORTAR....    " and the total carried
  TBanda asteriscos;       // what closes a continued sheet, besides its sheet line and footer
  int linhaFolha, colunaFolha;  // "Folha NN / NN - Continua..."
};

// The sheets of one note: counted from its rows before the first, broken after a full sheet
// while sheets are left, the running total carried over. Once no sheets are left a break
// carries the total only and the rows go on on the same sheet.
class TFolhasNota {
public:
  // Fecha prints the footer of a continued sheet; NovaFolha the header of the next one.
  TFolhasNota(TRDprint &P, const TTransporteFolhas &T, int Linhas, std::function<void()> Fecha,
              std::function<void()> NovaFolha);
  int Folhas() const { return folhas; }
  int Linha() const { return linha; }
  int &LinhaAtual() { return linha; }
  // Before a row: its line, after the total brought forward when one is due.
  void AntesDaLinha();
  // After a row: its value joins the total, and a full sheet breaks.
  void DepoisDaLinha(double Valor);

private:
  TRDprint &P;
  const TTransporteFolhas &T;
  std::function<void()> fecha, novaFolha;
  int linhas, folhas, restantes, folha = 0, naFolha = 0, linha, reducao = 0;
  bool transporta = false;
  double total = 0;
};

// A run that prints all its notes in one job: the job is open and Q_Imprime_Nota stands on its
// first note. One transaction covers the run: the sequence lock taken by the first number read,
// every end-of-note block (run without its own COMMIT, MarcaNaTransacao), and it commits once
// Fechar printed. A cancel, a database error or a failing printer roll it all back, and so does
// a preview of a form that numbers its notes (Numera), whose print button is then disabled since
// the numbers it shows are not kept; a form that numbers nothing marks from the preview too.
// Nota prints the current note; Novapagina comes between notes; numero_nota_inicial is given
// back when nothing was kept.
void ImprimeNotasNumaTarefa(TContextoNotaFaturada &F, TRDprint &P, bool Numera, const std::function<void()> &Nota);
// An end-of-note block of the form (or a text of one) run in the open transaction without its
// COMMIT, with nota := numero_nota_inicial and the note row's empresa, sequencial_pedido,
// sequencial_nota_saida, and serie, especie where the block takes them.
void MarcaNaTransacao(TContextoNotaFaturada &F, const QString &Bloco, TDataSet &Nota);
