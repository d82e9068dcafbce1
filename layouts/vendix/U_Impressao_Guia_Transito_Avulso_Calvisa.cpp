// Calvisa's loose transit guide: fifteen product lines from line 12, the observation under
// "OBS:" to the fourteenth, "CARIMBO OFICIAL" in its closing block; and the mechanism both of
// Calvisa's loose sheets print by.
#include "U_Impressao_Guia_Transito_Avulso_Calvisa.h"

#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <Classes.h>
#include <DBTables.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace LayoutsVendix {
namespace {

// Characters of the observation that go on one printed line; a shorter last piece is filled with
// "X" up to this width before it is cut.
constexpr int Largura = 126;

// One run over one kind of sheet. The line, the sums and the texts read at the start live in the
// object, so an object serves a single call of Imprime.
class TImpressaoAvulsa {
public:
  TImpressaoAvulsa(TContextoCertificadoAvulso &F, const TFolhaAvulsa &Folha)
      : f(F), d(Folha), q(F.Q_Certificado_Avulsa), p(F.RDprint1), linha(Folha.primeiraLinha) {}

  // Prints in the order of the paper: products, asterisks, observation, closing block. Each stage
  // starts from the line the one before left in linha, and Quebra may put it back to the first
  // line in between.
  void Imprime() {
    // read once: the sender, consignee, shipper and destination
    for (TEdit *TContextoCertificadoAvulso::*e :
         {&TContextoCertificadoAvulso::Edit13, &TContextoCertificadoAvulso::Edit2,
          &TContextoCertificadoAvulso::Edit15, &TContextoCertificadoAvulso::Edit4})
      lidos.push_back({e, (f.*e)->Text()});
    // The "OBS:" is part of the text that is cut later, so the guide's first piece holds 122
    // characters of the observation itself and the following ones 126.
    QString observacao = Trim(f.Memo1->Text());
    if (!d.certificado && !observacao.isEmpty()) observacao = "OBS:" + observacao;
    q->First();
    while (!q->Eof()) {
      if (Usadas() == d.linhasProdutos) Quebra(true, true, false);
      p->ImpF(linha, d.colunaDescricao, q->FieldByName("DESCRICAO")->AsString(), comp17);
      p->ImpF(linha, d.colunaPeso, AlinhaDireita(FormatFloat(",0.000", q->FieldByName("PESO")->AsFloat()), 15), comp17);
      p->ImpF(linha, d.colunaVolume,
              AlinhaDireita(FormatFloat(",0.00", q->FieldByName("VOLUME")->AsFloat()), d.larguraVolume), comp17);
      p->ImpF(linha, d.colunaNatureza, q->FieldByName("NATUREZA")->AsString(), comp17);
      volume += q->FieldByName("VOLUME")->AsFloat();
      peso += q->FieldByName("PESO")->AsFloat();
      // Kept apart from linha, which has already moved on when "CONTINUA..." has to go beside this
      // row.
      ultima = linha;
      q->Next();
      ++linha;
    }
    bool separador = true;
    // A full certificate sheet is closed here with the destination added, so Quebra is told not to
    // close it a second time. The guide goes to a new sheet only if the memo has lines; with 15
    // products and an empty memo it ends on the same sheet.
    if (d.certificado) {
      if (Usadas() == d.linhasProdutos) {
        Fecha(true, true);
        Quebra(false, false, true);
      }
    } else {
      separador = f.Memo1->Lines()->Count() > 0 || Usadas() < d.linhasProdutos;
      // the sheet closed here carries no city
      if (separador && Usadas() == d.linhasProdutos) Quebra(true, false, false);
    }
    // After a break linha is back on the first line, and a new sheet does not open with asterisks.
    if (separador && linha != d.primeiraLinha)
      p->ImpF(linha++, d.colunaAsteriscos, ReplicaCaractere(u'*', d.larguraAsteriscos), normal);
    if (Usadas() < d.linhasObservacao) {
      const int minimo = d.certificado ? 1 : 0;
      while (observacao.size() > minimo || Usadas() < d.linhasObservacao) {
        if (Usadas() == d.linhasObservacao) Quebra(true, true, true);
        // Filled before the cut, so a remainder of 74 characters gets 52 "X" and the remove below
        // leaves the text empty.
        if (observacao.size() < Largura) observacao += ReplicaCaractere(u'X', Largura - int(observacao.size()));
        p->ImpF(linha++, d.colunaObservacao, RemoveQuebraLinha(f, Trim(observacao.left(Largura))), comp17);
        observacao.remove(0, Largura);
      }
    }
    Fecha(false, true);
  }

private:
  int Usadas() const { return linha - d.primeiraLinha; }
  // A sheet ended: its closing block (ComFecho), "CONTINUA..." beside the last product where
  // the certificate goes on with it (Continua), a new sheet.
  void Quebra(bool ComFecho, bool ComCidade, bool Continua) {
    // The block and "CONTINUA..." belong to the sheet that ends, so both come before Novapagina,
    // and the sums are zeroed only after the block has printed them.
    if (ComFecho) Fecha(false, ComCidade);
    if (d.certificado && Continua) p->ImpF(ultima, 124, "CONTINUA...", comp17);
    linha = d.primeiraLinha;
    p->Novapagina();
    peso = volume = 0;
  }
  // ComDestino: the certificate's sheet closed right after the products carries the
  // destination once more on the date's line.
  void Fecha(bool ComDestino, bool ComCidade) {
    const QDate hoje = DateTimeToQDateTime(Date()).date();
    // An edit in the cell wins over its text; a text that matches none of the "@" names prints as
    // it stands.
    for (const TCelulaAvulsa &c : d.fecho) {
      const QString valor = QString::fromLatin1(c.valor);
      if (ComDestino && valor == "@DIA") p->ImpF(34, 84, Lido(&TContextoCertificadoAvulso::Edit4), comp17);
      QString texto;
      if (c.edit) texto = Lido(c.edit);
      else if (valor == "@PESO") texto = AlinhaDireita(FormatFloat(",0.000", peso), 15);
      else if (valor == "@VOLUME") texto = AlinhaDireita(FormatFloat(",0.00", volume), d.larguraVolume);
      else if (valor == "@GRAUS") texto = f.Edit10->Text() + " " + f.Edit11->Text();
      else if (valor == "@LACRE") texto = f.Edit6->Text() + " / " + f.Edit14->Text();
      else if (valor == "@CIDADE") {
        // Leaves the whole cell out, so nothing is printed at its place.
        if (!ComCidade) continue;
        texto = f.Q_Empresa->FieldByName("DESCRICAO_CIDADE")->AsString();
      } else if (valor == "@DIA") texto = hoje.toString("dd");
      else if (valor == "@MES") texto = RetornaMesExtenso(hoje.month());
      else if (valor == "@ANO") texto = hoje.toString(d.mascaraAno);
      else texto = QString::fromUtf8(c.valor);
      p->ImpF(c.linha, c.coluna, texto, c.fonte);
    }
  }
  // The four edits read at the start give the same text on every sheet; another edit is read when
  // the block prints.
  QString Lido(TEdit *TContextoCertificadoAvulso::*Edit) const {
    for (const auto &l : lidos)
      if (l.first == Edit) return l.second;
    return (f.*Edit)->Text();
  }

