#pragma once
// What refuses the cancellation of a selection of NF-e, and what writes an accepted one in
// the database, the same in both managers.
#include <DBTables.h>

#include <QDateTime>
#include <QString>
#include <functional>

// What the selection's facts forbid; the caller knows them from its own screen.
struct TImpedimentosCancelamento {
  std::function<int()> formaEmissao;  // the manager's current form of emission, asked only when needed
  bool abateFechado = false;          // the slaughter date is closed in the SIGSIF calculation
  bool guiaRecolhimento = false;      // an adjustment incoming note has an ICMS collection guide
};

// Walks the selection (id_nota_fiscal, the note's number in `CampoNumero`, situacao,
// tipo_documento, forma_emissao): a note with a goods-return occurrence is passed over with a
// message; then, each with its message and the silent abort, it refuses a note not
// authorised (naming them all), an empty selection, a note sent in SCAN contingency while the
// manager is not in SCAN, a closed slaughter date and a collection guide. Returns whether an
// outbound note (tipo_documento 1) is among those counted: the dialog then offers the reprint.
bool VerificaSelecaoCancelamentoNFe(TQuery *Selecao, const QString &CampoNumero,
                                    const TImpedimentosCancelamento &Impedimentos);

// The database's cancellation of an accepted NF-e (kovra_nfe.pkg_nota_fiscal.cancelar_nfe),
// under the session's user. The reception and the destination order go as null when neither
// the note in the selection nor the clerk's choice names one (below 1); else the value given.
// The database's refusal is raised in the clerk's words (TraduzMensagemErro).
struct TCancelamentoNFeBanco {
  double idNota = 0;
  bool reimprime = false;
  QString justificativa, motivo;
  QDateTime data;
  double recepcao = 0, recepcaoNota = 0, recepcaoEscolhida = 0;
  double destino = 0, destinoNota = 0, destinoEscolhido = 0;
};
void CancelaNFeBanco(const TCancelamentoNFeBanco &c);

// A printed paper note is cancelled only while printed: Cancelamento (by :id_nota_fiscal) is
// opened on the note, and one in any other situation is refused with a warning (false).
bool NotaImpressaCancelavel(TQuery *Cancelamento, double IdNota);
