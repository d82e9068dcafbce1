/*
 * Binds the certificate contexts to a form's components by name and gives the certificate and
 * transit-guide layouts shared helpers for typed text, dates, SIF numbers, remarks and totals.
 * Liga has to run first, since the helpers go straight through the pointers it fills. The context
 * holds a running pair of totals and a Total_Formulario pair; a totals block either lends the
 * first to a callback of the form or, for the Osmira guide, prints it from a table built here. The
 * setting read by MetodoC changes which totals, texts and positions are used.
 */
#include "U_CertificadoInspecaoRotinas.h"

#include "U_ContextoImpressao.h"
#include "U_KOVRA.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>


void TContextoCertificado::Liga(const TComponent &Tela) {
  LigaComponentes<TQuery>(Tela, {{&Q_Relatorio, "Q_Relatorio"},
                                 {&Q_Empresa, "Q_Empresa"},
                                 {&Q_Pedidos, "Q_Pedidos"},
                                 {&Q_Verifica_Imprime_Dados, "Q_Verifica_Imprime_Dados"},
                                 {&Q_SIF, "Q_SIF"}});
  LigaComponentes<TRDprint>(Tela, {{&RDprint1, "RDprint1"}, {&RDprint2, "RDprint2"}});
  DBGrid2 = Componente<TDBGrid>(Tela, "DBGrid2");
  DBMemo1 = Componente<TDBMemo>(Tela, "DBMemo1");
  ZoruzoRadioGroup1 = Componente<TcxRadioGroup>(Tela, "ZoruzoRadioGroup1");
  LigaComponentes<TEdit>(Tela, {{&edSerie, "edSerie"},
                                {&edGrau1, "edGrau1"},
                                {&edGrau2, "edGrau2"},
                                {&edit_notas, "edit_notas"},
                                {&edit_consignatario, "edit_consignatario"},
                                {&edit_destino, "edit_destino"},
                                {&edit_embarcador, "edit_embarcador"},
                                {&edit_remetente, "edit_remetente"},
                                {&edtPontoEmbarque, "edtPontoEmbarque"},
                                {&edtMarca, "edtMarca"},
                                {&edtEstabelecimentoOrigem, "edtEstabelecimentoOrigem"},
                                {&edtRemetente, "edtRemetente"},
                                {&edtEmbarcador, "edtEmbarcador"},
                                {&EdtSIF, "EdtSIF"},
                                {&edObsGeral, "edObsGeral"}});
  LigaComponentes<TNumEdit>(Tela, {{&edVias, "edVias"}, {&edNumeroDocumento, "edNumeroDocumento"}});
  LigaComponentes<TCheckBox>(Tela, {{&CheckBox1, "CheckBox1"}, {&CheckBox2, "CheckBox2"}});
  ZoruzoDateTimeEdit3 = Componente<TDateTimePicker>(Tela, "ZoruzoDateTimeEdit3");
  edit_data_emissao = Componente<TcxDateEdit>(Tela, "edit_data_emissao");
  Memo1 = Componente<TMemo>(Tela, "Memo1");
}

void TContextoCertificadoAvulso::Liga(const TComponent &Tela) {
  LigaComponentes<TQuery>(Tela, {{&Q_Certificado_Avulsa, "Q_Certificado_Avulsa"}, {&Q_Empresa, "Q_Empresa"}});
  RDprint1 = Componente<TRDprint>(Tela, "RDprint1");
  // The order of this array ties member to name: index 0 is looked up as Edit1, index 14 as
  // Edit15. A new field needs its place here and the loop's 15 raised.
  TEdit **edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8,
                     &Edit9, &Edit10, &Edit11, &Edit12, &Edit13, &Edit14, &Edit15};
  for (int i = 0; i < 15; ++i) *edits[i] = Componente<TEdit>(Tela, qPrintable(QString("Edit%1").arg(i + 1)));
  Memo1 = Componente<TMemo>(Tela, "Memo1");
}

