// Pelmora's return note: the place of every field.
#include "U_ImpressaoNotaDevolucaoPelmora.h"

#include "U_ImpressaoNotaDevolucao.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao Pelmora = {
    .linhas = 66, .colunas = 160, .lpp = Seis,
    .cabecalho = {TextoFixo(4, 96, "XX"),
                  {4, 128, "@NUMERO", "", 0, ajTexto, expandido},
                  {9, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {9, 52, "CODIGO_NATUREZA_OPERACAO"},
                  {12, 1, "RAZAO_SOCIAL_CLIENTE"},
                  {12, 96, "@CNPJ"},
                  {12, 138, "DATA_EMISSAO"},
                  {14, 1, "ENDERECO_CLIENTE"},
                  {14, 83, "BAIRRO_CLIENTE"},
                  {14, 111, "CEP_CLIENTE"},
                  {14, 138, "DATA_ENTRADA"},
                  {16, 1, "CIDADE_CLIENTE"},
                  {16, 68, "FONE_CLIENTE"},
                  {16, 89, "UF_CLIENTE"},
                  {16, 96, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 22,
    .itens = {{0, 1, "CODIGO_PRODUTO", "#####", 5, ajDireita},
              {0, 9, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 76, "CLASSIFICACAO_FISCAL", "", 5, ajCorta},
              {0, 84, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 93, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 97, "PESO", "#,###,###.000", 7, ajDireita},
              {0, 108, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 127, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 145, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 11, .colunaValorDesconto = 135, .colunaObservacao = 8,
    .colunaPecas = 11, .larguraPecas = 141,
    .limite = 13,
    .rodape = {{41, 19, "BASE_ICMS", M},
               {41, 50, "IMPOSTO_ICMS", M},
               TextoFixo(41, 85, "0,00"),
               TextoFixo(41, 115, "0,00"),
               {41, 140, "TOTAL_PRODUTOS", M},
               {43, 19, "FRETE", M},
               TextoFixo(43, 54, "0,00"),
               {43, 85, "DESPESAS_ACESSORIAS", M},
               {43, 115, "VALOR_TOTAL_IPI", M},
               {43, 140, "VALOR_TOTAL", M},
               {46, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {46, 73, "TIPO_FRETE"},
               {46, 79, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {46, 105, "CGC_TRANSPORTADORA"},
               {48, 2, "ENDERECO_TRANSPORTADORA"},
               {48, 70, "CIDADE_TRANSPORTADORA"},
               {48, 97, "UF_TRANSPORTADORA"},
               {48, 105, "INSCRICAO_ESTADUAL_TRANSP"},
               {50, 11, "QUANTIDADE_VOLUMES"},
               {50, 20, "ESPECIE_VOLUMES"},
               {50, 105, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {50, 138, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}},
    .gerenciador = true,
};

}  // namespace

void ImpressaoNotaDevolucaoPelmora(TComponent *Tela, TRDprint *RDprint) { ImprimeNotasDevolucao(Tela, RDprint, Pelmora); }
