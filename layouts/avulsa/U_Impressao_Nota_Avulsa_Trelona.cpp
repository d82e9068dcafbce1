// Trelona's form for stand-alone notes of goods and services.
#include "U_Impressao_Nota_Avulsa_Trelona.h"

#include "U_Impressao_Nota_Avulsa.h"
#include "U_Impressao_Nota_Avulsa_Pradela.h"
#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <algorithm>
#include <cmath>

namespace {

// Prints notes with products from row 26 and services from row 42, each area with a running total.
// An object made for each note reads two queries that return items and discounts in the same
// shape. The main loop prints one product a pass and then calls the service block, which waits
// until the product area is full or the products are done, prints what it can and changes the
// sheet if anything is left. After the loop come the service totals, the note totals and the
// observations at the foot, and the mark on the note closes the work.
const char *const M = "###,###,##0.00";

// Blanks added up to the width: before the text for "D", after it otherwise; never cut.
QString AlinhaTexto(const QString &Texto, int Largura, const QString &Lado) {
  // A text as wide as the box or wider comes back unchanged. Otherwise, for a width of 6, 123
  // becomes three blanks and 123 with D, or 123 and three blanks with any other side.
  if (Texto.size() >= Largura) return Texto;
  return Lado == "D" ? QString(Largura - Texto.size(), ' ') + Texto : Texto + QString(Largura - Texto.size(), ' ');
}

// The note's items of a kind, then its discounts (once each, where it has items of that kind),
// in the text order of the items' sequence.
QString SqlItens(char Tipo) {
  const bool produto = Tipo == 'P';
  // Both halves of the union must keep the same columns in the same order: the two extra columns
  // for products are matched by two nulls in the discount half. A discount carries its percentage
  // in VALOR_UNITARIO, which is why its bands print that field with a percent mask. Its sequence
  // is null, and Oracle sorts nulls last, so discounts follow the items. As text, item 10 sorts
  // before item 9.
  return QString("SELECT TMP.* FROM (\n"
                 " SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO, NS.CODIGO_PRODUTO,\n"
                 "        %1 DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,\n"
                 "        %2 VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS%3\n"
                 "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS\n"
                 "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND NS.TIPO = '%4'\n"
                 " UNION ALL\n"
                 " SELECT NULL, 'D', NULL,\n"
                 "        DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',\n"
                 "               'TR', 'DESCONTO PROMOCIONAL **', NULL),\n"
                 "        0, 0, D.PERCENTUAL, D.VALOR, 0, 0, 0, 0, 0%5\n"
                 "   FROM (SELECT DISTINCT D.TIPO, D.PERCENTUAL, D.VALOR\n"
                 "           FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO D, KOVRA_MAT.ITEM_NOTA_SERVICO NS\n"
                 "          WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                 "            AND NS.TIPO = '%4') D\n"
                 ") TMP\n ORDER BY TMP.SEQUENCIAL_ITEM_NOTA_SERVICO")
      .arg(produto ? "LTRIM(NS.DESCRICAO)" : "NS.DESCRICAO",
           produto ? "(CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END)" : "NS.VALOR_UNITARIO",
           produto ? ", NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA" : "", QString(QChar(Tipo)),
           produto ? ", NULL, NULL" : "");
}