namespace LayoutsVendix {

bool MetodoC() { return RetornaConfiguracao("calculo_faturamento").toString() == "METODO_C"; }

// Compares the starting consignee and destination with those of the current report row. The Fim
// pair is refreshed at every call, but the decision is taken once and stands until ChecouDiversos
// is cleared.
void VerificaDiversosImpressao(TContextoCertificado &F) {
  if (MetodoC()) {
    F.Consignatario_Ini = F.Consignatario_Primeiro;
    F.Destino_Ini = F.Destino_Primeiro;
  }
  F.Consignatario_Fim = F.Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  F.Destino_Fim = F.Q_Relatorio->FieldByName("DESTINO")->AsString();
  if (F.ChecouDiversos) return;
  // Both have to differ, over two documents or more: consignees A and B with destinations X and Y
  // give true, A and B both to X give false.
  F.ImprimeDiversos = F.Consignatario_Ini != F.Consignatario_Fim && F.Destino_Ini != F.Destino_Fim &&
                      F.Quantidade_Documentos >= 2;
  F.ChecouDiversos = true;
}

namespace {
// These blocks stand where the form's own blocks of the same names stand; the form's print
// the running totals. It is handed the totals these print, and gets its own back.
void BlocoDoFormulario(TContextoCertificado &F, bool CopiaSobMetodoC, std::function<void()> TContextoCertificado::*Bloco) {
  // Here the running pair is overwritten with the form's totals, and it stays so after the block.
  if (CopiaSobMetodoC && MetodoC()) {
    F.Total_Quantidade = F.Total_Formulario_Qtde;
    F.Total_Peso = F.Total_Formulario_Peso;
  }
  // The form's pair is saved and lent the running values: with 500 in the form's quantity and 120
  // running, the block sees 120 and the form has its 500 again afterwards.
  const double quantidade = F.Total_Formulario_Qtde, peso = F.Total_Formulario_Peso;
  F.Total_Formulario_Qtde = F.Total_Quantidade;
  F.Total_Formulario_Peso = F.Total_Peso;
  // Restoring in a destructor puts the totals back even when the block throws; what the block
  // itself writes to that pair is lost.
  struct Devolve {
    TContextoCertificado &f;
    double quantidade, peso;
    ~Devolve() {
      f.Total_Formulario_Qtde = quantidade;
      f.Total_Formulario_Peso = peso;
    }
  } devolve{F, quantidade, peso};
  (F.*Bloco)();
}
}  // namespace

// Blank is judged on the trimmed text, but a typed text is returned as it is, outer spaces
// included.
QString DigitadoOu(TContextoCertificado &F, TEdit *Edit, const char *Coluna) {
  return Trim(Edit->Text()).isEmpty() ? F.Q_Relatorio->FieldByName(Coluna)->AsString() : Edit->Text();
}

// No row, a null date and an Exception all end in a null QDate, so the caller has to test for it
// and cannot tell them apart.
QDate DataFaturamento(TContextoCertificado &F, int Empresa) {
  try {
    TQuery q(&F);
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("SELECT Kovra_ven.pkg_nota_saida.data_faturamento(:CODIGO_EMPRESA) Data_Faturamento   FROM dual ");
    q.ParamByName("CODIGO_EMPRESA")->SetAsInteger(Empresa);
    q.Open();
    if (q.Eof() || q.FieldByName("Data_Faturamento")->IsNull()) return {};
    return q.FieldByName("Data_Faturamento")->AsDateTime().date();
  } catch (const Exception &) {
    return {};
  }
}

// A TDateTime of zero is 30 December 1899; only later dates count as filled in, and anything else
// gives Senao.
QDate DataEmissaoOu(TContextoCertificado &F, const QDate &Senao) {
  return F.edit_data_emissao->Date() > QDate(1899, 12, 30) ? F.edit_data_emissao->Date() : Senao;
}

// Builds a block that writes document type and number on the lots of the chosen orders; with no
// lot found the loop does nothing. %1 and %2 stand right before LE. and the table name, so a text
// put there must bring its own trailing space, as in "DISTINCT ". Pedidos follows an AND and may
// use the aliases of the query; an OR in it needs parentheses. :TIPO_DOCUMENTO and
// :NUMERO_DOCUMENTO are left for the caller to bind.
QString SqlCarimboLotes(const QString &MarcaSelect, const QString &MarcaUpdate, const QString &Pedidos) {
  return QString("BEGIN\n"
                 "FOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA\n"
                 "              FROM KOVRA_FIS.EMPRESA E,\n"
                 "                   KOVRA_VEN.PEDIDO P,\n"
                 "                   KOVRA_VEN.ITEM_PEDIDO IP,\n"
                 "                   KOVRA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
                 "                   KOVRA_PCP.LOTE_ENTRADA LE\n"
                 "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
                 "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
                 "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
                 "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n"
                 "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n"
                 "               AND %3)\n"
                 " LOOP\n"
                 "   UPDATE %2KOVRA_PCP.LOTE_ENTRADA\n"
                 "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\n"
                 "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
                 "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n"
                 " END LOOP;\n"
                 "END;")
      .arg(MarcaSelect, MarcaUpdate, Pedidos);
}

// Midnight stands for not filled in and gives a null value, while 00:05 counts. Seconds are
// dropped: 14:30:45 becomes 14:30 sharp.
QVariant HoraLacre(TContextoCertificado &F) {
  const QTime hora = F.ZoruzoDateTimeEdit3->Time();
  return hora.isValid() && (hora.hour() || hora.minute()) ? QVariant(TimeToStr(EncodeTime(hora.hour(), hora.minute(), 0, 0)))
                                                         : QVariant();
}

void ImprimeTotaisGuiaTransitoGanfiro(TContextoCertificado &F) {
  BlocoDoFormulario(F, true, &TContextoCertificado::ImprimeTotaisGuiaTransitoGanfiro);
}
void ImprimeTotaisGuiaTransitoOsmira(TContextoCertificado &F) {
  using T = TContextoCertificado;
  const bool m = MetodoC();
  if (m) {
    F.Total_Quantidade = F.Total_Formulario_Qtde;
    F.Total_Peso = F.Total_Formulario_Peso;
  }
  TQuery *r = F.Q_Relatorio;
  const QDate hoje = DateTimeToQDateTime(Date()).date();
  const QString origem = r->FieldByName("ESTABELECIMENTO_ORIGEM")->AsString();
  // Names with @ are computed here and looked up by the cells of the table. @ORIGEM stays null
  // without METODO_C; with it, an empty column gives way to MARCA, " - S.I.F " and SIF.
  const TValores valores{
      {"@PESO", F.Total_Peso},
      {"@QUANTIDADE", F.Total_Quantidade},
      {"@GRAUS", F.edGrau1->Text() + " " + F.edGrau2->Text()},
      {"@ORIGEM", !m                  ? QVariant()
                  : !origem.isEmpty() ? QVariant(origem)
                                      : QVariant(r->FieldByName("MARCA")->AsString() + " - S.I.F " +
                                                 r->FieldByName("SIF")->AsString())},
      {"@HORA", HoraLacre(F)},
      {"@VIAS", FormatFloat("00", F.edVias->Value())},
      {"@DIA", hoje.toString("dd")},
      {"@MES", RetornaMesExtenso(hoje.month())},
      {"@ANO", hoje.toString("yyyy")},
  };
  const short lv = m ? 31 : 32, cv = m ? 80 : 75, ld = m ? 34 : 33;
  TTabela tabela = {
      {23, 25, orEditOu, "NOTAS", &T::edit_notas},
      {23, 49, orEdit, "", &T::edSerie},
      {23, 71, orCampo, "@PESO", nullptr, ",0.000", 15},
      {23, 92, orCampo, "@QUANTIDADE", nullptr, ",0.00", 9},
      {23, 107, orCampo, "@GRAUS"},
      {26, 31, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {26, 95, orDivisao, "REMETENTE", &T::edtRemetente},
      {27, 28, orDivisao, "MARCA", &T::edtMarca},
      {27, 98, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario},
      {28, 39, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {28, 97, orDivisao, "EMBARCADOR", &T::edtEmbarcador},
      {29, 30, orCampo, "MEIO_TRANSPORTE"},
      {29, 92, orDiversos, "DESTINO", &T::edit_destino},
      {30, 96, orCampo, "NUMERO_LACRE"},
      {31, 40, orCampo, "@HORA"},
      {lv, cv, orCampo, "@VIAS"},
      {ld, 45, orCampo, "CIDADE", nullptr, "", 24, 0, "", normal},
      {ld, short(m ? 90 : 86), orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {ld, short(m ? 100 : 96), orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {34, short(m ? 130 : 125), orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  // The six characters end on column 57, so the numbers printed below start at 58; with METODO_C
  // there is no such text and they start at 52.
  if (!m) tabela.push_back({28, 52, orTexto, "S.I.F."});
  // Set after the push_back, so that the added cell gets it as well.
  for (TCelula &c : tabela) c.somaCol = true;
  TValores comConsignatario = valores;
  comConsignatario["@CONSIGNATARIO"] = F.Consignatario_Ini;
  ImprimeTabela(F, tabela, comConsignatario);

  ImprimeSifs(F, 28, (m ? 52 : 58) + F.Col, m ? "," : " ");
  if (m) ImprimeObservacaoPedido(F, 32, 15 + F.Col);
}

// The query is reopened so that it starts at the first row. Numbers go five columns apart: from 58
// they stand at 58, 63 and 68, each behind Antes.
void ImprimeSifs(TContextoCertificado &F, int Linha, int Coluna, const QString &Antes) {
  F.Q_SIF->Close();
  F.Q_SIF->Open();
  for (int coluna = Coluna; !F.Q_SIF->Eof(); F.Q_SIF->Next(), coluna += 5)
    F.RDprint1->ImpF(Linha, coluna, Antes + F.Q_SIF->FieldByName("SIF")->AsString(), comp17);
}

// Prints at most two lines of 82 characters, cut without regard to words: of 200 characters the
// last 36 are not printed. A rest of blanks ends it early.
void ImprimeObservacaoPedido(TContextoCertificado &F, int Linha, int Coluna) {
  QString observacao = F.Q_Relatorio->FieldByName("OBSERVACAO_CERTIFICADO")->AsString();
  for (int linha = Linha; linha <= Linha + 1 && !Trim(observacao).isEmpty(); ++linha) {
    F.RDprint1->ImpF(linha, Coluna, RemoveQuebraLinha(F, Trim(observacao.left(82))), comp17);
    observacao.remove(0, 82);
  }
}

void ImprimeTotaisCertificadoSanitarioOsmira(TContextoCertificado &F) {
  BlocoDoFormulario(F, true, &TContextoCertificado::ImprimeTotaisCertificadoSanitarioOsmira);
}
// No copy here: the running totals are printed as they stand, METODO_C or not.
void ImprimeTotaisFormularioGuia(TContextoCertificado &F) {
  BlocoDoFormulario(F, false, &TContextoCertificado::ImprimeTotaisFormularioGuia);
}
void ImprimeTotaisGuiaTransitoAstura(TContextoCertificado &F) {
  BlocoDoFormulario(F, false, &TContextoCertificado::ImprimeTotaisGuiaTransitoAstura);
}

namespace {
QString SemQuebraLinha(const QString &Texto) {
  QString texto = Texto;
  int inicio = 0, fim = int(texto.size());
  while (inicio < fim && texto[inicio] == ' ') ++inicio;
  while (fim > inicio && texto[fim - 1] == ' ') --fim;
  // Breaks become blanks rather than going away, so the length holds: an A and a B with a carriage
  // return and a line feed between them end up two blanks apart.
  for (int i = 0; i < fim - inicio && i < texto.size(); ++i)
    if (texto[i] == '\r' || texto[i] == '\n') texto[i] = ' ';
  return texto;
}
}  // namespace

QString RemoveQuebraLinha(TContextoCertificado &, const QString &Texto) { return SemQuebraLinha(Texto); }
QString RemoveQuebraLinha(TContextoCertificadoAvulso &, const QString &Texto) { return SemQuebraLinha(Texto); }

}  // namespace LayoutsVendix
