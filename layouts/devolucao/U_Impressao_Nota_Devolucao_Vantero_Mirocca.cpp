// The Mirocca plant's return note: its form has no ICMS ST boxes of its own ("0,00").
#include "U_Impressao_Nota_Devolucao_Vantero_Mirocca.h"

#include "U_ImpressaoNotaDevolucao.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao Mirocca = {
    .linhas = 96, .colunas = 150,
    .cabecalho = {{2, 120, "@NUMERO", "", 0, ajTexto, expandido},
                  TextoFixo(2, 85, "XX"),
                  {7, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {7, 47, "CODIGO_NATUREZA_OPERACAO"},
                  {10, 5, "RAZAO_SOCIAL_CLIENTE"},
                  {11, 88, "@CNPJ"},
                  {11, 123, "DATA_EMISSAO"},
                  {12, 5, "ENDERECO_CLIENTE"},
                  {13, 81, "BAIRRO_CLIENTE"},
                  {13, 103, "CEP_CLIENTE"},
                  {13, 123, "DATA_ENTRADA"},
                  {14, 5, "CIDADE_CLIENTE"},
                  {15, 61, "FONE_CLIENTE"},
                  {15, 81, "UF_CLIENTE"},
                  {15, 92, "INSCRICAO_ESTADUAL_CLIENTE"},
                  {15, 123, "HORA_ENTRADA"}},
    .linhaItens = 21,
    .itens = {{0, 6, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 16, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 72, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 83, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 87, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 91, "PESO", "#,###,###.000", 7, ajDireita},
              {0, 100, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 118, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 133, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 16, .colunaValorDesconto = 122, .colunaObservacao = 16,
    .colunaPecas = 16, .larguraPecas = 122,
    .rodape = {{39, 21, "BASE_ICMS", M},
               {39, 46, "IMPOSTO_ICMS", M},
               TextoFixo(39, 75, "0,00"),
               TextoFixo(39, 101, "0,00"),
               {39, 126, "TOTAL_PRODUTOS", M},
               {41, 21, "FRETE", M},
               TextoFixo(41, 46, "0,00"),
               {41, 75, "DESPESAS_ACESSORIAS", M},
               {41, 101, "VALOR_TOTAL_IPI", M},
               {41, 126, "VALOR_TOTAL", M},
               {44, 5, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {45, 89, "TIPO_FRETE"},
               {45, 91, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {45, 120, "CGC_TRANSPORTADORA"},
               {46, 5, "ENDERECO_TRANSPORTADORA"},
               {47, 74, "CIDADE_TRANSPORTADORA"},
               {47, 102, "UF_TRANSPORTADORA"},
               {47, 120, "INSCRICAO_ESTADUAL_TRANSP"},
               {48, 11, "QUANTIDADE_VOLUMES"},
               {48, 32, "ESPECIE_VOLUMES"},
               {49, 100, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {49, 120, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}},
    // the heading on the form's own line, lines 51 to 54 blank: five notes
    .linhaNotas = 55, .ultimaLinhaNotas = 60, .colunaNotas = 5,
    .canhoto = {{66, 118, "@NUMERO", "", 0, ajTexto, expandido}},
};

}  // namespace

void impressao_nota_devolucao_vantero_morocca(TComponent *Tela, TRDprint *RDprint) {
  ImprimeNotasDevolucao(Tela, RDprint, Mirocca);
}
