/*
 * Runs the common frame of a transit guide: the optional edible check, the stamp on the batches,
 * item rows, observation, asterisk lines and the closing block. TGuia carries the current line and
 * the sheet's totals through these steps, and the layout's callback reads them to print its block.
 * The selected orders must already be in CLAUSULA_IN under key 0, because both the check and the
 * stamp take them from there.
 */
#include "U_QuadroGuiaTransito.h"

#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <DBCtrls.h>
#include <DBTables.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

namespace LayoutsVendix {

// A null COMESTIVEL counts as 0. The query has no ORDER BY, so with mixed products either value
// may come first.
bool PedidosComestiveis(TContextoCertificado &F, const char *Marca) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(QString("SELECT /*PRG#%1*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL \n"
                           "  FROM KOVRA_MAT.NOTA_SAIDA         NOTA,\n"
                           "       KOVRA_VEN.ITEM_SAIDA_PRODUTO ITEM,\n"
                           "       KOVRA_VEN.PRODUTO            PROD\n"
                           " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
                           "   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO\n"
                           "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE=0)")
                       .arg(Marca));
  q.Open();
  if (q.Eof()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK}, 0);
    Abort();
  }
  return q.FieldByName("COMESTIVEL")->AsInteger() == 1;
}

// Must run before the query moves on, since the totals are added from the row just printed.
void TGuia::ImprimeItem(const TTabela &Item) {
  ImprimeTabela(F, Item, {}, Lin);
  Quantidade += F.Q_Relatorio->FieldByName("QUANTIDADE")->AsFloat();
  Peso += F.Q_Relatorio->FieldByName("PESO")->AsFloat();
}

// The order matters: Fecha needs the totals before they are cleared, and may move Lin, which then
// places "CONTINUA..." before being reset.
void TGuia::Quebra(const std::function<void()> &Fecha, int ColunaContinua, int LinhaInicial, int LinhaContinua) {
  Fecha();
  F.RDprint1->ImpF(LinhaContinua ? LinhaContinua : Lin, ColunaContinua, "CONTINUA...", comp17);
  Lin = LinhaInicial;
  F.RDprint1->Novapagina();
  Peso = Quantidade = 0;
}

void CarimbaPedidos(TContextoCertificado &F) {
  TQuery q(&F);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(SqlCarimboLotes({}, {}, "IP.SEQUENCIAL_PEDIDO IN (select numero from kovra.clausula_in where chave = 0)"));
  q.ParamByName("TIPO_DOCUMENTO")->SetAsString(F.ZoruzoRadioGroup1->ItemIndex() == 0 ? "G" : "C");
  q.ParamByName("NUMERO_DOCUMENTO")->SetAsInteger(F.NumeroDocumento);
  q.ExecSQL();
}

void AnotaLinha(TContextoCertificado &F, const TGuia &G) {
  F.Consignatario = G.Consignatario;
  F.Destino = G.Destino;
  F.Total_Quantidade = G.Quantidade;
  F.Total_Peso = G.Peso;
  F.VerificaDiversosImpressao();
}

TValores TGuia::Valores() const {
  TQuery *r = F.Q_Relatorio;
  const QString origem = r->FieldByName("ESTABELECIMENTO_ORIGEM")->AsString();
  return {
      {"@PESO", Peso},
      {"@QUANTIDADE", Quantidade},
      {"@CONSIGNATARIO", Consignatario},
      {"@REMETENTE", Remetente},
      {"@EMBARCADOR", Embarcador},
      {"@GRAUS", F.edGrau1->Text() + " " + F.edGrau2->Text()},
      {"@VIAS", FormatFloat("00", F.edVias->Value())},
      {"@HORA", HoraLacre(F)},
      {"@ORIGEM", !origem.isEmpty() ? origem
                                    : r->FieldByName("MARCA")->AsString() + " - S.I.F " + r->FieldByName("SIF")->AsString()},
  };
}

