// Vantero's own plant; the procedure every Vantero plant's certificate runs.
#include "U_Impressao_Certificado_Sanitario_Vantero.h"

#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_ObservacaoRodape.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

#include <QStringList>

namespace LayoutsVendix {
namespace {

// %1: the program mark, if any
const char *const SqlComestivel =
    "SELECT %1DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n"
    "  FROM KOVRA_MAT.NOTA_SAIDA NOTA \n"
    "     , KOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM \n"
    "     , KOVRA_VEN.PRODUTO PROD\n"
    " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO \n"
    "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO";

QString SqlCarimbo(const TCertificadoVantero &C) {
  const QString marca = C.marcaCarimbo ? QString("/*PRG# %1*/ ").arg(C.marcaCarimbo) : QString();
  return SqlCarimboLotes(marca, C.marcaNoUpdate ? marca : QString(),
                         "IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                         "               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
}

// Chooses the page from the products on the notes of the report row's order. Only a COMESTIVEL of
// 1 gives the edible page; the NVL makes a null count as 0, hence non-edible.
bool Comestivel(TContextoCertificado &F, const TCertificadoVantero &C) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  // The argument is supplied even when it is empty, or a literal %1 would stay in the SQL.
  q.SQL()->SetText(QString(SqlComestivel)
                       .arg(C.marcaNoComestivel && C.marcaCarimbo ? QString("/*PRG# %1*/ ").arg(C.marcaCarimbo) : QString()));
  q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(F.Q_Relatorio->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
  q.Open();
  // Abort leaves by exception, so the caller goes no further: no batch has been stamped and no
  // line printed by then.
  if (q.Eof()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK}, 0);
    Abort();
  }
  return q.FieldByName("COMESTIVEL")->AsInteger() == 1;
}

// The orders under key 0: a report row may stand for several orders of one product.
QList<int> PedidosImpressos(TContextoCertificado &F) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO");
  q.Open();
  QList<int> pedidos;
  for (; !q.Eof(); q.Next()) pedidos << q.Fields(0)->AsInteger();
  return pedidos;
}

