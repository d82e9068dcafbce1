// Calvisa's sanitary certificate: a report of its own, one certificate per note on Lumaris'
// sheet, the observation inside the item area under a row of asterisks, voided with "X".
#include "LayoutsVendix.h"
#include "U_ContextoImpressao.h"
#include "U_CertificadoInspecaoRotinas.h"
#include "U_Impressao_Certificado_Sanitario_Lumaris.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <DBTables.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxEdits.h>

#include <cmath>

namespace LayoutsVendix {
namespace {

constexpr int PrimeiraLinha = 11, LinhasItens = 12, Largura = 126;

class TCertificadoCalvisa {
public:
  explicit TCertificadoCalvisa(TContextoCertificado &F) : f(F), r(F.Q_Relatorio), p(F.RDprint2) {}

  void Imprime() {
    AbreRelatorioPorNota(f, true);
    observacao = Observacao();
    // A text of 200 characters makes 126 asterisks + 4 for the label + 200 = 330, which is 2.6
    // lines and counts as 3. Zero switches the observation off in the row loop.
    linhasObservacao = Texto().isEmpty() ? 0 : int(std::ceil(observacao.size() / double(Largura)));
    r->First();
    valores["@CONSIGNATARIO"] = Trim(f.edit_consignatario->Text()).isEmpty() ? r->FieldByName("CONSIGNATARIO")->AsString()
                                                                            : f.edit_consignatario->Text();
    if (!RemetenteSorvanha(f, valores)) {
      valores["@REMETENTE"] = DigitadoOu(f, f.edit_remetente, "REMETENTE");
      valores["@EMBARCADOR"] = DigitadoOu(f, f.edit_embarcador, "EMBARCADOR");
    }
    // the server is asked only when no date is typed
    data = DataEmissaoOu(f, {});
    if (!data.isValid()) data = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
    double nota = r->FieldByName("NOTAS")->AsFloat();
    int itensNota = 0;
    while (!r->Eof()) {
      if (r->FieldByName("NOTAS")->AsFloat() != nota) {
        // The number comes from nota because the cursor is already on the next note's first row.
        Fecha(FloatToStr(nota));
        linha = PrimeiraLinha;
        itensNota = 0;
        p->Novapagina();
        peso = quantidade = 0;
        nota = r->FieldByName("NOTAS")->AsFloat();
      }
      // Checked before printing and not after, so a sheet that ends exactly full is not followed
      // by an empty one.
      if (Cheia()) Quebra();
      ImprimeTabela(f, ItemLumaris, {}, linha, p);
      ++itensNota;
      quantidade += r->FieldByName("QUANTIDADE")->AsFloat();
      peso += r->FieldByName("PESO")->AsFloat();
      ++linha;
      if (linhasObservacao > 0 && (linha - PrimeiraLinha == LinhasItens - linhasObservacao ||
                                   r->FieldByName("QTDE_ITEM_NOTA")->AsInteger() == itensNota)) {
        ImprimeObservacao();
        // ImprimeObservacao uses the text up, so it is built again for the next time.
        observacao = Observacao();
      }
      r->Next();
    }
    if (Texto().isEmpty() && linha - PrimeiraLinha < LinhasItens && linha != PrimeiraLinha)
      p->ImpF(linha++, 9, ReplicaCaractere('*', Largura), comp17);
    Fecha(r->FieldByName("NOTAS")->AsString());
  }

private:
  QString Texto() const { return Trim(f.Memo1->Text() + " " + r->FieldByName("OBSERVACAO_CERTIFICADO")->AsString()); }
  QString Observacao() const { return ReplicaCaractere('*', Largura) + "Obs:" + Texto(); }
  bool Cheia() const { return linha - PrimeiraLinha == LinhasItens; }
  void Quebra() {
    Fecha(r->FieldByName("NOTAS")->AsString());
    p->ImpF(linha, 124, "CONTINUA...", comp17);
    linha = PrimeiraLinha;
    p->Novapagina();
    peso = quantidade = 0;
  }
  // The observation and "X" rows down to the item area's end; what does not fit goes on over
  // a further sheet, never below it.
  void ImprimeObservacao() {
    // The 330 characters of a 200-character text print as 126, 126 and 78 + 48 of "X". Once the
    // text is gone the empty rest is filled to a whole row of "X", until the item area is full.
    while (observacao.size() > 1 || linha - PrimeiraLinha < LinhasItens) {
      if (Cheia()) Quebra();
      if (observacao.size() < Largura) observacao += ReplicaCaractere('X', Largura - int(observacao.size()));
      p->ImpF(linha++, 9, RemoveQuebraLinha(f, Trim(observacao.left(Largura))), comp17);
      observacao.remove(0, Largura);
    }
  }
  void Fecha(const QString &Notas) {
    ValoresFechoLumaris(f, valores, Notas, peso, quantidade, data);
    // The names in the map are already resolved to typed or report text, so the table variant that
    // reads no edit fields is used. The base line is 0 because the footer's rows are absolute.
    ImprimeTabela(f, FechoLumaris(rlFixo, 97), valores, 0, p);
  }

  TContextoCertificado &f;
  TQuery *r;
  TRDprint *p;
  TValores valores;
  QString observacao;
  QDate data;
  int linhasObservacao = 0, linha = PrimeiraLinha;
  double peso = 0, quantidade = 0;
};

}  // namespace

void impressao_certificado_sanitario_calvisa(TComponent **F) { TCertificadoCalvisa(ContextoCertificado(**F)).Imprime(); }

}  // namespace LayoutsVendix
