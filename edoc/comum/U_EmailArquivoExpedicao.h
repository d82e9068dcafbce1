#pragma once
// The expedition file by e-mail, as both e-document managers queue it: one message of the
// company's expedition auto text (process 7) with the file attached, for the mail sender
// outside the modules.
#include <DBTables.h>

#include <functional>

// Queues the file for the address, keyed by the note's text key; "<NUMERO_PEDIDO>" in the
// subject and the message (in any case) becomes numero_pedido of the load-list row given.
// The message and its file join the caller's transaction and commit nothing of it; alone
// they are one transaction of their own. A failure takes back only the message's rows. A
// missing auto text or a failure is told through Erro, in red in the managers' logs.
// False when the company has no expedition auto text (nothing is queued).
bool EnviaEmailArquivoExpedicao(const QString &Arquivo, const QString &Destinatario, double CodigoEmpresa,
                                const QString &Chave, TDataSet *Romaneio, const std::function<void(const QString &)> &Erro);
