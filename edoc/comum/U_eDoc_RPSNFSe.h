#pragma once
// The NFS-e RPS as both managers compose it: the statements of the note list, the print
// data, the two header layouts (the standard one and VARZELO's), the installments, the
// services and the e-mail addresses, and the text they make. Each manager keeps its own
// field writer, its printer line and where it stores the text.
#include "DBTables.h"

#include <QStringList>

#include <functional>

// The service notes of key list :id_nota_fiscal, for the tab's grid.
extern const char *const SQLListaNFSe;
// One text `dadosimpressao` from the note's receivable titles (:id_nota_fiscal); no row
// without titles.
extern const char *const SQLDadosImpressaoNFSe;
// The standard header (:id_nota_fiscal, :dados_impressao) and VARZELO's (:id_nota_fiscal,
// :DADOS_IMPRESSAO); the last column of each is the note's id, not written.
extern const QString SQLTagsNFSe;
extern const QString SQLTagsNFSeVarzelo;
// VARZELO's installments (:id_nota_fiscal): valor, numero_titulo, data_vencimento, cont.
extern const char *const SQLFaturaNFSe;
// VARZELO's service items (:id_nota_fiscal), in their order.
extern const char *const SQLItensNFSeVarzelo;
// The fields every NFS-e consult of the server asks for, as "Campos=…".
extern const char *const CamposConsultaNFSe;
// The server's cancellation of the note (:protocolo, :data as dd/MM/yyyy HH24:MI:ss, :id);
// without a date, the day's.
extern const char *const SQLCancelaNFSe;

// The queries are the manager's, made from the statements above; closed or open.
struct TRPSNFSe {
  TQuery *dadosImpressao, *tags, *tagsVarzelo, *fatura, *itensVarzelo;
  std::function<void(QStringList &, TDataSet *)> Campos;  // a row's "field=value" lines
  std::function<void(QStringList &)> Impressora;          // the printer line, or none
};

// The RPS lines of note idNota: INCLUIRRPS, the header, the printer line, SALVARRPS; for
// VARZELO then the installments (only with more than one title) and the services; the
// e-mail lines (the recipient's 'FA' addresses, and the carrier's in copy, each joined
// with ";"; none without an address). Throws "NFSe <id> não encontrada!" when the header
// finds no note.
QStringList ComporRPSNFSe(double idNota, bool varzelo, const TRPSNFSe &rps);
