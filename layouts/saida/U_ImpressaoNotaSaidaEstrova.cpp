// Estrova's single-sheet outbound note (100 x 165 at eight lines per inch): the place of
// every field.
#include "U_ImpressaoNotaSaidaEstrova.h"

#include "U_ImpressaoNotaSaida.h"

namespace {

const char *const M = "###,###,##0.00";

}  // namespace

const TLayoutNotaSaida &FormularioEstrova() {
  static const TLayoutNotaSaida Estrova = {
    .linhas = 100, .colunas = 165, .larguraPeca = 133, .colunaObservacao = 20, .limiteCorpo = 20, .linhaItens = 35,
    .cabecalho = {{4, 106, "@NUMERO", "", 0, ajTexto, expandido},
                  TextoFixo(6, 108, "XX"),
                  {14, 12, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {14, 58, "@CFOP"},
                  {18, 12, "NOME_CLIENTE"},
                  {18, 110, "@CNPJ"},
                  {18, 149, "DATA_EMISSAO"},
                  {20, 149, "DATA_SAIDA"},
                  {21, 12, "ENDERECO_CLIENTE"},
                  {21, 86, "BAIRRO_CLIENTE"},
                  {21, 120, "CEP_CLIENTE"},
                  {23, 12, "CIDADE_CLIENTE"},
                  {23, 66, "FONE_CLIENTE"},
                  {23, 97, "UF_CLIENTE"},
                  {23, 104, "@IE"}},
    .linhaExtenso = 0, .colunaExtenso = 0,
    .titulos = {BandaParcela(26, 59, 2), BandaParcela(26, 85, 2), BandaParcela(26, 113, 2), BandaParcela(26, 139, 2)},
    .itens = {{0, 11, "CODIGO_PRODUTO", "#######", 7},
              {0, 20, "DESCRICAO", "", 45, ajCorta},
              {0, 79, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 91, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 99, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 109, "PESO_LIQUIDO", "#####.00"},
              {0, 124, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 145, "TOTAL_ITEM", M, 10, ajDireita},
              {0, 157, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaTotalItem = 145,
    .impostos = {{61, 23, "BASE_ICMS", M},
                 {61, 52, "IMPOSTO_ICMS", M},
                 TextoFixo(61, 83, "0,00"),
                 TextoFixo(61, 111, "0,00"),
                 {61, 141, "TOTAL_PRODUTOS", M},
                 {64, 23, "@FRETE"},
                 TextoFixo(64, 52, "0,00"),
                 {64, 83, "DESPESAS_ACESSORIAS", M},
                 {64, 111, "VALOR_TOTAL_IPI", M},
                 {64, 141, "VALOR_TOTAL", M}},
    .transporte = {{68, 12, "RAZAO_SOCIAL_TRANSPORTADORA"},
                   {68, 99, "TIPO_FRETE"},
                   {68, 104, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                   {68, 133, "CGC_TRANSPORTADORA"},
                   {71, 12, "ENDERECO_TRANSPORTADORA"},
                   {71, 87, "CIDADE_TRANSPORTADORA"},
                   {71, 127, "UF_TRANSPORTADORA"},
                   {71, 133, "INSCRICAO_ESTADUAL_TRANSP"},
                   {73, 15, "@VOLUMES"},
                   {73, 28, "ESPECIE_VOLUMES"},
                   {73, 59, "MARCA"},
                   {73, 120, "PESO_BRUTO", "###.00"},
                   {73, 141, "PESO_LIQUIDO", "###.00"}},
    .pedido = {75, 23, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {},
    .suframa = {79, 12, "", "", 0, ajTexto, {}, "CADASTRO SUFRAMA Nº "},
    .linhaResumo = 78, .colunasResumo = {98, 104, 117, 135, 152}, .larguraObservacaoResumo = 22,
    .linhaPauta = 78, .linhaListaPauta = 0, .primeiraPosicaoPauta = 0, .colunasPauta = {12},
    .linhaClassificacao = 85, .colunasClassificacao = {97, 113, 129, 145},
    .motorista = {},
    .canhoto = {}, .recibo = {}, .linhaReciboItens = 0, .reciboItens = {},
    .pesoSemUnidade = true,
    .colunaDescricao = 20, .larguraDescricao = 40,
    .renumeraTitulos = true, .fraseCif = false, .omitePonto = true,
    .tituloResumo = TextoFixo(78, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"),
    .pautaCorrida = true,
  };
  return Estrova;
}

void impressao_nota_saida_estrova(TComponent **F) { ImprimeNotasSaida(ContextoNotaFaturada(**F), FormularioEstrova()); }
