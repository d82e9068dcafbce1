// Vantero's continuous note form: the place of every field, the asterisks of a carried sheet,
// and the freight line that a company of "MS" prints with its ICMS.
#include "U_ImpressaoNotaSaidaContinuo.h"
#include "U_ImpressaoNotaSaidaVantero.h"

#include "U_ImpressaoNotaSaida.h"

namespace {

const char *const M = "###,###,##0.00";

const TLayoutNotaSaida Continuo = {
    .linhas = 88, .colunas = 165, .larguraPeca = 143, .colunaObservacao = 11, .limiteCorpo = 0, .linhaItens = 28,
    .cabecalho = {{3, 102, "", "", 0, ajTexto, {}, "XX"},
                  {4, 147, "@NUMERO", "", 0, ajTexto, expandido},
                  {10, 3, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {10, 55, "@CFOP"},
                  {13, 3, "NOME_CLIENTE"},
                  {13, 104, "@CNPJ"},
                  {13, 150, "DATA_EMISSAO"},
                  {15, 3, "ENDERECO_CLIENTE"},
                  {15, 90, "BAIRRO_CLIENTE"},
                  {15, 119, "CEP_CLIENTE"},
                  {15, 150, "DATA_SAIDA"},
                  {17, 3, "CIDADE_CLIENTE"},
                  {17, 64, "FONE_CLIENTE"},
                  {17, 93, "UF_CLIENTE"},
                  {17, 103, "@IE"},
                  {17, 150, "HORA_SAIDA"},
                  {85, 147, "@NUMERO", "", 0, ajTexto, expandido}},
    .linhaExtenso = 19, .colunaExtenso = 17,
    .titulos = {BandaTitulo(21, 107, 130, 149), BandaTitulo(22, 107, 130, 149), BandaTitulo(23, 107, 130, 149),
                BandaTitulo(24, 107, 130, 149)},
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
    .impostos = {{57, 19, "BASE_ICMS", M},
                 {57, 50, "IMPOSTO_ICMS", M},
                 {57, 85, "BASE_ICMS_SUBSTITUICAO", M},
                 {57, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M},
                 {57, 145, "TOTAL_PRODUTOS", M},
                 {59, 19, "@FRETE"},
                 {59, 50, "", "", 0, ajTexto, {}, "0,00"},
                 {59, 85, "DESPESAS_ACESSORIAS", M},
                 {59, 115, "VALOR_TOTAL_IPI", M},
                 {59, 145, "VALOR_TOTAL", M}},
    .transporte = {{63, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
                   {63, 99, "TIPO_FRETE"},
                   {63, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                   {63, 133, "CGC_TRANSPORTADORA"},
                   {65, 3, "ENDERECO_TRANSPORTADORA"},
                   {65, 96, "CIDADE_TRANSPORTADORA"},
                   {65, 126, "UF_TRANSPORTADORA"},
                   {65, 133, "INSCRICAO_ESTADUAL_TRANSP"},
                   {67, 11, "QUANTIDADE_VOLUMES"},
                   {67, 23, "ESPECIE_VOLUMES"},
                   {67, 55, "MARCA"},
                   {67, 125, "PESO_BRUTO", "###.00", 10, ajDireita},
                   {67, 149, "PESO_LIQUIDO", "###.00", 10, ajDireita}},
    .pedido = {70, 23, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {71, 3, ""},
    .suframa = {73, 3, "", "", 0, ajTexto, {}, "CADASTRO SUFRAMA Nº "},
    .linhaResumo = 71, .colunasResumo = {87, 93, 110, 125, 143}, .larguraObservacaoResumo = 22,
    .linhaPauta = 72, .linhaListaPauta = 74, .primeiraPosicaoPauta = 0, .colunasPauta = {3, 27, 51},
    .linhaClassificacao = 76, .colunasClassificacao = {88, 104, 120, 136},
    .motorista = {78, 2, "", "", 80, ajCorta, {}, "Motorista: "},
    .canhoto = {{85, 40, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {85, 108, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .recibo = {}, .linhaReciboItens = 0, .reciboItens = {},
    .continuacao = {.limite = 25, .linhaCorpo = 27, .ultimaLinhaCorpo = 52, .colunaTransporte = 10,
                    .asteriscos = {TextoFixo(57, 19), TextoFixo(57, 50), TextoFixo(57, 85), TextoFixo(57, 115), TextoFixo(57, 145),
                                   TextoFixo(59, 19), TextoFixo(59, 50), TextoFixo(59, 85), TextoFixo(59, 115), TextoFixo(59, 145),
                                   TextoFixo(63, 2), TextoFixo(63, 99, "*"), TextoFixo(63, 107), TextoFixo(63, 133),
                                   TextoFixo(65, 2), TextoFixo(65, 96), TextoFixo(65, 126, "**"), TextoFixo(65, 133),
                                   TextoFixo(67, 5), TextoFixo(67, 23), TextoFixo(67, 128), TextoFixo(67, 151)},
                    .colunaDescricao = 14, .colunaObservacoes = 14, .linhaAntesObservacoes = false,
                    .frete = freteMS},
    .limiteClassificacao = 0,
};

}  // namespace

void impressao_nota_saida_vantero_continuo(TComponent **F) {
  EntregaAsPlantas(F, "Vantero contínuo");
  ImprimeNotasSaida(ContextoNotaFaturada(**F), Continuo);
}
