// Vantero's return note: the place of every field, and the hand-over to the plants' forms.
#include "U_Impressao_Nota_Devolucao_Vantero.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Mirocca.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Zalvento.h"

#include "U_ImpressaoNotaDevolucao.h"

#include <SysUtils.h>

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao Vantero = {
    .linhas = 86, .colunas = 160,
    .cabecalho = {{4, 117, "@NUMERO", "", 0, ajTexto, expandido},
                  TextoFixo(6, 116, "XX"),
                  {12, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {12, 51, "CODIGO_NATUREZA_OPERACAO"},
                  {16, 1, "RAZAO_SOCIAL_CLIENTE"},
                  {16, 96, "@CNPJ"},
                  {16, 140, "DATA_EMISSAO"},
                  {19, 1, "ENDERECO_CLIENTE"},
                  {19, 83, "BAIRRO_CLIENTE"},
                  {19, 112, "CEP_CLIENTE"},
                  {19, 140, "DATA_ENTRADA"},
                  {21, 1, "CIDADE_CLIENTE"},
                  {21, 61, "FONE_CLIENTE"},
                  {21, 89, "UF_CLIENTE"},
                  {21, 96, "INSCRICAO_ESTADUAL_CLIENTE"},
                  {21, 140, "HORA_ENTRADA"}},
    .linhaItens = 33,
    .itens = {{0, 1, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 11, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 60, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 69, "CLASSIFICACAO_FISCAL", "", 5, ajCorta},
              {0, 76, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 84, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 97, "PESO", "#,###,###.000", 7, ajDireita},
              {0, 113, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 135, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 148, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 11, .colunaValorDesconto = 135, .colunaObservacao = 8,
    .colunaPecas = 11, .larguraPecas = 141,
    .rodape = {{56, 19, "BASE_ICMS", M},
               {56, 50, "IMPOSTO_ICMS", M},
               {56, 85, "BASE_ICMS_SUBSTITUICAO", M},
               {56, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M},
               {56, 145, "TOTAL_PRODUTOS", M},
               {59, 19, "FRETE", M},
               TextoFixo(59, 54, "0,00"),
               {59, 85, "DESPESAS_ACESSORIAS", M},
               {59, 115, "VALOR_TOTAL_IPI", M},
               {59, 145, "VALOR_TOTAL", M},
               {63, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {63, 95, "TIPO_FRETE"},
               {63, 100, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {63, 126, "CGC_TRANSPORTADORA"},
               {65, 2, "ENDERECO_TRANSPORTADORA"},
               {65, 90, "CIDADE_TRANSPORTADORA"},
               {65, 120, "UF_TRANSPORTADORA"},
               {65, 126, "INSCRICAO_ESTADUAL_TRANSP"},
               {68, 11, "QUANTIDADE_VOLUMES"},
               {68, 20, "ESPECIE_VOLUMES"},
               {68, 120, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {68, 146, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}},
    .linhaNotas = 72, .ultimaLinhaNotas = 78, .colunaNotas = 2,
};

}  // namespace

// The plant's form is chosen by the companies of the returns to print, not by the row the
// screen's cursor is on; a selection that mixes forms is refused.
void EntregaAsPlantasDevolucao(TComponent *Tela, TRDprint *RDprint, const QString &Formulario, bool AvisaFalha) {
  const int formulario =
      FormularioDasDevolucoes(Tela, {{4, 4}, {5, 5}}, Formulario + ", Zalvento ou Mirocca", AvisaFalha);
  if (formulario != 4 && formulario != 5) return;
  (formulario == 4 ? impressao_nota_devolucao_vantero_zalvento : impressao_nota_devolucao_vantero_morocca)(Tela, RDprint);
  // the plant's form did the whole run
  Abort();
}

void impressao_nota_devolucao_vantero(TComponent *Tela, TRDprint *RDprint) {
  EntregaAsPlantasDevolucao(Tela, RDprint, "Vantero", false);
  ImprimeNotasDevolucao(Tela, RDprint, Vantero);
}
