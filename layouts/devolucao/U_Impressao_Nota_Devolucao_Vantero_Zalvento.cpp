// The Zalvento plant's return note: the first list as Vantero's without the fiscal
// classification, the stub's number and a second list of the products.
#include "U_Impressao_Nota_Devolucao_Vantero_Zalvento.h"

#include "U_ImpressaoNotaDevolucao.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao Zalvento = {
    .linhas = 96, .colunas = 150,
    .cabecalho = {{3, 120, "@NUMERO", "", 0, ajTexto, expandido},
                  TextoFixo(3, 100, "XX"),
                  {8, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {8, 48, "CODIGO_NATUREZA_OPERACAO"},
                  {11, 5, "RAZAO_SOCIAL_CLIENTE"},
                  {11, 92, "@CNPJ"},
                  {11, 123, "DATA_EMISSAO"},
                  {13, 5, "ENDERECO_CLIENTE"},
                  {13, 81, "BAIRRO_CLIENTE"},
                  {13, 104, "CEP_CLIENTE"},
                  {13, 123, "DATA_ENTRADA"},
                  {15, 5, "CIDADE_CLIENTE"},
                  {15, 61, "FONE_CLIENTE"},
                  {15, 83, "UF_CLIENTE"},
                  {15, 92, "INSCRICAO_ESTADUAL_CLIENTE"},
                  {15, 123, "HORA_ENTRADA"}},
    .linhaItens = 22,
    .itens = {{0, 6, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 16, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 68, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 78, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 82, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 91, "PESO", "#,###,###.000", 7, ajDireita},
              {0, 104, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 122, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 134, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 16, .colunaValorDesconto = 122, .colunaObservacao = 16,
    .colunaPecas = 16, .larguraPecas = 122,
    .rodape = {{43, 21, "BASE_ICMS", M},
               {43, 46, "IMPOSTO_ICMS", M},
               {43, 75, "BASE_ICMS_SUBSTITUICAO", M},
               {43, 101, "IMPOSTO_ICMS_SUBSTITUICAO", M},
               {43, 126, "TOTAL_PRODUTOS", M},
               {45, 21, "FRETE", M},
               TextoFixo(45, 46, "0,00"),
               {45, 75, "DESPESAS_ACESSORIAS", M},
               {45, 101, "VALOR_TOTAL_IPI", M},
               {45, 126, "VALOR_TOTAL", M},
               {48, 5, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {48, 89, "TIPO_FRETE"},
               {48, 92, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {48, 120, "CGC_TRANSPORTADORA"},
               {50, 5, "ENDERECO_TRANSPORTADORA"},
               {50, 74, "CIDADE_TRANSPORTADORA"},
               {50, 102, "UF_TRANSPORTADORA"},
               {50, 120, "INSCRICAO_ESTADUAL_TRANSP"},
               {52, 11, "QUANTIDADE_VOLUMES"},
               {52, 32, "ESPECIE_VOLUMES"},
               {52, 100, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {52, 120, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}},
    .linhaNotas = 55, .ultimaLinhaNotas = 60, .colunaNotas = 5,
    .canhoto = {{66, 118, "@NUMERO", "", 0, ajTexto, expandido}},
    .linhaSegundaLista = 72,
    .segundaLista = {{0, 9, "CODIGO_PRODUTO", "#######", 7, ajDireita},
                     {0, 17, "DESCRICAO_PRODUTO", "", 40, ajCorta},
                     {0, 101, "PESO", "#,###,###.000", 7, ajDireita},
                     {0, 108, "VALOR_UNITARIO", M, 10, ajDireita},
                     {0, 122, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita}},
};

}  // namespace

void impressao_nota_devolucao_vantero_zalvento(TComponent *Tela, TRDprint *RDprint) {
  ImprimeNotasDevolucao(Tela, RDprint, Zalvento);
}
