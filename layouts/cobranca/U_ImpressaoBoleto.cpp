// The dot-matrix slip layouts: five position tables over one loop.
#include "U_ImpressaoBoleto.h"

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <SysUtils.h>

#include <optional>
#include <vector>

namespace {

// Chooses how TImpressaoBoleto::Conteudo turns a field's parts into text. NossoNumero, JurosOsmira
// and the two NotasFiscais kinds ignore the parts, so their table rows leave them empty.
enum TConteudo {
  Texto,          // the parts, fields ("@NAME") and literals joined
  Numero,         // one amount field, thousands separators and 2 decimals
  Moeda,          // one amount field in the currency format
  NossoNumero,    // the slip number
  JurosOsmira,    // VALOR times MORA, currency
  TaxaAdicional,  // only when VALOR_MINIMO_BOLETO is greater than VALOR
  // Must come before NotasFiscais2 in a table, because meeting this kind is what loads the notes
  // that both lines share.
  NotasFiscais1,  // the title's note numbers, characters 1-55 (cooperatives only)
  NotasFiscais2,  //   and characters 56-166
};

// The tables fill this by position, so a new member belongs at the end, with a default, or the
// existing rows change meaning.
struct TCampo {
  int linha, coluna;
  QStringList partes;
  TConteudo conteudo = Texto;
  std::optional<TFonteSet> fonte = std::nullopt;  // none: Imp
  // The start is found from the text's length: "1.234,56" at column 72 starts at 64 and ends at
  // 71.
  bool direita = false;                           // ends one column before `coluna`
  bool semDeslocamento = false;                   // the observation lines stay at column 1
};

// Besides the page length, `linhas` decides whether the 12 cpp default font is set. A table
// without it keeps the caller's font as well.
struct TBoleto {
  std::optional<int> linhas, colunas;  // none: the caller's page
  bool oitoLpp = false;
  int deslocamento = 0;  // added to every column but the observation lines
  std::vector<TCampo> campos;
};

// Must stay above the tables: they copy it while the program's globals are initialised, in the
// order written here.
const TFonteSet Vencimento{negrito, comp12};

// Columns of the members with an offset are written before it (one more than printed).
const TBoleto Osmira{std::nullopt, std::nullopt, false, 0, {
    {2, 2, {"@CIDADE"}},
    {2, 62, {"@DATA_VENCIMENTO"}},
    {6, 2, {"@DATA_EMISSAO"}},
    {6, 14, {"@NUMERO_TITULO"}},
    {6, 30, {"DUPL."}},
    {6, 39, {"N"}},
    {7, 72, {"@VALOR"}, Numero, std::nullopt, true},
    {9, 36, {}, JurosOsmira},
    {11, 2, {"PROTESTAR APOS 03 DIAS DO VENCIMENTO"}},
    {12, 2, {"NAO EFETUAR DEPOSITOS"}},
    {16, 9, {"@NOME_CGC_CLIENTE"}},
    {17, 9, {"@ENDERECO", " - ", "@BAIRRO"}},
    {18, 9, {"@CEP", " - ", "@CIDADE"}},
}};

const TBoleto BancoDoBrasil{24, 82, false, 0, {
    {2, 67, {"@DATA_VENCIMENTO"}, Texto, Vencimento},
    {5, 2, {"@DATA_EMISSAO"}},
    {5, 14, {"@NUMERO_TITULO"}},
    {5, 38, {"DM"}},
    {5, 47, {"N"}},
    {5, 51, {"@DATA_EMISSAO"}},
    {6, 81, {"@VALOR"}, Numero, std::nullopt, true},
    {8, 2, {}, NossoNumero},
    {9, 2, {"Permanencia por dia: ", "@MORA_DIARIA"}, Moeda},
    {10, 2, {"Apos o vencimento pagar somente no Banco do Brasil."}},
    {11, 2, {"CNPJ cedente : ", "@CNPJ"}},
    {12, 2, {"PROTESTAR 05 DIAS APÓS O VENCIMENTO"}},
    {15, 6, {"@NOME_CGC_CLIENTE"}},
    {16, 6, {"@ENDERECO", " - ", "@BAIRRO"}},
    {17, 6, {"@CEP", " - ", "@CIDADE"}},
    {17, 81, {"@CODIGO_CLIENTE_REPRESENTANTE"}, Texto, std::nullopt, true},
}};

// With the offset of -1, the due date written at 69 prints at 68. An amount of eight characters at
// 79 starts at 70 and ends at 77.
const TBoleto Bradesco{24, 82, false, -1, {
    {1, 69, {"@DATA_VENCIMENTO"}, Texto, Vencimento},
    {2, 2, {"@CIDADE"}},
    {5, 2, {"@DATA_EMISSAO"}},
    {5, 14, {"@NUMERO_TITULO"}},
    {5, 44, {"@DATA_EMISSAO"}},
    {6, 79, {"@VALOR"}, Numero, std::nullopt, true},
    {8, 2, {"@VALOR_DESCONTO"}, Moeda},
    {8, 24, {"@DATA_DESCONTO"}},
    {8, 36, {"@MORA_DIARIA"}, Moeda},
    {10, 2, {}, NossoNumero},
    {11, 2, {"CNPJ cedente: ", "@CNPJ"}},
    {12, 2, {"PROTESTAR 05 DIAS APÓS O VENCIMENTO"}},
    {13, 2, {"Taxa Adicional: "}, TaxaAdicional},
    {14, 2, {"@observacao_especie"}},
    {15, 6, {"@RAZAO_SOCIAL", " - ", "@CNPJ_CLIENTE"}},
    {16, 6, {"@ENDERECO", " - ", "@BAIRRO"}},
    {17, 6, {"@CEP", " - ", "@CIDADE", " - ", "@UF"}},
    {17, 79, {"@CODIGO_CLIENTE", "/", "@CODIGO_REPRESENTANTE"}, Texto, std::nullopt, true},
}};

// Thirty-two lines at eight per inch make a form four inches high. The note lines opt out of the
// offset, which would otherwise turn their column 1 into 0.
const TBoleto Credinosp{32, 82, true, -1, {
    {3, 63, {"@DATA_VENCIMENTO"}, Texto, Vencimento},
    {7, 2, {"@DATA_EMISSAO"}},
    {7, 14, {"@NUMERO_TITULO"}},
    {7, 45, {"@DATA_EMISSAO"}, Texto, TFonteSet(comp17)},
    {9, 71, {"@VALOR"}, Numero, std::nullopt, true},
    {12, 2, {"APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"}, Texto, TFonteSet(comp12)},
    {13, 2, {"DE 5% AO MES"}, Texto, TFonteSet(comp12)},
    {15, 1, {}, NotasFiscais1, TFonteSet(comp20), false, true},
    {16, 1, {}, NotasFiscais2, TFonteSet(comp20), false, true},
    {21, 4, {"@RAZAO_SOCIAL", " - ", "@CNPJ_CLIENTE"}, Texto, TFonteSet(comp20)},
    {22, 4, {"@ENDERECO", " - ", "@BAIRRO"}, Texto, TFonteSet(comp20)},
    {23, 4, {"@CEP", " - ", "@CIDADE", " - ", "@UF"}, Texto, TFonteSet(comp20)},
}, };

// No row here prints the slip number, yet Imprime still counts one for each slip and stores it on
// the title.
const TBoleto Real{24, 82, false, -1, {
    {2, 2, {"@CIDADE"}},
    {2, 69, {"@DATA_VENCIMENTO"}, Texto, Vencimento},
    {6, 2, {"@DATA_EMISSAO"}},
    {6, 14, {"@NUMERO_TITULO"}},
    {6, 48, {"@DATA_EMISSAO"}},
    {7, 79, {"@VALOR"}, Numero, std::nullopt, true},
    {9, 2, {"APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"}},
    {10, 2, {"AO MES"}},
    {12, 1, {}, NotasFiscais1, TFonteSet(comp20), false, true},
    {13, 1, {}, NotasFiscais2, TFonteSet(comp20), false, true},
    {15, 6, {"@RAZAO_SOCIAL", " - ", "@CNPJ_CLIENTE"}, Texto, TFonteSet(comp20)},
    {16, 6, {"@ENDERECO", " - ", "@BAIRRO"}, Texto, TFonteSet(comp20)},
    {17, 6, {"@CEP", " - ", "@CIDADE", " - ", "@UF"}, Texto, TFonteSet(comp20)},
}};

QString NumeroF(double valor) { return FloatToStrF(valor, ffNumber, 18, 2); }
QString MoedaF(double valor) { return FloatToStrF(valor, ffCurrency, 18, 2); }

// "Nota Fiscal: " and the title's observation numbers joined by "/" (cooperatives only).
QString NotasDoTitulo(TQuery &Q) {
  // Outside a cooperative the null string comes back before any query is run.
  if (RetornaConfiguracao("CODIGO_COOPERATIVA").toDouble() <= 0) return {};
  TQuery o;
  o.SetDatabaseName("Data_Base");
  o.SQL()->Add("Select Observacao2 from Kovra_Fin.Titulo_Receber_Observacao ");
  o.SQL()->Add(" where sequencial_titulo_receber = :seq ");
  o.ParamByName("seq")->SetAsInteger(Q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger());
  o.Open();
  if (o.IsEmpty()) return {};
  // Rows 101, 102 and 103 give "Nota Fiscal: 101/102/103". The label takes 13 characters, so 42
  // remain for numbers on the first printed line.
  QString texto = "Nota Fiscal: " + o.FieldByName("Observacao2")->AsString();
  for (o.Next(); !o.Eof(); o.Next()) texto += "/" + o.FieldByName("Observacao2")->AsString();
  return texto;
}

// Prints one slip from the query's current row and never moves the query; Imprime does that. It
// keeps references only, so table, query and printer must outlive it.
class TImpressaoBoleto {
public:
  TImpressaoBoleto(const TBoleto &B, TQuery &Q, TRDprint &P) : B(B), Q(Q), P(P) {}

