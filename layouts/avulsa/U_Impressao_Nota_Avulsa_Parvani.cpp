// Parvani's form for stand-alone notes of goods and services.
#include "U_Impressao_Nota_Avulsa_Parvani.h"

#include "U_Impressao_Nota_Avulsa_Pradela.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Lays a note of goods and services out on a fixed sheet of 96 rows. The entry point sets the page
// up and hands each note of the run to Nota, which opens one query for products and one for
// services and lends both to Pradela's item printer. That printer moves the cursors, changes
// sheets and returns the row below the last product, where the observation texts go on. Two tables
// hold the positions: Parvani for what the shared printer needs, Totais for the amounts on the
// last sheet.
const char *const M = "###,###,##0.00";

// The product fields have row 0 because the item printer passes the current row. Titles go two to
// a row: the third has index 2, so it takes pair 2 % 2 = 0 on row 25 + 2 / 2 = 26. The asterisks
// fill the totals' rows on a sheet that is carried on.
const TFormularioPradela Parvani = {
    .linhaProdutos = 31, .linhaServicos = 45,
    .cabecalho = {TextoFixo(4, 110, "XX"), {4, 155, "@NUMERO"}, {11, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {11, 62, "@CFOP"}, {15, 2, "NOME_CLIENTE"}, {15, 110, "@CNPJ"}, {15, 151, "DATA_EMISSAO"},
                  {17, 2, "ENDERECO_CLIENTE"}, {17, 90, "BAIRRO_CLIENTE"}, {17, 130, "CEP_CLIENTE"}, {17, 151, "DATA_SAIDA"},
                  {20, 2, "CIDADE_CLIENTE"}, {20, 75, "FONE_CLIENTE"}, {20, 103, "UF_CLIENTE"}, {20, 115, "@IE"}},
    .hora = {20, 152, ""},
    .linhaTitulos = 25, .titulos = {{90, 52}, {149, 120}},
    .codigo = {0, 1, "CODIGO_PRODUTO", "#####", 5, ajDireita},
    .produto = {{0, 69, "PESO", "##,###.000", 12, ajDireita}, {0, 87, "CODIGO_CLASSIFICACAO", "", 4, ajCorta},
                {0, 93, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 100, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
                {0, 103, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 122, "VALOR_UNITARIO", M, 9, ajDireita},
                {0, 145, "VALOR_TOTAL", M, 10, ajDireita}, {0, 160, "ICMS", "#0"}},
    .colunaDescricao = 11, .fonteDescricao = {},
    .asteriscos = {TextoFixo(60, 3, "**********"), TextoFixo(60, 40, "**********"), TextoFixo(60, 77, "**********"),
                   TextoFixo(60, 115, "**********"), TextoFixo(60, 145, "**********"),
                   TextoFixo(63, 3, "**********"), TextoFixo(63, 40, "**********"), TextoFixo(63, 77, "**********"),
                   TextoFixo(63, 115, "**********"), TextoFixo(63, 145, "**********"),
                   TextoFixo(67, 3, "********************"), TextoFixo(67, 89, "**"),
                   TextoFixo(67, 105, "**********"), TextoFixo(67, 124, "**"), TextoFixo(67, 135, "**********"),
                   TextoFixo(69, 3, "********************"), TextoFixo(69, 75, "********************"),
                   TextoFixo(69, 124, "**"), TextoFixo(69, 135, "**********"), TextoFixo(72, 3, "**"),
                   TextoFixo(72, 30, "**********"), TextoFixo(72, 45, "**********"), TextoFixo(72, 75, "**********"),
                   TextoFixo(72, 105, "**********"), TextoFixo(72, 150, "**********")},
    .asteriscosServicos = {},
    .rodape = {{90, 80, "NOME_FANTAZIA"}, {90, 132, "PLACA_VEICULO"}, {90, 151, "@NUMERO"}},
};

// Printed once, after the items. VALOR_TOTAL in row 63 is the note's; the products' own total goes
// to row 60 from Nota.
const TBanda Totais = {{60, 3, "BASE_ICMS", M, 10, ajDireita}, {60, 40, "IMPOSTO_ICMS", M, 10, ajDireita},
                       {63, 3, "FRETE", M, 10, ajDireita}, {63, 60, "DESPESAS_ACESSORIAS", M, 10, ajDireita},
                       {63, 110, "VALOR_TOTAL_IPI", M, 10, ajDireita}, {63, 145, "VALOR_TOTAL", M, 10, ajDireita},
                       {67, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {67, 89, "TIPO_FRETE"}, {67, 105, "PLACA_VEICULO"},
                       {69, 2, "ENDERECO_TRANSPORTADORA"}, {69, 75, "CIDADE_TRANSPORTADORA"}, {69, 124, "UF_TRANSPORTADORA"},
                       {69, 135, "INSCRICAO_ESTADUAL_TRANSP"}, {72, 6, "QUANTIDADE_VOLUMES"}, {72, 30, "ESPECIE_VOLUMES"},
                       {72, 50, "MARCA"}, {72, 90, "PESO_BRUTO", "###.00", 10, ajDireita},
                       {72, 150, "PESO_LIQUIDO", "###.00", 10, ajDireita}};

// A text in pieces of the width at column 1 from the row, while something is left of it.
int Pecas(TRDprint &P, QString texto, int largura, int linha) {
  // A rest of blanks ends the loop, so it takes no row, and an empty text returns the row it was
  // given. With 310 characters, a width of 150 and row 36, the pieces go to rows 36 to 38 and 39
  // comes back. The width must be above zero, or nothing is removed and the loop does not end.
  while (!texto.trimmed().isEmpty()) {
    P.Imp(linha++, 1, texto.left(largura));
    texto.remove(0, largura);
  }
  return linha;
}

// The observation half of the product query must match SqlProdutosPradela's list in number and
// order of columns, seventeen plus the added OBSERVACOES_CORPO, or the UNION fails.
void Nota(TComponent *C, TRDprint &P, TQuery &N) {
  P.OpcoesPreview()->SetBotaoImprimir(Ativo);
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  // an ICMS observation that applies is an empty product line; the items in their order, the
  // observations (without sequence) after them
  std::unique_ptr<TQuery> p(ConsultaNotaAvulsa(
      C,
      "SELECT TMP.* FROM (\n" + SqlProdutosPradela(",\n        NULL OBSERVACOES_CORPO") +
          " UNION ALL\n SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, O.OBSERVACAO\n"
          "   FROM (" + SqlObservacoesGrupoNotaAvulsa({}, "SEQ_NOTA") + ") O\n"
          ") TMP\n ORDER BY TO_NUMBER(TMP.SEQUENCIAL_ITEM_NOTA_SERVICO)",
      "SEQ_NOTA", nota));
  std::unique_ptr<TQuery> s(ConsultaNotaAvulsa(C, SqlServicosPradela(), "SEQ_NOTA", nota));
  ImprimeCabecalhoPradela(P, Parvani, N);
  int linha = ImprimeItensPradela(C, P, Parvani, N, *p, *s).linhaProduto;
  linha = Pecas(P, JuntaLinhas(N.FieldByName("OBSERVACOES_CORPO")->AsString()), 150, linha);
  for (const QString &o : ObservacoesGrupoNotaAvulsa(C, N)) linha = Pecas(P, JuntaLinhas(o), 145, linha);
  P.Imp(60, 145, CompletaEspacosEsquerda(FormatFloat(M, TotalNotaPradela(N, "P")), 10));
  ImprimeBandaNotaAvulsa(P, Totais, N, N);
  if (!N.FieldByName("CGC_TRANSPORTADORA")->AsString().isEmpty()) P.Imp(67, 135, DocumentoTransportadoraNotaAvulsa(N, false));
  if (!N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull()) {
    const QString adicionais = JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString());
    P.Imp(82, 26, adicionais.left(60));
    // Two rows of 60 characters at most; what follows the 120th is not printed.
    if (adicionais.size() > 60) P.Imp(83, 26, adicionais.mid(60, 60));
  }
  // Quebra prints this band on the sheets it leaves, so the last sheet's has to come from here.
  ImprimeBandaNotaAvulsa(P, Parvani.rodape, N, N);
  // printed from its preview the note counts as printed
  MarcaNotaAvulsa(C, N);
}

}  // namespace

void impressao_nota_avulsa_parvani(TComponent *Chamador, TRDprint *RDprint) {
  // Cancelling the dialog returns before the page or preview settings are touched.
  if (!Componente<TPrintDialog>(ListaNotaAvulsaAberta(), "PrintDialog1")->Execute()) return;
  TRDprint &P = *RDprint;
  PaginaNotaAvulsa(P, 96, 175, Oito);
  P.SetUsaGerenciadorImpr(true);
  P.OpcoesPreview()->SetPreview(true);
  ExecutaNotasAvulsas(Chamador, P, true, [&](TQuery &N) { Nota(Chamador, P, N); });
}
