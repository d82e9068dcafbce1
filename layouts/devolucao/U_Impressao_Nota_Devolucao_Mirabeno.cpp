// Mirabeno's return note: the place of every field, the continued sheet's asterisks and the stub.
#include "U_Impressao_Nota_Devolucao_Mirabeno.h"
#include "U_Impressao_Nota_Devolucao_Carvela.h"

#include "U_ImpressaoNotaDevolucao.h"

#include <SysUtils.h>

namespace {

// Used by the stub as well as by the item columns, so a change here also alters the total printed
// after "Valor Total: ".
const char *const M = "###,###,##0.00";

// Kept apart from the form because it is used twice: as the stub of the last sheet and, joined to
// the sheet number, at the foot of a continued one. The empty braces hold the place of the font so
// that the label printed before the value can follow. It must stay above the form, since objects
// of one unit are built in the order they are written.
const TBanda Canhoto = {{63, 40, "RAZAO_SOCIAL_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                        {63, 105, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "},
                        {63, 144, "@NUMERO", "", 0, ajTexto, expandido}};

// Builds the header for the column of the issue date, the one thing that differs between sheets:
// 146 on the first, 148 on a continued one. The entry date stays at 146 on both.
TBanda Cabecalho(int Emissao) {
  return {TextoFixo(3, 119, "XX"),
          {3, 144, "@NUMERO", "", 0, ajTexto, expandido},
          {8, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
          {8, 56, "CODIGO_NATUREZA_OPERACAO"},
          {11, 1, "RAZAO_SOCIAL_CLIENTE"},
          {11, 104, "@CNPJ"},
          {11, Emissao, "DATA_EMISSAO"},
          {13, 1, "ENDERECO_CLIENTE"},
          {13, 80, "BAIRRO_CLIENTE"},
          {13, 124, "CEP_CLIENTE"},
          {13, 146, "DATA_ENTRADA"},
          {15, 1, "CIDADE_CLIENTE"},
          {15, 66, "FONE_CLIENTE"},
          {15, 97, "UF_CLIENTE"},
          {15, 106, "INSCRICAO_ESTADUAL_CLIENTE"}};
}

const TFormularioDevolucao Mirabeno = {
    .linhas = 66, .colunas = 96, .lpp = Seis,
    .cabecalho = Cabecalho(146),
    .linhaItens = 19,
    .itens = {{0, 2, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 14, "@DESCRICAO", "", 40},
              {0, 55, "PESO", "#,###,###.000", 12, ajDireita},
              {0, 77, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 85, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 94, "@QUANTIDADE_UN", "00#.###", 7, ajDireita},
              {0, 91, "@PESO_KG", "#,###,###.000", 12, ajDireita},
              {0, 106, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 126, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 140, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 14, .colunaValorDesconto = 126, .colunaObservacao = 14,
    .colunaPecas = 0, .larguraPecas = 152, .limite = 0,
    .linhaObservacao = 37, .observacao = {{1, 152, 1}, {153, 152, 1}, {305, 152, 1}},
    .rodape = ImpostosCarvela(42, 44, {{47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"},
                                       {47, 94, "TIPO_FRETE"},
                                       {47, 102, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                                       {47, 128, "@TRANSPORTADORA_TIPO"},
                                       {49, 1, "ENDERECO_TRANSPORTADORA"},
                                       {49, 82, "CIDADE_TRANSPORTADORA"},
                                       {49, 120, "UF_TRANSPORTADORA"},
                                       {49, 128, "INSCRICAO_ESTADUAL_TRANSP"},
                                       {51, 5, "QUANTIDADE_VOLUMES"},
                                       {51, 20, "ESPECIE_VOLUMES"},
                                       {51, 116, "PESO_BRUTO", "###.00"},
                                       {51, 142, "PESO_LIQUIDO", "###.00"}}),
    .linhaNotas = 54, .ultimaLinhaNotas = 58, .colunaNotas = 23,
    .canhoto = Canhoto,
    .folhas = {.linhas = 17, .linhaCorpo = 18, .linhaCorpoContinuada = 18,
               .continua = ContinuaCarvela(39, 42, 44, {47, 49, 51}, {{{2, 94, 102, 128}, {2, 82, 120, 128}, {5, 20, 116, 142}}},
                                           Bandas({{59, 2, "@FOLHA"}}, Canhoto)),
               .ultimaFolha = {59, 2, "@FOLHA"}, .porFolha = 0, .cabecalhoContinuado = Cabecalho(148),
               .quebraNoUltimo = false},
    .dialogo = true, .marcaPelaNota = true,
};

}  // namespace

// The finished table already contains both headers and both feet, so nothing is chosen here; the
// choice between first, continued and last sheet is left to the shared printing routine.
void impressao_nota_devolucao_mirabeno(TComponent *Tela, TRDprint *RDprint) { ImprimeNotasDevolucao(Tela, RDprint, Mirabeno); }
