#pragma once
// The frame of the stand-alone notes' pre-printed forms. A layout gets the calling component
// (the owner of the queries it makes, nothing more) and a text printer, and prints the
// stand-alone notes (ORIGEM "M", with an order category) of key 0 of KOVRA.CLAUSULA_IN.
//
// A run is one print job and one transaction: a note's mark ("I"), its renumbered titles and
// the company's form counter are committed only once Fechar printed the job (also from a
// preview); a preview closed unprinted, a cancelled set-up, the item limit, a database error
// or a printer failure roll back and leave every note as it was, and a failing run prints
// nothing. A transaction the caller opened is left to the caller.
//
// Single-sheet forms are tables (TFormularioAvulsa) on one mechanism: header, installments,
// items with the item limit, closing blocks, inspection line, ICMS table, classification
// list, stub and receipt rows.
#include "U_ImpressaoNotaSaida.h"

#include <Classes.h>
#include <DBTables.h>
#include <RDprint.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// The note query: the standard columns and rule A of the note's rural property, the issuing
// company's columns (RAZAO_SOCIAL_EMPRESA, SIF, HORA_SAIDA), a layout's further columns,
// tables and conditions; no ORDER BY.
QString SqlNotasAvulsas(const QString &Colunas = {}, const QString &Tabelas = {}, const QString &Condicoes = {});
// The note query with the customer's entity the optional side: a customer without entity
// prints, its entity's columns empty.
QString EntidadeOpcionalNotaAvulsa(QString SqlNotas);

// Text pieces of a fixed width: piece k of the text starts right after piece k-1.
QString PecaTexto(const QString &Texto, int Largura, int k);
// The customer's tax number from the digits of CGC_CLIENTE, as a CNPJ for TIPO_PESSOA "J",
// else as a CPF; a foreign customer ("E") gets "00.000.000/0000-00" where Estrangeiro.
QString DocumentoNotaAvulsa(TDataSet &Nota, bool Estrangeiro = true);
// The first character of the trimmed CFOP, ".", then its characters 2 to 16.
QString CfopNotaAvulsa(TDataSet &Nota);
// "MERCADORIA PRODUZIDA POR <firm> SIF <sif>", the firm of companies 2 and 6 (and, where
// Empresa9, of company 9) a setting; empty without a SIF.
QString LinhaSifNotaAvulsa(TDataSet &Nota, bool Empresa9 = false);

// The carrier's tax number as a CNPJ, or by its entity's type (TIPO_PESSOA_TRANSP: "J" CNPJ,
// "F" CPF, any other as stored); "." stands as stored, one without digits is an error naming
// the carrier and the note.
QString DocumentoTransportadoraNotaAvulsa(TDataSet &Nota, bool PorTipo);

// A band's fields at their lines (or all at Linha): the computed ones from the note (below),
// the others from the dataset d; "@DESCRICAO" prints Descricao.
void ImprimeBandaNotaAvulsa(TRDprint &P, const TBanda &Banda, TDataSet &Nota, TDataSet &d, int Linha = 0,
                            const QString &Descricao = {});

// A query of the run on "Data_Base", owned by the calling component.
TQuery *ConsultaNotaAvulsa(TComponent *Chamador, const QString &Sql, const char *Parametro, const QVariant &Valor);

// Carry-over A, the line advance of a note's item area over further sheets. A sheet holds N
// lines (the continued ones N - 1 below their brought-forward line); the sheet allowance
// reckons every line of the note, so that no note runs on below its item area.
struct TTransporteA {
  int n;                         // lines a sheet holds
  int linhaCorpo;                // the line counter after a sheet change
  int colunaTransporte;          // of "A TRANSPORTAR...."
  const char *transportar;       // the carry text, the total follows with "##,###,##0.00"
  int colunaDeTransporte;        // of "DE TRANSPORTE"
  const char *deTransporte;      // the brought-forward text, the total with "###,###,##0.00"
  bool verificacao = false;      // the check form: no line step of its own
  bool transporteNaLinha = false;  // the carry line on the current line, not the one below
  bool totalNaoNulo = false;     // brought forward when the total is not zero (else above zero)
};
class TQuebraPaginaA {
public:
  // Linhas: the item rows; Todas: every line the note will take, which the sheet allowance
  // counts. Rodape: the masks and foot fields of a full sheet; Cabecalho: the next header.
  TQuebraPaginaA(TRDprint &P, const TTransporteA &T, int Linhas, int Todas, int PrimeiraLinha, std::function<void()> Rodape,
                 std::function<void()> Cabecalho);
  void VerificaQuebraPagina();
  // A second area (services below the products) whose counter past its last row changes the
  // sheet too; the brought-forward line moves it down with the line counter.
  int *linhaServicos = nullptr;
  int ultimaLinhaServicos = 0;
  int linha;             // the row of the current line
  int folha = 0;         // lines on the sheet
  double totalLinhas;    // lines of the note counted so far
  double folhasRestantes;
  double total = 0;      // carried
private:
  TRDprint &P;
  const TTransporteA &T;
  std::function<void()> rodape, cabecalho;
  int continuacao = 0;
  bool transportando = false;
};