  void Boleto() {
    // every field is read before anything is placed: a missing column stops at the first row
    std::vector<std::pair<const TCampo *, QString>> textos;
    QString notas;
    for (const TCampo &c : B.campos) {
      // Loaded once per slip, as the notes belong to the current row's title; the second line
      // reuses the same text.
      if (c.conteudo == NotasFiscais1) notas = NotasDoTitulo(Q);
      const QString t = Conteudo(c, notas);
      // A null text means "leave this field out", while an empty one is still sent to the printer.
      if (!t.isNull()) textos.emplace_back(&c, t);
    }
    for (const auto &[c, t] : textos) {
      int coluna = c->coluna + (c->semDeslocamento ? 0 : B.deslocamento);
      // The length is taken off after the offset, so right-aligned amounts of different lengths
      // end in the same column.
      if (c->direita) coluna -= int(t.length());
      if (c->fonte) P.ImpF(c->linha, coluna, t, *c->fonte);
      else P.Imp(c->linha, coluna, t);
    }
  }

  // Imprime sets this before the first slip and adds one after each row. The value printed is
  // therefore the one stored for that row.
  double nossoNumero = 0;

private:
  QString Campo(const QString &nome) const { return Q.FieldByName(nome)->AsString(); }
  double Valor(const QString &nome) const { return Q.FieldByName(nome)->AsFloat(); }
  QString Conteudo(const TCampo &c, const QString &notas) const {
    switch (c.conteudo) {
    case Numero: return NumeroF(Valor(c.partes.at(0).mid(1)));
    // With two parts the first is a label and the last the column, as in "Permanencia por dia: "
    // and MORA_DIARIA. A single part is the column alone.
    case Moeda: {
      const QString rotulo = c.partes.size() > 1 ? c.partes.at(0) : QString();
      return rotulo + MoedaF(Valor(c.partes.last().mid(1)));
    }
    case NossoNumero: return FloatToStrF(nossoNumero, ffNumber, 18, 0);
    // MORA multiplies the amount as it stands, with no division by 100: 1000 times 0.002 gives
    // 2.00.
    case JurosOsmira: return MoedaF(Valor("VALOR") * Valor("MORA"));
    case TaxaAdicional:
      // Equal amounts print no line: with a minimum of 50, a slip of 50 has none and one of 49.99
      // has it.
      if (!(Valor("VALOR_MINIMO_BOLETO") > Valor("VALOR"))) return {};
      return c.partes.at(0) + FormatFloat("###,##0.00", Valor("TAXA_ADICIONAL"));
    case NotasFiscais1: return notas.mid(0, 55);
    // Notes of 55 characters or fewer leave nothing for this line, and text past character 166 is
    // not printed.
    case NotasFiscais2: return notas.mid(55, 111);
    case Texto: break;
    }
    // Starts empty rather than null, so a text field whose columns are all blank still counts as
    // present in Boleto.
    QString t = "";
    // The leading "@" alone tells a column from a literal, so no literal part may begin with it.
    for (const QString &p : c.partes) t += p.startsWith('@') ? Campo(p.mid(1)) : p;
    return t;
  }

