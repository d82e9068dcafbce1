// Roscalia's return note: the place of every field, the continued sheet's asterisks.
#include "U_Impressao_Nota_Devolucao_Roscalia.h"

#include <SysUtils.h>

namespace {

// Serves the footer and the rows of this unit; a form from another unit that calls
// FormularioRoscalia brings the masks of its own item band.
const char *const M = "###,###,##0.00";

// Takes the name of the postcode field, not its value: the first sheet asks for CEP_CLIENTE and a
// continued one for @CEP_TRACO, while the other entries are the same on both. A caller should pass
// a literal, whose characters last as long as the form.
TBanda Cabecalho(const char *Cep) {
  return {TextoFixo(3, 112, "X"),
          {3, 130, "@NUMERO_CURTO"},
          {8, 24, "DESCRICAO_NATUREZA_OPERACAO", "", 25, ajCorta},
          {8, 50, "CODIGO_NATUREZA_OPERACAO"},
          {11, 24, "CODIGO_RAZAO_CLIENTE"},
          {11, 101, "CGC_PROPRIEDADE"},
          {11, 126, "DATA_EMISSAO"},
          {13, 24, "ENDERECO_CLIENTE"},
          {13, 81, "BAIRRO_CLIENTE"},
          {13, 109, Cep},
          {13, 126, "DATA_ENTRADA", "", 10, ajCorta},
          {15, 24, "CIDADE_CLIENTE"},
          {15, 75, "FONE_PROPRIEDADE"},
          {15, 92, "UF_CLIENTE"},
          {15, 102, "INSCRICAO_ESTADUAL_CLIENTE"},
          {15, 126, "@HORA_ENTRADA"}};
}

// The fields of the totals, carrier and volumes lines.
const int Totais[] = {30, 52, 76, 100, 124};

// Foot of a continued sheet: 20 asterisk texts, one word and the short number. It reads no object
// built at run time, so it also works while another unit's tables are being constructed.
TBanda Continua() {
  TBanda b;
  for (int l : {41, 43})
    for (int c : Totais) b.push_back(TextoFixo(l, c, "******"));
  for (int c : {24, 90, 110}) b.push_back(TextoFixo(46, c, "******"));
  for (int c : {24, 80, 104}) b.push_back(TextoFixo(48, c, "******"));
  for (int c : {24, 40, 100, 120}) b.push_back(TextoFixo(50, c, "******"));
  b.push_back(TextoFixo(50, 64, "DIVERSAS"));
  b.push_back({64, 124, "@NUMERO_CURTO"});
  return b;
}

}  // namespace

TFormularioDevolucao FormularioRoscalia(const TBanda &Itens, bool Ipi) {
  return {
      .linhas = 68, .colunas = 80, .lpp = Oito, .fonte = S17cpp,
      .cabecalho = Cabecalho("CEP_CLIENTE"),
      .linhaItens = 19,
      .itens = Itens,
      .colunaDesconto = 33, .colunaValorDesconto = 122, .colunaObservacao = 33,
      .colunaPecas = 0, .larguraPecas = 80, .limite = 0,
      .linhaObservacao = 36, .observacao = {{1, 80, 33}, {81, 80, 33}, {161, 80, 33}},
      .rodape = {{41, Totais[0], "BASE_ICMS", M},
                 {41, Totais[1], "IMPOSTO_ICMS", M},
                 TextoFixo(41, Totais[2], "0,00"),
                 TextoFixo(41, Totais[3], "0,00"),
                 {41, Totais[4], "TOTAL_PRODUTOS", M},
                 {43, Totais[0], "FRETE", M},
                 TextoFixo(43, Totais[1], "0,00"),
                 {43, Totais[2], "DESPESAS_ACESSORIAS", M},
                 TextoFixo(43, Totais[3], "0,00"),
                 {43, Totais[4], "VALOR_TOTAL", M},
                 {46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"},
                 {46, 90, "TIPO_FRETE"},
                 {46, 110, "CGC_TRANSPORTADORA"},
                 {48, 24, "ENDERECO_TRANSPORTADORA"},
                 {48, 80, "CIDADE_TRANSPORTADORA"},
                 {48, 104, "UF_TRANSPORTADORA"},
                 TextoFixo(50, 24, "0"),
                 {50, 40, "ESPECIE_VOLUMES"},
                 {50, 100, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
                 {50, 120, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita},
                 {53, 78, "CODIGO_POSTO_FISCAL", "", 0, ajTexto, {}, "CODIGO DO POSTO FISCAL: "}},
      .canhoto = {{64, 124, "@NUMERO_CURTO"}},
      .marcaPelaNota = true, .numeroNovo = true, .ipi = Ipi,
      .semDescontos = true, .numeroDaSequencia = true,
      .estimativa = {.capacidade = 20, .linhaCorpo = 18, .linhasFolha = 19, .colunaDeTransporte = 32,
                     .colunaATransportar = 32, .colunaObservacao = 33, .continua = Continua(),
                     .cabecalhoContinuado = Cabecalho("@CEP_TRACO")},
      .propriedadeDaNota = true, .totalPelaQuantidade = true, .numeroSempre = true, .pulaZeros = true, .semSetup = true,
  };
}

// Prints the form without the ipi switch, passing it as false.
void impressao_nota_devolucao_roscalia(TComponent *Tela, TRDprint *RDprint) {
  // Being local and static, the form is built on the first call and kept for later ones, so it
  // takes no part in the construction order at program start. The quantity mask forces three
  // decimals and allows a fourth: 2.5 prints as 2.500 and 2.1234 keeps its four.
  static const TFormularioDevolucao Roscalia =
      FormularioRoscalia({{0, 24, "CODIGO_PRODUTO", "######", 7, ajDireita},
                          {0, 33, "DESCRICAO_PRODUTO", "", 25, ajCorta},
                          {0, 89, "CODIGO_SITUACAO_TRIBUTARIA"},
                          {0, 95, "QUANTIDADE", "##0.000#", 10, ajDireita},
                          {0, 107, "VALOR_UNITARIO", M, 10, ajDireita},
                          {0, 122, "VALOR_TOTAL_PRODUTO", M, 11, ajDireita},
                          {0, 133, "@ALIQUOTA_PCT", "", 5, ajDireita}},
                         false);
  ImprimeNotasDevolucao(Tela, RDprint, Roscalia);
}
