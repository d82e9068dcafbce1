#pragma once
// The MDF-e lists and event queries that both e-document managers open.
#include <QString>

namespace MDFeSQL {
QString Aba();             // key list 16, closing situation 'F', SEL 1
QString Selecionado();     // key list 1, with protocol and authorisation date-time
QString RomaneioViagem();  // :sequencial_romaneio (its master) or :id_cte_viagem, SEL 0
QString VerificaFatVia();
QString Cancelamento();   // :id_mdfe
QString Encerramento();   // :id_mdfe
QString Email();          // :id_mdfe, :codigo_empresa
QString DadosCondutor();  // :codigo
}  // namespace MDFeSQL