  TContextoCertificadoAvulso &f;
  // Held by reference, so the sheet's description must outlive the run; the guide's is static.
  const TFolhaAvulsa &d;
  TQuery *q;
  TRDprint *p;
  std::vector<std::pair<TEdit *TContextoCertificadoAvulso::*, QString>> lidos;
  int linha, ultima = 0;
  // Sums of the current sheet only, so a sheet that carries just the observation closes with
  // zeros.
  double peso = 0, volume = 0;
};

}  // namespace

void ImprimeFolhaAvulsa(TContextoCertificadoAvulso &F, const TFolhaAvulsa &Folha) {
  TImpressaoAvulsa(F, Folha).Imprime();
}

void impressao_guia_transito_avulso_calvisa(TComponent **F) {
  using T = TContextoCertificadoAvulso;
  static const TFolhaAvulsa guia{
      12, 15, 5, 76, 96, 9, 115, 5, 74, 5, 14,
      {
          {27, 18, &T::Edit8, ""},
          {27, 58, &T::Edit9, ""},
          {27, 76, nullptr, "@PESO"},
          {27, 96, nullptr, "@VOLUME"},
          {27, 122, nullptr, "@GRAUS"},
          {29, 28, &T::Edit12, ""},
          {29, 84, &T::Edit13, ""},
          {31, 28, nullptr, "CARIMBO OFICIAL"},
          {31, 84, &T::Edit2, ""},
          {32, 35, &T::Edit14, ""},
          {32, 86, &T::Edit15, ""},
          {34, 33, &T::Edit3, ""},
          {34, 84, &T::Edit4, ""},
          {35, 35, &T::Edit5, ""},
          {35, 84, nullptr, "@LACRE"},
          {37, 74, &T::Edit7, ""},
          {39, 72, nullptr, "@CIDADE"},
          {39, 98, nullptr, "@DIA", normal},
          {39, 110, nullptr, "@MES", normal},
          {39, 128, nullptr, "@ANO", normal},
      },
      "yyyy",
      false,
  };
  ImprimeFolhaAvulsa(ContextoCertificadoAvulso(**F), guia);
}

}  // namespace LayoutsVendix
