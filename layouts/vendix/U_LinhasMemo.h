#pragma once
// The body observation as the guides print it line by line: a separator of asterisks under
// the items (none at the top of a sheet), then each line of Memo1 as it wraps, widened by
// JustificaTexto, labelled on the memo's first line and on every sheet's first line.
#include "RDprint.h"

#include <QString>

#include <functional>

class TContextoCertificado;
class TMemo;
class TRDprint;

namespace LayoutsVendix {

struct TLinhasMemo {
  int linhaInicial, linhasCorpo;          // the body of a sheet
  int colunaSeparador, larguraSeparador;
  const char *rotulo;                     // "OBS:"
  int colunaRotulo;
  int colunaLinha, largura;               // the prefix and the line justified to the width (0: as it is)
  const char *prefixo = " ";
  int linhasSeparador = 0;                // without memo lines the separator needs fewer body lines than
                                          // these (0: the body's)
  TFonte fonte = normal;                  // of the label and the lines
  bool justifica = true;                  // else a line is cut at the width
};

// From Lin, which it moves on. Quebra(Linhas) ends a full sheet (its closing block, a new
// sheet, the totals back to 0; Linhas: a break among the memo's lines); Lin then starts
// the body again. AposSeparador may rewrite Memo1 once the separator is settled; its lines
// are read again.
void ImprimeLinhasMemo(TContextoCertificado &F, TRDprint *P, const TLinhasMemo &M, int &Lin,
                       const std::function<void(bool Linhas)> &Quebra,
                       const std::function<void()> &AposSeparador = {});

// Memo1 may hold the order's observation while a guide prints: it gets its own text back,
// trimmed, however the print ends.
class TMemoDevolvido {
public:
  // EmUmaLinha: the text back with its lines joined (JuntaLinhas)
  explicit TMemoDevolvido(TMemo *Memo, bool EmUmaLinha = false);
  ~TMemoDevolvido();
  TMemoDevolvido(const TMemoDevolvido &) = delete;
  TMemoDevolvido &operator=(const TMemoDevolvido &) = delete;
  const QString &Texto() const { return texto; }

private:
  TMemo *memo;
  QString texto;
};

}  // namespace LayoutsVendix
