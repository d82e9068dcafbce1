#pragma once
// What the documents action and the slip service do with the selection, the same in both
// managers.
#include <QString>

#include <functional>

class TQuery;

// The slips' remittance type decides: the slip service's types (PM, PA, PG) hand the slips
// to it; SM, the plant's own documents and slips; any other, nothing.
enum class TRemessaBoletos { ServicoBoletos, Proprios, Nenhuma };
TRemessaBoletos RemessaBoletos(const QString &Tipo);

// The manager's actions off for the run and on again at its end, also after an exception:
// a plant whose notes are on paper (company country code 5860) works from the print panel,
// the others from the action buttons. A failure to switch them on again is not raised.
class TAcoesDesligadas {
public:
  TAcoesDesligadas(std::function<void(bool)> Painel, std::function<void(bool)> Botoes);
  ~TAcoesDesligadas();
  TAcoesDesligadas(const TAcoesDesligadas &) = delete;
  TAcoesDesligadas &operator=(const TAcoesDesligadas &) = delete;

private:
  std::function<void(bool)> liga;
};

// Before the slip service's titles open (Parametros, with its CRITERIO-00 and CRITERIO-01
// parts): the outbound notes of the load list (NotasCarga, key list 9) or the titles of the
// notes' tab (TitulosNota, key list 10) become its criterion, whichever the manager shows
// (the other nullptr); with neither the load-list criterion stays over an empty list, so
// that no title is taken. Then its order, value option 0 and the day.
void CriterioTitulosServicoBoletos(TQuery *Parametros, TQuery *NotasCarga, TQuery *TitulosNota);
