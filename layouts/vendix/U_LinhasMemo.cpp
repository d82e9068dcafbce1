/*
 * Prints a memo below a guide's items and gives the memo box its text back afterwards.
 * ImprimeLinhasMemo shares the caller's line counter and calls back to end a full sheet, so the
 * caller keeps its blocks and totals. A TMemoDevolvido must be created before the caller changes
 * the memo.
 */
#include "U_LinhasMemo.h"

#include "U_ContextoImpressao.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

namespace LayoutsVendix {

void ImprimeLinhasMemo(TContextoCertificado &F, TRDprint *P, const TLinhasMemo &M, int &Lin,
                       const std::function<void(bool Linhas)> &Quebra,
                       const std::function<void()> &AposSeparador) {
  const auto cheia = [&] { return Lin - M.linhaInicial >= M.linhasCorpo; };
  const auto quebra = [&](bool Linhas) {
    Quebra(Linhas);
    Lin = M.linhaInicial;
  };
  QStringList linhas = F.Memo1->Lines()->ToList();
  const int separador = M.linhasSeparador > 0 ? M.linhasSeparador : M.linhasCorpo;
  // With no memo lines and the default limit, 19 items in a body of 19 print no separator and open
  // no sheet; 5 items get one on the sixth line.
  if (!linhas.isEmpty() || Lin - M.linhaInicial < separador) {
    if (cheia()) quebra(false);
    if (Lin != M.linhaInicial) P->ImpF(Lin++, M.colunaSeparador, ReplicaCaractere(u'*', M.larguraSeparador), normal);
  }
  if (AposSeparador) {
    AposSeparador();
    linhas = F.Memo1->Lines()->ToList();
  }
  for (int i = 0; i < linhas.size(); ++i) {
    if (cheia()) quebra(true);
    if (i == 0 || Lin == M.linhaInicial) P->ImpF(Lin, M.colunaRotulo, M.rotulo, M.fonte);
    const QString linha = M.largura <= 0 ? linhas[i]
                          : M.justifica  ? JustificaTexto(linhas[i], M.largura)
                                         : linhas[i].left(M.largura);
    P->ImpF(Lin++, M.colunaLinha, M.prefixo + linha, M.fonte);
  }
}

TMemoDevolvido::TMemoDevolvido(TMemo *Memo, bool EmUmaLinha)
    : memo(Memo), texto(EmUmaLinha ? JuntaLinhas(Memo->Text()) : Trim(Memo->Text())) {}

// Runs on exceptions too; the memo must outlive this object.
TMemoDevolvido::~TMemoDevolvido() { memo->SetText(texto); }

}  // namespace LayoutsVendix
