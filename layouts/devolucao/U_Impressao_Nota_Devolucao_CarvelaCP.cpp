// CarvelaCP's return note: the place of every field and the block of a continued sheet.
#include "U_Impressao_Nota_Devolucao_CarvelaCP.h"

#include "U_ImpressaoNotaDevolucao.h"
#include "U_Impressao_Nota_Devolucao_Carvela.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioDevolucao CarvelaCP = {
    .linhas = 66, .colunas = 166, .lpp = Seis,
    .cabecalho = {TextoFixo(8, 102, "XX"),
                  {4, 144, "@NUMERO", "", 0, ajTexto, expandido},
                  {14, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {14, 49, "CODIGO_NATUREZA_OPERACAO"},
                  {17, 2, "RAZAO_SOCIAL_CLIENTE"},
                  {17, 104, "@CNPJ"},
                  {17, 148, "DATA_EMISSAO"},
                  {19, 4, "ENDERECO_CLIENTE"},
                  {19, 79, "BAIRRO_CLIENTE"},
                  {19, 124, "CEP_CLIENTE"},
                  {19, 148, "DATA_ENTRADA"},
                  {21, 4, "CIDADE_CLIENTE"},
                  {21, 66, "FONE_CLIENTE"},
                  {21, 95, "UF_CLIENTE"},
                  {21, 106, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 25,
    .itens = {{0, 2, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 12, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 72, "PESO", "#,###,###.000", 12, ajDireita},
              {0, 88, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 94, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 99, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 119, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 145, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 156, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 12, .colunaValorDesconto = 120, .colunaObservacao = 2,
    .colunaPecas = 0, .larguraPecas = 130, .limite = 0,
    .rodape = ImpostosCarvela(42, 44, {{47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {47, 98, "TIPO_FRETE"},
               {47, 102, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {47, 128, "CGC_TRANSPORTADORA"},
               {49, 2, "ENDERECO_TRANSPORTADORA"},
               {49, 82, "CIDADE_TRANSPORTADORA"},
               {49, 120, "UF_TRANSPORTADORA"},
               {49, 128, "INSCRICAO_ESTADUAL_TRANSP"},
               {51, 12, "QUANTIDADE_VOLUMES"},
               {51, 20, "ESPECIE_VOLUMES"},
               TextoFixo(51, 50, "CARVELA")}),
    .linhaNotas = 53, .ultimaLinhaNotas = 57, .colunaNotas = 23,
    .canhoto = {{63, 144, "@NUMERO", "", 0, ajTexto, expandido}},
    .folhas = {.linhas = 14, .linhaCorpo = 24, .linhaCorpoContinuada = 21,
               .continua = ContinuaCarvela(39, 42, 44, {47, 49, 51}, {{{2, 98, 102, 128}, {2, 82, 120, 128}, {12, 20, 116, 142}}},
                                           {{52, 2, "@FOLHA"}, {63, 144, "@NUMERO", "", 0, ajTexto, expandido}}),
               .ultimaFolha = {52, 2, "@FOLHA"},
               // a full first sheet's carried total would meet the notice: both print
               .linhaAviso = 39},
    .dialogo = true, .marcaPelaNota = true, .numeroNovo = true,
};

}  // namespace

void impressao_nota_devolucao_carvelacp(TComponent *Tela, TRDprint *RDprint) {
  ImprimeNotasDevolucao(Tela, RDprint, CarvelaCP);
}
