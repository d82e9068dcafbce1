// Vantero's Corimba plant continuous form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Vantero_Corimba.h"

#include "U_Impressao_Nota_Avulsa_Vantero_Continuo.h"

namespace {

// Describes the Corimba sheet and prints it through the group's shared continuous routine, which
// may still hand the selection to another plant's form. The layout is built once at start-up from
// the field lists here, the installment rows made by a small loop and the masks returned by the
// shared builder. After that it is only read.
const char *const M = "###,###,##0.00";

// Makes one band per row from 19 to 24, both included, so six installments: the first on row 19,
// the sixth on row 24. Changing the loop's bounds changes how many installments fit, and row 26 is
// where the items begin.
std::vector<TBanda> Titulos() {
  std::vector<TBanda> t;
  for (int linha = 19; linha <= 24; ++linha) t.push_back(BandaTitulo(linha, 107, 130, 149));
  return t;
}

// The amount in words shares row 19 with the first installment; they stay apart by column, 17
// against 107. The 25 body lines run from row 26 to row 50, which leaves only row 51 free before
// the totals at 52, so one more line would use it up. The masks repeat the rows 52, 54, 58, 60 and
// 62 of the totals and carrier fields and must follow them if they move. Classifications go one to
// a row from row 71, as colunasClassificacao has a single column.
const TFormularioAvulsa Corimba = {
    .linhas = 88, .colunas = 165, .lpp = Oito, .gerenciador = true,
    .cabecalho = {TextoFixo(2, 102, "XX"), {3, 147, "@NUMERO", "", 0, ajTexto, comp12},
                  {83, 147, "@NUMERO", "", 0, ajTexto, comp12}, {9, 3, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {9, 55, "@CFOP"}, {12, 3, "NOME_CLIENTE"}, {12, 104, "@CNPJ"}, {12, 150, "DATA_EMISSAO"},
                  {14, 3, "ENDERECO_CLIENTE"}, {14, 90, "BAIRRO_CLIENTE"}, {14, 119, "CEP_CLIENTE"},
                  {14, 150, "DATA_SAIDA"}, {16, 3, "CIDADE_CLIENTE"}, {16, 66, "FONE_CLIENTE"}, {16, 95, "UF_CLIENTE"},
                  {16, 103, "@IE"}, {16, 150, "HORA_SAIDA"}},
    .linhaExtenso = 19, .colunaExtenso = 17,
    .titulos = Titulos(),
    .linhaItens = 26,
    .itens = {{0, 2, "CODIGO_PRODUTO", "", 8, ajDireita}, {0, 14, "@DESCRICAO"},
              {0, 61, "QUANTIDADE", "00#.###", 8, ajDireita}, {0, 71, "CODIGO_CLASSIFICACAO", "", 5, ajCorta},
              {0, 79, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 89, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 100, "PESO", "#####.00", 10, ajDireita}, {0, 120, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita},
              {0, 140, "VALOR_TOTAL", M, 10, ajDireita}, {0, 153, "ICMS", "#0.0"}},
    .descricao = {45, 999, 14},
    .observacaoCorpo = {150, 999, 7}, .observacaoGrupo = {145, 999, 14},
    .limiarBranco = 0, .colunaFrete = 11, .limite = 0,
    .totais = {{52, 19, "BASE_ICMS", M}, {52, 50, "IMPOSTO_ICMS", M}, {52, 85, "BASE_ICMS_SUBSTITUICAO", M},
               {52, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M}, {52, 145, "TOTAL_PRODUTOS", M}, {54, 19, "@FRETE"},
               TextoFixo(54, 50, "0,00"), {54, 85, "DESPESAS_ACESSORIAS", M}, {54, 115, "VALOR_TOTAL_IPI", M},
               {54, 145, "VALOR_TOTAL", M}},
    .transporte = {{58, 3, "RAZAO_SOCIAL_TRANSPORTADORA"}, {58, 99, "TIPO_FRETE"},
                   {58, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {58, 133, "CGC_TRANSPORTADORA"},
                   {60, 3, "ENDERECO_TRANSPORTADORA"}, {60, 96, "CIDADE_TRANSPORTADORA"}, {60, 127, "UF_TRANSPORTADORA"},
                   {60, 130, "INSCRICAO_ESTADUAL_TRANSP"}, {62, 11, "QUANTIDADE_VOLUMES"}, {62, 23, "ESPECIE_VOLUMES"},
                   {62, 125, "PESO_BRUTO", "###.00", 10, ajDireita}, {62, 149, "PESO_LIQUIDO", "###.00", 10, ajDireita}},
    .sif = {64, 3, ""}, .empresaSemSif = 15,
    .adicionais = {70, 2, 3}, .linhaAdicionais = 66,
    .linhaTabela = 68, .colunasTabela = {3, 12, 26, 46, 65},
    .linhaClassificacao = 71, .colunasClassificacao = {3},
    .canhoto = {{84, 40, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {84, 108, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}, {69, 108, "@NUMERO"}},
    .continuacao = {.limite = 25, .ultimaLinhaCorpo = 999, .colunaTransporte = 10,
                    .asteriscos = AsteriscosContinuoVantero(52, {19, 50, 85, 115, 145}, 54, {19, 50, 85, 115, 145}, 58,
                                                            {3, 99, 107, 133}, 60, {3, 96, 126, 133}, 62, {11, 23, 125, 149})},
    .adicionaisNaLinha = true, .limiteClassificacao = 0, .firmaEmpresa9 = true,
};

}  // namespace

// The Corimba layout is used only if the selection belongs to neither plant 4 nor plant 5; the
// shared routine decides that before it prints.
void impressao_nota_avulsa_vantero_corimba(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioContinuoVantero(Chamador, RDprint, Corimba);
}