// The form's page on the printer, in the default pitch of every stand-alone form (20 cpi);
// the other settings stay the caller's.
void PaginaNotaAvulsa(TRDprint &P, int Linhas, int Colunas, TTamanhoQteLPP Lpp);

// How a run numbers its notes: each keeps its own NOTA_SAIDA, or, with controla_formulario 0,
// a note not yet printed takes its company's next number when it prints (Salto: a number of
// more than six digits ending in six zeros is passed over); SempreSalto: every note not yet
// printed takes its next number, whatever the setting, with the skip.
enum TNumeracaoAvulsa { numeroProprio, numeroReservado, numeroReservadoSalto, numeroSempreSalto };

// Runs the notes: page set-up is the caller's, then Abrir (and Setup when asked), one
// Nota call per note with Novapagina between notes, Fechar, and the note marks committed
// when the job printed. The marks are those of MarcaNotaAvulsa made during the run.
// Reserving, each note's number is read before its Nota call under the lock of
// KOVRA_MAT.NOTA_SAIDA_SEQUENCIA, which the run's transaction keeps to its end, so that two
// runs never print one number; a company without sequence row is named to the clerk and
// the run ends silently, nothing printed or written. A reserving run rolls back before its
// preview shows, whose print button it disables; with ReservaNaPrevia (a form that always
// previews) the numbers and the lock stay through the preview and commit when it prints.
// Parametros binds the note query's own parameters before it opens.
void ExecutaNotasAvulsas(TComponent *Chamador, TRDprint &P, bool ComSetup, const std::function<void(TQuery &)> &Nota,
                         const QString &SqlNotas = SqlNotasAvulsas(), TNumeracaoAvulsa Numeracao = numeroProprio,
                         bool ReservaNaPrevia = false, const std::function<void(TQuery &)> &Parametros = {});
// The number the note prints and is marked with in the run: the one reserved for it, else
// its NOTA_SAIDA.
double NumeroNotaAvulsa(TDataSet &Nota);
// The run gave the note its company's next number.
bool NotaNumeradaAvulsa(TDataSet &Nota);
// The end-of-note update (nothing for a note already "I"): the note "I" (reserving, with its
// number), its titles numbered after it with their own suffix from the "-" on (a title
// without "-" takes the number alone), the company's form counter raised to it.
// Without sequencia the counter is left alone and the note's number written once more; with
// comUf a numbered note also takes the customer's state (UF_CLIENTE) into NOTA_SAIDA.UF.
struct TMarcacaoAvulsa {
  bool sequencia = true;
  bool comUf = false;
};
void MarcaNotaAvulsa(TComponent *Chamador, TDataSet &Nota, TMarcacaoAvulsa Como = {});

// The tax-group observations that apply to the note's items (and to a further condition on
// ITEM_GRUPO_ICMS and CLIENTE): their statement on the note's key named Parametro, and the texts.
QString SqlObservacoesGrupoNotaAvulsa(const QString &Condicao = {}, const QString &Parametro = "sequencial_nota");
QStringList ObservacoesGrupoNotaAvulsa(TComponent *Chamador, TDataSet &Nota, const QString &Condicao = {});
// The note's titles by due date: DATA_VENCIMENTO (the original one where the configuration
// prints it), VALOR, NUMERO_TITULO.
std::unique_ptr<TQuery> TitulosNotaAvulsa(TDataSet &Nota);
// The ICMS table of the note, a row below Linha for each of its ICMS lines (CFOP, base,
// observation, tax, rate at the columns); returns the last row.
// A title line, where given, goes at the column of Linha before the first row. NaturezaInteira:
// the operation natures cut to their whole number before the rows are made distinct.
int ImprimeTabelaIcmsNotaAvulsa(TComponent *Chamador, TRDprint &P, TDataSet &Nota, int Linha, const std::vector<int> &Colunas,
                                const QString &Titulo = {}, int ColunaTitulo = 0, bool NaturezaInteira = false);
