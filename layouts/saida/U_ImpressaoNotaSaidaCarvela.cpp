// Carvela's three outbound-note forms: three tables over one run.
#include "U_ImpressaoNotaSaidaCarvela.h"

#include "U_FormularioDasNotas.h"
#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <DB.h>
#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

#include <map>

namespace {

// Number mask shared by the money fields of the three tables and by the item totals that Corpo
// prints on text rows.
const char *const M = "###,###,##0.00";
// Compared character by character with an item's DESCRICAO, so the dots and the two spaces before
// the last "." belong to the match.
const char *const LacreVazio = "NUMERO DO LACRE..........:  .";

// Computed values besides the frame's: "@MARCA" the brand (not on "NS"/99 nor "NA"/150
// notes), "@VOLUMES" the volume count when not 0, "@LOCAL" the delivery place.
struct TFormaCarvela {
  const char *marca;  // the statements' tag
  // Page width in columns, given to the printer by ImprimeCarvela before the first note is opened.
  int colunas;
  bool spooler, portaPorTipo, setup;
  TBanda cabecalho;  // every sheet
  TCampoNota selo;   // first sheet only, when the parameters open use the fiscal seal; line 0: none
  TTransporteFolhas transporte;
  TBanda itens;                                    // a product row; line ignored
  int colunaTexto, colunaTotalTexto, colunaLinhas;  // text rows and body observations
  bool pulaLacre;                                   // a seal row of "." neither prints nor counts
  TPecasTexto pecas;                                // tax-rule and order body observations
  // Row where the tax-rule observations start, wherever the product rows ended.
  int linhaObservacoes;
  bool observacoesSeBaseDifere;  // none when the products' total is the ICMS base
  // Null means the texts come from AbreObservacoesNota. Only this pointer is tested before one of
  // the two statements is picked, so a form that sets it has to set sqlObservacoesPedido as well.
  const char *sqlObservacoes;    // own tax-rule texts, by the note's and the order's customer
  const char *sqlObservacoesPedido;
  // larguraCorpo is the number of characters the query cuts the text to; linhaCorpo is the row
  // printing jumps to when the order has a row.
  int larguraCorpo, linhaCorpo;  // the order's body observation
  TCampoNota portaria;           // on a note of several sheets; line 0: none
  TBanda totais;
  // Domestic customers.
  TCampoNota tituloResumo;       // the summary's rows follow its line
  // Carvela has 52 and 56: the title goes on row 52 and up to four products on 53 to 56. With
  // several sheets the last usable row is one less, 55.
  int linhaPauta, ultimaPauta;   // fiscal-price title, and the last row on a single sheet
  TCampoNota vencimentos;        // line 0: none
  bool novoEnderecoNS;           // "NS"/99 prints the plant's new address, no fiscal prices
  // Row given to linha after the domestic part, from which the sheet number and the legend may
  // take their place.
  int fimNacional;               // line 0: unchanged
  // Foreign customers.
  int linhaContrato, linhaObservacaoPedido, pecasObservacaoPedido, linhaCotacao, fimEstrangeiro;
  // The coordinates are used and its text is not: Observacoes composes "Folha nn / nn" itself.
  TCampoNota folhaFinal;         // line 0: the current line
  int linhaLegenda;              // 0: the line after the current one
  // Needs four columns, because Legenda indexes it with k % 4.
  std::vector<int> colunasLegenda;
  TBanda rodapeContinua, rodape;
};

// A value read from a column, or computed when the name starts with "@". Width 0 and ajTexto put
// no limit or alignment on it.
TCampoNota C(int linha, int coluna, const char *campo, const char *formato = "", TFonteSet fonte = {}) {
  return {linha, coluna, campo, formato, 0, ajTexto, fonte};
}
// Fixed text. The empty field name is what makes Banda print it without looking for a value.
TCampoNota T(int linha, int coluna, const char *texto, TFonteSet fonte = {}) {
  return {linha, coluna, "", "", 0, ajTexto, fonte, texto};
}
// A right-aligned item column. Its row is 0 because Corpo supplies the row at print time.
TCampoNota D(int coluna, const char *campo, const char *formato, int largura) {
  return {0, coluna, campo, formato, largura, ajDireita};
}
// A value cut to a width, with an optional label before it. Item columns pass row 0 here too.
TCampoNota Corta(int linha, int coluna, const char *campo, int largura, TFonteSet fonte = {}, const char *fixo = "") {
  return {linha, coluna, campo, "", largura, ajCorta, fonte, fixo};
}

// The header of the two Carvela forms of 66 x 160 and 66 x 166: rows 4 to 16.
TBanda Cabecalho(int xx, int nota, int natureza, int cfop, int nome, int cnpj, int endereco, int bairro, int cidade,
                 int uf) {
  // The arguments are columns and the rows are fixed here. A form whose header sits on other rows
  // has to list its own band, as CarvelaCP does.
  return {T(4, xx, "XX"),
          C(4, nota, "@NUMERO", "", expandido),
          Corta(9, natureza, "DESCRICAO_NATUREZA_OPERACAO", 40, comp17),
          C(9, cfop, "@CFOP"),
          C(12, nome, "NOME_CLIENTE"),
          C(12, cnpj, "@CNPJ"),
          C(12, 148, "DATA_EMISSAO"),
          C(14, endereco, "ENDERECO_CLIENTE"),
          C(14, bairro, "BAIRRO_CLIENTE"),
          C(14, 124, "CEP_CLIENTE"),
          C(14, 148, "DATA_SAIDA"),
          C(16, cidade, "CIDADE_CLIENTE"),
          C(16, 66, "FONE_CLIENTE"),
          C(16, uf, "UF_CLIENTE"),
          C(16, 106, "@IE")};
}

// Totals from row `l` (Carvela: 39), carrier from `t` (44), at the carrier's columns.
TBanda Totais(int l, int t, int c1, int c2, int placa, int c3, int c4, int c5, int volumes, int especie, int marca,
              int bruto, int liquido, int pedido) {
  // This row does not follow l: CarvelaCP passes 42 for l and its OBSERVACOES field still goes on
  // row 38. The other rows are relative, so Carvela's 39 and 44 give totals on 39 and 41 and the
  // carrier on 44, 46 and 48.
  return {C(38, 40, "OBSERVACOES"),
          C(l, 12, "BASE_ICMS", M), C(l, 44, "IMPOSTO_ICMS", M), T(l, 80, "0,00"), T(l, 110, "0,00"),
          C(l, 138, "TOTAL_PRODUTOS", M),
          C(l + 2, 12, "@FRETE"), T(l + 2, 44, "0,00"), C(l + 2, 80, "DESPESAS_ACESSORIAS", M),
          C(l + 2, 110, "VALOR_TOTAL_IPI", M), C(l + 2, 138, "VALOR_TOTAL", M),
          C(t, c1, "RAZAO_SOCIAL_TRANSPORTADORA"), C(t, c2, "TIPO_FRETE"), C(t, placa, "PLACA_VEICULO", "", comp12),
          C(t, 128, "CGC_TRANSPORTADORA"),
          C(t + 2, c1, "ENDERECO_TRANSPORTADORA"), C(t + 2, c3, "CIDADE_TRANSPORTADORA"), C(t + 2, c4, "UF_TRANSPORTADORA"),
          C(t + 2, c5, "INSCRICAO_ESTADUAL_TRANSP"),
          C(t + 4, volumes, "@VOLUMES"), C(t + 4, especie, "ESPECIE_VOLUMES"), C(t + 4, marca, "@MARCA"),
          C(t + 4, bruto, "PESO_BRUTO", "###.00"), C(t + 4, liquido, "PESO_LIQUIDO", "###.00"),
          {pedido, 30, "NUMERO_PEDIDO", "", 0, ajTexto, {}, "Pedido No. - "}};
}

TBanda Rodape(int l, int cliente, int largura, int valor, const char *rotulo, int linhaNota, int nota, int local) {
  // The delivery place goes one row below the customer, while the note number has a row of its
  // own: Carvela prints them on 61, 62 and 62, CarvelaCP on 63, 64 and 63.
  return {Corta(l, cliente, "NOME_CLIENTE", largura, {}, "Cliente: "),
          {l, valor, "VALOR_TOTAL", M, 0, ajTexto, {}, rotulo},
          C(linhaNota, nota, "@NUMERO", "", expandido),
          C(l + 1, local, "@LOCAL")};
}

// The tax-rule observations of the company-6 form: 150 characters, by the customer of the
// note or of the order, under the customers' regime rule.
#define OBSERVACOES_QUIMICA(distinto, cliente)                                                                    \
  "SELECT /*PRG#6811*/ " distinto " OBSERVACAO\n"                                                                  \
  "  FROM KOVRA_VEN.ITEM_GRUPO_ICMS, KOVRA_MAT.ESTADO, KOVRA_VEN.ITEM_SAIDA_PRODUTO, KOVRA_MAT.NOTA_SAIDA,\n"      \
  "       KOVRA_VEN.PEDIDO, KOVRA_FIN.CLIENTE, KOVRA_VEN.PRODUTO\n"                                                 \
  " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"                                     \
  "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA\n"                           \
  "   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"                                               \
  "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO\n"                                    \
  cliente "\n"                                                                                                     \
  "   AND ESTADO.UF = CLIENTE.UF\n"                                                                                \
  "   AND ITEM_GRUPO_ICMS.ID_GRUPO_ICMS = PRODUTO.ID_GRUPO_ICMS\n"                                                 \
  "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n"                                                     \
  "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"                      \
  "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n"                                                         \
  "  AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))\n"      \
  "         OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))"

// The values are positional, so a field added to or moved in TFormaCarvela must be added or moved
// in the three tables. The asterisks in the transport band cover the same rows and nearly the same
// columns as the Totais call below, so a total that moves has to move in both. With no fixed sheet
// or legend row, the final linha places them: 56 for a domestic note puts the legend on 57 and 58,
// and 58 for a foreign one puts it on 59 and 60, just above the footer on 61.
const TFormaCarvela Carvela = {
    "/*PRG#6197*/", 160, false, true, false,
    Cabecalho(106, 144, 2, 49, 2, 104, 4, 90, 4, 95),
    {17, 10, "SELO_FISCAL", "", 0, ajTexto, {}, "ESTA NF ACOMPANHA SELO FISCAL N. "},
    {14, 19, 10, 28,
     TBanda{T(36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"), T(39, 12, "******"),
                 T(39, 44, "******"), T(39, 80, "******"), T(39, 110, "******"), T(39, 138, "******"),
                 T(41, 12, "******"), T(41, 44, "******"), T(41, 80, "******"), T(41, 110, "******"),
                 T(41, 138, "******"), T(44, 2, "****************"), T(44, 98, "**"), T(44, 102, "********"),
                 T(44, 128, "********"), T(46, 2, "****************"), T(46, 82, "****************"),
                 T(46, 120, "***"), T(46, 128, "*********"), T(48, 12, "***"), T(48, 20, "*****"),
                 T(48, 116, "*******"), T(48, 142, "*******")},
     56, 2},
    {D(2, "CODIGO_PRODUTO", "#######", 7), Corta(0, 12, "DESCRICAO", 40), D(58, "PESO_LIQUIDO", "#####.00", 7),
     Corta(0, 70, "CODIGO_CLASSIFICACAO", 4), C(0, 75, "CODIGO_SITUACAO_TRIBUTARIA"),
     Corta(0, 81, "CODIGO_UNIDADE_MEDIDA", 3), D(87, "QUANTIDADE", "00#.###", 7), D(100, "VALOR_UNITARIO", M, 10),
     D(120, "TOTAL_ITEM", M, 10), C(0, 136, "ALIQUOTA_ICMS", "#0.0")},
    12, 120, 2, false,
    {{1, 143, 2}, {144, 143, 2}, {287, 143, 2}},
    34, true, nullptr, nullptr,
    85, 36,
    T(36, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"),
    Totais(39, 44, 2, 99, 102, 82, 120, 128, 12, 20, 50, 116, 142, 49),
    T(50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
    52, 56, {}, false, 56,
    49, 50, 3, 53, 58,
    T(0, 2, ""), 0, {2, 18, 34, 50},
    Rodape(61, 30, 60, 95, "Valor Total: ", 62, 144, 30),
    Rodape(61, 30, 60, 95, "Valor Total: ", 62, 144, 30),
};

// The empty braces leave the seal and the portaria at row 0, which switches both off. This table
// brings its own observation statements, prints them only when the ICMS base differs from the
// products' total, and is the one with a due-date row. The sheet number has a fixed row, 56, and
// the legend follows on 57 and 58 for both kinds of customer.
const TFormaCarvela Quimica = {
    "/*PRG#6811*/", 166, true, false, false,
    Cabecalho(108, 144, 5, 50, 5, 105, 5, 90, 5, 96),
    {},
    {15, 19, 10, 28,
     TBanda{T(39, 12, "******"), T(39, 44, "******"), T(39, 80, "******"), T(39, 110, "******"),
                 T(39, 138, "******"), T(41, 12, "******"), T(41, 44, "******"), T(41, 80, "******"),
                 T(41, 110, "******"), T(41, 138, "******"), T(44, 4, "****************"), T(44, 100, "**"),
                 T(44, 104, "********"), T(44, 128, "********"), T(46, 4, "****************"),
                 T(46, 84, "****************"), T(46, 122, "***"), T(46, 128, "*********"), T(48, 12, "***"),
                 T(48, 22, "*****"), T(48, 118, "*******"), T(48, 144, "*******")},
     56, 3},
    {D(6, "CODIGO_PRODUTO", "#######", 7), Corta(0, 22, "DESCRICAO", 40), Corta(0, 63, "CODIGO_CLASSIFICACAO", 4),
     C(0, 67, "CODIGO_SITUACAO_TRIBUTARIA"), Corta(0, 75, "CODIGO_UNIDADE_MEDIDA", 3), D(82, "QUANTIDADE", "00#.###", 7),
     D(97, "VALOR_UNITARIO", M, 10), D(112, "TOTAL_ITEM", M, 10), C(0, 135, "ALIQUOTA_ICMS", "#0"),
     C(0, 142, "ALIQUOTA_IPI", "#0"), C(0, 150, "VALOR_IPI", M)},
    12, 120, 3, true,
    {{1, 150, 3}, {151, 145, 3}, {296, 150, 6}},
    36, false,
    OBSERVACOES_QUIMICA("distinct(REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),''))",
                        "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
    OBSERVACOES_QUIMICA("DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'')",
                        "   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE"),
    140, 37,
    {},
    Totais(39, 44, 4, 100, 104, 84, 122, 128, 12, 22, 52, 118, 144, 50),
    T(51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
    52, 56, T(56, 5, "Data Vencimento: "), false, 56,
    50, 51, 2, 53, 56,
    T(56, 45, ""), 0, {3, 18, 34, 50},
    Rodape(61, 31, 60, 96, "Valor Total: ", 62, 142, 31),
    Rodape(61, 31, 60, 96, "Valor Total: ", 62, 142, 31),
};

// Both final rows are 0, so linha stays where the customer part left it. That has no effect on the
// layout because the sheet number and the legend have fixed rows here, 52 and 60. The two footers
// differ in the label: "Valor Total: " on a sheet that continues, "Total: " on the last one.
const TFormaCarvela CarvelaCP = {
    "/*PRG#6721*/", 160, true, true, true,
    {C(4, 144, "@NUMERO", "", expandido), T(8, 102, "XX"), Corta(14, 2, "DESCRICAO_NATUREZA_OPERACAO", 40, comp17),
     C(14, 49, "@CFOP"), C(17, 2, "NOME_CLIENTE"), C(17, 104, "@CNPJ"), C(17, 148, "DATA_EMISSAO"),
     C(19, 4, "ENDERECO_CLIENTE"), C(19, 79, "BAIRRO_CLIENTE"), C(19, 124, "CEP_CLIENTE"), C(19, 148, "DATA_SAIDA"),
     C(21, 4, "CIDADE_CLIENTE"), C(21, 66, "FONE_CLIENTE"), C(21, 95, "UF_CLIENTE"), C(21, 106, "@IE")},
    {22, 10, "SELO_FISCAL", "", 0, ajTexto, {}, "ESTA NF ACOMPANHA SELO FISCAL N. "},
    {13, 24, 10, 28,
     TBanda{T(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"), T(42, 12, "******"),
                 T(42, 44, "******"), T(42, 80, "******"), T(42, 110, "******"), T(42, 138, "******"),
                 T(44, 12, "******"), T(44, 44, "******"), T(44, 80, "******"), T(44, 110, "******"),
                 T(44, 138, "******"), T(47, 2, "****************"), T(47, 98, "**"), T(47, 102, "********"),
                 T(47, 128, "********"), T(49, 2, "****************"), T(49, 82, "****************"),
                 T(49, 120, "***"), T(49, 128, "*********"), T(51, 12, "***"), T(51, 20, "*****"),
                 T(51, 116, "*******"), T(51, 142, "*******")},
     52, 2},
    {D(2, "CODIGO_PRODUTO", "#######", 7), Corta(0, 12, "DESCRICAO", 40), D(72, "PESO_LIQUIDO", "#####.00", 7),
     Corta(0, 83, "CODIGO_CLASSIFICACAO", 4), C(0, 88, "CODIGO_SITUACAO_TRIBUTARIA"),
     Corta(0, 94, "CODIGO_UNIDADE_MEDIDA", 3), D(99, "QUANTIDADE", "00#.###", 7), D(119, "VALOR_UNITARIO", M, 10),
     D(145, "TOTAL_ITEM", M, 10), C(0, 156, "ALIQUOTA_ICMS", "#0.0")},
    12, 120, 3, false,
    {{1, 143, 3}, {144, 143, 3}, {287, 143, 3}},
    37, false, nullptr, nullptr,
    85, 39,
    T(39, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"),
    Totais(42, 47, 2, 99, 102, 82, 120, 128, 12, 20, 50, 116, 142, 52),
    T(53, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
    55, 60, {}, true, 0,
    52, 53, 7, 55, 0,
    T(52, 2, ""), 60, {2, 18, 34, 50},
    Rodape(63, 63, 50, 115, "Valor Total: ", 63, 144, 30),
    Rodape(63, 63, 50, 115, "Total: ", 63, 144, 30),
};

// Prints one note per call of Nota, which runs Corpo, then Observacoes, then Nacional or
// Estrangeiro, and last the legend and footer. One instance serves the whole run and reads
// whichever note N stands on. It keeps references, so the context and the form table must outlive
// it.
class TCarvela {
public:
  TCarvela(TContextoNotaFaturada &F, const TFormaCarvela &L) : F(F), L(L), P(*F.RDprint), N(*F.Q_Imprime_Nota) {}
  void Nota();

private:
  TContextoNotaFaturada &F;
  const TFormaCarvela &L;
  TRDprint &P;
  TQuery &N;
  // Row reached so far, handed from one step to the next. Corpo sets it anew for each note, and
  // several steps jump it to a row of the form, so the order of the steps decides where things
  // print.
  int linha = 0;
  QString Valor(const TCampoNota &c, TDataSet &d) const;
  void Banda(const TBanda &b, TDataSet &d);
  QVariant Seq() const { return N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value(); }
  // Sets the database and the text but does not open the query, because the callers still have to
  // fill in parameters.
  TQuery &Consulta(TQuery &q, const QString &sql);
  void Corpo();
  void Observacoes(int folhas);
  void Nacional(int folhas);
  void Estrangeiro();
  void Legenda(TQuery &classificacoes);
};

// The three names handled here read the note N whatever dataset is passed; the rest goes to
// ValorNota with d. An empty result means the field has nothing to print.
QString TCarvela::Valor(const TCampoNota &c, TDataSet &d) const {
  const QString campo = c.campo;
  if (campo == "@MARCA") {
    const QString e = N.FieldByName("ESPECIE")->AsString(), cat = N.FieldByName("CATEGORIA_PEDIDO_NOTA")->AsString();
    // One of the four tests is enough to blank the brand: an "NS" note of a category other than 99
    // prints none either.
    return e == "NS" || e == "NA" || cat == "99" || cat == "150" ? QString() : N.FieldByName("MARCA")->AsString();
  }
  if (campo == "@VOLUMES")
    return N.FieldByName("QUANTIDADE_VOLUMES")->AsFloat() == 0 ? QString() : N.FieldByName("QUANTIDADE_VOLUMES")->AsString();
  // The cut to 70 includes the label, which takes 18 characters, so at most 52 of the place are
  // kept. Special characters are removed after the cut.
  if (campo == "@LOCAL")
    return N.FieldByName("FILIAL_LOCAL_ENTREGA")->IsNull()
               ? QString()
               : RemoveCaracteresEspeciais(("Local de Entrega: " + N.FieldByName("FILIAL_LOCAL_ENTREGA")->AsString()).left(70));
  // A null in a field with a number format comes back empty, so Banda leaves it out. The test
  // looks campo up as a column, so an "@" name that is left to ValorNota must be declared without
  // a format.
  if (*c.formato && d.FieldByName(campo)->IsNull()) return {};
  return ValorNota(F, c, d);
}

// A field without a value is left out; fixed texts always print.
void TCarvela::Banda(const TBanda &b, TDataSet &d) {
  for (const TCampoNota &c : b) {
    // A label attached to a field goes with its value: without NUMERO_PEDIDO, "Pedido No. - " is
    // not printed either.
    const QString v = *c.campo ? Valor(c, d) : QString();
    if (!*c.campo || !v.isEmpty()) ImprimeCampoNota(P, c, c.linha, v);
  }
}

TQuery &TCarvela::Consulta(TQuery &q, const QString &sql) {
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  return q;
}

// Prints the item rows over as many sheets as they need and leaves Q_Item_Nota open, since
// Observacoes and Nacional go through the same rows again.
void TCarvela::Corpo() {
  TQuery &i = *F.Q_Item_Nota;
  i.Close();
  i.SQL()->Clear();
  // The rows come from the statement held by Q_Item_Nota_Frig but run in Q_Item_Nota, the query
  // the later steps read. The parameter can be set only after the text is in place.
  i.SQL()->SetText(F.Q_Item_Nota_Frig->SQL()->Text());
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(Seq());
  i.Open();
  // TFolhasNota takes the number of rows when it is built, so the query is walked once to count
  // and then rewound.
  int k = 0;
  for (; !i.Eof(); i.Next())
    if (!L.pulaLacre || i.FieldByName("DESCRICAO")->AsString() != LacreVazio) ++k;
  i.First();
  // Both callbacks print from the note N, not from the item row. The seal is not in the header
  // band, which keeps it off the sheets that follow the first.
  TFolhasNota folhas(P, L.transporte, k, [this] { Banda(L.rodapeContinua, N); }, [this] { Banda(L.cabecalho, N); });
  while (!i.Eof()) {
    folhas.AntesDaLinha();
    // A reference, not a copy: moving l while a text of several lines is printed also moves the
    // row that folhas works with.
    int &l = folhas.LinhaAtual();
    // Three kinds of row: with a product code it prints the item columns; without one it prints a
    // description with an optional total, or the lines of OBSERVACAO_CORPO when that is filled.
    if (!i.FieldByName("CODIGO_PRODUTO")->IsNull()) {
      // A quantity of 0 leaves its column blank while the other columns of the row still print.
      for (const TCampoNota &c : L.itens)
        if (QString(c.campo) != "QUANTIDADE" || i.FieldByName("QUANTIDADE")->AsFloat() != 0)
          ImprimeCampoNota(P, c, l, Valor(c, i));
    } else if (i.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
      P.Imp(l, L.colunaTexto, i.FieldByName("DESCRICAO")->AsString().left(40));
      // A null total reads as 0 and prints nothing, so plain text rows show no amount.
      if (i.FieldByName("TOTAL_ITEM")->AsFloat() > 0)
        P.Imp(l, L.colunaTotalTexto, AlinhaDireita(FormatFloat(M, i.FieldByName("TOTAL_ITEM")->AsFloat()), 10));
    } else {
      ImprimeLinhasTexto(P, L.colunaLinhas, i.FieldByName("OBSERVACAO_CORPO")->AsString(), l);
    }
    // The total is passed on for the three kinds of row, including text rows whose amount was not
    // printed.
    folhas.DepoisDaLinha(i.FieldByName("TOTAL_ITEM")->AsFloat());
    i.Next();
    // the seal row of a load list sealed with "." is skipped, unless it is the first
    if (L.pulaLacre && !i.Eof() && i.FieldByName("DESCRICAO")->AsString() == LacreVazio) i.Next();
  }
  // Taken after the last row, because the NCM list goes on the row below it.
  linha = folhas.Linha();
  Observacoes(folhas.Folhas());
}

// Does more than the observations: it completes the last sheet, from the NCM list through totals,
// customer part and sheet number to the legend and footer.
void TCarvela::Observacoes(int folhas) {
  TQuery classificacoes(&F);
  // Stays open until the end of this method: the rows feed the NCM list here and are read again by
  // Legenda.
  Consulta(classificacoes, QString(" SELECT %1 DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, \n"
                                   "        CF.CODIGO_NCM Classificacao_Fiscal \n"
                                   "   FROM Kovra_Fis.Classificacao_Fiscal CF, KOVRA_VEN.PRODUTO P, KOVRA_VEN.ITEM_SAIDA_PRODUTO NS\n"
                                   "  WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                                   "    AND P.SEQUENCIAL_PRODUTO = NS.SEQUENCIAL_PRODUTO\n"
                                   "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")
                                   .arg(L.marca));
  classificacoes.ParamByName("SEQ_NOTA")->SetValue(Seq());
  classificacoes.Open();
  QStringList ncm;
  for (; !classificacoes.Eof(); classificacoes.Next()) ncm << classificacoes.FieldByName("Classificacao_Fiscal")->AsString();
  // The codes are joined in one line, and a note without classifications still prints the bare
  // "NCM: ".
  P.Imp(++linha, 2, "NCM: " + ncm.join(" / "));

  // From here the rows are those of the preprinted form and no longer depend on where the items
  // ended.
  linha = L.linhaObservacoes;
  TQuery &o = *F.Q_Observacao;
  if (L.sqlObservacoes) {
    o.Close();
    // ObservacoesDoPedido decides whose tax rule applies: the customer of the order or the
    // customer of the note.
    o.SQL()->SetText(ObservacoesDoPedido(F) ? L.sqlObservacoesPedido : L.sqlObservacoes);
    o.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(Seq());
    o.Open();
  } else {
    AbreObservacoesNota(F);
  }
  // With the flag set, a total of 1.000,00 and an ICMS base of 1.000,00 print no text, while a
  // base of 880,00 prints them. Forms without the flag print the texts in both cases.
  if (!L.observacoesSeBaseDifere || N.FieldByName("TOTAL_PRODUTOS")->AsFloat() != N.FieldByName("BASE_ICMS")->AsFloat())
    for (; !o.Eof(); o.Next()) ImprimeTextoQuebrado(P, L.pecas, o.FieldByName("OBSERVACAO")->AsString(), linha);
  // the order's body observation is a courtesy of the form: without it the note goes on
  try {
    // A local query, so a failure here does not disturb the shared ones. Only database errors are
    // swallowed; another exception still reaches Nota and discards the job.
    TQuery corpo(&F);
    Consulta(corpo, QString("SELECT %1 SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,%2) OBSERVACAO\n"
                            "  FROM KOVRA_VEN.PEDIDO, KOVRA_MAT.NOTA_SAIDA\n"
                            " WHERE PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
                            "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida")
                        .arg(L.marca)
                        .arg(L.larguraCorpo));
    corpo.ParamByName("Sequencial_Nota_Saida")->SetValue(Seq());
    corpo.Open();
    // The jump depends on a row being found; without one linha stays after the tax-rule texts.
    if (!corpo.Eof()) linha = L.linhaCorpo;
    for (; !corpo.Eof(); corpo.Next()) ImprimeTextoQuebrado(P, L.pecas, corpo.FieldByName("OBSERVACAO")->AsString(), linha);
  } catch (const EDatabaseError &) {
  }
  if (folhas > 1 && L.portaria.linha) ImprimeCampoNota(P, L.portaria, L.portaria.linha, {});

  // Reopened for the current company because Nacional decides on the ICMS summary by
  // PERCENTUAL_BASE.
  F.Q_Parametros->Close();
  F.Q_Parametros->ParamByName("empresa")->SetValue(RetornaEmpresa());
  F.Q_Parametros->Open();
  // The items stand on their last row while the freight is opened and the totals print; Nacional
  // rewinds them for itself.
  F.Q_Item_Nota->Last();
  AbreFrete(F, Seq());
  Banda(L.totais, N);

  // The customer's state alone decides: an empty UF makes the note a foreign one.
  if (!N.FieldByName("UF_CLIENTE")->AsString().isEmpty()) Nacional(folhas);
  else Estrangeiro();
  // This is the last sheet, so its number equals the count: three sheets give "Folha 03 / 03". It
  // comes after the customer part because a form without a fixed row uses the linha left there.
  if (folhas > 1)
    P.Imp(L.folhaFinal.linha ? L.folhaFinal.linha : linha, L.folhaFinal.coluna,
          "Folha " + FormatFloat("00", folhas) + " / " + FormatFloat("00", folhas));
  Legenda(classificacoes);
  Banda(L.rodape, N);
}

// Prints the ICMS summary, then either the new address or the products sold below the fiscal
// price, then the due dates if the form has a row for them.
void TCarvela::Nacional(int folhas) {
  // A base percentage other than 0 leaves out the summary and its title, and linha keeps the row
  // of the observations.
  if (F.Q_Parametros->FieldByName("PERCENTUAL_BASE")->AsFloat() == 0) {
    ImprimeCampoNota(P, L.tituloResumo, L.tituloResumo.linha, {});
    linha = L.tituloResumo.linha;
    ImprimeResumoIcms(F, {2, 11, 24, 49, 66}, 22, linha);
  }
  // Both conditions are needed here, unlike the brand, which one of them blanks. The return skips
  // the fiscal prices, the due dates and the final row; CarvelaCP, the one form with this flag,
  // sets neither of the last two.
  if (L.novoEnderecoNS && N.FieldByName("ESPECIE")->AsString() == "NS" && N.FieldByName("CATEGORIA_PEDIDO_NOTA")->AsFloat() == 99) {
    TQuery q(&F);
    Consulta(q, "SELECT CARVELACP_NOVA_INSCRICAO, CARVELACP_NOVO_ENDERECO, CARVELACP_NOVA_LOCALIDADE FROM KOVRA.CONFIG_KOVRA");
    q.Open();
    P.Imp(linha + 1, 2, "NOVA INSCRIÇÃO ESTADUAL: " + q.Fields(0)->AsString());
    P.Imp(linha + 2, 2, "NOVO ENDEREÇO: " + q.Fields(1)->AsString());
    P.Imp(linha + 3, 2, q.Fields(2)->AsString());
    return;
  }
  // A summary that ends on the title's row pushes the title down by one. On Carvela, ending on 52
  // puts the title on 53 and leaves 54 to 56 for products.
  const int titulo = linha == L.linhaPauta ? L.linhaPauta + 1 : L.linhaPauta;
  // The row given up on a note of several sheets is, on Carvela and Quimica, row 56, where "Folha
  // nn / nn" prints.
  const int ultima = folhas <= 1 ? L.ultimaPauta : L.ultimaPauta - 1;
  linha = titulo;
  TQuery tabela(&F);
  // The configuration names the price table that holds the fiscal prices; it is read once and used
  // for each product below.
  Consulta(tabela, QString("SELECT %1 C.tabela_pauta  \n  FROM kovra.config_kovra C").arg(L.marca));
  tabela.Open();
  TQuery &i = *F.Q_Item_Nota;
  TQuery &r = *F.Q_VerificaReducao;
  TQuery &p = *F.Q_VerificaPauta;
  // a product's fiscal price and ICMS rule are the same on every row of the note
  struct TPauta {
    // False when the product is not in the fiscal price table, which keeps it apart from a price
    // of 0.
    bool tem;
    // The reduction and the rate are kept as fractions: 18 in the query becomes 0.18 here.
    double preco, reducao, aliquota;
  };
  // Lives for one note, so a product repeated on several rows costs one pair of queries and the
  // next note looks its prices up again.
  std::map<QString, TPauta> pautas;
  for (i.First(); !i.Eof(); i.Next()) {
    const QString produto = i.FieldByName("SEQUENCIAL_PRODUTO")->AsString();
    auto achou = pautas.find(produto);
    if (achou == pautas.end()) {
      r.Close();
      r.ParamByName("Sequencial_Produto")->SetValue(i.FieldByName("SEQUENCIAL_PRODUTO")->Value());
      r.ParamByName("Sequencial_Pedido")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
      r.Open();
      p.Close();
      p.ParamByName("Sequencial_Produto")->SetValue(i.FieldByName("SEQUENCIAL_PRODUTO")->Value());
      p.ParamByName("Sequencial_Tabela_Preco")->SetValue(tabela.FieldByName("tabela_pauta")->Value());
      p.Open();
      // If the rule is missing, or either of its values is null, both count as 0: the base is not
      // reduced and the ICMS prints as 0,00.
      const bool sem = r.Eof() || r.FieldByName("reducao")->IsNull() || r.FieldByName("aliquota")->IsNull();
      achou = pautas
                  .emplace(produto, TPauta{!p.Eof(), p.Eof() ? 0 : p.FieldByName("PRECO")->AsFloat(),
                                           sem ? 0 : r.FieldByName("reducao")->AsFloat() / 100,
                                           sem ? 0 : r.FieldByName("aliquota")->AsFloat() / 100})
                  .first;
    }
    const TPauta &pauta = achou->second;
    // A product is listed when its fiscal price is strictly above the unit value; an equal price
    // is not. Once the last row is used, the remaining products are passed over.
    if (!pauta.tem || pauta.preco <= i.FieldByName("VALOR_UNITARIO")->AsFloat() || linha >= ultima) continue;
    ++linha;
    const double aliquota = pauta.aliquota;
    // The base is the value at the fiscal price less the value charged, after the reduction. With
    // weight 100, fiscal price 12, item total 1000, reduction 20% and rate 18%: (1200 - 1000) *
    // 0.8 = 160 and the ICMS is 28.80.
    const double base = (i.FieldByName("PESO_LIQUIDO")->AsFloat() * pauta.preco - i.FieldByName("TOTAL_ITEM")->AsFloat()) *
                        (1 - pauta.reducao);
    // The title is printed together with the first product found, so a note without such products
    // shows no empty title.
    if (linha == titulo + 1) P.Imp(titulo, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS");
    P.Imp(linha, 16, AlinhaDireita(i.FieldByName("CODIGO_PRODUTO")->AsString(), 7));
    P.Imp(linha, 28, AlinhaDireita(FormatFloat("#,###,##0.00", base), 12));
    P.Imp(linha, 35, AlinhaDireita(FormatFloat("#,###,##0.00", base * aliquota), 12));
  }
  // The label goes in with the dates, so the 60 characters kept cover both.
  if (L.vencimentos.linha) {
    const QString texto = VencimentosNotaCarvela(F, N, L.marca, L.vencimentos.fixo);
    P.Imp(L.vencimentos.linha, L.vencimentos.coluna, texto.left(60));
  }
  // Sets the row aside from how many products were listed, so that what follows lands in the same
  // place on each note.
  if (L.fimNacional) linha = L.fimNacional;
}

// Contract number, the order's observation and the exchange rate, on fixed rows. linha is not
// moved while the pieces print, just set at the end.
void TCarvela::Estrangeiro() {
  linha = L.linhaObservacaoPedido;
  TQuery q(&F);
  Consulta(q, QString("SELECT %1 KOVRA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO \n"
                      "  FROM KOVRA_MAT.NOTA_SAIDA N\n WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida")
                  .arg(L.marca));
  q.ParamByName("seq_nota_saida")->SetValue(Seq());
  q.Open();
  P.Imp(L.linhaContrato, 60, q.FieldByName("NUMERO_CONTRATO")->AsString());
  TQuery o(&F);
  Consulta(o, QString(" select %1 REPLACE(observacao_nota,CHR(13),'') observacao from kovra_ven.pedido \n"
                      "  where sequencial_pedido = :sequencial ")
                  .arg(L.marca));
  o.ParamByName("sequencial")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  o.Open();
  if (!o.Eof()) {
    const QString t = o.FieldByName("observacao")->AsString();
    P.Imp(linha, 2, t.left(73));
    // Pieces of 73 characters, one per row. On Carvela, with three pieces, 200 characters fill
    // rows 50 to 52 with 73, 73 and 54, and text past 219 is dropped. A text of exactly 146 makes
    // two rows, not an empty third.
    for (int k = 1; k < L.pecasObservacaoPedido && t.size() > 73 * k; ++k) P.Imp(linha + k, 2, t.mid(73 * k, 73));
  }
  TQuery c(&F);
  // Reaches the currency from the order's container through its invoice and sales order. Several
  // containers may come back; the first row is the one printed.
  Consulta(c, QString("SELECT %1 'COTACAO ' || m.descricao || ' R$' desc_cotacao, C.valor_taxa_cambio valor_cotacao\n"
                      "  FROM KOVRA_VEN.container_produto CP, KOVRA_VEN.invoice I, KOVRA_VEN.container C,\n"
                      "       KOVRA_VEN.ordem_venda O, KOVRA_FIN.indice m\n"
                      " WHERE CP.sequencial_container = C.sequencial_container\n"
                      "   AND I.id_invoice = C.id_invoice\n"
                      "   AND O.id_ordem_venda = I.id_ordem_venda\n"
                      "   AND m.codigo_indice = O.codigo_moeda\n"
                      "                               AND C.sequencial_pedido   = :sequencial_pedido ")
                  .arg(L.marca));
  c.ParamByName("sequencial_pedido")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
  c.Open();
  if (!c.Eof())
    P.Imp(L.linhaCotacao, 2, c.FieldByName("desc_cotacao")->AsString() +
                                 FormatFloat("###,###,##0.000", c.FieldByName("valor_cotacao")->AsFloat()));
  if (L.fimEstrangeiro) linha = L.fimEstrangeiro;
}

// The first eight classifications, four to a line.
void TCarvela::Legenda(TQuery &classificacoes) {
  // Without a fixed row the legend goes right below linha, so it has to run after the customer
  // part has set it.
  int l = L.linhaLegenda ? L.linhaLegenda : linha + 1;
  int k = 0;
  // Rewinds first, because the NCM list read the query to its end. For k = 5 the row is l + 1 and
  // the column is the second one, 18. A ninth classification is left out here, though the NCM line
  // has it.
  for (classificacoes.First(); !classificacoes.Eof() && k < 8; classificacoes.Next(), ++k)
    P.Imp(l + k / 4, L.colunasLegenda[size_t(k % 4)],
          classificacoes.FieldByName("Codigo_Classificacao")->AsString() + "-" +
              classificacoes.FieldByName("Classificacao_Fiscal")->AsString());
}

// One job: the series is checked before it is closed, and the note is marked only once the
// printer took it (also from the preview).
void TCarvela::Nota() {
  // Comes before Abrir, so that the job is opened on the port chosen for this note. Both calls are
  // outside the try: a failure in them discards nothing.
  if (L.portaPorTipo) PortaPorTipoFaturamento(F, N, L.marca);
  P.Abrir();
  try {
    if (L.setup) P.Setup();
    F.numero_nota_inicial = N.FieldByName("NOTA_SAIDA")->AsFloat();
    // Header of the first sheet; on later sheets it comes from the callback given to TFolhasNota.
    Banda(L.cabecalho, N);
    // Observacoes reopens Q_Parametros later in the note, so this reads the query as it is open
    // now. Closed or without a row, it prints no seal and raises no error.
    if (L.selo.linha && F.Q_Parametros->Active() && !F.Q_Parametros->Eof() &&
        F.Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1)
      ImprimeCampoNota(P, L.selo, L.selo.linha, N.FieldByName("SELO_FISCAL")->AsString());
    Corpo();
    const QVariant serie = SerieEmpresa(F, N, L.marca);
    P.Fechar();
    if (P.Impresso()) MarcaImpressa(F, N, serie, L.marca);
  } catch (...) {
    // Drops the unfinished job and passes the error on, which also ends the loop over the notes.
    // Notes finished before this one keep their mark.
    P.Descartar();
    throw;
  }
}

void ImprimeCarvela(TContextoNotaFaturada &F, const TFormaCarvela &L) {
  TRDprint &P = *F.RDprint;
  // The page settings are made once, before the first Abrir, and hold for the whole run.
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(L.colunas);
  P.SetTamanhoQteLPP(Seis);
  P.SetFonteTamanhoPadrao(S20cpp);
  P.SetUsaGerenciadorImpr(L.spooler);
  TQuery &N = *F.Q_Imprime_Nota;
  AbreNotasSelecionadas(F);
  // Built once: it holds a reference to the note query, so moving N in the loop is what changes
  // the note being printed.
  TCarvela carvela(F, L);
  for (; !N.Eof(); N.Next()) carvela.Nota();
  N.Close();
}

}  // namespace

// The selection decides the form: all of company 6 goes to that company's form, which ends
// the run; a selection that mixes company 6 with others prints nothing.
void impressao_nota_saida_carvela(TComponent **F) {
  TQuery q(*F);
  q.SetDatabaseName("Data_Base");
  // Counts the selected notes and those of company 6. SUM gives null over no rows, so NVL turns an
  // empty selection into 0.
  q.SQL()->SetText(" SELECT /*PRG#6197*/ COUNT(*) NOTAS, NVL(SUM(DECODE(codigo_empresa, 6, 1, 0)), 0) EMPRESA_6\n"
                   "   FROM kovra_mat.nota_saida\n"
                   "  WHERE sequencial_nota_saida IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
  q.Open();
  const int notas = q.FieldByName("NOTAS")->AsInteger(), seis = q.FieldByName("EMPRESA_6")->AsInteger();
  // The test for more than 0 keeps an empty selection, where 0 equals 0, out of this branch. With
  // three notes, three of company 6 go to its form and two of them lead to the warning below.
  if (seis > 0 && seis == notas) {
    impressao_nota_saida_carvela_quimica(F);
    // Raises the silent exception, so the caller's remaining steps do not run either, even when
    // the print dialog of the other form was cancelled.
    Abort();
  }
  if (seis > 0) {
    Application->MessageBox("As notas da empresa 6 saem no formulário Carvela Química e as demais no formulário Carvela: "
                            "selecione-as separadamente. Nenhuma nota foi impressa.",
                            "Atenção", MB_OK | MB_ICONWARNING);
    return;
  }
  ImprimeCarvela(ContextoNotaFaturada(**F), Carvela);
}

void impressao_nota_saida_carvela_quimica(TComponent **F) {
  // Cancelling the dialog leaves before a query is opened or a note is marked.
  if (!ContextoNotaFaturada(**F).PrintDialog1->Execute()) return;
  ImprimeCarvela(ContextoNotaFaturada(**F), Quimica);
}

// No dialog here: this table has the setup flag, so Nota calls the printer's Setup for each note.
void impressao_nota_saida_carvelacp(TComponent **F) { ImprimeCarvela(ContextoNotaFaturada(**F), CarvelaCP); }