// The description, printed apart at column 8, is at most 45 wide and ends at column 52, before the
// tax code at 57.
const TBanda Produto = {{0, 57, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 62, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
                        {0, 65, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 74, "VALOR_UNITARIO", "###,##0.0000", 10, ajDireita},
                        {0, 84, "VALOR_TOTAL", M, 10, ajDireita}, {0, 95, "ICMS", "#0", 2, ajDireita}};
const TBanda Desconto = {{0, 74, "VALOR_UNITARIO", "##0.00%", 10, ajDireita}, {0, 84, "VALOR_TOTAL", M, 10, ajDireita}};
// A service text of 45 characters from column 5 ends at 49, right before the quantity at 50.
const TBanda Servico = {{0, 50, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 65, "VALOR_UNITARIO", "###,##0.0000", 10, ajDireita},
                        {0, 74, "VALOR_TOTAL", M, 10, ajDireita}};
const TBanda DescontoServico = {{0, 65, "VALOR_UNITARIO", "##0.00%", 10, ajDireita}, {0, 74, "VALOR_TOTAL", M, 10, ajDireita}};
const TBanda Cabecalho = {{3, 86, "@NUMERO"}, TextoFixo(4, 63, "XX"), {11, 33, "CODIGO_NATUREZA_OPERACAO"},
                          {14, 2, "NOME_ENTIDADE"}, {14, 63, "@DOCUMENTO"}, {14, 86, "DATA_EMISSAO"},
                          {16, 2, "ENDERECO_CLIENTE"}, {16, 49, "BAIRRO_CLIENTE"}, {16, 73, "CEP_CLIENTE"},
                          {16, 86, "DATA_SAIDA"}, {18, 2, "CIDADE_CLIENTE"}, {18, 45, "FONE_CLIENTE"}, {18, 59, "UF_CLIENTE"}};
// These are the positions of the totals band plus 58, 82, the product total that is printed
// separately. A box moved there has to move here as well.
const TBanda Asteriscos = {
    TextoFixo(58, 8, "******"), TextoFixo(58, 24, "******"), TextoFixo(58, 50, "******"), TextoFixo(58, 70, "******"),
    TextoFixo(58, 82, "******"), TextoFixo(60, 8, "******"), TextoFixo(60, 24, "******"), TextoFixo(60, 50, "******"),
    TextoFixo(60, 70, "******"), TextoFixo(60, 82, "******"), TextoFixo(63, 4, "****************"), TextoFixo(63, 56, "*"),
    TextoFixo(63, 60, "********"), TextoFixo(63, 75, "********"), TextoFixo(65, 4, "****************"),
    TextoFixo(65, 48, "****************"), TextoFixo(65, 70, "**"), TextoFixo(65, 75, "*********"), TextoFixo(67, 10, "***"),
    TextoFixo(67, 20, "*****"), TextoFixo(67, 72, "*******"), TextoFixo(67, 85, "*******")};
// Has no field at 58, 82: Imprime prints the product total there on its own, from a calculation
// and not from a column of the note.
const TBanda Totais = {{58, 8, "BASE_ICMS", M}, {58, 24, "IMPOSTO_ICMS", M}, TextoFixo(58, 50, "0,00"), TextoFixo(58, 70, "0,00"),
                       {60, 8, "FRETE", M}, TextoFixo(60, 24, "0,00"), {60, 50, "DESPESAS_ACESSORIAS", M},
                       {60, 70, "VALOR_TOTAL_IPI", M}, {60, 82, "VALOR_TOTAL", M}, {63, 4, "RAZAO_SOCIAL_TRANSPORTADORA"},
                       {63, 56, "TIPO_FRETE"}, {63, 60, "PLACA_VEICULO"}, {63, 75, "CGC_TRANSPORTADORA"},
                       {65, 4, "ENDERECO_TRANSPORTADORA"}, {65, 48, "CIDADE_TRANSPORTADORA"}, {65, 70, "UF_TRANSPORTADORA"},
                       {65, 75, "INSCRICAO_ESTADUAL_TRANSP"}, {67, 10, "QUANTIDADE_VOLUMES"}, {67, 20, "ESPECIE_VOLUMES"},
                       {67, 72, "PESO_BRUTO", "###.000"}, {67, 85, "PESO_LIQUIDO", "###.000"}};

// Pads the piece with blanks to at least 38 characters, so 10 characters gain 28 blanks, while a
// full piece of 45 is left as it is.
QString Peca(const QString &texto, int inicio, int largura) {
  return AlinhaTexto(RemoveAcentos(texto.mid(inicio, largura)), 38, "E");
}

// Keeps the position in both areas of one note. ImprimeItens and Quebra change the rows and
// counters that the other methods go on using, so these must be read again after each call to
// them.
class TTrelona {
public:
  TTrelona(TComponent *C, TRDprint &P, TQuery &N) : C(C), P(P), N(N) {}
  void Imprime();

private:
  TComponent *C;
  TRDprint &P;
  TQuery &N;
  std::unique_ptr<TQuery> p, s;
  // folhaP counts the product lines used on this sheet, saldo is the allowance worked out from the
  // text lengths, and servicos is counted down as the service block works.
  int linhaP = 26, linhaS = 42, folhaP = 0, saldo = 0, servicos = 0;
  // Stays true once set, unlike servicos, which falls while printing; later tests for a note with
  // services need this one.
  bool temServicos = false;
  // primeiro tells where the body observation goes: P after the products, S after the services of
  // a note that has no products. pendente is the rest of the current service's description.
  QString primeiro, pendente;
  double totalP = 0, totalS = 0;

  void Banda(const TBanda &b, TDataSet &d, int linha = 0) { ImprimeBandaNotaAvulsa(P, b, N, d, linha); }
  void Cabecalho(int natureza);
  void LinhaProduto();
  void ImprimeItens();
  void Quebra();
  int Corpo(int linha);
  int ImprimeTextoQuebrado(const QString &texto, int linha);
};

void TTrelona::Cabecalho(int natureza) {
  // The global qualifier is needed because the method has the same name as the band and would hide
  // it.
  Banda(::Cabecalho, N);
  // The cut applies to code, dash and description together: with a limit of 30, a code of four
  // characters leaves 25 for the description.
  P.Imp(11, 1, (N.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() + "-" +
                N.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString()).left(natureza));
  P.Imp(18, 63, InscricaoFormatada(N));
}

void TTrelona::LinhaProduto() {
  totalP += p->FieldByName("VALOR_TOTAL")->AsFloat();
  if (p->FieldByName("TIPO")->AsString() == "D") {
    // When the note has services, the service query returns the same discounts and they print in
    // that area; printing them here too would show them twice.
    if (temServicos) return;
    P.Imp(linhaP, 8, RemoveAcentos(JuntaLinhas(p->FieldByName("DESCRICAO")->AsString())));
    Banda(Desconto, *p, linhaP);
    // A discount returns before folhaP is raised, so it does not count towards the twelve lines
    // that fill the product area.
    return;
  }
  // Without this test an item with no code would be formatted as a number.
  if (!p->FieldByName("CODIGO_PRODUTO")->IsNull())
    P.Imp(linhaP, 1, AlinhaTexto(FormatFloat("######", p->FieldByName("CODIGO_PRODUTO")->AsFloat()), 6, "D"));
  Banda(Produto, *p, linhaP);
  ++folhaP;
  const QString descricao = JuntaLinhas(RemoveCaracteresEspeciais(p->FieldByName("DESCRICAO")->AsString()));
  P.Imp(linhaP, 8, Peca(descricao, 0, 45));
  // Up to four further rows, so 225 characters in all. A text of 100 passes the test for 45 and 90
  // but not for 135, and takes three rows.
  for (int k = 1; k < 5 && descricao.size() > 45 * k; ++k) {
    ++linhaP;
    ++folhaP;
    // May change the sheet between two rows of one description; linhaP then points to the new
    // sheet, where the next piece goes.
    ImprimeItens();
    P.Imp(linhaP, 8, Peca(descricao, 45 * k, 45));
  }
}

// The service block, once the product area is full or the products are done; then the sheet
// changes when anything is left.
void TTrelona::ImprimeItens() {
  // The service block has nothing to do while products remain and the product area still has room.
  if (!p->Eof() && folhaP < 12) return;
  int bloco = 0;
  // One last service row is held back while there are products to print, so that the service area
  // does not end before them.
  while (!s->Eof() && bloco <= 12 && !(!p->Eof() && servicos == 1)) {
    ++bloco;
    if (s->FieldByName("TIPO")->AsString() == "I") {
      // A new service prints its amounts and enters the total once; with text still pending, only
      // the description goes on.
      if (pendente.isEmpty()) {
        totalS += s->FieldByName("VALOR_TOTAL")->AsFloat();
        Banda(Servico, *s, linhaS);
        pendente = JuntaLinhas(RemoveCaracteresEspeciais(s->FieldByName("DESCRICAO")->AsString()));
      }
      P.Imp(linhaS, 5, Peca(pendente, 0, 45));
      pendente.remove(0, 45);
      if (pendente.size() > 1) {
        ++linhaS;
        ++bloco;
        P.Imp(linhaS, 5, Peca(pendente, 0, 45));
        pendente.remove(0, 45);
      }
      // The cursor stays on the service until its text is used up, so the next pass, on this sheet
      // or the next, continues it.
      if (pendente.isEmpty()) s->Next();
    } else {
      // Discounts print one row below the counter, which leaves a blank row after the services.
      // With the counter at 45 the first goes on row 46 and a second one on row 47.
      P.Imp(linhaS + 1, 8, Peca(JuntaLinhas(s->FieldByName("DESCRICAO")->AsString()).left(36), 0, 36));
      Banda(DescontoServico, *s, linhaS + 1);
      s->Next();
    }
    ++linhaS;
    --servicos;
  }
  if (primeiro == "S") linhaS = Corpo(linhaS);
  // Pending text alone is enough to need a further sheet.
  if (!p->Eof() || !s->Eof() || !pendente.isEmpty()) Quebra();
}

void TTrelona::Quebra() {
  // Both carried totals are written at the current rows, so this has to happen before the new page
  // resets them.
  if (totalP > 0) P.Imp(linhaP, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalP));
  if (totalS > 0) P.Imp(linhaS, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalS));
  // Voids the boxes for the service total and its tax, which Imprime fills on the last sheet
  // alone.
  if (temServicos) {
    P.Imp(53, 86, "******");
    P.Imp(48, 86, "******");
  }
  Banda(Asteriscos, N);
  P.Imp(84, 87, QString::number(qint64(N.FieldByName("NOTA_SAIDA")->AsFloat())).right(6));
  P.Novapagina();
  Cabecalho(25);
  linhaP = 26;
  linhaS = 42;
  folhaP = 0;
  if (totalP > 0) {
    P.Imp(26, 2, "DE TRANSPORTE ..... " + FormatFloat(M, totalP));
    // The carried total takes one of the twelve product lines, so eleven remain on this sheet.
    folhaP = 1;
    linhaP = 27;
  }
  if (totalS > 0) {
    P.Imp(42, 2, "DE TRANSPORTE ..... " + FormatFloat(M, totalS));
    linhaS = 43;
  }
}

