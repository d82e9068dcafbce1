// Nebrisa's single-sheet outbound note (100 x 165 at eight lines per inch): the place of
// every field.
#include "U_ImpressaoNotaSaidaNebrisa.h"

#include "U_ImpressaoNotaSaida.h"

namespace {

// Describes one printed form purely as data: the entry point hands the constant table Nebrisa and
// the caller's form to ImprimeNotasSaida, which reads, numbers and prints the notes. A band entry
// ties a line and column to a dataset field, a fixed text or an @ name for a value the frame
// computes, so moving a field on paper means changing numbers here, not logic. M is the mask
// shared by the amounts; it forces one digit before the decimal separator and two after it.
const char *const M = "###,###,##0.00";

const TLayoutNotaSaida Nebrisa = {
    .linhas = 100, .colunas = 165, .larguraPeca = 133, .colunaObservacao = 20, .limiteCorpo = 20, .linhaItens = 32,
    .cabecalho = {{1, 127, "@NUMERO", "", 0, ajTexto, expandido},
                  {11, 12, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {11, 58, "@CFOP"},
                  {15, 12, "NOME_CLIENTE"},
                  {15, 110, "@CNPJ"},
                  {15, 149, "DATA_EMISSAO"},
                  {18, 12, "ENDERECO_CLIENTE"},
                  {18, 86, "BAIRRO_CLIENTE"},
                  {18, 120, "CEP_CLIENTE"},
                  {18, 149, "DATA_SAIDA"},
                  {20, 12, "CIDADE_CLIENTE"},
                  {20, 66, "FONE_CLIENTE"},
                  {20, 97, "UF_CLIENTE"},
                  {20, 104, "@IE"}},
    .linhaExtenso = 0, .colunaExtenso = 0,
    .titulos = {BandaParcela(23, 59, 1), BandaParcela(23, 85, 1), BandaParcela(23, 113, 1), BandaParcela(23, 139, 1)},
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
    .impostos = {{58, 23, "BASE_ICMS", M},
                 {58, 52, "IMPOSTO_ICMS", M},
                 TextoFixo(58, 83, "0,00"),
                 TextoFixo(58, 111, "0,00"),
                 {58, 141, "TOTAL_PRODUTOS", M},
                 {61, 23, "@FRETE"},
                 TextoFixo(61, 52, "0,00"),
                 {61, 83, "DESPESAS_ACESSORIAS", M},
                 {61, 111, "VALOR_TOTAL_IPI", M},
                 {61, 141, "VALOR_TOTAL", M}},
    .transporte = {{65, 12, "RAZAO_SOCIAL_TRANSPORTADORA"},
                   {65, 102, "TIPO_FRETE"},
                   {65, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                   {65, 133, "CGC_TRANSPORTADORA"},
                   {67, 12, "ENDERECO_TRANSPORTADORA"},
                   {67, 87, "CIDADE_TRANSPORTADORA"},
                   {67, 127, "UF_TRANSPORTADORA"},
                   {67, 133, "INSCRICAO_ESTADUAL_TRANSP"},
                   {70, 15, "@VOLUMES"},
                   {70, 28, "ESPECIE_VOLUMES"},
                   {70, 59, "MARCA"},
                   {70, 120, "PESO_BRUTO", "###.00"},
                   {70, 141, "PESO_LIQUIDO", "###.00"}},
    .pedido = {71, 43, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {},
    .suframa = {76, 12, "", "", 0, ajTexto, {}, "CADASTRO SUFRAMA Nº "},
    .linhaResumo = 75, .colunasResumo = {98, 104, 117, 135, 152}, .larguraObservacaoResumo = 22,
    .linhaPauta = 75, .linhaListaPauta = 0, .primeiraPosicaoPauta = 0, .colunasPauta = {12},
    .linhaClassificacao = 82, .colunasClassificacao = {97, 113, 129, 145},
    .motorista = {},
    .canhoto = {}, .recibo = {}, .linhaReciboItens = 0, .reciboItens = {},
    .pesoSemUnidade = true,
    .colunaDescricao = 20, .larguraDescricao = 40,
    .renumeraTitulos = true, .fraseCif = false, .omitePonto = true,
    .tituloResumo = TextoFixo(75, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"),
    .pautaCorrida = true,
};

}  // namespace

// Both pointer levels are dereferenced before the call, so F must point to a live form pointer.
// Nothing is caught here: the frame's silent abort and its printer or database failures reach the
// caller.
void ImpressaoNotaSaidaNebrisa(TF_Nota_Faturada **F) { ImprimeNotasSaida(**F, Nebrisa); }