// The rows are 0 because they count from the base line given to ImprimeTabela, which lets one
// table serve every item line of the sheet.
TTabela Item(const TPaginaCertificadoVantero &P) {
  return {
      {0, short(P.colunaItem), orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, short(P.colunaPeso), orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, short(P.colunaQuantidade), orCampo, "QUANTIDADE", nullptr, ",0.00", 10, 0, "", comp17, true},
      {0, short(P.colunaEmbalagem), orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
}

// Fim: 0 at a sheet's eject, 1 on the last sheet.
TTabela Fecho(TContextoCertificado &F, const TPaginaCertificadoVantero &P, const TCertificadoVantero &C, int Fim) {
  using T = TContextoCertificado;
  // The page keeps plain ints, and narrowing them to short inside a braced list needs an explicit
  // cast.
  const auto s = [](int v) { return short(v); };
  // A typed consignee has a column of its own; the report's takes one of two, by whether the sheet
  // is ejected or the last. The destination below follows the same rule.
  const short consignatario = s(F.edit_consignatario->Text().isEmpty() ? P.colunaConsignatario[Fim]
                                                                        : P.colunaConsignatarioDigitado);
  const short destino = s(F.edit_destino->Text().isEmpty() ? P.colunaDestino[Fim] : P.colunaDestinoDigitado);
  const short lt = s(P.linhaTotais);
  return {
      {lt, s(P.colunaNotas), orEditOu, "NOTAS", &T::edit_notas},
      {lt, s(P.colunaSerie), orEdit, "", &T::edSerie},
      {lt, s(P.colunaPesoTotal), orCampo, "@PESO", nullptr, ",0.000", 15},
      {lt, s(P.colunaQuantidadeTotal), orCampo, "@QUANTIDADE", nullptr, ",0.00", 10},
      {s(P.linhaGraus ? P.linhaGraus : lt), s(P.colunaGraus), orCampo, "@GRAUS"},
      {s(P.linhaPontoEmbarque), s(P.colunaPontoEmbarque), orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {s(P.linhaPontoEmbarque), s(P.colunaRemetente), orDivisao, "@REMETENTE", &T::edtRemetente},
      {s(P.linhaMarca), s(P.colunaPontoEmbarque), orDivisao, "MARCA", &T::edtMarca},
      {s(P.linhaMarca), consignatario, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario, "", 0,
       s(C.corteConsignatario)},
      {s(P.linhaOrigem), s(P.colunaOrigem), orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
      {s(P.linhaOrigem), s(P.colunaEmbarcador), orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {s(P.linhaPlacas), s(P.colunaPlacas), orCampo, P.placas, nullptr, "", 0, 0, "ROD: "},
      {s(P.linhaPlacas), destino, orDiversos, "DESTINO", &T::edit_destino},
      {s(P.linhaHora ? P.linhaHora : P.linhaLacre), s(P.colunaHora), orCampo, "@HORA"},
      {s(P.linhaLacre), s(P.colunaNumeroLacre[Fim]), orCampo, "NUMERO_LACRE"},
      {s(P.linhaVias), s(P.colunaVias), orCampo, "@VIAS"},
      {s(P.linhaData), s(P.colunaLocal), orCampo, "@LOCAL", nullptr, "", 30},
      {s(P.linhaData), s(P.colunaDia), orCampo, "@DIA"},
      {s(P.linhaData), s(P.colunaMes), orCampo, "@MES"},
      {s(P.linhaData), s(P.colunaAno), orCampo, "@ANO"},
  };
}

QVariant SeNaoVazio(const QString &Texto) { return Texto.isEmpty() ? QVariant() : QVariant(Texto); }

}  // namespace

// Settles what is fixed for the whole certificate (page, dates, names, stamp SQL), then gives
// ImprimeFolhasObservacao four callbacks that do the work per row and per sheet. The callbacks
// capture these locals by reference, so they are valid only during this call.
void ImprimeCertificadoVantero(TContextoCertificado &F, const TCertificadoVantero &C) {
  TQuery *r = F.Q_Relatorio;
  const bool comestivel = Comestivel(F, C);
  const TPaginaCertificadoVantero &p = comestivel ? C.comestivel : C.naoComestivel;
  r->First();
  // Reads whichever row the report stands on when called: the first one here, but the current one
  // when used inside Fecha.
  const auto campo = [r](const char *Nome) { return r->FieldByName(Nome)->AsString(); };
  const QDate hoje = DateTimeToQDateTime(Date()).date();
  const QDate data = DataEmissaoOu(F, C.emissaoDaNota ? r->FieldByName("DATA_EMISSAO")->AsDateTime().date() : hoje);
  TValores valores{
      {"@CONSIGNATARIO", campo("CONSIGNATARIO")},
      {"@REMETENTE", DigitadoOu(F, F.edit_remetente, "REMETENTE")},
      {"@EMBARCADOR", DigitadoOu(F, F.edit_embarcador, "EMBARCADOR")},
  };
  // Runs after the defaults so that a plant can replace them, even a name typed on the form, as
  // Ulmora does with @REMETENTE.
  if (C.primeiraLinha) C.primeiraLinha(F, comestivel, valores);
  // The page's setting is tested first, so a page with hjNunca never consults
  // Q_Verifica_Imprime_Dados.
  const bool semDados =
      p.hoje != p.hjNunca && F.Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() != 1;
  const QList<int> pedidos = PedidosImpressos(F);
  TQuery carimbo(&F);
  carimbo.SetDatabaseName("Data_Base");
  carimbo.SQL()->SetText(SqlCarimbo(C));
  double peso = 0, quantidade = 0;

  TFolhasObservacao folhas;
  // The outer Trim removes the joining space when either part is empty. memoAparado shows only
  // between the two: "ABC  " and "X" give "ABC X" when trimmed, and "ABC", three spaces and "X" as
  // typed.
  folhas.Observacao = [&] {
    const QString memo = C.memoAparado ? Trim(F.Memo1->Text()) : F.Memo1->Text();
    return Trim(memo + " " + r->FieldByName("OBSERVACAO_CERTIFICADO")->AsString());
  };
  folhas.Carimba = [&] {
    carimbo.ParamByName("SEQUENCIAL_PRODUTO")->SetAsInteger(r->FieldByName("SEQUENCIAL_PRODUTO")->AsInteger());
    carimbo.ParamByName("TIPO_DOCUMENTO")->SetAsString(F.ZoruzoRadioGroup1->ItemIndex() == 0 ? "G" : "C");
    carimbo.ParamByName("NUMERO_DOCUMENTO")->SetAsInteger(F.Numero_Documento);
    // The row's product is stamped against each order under key 0, so with orders 501 and 502 one
    // call executes the update twice.
    for (int pedido : pedidos) {
      carimbo.ParamByName("SEQUENCIAL_PEDIDO")->SetAsInteger(pedido);
      carimbo.ExecSQL();
    }
  };
  const TTabela item = Item(p);
  folhas.Item = [&](int Linha) {
    ImprimeTabela(F, item, {}, Linha);
    quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
    peso += r->FieldByName("PESO")->AsFloat();
  };
  // Closes a sheet with the sums gathered by Item since the last close, and refreshes the values
  // that can differ from sheet to sheet.
  folhas.Fecha = [&](bool Fim) {
    valores["@PESO"] = peso;
    valores["@QUANTIDADE"] = quantidade;
    valores["@GRAUS"] = F.edGrau1->Text() == "0" ? QVariant() : QVariant(F.edGrau1->Text() + " " + F.edGrau2->Text());
    const QString origem = campo("ESTABELECIMENTO_ORIGEM");
    // The report's establishment wins, then the typed SIF where the plant allows it, then the
    // row's own SIF.
    valores["@ORIGEM"] = !origem.isEmpty()                                   ? origem
                         : C.sifDigitado && !Trim(F.EdtSIF->Text()).isEmpty() ? "SIF - " + F.EdtSIF->Text()
                                                                             : "SIF - " + campo("SIF");
    // With hjSemDadosNaQuebra and semDados true, a certificate of three sheets has today on the
    // first two and data on the third.
    const QDate dia = semDados && (p.hoje == p.hjSemDados || !Fim) ? hoje : data;
    valores["@DIA"] = dia.toString("dd");
    valores["@MES"] = RetornaMesExtenso(dia.month());
    valores["@ANO"] = dia.toString(C.mascaraAno);
    valores["@HORA"] = HoraLacre(F).isValid() ? HoraLacre(F) : C.horaLacreZero ? QVariant(C.horaLacreZero) : QVariant();
    valores["@VIAS"] = F.edVias->Value() > 0 ? QVariant(FormatFloat("00", F.edVias->Value())) : QVariant();
    valores["@LOCAL"] = F.Q_Empresa->FieldByName("CIDADE")->AsString();
    ImprimeTabela(F, Fecho(F, p, C, Fim ? 1 : 0), valores);
    // Totals belong to one sheet: after sheets of 1200 and 300 the second prints 300, not 1500.
    peso = quantidade = 0;
  };
  // The reservas pointer is dereferenced here, so a plant's table must never set it to null.
  ImprimeFolhasObservacao(F,
                          {p.primeiraLinha, p.linhasItens, C.colunaObservacao, C.larguraObservacao, 'x', *C.reservas,
                           C.denovoAposUmaFolhaCheia},
                          folhas);
}

void impressao_certificado_sanitario_vantero(TComponent **F) {
  static const TCertificadoVantero vantero{
      {16, 18, 80, 103, 122, 35, 80, 103, 122, 37, 106, 39, 106, 41, 49, 106, 43, 36, "PLACAS", 106, 45, 47, 99, 50, 64,
       115, {106, 106}, {106, 106}, {106, 106}},
      {19, 14, 78, 100, 119, 34, 78, 100, 120, 36, 106, 38, 106, 40, 49, 106, 42, 36, "PLACAS", 106, 45, 47, 95, 49, 62,
       115, {106, 106}, {106, 106}, {106, 106}},
      true, 0, nullptr, "yyyy", "6111"};
  ImprimeCertificadoVantero(ContextoCertificado(**F), vantero);
}

}  // namespace LayoutsVendix
