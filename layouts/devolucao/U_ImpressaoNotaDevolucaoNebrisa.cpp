// Nebrisa's return note: the place of every field.
#include "U_ImpressaoNotaDevolucaoNebrisa.h"

#include "U_ImpressaoNotaDevolucao.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao Nebrisa = {
    .linhas = 86, .colunas = 160,
    .cabecalho = {{1, 127, "@NUMERO", "", 0, ajTexto, expandido},
                  {11, 12, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {11, 59, "CODIGO_NATUREZA_OPERACAO"},
                  {15, 12, "RAZAO_SOCIAL_CLIENTE"},
                  {15, 114, "@CNPJ"},
                  {15, 149, "DATA_EMISSAO"},
                  {17, 12, "ENDERECO_CLIENTE"},
                  {17, 89, "BAIRRO_CLIENTE"},
                  {17, 121, "CEP_CLIENTE"},
                  {17, 149, "DATA_ENTRADA"},
                  {20, 12, "CIDADE_CLIENTE"},
                  {20, 66, "FONE_CLIENTE"},
                  {20, 98, "UF_CLIENTE"},
                  {20, 106, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 26,
    .itens = {{0, 11, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 21, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 79, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 91, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 99, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 109, "PESO", "#,###,###.000", 7, ajDireita},
              {0, 124, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 145, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 157, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 20, .colunaValorDesconto = 133, .colunaObservacao = 8,
    .colunaPecas = 22, .larguraPecas = 133,
    .rodape = {{58, 23, "BASE_ICMS", M},
               {58, 52, "IMPOSTO_ICMS", M},
               TextoFixo(58, 83, "0,00"),
               TextoFixo(58, 111, "0,00"),
               {58, 141, "TOTAL_PRODUTOS", M},
               {61, 23, "FRETE", M},
               TextoFixo(61, 52, "0,00"),
               {61, 83, "DESPESAS_ACESSORIAS", M},
               {61, 111, "VALOR_TOTAL_IPI", M},
               {61, 141, "VALOR_TOTAL", M},
               {65, 12, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {65, 102, "TIPO_FRETE"},
               {65, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {65, 133, "CGC_TRANSPORTADORA"},
               {67, 12, "ENDERECO_TRANSPORTADORA"},
               {67, 87, "CIDADE_TRANSPORTADORA"},
               {67, 128, "UF_TRANSPORTADORA"},
               {67, 133, "INSCRICAO_ESTADUAL_TRANSP"},
               {70, 15, "QUANTIDADE_VOLUMES"},
               {70, 28, "ESPECIE_VOLUMES"},
               {70, 120, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {70, 141, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}},
    .linhaNotas = 74, .ultimaLinhaNotas = 85, .colunaNotas = 12,
};

}  // namespace

void ImpressaoNotaDevolucaoNebrisa(TComponent *Tela, TRDprint *RDprint) { ImprimeNotasDevolucao(Tela, RDprint, Nebrisa); }
