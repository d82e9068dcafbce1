#pragma once
// What refuses the cancellation of a selection of NF-e, the same in both managers.
#include <DBTables.h>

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