TValores TGuia::ValoresEmissao(const char *MascaraAno) const {
  TValores valores = Valores();
  // Valores formats 0 copies as "00"; dropping the key keeps that from being passed on.
  if (F.edVias->Value() <= 0) valores.remove("@VIAS");
  valores["@CIDADE"] = F.Q_Relatorio->FieldByName("CIDADE")->AsString() + ",";
  AnotaData(valores, DataEmissaoOu(F, DateTimeToQDateTime(Date()).date()), MascaraAno);
  return valores;
}

void AnotaData(TValores &Valores, const QDate &Data, const char *MascaraAno) {
  Valores["@DIA"] = Data.toString("dd");
  Valores["@MES"] = RetornaMesExtenso(Data.month());
  Valores["@ANO"] = Data.toString(MascaraAno);
}

void ImprimeQuadroGuia(TContextoCertificado &F, const TQuadroGuia &Q,
                       const std::function<void(TGuia &)> &ImprimeTotais) {
  TQuery *r = F.Q_Relatorio;
  TRDprint *p = F.RDprint1;
  if (Q.marcaComestivel) PedidosComestiveis(F, Q.marcaComestivel);
  r->First();
  TGuia g{F, Q.linhaInicial, 0, 0, {}, {}, {}, {}};
  if (Q.digitados) {
    g.Consignatario = DigitadoOu(F, F.edit_consignatario, "CONSIGNATARIO");
    if (Q.corteConsignatario > 0) g.Consignatario = g.Consignatario.left(Q.corteConsignatario);
    g.Remetente = DigitadoOu(F, F.edit_remetente, "REMETENTE");
    g.Embarcador = DigitadoOu(F, F.edit_embarcador, "EMBARCADOR");
  } else {
    g.Consignatario = r->FieldByName("CONSIGNATARIO")->AsString();
  }
  g.Destino = r->FieldByName("DESTINO")->AsString();
  // Stamps only when there are rows, and after the edible check, so an abort there leaves the
  // batches unstamped.
  if (!r->IsEmpty()) CarimbaPedidos(F);

  const auto quebra = [&] {
    // Equality is enough because Lin grows by one and this is tested before each item and
    // observation piece. A body that is just full stays open until another line is due, so no
    // empty sheet follows.
    if (g.Lin - Q.linhaInicial == Q.linhasCorpo)
      g.Quebra([&] { ImprimeTotais(g); }, Q.colunaContinua, Q.linhaInicial, Q.linhaContinua);
  };
  while (!r->Eof()) {
    quebra();
    g.ImprimeItem(Q.item);
    r->Next();
    ++g.Lin;
    AnotaLinha(F, g);
  }

  QString observacao = JuntaLinhas(Trim(F.edObsGeral->Text()) + Q.juncao + Trim(F.Memo1->Text()) + Q.juncao +
                                   Trim(F.DBMemo1->Text()));
  if (!Trim(observacao).isEmpty()) observacao = "OBS: " + observacao;
  while (!observacao.isEmpty()) {
    quebra();
    const QString peca = observacao.left(Q.largura);
    observacao.remove(0, Q.largura);
    // The "OBS: " label counts towards the width. At width 132, a text of 300 characters becomes
    // 305 and prints as 132, 132 and 41, the last followed by 91 asterisks.
    p->ImpF(g.Lin++, Q.colunaObservacao, peca + ReplicaCaractere(u'*', Q.largura - int(peca.size())), comp17);
  }
  // Only the last sheet can be short here. In a body of ten lines, six items and three pieces
  // leave one asterisk line.
  while (g.Lin - Q.linhaInicial < Q.linhasCorpo)
    p->ImpF(g.Lin++, Q.colunaObservacao, ReplicaCaractere(u'*', Q.largura), comp17);
  ImprimeTotais(g);
}

}  // namespace LayoutsVendix
