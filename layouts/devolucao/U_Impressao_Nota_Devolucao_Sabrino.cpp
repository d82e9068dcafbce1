// Sabrino's return note: the place of every field, the continued sheet's asterisks.
#include "U_Impressao_Nota_Devolucao_Sabrino.h"

#include <SysUtils.h>

namespace {

// Row totals get a width of 11 and unit values 10, so a total may be one character longer before
// it fills its column.
const char *const M = "###,###,##0.00";
// Font of the observations, notes and declaration, where long texts are cut into pieces for a form
// set at 12 characters per inch.
const TFonteSet C17 = comp17;

const TCampoNota Inscricao = {40, 78, "INSCRICAO_DEVOLUCAO"};

TBanda Continua() {
  TBanda b = {Inscricao};
  // The same five columns as the totals in the footer, on both lines.
  for (int l : {42, 44})
    for (int c : {8, 24, 50, 70, 82}) b.push_back(TextoFixo(l, c, "******"));
  // These twelve positions repeat the lines and columns of TransporteSabrino one by one; a field
  // moved there has to be moved here as well.
  for (const TCampoNota &c :
       {TextoFixo(47, 4, "****************"), TextoFixo(47, 58, "***"), TextoFixo(47, 60, "********"), TextoFixo(47, 75, "***"),
        TextoFixo(49, 4, "****************"), TextoFixo(49, 48, "****************"), TextoFixo(49, 71, "***"),
        TextoFixo(49, 75, "*********"), TextoFixo(51, 10, "***"), TextoFixo(51, 20, "*****"), TextoFixo(51, 72, "*******"),
        TextoFixo(51, 85, "*******")})
    b.push_back(c);
  b.push_back({63, 5, "@NUMERO_CURTO"});
  return b;
}

// Unit and quantity both start at 53. The quantity is right-aligned in ten places, so 2.500 prints
// at 58 to 62 and leaves 53 to 57 for the unit. The declaration is cut into six pieces of 60
// characters and one of 40, 400 in all, on seven lines that from 53 reach 59, before the stub at
// 61. Its fixed text has about 270 characters and so ends halfway through the fifth piece; a
// longer wording must stay within 400 or gain a piece. The pieces have to follow on without a gap,
// 1, 61, 121, or characters are lost.
const TFormularioDevolucao Sabrino = {
    .linhas = 66, .colunas = 140, .lpp = Seis, .fonte = S12cpp,
    .cabecalho = {TextoFixo(2, 75, "XX"),
                  {7, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 25, ajCorta},
                  {7, 34, "CODIGO_NATUREZA_OPERACAO"},
                  {10, 2, "RAZAO_SOCIAL_PROPRIA"},
                  {10, 64, "@CNPJ"},
                  {10, 87, "DATA_EMISSAO"},
                  {12, 2, "ENDERECO_CLIENTE"},
                  {12, 48, "BAIRRO_CLIENTE"},
                  {12, 73, "CEP_CLIENTE"},
                  {12, 87, "DATA_ENTRADA", "", 10, ajCorta},
                  {14, 2, "CIDADE_CLIENTE"},
                  {14, 60, "UF_CLIENTE"},
                  {14, 64, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 22,
    .itens = {{0, 2, "CODIGO_PRODUTO"},
              {0, 8, "DESCRICAO_PRODUTO", "", 39, ajCorta},
              {0, 48, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 53, "CODIGO_UNIDADE_MEDIDA"},
              {0, 53, "QUANTIDADE", "##0.000#", 10, ajDireita},
              {0, 65, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 79, "VALOR_TOTAL_PRODUTO", M, 11, ajDireita},
              {0, 94, "@ALIQUOTA_PCT"}},
    .colunaDesconto = 8, .colunaValorDesconto = 79, .colunaObservacao = 8,
    .colunaPecas = 0, .larguraPecas = 60, .limite = 0,
    .linhaObservacao = 36, .observacao = {{1, 60, 2, C17}, {61, 60, 2, C17}, {121, 60, 2, C17}},
    .rodape = Bandas({Inscricao,
               {42, 8, "BASE_ICMS", M},
               {42, 24, "IMPOSTO_ICMS", M},
               TextoFixo(42, 50, "0,00"),
               TextoFixo(42, 70, "0,00"),
               {42, 82, "TOTAL_PRODUTOS", M},
               {44, 8, "FRETE", M},
               TextoFixo(44, 24, "0,00"),
               TextoFixo(44, 50, "0,00"),
               {44, 70, "VALOR_TOTAL_IPI", M},
               {44, 82, "VALOR_TOTAL", M}},
              TransporteSabrino()),
    .canhoto = {{61, 5, "@NUMERO"}},
    .numeroNovo = true, .semDescontos = true, .numeroDaSequencia = true,
    .estimativa = {.capacidade = 15, .linhaCorpo = 21, .linhasFolha = 15, .colunaDeTransporte = 1, .colunaATransportar = 28,
                   .continua = Continua(), .pelasRestantes = true,
                   .observacaoProduto = {{1, 55, 8, C17}, {56, 100, 8, C17}},
                   .notas = {{1, 55, 2, C17}, {56, 100, 2, C17}}},
    .pulaZeros = true, .sabrino = true,
    .linhaDeclaracao = 53,
    .declaracao = "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
                  "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
                  "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:",
    .pecasDeclaracao = {{1, 60, 2, C17}, {61, 60, 2, C17}, {121, 60, 2, C17}, {181, 60, 2, C17},
                        {241, 60, 2, C17}, {301, 60, 2, C17}, {361, 40, 2, C17}},
};

}  // namespace

// A function rather than a constant, so another unit can take a fresh copy while its own table is
// being built, without depending on the order in which units are initialized. The lines are
// absolute, 47 to 51, which suits a form whose totals end above 47.
TBanda TransporteSabrino() {
  return {{47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"},
          {47, 58, "TIPO_FRETE"},
          {47, 60, "PLACA_VEICULO"},
          {47, 75, "CGC_TRANSPORTADORA"},
          {49, 4, "ENDERECO_TRANSPORTADORA"},
          {49, 48, "CIDADE_TRANSPORTADORA"},
          {49, 71, "UF_TRANSPORTADORA"},
          {49, 75, "INSCRICAO_ESTADUAL_TRANSP"},
          {51, 10, "VOLUMES_NOTAS"},
          {51, 20, "ESPECIE_VOLUMES"},
          {51, 72, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
          {51, 85, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}};
}

// Uses the one const table for each call; the sheet and declaration settings travel with it.
void impressao_nota_devolucao_sabrino(TComponent *Tela, TRDprint *RDprint) { ImprimeNotasDevolucao(Tela, RDprint, Sabrino); }
