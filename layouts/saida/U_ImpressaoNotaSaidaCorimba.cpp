// The continuous note form of Vantero's Corimba plant: Vantero's continuous form a few lines
// higher, six titles, a blank line before the observations and a second note number.
#include "U_ImpressaoNotaSaidaCorimba.h"
#include "U_ImpressaoNotaSaidaVantero.h"

#include "U_ImpressaoNotaSaida.h"

namespace {

const char *const M = "###,###,##0.00";

const TLayoutNotaSaida Corimba = {
    .linhas = 88, .colunas = 165, .larguraPeca = 143, .colunaObservacao = 11, .limiteCorpo = 0, .linhaItens = 27,
    .cabecalho = {{2, 102, "", "", 0, ajTexto, {}, "XX"},
                  {3, 145, "@NUMERO", "", 0, ajTexto, expandido},
                  {9, 3, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {9, 55, "@CFOP"},
                  {12, 3, "NOME_CLIENTE"},
                  {12, 104, "@CNPJ"},
                  {12, 150, "DATA_EMISSAO"},
                  {14, 3, "ENDERECO_CLIENTE"},
                  {14, 90, "BAIRRO_CLIENTE"},
                  {14, 119, "CEP_CLIENTE"},
                  {14, 150, "DATA_SAIDA"},
                  {16, 3, "CIDADE_CLIENTE"},
                  {16, 64, "FONE_CLIENTE"},
                  {16, 93, "UF_CLIENTE"},
                  {16, 103, "@IE"},
                  {16, 150, "HORA_SAIDA"},
                  {83, 145, "@NUMERO", "", 0, ajTexto, expandido}},
    .linhaExtenso = 18, .colunaExtenso = 17,
    .titulos = {BandaTitulo(19, 107, 130, 149), BandaTitulo(20, 107, 130, 149), BandaTitulo(21, 107, 130, 149),
                BandaTitulo(22, 107, 130, 149), BandaTitulo(23, 107, 130, 149), BandaTitulo(24, 107, 130, 149)},
    .itens = {{0, 2, "CODIGO_PRODUTO", "#######", 7},
              {0, 14, "DESCRICAO", "", 40, ajCorta},
              {0, 61, "QUANTIDADE", "00#.###", 8, ajDireita},
              {0, 71, "CODIGO_CLASSIFICACAO", "", 5, ajCorta},
              {0, 79, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 89, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 100, "PESO_LIQUIDO", "#####.00"},
              {0, 120, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 140, "TOTAL_ITEM", M, 10, ajDireita},
              {0, 153, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaTotalItem = 140,
    .impostos = {{52, 19, "BASE_ICMS", M},
                 {52, 50, "IMPOSTO_ICMS", M},
                 {52, 85, "BASE_ICMS_SUBSTITUICAO", M},
                 {52, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M},
                 {52, 145, "TOTAL_PRODUTOS", M},
                 {54, 19, "@FRETE"},
                 {54, 50, "", "", 0, ajTexto, {}, "0,00"},
                 {54, 85, "DESPESAS_ACESSORIAS", M},
                 {54, 115, "VALOR_TOTAL_IPI", M},
                 {54, 145, "VALOR_TOTAL", M}},
    .transporte = {{58, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
                   {58, 99, "TIPO_FRETE"},
                   {58, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                   {58, 133, "CGC_TRANSPORTADORA"},
                   {60, 3, "ENDERECO_TRANSPORTADORA"},
                   {60, 96, "CIDADE_TRANSPORTADORA"},
                   {60, 126, "UF_TRANSPORTADORA"},
                   {60, 133, "INSCRICAO_ESTADUAL_TRANSP"},
                   {62, 11, "QUANTIDADE_VOLUMES"},
                   {62, 23, "ESPECIE_VOLUMES"},
                   {62, 55, "MARCA"},
                   {62, 125, "PESO_BRUTO", "###.00", 10, ajDireita},
                   {62, 149, "PESO_LIQUIDO", "###.00", 10, ajDireita}},
    .pedido = {65, 3, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {66, 3, ""},
    .suframa = {67, 3, "", "", 0, ajTexto, {}, "CADASTRO SUFRAMA Nº "},
    .linhaResumo = 68, .colunasResumo = {3, 12, 26, 46, 65}, .larguraObservacaoResumo = 22,
    // The form has no room for a fiscal-price list: none is printed.
    .linhaPauta = 0, .linhaListaPauta = 0, .primeiraPosicaoPauta = 0, .colunasPauta = {},
    .linhaClassificacao = 70, .colunasClassificacao = {3},
    .motorista = {75, 2, "", "", 80, ajCorta, {}, "Motorista: "},
    .canhoto = {{84, 40, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {84, 108, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "},
                {69, 108, "@NUMERO"}},
    .recibo = {}, .linhaReciboItens = 0, .reciboItens = {},
    // The tax band starts on line 52: the body ends on line 51 of every sheet, also when the
    // blank line before the observations would push a body line onto 52, and the carried total
    // takes line 52 in place of the asterisks it covers.
    .continuacao = {.limite = 25, .linhaCorpo = 26, .ultimaLinhaCorpo = 51, .colunaTransporte = 10,
                    .asteriscos = {TextoFixo(52, 19), TextoFixo(52, 50), TextoFixo(52, 85), TextoFixo(52, 115),
                                   TextoFixo(52, 145), TextoFixo(54, 19), TextoFixo(54, 50), TextoFixo(54, 85),
                                   TextoFixo(54, 115), TextoFixo(54, 145), TextoFixo(58, 2), TextoFixo(58, 99, "*"),
                                   TextoFixo(58, 107), TextoFixo(58, 133), TextoFixo(60, 3), TextoFixo(60, 96),
                                   TextoFixo(60, 126, "**"), TextoFixo(60, 133), TextoFixo(62, 5), TextoFixo(62, 23),
                                   TextoFixo(62, 125), TextoFixo(62, 149)},
                    .colunaDescricao = 14, .colunaObservacoes = 14, .linhaAntesObservacoes = true,
                    .frete = freteCIF},
    .limiteClassificacao = 0,
    .firmasSif = {{9, "DUNAVIEL IND. COM. ALIM. LTDA."}},
};

}  // namespace

void impressao_nota_saida_vantero_corimba(TComponent **F) {
  EntregaAsPlantas(F, "Corimba");
  ImprimeNotasSaida(ContextoNotaFaturada(**F), Corimba);
}
