// Pradela's return note: the place of every field, the closed sheet's asterisks and the stub.
#include "U_Impressao_Nota_Devolucao_Pradela.h"

#include <SysUtils.h>

namespace {

// The stub does not use it: its total has a mask without thousands marks, so 1234.5 takes the
// seven characters of 1234.50.
const char *const M = "###,###,##0.00";
// Font of the item rows, which are denser than the form's own 10 characters per inch.
const TFonteSet C12 = comp12;

// Used for the last sheet and appended by Continua for the others, so the receipt looks the same
// on both. It must be defined before the form, whose construction reads it.
const TBanda Canhoto = {{69, 24, "RAZAO_SOCIAL_CLIENTE", "", 60, ajCorta, comp17},
                        {69, 57, "VALOR_TOTAL", "#0.00", 10, ajDireita},
                        {69, 71, "@NUMERO", "", 0, ajTexto, expandido}};

// The foot of a sheet that is not the last: notice, asterisks, sheet number and stub.
TBanda Continua() {
  TBanda b = {TextoFixo(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")};
  static const char *const Dez = "**********", *const Vinte = "********************";
  for (int l : {47, 49})
    for (int c : {2, 20, 36, 50, 67}) b.push_back(TextoFixo(l, c, Dez));
  // Carrier lines, with the length chosen for the box: twenty asterisks for names and addresses,
  // two for the freight type and the state.
  for (const TCampoNota &c : {TextoFixo(52, 2, Vinte), TextoFixo(52, 53, Dez), TextoFixo(52, 63, "**"), TextoFixo(52, 67, Dez),
                              TextoFixo(54, 2, Vinte), TextoFixo(54, 44, Vinte), TextoFixo(54, 63, "**"),
                              TextoFixo(54, 67, Dez), TextoFixo(56, 2, "**")})
    b.push_back(c);
  for (int c : {15, 33, 44, 57, 71}) b.push_back(TextoFixo(56, c, Dez));
  b.push_back({65, 13, "@FOLHA"});
  // The stub goes in here because this band has to hold the whole foot of a continued sheet.
  b.insert(b.end(), Canhoto.begin(), Canhoto.end());
  return b;
}

// The columns every row prints, a product or not.
const TBanda Classificacao = {{0, 31, "CODIGO_NATUREZA_OPERACAO", "", 25, ajCorta, C12},
                              {0, 36, "CLASSIFICACAO_FISCAL", "", 4, ajCorta, C12},
                              {0, 40, "CODIGO_SITUACAO_TRIBUTARIA", "", 0, ajTexto, C12},
                              {0, 44, "CODIGO_UNIDADE_MEDIDA", "", 2, ajCorta, C12}};

const TFormularioDevolucao Pradela = {
    .linhas = 72, .colunas = 83, .lpp = Seis, .fonte = S10cpp,
    .cabecalho = {TextoFixo(6, 61, "XX"),
                  {6, 70, "@NUMERO", "", 0, ajTexto, expandido},
                  {11, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {11, 28, "@CFOP", "", 0, ajTexto, comp20},
                  {14, 2, "RAZAO_SOCIAL_CLIENTE", "", 94, ajCorta, comp17},
                  {14, 53, "@DOCUMENTO"},
                  {14, 73, "DATA_EMISSAO"},
                  {16, 2, "ENDERECO_CLIENTE", "", 77, ajCorta, comp17},
                  {16, 49, "BAIRRO_CLIENTE", "", 23, ajCorta, comp17},
                  {16, 62, "CEP_CLIENTE"},
                  {16, 73, "DATA_ENTRADA"},
                  {18, 2, "CIDADE_CLIENTE"},
                  {18, 38, "FONE_CLIENTE", "", 0, ajTexto, comp17},
                  {18, 49, "UF_CLIENTE"},
                  {18, 53, "@INSCRICAO"}},
    .linhaItens = 25,
    .itens = Bandas({{0, 2, "CODIGO_PRODUTO", "#####", 5, ajDireita, C12}, {0, 8, "@DESCRICAO", "", 27, ajTexto, C12}},
                 Bandas(Classificacao, {{0, 45, "@QUANTIDADE", "##,###.000", 12, ajDireita, C12},
                                     {0, 55, "VALOR_UNITARIO", M, 9, ajDireita, C12},
                                     {0, 65, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita, C12},
                                     {0, 76, "@ALIQUOTA", "#0", 0, ajTexto, C12}})),
    .colunaDesconto = 8, .colunaValorDesconto = 65, .colunaObservacao = 8,
    .colunaPecas = 0, .larguraPecas = 70, .limite = 0, .larguraDescricaoKg = 20,
    .rodape = {{47, 3, "BASE_ICMS", M, 10, ajDireita},
               {47, 20, "IMPOSTO_ICMS", M, 10, ajDireita},
               {47, 70, "TOTAL_PRODUTOS", M, 10, ajDireita},
               {49, 3, "FRETE", M, 10, ajDireita},
               {49, 36, "DESPESAS_ACESSORIAS", M, 10, ajDireita},
               {49, 50, "VALOR_TOTAL_IPI", M, 10, ajDireita},
               {49, 70, "VALOR_TOTAL", M, 10, ajDireita},
               {52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {52, 50, "TIPO_FRETE"},
               {52, 53, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {52, 65, "@TRANSPORTADORA"},
               {54, 2, "ENDERECO_TRANSPORTADORA"},
               {54, 44, "CIDADE_TRANSPORTADORA"},
               {54, 63, "UF_TRANSPORTADORA"},
               {54, 66, "INSCRICAO_ESTADUAL_TRANSP"},
               {56, 6, "QUANTIDADE_VOLUMES"},
               {56, 19, "ESPECIE_VOLUMES"},
               {56, 56, "@BRUTO", "###.00", 10, ajDireita},
               {56, 70, "PESO_LIQUIDO", "###.00", 10, ajDireita}},
    .linhaNotas = 59, .ultimaLinhaNotas = 62, .colunaNotas = 2,
    .canhoto = Canhoto,
    .folhas = [] {
      // A lambda, because the shared function returns a finished structure and two of its members
      // still have to be set for this form alone; Parvani takes the result unchanged.
      TFolhasDevolucao f = FolhasTransporte(11, 24, Continua(), {65, 13, "@FOLHA"},
                                            Bandas({{0, 8, "DESCRICAO_PRODUTO", "", 50, ajCorta, C12}},
                                                Bandas(Classificacao, {{0, 65, "@VALOR", M, 10, ajDireita, C12}})));
      // a full continued sheet's carried line would fall on the notice
      f.linhaAviso = 37;
      // Three pieces of 70 characters hold the first 210 of the text, in comp17 from column 2.
      f.observacoesIcms = {{1, 70, 2, comp17}, {71, 70, 2, comp17}, {141, 70, 2, comp17}};
      return f;
    }(),
    .dialogo = true, .marcaPelaNota = true, .itensFaturamento = true,
};

}  // namespace

// LinhaCorpo is the line before the first row, 24 here for rows from 25, and is used for continued
// sheets too, so their rows start at the same height.
TFolhasDevolucao FolhasTransporte(int Linhas, int LinhaCorpo, const TBanda &Continua, const TCampoNota &UltimaFolha,
                                  const TBanda &SemProduto) {
  // Both texts are 13 letters and spaces plus 43 dots, 56 characters from column 8 to 63, just
  // before the total. They are static so that the characters outlive the call for any band keeping
  // the pointer, and local so that they are ready on first use, even when Parvani's table is built
  // before this unit's objects.
  static const QByteArray de = ("DE TRANSPORTE" + QString(43, '.')).toLatin1(), a = ("A TRANSPORTAR" + QString(43, '.')).toLatin1();
  // The two totals start at 65 and 66 with widths 10 and 9, so right-aligned they both end at
  // column 74.
  return {.linhas = Linhas, .linhaCorpo = LinhaCorpo, .linhaCorpoContinuada = LinhaCorpo, .continua = Continua,
          .ultimaFolha = UltimaFolha, .porFolha = Linhas, .umAMenos = false, .quebraNoUltimo = false,
          .deTransporte = {TextoFixo(0, 8, de.constData()), {0, 65, "@TOTAL", M, 10, ajDireita}},
          .aTransportar = {TextoFixo(0, 8, a.constData()), {0, 66, "@TOTAL", "##,###,##0.00", 9, ajDireita}},
          .semProduto = SemProduto};
}

// The form is complete before the first call, including the members set by the lambda, and is not
// changed afterwards.
void impressao_nota_devolucao_pradela(TComponent *Tela, TRDprint *RDprint) { ImprimeNotasDevolucao(Tela, RDprint, Pradela); }
