// Pradela's sanitary certificate on RDprint1, on a page of 44 lines by 94 columns at 10 cpi
// that it sets up itself: ten item lines from line 12, a line of asterisks and up to three
// lines of observation under them, the same footer on every sheet, dated by the company's
// billing date when no date is typed. It stamps nothing and prints no totals.
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_TabelaCertificado.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace LayoutsVendix {
namespace {

// in the printer's default font unless condensed
TCelula Celula(short Linha, short Coluna, const char *Nome, const char *Formato = "", short Largura = 0, short Corte = 0,
               bool Condensada = false) {
  TCelula c{Linha, Coluna, orCampo, Nome, nullptr, Formato, Largura, Corte};
  c.relativa = Linha == 0;
  c.fontePadrao = !Condensada;
  return c;
}

}  // namespace

void impressao_certificado_sanitario_pradela(TComponent **F) {
  constexpr int PrimeiraLinha = 12, LinhasItens = 10, Largura = 86;
  static const TTabela item{
      Celula(0, 4, "DESCRICAO", "", 0, 50, true),
      Celula(0, 55, "PESO", ",0.000", 10),
      Celula(0, 66, "QUANTIDADE", ",0.00", 7),
      Celula(0, 78, "NATUREZA_VOLUME"),
  };
  static const TTabela rodape{
      Celula(24, 12, "NOTAS"),
      Celula(24, 45, "@SERIE"),
      Celula(24, 75, "@GRAUS"),
      Celula(26, 18, "@REMETENTE"),
      Celula(26, 56, "@CONSIGNATARIO"),
      Celula(27, 17, "@SIF"),
      Celula(28, 23, "@PRADELA"),
      Celula(28, 56, "@EMPRESA"),
      Celula(29, 18, "PLACA_VEICULO"),
      Celula(29, 53, "@DESTINO"),
      Celula(30, 24, "@HORA"),
      Celula(31, 13, "NUMERO_LACRE"),
      Celula(32, 55, "@VIAS"),
      Celula(34, 47, "PONTO_EMBARQUE", "", 0, 21, true),
      Celula(34, 66, "@DIA"),
      Celula(34, 71, "@MES"),
      Celula(34, 89, "@ANO"),
  };
  TContextoCertificado &f = ContextoCertificado(**F);
  TQuery *r = f.Q_Relatorio;
  TRDprint *p = f.RDprint1;
  p->SetTamanhoQteLinhas(44);
  p->SetTamanhoQteColunas(94);
  p->SetFonteTamanhoPadrao(S10cpp);
  r->First();
  // the billing date is asked only when no date is typed; without it, today
  QDate data = DataEmissaoOu(f, {});
  if (!data.isValid()) data = DataFaturamento(f, r->FieldByName("CODIGO_EMPRESA")->AsInteger());
  if (!data.isValid()) data = DateTimeToQDateTime(Date()).date();
  QString observacao =
      Trim(f.Memo1->Text() + " " + f.Q_Pedidos->FieldByName("OBSERVACAO_CERTIFICADO")->AsString());
  const QString remetente = DigitadoOu(f, f.edit_remetente, "REMETENTE");
  const QString consignatario = DigitadoOu(f, f.edit_consignatario, "CONSIGNATARIO");

  int linha = PrimeiraLinha, ultima = PrimeiraLinha;
  const auto rodapeDaFolha = [&] {
    const TValores valores{
        {"@SERIE", f.edSerie->Text()},
        {"@GRAUS", f.edGrau1->Text() + " " + f.edGrau2->Text()},
        {"@REMETENTE", remetente},
        {"@CONSIGNATARIO", f.ImprimeDiversos ? QString("DIVERSOS") : consignatario},
        {"@SIF", "PRADELA - SIF " + r->FieldByName("SIF")->AsString()},
        {"@PRADELA", "PRADELA"},
        {"@EMPRESA", f.Q_Empresa->FieldByName("NOME_EMPRESA")->AsString()},
        {"@DESTINO", f.ImprimeDiversos ? QString("DIVERSOS") : r->FieldByName("DESTINO")->AsString()},
        {"@HORA", HoraLacre(f)},
        {"@VIAS", f.edVias->Value() > 0 ? QVariant(f.edVias->Text()) : QVariant()},
        {"@DIA", data.toString("dd")},
        {"@MES", RetornaMesExtenso(data.month())},
        {"@ANO", data.toString("yy")},
    };
    ImprimeTabela(f, rodape, valores);
  };
  const auto cheia = [&] { return linha - PrimeiraLinha == LinhasItens; };
  const auto quebra = [&] {
    rodapeDaFolha();
    linha = PrimeiraLinha;
    p->Imp(ultima + 1, 4, "CONTINUA...");
    p->Novapagina();
  };
  while (!r->Eof()) {
    if (cheia()) quebra();
    ImprimeTabela(f, item, {}, linha);
    r->Next();
    ultima = linha++;
    VerificaDiversosImpressao(f);
  }
  if (!observacao.isEmpty() || !cheia()) {
    if (cheia()) quebra();
    if (linha > PrimeiraLinha) p->Imp(linha++, 3, ReplicaCaractere(u'*', 90));
  }
  for (int peca = 0; peca < 3 && observacao.size() > (peca == 0 ? 1 : peca * Largura); ++peca) {
    if (cheia()) quebra();
    p->Imp(linha++, 4, RemoveQuebraLinha(f, Trim(observacao.mid(peca * Largura, Largura))));
  }
  rodapeDaFolha();
}

}  // namespace LayoutsVendix
