// The forms of Vantero's Zalvento and Mirocca plants: titles two to a line and no amount in
// words; Zalvento adds a receipt with the product rows below the stub.
#include "U_ImpressaoNotaSaidaZalvento.h"

#include "U_ImpressaoNotaSaida.h"

namespace {

const char *const M = "###,###,##0.00";
// A field without a column name, whose fixed text "0,00" is all it prints.
TCampoNota Zero(int linha, int coluna) { return {linha, coluna, "", "", 0, ajTexto, {}, "0,00"}; }

const TLayoutNotaSaida Zalvento = {
    .linhas = 96, .colunas = 150, .larguraPeca = 122, .colunaObservacao = 16, .limiteCorpo = 20, .linhaItens = 22,
    .cabecalho = {{3, 87, "", "", 0, ajTexto, {}, "XX"},
                  {3, 120, "@NUMERO", "", 0, ajTexto, expandido},
                  {8, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                  {8, 48, "@CFOP"},
                  {11, 5, "NOME_CLIENTE"},
                  {11, 92, "@CNPJ"},
                  {11, 123, "DATA_EMISSAO"},
                  {13, 5, "ENDERECO_CLIENTE"},
                  {13, 81, "BAIRRO_CLIENTE"},
                  {13, 104, "CEP_CLIENTE"},
                  {13, 123, "DATA_SAIDA"},
                  {15, 5, "CIDADE_CLIENTE"},
                  {15, 61, "FONE_CLIENTE"},
                  {15, 83, "UF_CLIENTE"},
                  {15, 92, "@IE"},
                  {15, 123, "HORA_SAIDA"}},
    .linhaExtenso = 0, .colunaExtenso = 0,
    .titulos = {BandaTitulo(17, 12, 38, 57), BandaTitulo(17, 79, 104, 123), BandaTitulo(18, 12, 38, 57),
                BandaTitulo(18, 79, 104, 123), BandaTitulo(19, 79, 104, 123)},
    .itens = {{0, 6, "CODIGO_PRODUTO", "#######", 7},
              {0, 16, "DESCRICAO", "", 40, ajCorta},
              {0, 68, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 78, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 82, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 91, "PESO_LIQUIDO", "#####.00"},
              {0, 104, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 122, "TOTAL_ITEM", M, 10, ajDireita},
              {0, 134, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaTotalItem = 122,
    .impostos = {{43, 21, "BASE_ICMS", M},
                 {43, 46, "IMPOSTO_ICMS", M},
                 Zero(43, 75),
                 Zero(43, 101),
                 {43, 126, "TOTAL_PRODUTOS", M},
                 {45, 21, "@FRETE"},
                 Zero(45, 46),
                 {45, 75, "DESPESAS_ACESSORIAS", M},
                 {45, 101, "VALOR_TOTAL_IPI", M},
                 {45, 126, "VALOR_TOTAL", M}},
    .transporte = {{48, 5, "RAZAO_SOCIAL_TRANSPORTADORA"},
                   {48, 89, "TIPO_FRETE"},
                   {48, 92, "PLACA_VEICULO"},
                   {48, 120, "CGC_TRANSPORTADORA"},
                   {50, 5, "ENDERECO_TRANSPORTADORA"},
                   {50, 74, "CIDADE_TRANSPORTADORA"},
                   {50, 102, "UF_TRANSPORTADORA"},
                   {50, 120, "INSCRICAO_ESTADUAL_TRANSP"},
                   {52, 11, "QUANTIDADE_VOLUMES"},
                   {52, 32, "ESPECIE_VOLUMES"},
                   {52, 52, "MARCA"},
                   {52, 100, "PESO_BRUTO", "###.00"},
                   {52, 120, "PESO_LIQUIDO", "###.00"}},
    .pedido = {54, 30, "", "", 0, ajTexto, {}, "Pedido No. - "},
    .produzidoPor = {55, 5, "", "", 48},
    .suframa = {55, 5, "", "", 0, ajTexto, {}, "CADASTRO SUFRAMA Nº "},
    .linhaResumo = 54, .colunasResumo = {54, 63, 76, 95, 111}, .larguraObservacaoResumo = 18,
    .linhaPauta = 56, .linhaListaPauta = 58, .primeiraPosicaoPauta = 0, .colunasPauta = {5, 32, 59},
    .linhaClassificacao = 62, .colunasClassificacao = {54, 70, 86, 102},
    .motorista = {63, 5, "", "", 100, ajCorta, {}, "Motorista: "},
    .canhoto = {{66, 20, "DATA_EMISSAO"},
                {66, 36, "NOME_CLIENTE", "", 9 + 52, ajCorta, {}, "Cliente: "},
                {66, 90, "VALOR_TOTAL", M, 0, ajTexto, {}, "Valor Total: "},
                {66, 118, "@NUMERO", "", 0, ajTexto, expandido}},
    .recibo = {{70, 11, "NOME_CLIENTE", "", 52, ajCorta},
               {70, 75, "@ROMANEIO", "", 52, ajCorta},
               {70, 114, "DATA_EMISSAO"}},
    .linhaReciboItens = 72,
    .reciboItens = {{0, 9, "CODIGO_PRODUTO", "#######", 7, ajDireita},
                    {0, 17, "DESCRICAO", "", 70, ajCorta},
                    {0, 101, "PESO_LIQUIDO", "#####.00"},
                    {0, 108, "VALOR_UNITARIO", M, 10, ajDireita},
                    {0, 122, "TOTAL_ITEM", M, 10, ajDireita}},
};

// Mirocca: the same form a line or so higher, at most four titles and no receipt. Its
// fiscal-price list starts on the last list line under the head and then fills columns of
// four, 27 columns apart, from the list's top line.
TLayoutNotaSaida MiroccaDeZalvento() {
  // Works on a copy, so whatever is not assigned below stays as in Zalvento, page size and title
  // positions included; a change to those in Zalvento reaches Mirocca too.
  TLayoutNotaSaida m = Zalvento;
  // Replaced whole, because the move is not even: name, address and city go up a line, while CNPJ
  // and issue date stay on 11 and the state on 15.
  m.cabecalho = {{2, 85, "", "", 0, ajTexto, {}, "XX"},
                 {2, 120, "@NUMERO", "", 0, ajTexto, expandido},
                 {7, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                 {7, 47, "@CFOP"},
                 {10, 5, "NOME_CLIENTE"},
                 {11, 88, "@CNPJ"},
                 {11, 123, "DATA_EMISSAO"},
                 {12, 5, "ENDERECO_CLIENTE"},
                 {13, 81, "BAIRRO_CLIENTE"},
                 {13, 103, "CEP_CLIENTE"},
                 {13, 123, "DATA_SAIDA"},
                 {14, 5, "CIDADE_CLIENTE"},
                 {15, 61, "FONE_CLIENTE"},
                 {15, 81, "UF_CLIENTE"},
                 {15, 92, "@IE"},
                 {15, 123, "HORA_SAIDA"}};
  m.titulos.pop_back();
  m.linhaItens = 21;
  m.itens = {{0, 6, "CODIGO_PRODUTO", "#######", 7},
             {0, 16, "DESCRICAO", "", 40, ajCorta},
             {0, 72, "QUANTIDADE", "00#.###", 7, ajDireita},
             {0, 83, "CODIGO_SITUACAO_TRIBUTARIA"},
             {0, 87, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
             {0, 91, "PESO_LIQUIDO", "#####.00"},
             {0, 100, "VALOR_UNITARIO", M, 10, ajDireita},
             {0, 118, "TOTAL_ITEM", M, 10, ajDireita},
             {0, 133, "ALIQUOTA_ICMS", "#0.0"}};
  // Moves the fields that stand exactly on line de and keeps their columns. Calls run one after
  // the other, so a target must not be the source of a later call on the same band, or its fields
  // would move twice; 43 to 39 and 45 to 41 do not meet.
  const auto sobe = [](TBanda &b, int de, int para) {
    for (TCampoNota &c : b)
      if (c.linha == de) c.linha = para;
  };
  sobe(m.impostos, 43, 39);
  sobe(m.impostos, 45, 41);
  m.transporte = {{45, 5, "RAZAO_SOCIAL_TRANSPORTADORA"},
                  {45, 89, "TIPO_FRETE"},
                  {45, 92, "PLACA_VEICULO"},
                  {45, 120, "CGC_TRANSPORTADORA"},
                  {46, 5, "ENDERECO_TRANSPORTADORA"},
                  {47, 74, "CIDADE_TRANSPORTADORA"},
                  {47, 102, "UF_TRANSPORTADORA"},
                  {47, 120, "INSCRICAO_ESTADUAL_TRANSP"},
                  {48, 11, "QUANTIDADE_VOLUMES"},
                  {48, 32, "ESPECIE_VOLUMES"},
                  {48, 52, "MARCA"},
                  {49, 100, "PESO_BRUTO", "###.00"},
                  {49, 120, "PESO_LIQUIDO", "###.00"}};
  m.pedido.linha = 50;
  m.produzidoPor.linha = 51;
  // Equal to pedido.linha, as in Zalvento, where both are 54: the summary begins at column 54, to
  // the right of the order text.
  m.linhaResumo = 50;
  m.linhaPauta = 59;
  m.primeiraPosicaoPauta = 3;
  m.colunasPauta = {5, 32, 59, 86};
  m.linhaClassificacao = 59;
  m.motorista.linha = 61;
  sobe(m.canhoto, 66, 64);
  // With both bands empty there is no receipt field left to place, though linhaReciboItens keeps
  // its copied 72.
  m.recibo.clear();
  m.reciboItens.clear();
  return m;
}

// Has to stay below Zalvento: objects of one source file are initialised in the order of their
// definitions, and the copy would otherwise be taken from a table not yet filled.
const TLayoutNotaSaida Mirocca = MiroccaDeZalvento();

}  // namespace

// The two entry points differ in the table alone; each dereferences F twice, so it must point to a
// live form.
void impressao_nota_saida_vantero_zalvento(TComponent **F) { ImprimeNotasSaida(ContextoNotaFaturada(**F), Zalvento); }

void impressao_nota_saida_vantero_mirocca(TComponent **F) { ImprimeNotasSaida(ContextoNotaFaturada(**F), Mirocca); }
