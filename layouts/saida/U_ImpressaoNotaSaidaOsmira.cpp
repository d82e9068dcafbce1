// Osmira's outbound note: a table of fields over the one-job run, code where the form decides.
#include "U_ImpressaoNotaSaidaOsmira.h"

#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

const char *const M = "###,###,##0.00";
// Narrower mask for the freight amounts that Impostos right-aligns in 12 characters.
const char *const V = "#,###,##0.00";

// Computed values besides those of the frame: "@IE_ISENTO".
const TBanda Cabecalho = {
    {7, 148, "@NUMERO", "", 0, ajTexto, expandido},
    {14, 5, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
    {14, 48, "CODIGO_NATUREZA_OPERACAO"},
    {17, 5, "NOME_CLIENTE"},
    {17, 115, "@DOCUMENTO"},
    {17, 150, "DATA_EMISSAO"},
    {19, 5, "ENDERECO_CLIENTE"},
    {19, 85, "BAIRRO_CLIENTE"},
    {19, 128, "CEP_CLIENTE"},
    {19, 150, "DATA_SAIDA"},
    {21, 5, "CIDADE_CLIENTE"},
    {21, 70, "FONE_CLIENTE"},
    {21, 98, "UF_CLIENTE"},
    {21, 120, "@IE_ISENTO"},
    {24, 9, "@SELO"},
};

// The item columns without and with the IPI ones.
const TBanda ColunasItens = {
    {0, 5, "CODIGO_PRODUTO", "#######", 7, ajDireita},
    {0, 15, "DESCRICAO", "", 40, ajCorta},
    {0, 60, "CODIGO_NCM", "", 8, ajDireita},
    {0, 77, "PESO_LIQUIDO", "#,###,###.000", 12, ajDireita},
    {0, 92, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 97, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
    {0, 105, "QUANTIDADE", "00#.###", 7, ajDireita},
    {0, 121, "VALOR_UNITARIO", M, 10, ajDireita},
    {0, 147, "TOTAL_ITEM", M, 10, ajDireita},
    {0, 159, "ALIQUOTA_ICMS", "##0.00"},
};
// The same fields as ColunasItens, several of them moved left to make room for the IPI rate and
// value. The rows are 0 because Itens supplies the row of each item.
const TBanda ColunasItensIpi = {
    {0, 5, "CODIGO_PRODUTO", "#######", 7, ajDireita},
    {0, 15, "DESCRICAO", "", 40, ajCorta},
    {0, 60, "CODIGO_NCM", "", 8, ajDireita},
    {0, 70, "PESO_LIQUIDO", "#,###,###.000", 12, ajDireita},
    {0, 86, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 92, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
    {0, 95, "QUANTIDADE", "00#.###", 7, ajDireita},
    {0, 103, "VALOR_UNITARIO", M, 10, ajDireita},
    {0, 127, "TOTAL_ITEM", M, 10, ajDireita},
    {0, 142, "ALIQUOTA_ICMS", "##0.00"},
    {0, 148, "ALIQUOTA_IPI", "##0.00"},
    {0, 154, "VALOR_IPI", "##0.00", 8, ajDireita},
};

// Carrier and volumes, after the totals.
const TBanda Transporte = {
    {50, 9, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {50, 94, "TIPO_FRETE"},
    {50, 103, "PLACA_VEICULO", "", 0, ajTexto, comp12},
    {50, 138, "CGC_TRANSPORTADORA"},
    {52, 9, "ENDERECO_TRANSPORTADORA"},
    {52, 79, "CIDADE_TRANSPORTADORA"},
    {52, 124, "UF_TRANSPORTADORA"},
    {52, 138, "INSCRICAO_ESTADUAL_TRANSP"},
    {54, 20, "QUANTIDADE_VOLUMES"},
    {54, 130, "PESO_BRUTO", "###.000"},
};

// Start and length of each piece. They follow on without gap or overlap (1, 151, 301), so a
// changed length means changing the starts as well.
const TPecasTexto PecasCorpo = {{1, 150, 9}, {151, 150, 9}, {301, 150, 9}};
const TPecasTexto PecasRegra = {{1, 139, 9}, {140, 139, 9}, {279, 139, 9}};

// Prints the chosen notes in one job: Executa asks for the printer, opens the notes and hands Nota
// to the shared run, which calls it per note. Nota takes the number, then prints header, items,
// observations, totals, taxes and closing lines, and marks the note last. The steps share linha,
// so their order decides where the text falls, and the totals and taxes need the queries that Nota
// reopens just before them.
class TOsmira {
public:
  explicit TOsmira(TContextoNotaFaturada &F) : F(F), P(*F.RDprint), N(*F.Q_Imprime_Nota) {}
  void Executa();

private:
  TContextoNotaFaturada &F;
  TRDprint &P;
  TQuery &N;
  // Set by Executa before any note is printed; Itens chooses its query text by it.
  QString calculo;
  // The current row, handed from step to step: Itens leaves it where the observations begin,
  // Impostos sets it again for the tax lines, and Fechamento goes on from there.
  int linha = 0;

  double Num(const char *campo) const { return N.FieldByName(campo)->AsFloat(); }
  // The sales parameters as the form holds them; none when it opened none.
  int Parametro(const char *campo) const {
    TQuery &q = *F.Q_Parametros;
    // With the query closed or empty the answer is 0, so every switch compared with 1 counts as
    // off.
    return q.Active() && !q.Eof() ? q.FieldByName(campo)->AsInteger() : 0;
  }
  QString Valor(const TCampoNota &c, TDataSet &d);
  void Banda(const TBanda &b, TDataSet &d, int linhaBanda = 0);
  int Itens();
  void Totais(bool ipi, const QString &ramo);
  void Impostos();
  void Fechamento(const QString &ramo);
  void Nota();
};

QString TOsmira::Valor(const TCampoNota &c, TDataSet &d) {
  const QString campo = c.campo;
  // Type "J" prints the stored registration and any other type prints ISENTO; the remaining names
  // are left to ValorNota.
  if (campo == "@IE_ISENTO")
    return N.FieldByName("TIPO_PESSOA")->AsString() == "J" ? N.FieldByName("INSCRICAO_ESTADUAL_CLIENTE")->AsString()
                                                           : QString("ISENTO");
  return ValorNota(F, c, d);
}

void TOsmira::Banda(const TBanda &b, TDataSet &d, int linhaBanda) {
  ImprimeBanda(P, b, [&](const TCampoNota &c) { return Valor(c, d); }, linhaBanda);
}

// The items from line 28 without break or limit, then the promotional discount block; the
// observations start below them. Gives the number of items.
int TOsmira::Itens() {
  TQuery &i = *F.Q_Item_Nota;
  i.Close();
  // The two methods named here swap in their own item query; any other value keeps the text
  // already in Q_Item_Nota. The swap comes before the parameter is set, which belongs to the new
  // text.
  if (calculo == "METODO_C" || calculo == "METODO_F") i.SQL()->SetText(F.Q_Item_Nota_MetodoC->SQL()->Text());
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  i.Open();
  P.Imp(26, 65, "NCM");
  const TBanda &colunas = Parametro("IMPRIME_IPI_NOTA") == 1 ? ColunasItensIpi : ColunasItens;
  int itens = 0;
  linha = 28;
  for (; !i.Eof(); i.Next(), ++linha, ++itens) Banda(colunas, i, linha);
  // The subtotal below is read from TOTAL_PRODUTOS on the last item row, so the query is placed
  // there first.
  i.Last();
  const double desconto = Num("DESCONTO_PROMOCIONAL");
  // The discount is a percentage: a subtotal of 1,000.00 at 5 shows 50.00 off. The final total is
  // the note's stored VALOR_TOTAL, not the difference of the two lines. With ten items linha is
  // 38, so the block takes rows 38 to 41.
  if (desconto > 0) {
    // ten items: the block follows the last one
    const int r = itens <= 9 ? 35 : itens == 10 ? linha : itens <= 12 ? 36 : 37;
    const double subtotal = i.IsEmpty() ? 0 : i.FieldByName("TOTAL_PRODUTOS")->AsFloat();
    const auto R = [&](double v) { return F.RetRec(FormatFloat(M, v), 10); };
    P.Imp(r, 121, "SUBTOTAL.........: ");
    P.Imp(r, 147, R(subtotal));
    P.Imp(r + 1, 121, "DESCONTO (" + FormatFloat("##0.00", desconto) + "%) :");
    P.Imp(r + 1, 147, R(subtotal * desconto / 100));
    P.Imp(r + 2, 147, "................. ");
    P.Imp(r + 3, 121, "VALOR TOTAL......: ");
    P.Imp(r + 3, 147, R(Num("VALOR_TOTAL")));
    linha = r + 3;
  }
  // Other counts start the observations at a fixed row, 39 or 41. Ten items keep the row reached:
  // 38 without a discount, 41 with one.
  if (itens != 10) linha = itens <= 12 ? 39 : 41;
  return itens;
}

void TOsmira::Totais(bool ipi, const QString &ramo) {
  // When the note has a substitution base, its own ICMS base and tax print as 0,00, except for the
  // "SOAP" activity, which shows both sets.
  const bool substituicao = Num("BASE_ICMS_SUBSTITUICAO") > 0 && ramo != "SOAP";
  const auto A = [](double v) { return FormatFloat(M, v); };
  // The fourth box of both total rows sits four columns further left when the IPI columns are in
  // use.
  const int c4 = ipi ? 116 : 120;
  P.Imp(45, 26, substituicao ? QString("0,00") : A(Num("BASE_ICMS")));
  // The tax also prints as 0,00 when the note is not set to show ICMS, even though its base is
  // printed.
  P.Imp(45, 60, substituicao || N.FieldByName("DESTACA_ICMS")->AsInteger() != 1 ? QString("0,00") : A(Num("IMPOSTO_ICMS")));
  P.Imp(45, 85, A(Num("BASE_ICMS_SUBSTITUICAO")));
  P.Imp(45, c4, A(Num("IMPOSTO_ICMS_SUBSTITUICAO")));
  P.Imp(45, 148, A(Num("TOTAL_PRODUTOS")));
  P.Imp(47, 26, N.FieldByName("CATEGORIA_SEROSA")->AsInteger() == 1 ? A(Num("FRETE")) : QString("0,00"));
  P.Imp(47, 60, "0,00");
  P.Imp(47, 85, A(Num("DESPESAS_ACESSORIAS")));
  P.Imp(47, c4, A(Num("VALOR_TOTAL_IPI")));
  P.Imp(47, 148, A(Num("VALOR_TOTAL")));
  Banda(Transporte, N);
  // Trimmed just for the test, so a species made of blanks counts as empty and prints DIVERSOS.
  const QString especie = N.FieldByName("ESPECIE_VOLUMES")->AsString().trimmed();
  P.Imp(54, 34, especie.isEmpty() ? QString("DIVERSOS") : N.FieldByName("ESPECIE_VOLUMES")->AsString());
  // The weight of Q_PesoNota wins when above zero; otherwise the note's own is used.
  // ReabreParametrosFretePeso must have run for this note first.
  const double peso = F.Q_PesoNota->FieldByName("PESO_LIQUIDO")->AsFloat();
  P.Imp(54, 152, FormatFloat("###.000", peso > 0 ? peso : Num("PESO_LIQUIDO")));
}

// The withholding on the freight service, or the ICMS summary with the freight taken out
// where the category calls for it.
void TOsmira::Impostos() {
  const double base = F.Q_Parametros->FieldByName("PERCENTUAL_BASE")->AsFloat();
  const bool imprimeFrete = F.Q_Parametros->FieldByName("IMPRIME_FRETE_NOTA")->AsInteger() == 1;
  const double frete = Num("FRETE");
  // Without a freight row the rate is 0, and the freight tax lines then work out to zero.
  const double aliquota = F.Q_Frete->Eof() ? 0 : F.Q_Frete->FieldByName("ALIQUOTA_ICMS")->AsFloat();
  const auto D = [](const char *mascara, double v, int n) { return AlinhaDireita(FormatFloat(mascara, v), n); };
  if (base != 0) {
    // A negative percentage, or freight printing switched off, prints no tax lines and leaves
    // linha where the observations ended.
    if (base < 0 || !imprimeFrete) return;
    P.Imp(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    P.Imp(58, 10, "VALOR DA PRESTACAO R$        " + D(V, frete, 12));
    linha = 59;
    TQuery &e = *F.Q_PesquisaEmpresa;
    // Withholding is shown only when the company's state and the note's differ. With a percentage
    // of 80, freight of 1,000.00 and a rate of 12, the base is 800.00 and the tax 96.00.
    if (e.FieldByName("UF_EMPRESA")->AsString() != e.FieldByName("UF_NOTA")->AsString()) {
      const double b = base * frete / 100;
      P.Imp(59, 10, "BASE DE CALCULO    R$        " + D(V, b, 12));
      P.Imp(60, 10, "ICMS A SER RETIDO  R$        " + D(V, aliquota * b / 100, 12));
      linha = 61;
    }
    // the printed note's freight kind, not that of the browser's current row
    P.Imp(linha, 10, N.FieldByName("TIPO_FRETE_NOTA")->AsString() != "F"
                         ? QString("RESPONSAVEL PELO ICMS - GANFIRO EXPORT. DE ALIM. E LOGISTICA LTDA")
                         : QString(" "));
    return;
  }
  P.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
  const bool serosa = N.FieldByName("CATEGORIA_SEROSA")->AsInteger() == 1;
  // True when the summary must keep its full values, and freight and rate then go in as 0. For the
  // SEROSA category CALCULA_ICMS_SOBRE_FRETE decides; for the others, the freight printing switch.
  const bool inteiro = (!imprimeFrete && !serosa) || (N.FieldByName("CALCULA_ICMS_SOBRE_FRETE")->AsInteger() == 0 && serosa);
  linha = 57;
  ImprimeResumoIcms(F, {10, 19, 32, 57, 74}, 22, linha, {}, inteiro ? 0 : frete, inteiro ? 0 : aliquota);
  // The freight lines print for the SEROSA category or with the switch on, even if the summary
  // above kept its full values.
  if (!imprimeFrete && !serosa) return;
  ++linha;
  P.Imp(linha, 10, "Base Cálculo FRETE:");
  P.Imp(linha, 30, D("##,##0.00", frete, 9));
  P.Imp(linha, 42, "Valor ICMS Frete:");
  P.Imp(linha, 58, D("##,##0.00", aliquota * frete / 100, 9));
  P.Imp(linha, 67, " Aliq:");
  P.Imp(linha, 74, FormatFloat("##0.00", aliquota));
}

void TOsmira::Fechamento(const QString &ramo) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  // A SUM without grouping gives a single row, so the outer condition is what removes it when no
  // tax was debited. The inner query accepts company 6 alone, and a missing tax type counts as
  // ICMS when the tax name says so.
  q.SQL()->SetText("SELECT base_calculo FROM (SELECT SUM(t.base_calculo) base_calculo, SUM(t.imposto_debitado) imposto_debitado\n"
                   "  FROM kovra_fis.tributacao_saida t, kovra_ven.item_saida_produto i, kovra_mat.nota_saida n\n"
                   " WHERE i.sequencial_nota_saida = :sequencial_nota_saida AND t.id_item_saida_produto = i.id_item_saida_produto\n"
                   "   AND NVL(t.codigo_tipo_imposto, DECODE(t.imposto, 'ICMS', 1)) = 1\n"
                   "   AND n.sequencial_nota_saida = i.sequencial_nota_saida AND n.codigo_empresa = 6) x\n"
                   " WHERE x.imposto_debitado > 0");
  q.ParamByName("sequencial_nota_saida")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  q.Open();
  // The row is advanced before printing, so these lines start below the last one Impostos used,
  // and an omitted line leaves no gap.
  if (!q.Eof()) P.Imp(++linha, 10, "BASE ICMS(R$ " + FormatFloat("##,###,##0.00", q.FieldByName("base_calculo")->AsFloat()) + ")");
  if (ramo == "SOAP")
    for (const char *t : {"O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS",
                          "COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278", "DO RICMS."})
      P.Imp(++linha, 10, t);
  P.Imp(++linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
  // Advanced once, because order number, region and date share the row.
  ++linha;
  P.Imp(linha, 10, "Pedido No. - " + N.FieldByName("NUMERO_PEDIDO")->AsString());
  P.Imp(linha, 33, " - " + N.FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsString());
  P.Imp(linha, 38, " - " + N.FieldByName("DATA_PEDIDO")->AsString());
  P.ImpF(68, 107, FormatFloat("000000", F.numero_nota_inicial), expandido);
  if (N.FieldByName("CODIGO_EMPRESA")->AsInteger() == 60)
    P.Imp(69, 115, "Pedido No. - " + N.FieldByName("NUMERO_PEDIDO")->AsString());
}

void TOsmira::Nota() {
  // The number is settled before the header prints it, and the marking comes after everything is
  // printed.
  const QVariant sequencial = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  const QString ramo = RetornaRamoAtividade(Num("CODIGO_EMPRESA"));
  // a note already printed takes a new number too
  if (F.controla_formulario == 0) F.numero_nota_inicial = ProximoNumeroNota(F, N);
  const int tipo = Parametro("IMPRIME_TIPO_NOTA");
  if (tipo == 1 || tipo == 3) P.Imp(8, 105, "XX");
  Banda(Cabecalho, N);
  // Read before the parameters are reopened and kept for Totais.
  const bool ipi = Parametro("IMPRIME_IPI_NOTA") == 1;
  Itens();

  AbreObservacoesNota(F);
  if (!N.FieldByName("OBSERVACOES_CORPO")->IsNull()) ImprimeTextoQuebrado(P, PecasCorpo, N.FieldByName("OBSERVACOES_CORPO")->AsString(), linha);
  for (TQuery &o = *F.Q_Observacao; !o.Eof(); o.Next())
    ImprimeTextoQuebrado(P, PecasRegra, o.FieldByName("OBSERVACAO")->AsString(), linha);

  // Impostos and the net weight in Totais read these queries, so they are reopened for this note
  // before either runs. Q_PesquisaEmpresa follows for the comparison of states.
  ReabreParametrosFretePeso(F, sequencial);
  F.Q_PesquisaEmpresa->Close();
  F.Q_PesquisaEmpresa->ParamByName("codigo_empresa")->SetValue(N.FieldByName("CODIGO_EMPRESA")->Value());
  F.Q_PesquisaEmpresa->ParamByName("sequencial_nota_saida")->SetValue(sequencial);
  F.Q_PesquisaEmpresa->Open();
  if (!N.FieldByName("OBSERVACOES")->IsNull()) P.Imp(43, 45, N.FieldByName("OBSERVACOES")->AsString());
  Totais(ipi, ramo);
  Impostos();
  Fechamento(ramo);

  MarcaNaTransacao(F, F.Q_Atualiza_NotaC->SQL()->Text(), N);
  // With form control on, the number is counted up here for the next note, after this one has been
  // printed and marked; with it at 0, each note asks ProximoNumeroNota instead.
  if (F.controla_formulario > 0) F.numero_nota_inicial += 1;
}

void TOsmira::Executa() {
  calculo = RetornaConfiguracao("calculo_faturamento").toString();
  // Cancelling returns before the job is opened or the notes are queried.
  if (!F.PrintDialog1->Execute()) return;
  P.Abrir();
  AbreNotasSelecionadas(F);
  // The lambda works on this object, so linha and calculo carry through the run; Nota sets linha
  // afresh in Itens for each note.
  ImprimeNotasNumaTarefa(F, P, true, [this] { Nota(); });
}

}  // namespace

// The temporary object lives until Executa returns, which covers the whole run.
void impressao_nota_saida_osmira(TComponent **F) { TOsmira(ContextoNotaFaturada(**F)).Executa(); }
