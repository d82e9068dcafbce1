// Estrova's return note: the place of every field.
#include "U_Impressao_Nota_Devolucao_Estrova.h"

#include "U_ImpressaoNotaDevolucao.h"

#include <SysUtils.h>

namespace {

// Money mask for the fields below. In the usual FormatFloat rules a 0 place is always printed and
// a # place only when a digit falls there, so zero still shows one whole digit and two decimals,
// and 1234.5 gains a thousands mark and a second decimal.
const char *const M = "###,###,##0.00";

const TFormularioDevolucao Estrova = {
    .linhas = 86, .colunas = 160,
    .cabecalho = {{6, 113, "@NUMERO", "", 0, ajTexto, expandido},
                  {14, 12, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {14, 56, "CODIGO_NATUREZA_OPERACAO"},
                  {18, 12, "RAZAO_SOCIAL_CLIENTE"},
                  {18, 101, "@CNPJ"},
                  {18, 140, "DATA_EMISSAO"},
                  {20, 12, "ENDERECO_CLIENTE"},
                  {20, 83, "BAIRRO_CLIENTE"},
                  {20, 112, "CEP_CLIENTE"},
                  {20, 140, "DATA_ENTRADA"},
                  {23, 12, "CIDADE_CLIENTE"},
                  {23, 61, "FONE_CLIENTE"},
                  {23, 89, "UF_CLIENTE"},
                  {23, 101, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 29,
    .itens = {{0, 12, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 22, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 73, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 85, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 91, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 96, "PESO", "#,###,###.000", 7, ajDireita},
              {0, 109, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 133, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 147, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 22, .colunaValorDesconto = 133, .colunaObservacao = 8,
    .colunaPecas = 22, .larguraPecas = 133,
    .rodape = {{57, 23, "BASE_ICMS", M},
               {57, 52, "IMPOSTO_ICMS", M},
               TextoFixo(57, 83, "0,00"),
               TextoFixo(57, 111, "0,00"),
               {57, 141, "TOTAL_PRODUTOS", M},
               {59, 23, "FRETE", M},
               TextoFixo(59, 52, "0,00"),
               {59, 83, "DESPESAS_ACESSORIAS", M},
               {59, 111, "VALOR_TOTAL_IPI", M},
               {59, 141, "VALOR_TOTAL", M},
               {63, 12, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {63, 95, "TIPO_FRETE"},
               {63, 100, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {63, 126, "CGC_TRANSPORTADORA"},
               {65, 12, "ENDERECO_TRANSPORTADORA"},
               {65, 90, "CIDADE_TRANSPORTADORA"},
               {65, 120, "UF_TRANSPORTADORA"},
               {65, 126, "INSCRICAO_ESTADUAL_TRANSP"},
               {68, 12, "QUANTIDADE_VOLUMES"},
               {68, 20, "ESPECIE_VOLUMES"},
               {68, 120, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {68, 141, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}},
    .linhaNotas = 72, .ultimaLinhaNotas = 78, .colunaNotas = 12,
};

}  // namespace

// The table is built once at program start and is const, so repeated calls share it and a print
// run cannot alter the layout for the next one.
void impressao_nota_devolucao_estrova(TComponent *Tela, TRDprint *RDprint) { ImprimeNotasDevolucao(Tela, RDprint, Estrova); }
