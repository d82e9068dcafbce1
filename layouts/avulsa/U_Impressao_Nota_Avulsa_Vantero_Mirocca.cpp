// Vantero's Mirocca plant form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Vantero_Mirocca.h"

#include "U_Impressao_Nota_Avulsa.h"

namespace {

const char *const M = "###,###,##0.00";

const TFormularioAvulsa Mirocca = {
    .linhas = 96, .colunas = 150, .lpp = Oito,
    .cabecalho = {TextoFixo(2, 85, "XX"), {2, 120, "@NUMERO", "", 0, ajTexto, comp12},
                  {7, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta}, {7, 47, "@CFOP"},
                  {10, 5, "NOME_CLIENTE"}, {11, 88, "@CNPJ"}, {11, 123, "DATA_EMISSAO"},
                  {12, 5, "ENDERECO_CLIENTE"}, {13, 81, "BAIRRO_CLIENTE"}, {13, 103, "CEP_CLIENTE"},
                  {13, 123, "DATA_SAIDA"}, {14, 5, "CIDADE_CLIENTE"}, {15, 61, "FONE_CLIENTE"},
                  {15, 81, "UF_CLIENTE"}, {15, 92, "@IE"}, {15, 123, "HORA_SAIDA"}},
    .titulos = {BandaTitulo(17, 12, 38, 57), BandaTitulo(17, 79, 104, 123), BandaTitulo(18, 12, 38, 57),
                BandaTitulo(18, 79, 104, 123)},
    .linhaItens = 20,
    .itens = {{0, 6, "CODIGO_PRODUTO", "", 7, ajDireita}, {0, 16, "@DESCRICAO"},
              {0, 72, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 83, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 87, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 91, "PESO", "#####.00", 6, ajDireita},
              {0, 100, "VALOR_UNITARIO", "###,###,##0.0000", 12, ajDireita}, {0, 118, "VALOR_TOTAL", M, 10, ajDireita},
              {0, 133, "ICMS", "#0.0"}},
    .descricao = {50, 4, 16},
    .observacaoCorpo = {122, 2, 16}, .observacaoGrupo = {122, 3, 16, 11},
    .limiarBranco = 19, .colunaFrete = 16, .limite = 20,
    .totais = {{39, 21, "BASE_ICMS", M}, {39, 46, "IMPOSTO_ICMS", M}, {39, 75, "BASE_ICMS_SUBSTITUICAO", M},
               {39, 101, "IMPOSTO_ICMS_SUBSTITUICAO", M}, {39, 126, "TOTAL_PRODUTOS", M}, {41, 21, "@FRETE"},
               TextoFixo(41, 46, "0,00"), {41, 75, "DESPESAS_ACESSORIAS", M}, {41, 101, "VALOR_TOTAL_IPI", M},
               {41, 126, "VALOR_TOTAL", M}},
    .transporte = {{44, 5, "RAZAO_SOCIAL_TRANSPORTADORA"}, {45, 89, "TIPO_FRETE"},
                   {45, 91, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {45, 120, "CGC_TRANSPORTADORA"},
                   {46, 5, "ENDERECO_TRANSPORTADORA"}, {47, 74, "CIDADE_TRANSPORTADORA"}, {47, 102, "UF_TRANSPORTADORA"},
                   {47, 120, "INSCRICAO_ESTADUAL_TRANSP"}, {48, 11, "QUANTIDADE_VOLUMES"}, {48, 32, "ESPECIE_VOLUMES"},
                   {49, 100, "PESO_BRUTO", "###.00"}, {49, 120, "PESO_LIQUIDO", "###.00"}},
    .sif = {51, 5, "", "", 48}, .pecasSif = 3,
    .adicionais = {48, 6, 5}, .linhaAdicionais = 51,
    .linhaTabela = 51, .colunasTabela = {54, 63, 76, 95, 111},
    .linhaClassificacao = 59, .colunasClassificacao = {54, 70, 86, 102},
    .canhoto = {{64, 20, "DATA_EMISSAO"}, {64, 36, "NOME_CLIENTE", "", 52, ajCorta, {}, "Cliente: "},
                {64, 90, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}, {64, 118, "@NUMERO", "", 0, ajTexto, comp12}},
};

}  // namespace

void impressao_nota_avulsa_vantero_mirocca(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioAvulsa(Chamador, RDprint, Mirocca);
}
