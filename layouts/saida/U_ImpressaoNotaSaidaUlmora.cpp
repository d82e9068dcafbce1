// Ulmora's single-sheet outbound note (100 x 165 at eight lines per inch): the place of
// every field; the load list's driver instead of the carrier, no ICMS summary and no
// classification list.
#include "U_ImpressaoNotaSaidaUlmora.h"

#include "U_ImpressaoNotaSaida.h"

namespace {

// Describes the form as one constant table and passes it, with the run's context, to the shared
// routine ImprimeNotasSaida. No printing logic lives here: a field is moved, added or dropped by
// editing its entry, and the flags and row numbers near the end of the table select this form's
// variations.
const char *const M = "###,###,##0.00";

// A field reads row, column, name, format, width, alignment, font and leading text, with trailing
// parts left out when unused. The members are designated initializers, so they must stay in the
// order in which the struct declares them. The item fields carry row 0 because their row depends
// on the item; the body starts at linhaItens, and 20 lines from 34 end at 53, above the tax boxes
// at 60. Row 78, column 12 is named by both suframa and linhaPauta, so the two must not print for
// the same customer.
const TLayoutNotaSaida Ulmora = {
    .linhas = 100, .colunas = 165, .larguraPeca = 133, .colunaObservacao = 20, .limiteCorpo = 20, .linhaItens = 34,
    .cabecalho = {{7, 106, "@NUMERO", "", 0, ajTexto, expandido},
                  {13, 12, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {13, 58, "@CFOP"},
                  {17, 12, "NOME_CLIENTE"},
                  {17, 110, "@CNPJ"},
                  {17, 149, "DATA_EMISSAO"},
                  {19, 12, "ENDERECO_CLIENTE"},
                  {19, 86, "BAIRRO_CLIENTE"},
                  {19, 120, "CEP_CLIENTE"},
                  {19, 149, "DATA_SAIDA"},
                  {22, 12, "CIDADE_CLIENTE"},
                  {22, 66, "FONE_CLIENTE"},
                  {22, 97, "UF_CLIENTE"},
                  {22, 104, "@IE"}},
    .linhaExtenso = 0, .colunaExtenso = 0,
    .titulos = {BandaParcela(25, 59, 2), BandaParcela(25, 85, 2), BandaParcela(25, 113, 2), BandaParcela(25, 139, 2)},
    .itens = {{0, 10, "CODIGO_PRODUTO", "#######", 7},
              {0, 20, "DESCRICAO", "", 45, ajCorta},
              {0, 79, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 91, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 98, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 109, "PESO_LIQUIDO", "#####.00"},
              {0, 115, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 143, "TOTAL_ITEM", M, 10, ajDireita},
              {0, 156, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaTotalItem = 145,
    .impostos = {{60, 23, "BASE_ICMS", M},
                 {60, 52, "IMPOSTO_ICMS", M},
                 {60, 83, "BASE_ICMS_SUBSTITUICAO", M},
                 {60, 111, "IMPOSTO_ICMS_SUBSTITUICAO", M},
                 {60, 141, "TOTAL_PRODUTOS", M},
                 {63, 23, "@FRETE"},
                 TextoFixo(63, 52, "0,00"),
                 {63, 83, "DESPESAS_ACESSORIAS", M},
                 {63, 111, "VALOR_TOTAL_IPI", M},
                 {63, 141, "VALOR_TOTAL", M}},
    .transporte = {{67, 99, "TIPO_FRETE"},
                   {67, 104, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                   {72, 15, "@VOLUMES"},
                   {72, 45, "ESPECIE_VOLUMES"},
                   {72, 125, "PESO_BRUTO", "###.00"},
                   {72, 145, "PESO_LIQUIDO", "###.00"}},
    .pedido = {76, 10, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {},
    // below the order line, where nothing else prints for a SUFRAMA customer
    .suframa = {78, 12, "", "", 0, ajTexto, {}, "CADASTRO SUFRAMA Nº "},
    .linhaResumo = 0, .colunasResumo = {}, .larguraObservacaoResumo = 0,
    .linhaPauta = 78, .linhaListaPauta = 0, .primeiraPosicaoPauta = 0, .colunasPauta = {12},
    .linhaClassificacao = 0, .colunasClassificacao = {},
    .motorista = {},
    .canhoto = {}, .recibo = {}, .linhaReciboItens = 0, .reciboItens = {},
    .pesoSemUnidade = true,
    .colunaDescricao = 20, .larguraDescricao = 40,
    .renumeraTitulos = true, .fraseCif = false, .omitePonto = true,
    .pautaCorrida = true,
    .linhaMotorista = 67, .colunaMotorista = 12, .colunaDocumentoMotorista = 133,
};

}  // namespace

// The table is handed over as it stands and holds no state of a run, so repeated calls start from
// the same layout.
void impressao_nota_saida_ulmora(TComponent **F) { ImprimeNotasSaida(ContextoNotaFaturada(**F), Ulmora); }
