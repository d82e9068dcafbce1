// Corimba's return note: the place of every field and the marks of a carried sheet.
#include "U_Impressao_Nota_Devolucao_Vantero_Corimba.h"

#include "U_ImpressaoNotaDevolucao.h"
#include "U_Impressao_Nota_Devolucao_Vantero.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao Corimba = {
    .linhas = 88, .colunas = 165,
    .cabecalho = {TextoFixo(2, 115, "XX"),
                  {3, 147, "@NUMERO", "", 0, ajTexto, expandido},
                  {83, 147, "@NUMERO", "", 0, ajTexto, expandido},
                  {9, 3, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {9, 55, "CODIGO_NATUREZA_OPERACAO"},
                  {12, 3, "RAZAO_SOCIAL_CLIENTE"},
                  {12, 104, "@CNPJ"},
                  {12, 150, "DATA_EMISSAO"},
                  {14, 150, "DATA_ENTRADA"},
                  {14, 3, "ENDERECO_CLIENTE"},
                  {14, 90, "BAIRRO_CLIENTE"},
                  {14, 119, "CEP_CLIENTE"},
                  {16, 3, "CIDADE_CLIENTE"},
                  {16, 64, "FONE_CLIENTE"},
                  {16, 93, "UF_CLIENTE"},
                  {16, 103, "INSCRICAO_ESTADUAL_CLIENTE"},
                  {16, 150, "HORA_ENTRADA"}},
    .linhaItens = 27,
    .itens = {{0, 2, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 14, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 61, "QUANTIDADE", "00#.###", 8, ajDireita},
              {0, 71, "CLASSIFICACAO_FISCAL", "", 5, ajCorta},
              {0, 79, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 89, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 100, "PESO", "#,###,###.000", 10, ajDireita},
              {0, 120, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 140, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 153, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 14, .colunaValorDesconto = 135, .colunaObservacao = 8,
    .colunaPecas = 11, .larguraPecas = 141,
    .limite = 0,
    .rodape = {{52, 19, "BASE_ICMS", M},
               {52, 50, "IMPOSTO_ICMS", M},
               {52, 85, "BASE_ICMS_SUBSTITUICAO", M},
               {52, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M},
               {52, 145, "TOTAL_PRODUTOS", M},
               {54, 19, "FRETE", M},
               TextoFixo(54, 50, "0,00"),
               {54, 85, "DESPESAS_ACESSORIAS", M},
               {54, 115, "VALOR_TOTAL_IPI", M},
               {54, 145, "VALOR_TOTAL", M},
               {58, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {58, 99, "TIPO_FRETE"},
               {58, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {58, 133, "CGC_TRANSPORTADORA"},
               {60, 3, "ENDERECO_TRANSPORTADORA"},
               {60, 96, "CIDADE_TRANSPORTADORA"},
               {60, 126, "UF_TRANSPORTADORA"},
               {60, 133, "INSCRICAO_ESTADUAL_TRANSP"},
               {62, 11, "QUANTIDADE_VOLUMES"},
               {62, 23, "ESPECIE_VOLUMES"},
               {62, 125, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {62, 149, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita},
               {69, 108, "@NUMERO"}},
    .linhaNotas = 64, .ultimaLinhaNotas = 77, .colunaNotas = 3,
    .continuacao = {.limite = 25, .linhaCorpo = 26, .ultimaLinhaCorpo = 51, .colunaTransporte = 10,
                    .asteriscos = {TextoFixo(52, 19), TextoFixo(52, 50), TextoFixo(52, 85), TextoFixo(52, 115),
                                   TextoFixo(52, 145), TextoFixo(54, 19), TextoFixo(54, 50), TextoFixo(54, 85),
                                   TextoFixo(54, 115), TextoFixo(54, 145), TextoFixo(58, 3), TextoFixo(58, 99, "*"),
                                   TextoFixo(58, 107), TextoFixo(58, 133), TextoFixo(60, 3), TextoFixo(60, 96),
                                   TextoFixo(60, 126, "**"), TextoFixo(60, 133), TextoFixo(62, 11, "*****"),
                                   TextoFixo(62, 23, "*****"), TextoFixo(62, 125), TextoFixo(62, 149)}},
};

}  // namespace

void impressao_nota_devolucao_vantero_corimba(TComponent *Tela, TRDprint *RDprint) {
  EntregaAsPlantasDevolucao(Tela, RDprint, "Corimba", true);
  ImprimeNotasDevolucao(Tela, RDprint, Corimba);
}
