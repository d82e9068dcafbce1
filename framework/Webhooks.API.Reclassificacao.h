#pragma once
// Tells the maker's webhooks server about a reclassification: stock booked
// under another product without changing physically (a production order's
// composition, an incoming note received as other products, shipped batches
// taken from another product's entry, a boning composition).
#include "DBTables.h"
#include "Forms.h"

class TReclassificacao : public TDataModule {
public:
  explicit TReclassificacao(TComponent *AOwner = nullptr);

  // Sends the reclassification of that id and kind ("OP", "NF", "FAT", "EP")
  // to the resource "Reclassificacao" of the API "AlbironWebhooks". Answers
  // "OK" (also when the resource is off or there is nothing to send), the
  // server's reply, or the message of whatever failed; never raises for an
  // ordinary failure.
  QString Post_Reclassificacao(const QString &AId_Reclassificacao, const QString &AOperacao,
                               const QString &ATipoReclassificacao, const QString &AJsonRetorno);

  // Header (company, date, document) and items of a reclassification, both with
  // the parameters id_reclassificacao and tipo.
  TQuery *TCabecalhoReclassificacao;
  TQuery *TItemReclassificacao;
};

// The reclassification of a load list's invoicing (operation "I") or of its undoing ("D"),
// sent only when some order of it shipped batches taken from another product's entry and
// the resource is configured. Any failure raises "Erro ao comunicar com o WebHooks".
// Whether an order of the load list has an item taken from a product current account whose
// material has an EFD item type, with a batch of an existing product: what can be reclassified.
bool PossuiItemReclassificado(double Romaneio);
void EnviaWebhookReclassificacao(const QString &Romaneio, const QString &Operacao);
