// Lumaris' outbound notes: two tables over one run.
#include "U_ImpressaoNotaSaidaLumaris.h"

#include "U_Datamodule_Library.h"
#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <map>
#include <vector>

namespace {

const char *const M = "###,###,##0.00";

// Computed values of the tables besides the note query's fields: "@NUMERO", "@NATUREZA",
// "@CNPJ", "@IE", "@HORA", "@SELO", "@FRETE", "@CGC_TRANSP", "@ESPECIE", "@PESO_NOTA",
// "@CIDADE_TRANSP", "@TOTAL_RS".
struct TLayoutLumaris {
  TRDprint *TContextoNotaFaturada::*impressora;
  int colunas;
  bool principal;  // the main plant's form: print dialog, number rule, masks and fonts
  TFonteSet fonteCabecalho, fonteItens;
  TBanda cabecalho;
  int linhaItens;
  TBanda itens;
  int linhaCorpoAte9, linhaCorpoAte12, linhaCorpoMais;  // body observation's start
  int linhaObservacoes, ultimaObservacao;                // observation lines, comp17
  TCampoNota observacoes;                                // the note's observacoes
  TBanda impostos;
  int linhaOrigem;
  TFonteSet fonteOrigem;
  const char *abatidoLumaris;
  TBanda canhoto;
};

TCampoNota C(int linha, int coluna, const char *campo, const char *formato = "", TFonteSet fonte = {}) {
  return {linha, coluna, campo, formato, 0, ajTexto, fonte};
}
TCampoNota T(int linha, int coluna, const char *texto, TFonteSet fonte = {}) {
  return {linha, coluna, "", "", 0, ajTexto, fonte, texto};
}

const TLayoutLumaris Lumaris = {
    &TContextoNotaFaturada::RDprint4, 96, true, TFonteSet(normal), TFonteSet(comp12),
    {T(3, 60, "XX"), C(3, 86, "@NUMERO"), C(8, 2, "@NATUREZA"), C(8, 30, "CODIGO_NATUREZA_OPERACAO"),
     C(11, 2, "NOME_ENTIDADE_CLIENTE"), C(11, 62, "@CNPJ"), C(11, 85, "DATA_EMISSAO"), C(13, 2, "ENDERECO_CLIENTE"),
     C(13, 53, "BAIRRO_CLIENTE"), C(13, 73, "CEP_CLIENTE"), C(13, 85, "DATA_SAIDA"), C(14, 86, "@HORA", "", TFonteSet()),
     C(15, 2, "CIDADE_CLIENTE"), C(15, 38, "FONE_CLIENTE"), C(15, 57, "UF_CLIENTE"), C(15, 62, "@IE"),
     C(16, 10, "@SELO")},
    19,
    {{0, 1, "CODIGO_PRODUTO", "####", 5, ajDireita}, {0, 7, "DESCRICAO", "", 40, ajCorta},
     {0, 51, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 55, "CODIGO_UNIDADE_MEDIDA", "", 2, ajCorta},
     {0, 57, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 65, "PESO_LIQUIDO", "#####.00", 6, ajDireita},
     {0, 72, "VALOR_UNITARIO", "###,##0.00", 8, ajDireita}, {0, 83, "TOTAL_ITEM", M, 10, ajDireita},
     {0, 94, "ALIQUOTA_ICMS", "#0"}},
    35, 36, 37, 53, 56,
    C(39, 40, "OBSERVACOES", "", TFonteSet()),
    {C(41, 8, "BASE_ICMS", M), C(41, 24, "IMPOSTO_ICMS", M), T(41, 50, "0,00"), T(41, 70, "0,00"),
     C(41, 82, "TOTAL_PRODUTOS", M), C(43, 8, "@FRETE"), T(43, 24, "0,00"), C(43, 50, "DESPESAS_ACESSORIAS", M),
     C(43, 70, "VALOR_TOTAL_IPI", M), C(43, 82, "VALOR_TOTAL", M), C(46, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
     C(46, 56, "TIPO_FRETE"), C(46, 59, "PLACA_VEICULO"), C(46, 75, "@CGC_TRANSP"), C(48, 2, "ENDERECO_TRANSPORTADORA"),
     C(48, 48, "@CIDADE_TRANSP"), C(48, 71, "UF_TRANSPORTADORA"), C(48, 75, "INSCRICAO_ESTADUAL_TRANSP"),
     C(50, 10, "QUANTIDADE_VOLUMES"), C(50, 20, "@ESPECIE"), C(50, 67, "PESO_BRUTO", "###.000"),
     C(50, 84, "@PESO_NOTA", "###.000")},
    57, TFonteSet(comp12), "GADO ABATIDO NO FRIGOIFICO LUMARIS LTDA ",
    {T(62, 54, "RG:", comp12), C(62, 86, "@NUMERO"), C(64, 20, "NOME_CLIENTE", "", comp12),
     C(64, 75, "@TOTAL_RS", "", comp12)},
};

const TLayoutLumaris LumarisNorte = {
    &TContextoNotaFaturada::RDprint, 166, false, TFonteSet(), TFonteSet(),
    {T(2, 60, "XX"), C(2, 86, "@NUMERO"), C(7, 2, "@NATUREZA"), C(7, 30, "CODIGO_NATUREZA_OPERACAO"),
     C(10, 2, "NOME_ENTIDADE_CLIENTE"), C(10, 62, "@CNPJ"), C(10, 86, "DATA_EMISSAO"), C(12, 2, "ENDERECO_CLIENTE"),
     C(12, 52, "BAIRRO_CLIENTE"), C(12, 73, "CEP_CLIENTE"), C(12, 86, "DATA_SAIDA"), C(14, 86, "@HORA"),
     C(14, 2, "CIDADE_CLIENTE"), C(14, 37, "FONE_CLIENTE"), C(14, 56, "UF_CLIENTE"), C(14, 62, "@IE"),
     C(15, 10, "@SELO")},
    23,
    {{0, 1, "CODIGO_PRODUTO", "#####", 5, ajDireita}, {0, 7, "DESCRICAO", "", 40, ajCorta},
     {0, 50, "CODIGO_SITUACAO_TRIBUTARIA"}, {0, 54, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
     {0, 56, "QUANTIDADE", "00#.###", 7, ajDireita}, {0, 64, "PESO_LIQUIDO", "#####.00", 6, ajDireita},
     {0, 72, "VALOR_UNITARIO", "###,##0.00", 8, ajDireita}, {0, 83, "TOTAL_ITEM", M, 10, ajDireita},
     {0, 94, "ALIQUOTA_ICMS", "#0"}},
    34, 35, 36, 52, 55,
    C(38, 40, "OBSERVACOES"),
    {C(40, 8, "BASE_ICMS", M), C(40, 24, "IMPOSTO_ICMS", M), T(40, 50, "0,00"), T(40, 70, "0,00"),
     C(40, 82, "TOTAL_PRODUTOS", M), C(42, 8, "@FRETE"), T(42, 24, "0,00"), C(42, 50, "DESPESAS_ACESSORIAS", M),
     C(42, 70, "VALOR_TOTAL_IPI", M), C(42, 82, "VALOR_TOTAL", M), C(45, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
     C(45, 55, "TIPO_FRETE"), C(45, 59, "PLACA_VEICULO"), C(45, 75, "CGC_TRANSPORTADORA"),
     C(47, 2, "ENDERECO_TRANSPORTADORA"), C(47, 48, "CIDADE_TRANSPORTADORA"), C(47, 70, "UF_TRANSPORTADORA"),
     C(47, 75, "INSCRICAO_ESTADUAL_TRANSP"), C(49, 10, "QUANTIDADE_VOLUMES"), C(49, 20, "@ESPECIE"),
     C(49, 67, "PESO_BRUTO", "###.000"), C(49, 84, "@PESO_NOTA", "###.000")},
    56, TFonteSet(), "GADO ABATIDO NO FRIGORIFICO LUMARIS LTDA ",
    {T(61, 54, "RG:"), C(61, 86, "@NUMERO"), C(63, 20, "NOME_CLIENTE"), C(63, 75, "@TOTAL_RS")},
};

QString MascaraCNPJ(const QString &c) {
  return c.mid(0, 2) + "." + c.mid(2, 3) + "." + c.mid(5, 3) + "/" + c.mid(8, 4) + "-" + c.mid(12, 2);
}

class TRun {
public:
  TRun(TContextoNotaFaturada &F, const TLayoutLumaris &L) : F(F), L(L), P(*(F.*L.impressora)), N(*F.Q_Imprime_Nota) {}
  void Executa();

private:
  struct TMarca {
    double nota;
    QVariant empresa, pedido, sequencial;
  };
  TContextoNotaFaturada &F;
  const TLayoutLumaris &L;
  TRDprint &P;
  TQuery &N;
  QString calculo;
  double numero = 0;
  std::map<int, double> ultimo;  // the last number given to each company in this run
  std::vector<TMarca> marcas;
  double controlados = 0;        // numbers taken from numero_nota_inicial

  QString Valor(const TCampoNota &c, TDataSet &d);
  void Campo(const TCampoNota &c, int linha, TDataSet &d, TFonteSet padrao);
  QString Numero() const {
    const QString t = QString::number(qint64(numero));
    return t.size() > 6 ? t.right(6) : FormatFloat("000000", numero);
  }
  void Numera();
  void Nota();
  void Observacao(const QString &texto, int &linha, int ate, int coluna, TFonteSet fonte);
};

QString TRun::Valor(const TCampoNota &c, TDataSet &d) {
  const QString campo = c.campo;
  if (campo.isEmpty()) return {};
  if (campo == "@NUMERO") return L.principal ? Numero() : FormatFloat("000000", numero);
  if (campo == "@NATUREZA")
    return L.principal ? (N.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString() + "-" +
                          N.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString().left(25))
                       : N.FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString().left(28);
  if (campo == "@CNPJ") {
    const QString cgc = N.FieldByName("CGC_CLIENTE")->AsString();
    return N.FieldByName("TIPO_PESSOA")->AsString() == "J"
               ? MascaraCNPJ(cgc)
               : cgc.mid(0, 3) + "." + cgc.mid(3, 3) + "." + cgc.mid(6, 3) + "-" + cgc.mid(9, 2);
  }
  if (campo == "@IE") return InscricaoFormatada(N);
  if (campo == "@HORA") return TimeToStr(RetornaDataHoraServidor()).left(5);
  if (campo == "@SELO")
    return F.Q_Parametros->Active() && !F.Q_Parametros->Eof() &&
                   F.Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL")->AsInteger() == 1
               ? "ESTA NF ACOMPANHA SELO FISCAL N. " + N.FieldByName("SELO_FISCAL")->AsString()
               : QString();
  if (campo == "@FRETE") return FreteImpresso(F, N);
  if (campo == "@CGC_TRANSP") {
    const QString cgc = N.FieldByName("CGC_TRANSPORTADORA")->AsString();
    return cgc.size() == 14 ? MascaraCNPJ(cgc) : cgc;
  }
  if (campo == "@CIDADE_TRANSP") return N.FieldByName("CIDADE_TRANSPORTADORA")->AsString().left(18);
  if (campo == "@ESPECIE")
    return F.Q_Item_Nota->FieldByName("QUANTIDADE")->AsFloat() <= 1 ? N.FieldByName("ESPECIE_VOLUMES")->AsString()
                                                                    : QString("DIVERSOS");
  if (campo == "@PESO_NOTA") return FormatFloat(c.formato, F.Q_PesoNota->FieldByName("PESO_LIQUIDO")->AsFloat());
  if (campo == "@TOTAL_RS") return "R$ " + FormatFloat(M, N.FieldByName("VALOR_TOTAL")->AsFloat());
  TField *f = d.FieldByName(campo);
  if (*c.formato) return FormatFloat(c.formato, f->AsFloat());
  return f->AsString();
}

void TRun::Campo(const TCampoNota &c, int linha, TDataSet &d, TFonteSet padrao) {
  QString t = QString(c.fixo) + Valor(c, d);
  if (c.ajuste == ajCorta) t = t.left(c.largura);
  else if (c.ajuste == ajDireita) t = F.RetRec(t, c.largura);
  if (t.isEmpty() && !*c.fixo) return;
  TFonteSet fonte = c.fonte.Text() == "[]" ? padrao : c.fonte;
  // the main form's number: "000000" in the band's font, its last six characters in the default one
  if (QString(c.campo) == "@NUMERO" && L.principal && QString::number(qint64(numero)).size() > 6) fonte = {};
  if (QString(c.campo) == "@HORA") fonte = {};
  if (fonte.Text() == "[]") P.Imp(linha, c.coluna, t);
  else P.ImpF(linha, c.coluna, t, fonte);
}

// The next number of the note's company, read under the lock the run holds; numbers given
// earlier in this run count, since they are only stored once the job has printed.
void TRun::Numera() {
  if (F.controla_formulario > 0) {
    numero = F.numero_nota_inicial + controlados;
  } else {
    numero = ProximoNumeroNota(F, N);
    const int empresa = N.FieldByName("CODIGO_EMPRESA")->AsInteger();
    if (ultimo.count(empresa)) numero = std::max(numero, ultimo[empresa] + 1);
  }
  const QString t = QString::number(qint64(numero));
  if (L.principal && t.size() > 6 && t.right(6).toLongLong() == 0) numero += 1;
  ultimo[N.FieldByName("CODIGO_EMPRESA")->AsInteger()] = numero;
  ++controlados;
}

void TRun::Observacao(const QString &texto, int &linha, int ate, int coluna, TFonteSet fonte) {
  const QStringList linhas = WrapText(JuntaLinhas(texto), "\r\n", "\t ", 61).split("\r\n");
  for (const QString &l : linhas) {
    if (ate && linha > ate) return;
    if (fonte.Text() == "[]") P.Imp(linha, coluna, l);
    else P.ImpF(linha, coluna, l, fonte);
    ++linha;
  }
}

void TRun::Nota() {
  const QVariant sequencial = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  Numera();
  for (const TCampoNota &c : L.cabecalho) Campo(c, c.linha, N, L.fonteCabecalho);

  TQuery &i = *F.Q_Item_Nota;
  i.Close();
  if (calculo == "METODO_E") i.SQL()->SetText(F.Q_Item_Nota_MetodoC->SQL()->Text());
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(sequencial);
  i.Open();
  int linha = L.linhaItens, linhas = 0;
  for (; !i.Eof(); i.Next(), ++linha, ++linhas)
    for (const TCampoNota &c : L.itens) Campo(c, linha, i, L.fonteItens);
  i.Last();

  // Ten rows leave the body observation where the items ended.
  if (linhas <= 9) linha = L.linhaCorpoAte9;
  else if (linhas >= 11 && linhas <= 12) linha = L.linhaCorpoAte12;
  else if (linhas > 12) linha = L.linhaCorpoMais;
  TQuery &o = *F.Q_Observacao;
  const auto conta = [](TQuery *q) { return q->Active() && !q->Eof() ? q->Fields(0)->AsInteger() : 0; };
  const bool metodoC = conta(F.Q_VerificaZirevevi) <= 0 && conta(F.Q_VerificaDistribuicao) <= 0;
  o.Close();
  o.SQL()->SetText((metodoC ? F.Q_Observacao_MetodoC : F.Q_ObservacaoZirevevi)->SQL()->Text());
  o.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(sequencial);
  o.Open();
  if (!N.FieldByName("OBSERVACOES_CORPO")->IsNull())
    Observacao(N.FieldByName("OBSERVACOES_CORPO")->AsString(), linha, 0, 11, {});

  ReabreParametrosFretePeso(F, sequencial);
  if (!N.FieldByName("OBSERVACOES")->IsNull())
    Campo(L.observacoes, L.observacoes.linha, N, {});
  for (const TCampoNota &c : L.impostos) Campo(c, c.linha, N, L.fonteCabecalho);

  linha = L.linhaObservacoes;
  for (; !o.Eof(); o.Next()) Observacao(o.FieldByName("OBSERVACAO")->AsString(), linha, L.ultimaObservacao, 2, comp17);

  const int empresa = N.FieldByName("CODIGO_EMPRESA")->AsInteger();
  const bool abateLumaris = empresa == 1 && N.FieldByName("CATEGORIA_PEDIDO_NOTA")->AsFloat() < 210;
  if (!L.principal) {
    TQuery co(&F);
    co.SetDatabaseName("Data_Base");
    co.SQL()->SetText("Select 1 \n  from kovra_ven.pedido p,\n       kovra_fin.especie_cobranca e\n"
                      " where p.sequencial_pedido = :sequencial_pedido \n"
                      "   and p.id_especie_cobranca = e.id_especie_cobranca\n   and e.tipo = 'CO' ");
    co.ParamByName("sequencial_pedido")->SetValue(N.FieldByName("SEQUENCIAL_PEDIDO")->Value());
    co.Open();
    if (!co.Eof()) {
      TQuery &t = *F.Q_Fatura;
      t.Close();
      t.ParamByName("sequencial_nota_saida")->SetValue(sequencial);
      t.Open();
      QString venc = "Venc. ";
      for (; !t.Eof(); t.Next()) venc += t.FieldByName("DATA_VENCIMENTO")->AsString() + "  ";
      P.ImpF(abateLumaris || empresa == 2 ? 55 : 57, 1, venc, comp17);
    }
  }
  if (abateLumaris || empresa == 2) {
    const QString cnpj = MascaraCNPJ(
        SomenteNumeros(RetornaConfiguracao(empresa == 2 ? "cnpj_abate_calvisa" : "cnpj_abate_lumaris").toString()));
    const QString l1 = empresa == 2 ? QString("GADO ABATIDO NO FRIGORIFICO CALVISA LTDA ") : QString(L.abatidoLumaris);
    const QString l2 = (empresa == 2 ? "TELMIRA/SP - CNPJ " : "SORVANHA/SP - CNPJ ") + cnpj;
    for (const auto &[k, t] : {std::pair{0, l1}, std::pair{1, l2}}) {
      if (L.fonteOrigem.Text() == "[]") P.Imp(L.linhaOrigem + k, 1, t);
      else P.ImpF(L.linhaOrigem + k, 1, t, L.fonteOrigem);
    }
  }
  for (const TCampoNota &c : L.canhoto) Campo(c, c.linha, N, L.principal ? TFonteSet(comp12) : TFonteSet());
  marcas.push_back({numero, N.FieldByName("CODIGO_EMPRESA")->Value(), N.FieldByName("SEQUENCIAL_PEDIDO")->Value(), sequencial});
}

// The whole run is one job and one transaction: the numbers read under the lock are stored
// only when the printer took the job; a preview, a cancel or a failure leaves every note,
// its order and the sequence as they were.
void TRun::Executa() {
  calculo = RetornaConfiguracao("calculo_faturamento").toString();
  if (L.principal && !F.PrintDialog1->Execute()) return;
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(L.colunas);
  P.SetFonteTamanhoPadrao(S12cpp);
  P.Abrir();
  if (!L.principal && !P.Setup()) return;
  TDatabase *db = DataModule_Library->Database1;
  db->StartTransaction();
  try {
    if (F.controla_formulario == 0) {
      TQuery l(&F);
      l.SetDatabaseName("Data_Base");
      l.SQL()->SetText("Begin /*impressao_nota_saida*/\nlock table kovra_mat.nota_saida_sequencia in exclusive mode; \nEnd; ");
      l.ExecSQL();
    }
    N.Close();
    N.SQL()->Clear();
    N.SQL()->SetText(F.sql_impressao);
    N.SQL()->Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
    N.SQL()->Add(" ORDER BY NOTA_SAIDA.NOTA_SAIDA");
    N.Open();
    N.First();
    while (!N.Eof()) {
      Nota();
      N.Next();
      if (!N.Eof()) P.Novapagina();
    }
    N.Close();
    // A preview holds no lock and prints nothing from its window: the numbers it shows are not kept.
    if (P.OpcoesPreview()->Preview()) {
      db->Rollback();
      P.OpcoesPreview()->SetBotaoImprimir(Inativo);
    }
    P.Fechar();
    if (P.Impresso() && !P.OpcoesPreview()->Preview()) {
      TQuery &a = *F.Q_Atualiza_Nota;
      for (const TMarca &m : marcas) {
        a.ParamByName("nota")->SetValue(m.nota);
        a.ParamByName("empresa")->SetValue(m.empresa);
        a.ParamByName("sequencial_pedido")->SetValue(m.pedido);
        a.ParamByName("sequencial_nota_saida")->SetValue(m.sequencial);
        a.ExecSQL();
        if (F.controla_formulario > 0) F.numero_nota_inicial += 1;
      }
    }
    if (db->InTransaction()) {
      if (P.Impresso()) db->Commit();
      else db->Rollback();
    }
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}

}  // namespace

void impressao_nota_saida_lumaris(TComponent **F) { TRun(ContextoNotaFaturada(**F), Lumaris).Executa(); }
void impressao_nota_saida_lumarisnorte(TComponent **F) { TRun(ContextoNotaFaturada(**F), LumarisNorte).Executa(); }
