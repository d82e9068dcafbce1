// Velastre's outbound note: a table of fields over the one-job run.
#include "U_ImpressaoNotaSaidaVelastre.h"

#include "U_ImpressaoNotaSaida.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

namespace {

// Edit mask for the note's money fields; @TOTAL_RS uses it too, behind its own "R$ ".
const char *const M = "###,###,##0.00";
const char *const V = "#,###,##0.00";  // the tax block's amounts

// Computed values besides those of the frame: "@IE_FORMATADA", "@ESPECIE", "@PESO_NOTA",
// "@TOTAL_RS".
const TBanda Cabecalho = {
    TextoFixo(2, 61, "XX"),
    {2, 88, "@NUMERO"},
    {7, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 28, ajCorta},
    {7, 31, "CODIGO_NATUREZA_OPERACAO"},
    {10, 2, "NOME_ENTIDADE_CLIENTE"},
    {10, 62, "@DOCUMENTO"},
    {10, 86, "DATA_EMISSAO"},
    {12, 2, "ENDERECO_CLIENTE"},
    {12, 53, "BAIRRO_CLIENTE"},
    {12, 73, "CEP_CLIENTE"},
    {12, 86, "DATA_SAIDA"},
    {14, 2, "CIDADE_CLIENTE"},
    {14, 37, "FONE_CLIENTE"},
    {14, 57, "UF_CLIENTE"},
    {14, 62, "@IE_FORMATADA"},
    {15, 10, "@SELO"},
};

const TBanda Itens = {
    {0, 1, "CODIGO_PRODUTO", "#####", 5, ajDireita},
    {0, 7, "DESCRICAO", "", 40, ajCorta},
    {0, 51, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 55, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
    {0, 57, "QUANTIDADE", "00#.###", 7, ajDireita},
    {0, 65, "PESO_LIQUIDO", "#####.00", 6, ajDireita},
    {0, 72, "VALOR_UNITARIO", "###,##0.00", 8, ajDireita},
    {0, 83, "TOTAL_ITEM", M, 10, ajDireita},
    {0, 94, "ALIQUOTA_ICMS", "#0"},
};

// Lines here are absolute, as Banda is called without linha. @ESPECIE and @PESO_NOTA read other
// queries than the note's own, so Nota prints this band after the items and after
// ReabreParametrosFretePeso.
const TBanda Totais = {
    {40, 14, "BASE_ICMS", M},
    {40, 30, "IMPOSTO_ICMS", M},
    TextoFixo(40, 55, "0,00"),
    TextoFixo(40, 70, "0,00"),
    {40, 82, "TOTAL_PRODUTOS", M},
    {42, 14, "@FRETE"},
    TextoFixo(42, 30, "0,00"),
    {42, 55, "DESPESAS_ACESSORIAS", M},
    {42, 70, "VALOR_TOTAL_IPI", M},
    {42, 82, "VALOR_TOTAL", M},
    {45, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {45, 57, "TIPO_FRETE"},
    {45, 59, "PLACA_VEICULO"},
    {45, 75, "CGC_TRANSPORTADORA"},
    {47, 2, "ENDERECO_TRANSPORTADORA"},
    {47, 48, "CIDADE_TRANSPORTADORA"},
    {47, 70, "UF_TRANSPORTADORA"},
    {47, 75, "INSCRICAO_ESTADUAL_TRANSP"},
    {49, 10, "QUANTIDADE_VOLUMES"},
    {49, 20, "@ESPECIE"},
    {49, 67, "PESO_BRUTO", "###.000"},
    {49, 84, "@PESO_NOTA", "###.000"},
    {51, 20, "NUMERO_PEDIDO", "", 0, ajTexto, {}, "Pedido No. - "},
};

const TBanda Canhoto = {
    {61, 86, "@NUMERO"},
    {63, 20, "NOME_CLIENTE"},
    {63, 75, "@TOTAL_RS"},
};

// One run of the job: Executa sets up the printer and hands Nota to the shared loop; Nota prints
// one note, band by band, through Banda and Valor.
class TVelastre {
public:
  explicit TVelastre(TContextoNotaFaturada &F) : F(F), P(*F.RDprint), N(*F.Q_Imprime_Nota) {}
  void Executa();

private:
  TContextoNotaFaturada &F;
  TRDprint &P;
  TQuery &N;
  QString calculo;

  QString Valor(const TCampoNota &c, TDataSet &d);
  void Banda(const TBanda &b, TDataSet &d, int linha = 0);
  void Observacao(const QString &texto, int &linha);
  void Impostos();
  void Nota();
};

// Resolves a field's text for ImprimeBanda: the four names known here come first, and whatever is
// left, plain columns included, goes to ValorNota with the data set of the band.
QString TVelastre::Valor(const TCampoNota &c, TDataSet &d) {
  const QString campo = c.campo;
  if (campo == "@IE_FORMATADA") return InscricaoFormatada(N);
  // The quantity is that of the row Q_Item_Nota stands on, which Nota leaves at the last item: 1
  // prints ESPECIE_VOLUMES, 2 prints DIVERSOS.
  if (campo == "@ESPECIE")
    return F.Q_Item_Nota->FieldByName("QUANTIDADE")->AsFloat() <= 1 ? N.FieldByName("ESPECIE_VOLUMES")->AsString()
                                                                    : QString("DIVERSOS");
  if (campo == "@PESO_NOTA") return FormatFloat(c.formato, F.Q_PesoNota->FieldByName("PESO_LIQUIDO")->AsFloat());
  if (campo == "@TOTAL_RS") return "R$ " + FormatFloat(M, N.FieldByName("VALOR_TOTAL")->AsFloat());
  return ValorNota(F, c, d);
}

void TVelastre::Banda(const TBanda &b, TDataSet &d, int linha) {
  ImprimeBanda(P, b, [&](const TCampoNota &c) { return Valor(c, d); }, linha);
}

// Lines of at most 61 characters at column 11 from the current line on.
void TVelastre::Observacao(const QString &texto, int &linha) {
  // linha belongs to the caller and moves on with each piece, so the next remark starts below this
  // one.
  for (const QString &l : WrapText(JuntaLinhas(texto), "\r\n", "\t ", 61).split("\r\n")) P.Imp(linha++, 11, l);
}

// The ICMS summary (the freight taken out of it when the note prints its freight), or the
// withholding on the freight service.
void TVelastre::Impostos() {
  // PERCENTUAL_BASE picks the block: 0 prints the summary, above 0 the withholding, and that only
  // if the note prints its freight.
  const double P0 = F.Q_Parametros->FieldByName("PERCENTUAL_BASE")->AsFloat();
  const bool imprimeFrete = F.Q_Parametros->FieldByName("IMPRIME_FRETE_NOTA")->AsInteger() == 1;
  const double frete = N.FieldByName("FRETE")->AsFloat();
  const double aliquota = F.Q_Frete->Eof() ? 0 : F.Q_Frete->FieldByName("ALIQUOTA_ICMS")->AsFloat();
  const auto D = [](double v) { return AlinhaDireita(FormatFloat(V, v), 12); };
  if (P0 == 0) {
    P.Imp(52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
    TQuery &r = *F.Q_Resumo;
    r.Close();
    r.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
    r.Open();
    int linha = 52;
    for (; !r.Eof(); r.Next()) {
      ++linha;
      P.Imp(linha, 2, AlinhaDireita(r.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
      if (imprimeFrete) {
        // With a base of 1000, a tax of 120, a freight of 100 and a rate of 12, the row shows 900
        // and 108. The remark takes columns 24 to 45, which pushes tax and rate right to 49 and
        // 66.
        P.Imp(linha, 11, D(r.FieldByName("BASE_CALCULO")->AsFloat() - frete));
        P.Imp(linha, 24, AlinhaEsquerda(r.FieldByName("OBSERVACAO")->AsString(), 22));
        P.Imp(linha, 49, D(r.FieldByName("IMPOSTO_DEBITADO")->AsFloat() - aliquota * frete / 100));
        P.Imp(linha, 66, r.FieldByName("ALIQUOTA")->AsString());
      } else {
        // Without the remark, the tax and rate fields start at columns 25 and 39, right under
        // their words in the heading.
        P.Imp(linha, 10, D(r.FieldByName("BASE_CALCULO")->AsFloat()));
        P.Imp(linha, 25, D(r.FieldByName("IMPOSTO_DEBITADO")->AsFloat()));
        P.Imp(linha, 39, r.FieldByName("ALIQUOTA")->AsString());
      }
    }
    if (imprimeFrete) {
      ++linha;
      P.Imp(linha, 2, "Base de Cálculo do Frete: ");
      P.Imp(linha, 31, D(frete));
      P.Imp(linha, 57, "ICMS Frete: ");
      P.Imp(linha, 66, D(aliquota * frete / 100));
    }
  } else if (P0 > 0 && imprimeFrete) {
    // 20 percent of a freight of 500 gives a base of 100, and a rate of 12 then withholds 12.
    const double base = P0 * frete / 100;
    P.Imp(52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    P.Imp(53, 5, "VALOR DA PRESTACAO R$        " + D(frete));
    P.Imp(54, 5, "BASE DE CALCULO    R$        " + D(base));
    P.Imp(55, 5, "ICMS A SER RETIDO  R$        " + D(aliquota * base / 100));
  }
}

void TVelastre::Nota() {
  const QVariant sequencial = N.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  // a note already printed takes a new number too
  if (F.controla_formulario == 0) F.numero_nota_inicial = ProximoNumeroNota(F, N);
  Banda(Cabecalho, N);

  TQuery &i = *F.Q_Item_Nota;
  i.Close();
  // Replaced before the parameter is set, because the parameters belong to the statement.
  if (calculo == "METODO_J") i.SQL()->SetText(F.Q_Item_Nota_MetodoC->SQL()->Text());
  i.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(sequencial);
  i.Open();
  int linha = 23, itens = 0;
  for (; !i.Eof(); i.Next(), ++linha, ++itens) Banda(Itens, i, linha);
  // The loop ends past the last row; this puts the query back on it for @ESPECIE in Totais.
  i.Last();

  // Items start at 23, so ten end on 32, twelve on 34 and thirteen on 35; the remarks then begin
  // on 34, 35 and 36.
  linha = itens <= 10 ? 34 : itens <= 12 ? 35 : 36;
  AbreObservacoesNota(F);
  if (!N.FieldByName("OBSERVACOES_CORPO")->IsNull()) Observacao(N.FieldByName("OBSERVACOES_CORPO")->AsString(), linha);
  for (TQuery &o = *F.Q_Observacao; !o.Eof(); o.Next()) Observacao(o.FieldByName("OBSERVACAO")->AsString(), linha);

  ReabreParametrosFretePeso(F, sequencial);
  if (!N.FieldByName("OBSERVACOES")->IsNull()) P.Imp(38, 40, N.FieldByName("OBSERVACOES")->AsString());
  Banda(Totais, N);
  Impostos();
  Banda(Canhoto, N);

  // The mark is made after the last band and before the number moves on, while numero_nota_inicial
  // is still this note's. With controla_formulario at 0 the next Nota draws a number instead of
  // counting up.
  MarcaNaTransacao(F, F.Q_Atualiza_Nota->SQL()->Text(), N);
  if (F.controla_formulario > 0) F.numero_nota_inicial += 1;
}

void TVelastre::Executa() {
  calculo = RetornaConfiguracao("calculo_faturamento").toString();
  // Cancelling leaves here, before the job is opened or a number is drawn.
  if (!F.PrintDialog1->Execute()) return;
  P.SetTamanhoQteLinhas(66);
  P.SetTamanhoQteColunas(166);
  P.SetFonteTamanhoPadrao(S12cpp);
  P.Abrir();
  AbreNotasSelecionadas(F);
  ImprimeNotasNumaTarefa(F, P, true, [this] { Nota(); });
}

}  // namespace

void impressao_nota_saida_velastre(TComponent **F) { TVelastre(ContextoNotaFaturada(**F)).Executa(); }
