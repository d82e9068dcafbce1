// The continuous note form of Vantero's Felgana plant: no amount in words, titles in two
// columns, 24 body lines on the first sheet and no freight line in the body.
#include "U_ImpressaoNotaSaidaFelgana.h"
#include "U_ImpressaoNotaSaidaVantero.h"

#include "U_ImpressaoNotaSaida.h"

namespace {

const char *const M = "###,###,##0.00";

const TLayoutNotaSaida Felgana = {
    .linhas = 88, .colunas = 165, .larguraPeca = 143, .colunaObservacao = 11, .limiteCorpo = 0, .linhaItens = 28,
    .cabecalho = {{1, 147, "@NUMERO", "", 0, ajTexto, expandido},
                  {3, 104, "", "", 0, ajTexto, {}, "XX"},
                  {9, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp20},
                  {9, 48, "@CFOP"},
                  {13, 3, "NOME_CLIENTE"},
                  {13, 104, "@CNPJ"},
                  {13, 150, "DATA_EMISSAO"},
                  {16, 3, "ENDERECO_CLIENTE"},
                  {16, 90, "BAIRRO_CLIENTE"},
                  {16, 119, "CEP_CLIENTE"},
                  {16, 150, "DATA_SAIDA"},
                  {19, 3, "CIDADE_CLIENTE"},
                  {19, 66, "FONE_CLIENTE"},
                  {19, 95, "UF_CLIENTE"},
                  {19, 103, "@IE"},
                  {19, 150, "HORA_SAIDA"},
                  {81, 147, "@NUMERO", "", 0, ajTexto, expandido}},
    .linhaExtenso = 0, .colunaExtenso = 0,
    // four titles on the left, then five on the right from the same first line
    .titulos = {BandaTitulo(22, 22, 34, 50), BandaTitulo(23, 22, 34, 50), BandaTitulo(24, 22, 34, 50),
                BandaTitulo(25, 22, 34, 50), BandaTitulo(22, 60, 75, 85), BandaTitulo(23, 60, 75, 85),
                BandaTitulo(24, 60, 75, 85), BandaTitulo(25, 60, 75, 85), BandaTitulo(26, 60, 75, 85)},
    .itens = {{0, 1, "CODIGO_PRODUTO", "#######", 7},
              {0, 10, "DESCRICAO", "", 40, ajCorta},
              {0, 53, "QUANTIDADE", "00#.###", 8, ajDireita},
              {0, 64, "CODIGO_CLASSIFICACAO", "", 5, ajCorta},
              {0, 70, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 75, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 79, "PESO_LIQUIDO", "#####.00"},
              {0, 88, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 110, "TOTAL_ITEM", M, 10, ajDireita},
              {0, 132, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaTotalItem = 140,
    .impostos = {{53, 18, "BASE_ICMS", M},
                 {53, 45, "IMPOSTO_ICMS", M},
                 {53, 80, "BASE_ICMS_SUBSTITUICAO", M},
                 {53, 110, "IMPOSTO_ICMS_SUBSTITUICAO", M},
                 {53, 145, "TOTAL_PRODUTOS", M},
                 {56, 19, "@FRETE"},
                 {56, 45, "", "", 0, ajTexto, {}, "0,00"},
                 {56, 80, "DESPESAS_ACESSORIAS", M},
                 {56, 110, "VALOR_TOTAL_IPI", M},
                 {56, 145, "VALOR_TOTAL", M}},
    .transporte = {{60, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
                   {60, 92, "TIPO_FRETE"},
                   {60, 98, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                   {60, 133, "CGC_TRANSPORTADORA"},
                   {62, 3, "ENDERECO_TRANSPORTADORA"},
                   {62, 80, "CIDADE_TRANSPORTADORA"},
                   {62, 119, "UF_TRANSPORTADORA"},
                   {62, 133, "INSCRICAO_ESTADUAL_TRANSP"},
                   {65, 11, "QUANTIDADE_VOLUMES"},
                   {65, 23, "ESPECIE_VOLUMES"},
                   {65, 55, "MARCA"},
                   {65, 117, "PESO_BRUTO", "###.00", 10, ajDireita},
                   {65, 145, "PESO_LIQUIDO", "###.00", 10, ajDireita}},
    .pedido = {67, 23, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {68, 3, ""},
    .suframa = {69, 3, "", "", 0, ajTexto, {}, "CADASTRO SUFRAMA Nº "},
    .linhaResumo = 70, .colunasResumo = {3, 10, 26, 44, 60}, .larguraObservacaoResumo = 22,
    // The form has no room for a fiscal-price list: none is printed.
    .linhaPauta = 0, .linhaListaPauta = 0, .primeiraPosicaoPauta = 0, .colunasPauta = {},
    .linhaClassificacao = 73, .colunasClassificacao = {3},
    .motorista = {76, 2, "", "", 80, ajCorta, {}, "Motorista: "},
    .canhoto = {{84, 2, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {84, 68, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .recibo = {}, .linhaReciboItens = 0, .reciboItens = {},
    .continuacao = {.limite = 24, .linhaCorpo = 27, .ultimaLinhaCorpo = 51, .colunaTransporte = 10,
                    .asteriscos = {TextoFixo(53, 18), TextoFixo(53, 45), TextoFixo(53, 80), TextoFixo(53, 110),
                                   TextoFixo(53, 145), TextoFixo(56, 19), TextoFixo(56, 45), TextoFixo(56, 80),
                                   TextoFixo(56, 110), TextoFixo(56, 145), TextoFixo(60, 2), TextoFixo(60, 92, "*"),
                                   TextoFixo(60, 98), TextoFixo(60, 133), TextoFixo(62, 3), TextoFixo(62, 80),
                                   TextoFixo(62, 119, "**"), TextoFixo(62, 133), TextoFixo(65, 5), TextoFixo(65, 23),
                                   TextoFixo(65, 117), TextoFixo(65, 145)},
                    .colunaDescricao = 10, .colunaObservacoes = 10, .linhaAntesObservacoes = false,
                    .frete = freteNenhum},
    .limiteClassificacao = 0,
};

}  // namespace

void impressao_nota_saida_felgana(TComponent **F) {
  EntregaAsPlantas(F, "Felgana");
  ImprimeNotasSaida(ContextoNotaFaturada(**F), Felgana);
}