// The first Limite classifications of the note's items (0: all of them) as "code-NCM", one at
// each of the columns of a row, then on the next row.
void ImprimeClassificacoesNotaAvulsa(TComponent *Chamador, TRDprint &P, TDataSet &Nota, int Linha,
                                     const std::vector<int> &Colunas, int Limite = 8);

// The hand-over of a customer group's forms: the highest company among the selected notes
// (any origin; 0 for none). On one of the codes that company's form prints the whole
// selection, and the run ends silently.
using TLayoutNotaAvulsa = void (*)(TComponent *, TRDprint *);
void EntregaNotasAvulsas(TComponent *Chamador, TRDprint *RDprint,
                         std::initializer_list<std::pair<int, TLayoutNotaAvulsa>> Empresas);

// The item limit's message, then the silent abort.
[[noreturn]] void LimiteItensNotaAvulsa();

// Pieces of a text on successive rows: width, how many, the column of the first and of the
// others (0: the same).
struct TTextoEmPecas {
  int largura = 0, pecas = 0, coluna = 0, colunaSeguintes = 0;
};

// A form on its sheet, or a continuous form whose body runs on over further sheets. Band fields name the note's (or item's, title's) columns or the
// computed "@NUMERO" (the run's number, 000000), "@CFOP", "@CNPJ" and "@IE" (both with the
// foreign customer's texts), "@DOCUMENTO" (the tax number without them), "@FRETE" (the
// freight when the customer pays it, else "0,00") and, in an item band, "@DESCRICAO" (the
// description's first piece).
struct TFormularioAvulsa {
  int linhas, colunas;
  const char *colunasNotas = "";            // further columns of the note query
  TTamanhoQteLPP lpp;
  bool gerenciador = false;  // set UsaGerenciadorImpr on
  TBanda cabecalho = {};
  int linhaExtenso = 0, colunaExtenso = 0;  // amount in words, three pieces of 80; 0: none
  std::vector<TBanda> titulos = {};              // one band per printed title
  bool titulosNaLinhaExtenso = false;       // their rows count from the last amount-in-words row
  int linhaTitulosCorridos = 0, fimTitulosCorridos = 0;  // titles flowing along the rows instead
  bool unidadePeso = true;                  // items in the product's weight unit where it has one
  int linhaItens;                           // the row before the first item line
  TBanda itens = {};                             // line ignored
  TTextoEmPecas descricao = {};                    // width 0: the description whole, as stored
  TTextoEmPecas observacaoCorpo = {}, observacaoGrupo = {};
  int limiarBranco, colunaFrete, limite;    // a blank row below limiarBranco body lines (0: none); the
                                            // CIF freight line's column (0: none); the item limit
  TBanda totais = {}, transporte = {};
  TCampoNota sif = {};                      // the inspection line: width and pieces of it, width 0 whole
  int pecasSif = 0;
  int empresaSemSif = 0;                    // a company that prints no inspection line
  TTextoEmPecas adicionais = {};                   // additional observations
  int linhaAdicionais = 0;                  // without an inspection line; 0: after the ICMS table
  int linhaTabela = 0;                      // the row before the ICMS table's first row
  std::vector<int> colunasTabela = {};           // CFOP, base, observation, tax, rate; none: no table
  const char *tituloTabela = "";            // at linhaTabela, when the table has rows
  int colunaTituloTabela = 0;
  int linhaClassificacao = 0;
  std::vector<int> colunasClassificacao = {};    // four a row, two rows
  TBanda canhoto = {};
  int linhaReciboItens = 0;                 // one row per item from this row
  TBanda reciboItens = {};
  // Continuous forms: every body line (item, description piece, observation piece, freight)
  // goes one row down and through ImprimeTransporte, which past continuacao.limite carries
  // the items' total to a new sheet with the header again (linhaItens the row before its
  // body); no item limit. limite 0: a form on its sheet.
  TContinuacao continuacao = {};
  bool adicionaisNaLinha = false;           // the additional data at linhaAdicionais, whatever the inspection line
  int limiteClassificacao = 8;              // 0: every classification
  bool firmaEmpresa9 = false;               // the inspection line names company 9's firm
  bool sifDaEmpresa = false;                // the inspection line always, naming the issuing company
};

void ImprimeFormularioAvulsa(TComponent *Chamador, TRDprint *RDprint, const TFormularioAvulsa &Layout);
