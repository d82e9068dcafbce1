// The chemical products' return note: the place of every field and the block of a continued sheet.
#include "U_Impressao_Nota_Devolucao_Carvela_Quimica.h"

#include "U_ImpressaoNotaDevolucao.h"
#include "U_Impressao_Nota_Devolucao_Carvela.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao Quimica = {
    .linhas = 66, .colunas = 96, .lpp = Seis,
    .cabecalho = {TextoFixo(4, 108, "XX"),
                  {4, 144, "@NUMERO", "", 0, ajTexto, expandido},
                  {9, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {9, 50, "CODIGO_NATUREZA_OPERACAO"},
                  {12, 5, "RAZAO_SOCIAL_CLIENTE"},
                  {12, 105, "@CNPJ"},
                  {12, 148, "DATA_EMISSAO"},
                  {14, 5, "ENDERECO_CLIENTE"},
                  {14, 90, "BAIRRO_CLIENTE"},
                  {14, 124, "CEP_CLIENTE"},
                  {14, 148, "DATA_ENTRADA"},
                  {16, 5, "CIDADE_CLIENTE"},
                  {16, 66, "FONE_CLIENTE"},
                  {16, 96, "UF_CLIENTE"},
                  {16, 106, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 20,
    .itens = {{0, 6, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 22, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 67, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 75, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 82, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 97, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 112, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 135, "ALIQUOTA_ICMS", "#0"},
              {0, 142, "ALIQUOTA_IPI", "#0"},
              {0, 150, "VALOR_IPI", M}},
    .colunaDesconto = 12, .colunaValorDesconto = 120, .colunaObservacao = 2,
    .colunaPecas = 0, .larguraPecas = 130, .limite = 0,
    .rodape = ImpostosCarvela(39, 41, {{44, 4, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {44, 100, "TIPO_FRETE"},
               {44, 104, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {44, 128, "CGC_TRANSPORTADORA"},
               {46, 4, "ENDERECO_TRANSPORTADORA"},
               {46, 84, "CIDADE_TRANSPORTADORA"},
               {46, 122, "UF_TRANSPORTADORA"},
               {46, 128, "INSCRICAO_ESTADUAL_TRANSP"},
               {48, 12, "QUANTIDADE_VOLUMES"},
               {48, 21, "ESPECIE_VOLUMES"},
               TextoFixo(48, 52, "CARVELA")}),
    .linhaNotas = 53, .ultimaLinhaNotas = 57, .colunaNotas = 23,
    .canhoto = {{62, 142, "@NUMERO", "", 0, ajTexto, expandido}},
    .folhas = {.linhas = 14, .linhaCorpo = 19, .linhaCorpoContinuada = 19,
               .continua = ContinuaCarvela(37, 39, 41, {44, 46, 48}, {{{4, 100, 104, 128}, {4, 84, 122, 128}, {12, 22, 118, 144}}},
                                           {{56, 3, "@FOLHA"}, {62, 142, "@NUMERO", "", 0, ajTexto, expandido}}),
               .ultimaFolha = {56, 3, "@FOLHA"}},
    .dialogo = true, .marcaPelaNota = true, .ipi = true,
};

}  // namespace

void impressao_nota_devolucao_carvela_quimica(TComponent *Tela, TRDprint *RDprint) {
  ImprimeNotasDevolucao(Tela, RDprint, Quimica);
}
