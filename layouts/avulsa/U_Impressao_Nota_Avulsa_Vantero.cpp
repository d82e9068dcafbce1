// Vantero's group form for stand-alone notes, and the hand-over to its plants' forms.
#include "U_Impressao_Nota_Avulsa_Vantero.h"

#include "U_FormularioDasNotas.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Mirocca.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Zalvento.h"

namespace {

// Holds the group form's sheet as a constant table of fields, each with its row, column, data name
// and, where needed, mask, width and alignment. The entry point first asks PlantaDasNotas which
// plant the selection belongs to, then either passes the caller and printer on to that plant's
// form or prints with the table here. Nothing in the table changes between runs, so a field moves
// on paper only by editing its row and column. M is the money mask shared by the installments,
// totals and receipt stub.
const char *const M = "###,###,##0.00";

// Builds one installment line: number, due date and value, the value right-aligned in 10. The row
// passed in is an offset, 0 to 4 for the five installments, not a row of the sheet;
// titulosNaLinhaExtenso in the layout goes with that.
TBanda Titulo(int linha) {
  return {{linha, 101, "NUMERO_TITULO"}, {linha, 123, "DATA_VENCIMENTO"}, {linha, 145, "VALOR", M, 10, ajDireita}};
}

// Header, totals and carrier fields carry sheet rows, while the item fields carry row 0 because
// they repeat for each body line from linhaItens. With limite at 20 the body covers rows 32 to 51
// (32 + 20 - 1), clear of the totals at 56, so check that sum before changing either number. The
// third number of descricao repeats the column of @DESCRICAO, 11, and the two should move
// together. The stub sits on row 86, the last that linhas allows.
const TFormularioAvulsa Vantero = {
    .linhas = 86, .colunas = 160, .lpp = Oito,
    .cabecalho = {{4, 98, "@NUMERO", "", 0, ajTexto, comp12}, TextoFixo(6, 98, "XX"),
                  {12, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta}, {12, 52, "@CFOP"},
                  {16, 1, "NOME_CLIENTE"}, {16, 96, "@CNPJ"}, {16, 140, "DATA_EMISSAO"},
                  {19, 1, "ENDERECO_CLIENTE"}, {19, 83, "BAIRRO_CLIENTE"}, {19, 112, "CEP_CLIENTE"},
                  {19, 140, "DATA_SAIDA"}, {21, 1, "CIDADE_CLIENTE"}, {21, 61, "FONE_CLIENTE"},
                  {21, 89, "UF_CLIENTE"}, {21, 96, "@IE"}, {21, 140, "HORA_SAIDA"}},
    .linhaExtenso = 25, .colunaExtenso = 14,
    .titulos = {Titulo(0), Titulo(1), Titulo(2), Titulo(3), Titulo(4)}, .titulosNaLinhaExtenso = true,
    .linhaItens = 32,
    .itens = {{0, 1, "CODIGO_PRODUTO", "", 7, ajDireita}, {0, 60, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 70, "CODIGO_CLASSIFICACAO", "", 4, ajCorta}, {0, 76, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 84, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta}, {0, 97, "PESO", "#####.00", 6, ajDireita},
              {0, 113, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita}, {0, 135, "VALOR_TOTAL", M, 10, ajDireita},
              {0, 149, "ICMS", "#0.0"}, {0, 155, "IPI", "#0.0"}, {0, 11, "@DESCRICAO"}},
    .descricao = {50, 4, 11},
    .observacaoCorpo = {150, 2, 11}, .observacaoGrupo = {143, 3, 11},
    .limiarBranco = 19, .colunaFrete = 11, .limite = 20,
    .totais = {{56, 19, "BASE_ICMS", M}, {56, 50, "IMPOSTO_ICMS", M}, {56, 85, "BASE_ICMS_SUBSTITUICAO", M},
               {56, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M}, {56, 145, "TOTAL_PRODUTOS", M}, {59, 19, "@FRETE"},
               TextoFixo(59, 50, "0,00"), {59, 85, "DESPESAS_ACESSORIAS", M}, {59, 115, "VALOR_TOTAL_IPI", M},
               {59, 145, "VALOR_TOTAL", M}},
    .transporte = {{63, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {63, 95, "TIPO_FRETE"},
                   {63, 100, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {63, 126, "CGC_TRANSPORTADORA"},
                   {65, 2, "ENDERECO_TRANSPORTADORA"}, {65, 90, "CIDADE_TRANSPORTADORA"}, {65, 120, "UF_TRANSPORTADORA"},
                   {65, 126, "INSCRICAO_ESTADUAL_TRANSP"}, {68, 11, "QUANTIDADE_VOLUMES"}, {68, 20, "ESPECIE_VOLUMES"},
                   {68, 120, "PESO_BRUTO", "###.00"}, {68, 146, "PESO_LIQUIDO", "###.00"}},
    .sif = {71, 2, ""}, .empresaSemSif = 15,
    .adicionais = {70, 2, 2},
    .linhaTabela = 71, .colunasTabela = {81, 90, 103, 128, 145},
    .linhaClassificacao = 77, .colunasClassificacao = {84, 100, 116, 132},
    .canhoto = {{86, 36, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {86, 104, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
};

}  // namespace

// Exactly one form prints per call, because each case returns. The plant is settled for the
// selection as a whole, not note by note, so notes of one run never come out on different forms.
void impressao_nota_avulsa_vantero(TComponent *Chamador, TRDprint *RDprint) {
  // The plant's form prints the whole selection on this printer.
  switch (PlantaDasNotas(Chamador, "Vantero")) {
    case 4: return impressao_nota_avulsa_vantero_zalvento(Chamador, RDprint);
    case 5: return impressao_nota_avulsa_vantero_mirocca(Chamador, RDprint);
    // Takes every result other than 4 and 5, so a company without a form of its own needs no case
    // here.
    default: return ImprimeFormularioAvulsa(Chamador, RDprint, Vantero);
  }
}