// The body observation from the line, one row down (four for a long one); the line after it.
int TTrelona::Corpo(int linha) {
  const QString texto = JuntaLinhas(N.FieldByName("OBSERVACOES_CORPO")->AsString());
  // Up to 90 characters fit on one row, placed right below the given line; a longer text starts
  // four rows down and takes up to four rows of 90.
  linha += texto.size() <= 90 ? 1 : 4;
  if (texto.size() <= 90) {
    P.Imp(linha, 7, texto);
    return linha;
  }
  for (int k = 0; k < 4 && texto.size() > 90 * k; ++k) P.Imp(linha + k, 7, PecaTexto(texto, 90, k));
  return linha;
}

int TTrelona::ImprimeTextoQuebrado(const QString &texto, int linha) {
  const QString t = JuntaLinhas(texto);
  // Four pieces of 46 and one of 25 cover 209 characters. Empty pieces take no row, and the next
  // free row is returned so that calls can be chained.
  for (const QString &peca : {t.mid(0, 46), t.mid(46, 46), t.mid(92, 46), t.mid(138, 46), t.mid(184, 25)})
    if (!peca.isEmpty()) P.Imp(linha++, 7, peca);
  return linha;
}

void TTrelona::Imprime() {
  const QVariant nota = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat();
  p.reset(ConsultaNotaAvulsa(C, SqlItens('P'), "SEQ_NOTA", nota));
  s.reset(ConsultaNotaAvulsa(C, SqlItens('S'), "SEQ_NOTA", nota));
  for (; !p->Eof(); p->Next()) {
    const int n = int(p->FieldByName("DESCRICAO")->AsString().size());
    // A product counts one plus its rows of 45, four at most: 100 characters give 1 + 3 = 4, and
    // 200 need five rows but give 1 + 4 = 5.
    saldo += 1 + (n > 45 ? std::min(int(std::ceil(n / 45.0)), 4) : 0);
  }
  for (; !s->Eof(); s->Next()) {
    ++servicos;
    const int n = int(s->FieldByName("DESCRICAO")->AsString().size());
    if (n > 45) saldo += int(std::ceil(n / 45.0));
  }
  // Must be set before the loop, since servicos is counted down from there on.
  temServicos = servicos > 0;
  primeiro = p->RecordCount() > 0 ? "P" : temServicos ? "S" : "";
  // Counting left both cursors at the end; they have to go back before anything prints.
  p->First();
  s->First();
  Cabecalho(30);
  {
    std::unique_ptr<TQuery> t(ConsultaNotaAvulsa(
        nullptr,
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
        "  FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
        "   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO",
        "SEQUENCIAL_NOTA_SAIDA", nota));
    // The payment condition shows only when the note has at least one title.
    if (!t->Eof()) P.Imp(21, 1, "Condicao.:" + N.FieldByName("DESCRICAO_PAGAMENTO")->AsString());
    for (int k = 0; k < 6 && !t->Eof(); ++k, t->Next()) {
      // Six titles at most, filled downwards in two rows and three columns: the fourth, with k =
      // 3, goes on row 21 + 1 = 22 at column 28 + 23 = 51.
      const int linha = 21 + k % 2, coluna = 28 + 23 * (k / 2);
      P.Imp(linha, coluna, t->FieldByName("DATA_VENCIMENTO")->AsString());
      P.Imp(linha, coluna + 8, AlinhaTexto(FormatFloat(M, t->FieldByName("VALOR")->AsFloat()), 13, "D"));
    }
  }
  while (!p->Eof() || !s->Eof()) {
    // The allowance's last unit waits behind more than twelve services only while the product
    // area is full: the service block then moves on, and otherwise nothing would.
    if (!p->Eof() && (saldo > 1 || (saldo == 1 && servicos <= 12) || folhaP < 12)) {
      LinhaProduto();
      // Moving on before the service block runs lets it see that the last product is done.
      p->Next();
      ++linhaP;
      --saldo;
    }
    ImprimeItens();
  }
  // With products, the body text prints once, after the last one; for a note of services alone the
  // service block has already printed it.
  if (primeiro == "P") linhaP = Corpo(linhaP);
  if (temServicos) {
    P.Imp(53, 84, AlinhaTexto(FormatFloat(M, TotalNotaPradela(N, "S")), 10, "D"));
    P.Imp(48, 84, AlinhaTexto(FormatFloat(M, IssNotaPradela(N)), 10, "D"));
  }
  Banda(Totais, N);
  P.Imp(58, 82, FormatFloat(M, TotalNotaPradela(N, "P")));
  QString adicionais;
  {
    // Tax-group observations for the note's order category. DISTINCT keeps one copy, as the join
    // repeats each of them for every item.
    std::unique_ptr<TQuery> o(ConsultaNotaAvulsa(nullptr,
                                                 "SELECT DISTINCT ig.observacao observacao\n"
                                                 "  FROM kovra_ven.item_grupo_icms ig, kovra_mat.item_nota_servico i, kovra_mat.nota_saida n\n"
                                                 " WHERE n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido\n"
                                                 "   AND i.sequencial_nota_saida = n.sequencial_nota_saida\n"
                                                 "   AND n.sequencial_nota_saida = :p_sequencial_nota_saida",
                                                 "p_sequencial_nota_saida", nota));
    for (; !o->Eof(); o->Next()) {
      const QString texto = JuntaLinhas(o->FieldByName("observacao")->AsString());
      adicionais = adicionais.isEmpty() ? texto : adicionais + "/" + texto;
    }
  }
  // The note's own additional observations are a fallback, used only when the tax groups gave no
  // text.
  if (adicionais.isEmpty() && !N.FieldByName("OBSERVACOES_ADICIONAIS")->IsNull())
    adicionais = JuntaLinhas(N.FieldByName("OBSERVACOES_ADICIONAIS")->AsString());
  int linha = 70;
  // Up to 48 characters print on one row in the normal font. A longer text is cut in compressed
  // pieces: 100 characters take rows 70, 71 and 72 as 45, 45 and 10, and at most 177 are printed.
  if (adicionais.size() <= 48) {
    P.Imp(linha, 7, adicionais);
    // An empty text uses no row, so the tax observations that follow then start at row 70.
    if (!adicionais.isEmpty()) ++linha;
  } else {
    for (const QString &peca : {adicionais.mid(0, 45), adicionais.mid(45, 45), adicionais.mid(90, 45), adicionais.mid(135, 42)})
      if (!peca.isEmpty()) P.ImpF(linha++, 7, peca, comp12);
  }
  // a failing statement here is an error like any other: the note is not marked without them
  std::unique_ptr<TQuery> t(ConsultaNotaAvulsa(nullptr,
                                               "SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao\n"
                                               "  FROM kovra_mat.observacao_imposto o, kovra_fis.tributacao_saida trib\n"
                                               " WHERE o.sequencial_natureza_operacao = trib.codigo_natureza_operacao\n"
                                               "   AND o.codigo_tipo_imposto = trib.codigo_tipo_imposto\n"
                                               "   AND trib.sequencial_nota_saida = :sequencial_nota_saida",
                                               "sequencial_nota_saida", nota));
  // Each observation starts on the row that the previous one returned, so they stack without gaps.
  for (; !t->Eof(); t->Next()) linha = ImprimeTextoQuebrado(t->FieldByName("observacao")->AsString(), linha);
  P.Imp(84, 87, FormatFloat("000000", N.FieldByName("NOTA_SAIDA")->AsFloat()));
  MarcaNotaAvulsa(C, N, {.sequencia = false});
}

}  // namespace

