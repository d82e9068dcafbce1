// Lumaris Norte's return note: the place of every field.
#include "U_Impressao_Nota_Devolucao_LumarisNorte.h"

#include "U_ImpressaoNotaDevolucao.h"

#include <SysUtils.h>

namespace {

// The mask fixes the decimals, not the width: the item columns add a width of 10 and right
// alignment so amounts line up, while the footer amounts have neither and start at their own
// column.
const char *const M = "###,###,##0.00";

const TFormularioDevolucao LumarisNorte = {
    .linhas = 66, .colunas = 166, .lpp = Seis,
    .cabecalho = {TextoFixo(2, 101, "XX"),
                  {2, 145, "@NUMERO_DIGITOS", "", 0, ajTexto, expandido},
                  {7, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {7, 51, "CODIGO_NATUREZA_OPERACAO"},
                  {10, 2, "RAZAO_SOCIAL_CLIENTE"},
                  {10, 110, "@CNPJ"},
                  {10, 145, "DATA_EMISSAO"},
                  {12, 2, "ENDERECO_CLIENTE"},
                  {12, 90, "BAIRRO_CLIENTE"},
                  {12, 123, "CEP_CLIENTE"},
                  {12, 145, "DATA_ENTRADA"},
                  {14, 2, "CIDADE_CLIENTE"},
                  {14, 64, "FONE_CLIENTE"},
                  {14, 94, "UF_CLIENTE"},
                  {14, 110, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 22,
    .itens = {{0, 2, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 11, "DESCRICAO_PRODUTO", "", 53, ajCorta},
              {0, 105, "PESO", "#,###,###.000", 12, ajDireita},
              {0, 86, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 91, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 97, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 117, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 138, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 157, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 11, .colunaValorDesconto = 138, .colunaObservacao = 11,
    .colunaPecas = 0, .larguraPecas = 150, .limite = 0,
    .linhaObservacao = 36, .observacao = {{1, 150, 11}, {151, 150, 11}},
    .rodape = {{40, 12, "BASE_ICMS", M},
               {40, 44, "IMPOSTO_ICMS", M},
               TextoFixo(40, 80, "0,00"),
               TextoFixo(40, 110, "0,00"),
               {40, 138, "TOTAL_PRODUTOS", M},
               {42, 12, "FRETE", M},
               TextoFixo(42, 44, "0,00"),
               {42, 80, "DESPESAS_ACESSORIAS", M},
               {42, 110, "VALOR_TOTAL_IPI", M},
               {42, 138, "VALOR_TOTAL", M},
               {45, 4, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {45, 94, "TIPO_FRETE"},
               {45, 103, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {45, 128, "CGC_TRANSPORTADORA"},
               {47, 4, "ENDERECO_TRANSPORTADORA"},
               {47, 82, "CIDADE_TRANSPORTADORA"},
               {47, 120, "UF_TRANSPORTADORA"},
               {47, 128, "INSCRICAO_ESTADUAL_TRANSP"},
               TextoFixo(49, 15, "0"),
               {49, 34, "ESPECIE_VOLUMES"},
               {49, 116, "PESO_BRUTO", "###.000"},
               {49, 142, "PESO_LIQUIDO", "###.000"}},
    .canhoto = {{61, 142, "@NUMERO_DIGITOS", "", 0, ajTexto, expandido}},
    .dialogo = true, .marcaPelaNota = true, .numeroNovo = true,
    .semDescontos = true, .linhaIcms = 52, .colunasIcms = {4, 13, 26, 51, 68}, .numeroDaSequencia = true,
};

}  // namespace

void impressao_nota_devolucao_lumarisnorte(TComponent *Tela, TRDprint *RDprint) {
  ImprimeNotasDevolucao(Tela, RDprint, LumarisNorte);
}
