// The mechanism of Sabrino's forms, and Plenzo's.
#include "U_Impressao_Nota_Avulsa_Plenzo.h"

#include "U_KOVRA.h"
#include "U_Utils.h"

#include <SysUtils.h>

#include <memory>

namespace {

// Prints notes from a table of positions, so that a form needs only a TFormularioSabrino, a
// closing function and a note query. ImprimeFormularioSabrino sets the page and makes one TSabrino
// for each note. Its Imprime reads the items twice, first to estimate the rows and then to print
// them, while a TQuebraPaginaA keeps the current row and the carried total and calls back for the
// foot and head of a sheet. The body text, the totals, the form's fecho and the marking of the
// note follow in that order.
const char *const M = "###,###,##0.00";

// The text to replace must occur exactly once. Q_ASSERT checks this in debug builds only; in a
// release build a changed base query would pass through with no replacement, or with several.
QString Troca(QString sql, const char *de, const QString &para) {
  Q_ASSERT(sql.count(QLatin1String(de)) == 1);
  return sql.replace(QLatin1String(de), para);
}

class TSabrino {
public:
  // Keeps references, so the printer, the table and the note must outlive the object; it is made
  // for one note and dropped after Imprime.
  TSabrino(TComponent *C, TRDprint &P, const TFormularioSabrino &L, TQuery &N) : C(C), P(P), L(L), N(N) {}
  void Imprime();

private:
  TComponent *C;
  TRDprint &P;
  const TFormularioSabrino &L;
  TQuery &N;

