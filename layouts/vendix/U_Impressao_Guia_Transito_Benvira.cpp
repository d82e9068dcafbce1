// Benvira's transit guide on RDprint1: 22 body lines from line 15 (a row with its production
// and validity dates takes two), "CONTINUA..." on a sheet that goes on, the body observation
// in asterisk-filled pieces of 150, and a closing block of its own with the sheet's weight.
#include "U_Impressao_Guia_Transito_Benvira.h"

#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_QuadroGuiaTransito.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace LayoutsVendix {

void ImprimeFolhasBenvira(TContextoCertificado &F, bool Certificado) {
  using T = TContextoCertificado;
  constexpr int LinIni = 15, Corpo = 22, Largura = 150;
  const TTabela item{
      {0, 7, orCampo, "DESCRICAO", nullptr, "", 0, 0, "", comp17, true},
      {0, 93, orCampo, "PESO", nullptr, ",0.000", 15, 0, "", comp17, true},
      {0, 113, orCampo, "QUANTIDADE", nullptr, ",0.00", short(Certificado ? 12 : 9), 0, "", comp17, true},
      {0, 130, orCampo, "NATUREZA_VOLUME", nullptr, "", 0, 0, "", comp17, true},
  };
  // the guide opens Q_SIF anew between the origin and the shipper
  static const TTabela antesDoSif{
      {38, 20, orEditOu, "NOTAS", &T::edit_notas},
      {38, 78, orEdit, "", &T::edSerie},
      {38, 93, orCampo, "@PESO", nullptr, ",0.000", 15},
      {38, 130, orCampo, "@GRAUS"},
      {41, 29, orDivisao, "PONTO_EMBARQUE", &T::edtPontoEmbarque},
      {41, 96, orDivisao, "@REMETENTE", &T::edtRemetente},
      {42, 28, orDivisao, "MARCA", &T::edtMarca},
      {42, 98, orDiversos, "@CONSIGNATARIO", &T::edit_consignatario},
      {43, 35, orDivisao, "@ORIGEM", &T::edtEstabelecimentoOrigem},
  };
  static const TTabela depoisDoSif{
      {43, 95, orDivisao, "@EMBARCADOR", &T::edtEmbarcador},
      {44, 28, orCampo, "MEIO_TRANSPORTE"},
      {44, 93, orDiversos, "DESTINO", &T::edit_destino},
      {46, 25, orCampo, "NUMERO_LACRE"},
      {45, 43, orCampo, "@HORA"},
      {47, 94, orCampo, "@VIAS"},
      {51, 67, orCampo, "CIDADE", nullptr, "", 24, 0, "", normal},
      {51, 115, orCampo, "@DIA", nullptr, "", 0, 0, "", normal},
      {51, 124, orCampo, "@MES", nullptr, "", 0, 0, "", normal},
      {51, 152, orCampo, "@ANO", nullptr, "", 0, 0, "", normal},
  };
  T &f = F;
  TQuery *r = f.Q_Relatorio;
  TRDprint *p = f.RDprint1;
  r->First();
  TGuia g{f, LinIni, 0, 0, DigitadoOu(f, f.edit_consignatario, "CONSIGNATARIO"), r->FieldByName("DESTINO")->AsString()};
  const QString remetente = DigitadoOu(f, f.edit_remetente, "REMETENTE");
  const QString embarcador = DigitadoOu(f, f.edit_embarcador, "EMBARCADOR");
  const QDate data = DataEmissaoOu(f, DateTimeToQDateTime(Date()).date());
  if (!r->IsEmpty()) CarimbaPedidos(f);

  const auto fecha = [&] {
    TValores valores = g.Valores();
    valores["@REMETENTE"] = remetente;
    valores["@EMBARCADOR"] = embarcador;
    if (MetodoC()) valores.remove("@ORIGEM");
    if (f.edVias->Value() <= 0) valores.remove("@VIAS");
    valores["@DIA"] = data.toString("dd");
    valores["@MES"] = RetornaMesExtenso(data.month());
    valores["@ANO"] = data.toString("yyyy");
    ImprimeTabela(f, antesDoSif, valores);
    if (!Certificado) {
      f.Q_SIF->Close();
      f.Q_SIF->Open();
    }
    ImprimeTabela(f, depoisDoSif, valores);
  };
  int ultima = LinIni;
  const auto quebra = [&](int Linhas, int LinhaContinua) {
    if (g.Lin - LinIni >= Linhas) g.Quebra(fecha, 135, LinIni, LinhaContinua);
  };
  while (!r->Eof()) {
    const QString validade = Trim(r->FieldByName("producao_validade_produto")->AsString());
    const bool duas = !validade.isEmpty() && f.CheckBox1->Checked();
    // the guide: a row of two lines from the sheet's 21st line leaves no room for the next
    // one; the certificate: the 22nd line holds a row, but not one whose dates would pass it
    if (Certificado) quebra(duas ? Corpo - 1 : Corpo, ultima);
    else quebra(Corpo - 1, g.Lin);
    g.ImprimeItem(item);
    if (duas) {
      ++g.Lin;
      p->ImpF(g.Lin, 7, validade + ReplicaCaractere(u'*', Largura - int(validade.size())), comp17);
    }
    r->Next();
    ultima = g.Lin++;
    AnotaLinha(f, g);
  }
  QString observacao = JuntaLinhas(Trim(f.Memo1->Text()));
  if (!Trim(observacao).isEmpty()) observacao = "OBS: " + observacao;
  while (!observacao.isEmpty()) {
    quebra(Corpo, g.Lin);
    const QString peca = observacao.left(Largura);
    observacao.remove(0, Largura);
    p->ImpF(g.Lin++, 7, peca + ReplicaCaractere(u'*', Largura - int(peca.size())), comp17);
  }
  while (g.Lin - LinIni < Corpo) p->ImpF(g.Lin++, 7, ReplicaCaractere(u'*', Largura), comp17);
  fecha();
}

void impressao_guia_transito_benvira(TComponent **F) { ImprimeFolhasBenvira(ContextoCertificado(**F), false); }

}  // namespace LayoutsVendix
