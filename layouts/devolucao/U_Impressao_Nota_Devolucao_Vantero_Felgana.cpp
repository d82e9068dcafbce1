// Felgana's return note: the place of every field and the marks of a carried sheet.
#include "U_Impressao_Nota_Devolucao_Vantero_Felgana.h"

#include "U_ImpressaoNotaDevolucao.h"
#include "U_Impressao_Nota_Devolucao_Vantero.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao Felgana = {
    .linhas = 88, .colunas = 165,
    .cabecalho = {TextoFixo(3, 112, "XX"),
                  {1, 147, "@NUMERO", "", 0, ajTexto, expandido},
                  {81, 147, "@NUMERO", "", 0, ajTexto, expandido},
                  {9, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp20},
                  {9, 48, "CODIGO_NATUREZA_OPERACAO"},
                  {13, 3, "RAZAO_SOCIAL_CLIENTE"},
                  {13, 104, "@CNPJ"},
                  {13, 150, "DATA_EMISSAO"},
                  {16, 150, "DATA_ENTRADA"},
                  {16, 3, "ENDERECO_CLIENTE"},
                  {16, 90, "BAIRRO_CLIENTE"},
                  {16, 119, "CEP_CLIENTE"},
                  {19, 3, "CIDADE_CLIENTE"},
                  {19, 66, "FONE_CLIENTE"},
                  {19, 95, "UF_CLIENTE"},
                  {19, 103, "INSCRICAO_ESTADUAL_CLIENTE"},
                  {19, 150, "HORA_ENTRADA"}},
    .linhaItens = 28,
    .itens = {{0, 1, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 10, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 53, "QUANTIDADE", "00#.###", 8, ajDireita},
              {0, 64, "CLASSIFICACAO_FISCAL", "", 5, ajCorta},
              {0, 70, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 75, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 79, "PESO", "#,###,###.000", 10, ajDireita},
              {0, 88, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 110, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 132, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 10, .colunaValorDesconto = 135, .colunaObservacao = 8,
    .colunaPecas = 10, .larguraPecas = 141,
    .limite = 0,
    .rodape = {{53, 18, "BASE_ICMS", M},
               {53, 45, "IMPOSTO_ICMS", M},
               {53, 80, "BASE_ICMS_SUBSTITUICAO", M},
               {53, 110, "IMPOSTO_ICMS_SUBSTITUICAO", M},
               {53, 145, "TOTAL_PRODUTOS", M},
               {56, 19, "FRETE", M},
               TextoFixo(56, 45, "0,00"),
               {56, 80, "DESPESAS_ACESSORIAS", M},
               {56, 110, "VALOR_TOTAL_IPI", M},
               {56, 145, "VALOR_TOTAL", M},
               {60, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {60, 92, "TIPO_FRETE"},
               {60, 98, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {60, 133, "CGC_TRANSPORTADORA"},
               {62, 3, "ENDERECO_TRANSPORTADORA"},
               {62, 80, "CIDADE_TRANSPORTADORA"},
               {62, 119, "UF_TRANSPORTADORA"},
               {62, 133, "INSCRICAO_ESTADUAL_TRANSP"},
               {65, 11, "QUANTIDADE_VOLUMES"},
               {65, 23, "ESPECIE_VOLUMES"},
               {65, 117, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {65, 145, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}},
    .linhaNotas = 68, .ultimaLinhaNotas = 77, .colunaNotas = 3,
    .continuacao = {.limite = 24, .linhaCorpo = 27, .ultimaLinhaCorpo = 51, .colunaTransporte = 10,
                    .asteriscos = {TextoFixo(53, 18), TextoFixo(53, 45), TextoFixo(53, 80), TextoFixo(53, 110),
                                   TextoFixo(53, 145), TextoFixo(56, 19), TextoFixo(56, 45), TextoFixo(56, 80),
                                   TextoFixo(56, 110), TextoFixo(56, 145), TextoFixo(60, 2), TextoFixo(60, 92, "*"),
                                   TextoFixo(60, 98), TextoFixo(60, 133), TextoFixo(62, 3), TextoFixo(62, 80),
                                   TextoFixo(62, 119, "**"), TextoFixo(62, 133), TextoFixo(65, 5), TextoFixo(65, 23),
                                   TextoFixo(65, 117), TextoFixo(65, 145)}},
};

}  // namespace

void impressao_nota_devolucao_vantero_felgana(TComponent *Tela, TRDprint *RDprint) {
  EntregaAsPlantasDevolucao(Tela, RDprint, "Felgana", true);
  ImprimeNotasDevolucao(Tela, RDprint, Felgana);
}
