// Pelmora's pre-printed outbound note: the place of every field.
#include "U_ImpressaoNotaSaidaPelmora.h"

#include "U_ImpressaoNotaSaida.h"

namespace {

// The 0 places force digits, so an amount of zero still prints with its two decimals.
const char *const M = "###,###,##0.00";
// A box with a fixed zero: the text goes in the last place, as the XX of the header does, and its
// decimal comma stays whatever the locale.
TCampoNota Zero(int linha, int coluna) { return {linha, coluna, "", "", 0, ajTexto, {}, "0,00"}; }

// Only data: ImprimeNotasSaida does the printing from it. Designated initializers have to follow
// the order in which the type declares its members, so a new one cannot simply go at the end. Each
// field opens with its row and column; the entries of itens have row 0, since a body line has no
// fixed place on the page. Thirteen body lines counted from row 22 stay clear of the tax boxes,
// which begin on row 41. 66 lines at six to the inch make an 11 inch form, so linhas and lpp
// change together.
const TLayoutNotaSaida Pelmora = {
    .linhas = 66, .colunas = 160, .larguraPeca = 143, .colunaObservacao = 11, .limiteCorpo = 13, .linhaItens = 22,
    .cabecalho = {{4, 96, "", "", 0, ajTexto, {}, "XX"},
                  {4, 128, "@NUMERO", "", 0, ajTexto, expandido},
                  {9, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {9, 52, "@CFOP"},
                  {12, 1, "NOME_CLIENTE"},
                  {12, 96, "@CNPJ"},
                  {12, 138, "DATA_EMISSAO"},
                  {14, 1, "ENDERECO_CLIENTE"},
                  {14, 83, "BAIRRO_CLIENTE"},
                  {14, 111, "CEP_CLIENTE"},
                  {14, 138, "DATA_SAIDA"},
                  {16, 1, "CIDADE_CLIENTE"},
                  {16, 68, "FONE_CLIENTE"},
                  {16, 90, "UF_CLIENTE"},
                  {16, 96, "@IE"}},
    .linhaExtenso = 0, .colunaExtenso = 0,
    .titulos = {},
    .itens = {{0, 1, "CODIGO_PRODUTO", "#####", 5},
              {0, 9, "DESCRICAO", "", 40, ajCorta},
              {0, 76, "CODIGO_CLASSIFICACAO", "", 5, ajCorta},
              {0, 84, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 93, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 97, "PESO_LIQUIDO", "#####.00"},
              {0, 108, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 127, "TOTAL_ITEM", M, 10, ajDireita},
              {0, 145, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaTotalItem = 135,
    .impostos = {{41, 19, "BASE_ICMS", M},
                 {41, 50, "IMPOSTO_ICMS", M},
                 Zero(41, 85),
                 Zero(41, 115),
                 {41, 140, "TOTAL_PRODUTOS", M},
                 {43, 19, "@FRETE"},
                 Zero(43, 50),
                 {43, 85, "DESPESAS_ACESSORIAS", M},
                 {43, 115, "VALOR_TOTAL_IPI", M},
                 {43, 140, "VALOR_TOTAL", M}},
    .transporte = {{46, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
                   {46, 73, "TIPO_FRETE"},
                   {46, 79, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                   {46, 105, "CGC_TRANSPORTADORA"},
                   {48, 2, "ENDERECO_TRANSPORTADORA"},
                   {48, 70, "CIDADE_TRANSPORTADORA"},
                   {48, 97, "UF_TRANSPORTADORA"},
                   {48, 105, "INSCRICAO_ESTADUAL_TRANSP"},
                   {50, 11, "QUANTIDADE_VOLUMES"},
                   {50, 20, "ESPECIE_VOLUMES"},
                   {50, 51, "MARCA"},
                   {50, 105, "PESO_BRUTO", "###.00"},
                   {50, 138, "PESO_LIQUIDO", "###.00"}},
    .pedido = {51, 23, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {}, .suframa = {},
    .linhaResumo = 0, .colunasResumo = {}, .larguraObservacaoResumo = 0,
    .linhaPauta = 0, .linhaListaPauta = 0, .primeiraPosicaoPauta = 0, .colunasPauta = {},
    .linhaClassificacao = 0, .colunasClassificacao = {},
    .motorista = {},
    .canhoto = {}, .recibo = {}, .linhaReciboItens = 0, .reciboItens = {},
    .lpp = Seis,
    .linhaTitulosCorridos = 18, .fimTitulosCorridos = 146,
    .pesoSemUnidade = true,
    .colunaDescricao = 9, .larguraDescricao = 40,
    .somentePedido = true,
};

}  // namespace

// The table is constant and serves every call, so what varies between runs comes in through F.
// Neither F nor the pointer it holds may be null.
void ImpressaoNotaSaidaPelmora(TComponent **F) { ImprimeNotasSaida(ContextoNotaFaturada(**F), Pelmora); }
