// Vantero's continuous form for stand-alone notes, and what the group's continuous forms share.
#include "U_Impressao_Nota_Avulsa_Vantero_Continuo.h"

#include "U_FormularioDasNotas.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Mirocca.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Zalvento.h"

namespace {

// Prints the group's continuous form and supplies the two pieces its sister forms reuse: the
// hand-over to the plants' forms and the builder of the masks for sheets that are continued. A
// form's layout calls the mask builder while it is being initialised, and its entry point later
// passes the finished layout to the shared print routine. That routine picks the plant first and
// reads the layout only when no plant form takes over. The layouts are constants that live as long
// as the program, so passing them by reference is enough.
const char *const M = "###,###,##0.00";

// The outer limite is 0 and the sheet's real limit sits in continuacao: 25 lines from row 27 end
// on row 51, ahead of the totals at 57. The mask positions are given apart from the fields they
// stand in for, so moving a total or carrier field means changing totais or transporte and also
// the asteriscos call. For example, BASE_ICMS at row 57, column 19 is matched by the first row and
// first column passed there. The note's number is listed twice, at rows 4 and 85, for the head and
// the stub.
const TFormularioAvulsa Continuo = {
    .linhas = 88, .colunas = 165, .lpp = Oito, .gerenciador = true,
    .cabecalho = {TextoFixo(3, 103, "XX"), {4, 149, "@NUMERO", "", 0, ajTexto, comp12},
                  {85, 149, "@NUMERO", "", 0, ajTexto, comp12}, {10, 3, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {10, 55, "@CFOP"}, {13, 3, "NOME_CLIENTE"}, {13, 104, "@CNPJ"}, {13, 150, "DATA_EMISSAO"},
                  {15, 3, "ENDERECO_CLIENTE"}, {15, 90, "BAIRRO_CLIENTE"}, {15, 119, "CEP_CLIENTE"},
                  {15, 150, "DATA_SAIDA"}, {17, 3, "CIDADE_CLIENTE"}, {17, 66, "FONE_CLIENTE"}, {17, 95, "UF_CLIENTE"},
                  {17, 103, "@IE"}, {17, 150, "HORA_SAIDA"}},
    .linhaExtenso = 20, .colunaExtenso = 17,
    .titulos = {BandaTitulo(21, 107, 130, 149), BandaTitulo(22, 107, 130, 149), BandaTitulo(23, 107, 130, 149),
                BandaTitulo(24, 107, 130, 149)},
    .linhaItens = 27,
    .itens = {{0, 2, "CODIGO_PRODUTO", "", 8, ajDireita}, {0, 14, "@DESCRICAO"},
              {0, 61, "QUANTIDADE", "00#.###", 8, ajDireita}, {0, 71, "CODIGO_CLASSIFICACAO", "", 5, ajCorta},
              {0, 79, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 89, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 100, "PESO", "#####.00", 10, ajDireita}, {0, 120, "VALOR_UNITARIO", "###,###,##0.0000", 10, ajDireita},
              {0, 140, "VALOR_TOTAL", M, 10, ajDireita}, {0, 153, "ICMS", "#0.0"}, {0, 157, "IPI", "#0.0"}},
    .descricao = {45, 999, 14},
    .observacaoCorpo = {150, 999, 7}, .observacaoGrupo = {145, 999, 14},
    .limiarBranco = 0, .colunaFrete = 11, .limite = 0,
    .totais = {{57, 19, "BASE_ICMS", M}, {57, 50, "IMPOSTO_ICMS", M}, {57, 85, "BASE_ICMS_SUBSTITUICAO", M},
               {57, 115, "IMPOSTO_ICMS_SUBSTITUICAO", M}, {57, 145, "TOTAL_PRODUTOS", M}, {59, 19, "@FRETE"},
               TextoFixo(59, 50, "0,00"), {59, 85, "DESPESAS_ACESSORIAS", M}, {59, 115, "VALOR_TOTAL_IPI", M},
               {59, 145, "VALOR_TOTAL", M}},
    .transporte = {{63, 3, "RAZAO_SOCIAL_TRANSPORTADORA"}, {63, 99, "TIPO_FRETE"},
                   {63, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12}, {63, 133, "CGC_TRANSPORTADORA"},
                   {65, 3, "ENDERECO_TRANSPORTADORA"}, {65, 96, "CIDADE_TRANSPORTADORA"}, {65, 127, "UF_TRANSPORTADORA"},
                   {65, 130, "INSCRICAO_ESTADUAL_TRANSP"}, {67, 11, "QUANTIDADE_VOLUMES"}, {67, 23, "ESPECIE_VOLUMES"},
                   {67, 125, "PESO_BRUTO", "###.00", 10, ajDireita}, {67, 149, "PESO_LIQUIDO", "###.00", 10, ajDireita}},
    .sif = {71, 3, ""}, .empresaSemSif = 15,
    .adicionais = {70, 2, 3}, .linhaAdicionais = 72,
    .linhaTabela = 71, .colunasTabela = {87, 93, 110, 125, 143},
    .linhaClassificacao = 76, .colunasClassificacao = {88, 104, 120, 136},
    .canhoto = {{85, 40, "NOME_CLIENTE", "", 60, ajCorta, {}, "Cliente: "},
                {85, 108, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "}},
    .continuacao = {.limite = 25, .ultimaLinhaCorpo = 999, .colunaTransporte = 10,
                    .asteriscos = AsteriscosContinuoVantero(57, {19, 50, 85, 115, 145}, 59, {19, 50, 85, 115, 145}, 63,
                                                            {3, 99, 107, 133}, 65, {3, 96, 126, 133}, 67, {5, 23, 128, 151})},
    .adicionaisNaLinha = true, .limiteClassificacao = 0,
};

}  // namespace

// Returns 22 fixed texts: five for each totals row, eight for the two carrier rows and four for
// the volumes row. Layouts in other source files call this during their own start-up
// initialisation, whose order across files is not fixed, so it should go on using only its
// arguments and no global object that itself needs initialising. The arrays reject surplus columns
// at compile time, but a column left out of a braced list silently becomes 0.
TBanda AsteriscosContinuoVantero(int t1, const std::array<int, 5> &c1, int t2, const std::array<int, 5> &c2, int r1,
                                 const std::array<int, 4> &c3, int r2, const std::array<int, 4> &c4, int r3,
                                 const std::array<int, 4> &c5) {
  TBanda a;
  for (int c : c1) a.push_back(TextoFixo(t1, c));
  for (int c : c2) a.push_back(TextoFixo(t2, c));
  // These eight are written out because two of them need a shorter text than the default, to suit
  // the narrow freight payer and state fields. The index into c3 and c4 therefore fixes the
  // meaning of each column, and callers must keep that order.
  for (const TCampoNota &c : {TextoFixo(r1, c3[0]), TextoFixo(r1, c3[1], "*"), TextoFixo(r1, c3[2]), TextoFixo(r1, c3[3]),
                              TextoFixo(r2, c4[0]), TextoFixo(r2, c4[1]), TextoFixo(r2, c4[2], "**"), TextoFixo(r2, c4[3])})
    a.push_back(c);
  for (int c : c5) a.push_back(TextoFixo(r3, c));
  return a;
}

// Each continuous form enters here, so a change to the plant rule reaches all of them at once. For
// plants 4 and 5 the Layout argument goes unused, since their functions take only the caller and
// the printer.
void ImprimeFormularioContinuoVantero(TComponent *Chamador, TRDprint *RDprint, const TFormularioAvulsa &Layout) {
  // The plant's form prints the whole selection on this printer.
  switch (PlantaDasNotas(Chamador, "Vantero")) {
    case 4: return impressao_nota_avulsa_vantero_zalvento(Chamador, RDprint);
    case 5: return impressao_nota_avulsa_vantero_mirocca(Chamador, RDprint);
    default: return ImprimeFormularioAvulsa(Chamador, RDprint, Layout);
  }
}

void impressao_nota_avulsa_vantero_continuo(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioContinuoVantero(Chamador, RDprint, Continuo);
}
