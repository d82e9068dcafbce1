// Roscalia's forms for stand-alone notes: one mechanism, and the older form's item line.
#include "U_Impressao_Nota_Avulsa_Roscalia.h"

#include "U_KOVRA.h"
#include "U_ContextoImpressao.h"
#include "U_Utils.h"

#include <SysUtils.h>

#include <QRegularExpression>

#include <memory>

namespace {

// Prints Roscalia's stand-alone notes by absolute row and column on an RDprint page.
// ImprimeFormularioRoscalia looks up the chosen rural property, sets up the page and hands
// ExecutaNotasAvulsas the note query, a binder for its parameters and a callback that builds a
// TRoscalia for the note and calls Imprime. Imprime counts the body's rows, prints the header and
// then the body, and closes the last sheet with taxes, totals and carrier. TQuebraPaginaA carries
// row, counters and running total through the body, so these must be kept in step with what is
// printed. A form differs only by its TFormularioRoscalia.
const char *const M = "###,###,##0.00";

// The property's values enter the note query bound, never pasted: an address may hold a quote.
QString SqlNotasRoscalia(bool Propriedade, bool CnpjPropriedade) {
  // Both alternatives of %1 give the same column aliases, so Cabecalho reads the same names with
  // or without a property. The carrier is outer-joined, so a note without one still comes back,
  // while customer and order category must exist. A foreign customer (UF 'EX') has the tax number
  // blanked even when the property supplies it. The notes are those in KOVRA.CLAUSULA_IN under
  // CHAVE 0 when the query runs.
  return QString(
             "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO,\n"
             "       NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,\n"
             "       NOTA_SAIDA.FRETE, NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.QUANTIDADE_VOLUMES,\n"
             "       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.PLACA_VEICULO,\n"
             "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,\n"
             "       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
             "       DECODE(CLIENTE.UF,'EX','',CLIENTE.TELEFONE) FONE_CLIENTE,\n"
             "%1"
             "       %2 CGC_CLIENTE,\n"
             "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN '' ELSE TRANSPORTADORA.RAZAO_SOCIAL END)\n"
             "         RAZAO_SOCIAL_TRANSPORTADORA,\n"
             "       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
             "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
             "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
             "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
             "       KOVRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
             "       KOVRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
             "       KOVRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
             "       KOVRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
             "       KOVRA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,\n"
             "       KOVRA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO\n"
             "  FROM KOVRA_MAT.NOTA_SAIDA, KOVRA_FIN.CLIENTE, KOVRA_VEN.TRANSPORTADORA, KOVRA_VEN.CATEGORIA_PEDIDO,\n"
             "       KOVRA_FIN.TIPO_CLIENTE\n"
             " WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
             "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
             "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)\n"
             "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)")
      .arg(Propriedade ? "       CAST(:P_ENDERECO AS VARCHAR) ENDERECO_CLIENTE, CAST(:P_BAIRRO AS VARCHAR) BAIRRO_CLIENTE,\n"
                         "       CAST(:P_INSCRICAO AS VARCHAR) INSCRICAO_ESTADUAL_CLIENTE, CAST(:P_CIDADE AS VARCHAR) CIDADE_CLIENTE,\n"
                         "       CAST(:P_CEP AS VARCHAR) CEP_CLIENTE, CAST(:P_UF AS VARCHAR) UF_CLIENTE,\n"
                       : "       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO  ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
                         "       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,\n"
                         "       CLIENTE.CIDADE CIDADE_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,\n"
                         "       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,\n",
           CnpjPropriedade ? "DECODE(CLIENTE.UF,'EX','',CAST(:P_CNPJ AS VARCHAR))" : "DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC)");
}

// The items as typed, then the ICMS-group observations, as one body.
QString SqlCorpoRoscalia(bool Ipi) {
  // RAMO puts the items ahead of the observations, and the key 0 in the second branch is how
  // Imprime tells an observation from an item. UNION ALL needs the same columns on both sides: a
  // column added to one branch needs its filler in the other, as with the two IPI columns that
  // become "0, 0,". The placeholders are filled before the observations' SQL is appended, so that
  // text is not searched for them.
  return QString(" SELECT 1 RAMO, NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, I.CODIGO_SITUACAO_TRIBUTARIA,\n"
                 "        I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,\n"
                 "        %1I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, I.CODIGO_PRODUTO\n"
                 "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO I\n"
                 "  WHERE SEQUENCIAL_NOTA_SAIDA  = :sequencial_nota\n"
                 " UNION ALL\n"
                 " SELECT 2, O.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0, %2 0, NULL\n"
                 "   FROM (")
             .arg(Ipi ? "I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI, " : "", Ipi ? "0, 0," : "") +
         SqlObservacoesGrupoNotaAvulsa() + ") O\n ORDER BY RAMO, ID_ITEM_SAIDA_PRODUTO, OBSERVACAO";
}

// Taxes, totals, carrier and volumes of a note's last sheet, in the order they print (the
// substitution tax and the products' total share columns, so do the IPI and the note's total).
const TBanda FechamentoRoscalia = {
    {41, 24, "BASE_ICMS", M, 15, ajDireita},
    {41, 41, "IMPOSTO_ICMS", M, 15, ajDireita},
    {41, 72, "BASE_ICMS_SUBSTITUICAO", M, 15, ajDireita},
    {41, 102, "IMPOSTO_ICMS_SUBSTITUICAO", M, 15, ajDireita},
    {41, 105, "TOTAL_PRODUTOS", M, 21, ajDireita},
    {43, 24, "FRETE", M, 15, ajDireita},
    TextoFixo(43, 52, "0,00"),
    {43, 94, "VALOR_IPI", M, 12, ajDireita},
    {43, 105, "VALOR_TOTAL", M, 21, ajDireita},
    {46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {46, 91, "TIPO_FRETE"},
    {46, 95, "PLACA_VEICULO"},
    {46, 109, "UF_TRANSPORTADORA"},
    {46, 114, "CGC_TRANSPORTADORA"},
    {48, 24, "ENDERECO_TRANSPORTADORA"},
    {48, 81, "CIDADE_TRANSPORTADORA"},
    {48, 114, "INSCRICAO_ESTADUAL_TRANSP"},
    {50, 30, "QUANTIDADE_VOLUMES"},
    {50, 46, "ESPECIE_VOLUMES"},
    TextoFixo(50, 64, "DIVERSAS"),
    {50, 102, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
    {50, 119, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita},
};

// The boxes of a sheet the note goes on from.
const TBanda AsteriscosRoscalia = {
    TextoFixo(41, 24, "******"), TextoFixo(41, 52, "******"), TextoFixo(41, 72, "******"), TextoFixo(41, 94, "******"),
    TextoFixo(41, 115, "******"), TextoFixo(43, 24, "******"), TextoFixo(43, 52, "******"), TextoFixo(43, 94, "******"),
    TextoFixo(43, 115, "******"), TextoFixo(46, 24, "****************"), TextoFixo(46, 95, "***"),
    TextoFixo(46, 114, "********"), TextoFixo(48, 24, "****************"), TextoFixo(48, 81, "*******"),
    TextoFixo(48, 114, "*********"), TextoFixo(50, 30, "***"), TextoFixo(50, 46, "*****"), TextoFixo(50, 64, "DIVERSAS"),
    TextoFixo(50, 83, "*******"), TextoFixo(50, 102, "*******"), TextoFixo(50, 119, "*******"),
};

// The 14 here is the body size that Imprime also uses to work out the number of sheets, so the two
// must change together. Both carry-over texts start in column 32.
const TTransporteA TransporteRoscalia = {.n = 14, .linhaCorpo = 18, .colunaTransporte = 32,
                                         .transportar = "A TRANSPORTAR....    ", .colunaDeTransporte = 32,
                                         .deTransporte = "DE TRANSPORTE .....  ", .verificacao = true,
                                         .totalNaoNulo = true};

// Prints one note, the current row of the query it is given. It keeps references to the printer,
// the layout and that query and owns none of them, so they must outlive it, and the query must
// stay on the note's row until Imprime returns.
class TRoscalia {
public:
  TRoscalia(TComponent *C, TRDprint &P, const TFormularioRoscalia &L, TQuery &N) : C(C), P(P), L(L), N(N) {}
  void Imprime();

private:
  TComponent *C;
  TRDprint &P;
  const TFormularioRoscalia &L;
  TQuery &N;

  QString Campo(const char *nome) const { return N.FieldByName(nome)->AsString(); }
  // The number's decimal text, its last six digits when longer.
  QString Numero() const {
    // The cast to a whole number keeps decimals out of the text. 1234567 prints as "234567", while
    // 42 stays "42", without leading zeros.
    const QString n = QString::number(qint64(NumeroNotaAvulsa(N)));
    return n.size() > 6 ? n.right(6) : n;
  }
  void Cabecalho(bool Continuada);
  void Titulo();
  void Item(TQuery &b, int Linha);
  void PostoFiscal() { P.Imp(53, 78, "CODIGO DO POSTO FISCAL: " + RetornaConfiguracao("codigo_posto_fiscal").toString()); }
};

// Runs for the first sheet and again for each continued one; the only differences are the postal
// code's format and the title line, which Imprime prints on the first sheet alone.
void TRoscalia::Cabecalho(bool Continuada) {
  P.Imp(3, 130, Numero());
  P.Imp(3, 104, "X");
  QString cep = Campo("CEP_CLIENTE");
  if (Continuada) {
    // from its digits: a postal code stored with its hyphen keeps one
    cep.remove(QRegularExpression("\\D"));
    // "01234567" and "01234-567" both end up as "01234-567".
    cep = cep.mid(0, 5) + "-" + cep.mid(5, 3);
  }
  const QString saida = Campo("DATA_SAIDA");
  P.Imp(8, 24, Campo("DESCRICAO_NATUREZA_OPERACAO").left(25));
  P.Imp(8, 50, Campo("CODIGO_NATUREZA_OPERACAO"));
  P.Imp(11, 24, Campo("CODIGO_CLIENTE") + "- " + Campo("RAZAO_SOCIAL_CLIENTE"));
  P.Imp(11, 101, Campo("CGC_CLIENTE"));
  P.Imp(11, 126, Campo("DATA_EMISSAO"));
  P.Imp(13, 24, Campo("ENDERECO_CLIENTE"));
  P.Imp(13, 81, Campo("BAIRRO_CLIENTE"));
  P.Imp(13, 109, cep);
  // The departure's text is cut by position: the first ten characters go here as the date, and
  // what follows goes two rows down as the time. This relies on a ten-character date such as
  // dd/mm/yyyy; a text with no time leaves the second field empty.
  P.Imp(13, 126, saida.mid(0, 10));
  P.Imp(15, 24, Campo("CIDADE_CLIENTE"));
  P.Imp(15, 75, Campo("FONE_CLIENTE"));
  P.Imp(15, 92, Campo("UF_CLIENTE"));
  P.Imp(15, 102, Campo("INSCRICAO_ESTADUAL_CLIENTE"));
  P.Imp(15, 126, saida.mid(10, 20));
}

// Prints a single title, the one due first, even when the note has several; the query's order by
// due date decides which.
void TRoscalia::Titulo() {
  std::unique_ptr<TQuery> t(ConsultaNotaAvulsa(nullptr,
                                               " SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR,"
                                               "   R.SEQUENCIAL_NOTA_SAIDA\n"
                                               "   FROM KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R, KOVRA_FIN.TITULO_RECEBER T\n"
                                               "  WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                                               "    AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                                               " ORDER BY T.DATA_VENCIMENTO  ",
                                               "sequencial_nota_saida", N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  if (t->Eof()) return;
  const QString titulo = t->FieldByName("NUMERO_TITULO")->AsString();
  const qsizetype traco = titulo.indexOf('-');
  // The note's number is given in full here, not cut to six digits. From the title's own number
  // only the part after its first hyphen is kept, so "123-A" adds "A"; without a hyphen the whole
  // number is used.
  P.Imp(16, 45, "Titulo : " + QString::number(qint64(NumeroNotaAvulsa(N))) + "-" +
                    (traco < 0 ? titulo : titulo.mid(traco + 1)) + "  VENC : " + t->FieldByName("DATA_VENCIMENTO")->AsString() +
                    " Valor : " + t->FieldByName("VALOR")->AsString());
}

// Prints the layout's columns on one row, in the layout's order. The description is not among
// them: Imprime prints it apart, because it may wrap.
void TRoscalia::Item(TQuery &b, int Linha) {
  for (const TColunaRoscalia &c : L.item) {
    TField *f = b.FieldByName(c.campo);
    // Three cases: no mask gives the field's plain text; a null value in a column with a null mask
    // is formatted as zero with that mask; anything else is formatted as a number. The masks are
    // tested by their first character, so a column without one needs an empty string, never a null
    // pointer.
    QString v = !*c.mascara                  ? f->AsString()
                : *c.mascaraNula && f->IsNull() ? FormatFloat(c.mascaraNula, 0)
                                              : FormatFloat(c.mascara, f->AsFloat());
    // A width of 0 prints the text as it is, starting at the column.
    P.Imp(Linha, c.coluna, c.largura ? AlinhaDireita(v, c.largura) : v);
  }
}

// Goes through the body twice: once to count its rows, which the page breaker needs before the
// first line, and once to print them.
void TRoscalia::Imprime() {
  // numbered and marked before any of its lines, within the run's transaction
  if (NotaNumeradaAvulsa(N)) MarcaNotaAvulsa(C, N, {.comUf = true});
  std::unique_ptr<TQuery> b(ConsultaNotaAvulsa(C, SqlCorpoRoscalia(L.ipi), "sequencial_nota",
                                               N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat()));
  const auto observacao = [&] { return b->FieldByName("OBSERVACAO")->AsString(); };
  int linhas = 0;
  // An item counts as one row here whatever its description's length; the rows its description
  // wraps onto are added while printing. An observation over 55 characters counts as two.
  for (; !b->Eof(); b->Next()) linhas += !b->FieldByName("OBSERVACAO")->IsNull() && observacao().size() > 55 ? 2 : 1;
  // Back to the first row, since the count has left the query at its end.
  b->First();
  Cabecalho(false);
  Titulo();
  // The first callback closes a sheet that the note goes on from, with asterisks in the boxes so
  // that totals appear on the last sheet only; the second heads the sheet that follows.
  TQuebraPaginaA q(
      P, TransporteRoscalia, linhas, linhas, 19,
      [&] {
        ImprimeBandaNotaAvulsa(P, AsteriscosRoscalia, N, N);
        PostoFiscal();
        P.Imp(64, 124, Numero());
      },
      [&] { Cabecalho(true); });
  // Rounds up to whole sheets of 14 rows: 14 rows give 1, 15 give 2.
  q.folhasRestantes = (linhas + 13) / 14;
  // Prints one observation row in compressed type. The break is checked before printing, because
  // it may move q.linha to a new sheet.
  const auto linhaCorpo = [&](const QString &texto) {
    ++q.folha;
    q.VerificaQuebraPagina();
    P.ImpF(q.linha, 24, texto, comp17);
    ++q.linha;
  };
  for (; !b->Eof(); b->Next()) {
    // q.folha goes up once for each row taken, including wrapped and empty ones, and always before
    // the break is checked.
    ++q.folha;
    if (b->FieldByName("ID_ITEM_SAIDA_PRODUTO")->AsFloat() != 0) {
      Item(*b, q.linha);
      // Added before the next break check, so that a total carried to another sheet includes this
      // item.
      q.total += b->FieldByName("VALOR_TOTAL_PRODUTO")->AsFloat();
      const QString descricao = JuntaLinhas(RemoveCaracteresEspeciais(b->FieldByName("NOME_PRODUTO")->AsString()));
      P.Imp(q.linha, 33, descricao.left(40));
      // The description takes at most five rows of 40 characters, and anything past 200 is not
      // printed. With 95 characters the loop runs for k = 1 and 2, giving rows of 40, 40 and 15.
      for (int k = 1; k < 5 && descricao.size() > 40 * k; ++k) {
        ++q.linha;
        ++q.folha;
        // The count made beforehand allowed this item a single row, so each extra one is added to
        // the total here.
        q.totalLinhas += 1;
        q.VerificaQuebraPagina();
        P.Imp(q.linha, 33, PecaTexto(descricao, 40, k));
      }
    }
    if (b->FieldByName("OBSERVACAO")->IsNull()) {
      ++q.linha;
    } else {
      ++q.linha;  // an empty row before each observation
      const QString o = observacao();
      if (o.size() > 55) {
        linhaCorpo(o.left(55));
        // The second row takes up to 100 characters, so an observation of 70 prints as 55 and 15,
        // and text past the 155th character is left out.
        linhaCorpo(o.mid(55, 100));
      } else {
        linhaCorpo(o);
      }
    }
    q.VerificaQuebraPagina();
  }
  const QString corpo = JuntaLinhas(Campo("OBSERVACOES_CORPO"));
  // Up to four pieces of 80 characters on rows 35 to 38. They print after the loop, hence on the
  // last sheet only.
  for (int k = 0; k < 4; ++k)
    if (const QString peca = PecaTexto(corpo, 80, k); !peca.isEmpty()) P.Imp(35 + k, 33, peca);
  ImprimeBandaNotaAvulsa(P, FechamentoRoscalia, N, N);
  // The foot is printed again here because the page breaker's callback serves only the sheets left
  // behind.
  PostoFiscal();
  P.Imp(64, 124, Numero());
}

// The widths keep the right-aligned columns apart: quantity fills 95 to 104, unit price 105 to
// 116, total 120 to 130, and the ICMS rate 133 to 137, the last column of the page. The product
// code ends at 30, ahead of the description at 33. The unit price shows two to six decimals.
const TFormularioRoscalia Roscalia = {
    .item = {{24, "CODIGO_PRODUTO", "", 7},
             {89, "CODIGO_SITUACAO_TRIBUTARIA"},
             {93, "CODIGO_UNIDADE_MEDIDA"},
             {95, "QUANTIDADE", ",0.00", 10},
             {105, "VALOR_UNITARIO", "#,##0.00####", 12},
             {120, "VALOR_TOTAL_PRODUTO", M, 11},
             {133, "ALIQUOTA_ICMS", "0%", 5, "###%"}},
    .ipi = false,
};

}  // namespace

// Sets up the page and runs the listed notes through the given layout. The property is read once,
// before the notes, and applies to all of them.
void ImprimeFormularioRoscalia(TComponent *Chamador, TRDprint *RDprint, const TFormularioRoscalia &L) {
  std::unique_ptr<TQuery> p(ConsultaNotaAvulsa(Chamador,
                                               "select p.endereco, nvl(p.bairro,'.') bairro, "
                                               "NVL(p.inscricao_estadual,p.inscricao_produtor) inscricao_produtor, \n"
                                               "nvl(p.cidade,'.') cidade, p.cep, nvl(p.uf,'.') uf, p.cnpj \n"
                                               "from kovra_coop.propriedade_rural p\n"
                                               "where p.id_propriedade_rural  = :propriedade",
                                               "propriedade", TContextoImpressao::Da<TContextoNotaAvulsa>(ListaNotaAvulsaAberta()).id_propriedade));
  // No row found means the customer's own address is printed. A property without a CNPJ still
  // gives its address, but the customer's tax number stays.
  const bool propriedade = !p->IsEmpty(), cnpj = propriedade && !p->FieldByName("cnpj")->AsString().isEmpty();
  TRDprint &P = *RDprint;
  P.SetFonteTamanhoPadrao(S17cpp);
  P.SetTamanhoQteLPP(Oito);
  // 68 lines at eight per inch make a sheet of 8.5 inches; the lowest row printed is 64.
  P.SetTamanhoQteLinhas(68);
  P.SetTamanhoQteColunas(137);
  ExecutaNotasAvulsas(
      Chamador, P, false, [&](TQuery &N) { TRoscalia(Chamador, P, L, N).Imprime(); }, SqlNotasRoscalia(propriedade, cnpj),
      numeroReservadoSalto, false, [&](TQuery &N) {
        // These tests must match the flags given to SqlNotasRoscalia: the address parameters exist
        // in the statement only with a property, and P_CNPJ only when that property has one.
        if (!propriedade) return;
        const std::pair<const char *, const char *> valores[] = {{"P_ENDERECO", "endereco"}, {"P_BAIRRO", "bairro"},
                                                                 {"P_INSCRICAO", "inscricao_produtor"}, {"P_CIDADE", "cidade"},
                                                                 {"P_CEP", "cep"}, {"P_UF", "uf"}};
        for (const auto &[parametro, campo] : valores) N.ParamByName(parametro)->SetValue(p->FieldByName(campo)->AsString());
        if (cnpj) N.ParamByName("P_CNPJ")->SetValue(p->FieldByName("cnpj")->AsString());
      });
}

void impressao_nota_avulsa_roscalia(TComponent *Chamador, TRDprint *RDprint) { ImprimeFormularioRoscalia(Chamador, RDprint, Roscalia); }
