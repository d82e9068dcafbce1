// Osmira's return note: the place of every field.
#include "U_Impressao_Nota_Devolucao_Osmira.h"

#include "U_ImpressaoNotaDevolucao.h"

#include <SysUtils.h>

namespace {

// Here it also formats the base and value of the ICMS substitution, so those two follow any change
// made for the other amounts.
const char *const M = "###,###,##0.00";

const TFormularioDevolucao Osmira = {
    .linhas = 72, .colunas = 170, .lpp = Seis, .previa = true,
    .cabecalho = {TextoFixo(8, 119, "XX"),
                  {7, 144, "@NUMERO_DIGITOS", "", 0, ajTexto, expandido},
                  {14, 8, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {14, 52, "CODIGO_NATUREZA_OPERACAO"},
                  {17, 9, "RAZAO_SOCIAL_CLIENTE"},
                  {17, 115, "@CNPJ"},
                  {17, 150, "DATA_EMISSAO"},
                  {19, 9, "ENDERECO_CLIENTE"},
                  {19, 89, "BAIRRO_CLIENTE"},
                  {19, 128, "CEP_CLIENTE"},
                  {19, 150, "DATA_ENTRADA"},
                  {21, 9, "CIDADE_CLIENTE"},
                  {21, 70, "FONE_CLIENTE"},
                  {21, 98, "UF_CLIENTE"},
                  {21, 120, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 28,
    .itens = {{0, 18, "DESCRICAO_PRODUTO", "", 53, ajCorta},
              {0, 70, "PESO", "#,###,###.000", 12, ajDireita},
              {0, 91, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 97, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 100, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 108, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 135, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 156, "ALIQUOTA_ICMS", "##0.00"}},
    .colunaDesconto = 18, .colunaValorDesconto = 135, .colunaObservacao = 18,
    .colunaPecas = 0, .larguraPecas = 150, .limite = 0,
    .linhaObservacao = 41, .observacao = {{1, 150, 9}, {151, 150, 9}},
    .rodape = {{45, 26, "BASE_ICMS", M},
               {45, 60, "IMPOSTO_ICMS", M},
               {45, 90, "BASE_ICMS_SUBSTITUICAO", M},
               {45, 120, "IMPOSTO_ICMS_SUBSTITUICAO", M},
               {45, 148, "TOTAL_PRODUTOS", M},
               {47, 26, "FRETE", M},
               TextoFixo(47, 60, "0,00"),
               {47, 90, "DESPESAS_ACESSORIAS", M},
               {47, 120, "VALOR_TOTAL_IPI", M},
               {47, 148, "VALOR_TOTAL", M},
               {50, 9, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {50, 92, "TIPO_FRETE"},
               {50, 103, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {50, 138, "CGC_TRANSPORTADORA"},
               {52, 9, "ENDERECO_TRANSPORTADORA"},
               {52, 79, "CIDADE_TRANSPORTADORA"},
               {52, 122, "UF_TRANSPORTADORA"},
               {52, 138, "INSCRICAO_ESTADUAL_TRANSP"},
               TextoFixo(54, 20, "0"),
               {54, 34, "ESPECIE_VOLUMES"},
               {54, 130, "PESO_BRUTO", "###.000"},
               {54, 152, "PESO_LIQUIDO", "###.000"}},
    .canhoto = {{68, 107, "@NUMERO_DIGITOS", "", 0, ajTexto, expandido}},
    .dialogo = true, .marcaPelaNota = true, .numeroNovo = true,
    .semDescontos = true, .linhaIcms = 57, .colunasIcms = {10, 19, 32, 57, 74}, .numeroDaSequencia = true,
    .marcaCancelada = true,
};

}  // namespace

// Preview, dialog, numbering and the mark for a cancelled note are switches in the table, so a
// change of behaviour for this form belongs there and leaves the other forms as they are.
void impressao_nota_devolucao_osmira(TComponent *Tela, TRDprint *RDprint) { ImprimeNotasDevolucao(Tela, RDprint, Osmira); }