  QString Limpo(const QString &t) const { return L.limpa ? RemoveCaracteresEspeciais(t) : t; }
  // Row 0 leaves each field on its own row; another value puts the whole band on that row, as the
  // item fields need, whose own row is 0.
  void Banda(const TBanda &b, TDataSet &d, int linha = 0);
  // Its decimal text, or its last six digits when longer (Seis), else "000000".
  void Numero(int linha, int coluna, bool seis) {
    // For 1234567 Seis prints 234567; for 1234 it prints 1234, and without Seis 001234.
    const double numero = NumeroNotaAvulsa(N);
    const QString texto = QString::number(qint64(numero));
    P.Imp(linha, coluna, seis ? texto.right(6) : FormatFloat("000000", numero));
  }
  void Cabecalho();
  void Continuacao();
  void Parcelas();
  void Marca();
};

// Text fields through the form's cleaning; "@NATUREZA" is the code, "-" and the description.
void TSabrino::Banda(const TBanda &b, TDataSet &d, int linha) {
  for (const TCampoNota &c : b) {
    const int l = linha ? linha : c.linha;
    // The test for @NATUREZA comes first because the next one would send it, like any name with
    // '@', to the shared band printer. That printer also gets fields with a number format or with
    // no name; what is left is plain text and goes through Limpo.
    if (QLatin1StringView(c.campo) == QLatin1StringView("@NATUREZA"))
      ImprimeCampoNota(P, c, l,
                       N.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() + "-" +
                           N.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString());
    else if (*c.campo == '@' || *c.formato || !*c.campo)
      ImprimeBandaNotaAvulsa(P, {c}, N, d, l);
    else
      ImprimeCampoNota(P, c, l, Limpo(d.FieldByName(c.campo)->AsString()));
  }
}

void TSabrino::Cabecalho() {
  Banda(L.cabecalho, N);
  ImprimeCampoNota(P, L.inscricao, L.inscricao.linha, InscricaoFormatada(N));
  if (L.hora.coluna) ImprimeCampoNota(P, L.hora, L.hora.linha, TimeToStr(Now()));
}

void TSabrino::Continuacao() {
  // Parcelas is not called from here, so the titles stand on the first sheet only.
  if (!L.linhaNumero) return Cabecalho();
  P.Imp(L.linhaNumero, 63, "XX");
  Numero(L.linhaNumero, 86, false);
  Banda(L.continuacao, N);
}

void TSabrino::Parcelas() {
  std::unique_ptr<TQuery> t(new TQuery);
  t->SetDatabaseName("Data_Base");
  t->SQL()->SetText(" SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR \n"
                    "   FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R \n"
                    "  WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER \n"
                    "    AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA \n"
                    "  ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO");
  t->ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  t->Open();
  // Down first, then across: titles 0 and 1 take the two rows at column 2, titles 2 and 3 the same
  // rows at column 50. The query sorts by due date, so the four earliest print and later ones are
  // left out.
  for (int k = 0; k < 4 && !t->Eof(); ++k, t->Next()) {
    const int linha = L.linhaParcelas + k % 2, coluna = k < 2 ? 2 : 50;
    P.Imp(linha, coluna, t->FieldByName("NUMERO_TITULO")->AsString());
    P.Imp(linha, coluna + 15, t->FieldByName("DATA_VENCIMENTO")->AsString());
    P.Imp(linha, k < 2 ? 31 : 78, CompletaEspacosEsquerda(FormatFloat(M, t->FieldByName("VALOR")->AsFloat()), 15));
  }
}

// A numbered note takes its number, titles, counter and the customer's state; one only
// printed is marked. No COMMIT of its own: the run commits once the job printed.
void TSabrino::Marca() {
  if (NotaNumeradaAvulsa(N)) return MarcaNotaAvulsa(C, N, {.comUf = true});
  if (N.FieldByName("SITUACAO")->AsString() == "I") return;
  std::unique_ptr<TQuery> q(new TQuery(C));
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(" BEGIN  \n"
                    " UPDATE KOVRA_MAT.NOTA_SAIDA  \n"
                    "        SET SITUACAO = 'I' \n"
                    "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n"
                    " END;          ");
  q->ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  q->ExecSQL();
}

void TSabrino::Imprime() {
  // The outer joins keep items that have no product, material or line. A unit of '0' turns
  // quantity and unit price into 0 but leaves VALOR_TOTAL. With a service area the sort starts
  // with TIPO, which puts 'P' before 'S', so the services follow the products.
  std::unique_ptr<TQuery> i(ConsultaNotaAvulsa(
      C,
      QString(" SELECT NS.TIPO, NS.CODIGO_PRODUTO, NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,\n"
              "        NS.PESO, (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
              "        NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
              "        NS.CODIGO_UNIDADE_MEDIDA, P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA\n"
              "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P, KOVRA_MAT.V_MATERIAL M, KOVRA_VEN.LINHA L\n"
              "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
              "    AND P.CODIGO_PRODUTO (+) = TO_CHAR(NS.CODIGO_PRODUTO)\n"
              "    AND M.CODIGO_MATERIAL (+) = P.CODIGO_MATERIAL\n"
              "    AND L.SEQUENCIAL_LINHA (+) = P.SEQUENCIAL_LINHA\n"
              "  ORDER BY %1NS.SEQUENCIAL_ITEM_NOTA_SERVICO")
          .arg(L.linhaServicos ? "NS.TIPO, " : ""),
      "SEQ_NOTA", N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  const auto descricao = [&] { return JuntaLinhas(RemoveCaracteresEspeciais(i->FieldByName("DESCRICAO")->AsString())); };
  // Without a service area each item is treated as a product, whatever its TIPO.
  const auto produto = [&] { return !L.linhaServicos || i->FieldByName("TIPO")->AsString() == "P"; };
  // The line estimate: a row, two for an observation longer than 55; the lot flag only from
  // a product that has an observation. The sheet allowance reckons every line.
  int linhas = 0, todas = 0;
  bool lote = false;
  for (; !i->Eof(); i->Next()) {
    const QString observacao = i->FieldByName("OBSERVACAO")->AsString();
    linhas += observacao.size() > 55 ? 2 : 1;
    todas += 1 + (observacao.isEmpty() ? 0 : observacao.size() > 55 ? 2 : 1);
    // Extra rows of the description: with pieces of 36 and at most 5, 100 characters give 99 / 36
    // = 2, 36 give 35 / 36 = 0 and 200 are held to 4. The max keeps an empty description at 0.
    if (produto()) todas += std::min(L.descricao.pecas - 1, int(std::max<qsizetype>(0, descricao().size() - 1) / L.descricao.largura));
    if (!observacao.isEmpty() && i->FieldByName("UTILIZA_LOTE_VALIDADE")->AsString() == "S") lote = true;
  }
  i->First();
  Cabecalho();
  if (L.linhaParcelas) Parcelas();
  // Must be declared before q: the callback and q.linhaServicos both refer to it, so q sees each
  // step the service rows take.
  int servico = L.linhaServicos;
  TQuebraPaginaA q(
      P, L.transporte, linhas, todas, L.primeiraLinha,
      [&] {
        Banda(L.asteriscos, N);
        if (L.linhaPe) Numero(L.linhaPe, 5, true);
      },
      [&] {
        Continuacao();
        // On a further sheet the services start one row lower, row 34 for Plenzo.
        servico = L.linhaServicos + 1;
      });
  if (L.linhaServicos) {
    q.linhaServicos = &servico;
    q.ultimaLinhaServicos = L.linhaServicos + 4;
  }
  double produtos = 0, servicos = 0;
  const TCampoNota peca = {0, L.descricao.coluna, ""};
  for (; !i->Eof(); i->Next()) {
    const double valor = i->FieldByName("VALOR_TOTAL")->AsFloat();
    // Added before the item prints, so that a break inside its description finds it already
    // counted.
    q.total += valor;
    const QString tipo = i->FieldByName("TIPO")->AsString();
    if (produto()) {
      ++q.folha;
      if (L.codigo && !i->FieldByName("CODIGO_PRODUTO")->IsNull())
        P.Imp(q.linha, 1, CompletaEspacosEsquerda(FormatFloat("#####", i->FieldByName("CODIGO_PRODUTO")->AsFloat()), 5));
      Banda(L.item, *i, q.linha);
      produtos += valor;
      const QString texto = descricao();
      ImprimeCampoNota(P, peca, q.linha, texto.left(L.descricao.largura));
      for (int k = 1; k < L.descricao.pecas && texto.size() > L.descricao.largura * k; ++k) {
        ++q.linha;
        ++q.folha;
        // The estimate in linhas left the description's extra rows out, so they are added as they
        // appear. The check runs before the piece prints and may move q.linha to a new sheet; the
        // text was read beforehand and is not affected.
        q.totalLinhas += 1;
        q.VerificaQuebraPagina();
        ImprimeCampoNota(P, peca, q.linha, PecaTexto(texto, L.descricao.largura, k));
      }
    } else if (tipo == "S") {
      const QString texto = JuntaLinhas(i->FieldByName("DESCRICAO")->AsString());
      // Up to 68 characters print as they are. A cleaned text of 150 is cut into 68, 67 and 15 on
      // rows 33, 34 and 35; servico moves on by two here and by one at the end of the item, so the
      // next service takes 36.
      if (texto.size() <= 68) {
        P.Imp(servico, 2, texto);
      } else {
        const QString limpo = RemoveCaracteresEspeciais(texto);
        P.Imp(servico, 2, limpo.left(68));
        P.Imp(++servico, 2, limpo.mid(68, 67));
        P.Imp(++servico, 2, limpo.mid(135, 200));
      }
      servicos += valor;
    }
    if (!i->FieldByName("OBSERVACAO")->IsNull()) {
      const QString observacao = Limpo(i->FieldByName("OBSERVACAO")->AsString());
      // A product's observation starts on the row below it, and the loop leaves q.linha on the
      // next free row, so this branch does not step again. A service's observation also prints at
      // q.linha, among the product rows.
      if (produto()) ++q.linha;
      // 80 characters give rows of 55 and 25; what lies beyond the 155th is not printed.
      for (const QString &parte : {observacao.left(55), observacao.mid(55, 100)}) {
        if (parte.isEmpty()) continue;
        ++q.folha;
        q.VerificaQuebraPagina();
        P.ImpF(q.linha, L.colunaObservacao, parte, comp17);
        ++q.linha;
      }
      // the next service takes the row below, not this one's
      if (!produto()) ++servico;
    } else if (produto()) {
      ++q.linha;
    } else {
      ++servico;
    }
    q.VerificaQuebraPagina();
  }
  int linha = L.linhaCorpo;
  ImprimeTextoQuebrado(P, PecasSabrino(90, 4, L.colunaCorpo), Limpo(N.FieldByName("OBSERVACOES_CORPO")->AsString()), linha);
  Banda(L.totais, N);
  L.fecho(C, P, N, lote, produtos, servicos);
  Marca();
}

// Fits the fecho pointer of the table; the lot flag has no use on this form. VALOR_ISS comes from
// the column that impressao_nota_avulsa_plenzo adds to the note query, so the two must change
// together.
void FechoPlenzo(TComponent *C, TRDprint &P, TDataSet &N, bool, double Produtos, double Servicos) {
  P.Imp(36, 82, FormatFloat(M, N.FieldByName("VALOR_ISS")->AsFloat()));
  P.Imp(38, 82, FormatFloat(M, Servicos));
  P.Imp(41, 82, FormatFloat(M, Produtos));
  // Taxes 1, 2 and 11 are left out; IssNotaPradela sums 11 as the ISS, which has its own place
  // here in row 36.
  std::unique_ptr<TQuery> r(ConsultaNotaAvulsa(C,
                                               " SELECT I.DESCRICAO, T.ALIQUOTA, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO \n"
                                               "   FROM KOVRA_FIS.TRIBUTACAO_SAIDA T, KOVRA_FIS.TIPO_IMPOSTO I \n"
                                               "  WHERE T.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO \n"
                                               "    AND T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA \n"
                                               "    AND T.CODIGO_TIPO_IMPOSTO NOT IN (1,2,11) \n"
                                               "  GROUP BY I.DESCRICAO, T.ALIQUOTA \n"
                                               "  ORDER BY I.DESCRICAO, T.ALIQUOTA",
                                               "SEQUENCIAL_NOTA", N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  if (!r->Eof()) P.Imp(53, 2, "RETENCAO CONFORME LEI 10833/2003");
  for (int linha = 54; !r->Eof(); r->Next(), ++linha) {
    P.Imp(linha, 2, r->FieldByName("DESCRICAO")->AsString());
    P.Imp(linha, 14, FormatFloat("##0.00", r->FieldByName("ALIQUOTA")->AsFloat()) + "%");
    P.Imp(linha, 22, CompletaEspacosEsquerda(FormatFloat(M, r->FieldByName("IMPOSTO_DEBITADO")->AsFloat()), 10));
  }
}

TBanda ItemSabrino() {
  return {{0, 48, "CODIGO_SITUACAO_TRIBUTARIA"},
          {0, 52, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
          {0, 53, "QUANTIDADE", "00#.###", 7, ajDireita},
          {0, 65, "VALOR_UNITARIO", "###,##0.0000", 8, ajDireita},
          {0, 79, "VALOR_TOTAL", M, 10, ajDireita},
          {0, 94, "ICMS", "#0"}};
}

// The initialisers must keep the order in which the struct declares its fields. The field codigo
// is not named and stays true, so the product code prints at column 1, before the description at
// 7. The body text from row 29 lies between the products and the services, and the totals start at
// 41.
const TFormularioSabrino Plenzo = {
    .transporte = {8, 21, 28, "A TRANSPORTAR....    ", 1, "DE TRANSPORTE ..... ", true, true},
    .primeiraLinha = 21,
    .limpa = true,
    .cabecalho = {TextoFixo(1, 63, "XX"), {6, 1, "DESCRICAO_NATUREZA_OPERACAO", "", 25, ajCorta},
                  {6, 33, "CODIGO_NATUREZA_OPERACAO"}, {9, 2, "NOME_CLIENTE"}, {9, 63, "@DOCUMENTO"},
                  {9, 85, "DATA_EMISSAO"}, {11, 2, "ENDERECO_CLIENTE"}, {11, 48, "BAIRRO_CLIENTE"},
                  {11, 73, "CEP_CLIENTE"}, {11, 85, "DATA_SAIDA"}, {13, 2, "CIDADE_CLIENTE"}, {13, 45, "FONE_CLIENTE"},
                  {13, 59, "UF_CLIENTE"}},
    .inscricao = {13, 63, ""},
    .hora = {13, 85, ""},
    .linhaParcelas = 16,
    .linhaNumero = 1,
    .continuacao = {{6, 1, "@NATUREZA", "", 25, ajCorta}, {6, 33, "CODIGO_NATUREZA_OPERACAO"}, {9, 2, "NOME_CLIENTE"},
                    {9, 63, "@DOCUMENTO"}, {9, 85, "DATA_EMISSAO"}, {11, 2, "ENDERECO_CLIENTE"},
                    {11, 48, "BAIRRO_CLIENTE"}, {11, 73, "CEP_CLIENTE"}, {11, 85, "DATA_SAIDA"},
                    {13, 2, "CIDADE_CLIENTE"}, {13, 45, "FONE_CLIENTE"}, {13, 59, "UF_CLIENTE"}},
    .linhaPe = 62,
    .item = ItemSabrino(),
    .descricao = {36, 5, 7},
    .colunaObservacao = 7,
    .linhaServicos = 33,
    .linhaCorpo = 29, .colunaCorpo = 7,
    .totais = {{41, 8, "BASE_ICMS", M}, {41, 24, "IMPOSTO_ICMS", M}, TextoFixo(41, 50, "0,00"), TextoFixo(41, 70, "0,00"),
               {43, 8, "FRETE", M}, TextoFixo(43, 24, "0,00"), {43, 50, "DESPESAS_ACESSORIAS", M},
               {43, 70, "VALOR_TOTAL_IPI", M}, {43, 82, "TOTAL_PRODUTOS", M},
               {46, 4, "RAZAO_SOCIAL_TRANSPORTADORA"}, {46, 58, "TIPO_FRETE"}, {46, 60, "PLACA_VEICULO"},
               {46, 75, "CGC_TRANSPORTADORA"}, {48, 4, "ENDERECO_TRANSPORTADORA"}, {48, 48, "CIDADE_TRANSPORTADORA"},
               {48, 71, "UF_TRANSPORTADORA"}, {48, 75, "INSCRICAO_ESTADUAL_TRANSP"}, {50, 10, "QUANTIDADE_VOLUMES"},
               {50, 20, "ESPECIE_VOLUMES"}, {50, 72, "PESO_BRUTO", "###.000"}, {50, 85, "PESO_LIQUIDO", "###.000"}},
    .asteriscos = {TextoFixo(35, 82, "*****"), TextoFixo(37, 82, "*****"),
                   TextoFixo(41, 8, "******"), TextoFixo(41, 24, "******"), TextoFixo(41, 50, "******"),
                   TextoFixo(41, 70, "******"), TextoFixo(41, 82, "******"), TextoFixo(43, 8, "******"),
                   TextoFixo(43, 24, "******"), TextoFixo(43, 50, "******"), TextoFixo(43, 70, "******"),
                   TextoFixo(43, 82, "******"), TextoFixo(46, 4, "****************"), TextoFixo(46, 58, "***"),
                   TextoFixo(46, 60, "********"), TextoFixo(46, 75, "***"), TextoFixo(48, 4, "****************"),
                   TextoFixo(48, 48, "****************"), TextoFixo(48, 71, "***"), TextoFixo(48, 75, "*********"),
                   TextoFixo(50, 10, "***"), TextoFixo(50, 20, "*****"), TextoFixo(50, 72, "*******"),
                   TextoFixo(50, 85, "*******")},
    .fecho = FechoPlenzo,
};

}  // namespace

TPecasTexto PecasSabrino(int Largura, int Pecas, int Coluna, TFonteSet Fonte) {
  TPecasTexto p;
  // Starts count from 1: four pieces of 42 begin at 1, 43, 85 and 127 and hold 168 characters
  // together.
  for (int k = 0; k < Pecas; ++k) p.push_back({k * Largura + 1, Largura, Coluna, Fonte});
  return p;
}

void ImprimeAdicionaisSabrino(TRDprint &P, const QString &Texto, int Inteira, int Linha, int Coluna) {
  if (Texto.size() <= Inteira) P.Imp(Linha, Coluna, Texto);
  else ImprimeTextoQuebrado(P, PecasSabrino(42, 4, Coluna, comp12), Texto, Linha);
}

// The extra columns are already in the text when Troca runs, so they must not contain one of the
// replaced phrases, or the count of one fails.
QString SqlNotasSabrino(bool ComNome, const QString &Colunas) {
  QString sql = SqlNotasAvulsas(Colunas);
  sql = Troca(sql, "ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME NOME_CLIENTE", "ENTIDADE.NOME NOME_CLIENTE");
  sql = Troca(sql, "PROPRIEDADE_RURAL.ENDERECO ||' '|| PROPRIEDADE_RURAL.NUMERO",
              ComNome ? "PROPRIEDADE_RURAL.NOME ||'-'|| PROPRIEDADE_RURAL.ENDERECO" : "PROPRIEDADE_RURAL.ENDERECO");
  sql = Troca(sql, "PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR", "PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL");
  sql = Troca(sql, "KOVRA_PEC.PROPRIEDADE_RURAL", "KOVRA_AGR.PROPRIEDADE_RURAL");
  return EntidadeOpcionalNotaAvulsa(sql);
}

void ImprimeFormularioSabrino(TComponent *Chamador, TRDprint *RDprint, const TFormularioSabrino &L,
                              TNumeracaoAvulsa Numeracao, const QString &SqlNotas) {
  TRDprint &P = *RDprint;
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(166);
  P.SetFonteTamanhoPadrao(S12cpp);
  ExecutaNotasAvulsas(Chamador, P, true, [&](TQuery &N) { TSabrino(Chamador, P, L, N).Imprime(); }, SqlNotas, Numeracao);
}

// The added column begins with a comma because it continues the select list. It sums the ISS item
// by item: 1000 at 5 and 200 at 2 give 50 + 4 = 54.
void impressao_nota_avulsa_plenzo(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioSabrino(
      Chamador, RDprint, Plenzo, numeroSempreSalto,
      SqlNotasSabrino(false, ",\n       (SELECT SUM(I.VALOR_TOTAL * I.ISS / 100) FROM KOVRA_MAT.ITEM_NOTA_SERVICO I\n"
                             "         WHERE I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS"));
}