  const TBoleto &B;
  TQuery &Q;
  TRDprint &P;
};

// Prints every row of the query as one job and records each slip's number on its title. Page
// settings come first, then the job is opened, then each row is placed and updated, and the
// printer's answer at the end decides whether the updates are kept. With no rows the loop is
// skipped, but the job is still opened and Setup still called.
void Imprime(const TBoleto &B, TQuery **Qp, TRDprint **Pp) {
  TQuery &Q = **Qp;
  TRDprint &P = **Pp;
  if (!Q.Active()) Q.Open();
  TImpressaoBoleto boleto(B, Q, P);
  // Read once; later numbers are counted in memory. Starting at 1000, three rows get 1000, 1001
  // and 1002.
  boleto.nossoNumero = Q.FieldByName("numero_primeiro_boleto")->AsFloat();
  Q.First();
  if (B.linhas) P.SetTamanhoQteLinhas(*B.linhas);
  if (B.colunas) P.SetTamanhoQteColunas(*B.colunas);
  if (B.linhas) P.SetFonteTamanhoPadrao(S12cpp);
  if (B.oitoLpp) P.SetTamanhoQteLPP(Oito);
  P.Abrir();
  // The numbers are kept only once the printer took the forms they were laid out for;
  // a reprint takes new ones all the same, as each form carries its own.
  TDatabase *db = DataModule_Library->Database1;
  // A transaction already open belongs to the caller, and a second one cannot be started on the
  // same database. In that case commit and rollback are both left to the caller.
  const bool propria = !db->InTransaction();
  if (propria) db->StartTransaction();
  try {
    TQuery u;
    u.SetDatabaseName("Data_Base");
    u.SQL()->Add("update KOVRA_FIN.TITULO_RECEBER");
    u.SQL()->Add("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'");
    u.SQL()->Add("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
    while (!Q.Eof()) {
      // Runs before the update, so a column missing from the query raises before this row's title
      // is touched.
      boleto.Boleto();
      u.ParamByName("numero_titulo_banco")->SetAsFloat(boleto.nossoNumero);
      u.ParamByName("sequencial_titulo_receber")->SetAsFloat(Q.FieldByName("sequencial_titulo_receber")->AsFloat());
      u.ExecSQL();
      Q.Next();
      boleto.nossoNumero += 1;
      // Asked after Next, so the last slip is not followed by a blank form: three rows give two
      // page breaks.
      if (!Q.Eof()) P.Novapagina();
    }
    const bool confirmado = P.Setup();
    if (confirmado) P.Fechar();
    if (propria) {
      // Both answers are needed. If the setup is declined or nothing was printed, the numbers and
      // the 'I' status are undone together.
      if (confirmado && P.Impresso()) db->Commit();
      else db->Rollback();
    }
  } catch (...) {
    // The transaction may already have ended when the error arrives; rolling back then would raise
    // a new error and hide the first.
    if (propria && db->InTransaction()) db->Rollback();
    throw;
  }
}

}  // namespace

// Osmira's table sets no page size, font or line spacing, so the printer must arrive already set
// for the form.
void impressao_boleto_osmira(TQuery **Q, TRDprint **RDprint) { Imprime(Osmira, Q, RDprint); }
void imprime_boletos_nota_saida_banco_do_brasil(TQuery **Q, TRDprint **RDprint) { Imprime(BancoDoBrasil, Q, RDprint); }
void imprime_boletos_nota_saida_bradesco(TQuery **Q, TRDprint **RDprint) { Imprime(Bradesco, Q, RDprint); }
void imprime_boletos_nota_saida_credinosp(TQuery **Q, TRDprint **RDprint) { Imprime(Credinosp, Q, RDprint); }
void imprime_boletos_nota_saida_real(TQuery **Q, TRDprint **RDprint) { Imprime(Real, Q, RDprint); }