void impressao_nota_avulsa_trelona(TComponent *Chamador, TRDprint *RDprint) {
  // Leaving the dialog without confirming ends the run before the page is set up or any note is
  // read.
  if (!Componente<TPrintDialog>(ListaNotaAvulsaAberta(), "PrintDialog1")->Execute()) return;
  TRDprint &P = *RDprint;
  PaginaNotaAvulsa(P, 88, 166, Oito);
  // Set after the page call, so this font size is the one that stays in force.
  P.SetFonteTamanhoPadrao(S12cpp);
  P.OpcoesPreview()->SetPreview(true);
  P.SetTag(0);
  // The three fragments extend the column list, the tables and the conditions of the shared query.
  // The header band needs NOME_ENTIDADE and the title line needs DESCRICAO_PAGAMENTO. Both added
  // tables are outer joined, so a note without a payment condition or collection type still
  // prints.
  ExecutaNotasAvulsas(Chamador, P, false, [&](TQuery &N) { TTrelona(Chamador, P, N).Imprime(); },
                      SqlNotasAvulsas(",\n       ENTIDADE.NOME NOME_ENTIDADE, CP.DESCRICAO DESCRICAO_PAGAMENTO,"
                                      " EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA",
                                      ", KOVRA_VEN.CONDICAO_PAGAMENTO CP, KOVRA_FIN.ESPECIE_COBRANCA EC",
                                      "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                                      "   AND EC.ID_ESPECIE_COBRANCA (+) = NOTA_SAIDA.ID_ESPECIE_COBRANCA\n"));
}
